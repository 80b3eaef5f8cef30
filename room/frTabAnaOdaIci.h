#pragma once

// The screen shown while the user is inside a room: a tab strip over eight virtual tabs (room
// area, game table, private conversations, two empty slots, complaints, general chat,
// messenger). The room tab holds the table list (made by the game side), the scrolling banner
// (TOdaKayanYazi), the nick list panel (TOdaKisiPaneli), the main menu (TOdaAnaMenu) and the
// bottom bar (TOdaAltBar); the screen places them and answers their taps through
// IOdaEkraniKomutlari with two dispatchers, HandleRoomMenuClick (text buttons, by their
// negative tag) and HandleRoomBarImageClick (image buttons and switches, by name). The event
// sink calls it through IOdaEkrani. Screens that belong to other parts of the client are opened
// through IOdaEkranlari. The shell owns at most one, as a child of its main frame; main thread
// only.

#include "room/IOdaEkraniKomutlari.h"
#include "room/IOdaTarafi.h"
#include "room/OdaAltBar.h"
#include "room/OdaAnaMenu.h"
#include "room/OdaEkraniRenkleri.h"
#include "room/OdaKayanYazi.h"
#include "room/OdaKisiPaneli.h"
#include "ui/base/AlphaColor.h"
#include "ui/base/Clock.h"

#include <QPointer>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QWidget>

#include <array>

class IOdaEkranlari;
class IOdaKabuk;
class TfrGenelMesaj;
class TfrOzellerTabYonetici;
class TfrSikayetler;
class TfrTabBaslik;
class TIsikliResim;
class TMyButtonRect;
class TNickListesi;

class TfrTabAnaOdaIci : public QWidget, public IOdaEkrani, public IOdaEkraniKomutlari
{
    Q_OBJECT
public:
    static constexpr ui::AlphaColor kPanelRenk = odaekrani::kPanelRenk;
    static constexpr ui::AlphaColor kBasiliRenk = odaekrani::kBasiliRenk;
    static constexpr ui::AlphaColor kMesajRenk = odaekrani::kMesajRenk;

    // The clock drives the private panels' timers and the menu's scrolling (tests pass a fake one).
    TfrTabAnaOdaIci(IOdaKabuk &frAltYapi, IOdaEkranlari &ekranlar, QWidget *zemin,
                    ui::Clock &saat = ui::systemClock());
    ~TfrTabAnaOdaIci() override;

    // ---- IOdaEkrani ----
    IOzelPaneller *OzelPaneller() override;
    void KisiSayisiStrGuncelle(bool birEksigi) override;
    void ServerOdaBilgiStrGuncelle() override;
    void OzelKapaliTimerBaslat() override;
    void KisiListesiGoster() override;
    void NickListesiYCarpanAyarla(double ycarpan) override;
    bool KelvozIkonClickOrtak(bool uyarivar) override;
    QString KayanYazi() const override;
    void SetKayanYazi(const QString &yazi) override;
    void KayanYaziBaslat() override;
    bool GenelMesajPaneliVar() const override;
    void GenelMesajaEkle(const QString &yazi, TAlphaColor renk, bool koyu) override;
    void GenelSatirGeldi(const QString &nick, const QString &yazi, TAlphaColor renk, bool normal) override;
    void OzelMesajAc(const QString &nick, uint8_t seciliyap) override;
    void KisiAyrildiOzelKapat(const QString &nick) override;
    void OzelSekmeleriIsaretle(const QString &nick) override;
    void OzelMesajiBulMesajEkle(const QString &nick, const QString &yazi, TAlphaColor renk, uint8_t tur,
                                uint8_t isaret) override;
    void EnIyilerButonunuAc(int tur) override;
    void ProfilimButonunuAc() override;
    void ArkadasListemButonunuAc() override;
    bool FotoKabulAcik() const override;
    void BildirimYaz(const QString &satir, TAlphaColor renk) override;
    void BildirimButonunuIsaretle() override;
    void SikayetleriGoster(const QStringList &satirlar) override;
    bool DestroyOrtak(bool disconnect) override;
    int AktifSanalTab() const override { return m_aktifSanalTab; }
    void CikisaBasildiOrtak() override;
    void TabSec(int tekilIndis) override;

    // ---- Menus and commands (IOdaEkraniKomutlari: the parts' taps) ----
    void HandleRoomMenuClick(QObject *sender, int tag) override;
    void HandleRoomBarImageClick(const QString &ad, QObject *sender) override;
    void NickimeTikladimOrtak(const QString &nick);
    void profilimOrtak();
    void HandleLastSeenAnswer(const QString &id, bool tamam, const QString &metin);
    void OpenPrivateFromNotice(const QString &satir) override;
    void ParcalariYerlestir() override { yerlesimAyarla(); }

    // ---- Tabs ----
    void AnaTabBaslikEkle(uint8_t seciliyap, int Tekilindex, const QString &baslikstr);
    void AnaTabBaslikCikartOrtak(int tekilindis);
    void HandleRoomTabClick(int id);
    void ShowRoomVirtualTab(int i);
    // The row of main tab headers over the table: shown now, and flip it (the table's top-left
    // icon); the table's top-left icon refreshed after a change of tab (table event 52).
    bool OdaSekmeleriGosterimde() const;
    void OdaSekmeleriniAcKapa();
    // Whether the shown strip lies over w where the pointer would press it (the middle of what
    // shows of w is under the strip, and a press there meets the strip): assistive technology
    // then finds w neither showing nor pressable, as the pointer cannot reach it.
    bool SeritAltinda(const QWidget *w) const;
    void MasaIciSolUstImageYenile(int Tekilindex);
    // Hides the nick list panel and the main menu when either shows (the table list then lays
    // itself out again, table event 45).
    void KisiListesiAnaMenuGizle();
    // Removes the complaints (6) or general chat (7) panel and its tab on the next turn.
    void TabYokEt(int tabNo);

    // ---- Room and server changes ----
    bool MasadaOlmaDurumuVarMi() const;
    bool OdaSunucuDegistirmeOrtakKontrol(bool sadecemasakontrolu);

    // ---- Parts (for the shell, the menus' users and tests) ----
    TNickListesi *NickListesi() const { return RecKisiListesi->Liste(); }
    // A text button of the bottom bar, the nick list panel or the main menu, by its tag.
    TMyButtonRect *TagDugmesi(int tag) const;
    // An image button of the bottom bar or a switch of the main menu, by its name.
    TIsikliResim *ResimDugmesi(const QString &ad) const;
    TfrGenelMesaj *GenelMesaj() const { return frGenelMesaj; }
    TfrSikayetler *Sikayetler() const { return frSikayetler; }
    TfrOzellerTabYonetici *Ozeller() const { return frOzeller; }

    TfrTabBaslik *frTabBaslik = nullptr;
    QWidget *LyAnaTabBasliklar = nullptr;
    QWidget *LyTabAlan = nullptr;
    std::array<QWidget *, 8> SanalTablar{};
    QWidget *LyOdaAlan = nullptr;
    // The table list of the room (made by the game side on LyOdaAlan; none in a chat room or
    // without the game side).
    QPointer<QWidget> MasaAlani;
    // The parts of the room tab (children of the room tab, made with the screen).
    TOdaAltBar *RecAltMenuBar = nullptr;
    TOdaAnaMenu *RecAnaMenu = nullptr;
    TOdaKayanYazi *RecKayanYazi = nullptr;
    TOdaKisiPaneli *RecKisiListesi = nullptr;
    // Two switches of the main menu (kept there; named here for the shell and the tests).
    TIsikliResim *OzelMesajEngel = nullptr;
    TIsikliResim *DavetIptal = nullptr;
    TfrGenelMesaj *frGenelMesaj = nullptr;
    TfrSikayetler *frSikayetler = nullptr;
    // The private conversations (virtual tab 2); made with the screen, freed with it.
    TfrOzellerTabYonetici *frOzeller = nullptr;
    TKesinTimer OzelKapaliTimer{this};
    QString masadanAtilmaStr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // A newly shown conversation's message line takes the keyboard (after the tab is up, tried
    // on the next few turns), unless the user is typing in another line.
    static constexpr int kKlavyeDenemesi = 5;
    void KlavyeyiVer(QWidget *satir, int deneme = 0);

    void ipucu(const QString &metin, int ms = 4000, int katman = 1);
    // Escape on the messenger's page presses the room's tab (the messenger goes on behind it).
    void MessengerKacisiniKur();
    // The membership star and its menu row are hidden.
    bool UyelikTeklifiGizli() const;
    void ozelKapaliBitti();
    void yerlesimAyarla();

    IOdaKabuk &frAltYapi;
    IOdaEkranlari &m_ekranlar;
    double xcarpan, ycarpan;
    double m_xc = 1, m_yc = 1; // the factors of the nick list and the menu, after the desktop cap
    bool m_carpanKucuk = false; // the cap changed them
    bool dahaoncegirdim = false;
    int m_aktifSanalTab = -1;
};
