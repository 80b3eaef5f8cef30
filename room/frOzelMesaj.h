#pragma once

// One private conversation inside a room, with one other person (the panel's Nick): a header
// with his nick and avatar, the transcript (50 lines, every line plain text), a status line
// (his typing notice or the time of his last line), the edit line of at most 120 characters with
// its send and colour buttons, and a column of action rows (close, kick, write permission,
// score, profile, write request, his table, invite, friends, block, complaint). The panel sends
// through the session module and reads what it knows of the nick from the room's nick list; it
// adds none of the conversation's lines itself (the server's echo comes back as the user's own
// line). The tab manager closes the panel when its nick leaves the room.
// Owned by the private panel tab manager (TfrOzellerTabYonetici); main thread only.

#include "ui/base/AlphaColor.h"
#include "ui/base/Clock.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class IOdaKabuk;
class IOzelKameraBaglantisi;
class TMemoryStream;
class TDMBaglantiIsleri;
class TfrOzellerTabYonetici;
class TIsikliResim;
class TMyButtonRect;
class TMyEdit;
class TMyVertScrollBox;
class TNickListesiModel;
class TYazismaAlani;
namespace ui {
class ImageWidget;
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrOzelMesaj : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEnFazlaSatir = 50;
    static constexpr int kEnFazlaKarakter = 120;
    // Typing poll and the quiet time after the last key that ends the typing state.
    static constexpr int kYaziyorTikMs = 2000;
    static constexpr int kYaziyorSusmaMs = 3000;
    // Both toggle rows stay disabled this long after a toggle.
    static constexpr int kYazmaIzinMs = 3000;
    static constexpr int kEnFazlaSikayet = 3;
    // The profile row comes back by itself when no answer came in this time (an unknown nick is
    // answered without naming him).
    static constexpr int kProfilBeklemeMs = 10000;
    // Chat rooms: spacing of the offers and the number of private-chat offers of a non-member.
    static constexpr double kYazismaTeklifAraMs = 25000.0;
    static constexpr double kKameraTeklifAraMs = 15000.0;
    static constexpr double kFotoAraMs = 50000.0;
    static constexpr int kEnFazlaYazismaTeklif = 4;
    // Row tags.
    enum : int {
        tgKapat = 1, tgDisariAt = 2, tgMesajAtabilsin = 3, tgPuani = 4, tgYazismaTeklif = 5, tgKameraTeklif = 6, tgFotoGonder = 7, tgProfil = 8, tgMasasina = 9,
        tgArkadasEkle = 10, tgArkadasiyimAc = 11, tgEngelle = 12, tgSikayet = 13, tgDavet = 14, tgYazmaIstegi = 15
    };

    TfrOzelMesaj(QWidget *zemin, IOdaKabuk &AltYapi, TfrOzellerTabYonetici *ozeltabYonetici, const QString &Nick,
                 int ikonNo, ui::Clock &clock = ui::systemClock());
    ~TfrOzelMesaj() override;

    QString Nick() const { return m_nick; }

    // ---- What the event sink and the tab manager drive ----
    void MesajGonder();
    void MesajAtabilsinProc();
    void YazmaIzinIsleriAyarla();
    void TogglePrivatePanelBlock(bool kameraKopar);
    void HandlePrivatePanelMenuClick(int indis);
    // The answer of one of the panel's confirmations (kick, add friend, complaint).
    void ConfirmPrivatePanelAction(const QString &id, bool tamam);
    // A transcript line (network text: one plain line, control characters as blanks, bounded).
    void SatirEkle(const QString &yazi, ui::AlphaColor renk, bool koyu = false);
    // A private line arrived (onunMesaji: a line he wrote).
    void OzelMesajGeldi(const QString &mesaj, ui::AlphaColor renk, bool onunMesaji);
    void YaziyorGoster(const QString &yazi);
    void IkonYukle(int ikonNo);
    void ProfilButonunuAc();
    // The automatic send of a line on his request (screen event 27); the panel is hidden and its
    // edit line keeps what the user had typed.
    void OnunAdinaGonder(const QString &yazi);
    void NoteKeyTyped();
    void SonaKaydir();
    // Takes the keyboard (the conversation shown in place of one that closed with it): the edit
    // line when it takes text, else the panel itself.
    void OdagiAl();

    // ---- Chat rooms: the camera link and the offers ----
    void KameraliIletisimKurulsunOrtak(bool kabulgonder);
    void KameraKopartOrtakChat(bool hemenyoket, bool paketgonder, bool yaziekle);
    // A received picture (iletisimde: a live frame); true when shown.
    bool JpgStreamGoster(const TMemoryStream &stream, bool iletisimde);
    void KameraOlmaDurumuDegisti(uint8_t kamera);
    // He switched his camera off: his view goes back to its background.
    void KameraZemineGec();
    // A private line arrived while a photo is shown without a link: the photo goes.
    void FotoyuKaldir();
    bool KameraSatiriGorunuyor() const;
    IOzelKameraBaglantisi *KameraBaglantisi() const { return m_kamera.get(); }
    int OzelTeklifSay() const { return ozelTeklifSay; }

    // ---- Parts (for the tab manager, tests and screenshots) ----
    TMyButtonRect *Satir(int tag) const;
    QString DurumYazisi() const;
    bool Banayazdi() const { return m_banayazdi; }
    bool Yaziyorum() const { return m_yaziyorum; }
    // A first key whose typing notice has not gone out yet.
    bool DuyuruBekliyor() const { return YazmayaBasladim; }
    int SikayetSay() const { return m_sikayetSay; }

    TMyEdit *EMesaj = nullptr;
    TIsikliResim *iRGonder = nullptr;
    TIsikliResim *iRRenk = nullptr;
    TYazismaAlani *YazismaAlani = nullptr;
    ui::LabelWidget *LNickBilgi = nullptr;
    ui::LabelWidget *Liletiyaziyor = nullptr;
    ui::ImageWidget *iIkon = nullptr;
    TMyButtonRect *MyBKapat = nullptr;
    TMyVertScrollBox *Lb = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Gives the keyboard to the panel itself (the edit is greyed; a key here presses nothing).
    void odagiPaneleAl(Qt::FocusReason neden);
    void BuildPrivatePanelRows();
    TMyButtonRect *satirEkle(int tag, const QString &baslik, const QString &ad);
    void satirGizle(int tag);
    void MesajYaziyomuTimerTimer();
    void yazmaizintimerTimer();
    void SetOfferRowsEnabled(bool b);
    void ApplyPrivateTextColour(ui::AlphaColor renk);
    void RenkSeciciAc();
    void ipucu(const QString &metin, int ms = 4000);
    void onayIste(const QString &metin, int ms, const QString &id);
    TDMBaglantiIsleri *dmb() const;
    bool ChatOdasi() const;
    bool CheckPrivateActionAllowed();
    void YazismaTeklifEt();
    void KameraTeklifEt();
    void FotoGonder();
    bool KameraBaglantisiHazirla();
    void KameraSatiriniKapat();
    TNickListesiModel *liste() const;

    IOdaKabuk &AltYapi;
    QPointer<TfrOzellerTabYonetici> ozeltabYonetici;
    QString m_nick;
    double xcarpan, ycarpan, menuButonH;
    ui::Clock &m_clock;
    std::unique_ptr<ui::Timer> MesajYaziyomuTimer;
    std::unique_ptr<ui::Timer> yazmaizintimer;
    std::unique_ptr<ui::Timer> profilBekleTimer;
    qint64 MesajYaziyomuSure = 0;
    bool m_yaziyorum = false;
    bool YazmayaBasladim = false;
    bool m_banayazdi = false;
    bool gonderebilirim = false;
    int m_sikayetSay = 0;
    ui::AlphaColor m_yazirengim = 0xFF000000;
    QWidget *LySag = nullptr;
    QWidget *LySol = nullptr;
    std::map<int, QPointer<TMyButtonRect>> m_satirlar;
    // Chat rooms.
    int ozelTeklifSay = 0;
    bool ikisideparalidegil = false;
    bool Gkabulgonder = false;
    QString chatNickBilgi;
    QWidget *RecNickBilgi = nullptr;
    QWidget *LyKameralar = nullptr;
    QWidget *LyOnunKamera = nullptr;
    QWidget *LyBenimKamera = nullptr;
    std::unique_ptr<IOzelKameraBaglantisi> m_kamera;
};
