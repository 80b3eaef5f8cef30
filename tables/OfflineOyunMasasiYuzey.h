#pragma once

// The table surface of a game played offline against three computer players. It lies over the
// game's offline frame (the "zemin") and carries what the game does not draw itself: a score
// badge per seat with the player's name, avatar, score and turn light, a reaction picture per
// seat, the balloon alert and the exit icon; it shows the offline menus (before the first game,
// on leaving, at the end) and the game options; and it keeps the user's offline record (points,
// games played, won and left) in the shell's settings file. The edited table options are kept
// in the same file by the table options' own Save/LoadLastTableOptions (one write for all keys).
//
// Offline the seat number is both the real and the screen seat: 0 the user at the bottom,
// 1 top, 2 left, 3 right. The surface itself is a transparent layer that fills the zemin and
// lets every press through; the badges (a TMasaRozetleri, as on the online table) and the exit
// icon are separate controls on the zemin, above the game, and react to the pointer. They belong
// to the surface and go with it. Main thread only.

#include "protocol/SharedRecords.h"
#include "tables/ITableSurface.h"
#include "tables/MasaRozetleri.h"
#include "tables/SkorNick.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class IAltYapiKabuk;
class TDMBaglantiIsleri;
class TDmMyDialog;
class TfrOfflineOyunMenu;
namespace ui {
class Clock;
class ImageWidget;
class TMyAnimImage;
class LabelWidget;
class RectWidget;
} // namespace ui

// ---------------------------------------------------------------- computer players

// A random number below sinir (uniform in [0, sinir)); sinir is at least 1.
using TRastgeleKaynak = std::function<uint32_t(uint32_t sinir)>;

namespace offlineisimler {
inline constexpr int kErkekIsimSayisi = 85;
inline constexpr int kKadinIsimSayisi = 99;
inline constexpr int kIsimSayisi = kErkekIsimSayisi + kKadinIsimSayisi; // 184
inline constexpr int kAvatarSayisi = 135;
inline constexpr int kKendiAvatarim = 125; // the user's own badge offline

// Name n of the table, 1 .. 184: 1 .. 85 male, 86 .. 184 female ("" outside).
QString Isim(int n);
// The avatar numbers that show a woman (36 of 1 .. 135), ascending.
const std::array<int, 36> &KadinAvatarlari();
bool KadinAvatariMi(int ikonNo);

QString RandomMaleName(const TRastgeleKaynak &rastgele);
QString RandomFemaleName(const TRastgeleKaynak &rastgele);
// Uniform over the 99 avatars that are not in the female list.
int RandomMaleAvatar(const TRastgeleKaynak &rastgele);
int RandomFemaleAvatar(const TRastgeleKaynak &rastgele);
} // namespace offlineisimler

// ---------------------------------------------------------------- the surface

struct TOfflineYuzeySecenekleri
{
    // Random source of the names, avatars, coins and reactions (default: the global generator).
    TRastgeleKaynak rastgele;
    // Loads a named picture at a size (default: the shell's resources). A null image: missing.
    std::function<QImage(const QString &ad, const QSize &boyut)> resimYukle;
    // A reaction's total run time.
    int tepkiSuresiMs = 10000;
    // The clock of the reaction animations (none: the system's).
    ui::Clock *saat = nullptr;
    // From interrupting the waits to raising the restart or new game.
    int bekledenCikMs = 800;
    // From the end of a game to the end menu.
    int oyunBittiMenuMs = 12000;
    // The session module: while the surface lives its own-user fields hold the offline identity
    // ("Siz" with the stored points and counts), and they are emptied when it goes (none: tests
    // without a session).
    TDMBaglantiIsleri *oturum = nullptr;
};

class TOfflineOyunMasasiYuzey : public QWidget, public IOfflineOyunMasasiYuzey, private IMasaRozetleriSahibi
{
    Q_OBJECT
public:
    static constexpr int32_t kSkorYok = -10000;
    static constexpr int kBalonSuresiMs = 4000;

    // zemin: the offline frame the surface lies on and fills (AOwner when zemin is none and it is
    // a widget). frOyunAltYapi: the shell (settings, factors, resources); may be none, then the
    // factors are 1, pictures come only from secenekler and nothing is stored.
    TOfflineOyunMasasiYuzey(QObject *AOwner, QWidget *zemin, IAltYapiKabuk *frOyunAltYapi,
                            float skorNickBoyutCarpan, TOfflineYuzeySecenekleri secenekler = {});
    ~TOfflineOyunMasasiYuzey() override;

    // ---- Game state
    // A game starts: its options are fixed and leaving from now on counts.
    void SetOyunBasladi();
    bool GetOyunBasladi() const override { return m_oyunBasladi; }
    void SetOyunBitti() override;
    bool GetOyunBitti() const { return m_oyunBitti; }
    // The user leaves or restarts without having changed the options: a running game counts as
    // left (3 points, one game played, one left). Nothing before a game starts.
    void KactiKontrol();
    // The table options were edited (true: the edited ones are stored as the last offline ones).
    void SetOyunOzellikDegisti(bool deger);
    bool GetOyunOzellikDegisti() const { return m_oyunOzellikDegisti; }

    // ---- Table options: MasaOzellik answers the options of the running game (copied from the
    // edited ones when a game starts); the edited ones are for the next game.
    TMasaRec MasaOzellik() const override { return m_gecerliMasaOlzellik; }
    const TMasaRec &gecerliMasaOlzellik() const { return m_gecerliMasaOlzellik; }
    const TMasaRec &DuzenlenenMasaOzellik() const { return m_masaOzellik; }
    void SetDuzenlenenMasaOzellik(const TMasaRec &ozellik) { m_masaOzellik = ozellik; }

    // ---- Waiting: this client runs no nested event loop, so a wait never blocks. It answers
    // true at once (the caller goes on) unless it has been interrupted or the surface is closing.
    bool BekleProc(uint32_t sure) override;
    // Interrupts the waits: gorevNo 1 restart, 2 new game (raised to the game 800 ms later),
    // 0 nothing; kapanmaOlayi: the surface is closing and nothing follows.
    void bekledenCikProc(uint8_t gorevNo, bool kapanmaOlayi);
    bool Kapaniyor() const { return m_kapaniyorum; }

    // ---- Stored record ("offlineOyun" in the settings file)
    void KazandiDosyayaYaz(int32_t PuanArtisi) override;
    void KaybettiDosyayaYaz(int32_t PuanDususu) override;
    int32_t Puanim() const;
    int32_t OynananSayim() const;
    int32_t KazanilanSayim() const;
    int32_t KacilanSayim() const;

    // ---- Badges by seat (real seat = screen seat); seats above 3 do nothing
    void SkoruYenile(uint8_t EkranYerNo, const QString &skor) override;
    int32_t SkoruVer(uint8_t EkranYerNo) const override;
    void SkoraEkle(uint8_t EkranYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin) override;
    QString NickVer(uint8_t EkranYerNo) const override;
    float SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const override;
    float SkorNickGetPosX(uint8_t EkranYerno) const override;
    float SkorNickGetPosY(uint8_t EkranYerno) const override;
    void SkorNickSetPosX(uint8_t EkranYerno, float X) override;
    void SkorNickSetPosY(uint8_t EkranYerno, float Y) override;
    void SkorNickSetPosXY(uint8_t EkranYerno, float X, float Y) override;
    void SkorNickSetVisible(uint8_t EkranYerno, bool gorunur) override;
    void SkorNickIsiklandir(uint8_t EkranYerno) override;
    void SetHitTestElemanlar(bool deger) override;
    TSkorNick *skorNick(uint8_t EkranYerNo) const;

    // ---- Balloon alert, centred on the table
    void BalonUyariGoster(const QString &mesaj, int sure) override;
    void BalonUyariGizle() override;
    bool BalonUyariGosterimde() const;
    QString BalonUyariYazisi() const;

    // ---- Exit icon (top left)
    float cikisIkonuWidth() const override;
    float cikisIkonuHeight() const override;
    void cikisIkonuKucult(float kucultmeCarpani) override;
    QWidget *cikisIkonu() const;
    // The patterned background under the table (none when the game has none).
    ui::ImageWidget *arkaPlan() const;
    // The exit icon opens the leave menu; its confirmed leave is OfflineMasadanCik.

    // ---- Menus (frame dialogs of the shell's dialog module)
    // The offline menu on layer 6: 1 before the first game, 2 leaving a running game, 3 after a
    // game. Nothing without a dialog module.
    void ShowOfflineMenu(uint8_t tur);
    // The leave menu (the end menu once the game is over); the game hears of it.
    void ShowExitMenu();
    // The back key: no dialog up: the leave menu; the leave menu up: back to the game; another
    // kind of the menu up: leave; any other dialog: nothing.
    void BackTusunaBasildi();
    // The user's offline record on layer 1 (the room's statistics dialog in its offline form,
    // IPuanimDialogu); a tap on the user's own badge (seat 0) shows it too.
    void PuanimGoster();
    // The game options of the next game on the given layer; yenidenBaslat (the leave menu's
    // restart) is started when a change was confirmed.
    void OyunOzellikleriGoster(int katman, QTimer *yenidenBaslat);
    // Leaving the offline table: a running game counts as left, the waits end, then the shell
    // takes the table down on a later turn of the event loop (IAltYapiKabuk::
    // OfflineOyunFrameUcurBaslat). Without a shell the table stays, said in the log.
    void OfflineMasadanCik();
    // The offline menu on screen now (none when another or no dialog is there).
    TfrOfflineOyunMenu *acikMenu() const;
    // The end menu is still to come: its time after the game has not run out, or it has and the
    // menu waits for the dialogs on screen (the score table, the points) to close.
    bool oyunBittiMenusuBekliyor() const { return m_oyunBittiMenuCikartTimer.isActive() || m_oyunBittiMenusuSirada; }
    bool oyunBittiMenusuDialogBekliyor() const { return m_oyunBittiMenusuSirada; }
    // How long the end menu waits after a game (12 s; tests shorten it).
    void setOyunBittiMenuMs(int ms) { m_oyunBittiMenuCikartTimer.setInterval(std::max(0, ms)); }
    int oyunBittiMenuMs() const { return m_oyunBittiMenuCikartTimer.interval(); }

    // ---- Reactions beside a seat's badge
    void GifAlkisla(uint8_t ekranYerNo) override;
    void GifDalgaGec(uint8_t ekranYerNo) override;
    void GifUzul(uint8_t ekranYerNo) override;
    void GifSevin(uint8_t ekranYerNo) override;
    void GifCokBekledim(uint8_t ekranYerNo) override;
    void AnimasyonlariDurdur();
    void AnimasyonSetPosX(uint8_t EkranYerno, float X) override;
    void AnimasyonSetPosY(uint8_t EkranYerno, float Y) override;
    // The reaction number the seat shows now (0: none).
    int GosterilenTepki(uint8_t ekranYerNo) const;
    // The reaction animation image beside a seat's badge.
    ui::TMyAnimImage *animasyon(uint8_t ekranYerNo) const;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    // A tap on a badge: the user's own badge shows his offline record; the computer players'
    // badges do nothing.
    void HandleBadgeClick(uint8_t ekranYerNo) override;
    // Against the computer the screen seats are the seats.
    uint8_t RozetinGercekYeri(uint8_t ekranYerNo) const override { return ekranYerNo; }
    void HandleOfflineBadgeClick(uint8_t ekranYerNo);
    int32_t KayitOku(const char *anahtar, int32_t varsayilan) const;
    void KayitYaz(const char *anahtar, int32_t deger);
    // The session module's own-user fields take the offline identity with the stored record.
    void KimligiOturumaYaz();
    void MasaOzellikOku();
    void MasaOzellikYaz();
    QImage Resim(const QString &ad, const QSize &boyut) const;
    uint32_t Rastgele(uint32_t sinir) const;
    void ZemineYay();
    void BalonuOrtala();
    void TepkiOynat(uint8_t ekranYerNo, int n);
    void TepkiYeriniKoy(uint8_t ekranYerNo);
    void HandleWaitReleaseTimer();
    void HandleExitIconClick();
    void HandleGameOverMenuTimer();
    // The end menu comes once no dialog is on screen: each dialog there is watched until it goes.
    void DialoglariIzle();
    void IzlenenDialogGitti();
    void OyunBittiMenusunuGoster();
    TDmMyDialog *dialogModulu() const;

    IAltYapiKabuk *m_kabuk = nullptr;
    QPointer<QWidget> m_zemin;
    TOfflineYuzeySecenekleri m_secenek;
    QPointer<TDMBaglantiIsleri> m_oturum;
    QPointer<QWidget> m_puanimDialogu; // the statistics dialog this table opened
    double XCarpan = 1.0;
    double YCarpan = 1.0;
    int m_kackisilik = 4;
    QString m_kaynakstr;
    float m_ekrW = 0;
    float m_ekrH = 0;

    bool m_oyunBasladi = false;
    bool m_oyunBitti = false;
    bool m_oyunOzellikDegisti = false;
    bool m_bekledenCik = false;
    bool m_kapaniyorum = false;
    bool m_oyunBittiMenusuSirada = false; // the end menu's time is up; it waits for the dialogs
    uint8_t m_bekledenCikSonraBunuYap = 0;
    TKesinTimer m_bekledenCikFalseTimer{this};
    TKesinTimer m_oyunBittiMenuCikartTimer{this};
    TMasaRec m_masaOzellik;
    TMasaRec m_gecerliMasaOlzellik;

    std::unique_ptr<TMasaRozetleri> m_rozetler;
    QPointer<QWidget> m_lyCikis;
    QPointer<ui::ImageWidget> m_arkaPlan;

    ui::RectWidget *m_lyBalonUyari = nullptr;
    ui::LabelWidget *m_lBalonUyari = nullptr;
    TKesinTimer m_timerBalonUyari{this};

    std::array<QPointer<ui::TMyAnimImage>, 4> m_animasyonlar{};
    std::array<int, 4> m_tepkiNo{};
    // Frames at the size they are drawn, by name.
    mutable QHash<QString, QImage> m_kareler;
    QImage Kare(const QString &ad) const;
    // Where AnimasyonSetPosX/Y put a seat's reaction (else beside its badge, as it is then).
    std::array<std::optional<float>, 4> m_animX;
    std::array<std::optional<float>, 4> m_animY;
};
