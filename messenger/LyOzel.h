#pragma once

// One private chat of the messenger with one contact: the title bar (menu button, the contact's
// description, a close button on phones), the message area (70 lines), the camera strip (shown
// while a camera link is up; its two views come from the camera link the shell plugs in), the
// status strip (paid-member star, state icon, state text, the contact's typing notice) and the
// input bar (edit, send button, colour button). It keeps its own user's typing notice, holds an
// offline message until the server confirms it and runs the camera-link rules of a private chat.
// It sends nothing itself: every packet goes through its owner, the panel (ILyOzelSahibi).
// Created and owned by the open-chats set TLyOzeller (on desktops inside its own form TfrmOzel);
// main thread.

#include "messenger/MsnKameraBaglantisi.h"
#include "ui/base/AlphaColor.h"

#include <QDateTime>
#include <QPointer>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class TEkran;
class TLyOzel;
class TLyOzeller;
class TMsnIkonDugmesi;
class TMyEdit;
class TMyPopUp;
class TfrmOzel;

namespace UYazismaAlaniDmDialogsuz {
class TYazismaAlani;
}

// The events a chat window raises towards the panel, in this order.
enum class TLyOzelGenelProcTur {
    lyOKapat,
    lyOPopUpGoster,
    lyOPopUpSecildi,
    lyOOzelOnFormActive,
    lyOIletiDurumGonder,
    lyOSuperDegilmiyiz,
    lyOSetTeklifGonderemem,
    lyOKopartGonder,
    lyOKabulGonder,
    lyOiptalGonder,
    lyOActimKapattim,
    lyOYazismaAlaninaTikladi,
    lyOFormOnclose,
};

// What a chat window asks of the messenger panel that opened it: the send of its user's line and
// its events, for which the panel sends the packets. The panel implements it (through the
// open-chats set's ILyOzellerSahibi); tests give their own doubles. Main thread.
class ILyOzelSahibi
{
public:
    virtual ~ILyOzelSahibi() = default;
    // The send: true when the message went out as a live message (the window then writes it with
    // the own nick it receives in benimNick).
    virtual bool SendChatMessage(TLyOzel *LyOzel, const QString &id, const QString &kullaniciadi, const QString &mesaj,
                                 ui::AlphaColor renk, QString &benimNick) = 0;
    // An event of the window; only lyOSuperDegilmiyiz uses the result.
    virtual bool HandleChatWindowEvent(TLyOzel *LyOzel, TLyOzelGenelProcTur Tur, int deger, const QString &str) = 0;
};

// What a chat window needs of its surroundings beyond its owner.
struct TLyOzelOrtam
{
    TEkran *ekran = nullptr;  // the messenger's screen context (Plus dialogs, settings file)
    double s = 1.0;           // scale factor
    bool mobil = false;       // phone platform: no form, a close button, hidden until selected
    IMsnKameraBaglantisi *kamera = nullptr; // none: no camera links
    // The contact's row facts at creation: paid, state.
    uint8_t parali = 0;
    uint8_t durum = 2;
    // The desktop form opens without taking the focus (a chat opened by an incoming line).
    bool etkinlestirmeden = false;
};

class TLyOzel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCameraCutMs = 40000;
    static constexpr int kOfferTimeoutMs = 23000;

    TLyOzel(const QString &id, const QString &kullaniciadi, const QString &aciklama, QWidget *zemin,
            TLyOzeller *Ozeller, const TLyOzelOrtam &ortam, int maxMesajBoyu, ILyOzelSahibi &sahip);
    ~TLyOzel() override;

    const QString &Id() const { return id; }
    const QString &KullaniciAdi() const { return kullaniciadi; }

    void gelenMesajiEkle(const QString &mesaj, ui::AlphaColor renk, bool kullaniciOlsun);
    void setIletiYazmaStr(const QString &str, int durum);
    void OnlineIkonDegistir(uint8_t Onlineno, const QString &aciklama);
    void paraliIkonDegistir(uint8_t parali);
    void AciklamaYazisiDegistir(const QString &aciklama);
    // Greys the input line (emptied) or makes it usable again. The keyboard a greyed line had
    // waits in the chat and goes back to the line once it is usable and the keyboard is still
    // where it waited (see satiraGeriDon).
    void setEMesajEnabled(bool deger);
    void setMenuEnabled(bool deger);
    void setMenuVisible(bool deger);
    void OfflineMesajiTut(const QString &Mesaj) { OfflineMesaj = Mesaj; }
    void TuttugunOfflineYaz(const QString &Nickim);
    // The held offline message was never confirmed: it goes back into the input line, which is
    // usable again and takes the keyboard (a text typed there meanwhile is kept instead).
    void OfflineMesajiGeriVer();
    // A line of the panel without the sender (system lines).
    void SistemSatiri(const QString &yazi, ui::AlphaColor renk) { gelenMesajiEkle(yazi, renk, false); }

    void KameraTeklifiGoster();
    void KameraliIletisimKurulsunOrtak(bool kabulgonder);
    void KameraKopartOrtak(bool paketgonder, bool yaziekle);
    bool JpgStreamGoster(const QByteArray &stream, bool iletisimde);
    void KarsiKameraZeminRengineGec();
    bool KameraSeridiGorunur() const;

    void popUpOlusturGoster(const QStringList &secenekler);
    bool PopUpYokEt();
    TMyPopUp *Popup() const { return MyPopup; }
    void yazismaAlaniSonaKaydir();
    bool FormuVarMi() const { return !OzelForm.isNull(); }
    TfrmOzel *Form() const;
    void FormActiveCalistir();
    void GosterGizle(bool goster);
    // The user asked for this chat (its chats tab or its header there, its contact's row): the
    // desktop form comes up in front, restored when minimised, and takes the focus; without a
    // form the window is shown.
    void OneGetir();
    void MinimizeEt();

    // The form's link (the form sets and clears it).
    void setForm(TfrmOzel *f);
    // An event of the desktop form (its activation, the user's close), passed on to the panel.
    bool FormOlayi(TLyOzelGenelProcTur tur, int deger) { return genel(tur, deger); }
    void setListedenCikarttim() { listedenCikarttim = true; }

    // Typing of the own user: a key went down (the key handler calls it) and the 2 s check.
    void NoteTyping();
    void TypingTimerTick();
    // The send button or Enter.
    void SendTypedMessage();
    void ColourChosen(ui::AlphaColor renk);
    void CameraCutTimerTick();

    // Parts, for the panel, tests and the screenshot tool.
    TMyEdit *Edit() const { return EMesaj; }
    UYazismaAlaniDmDialogsuz::TYazismaAlani *YazismaAlani() const { return m_yazismaAlani; }
    QString IletiYaziyorYazisi() const;
    QString DurumYazisi() const;
    QString AciklamaYazisi() const;
    // The paid-member star is on the status strip (its slot shown, its picture in it).
    bool YildizGorunur() const;
    const QString &TutulanOfflineMesaj() const { return OfflineMesaj; }
    bool Yaziyorum() const { return m_yaziyorum; }
    TMsnIkonDugmesi *MenuDugmesi() const { return iRmenu; }
    TMsnIkonDugmesi *RenkDugmesi() const { return iRRenk; }
    QTimer &KameraKopartTimer() { return iletisimikoparttimer; }

    // The state's caption: "[" + state text + "]" for 1 to 5, "[ ]" otherwise.
    static QString StatusCaption(int n);

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void yerlesim();
    void SetCameraStripVisible(bool goster);
    void kendiSatiri(const QString &yazi);
    bool genel(TLyOzelGenelProcTur tur, int deger, const QString &str = {});
    void klavyeGizle();
    // The own user's typing ends: both flags cleared and, when duraklamaGonder, the stop raised
    // if the start went out.
    void yazmayiBitir(bool duraklamaGonder);
    void aciklamaSigdir();
    void satiraGeriDon();
    void menudenSatiraDon();
    void odakDegisti(QWidget *simdi);
    bool kendiParcasi(const QWidget *w) const;

    QPointer<TLyOzeller> Ozeller;
    TLyOzelOrtam m_ortam;
    QPointer<TEkran> ekran;
    QWidget *recUst = nullptr;
    TMsnIkonDugmesi *iRmenu = nullptr;
    TMsnIkonDugmesi *iRKapat = nullptr;
    TMyPopUp *MyPopup = nullptr;
    QLabel *LAciklama = nullptr;
    QString m_aciklama;
    QWidget *LyMesajYaz = nullptr;
    QWidget *LyRenk = nullptr;
    TMsnIkonDugmesi *iRRenk = nullptr;
    TMsnIkonDugmesi *iRGonder = nullptr;
    TMyEdit *EMesaj = nullptr;
    // The input line had the keyboard when it was greyed and has not had it back yet.
    bool m_klavyeSatiraDonecek = false;
    QMetaObject::Connection m_odakBaglantisi;
    ui::AlphaColor yazirengim = 0xFF000000;
    QWidget *reciletiYaziyor = nullptr;
    QLabel *LiletiYaziyor = nullptr;
    QLabel *LDurumYazi = nullptr;
    QLabel *onlineImage = nullptr;
    QLabel *paraliImage = nullptr;
    QWidget *LyKameralar = nullptr;
    QWidget *LyOnunKamera = nullptr;
    QWidget *LyBenimKamera = nullptr;
    QWidget *LyMesajlar = nullptr;
    UYazismaAlaniDmDialogsuz::TYazismaAlani *m_yazismaAlani = nullptr;
    ILyOzelSahibi &m_sahip; // the panel (outlives the window)
    QDateTime MesajYaziyomuSure;
    bool m_yaziyorum = false;
    bool YazmayaBasladim = false;
    // The start of typing went out to the contact and no stop has followed it: a stop goes only
    // after a start, and once.
    bool m_baslamaGitti = false;
    TKesinTimer MesajYaziyomuTimer{this};
    TKesinTimer popupYokEtTimer{this};
    TKesinTimer iletisimikoparttimer{this};
    QDateTime SoniletiZamani;
    QString OfflineMesaj;
    QString id;
    QString kullaniciadi;
    bool listedenCikarttim = false;
    uint8_t m_durum = 2;
    uint8_t m_parali = 0;
    QPointer<QWidget> OzelForm; // a TfrmOzel
};
