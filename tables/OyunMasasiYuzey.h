#pragma once

// The surface of the online table the user sits at or watches. It lies over the game's online
// frame (the "zemin") and carries everything of a table that is not the game itself: a score
// badge per seat, the speech balloons, the reaction animations and gift pictures beside the
// badges, the top-left menu icon, the play-area settings icon and the open-chat icon, the warning
// band with its Start / New game button, the balloon alert, the move timer with the time-out rule
// and the own-turn sound, the table chat panel (input, options, quick messages, bold, italic,
// colour, no-filter, complaint, the list of the people at the table), the table menu, leaving
// with its confirmation, the background rule, sitting by tapping an empty seat, the player menu
// and its actions (kick, vote-kick, gift), and table-option changes.
//
// Seats are real seats (the server's numbers 0..3) or screen seats (0 bottom, 1 top, 2 left,
// 3 right); the seat map turns one into the other so that the player after the user always sits
// on the right. Requests go out through an IMasaYuzeyBaglantisi; hints and confirmations go to
// the shell's dialog module (when it has one); what the surface cannot do itself (the room's
// tab bar, private chat, the kicked-from list, invitations, the option dialogs, the room's
// statistics and icon picker) goes to its IOyunMasasiYuzeyKancalari.
//
// Created by YeniOyunMasasiYuzey (the facade's online surface factory), owned by the game frame it
// lies on, freed with it when the user leaves the table. Main thread only.
//
// The parts that keep their own state are components the surface owns: the chat panel with the
// people list (TMasaSohbetPaneli), the move timer with the own-turn sound (TMasaHamleSuresi), the
// score badges (TMasaRozetleri, shared with the offline surface), the table menu (TMasaMenusu) and
// the warning band with the balloon alert (TMasaUyarilari). They ask the surface for what belongs to the table through the
// narrow interfaces it implements privately. The surface's member functions lie in files by
// concern: OyunMasasiYuzey.cpp (building, the helpers, the play-area icons, cameras, animations
// and gifts, leaving, table options), OyunMasasiYuzeyRozetleri (seats, badges, balloon places),
// OyunMasasiYuzeySohbeti (the chat panel's side of the table, speech balloons),
// OyunMasasiYuzeySuresi (turn, start) and OyunMasasiYuzeyMenuleri (top-left icon and the room's
// tabs, table menu, player menu).

#include "protocol/SharedRecords.h"
#include "tables/IMasaKameralari.h"
#include "tables/IMasaYuzeyIslemleri.h"
#include "tables/IOyunMasasiYuzeyKancalari.h"
#include "tables/MasaDurumu.h"
#include "tables/ITableSurface.h"
#include "tables/MasaHamleSuresi.h"
#include "tables/MasaMenusu.h"
#include "tables/MasaOyuncuMenusu.h"
#include "tables/MasaRozetleri.h"
#include "tables/MasaSohbetPaneli.h"
#include "tables/MasaUyarilari.h"
#include "tables/MasaYuzeyBaglantisi.h"
#include "tables/SkorNick.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class IAltYapiKabuk;
class TDmMyDialog;
class TMyButtonRect;
class TMasaListesi;
class TMasaUyarilari;
class TMyEdit;
class TYazismaAlani;
class TfrMasaOzellikleri;
class TfrOyunOzellikleriVeMasaAcma;
namespace yuzeyparcalari {
class TPanelKatmani;
} // namespace yuzeyparcalari
namespace ui {
class Clock;
class ImageWidget;
class LabelWidget;
class RectWidget;
class TMyAnimImage;
class TSohbetBalonu;
class Timer;
} // namespace ui

struct TOyunMasasiYuzeySecenekleri
{
    // Time of the timers and the rate rules (none: the system's monotonic clock).
    ui::Clock *saat = nullptr;
    // Loads a named picture at a size (default: the shell's resources). A null image: missing.
    std::function<QImage(const QString &ad, const QSize &boyut)> resimYukle;
    // The own-turn sound file (empty: "start.wav" in the program's documents folder,
    // UserDocumentsFolder, written from the program's resources when missing; "-": no sound).
    QString sesDosyasi;
    // The room screen and the shell around the table (the program's shell gives them); none: a
    // table without a room around it (tests, pictures), where the room-side actions say in
    // words that they cannot be done here.
    std::shared_ptr<IOyunMasasiYuzeyKancalari> kancalar;
    // The camera part (own camera frame and the players' camera tiles); none: the table shows no
    // camera areas and its camera events change nothing.
    TMasaKameralariFabrikasi kameralar;
    // The user's table state (the game facade's, which the table's events have written before
    // the surface is built): the surface reads and changes the table's options, seats and turn
    // there. None: a table without a facade (tests, pictures), whose state the surface keeps
    // itself, made from the options and the turn it is given.
    std::shared_ptr<TMasaDurumu> masaDurumu;
};

class TOyunMasasiYuzey : public QWidget,
                         public IOyunMasasiYuzey,
                         public IMasaYuzeyIslemleri,
                         private IMasaSohbetPaneliSahibi,
                         private IMasaHamleSuresiSahibi,
                         private IMasaRozetleriSahibi,
                         private IMasaMenusuSahibi,
                         private IMasaOyuncuMenusuSahibi
{
    Q_OBJECT
public:
    static constexpr int32_t kSkorYok = -10000;
    static constexpr uint8_t kYerYok = 10;
    static constexpr int kBalonSuresiMs = 4000;
    static constexpr int kSohbetSatirSiniri = TMasaSohbetPaneli::kSohbetSatirSiniri;
    static constexpr int kMesajUzunlugu = TMasaSohbetPaneli::kMesajUzunlugu;

    // zemin: the online game frame the surface lies on and fills. baglanti: the connection (must
    // outlive the surface). frOyunAltYapi: the shell (factors, settings, resources, dialogs; may
    // be none in tests). Oyunbasladi: the table's started byte; SiraKimde: the real seat on turn
    // (with the facade's table state in `secenekler`, the table's events wrote both there already).
    TOyunMasasiYuzey(QObject *AOwner, QWidget *zemin, IAltYapiKabuk *frOyunAltYapi, IMasaYuzeyBaglantisi *baglanti,
                     const TMasaRec &MasaOzellik, uint8_t Masano, uint8_t Oyunbasladi, uint8_t SiraKimde,
                     float skorNickBoyutCarpan, TOyunMasasiYuzeySecenekleri secenekler = {});
    ~TOyunMasasiYuzey() override;

    // ================================================ the facade's interface
    TMasaRec MasaOzellik() const override { return m_masaOzellik; }
    void SetOyunBasladi() override;
    void SetOyunBitti() override;
    bool GetOyunBasladi() const override { return m_masaOzellik.oyunbasladi == 1; }
    void SkoruYenile(uint8_t gercekYerNo, const QString &skor) override;
    int32_t SkoruVer(uint8_t gercekYerNo) const override;
    void SkoraEkle(uint8_t gercekYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin) override;
    void BalonUyariGoster(const QString &mesaj, int sure) override;
    void BalonUyariGizle() override;
    QString NickVer(uint8_t gercekYerNo) const override;
    float SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const override;
    float SkorNickGetPosX(uint8_t EkranYerno) const override;
    float SkorNickGetPosY(uint8_t EkranYerno) const override;
    void SkorNickSetPosX(uint8_t EkranYerno, float X) override;
    void SkorNickSetPosY(uint8_t EkranYerno, float Y) override;
    void SkorNickSetPosXY(uint8_t EkranYerno, float X, float Y) override;
    void SkorNickSetVisible(uint8_t EkranYerno, bool gorunur) override;
    void AnimasyonSetPosX(uint8_t EkranYerno, float X) override;
    void AnimasyonSetPosY(uint8_t EkranYerno, float Y) override;
    void SkorNickIsiklandir(uint8_t EkranYerno) override;
    void SetHitTestElemanlar(bool deger) override;

    bool OyuncuMuyum() const override;
    uint8_t BenimYerNoyuVer() const override;
    uint8_t GercekYeriEkranaCevir(uint8_t gercekYer) const override;
    uint8_t EkraniGercekYereCevir(uint8_t EkranYerNo) const override;
    TSiraGecisi SirayiGecir(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel) override;
    bool SetSiraKimde(uint8_t gercekYerNo, TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel) override;
    uint8_t SiraKimde() const override { return m_durum->SiraKimde(); }
    bool HamleYapabilirmiyim() const override;
    bool SiraEsimdeMi() const override;
    void yeniEliBekliyorumSureBariniDurdur() override { SureBariniDurdur(true); }
    void MasadanAtBeni(const QString &Mesaj) override;
    void MenuyuKapat(bool hepsi) override;
    void SetKatsayiArttir() override;
    void SetKatsayi(uint8_t deger) override { m_katsayi = deger; }
    uint8_t GetKatsayi() const override { return m_katsayi; }
    void setBatakEsliIhaleyiAlan(int gercekYerNo) override;

    bool SkorNickBenimBarGosterimdeMi() const override { return SkorNickBariGosterimdeMi(0); }
    bool SkorNickBariGosterimdeMi(uint8_t EkranYerno) const override;
    void SetSkorNickNickFontColor(TAlphaColor renk) override;
    void SetSkorNickSkorFontColor(TAlphaColor renk) override;
    void SkorNickleriYeniCarpanlaBastanCiz(float boyutCarpan) override;

    float GetSolUstResimWidth() const override;
    float GetSolUstResimHeight() const override;
    void SolUstImageKucult(float kucultmeCarpani) override;
    void SetSolUstResimXY(float X, float Y) override;
    void OyunAlaniAyarlarImageKucult(float kucultmeCarpani) override;
    float GetSohbetIkonuWidth() const override;
    float GetSohbetIkonuHeight() const override;
    void SetSohbetIkonuXY(float X, float Y) override;
    void SetSohbetIkonuWH(float W, float H) override;
    float GetAyarlarButonuWidth() const override;
    float GetAyarlarButonuHeight() const override;
    void SetAyarlarButonuXY(float X, float Y) override;
    void SetVisibleAyarlarButonu(bool deger) override;
    void SetMisafirSohbetBalonuX(float X) override;
    void SetMisafirSohbetBalonuY(float Y) override;
    void SetOyuncuSohbetBalonuX(uint8_t EkranYerno, float X) override;
    void SetOyuncuSohbetBalonuY(uint8_t EkranYerno, float Y) override;
    float GetSohbetBalonuDeger(uint8_t EkranYerno, uint8_t Tur) const override;
    void SetAyarlarButonuOpacity(float deger) override;
    void SetSohbetButonuOpacity(float deger) override;
    void AyarlarIkonuClick() override { ToggleTableMenu(); }
    void SohbetIkonuClick() override { OpenTableChat(); }
    void SetSohbetIkonuVisible(bool deger) override;
    void SetAyarlarIkonuVisible(bool deger) override;
    void OyunKameraIzlemeProc(const QString &Nick, TStreamPtr stream) override;

    // ================================================ what the table events tell the open table
    uint8_t MasaNoVer() const override { return m_masano; }
    void AdamiOturt(uint8_t gercekYer, const QString &Nick, uint8_t ikonNo) override
    {
        AdamiOturt(gercekYer, Nick, int(ikonNo));
    }
    void SohbetSatiriEkle(const QString &yazi, TAlphaColor renk, bool normal, bool koyu) override;
    void UyariGoster(const QString &yazi, int sure) override { BalonUyariGoster(yazi, sure); }

    // ================================================ cameras (through the camera part)
    // The user was seated: kameraizinleri holds one byte per real seat (1: open for watching).
    void KameralarininDurumlariniAyarla(const TKameraIzlemeIzinleri &kameraizinleri);
    void OyuncuOlduKameraDurumAyarla(const QString &Nicki);
    void BuNickKameraDurumAyarla(const QString &Nicki, uint8_t deger, bool nickCikti, const QString &Mesaj,
                                 TAlphaColor renk);
    void IzleCevapTamamGeldi(const QString &Nicki);
    void BeniIzleyeveyaIptaleBasti(const QString &Nicki, bool izle);
    void MasadakilereAciksaKapat(bool kameraAciksaKapat);
    void SonradanMasaSahibiKameraGorunurlukAyarla();
    IMasaKameralari *kameralar() const { return m_kameralar.get(); }

    // ================================================ seats and players
    int kackisilik() const { return m_kackisilik; }
    // The seat map from the user's own real seat (0 or a spectator: the identity).
    void YerDonusumDizisiAyarla(uint8_t benimYerNo);
    // A player sits down (real seat); the score shown is the badge's own once the game started.
    void AdamiOturt(uint8_t GercekYerNo, const QString &Nick, int ikonNo);
    // A player leaves his seat: the badge goes empty and, unless skoraElleme, shows 0 (a player
    // who stands up keeps his game score on the badge for whoever sits down next).
    void AdamiKaldir(const QString &Nick, bool skoraElleme) override;
    void IkonunuDegistir(const QString &Nick, int ikonNo);
    // The screen seat of the badge showing exactly this nick; kYerYok when none.
    uint8_t NickEkranYerNoVer(const QString &Nicki) const;
    int OyuncuSayisiVer() const;
    bool OyuncuSayisiTamMi() const override { return OyuncuSayisiVer() == m_kackisilik; }
    bool AdamKalktiYeniYarimKaldi() const { return OyuncuSayisiVer() == m_kackisilik - 1; }
    TSkorNick *skorNick(uint8_t EkranYerNo) const;
    // Moves the bottom badge from under the chat icon when the icon covers it.
    void AltRozetiSohbetIkonundanAyir();
    // The people at the table other than the user (players and watchers), as the table's nick
    // list shows them; the table events keep it.
    void MasaNickleriniAyarla(const QStringList &nickler);
    // Somebody left the table or the room: off the people page.
    void MasadanNickCikar(const QString &nick);
    // The table's people list: the room's nick list over the table's own model, each with his
    // points, sorted by points (highest first, the default) or by nick (from A); a tap on the
    // key shown turns its order round, as in the room. Sorting, the points and the taps are the
    // chat panel's (sohbetBileseni()).
    using TNickSirasi = TMasaSohbetPaneli::TNickSirasi;
    // Fills the list again (people, points, seats) in the order chosen; the list stays where the
    // user scrolled it unless basaDon (a new sort) takes it back to the top.
    void MasaKisileriniYenile(bool basaDon = false);

    // ================================================ turn, move timer, start
    bool SiraBendeMi(bool oyunBaslamasinaBak) const;
    void SureBarBaslat(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel);
    void SureBariniDurdur(bool ekrandanKaldir);
    // Stops the move, balloon-alert and private-cancel timers (not the background timer).
    void TimerlariDurdur();
    // The top-left icon for the table tab shown now, and the name of the picture it shows
    // ("menu_icon_g" normal, "menu_icon_r" a message on another tab, "menu_icon_b" tabs shown).
    void SolUstImageAyarla();
    QString solUstResimAdi() const { return m_solUstKaynakStr; }
    void YarimdiOyuncuGeldiSureBariniBaslat();
    // The move timer with the own-turn sound.
    TMasaHamleSuresi *hamleSuresi() const { return m_sure.get(); }
    void UyariBandiGoster(uint8_t butonTur, const QString &Mesaj) override;
    void UyariBandiGizle() override;
    uint8_t uyariBandiButonTur() const;
    // The balloon alert and the warning band, for the tests to read what they show.
    TMasaUyarilari *uyarilar() const { return m_uyarilar.get(); }
    // The band's button (Start / New game).
    void HandleWarningBandButton();
    // Too few players stayed in a running game: it is over without a result (move bar, gifts
    // and band cleared, the table waits for a new start).
    void YarimOyunuSifirla();
    // The options dialog stamps the time of its last change (starting waits 14 s after it).
    void OyunOzellikDegistirmeZamaniniIsaretle();

    // ================================================ balloon alert and balloons
    // While the game's final score table covers the table, the balloon alert waits and shows for
    // its whole time once the score table closes.
    void BalonUyariBeklet(bool beklet);
    // A text in balloon balonNo (0 the watchers', s + 1 screen seat s) for sure ms.
    void SohbetBalonuGoster(uint8_t balonNo, const QString &mesaj, int sure);
    ui::TSohbetBalonu *sohbetBalonu(uint8_t balonNo) const;

    // ================================================ table chat
    void OpenTableChat();
    void CloseTableChat(bool paneliKapat);
    bool sohbetAcik() const;
    // Applies who may write (no-chat, silent watchers).
    void konusmaOzeligiAyarla();
    // A table chat line from the server: the line into the chat area (bold and italic kept) and
    // its plain text into balloon balonNo for 6500 ms; the user's own line also empties the input.
    void MasaSohbetSatiriGeldi(const QString &mesaj, const QString &balonYazisi, uint8_t balonNo, TAlphaColor renk,
                               bool koyu, bool yatik, bool benim);
    // A line of the table's own (events, gifts) into the chat area.
    void SohbetAlaninaYaz(const QString &yazi, TAlphaColor renk);
    void QuickMessageChosen(int n); // 1..7
    void ToggleQuickMessageMenu();
    // The chat panel itself (its pop-ups, style, complaint key and people list).
    TMasaSohbetPaneli *sohbetBileseni() const { return m_sohbetPaneli.get(); }

    // ================================================ animations and gifts
    void AnimasyonGoster(uint8_t ekranYerNo, int AnimNo);
    // An incoming animation of a player at the table (by nick); an unknown seat or number is
    // ignored.
    void AnimasyonGeldi(const QString &nick, int AnimNo);
    void AnimasyonlariDurdur();
    void AnimasyonSecildi(int n) override;
    ui::TMyAnimImage *animasyon(uint8_t ekranYerNo) const;
    void HediyeImageleriDiziyeGoreAyarla();
    void HediyeleriSifirla();
    // The gift kind a seat's picture shows (0 none).
    uint8_t gosterilenHediye(uint8_t ekranYerNo) const;
    bool SeatHasGift(uint8_t gercekYerNo) const override;

    // ================================================ table menu, leaving, actions
    void ShowTableMenu(int withHide);
    void ToggleTableMenu();
    bool masaMenusuAcik() const;
    bool masaMenusuGizleSatiriVar() const;
    void HandleSurfaceButtonClick(int index) override;
    void BackTusunaBasildi();
    void WindowsKapataBasildi();
    // Brings the table's page up on the room screen when another page lies over it.
    void MasaSekmesineGec();
    // Leaves the table, asking first when Sor is set (with the rules of leaving: a guest at a full
    // table stays, the question notes the points for a member). `sonuc`, when given, hears once
    // whether the leave request went out: false when leaving was refused or its question was
    // cancelled or ran out (told when it is answered).
    void MasadanAyril(bool Sor, const QString &mesaj, std::function<void(bool gitti)> sonuc = {});
    // Whether leaving asks first (a player of a started game); otherwise the leave goes at once.
    bool AyrilirkenSorulur() const;
    void HandleSurfaceDialogResult(const QString &id, bool tamam);
    void UygulamaArkaPlanaGecti();
    void UygulamaOnePlanaGeldi();
    void HandleBackgroundTimer();
    void HandleBadgeClick(uint8_t ekranYerNo) override;
    uint8_t RozetinGercekYeri(uint8_t ekranYerNo) const override { return EkraniGercekYereCevir(ekranYerNo); }
    // The dropped player whose free seat the running game keeps for her, as the room's table
    // list keeps it (one kept time for the list and the badge); empty for a seat anybody may take.
    QString RozetinTutulanNicki(uint8_t ekranYerNo) const override;
    void ShowNickMenu(const QString &nick) override;
    // The server asks the user's vote on putting a nick off; an answer to the user's own vote.
    void OylamaileAtSor(const QString &Nick);
    void OylamaileAtCevapGeldi(const QString &cevapstr);
    // The player menu with its rows' actions (sohbetBileseni()'s sibling).
    TMasaOyuncuMenusu *oyuncuMenusu() const { return m_oyuncuMenusu.get(); }
    void MasaOzellikDegisti(uint8_t ozellikno, uint8_t deger) override;
    void GonderimVeSetEtmeOrtak(uint8_t ozellikNo, uint8_t deger);
    // The game-options dialog for this table (changeable by the owner before the start).
    void OyunOzellikleriGoster();
    QWidget *oyunOzellikleriDialogu() const;
    void HandlePrivateCancelTimer();
    void ParaliDegilimParaliOzelliklerIptal();
    bool ozelMasaSecenegiIptal() const { return m_ozelMasaSecenegiIptal; }
    int ozelIptalSay() const { return m_ozelIptalSay; }
    // The last hint the surface asked for (also without a dialog module), for the screens' tests.
    QString sonIpucu() const { return m_sonIpucu; }
    QString sonOnay() const { return m_sonOnay; }
    // Takes over the adapter the surface talks through (the factory on the session module).
    void baglantiyiSahiplen(std::unique_ptr<IMasaYuzeyBaglantisi> b);
    // The room's table list, whose entry of this table follows the game's start and end and the
    // options the user changes here, and which keeps a dropped player's seat for her (the badges
    // show it). The table-event dispatcher lends it when the surface is made; none (tests,
    // pictures): no list to keep.
    void MasaListesiniBagla(TMasaListesi *liste);
    // The table-properties dialog open on the dialog module's layer 1 (none when closed).
    TfrMasaOzellikleri *acikMasaOzellikleri() const;

    // Controls (screenshots, tests).
    QWidget *sohbetPaneli() const;
    QWidget *masaMenusu() const;
    QWidget *uyariBandi() const;
    QWidget *solUstIkon() const;
    QWidget *sohbeteGecIkonu() const;
    // The patterned background layer on the game frame (none for games without one).
    ui::ImageWidget *arkaPlan() const;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    // ---- what the chat panel asks of the table
    IMasaYuzeyBaglantisi *sohbetBaglantisi() const override { return m_baglanti; }
    bool sohbetNickOturuyor(const QString &nick) const override { return NickEkranYerNoVer(nick) != kYerYok; }
    void sohbetMasaMenusu() override { ShowTableMenu(0); }
    void sohbetMasaMenusunuGizle() override;
    // ---- what the move timer asks of the table and tells it
    TSkorNick *siradakiRozet() const override { return skorNick(GercekYeriEkranaCevir(SiraKimde())); }
    void sureBarlariniKaldir() override { m_rozetler->SureBarlariniKaldir(); }
    bool hamleSirasiBende() const override { return SiraBendeMi(true); }
    void hamleSuresiOtomatikOyna(TOynamaSureTur sureTur) override;
    void hamleSuresiMasadanCikar() override;
    void hamleSuresiUyarisi(const QString &mesaj, bool diyalog) override;
    // ---- the table menu's sound switch
    bool masaMenusuSesliSira() const override { return m_sure && m_sure->sesliSira(); }
    void masaMenusuSesliSirayiDegistir() override { m_sure->SesliSirayiAyarla(!m_sure->sesliSira()); }
    // ---- what the player menu asks of the table
    IMasaYuzeyBaglantisi *oyuncuMenusuBaglantisi() const override { return m_baglanti; }
    QWidget *oyuncuMenusuEbeveyni() override { return this; }
    TDmMyDialog *oyuncuMenusuDialogu() const override { return dialogModulu(); }
    qint64 oyuncuMenusuSimdi() const override { return Simdi(); }
    uint8_t oyuncuMenusuEkranYeri(const QString &nick) const override { return NickEkranYerNoVer(nick); }
    void oyuncuMenusuOzelSohbet(const QString &nick) override;
    void oyuncuMenusuPuanim() override;
    void oyuncuMenusuIkon() override;
    void oyuncuMenusuSuperOl() override;

    QImage Resim(const QString &ad, const QSize &boyut) const override;
    qint64 Simdi() const;
    void Ipucu(const QString &mesaj, int sure, int katman = 1) override;
    // Where the surface's controls go: the table's zemin, or the surface itself without one.
    QWidget *kontrolZemini();
    void Onayla(const QString &mesaj, int sure, const QString &id, int katman) override;
    void BalonYeriniKoy(uint8_t ekranYerNo);
    void AnimasyonYeriniKoy(uint8_t ekranYerNo);
    void SignalOwnTurn();
    void AdvanceTurn();
    void ToggleRoomTabBar();
    IOyunMasasiYuzeyKancalari *oda() const;
    bool odaSekmeleriGosterimde() const;
    bool masaSekmesiAktif() const;
    void OdaYokIpucu();
    void OpenPrivateChatFromTable(const QString &nick);
    void HideSurfacePopupsExcept(QWidget *kalan);
    void SendLeaveTable(const QString &mesaj);
    // Tells the waiting caller of MasadanAyril (if any) whether the leave request went out.
    void AyrilmaSonucunuBildir(bool gitti);
    TDmMyDialog *dialogModulu() const;

    IAltYapiKabuk *m_kabuk = nullptr;
    IMasaYuzeyBaglantisi *m_baglanti = nullptr;
    std::unique_ptr<IMasaYuzeyBaglantisi> m_kendiBaglantim;
    TOyunMasasiYuzeySecenekleri m_secenek;
    // The table's options, started byte, seats (with the seat map) and turn: the table state's
    // record, read in place (never a copy); changed only through m_durum. The badges show the
    // seats it holds.
    std::shared_ptr<TMasaDurumu> m_durum;
    const TMasaRec &m_masaOzellik;
    ui::Clock *m_saat = nullptr;
    QPointer<QWidget> m_zemin;
    double XCarpan = 1.0;
    double YCarpan = 1.0;
    QString m_kaynakstr;
    float m_ekrW = 0;
    float m_ekrH = 0;
    TOyunNo m_oyunNo = xx101;
    int m_kackisilik = 4;

    uint8_t m_masano = 0;
    uint8_t m_katsayi = 1;
    int m_esliBatakIhaleyiAlan = -1;
    std::optional<qint64> m_oyunOzellikDegistirmeZaman;

    // The components.
    std::unique_ptr<TMasaHamleSuresi> m_sure;
    std::unique_ptr<TMasaRozetleri> m_rozetler;
    std::unique_ptr<TMasaSohbetPaneli> m_sohbetPaneli;
    // The warning band and the balloon alert.
    std::unique_ptr<TMasaUyarilari> m_uyarilar;

    // Controls on the zemin.
    std::array<QPointer<ui::TSohbetBalonu>, 5> m_balonlar;
    std::array<QPointer<ui::TMyAnimImage>, 4> m_animasyonlar;
    std::array<QPointer<ui::ImageWidget>, 4> m_hediyeler;
    std::array<uint8_t, 4> m_gosterilenHediye{};
    QPointer<ui::ImageWidget> m_solUstImage;
    QString m_solUstKaynakStr;
    QPointer<QWidget> m_isohbeteGec;
    QPointer<QWidget> m_lyOyunAlaniAyar;
    // The key being pressed that opens the table menu (the top-left icon, the settings icon),
    // while its press runs: the keyboard goes back to it when the menu closes.
    QPointer<QWidget> m_masaMenusuAcan;
    yuzeyparcalari::TPanelKatmani *m_panelKatmani = nullptr; // keeps the panels above the pieces
    QPointer<TfrOyunOzellikleriVeMasaAcma> m_frOyunOzellikleri;
    QPointer<TMasaListesi> m_masaListesi;

    std::unique_ptr<TMasaMenusu> m_masaMenusu;
    std::unique_ptr<TMasaOyuncuMenusu> m_oyuncuMenusu;

    // Leaving, private cancel, background.
    QString m_gMesaj;
    bool m_cikisSoruluyor = false; // the leave's question is open
    std::function<void(bool)> m_ayrilmaSonucu;
    std::unique_ptr<ui::Timer> m_backgroundaGectiTimer;
    std::unique_ptr<ui::Timer> m_ozelIptalTimer;
    bool m_ozelMasaSecenegiIptal = false;
    int m_ozelIptalSay = 0;
    QString m_sonIpucu;
    QString m_sonOnay;
    mutable QHash<QString, QImage> m_kareler;

    QPointer<ui::ImageWidget> m_arkaPlan;

    // Cameras.
    std::unique_ptr<IMasaKameralari> m_kameralar;
};

// The facade's online surface factory: the surface on the game frame `zemin` (its owner), talking
// through `baglanti`. The caller keeps `baglanti` alive as long as the surface. None without a
// connection.
TOyunMasasiYuzey *YeniOyunMasasiYuzey(QObject *AOwner, QWidget *zemin, IAltYapiKabuk *frOyunAltYapi,
                                      IMasaYuzeyBaglantisi *baglanti, const TMasaRec &MasaOzellik, uint8_t Masano,
                                      uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan,
                                      TOyunMasasiYuzeySecenekleri secenekler = {});

// The same on the session module itself: the surface keeps its own adapter to it. The session
// module outlives every table surface (the shell frees the game frame before the connection).
TOyunMasasiYuzey *YeniOyunMasasiYuzey(QObject *AOwner, QWidget *zemin, IAltYapiKabuk *frOyunAltYapi,
                                      TDMBaglantiIsleri &dmb, const TMasaRec &MasaOzellik, uint8_t Masano,
                                      uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan,
                                      TOyunMasasiYuzeySecenekleri secenekler = {});
