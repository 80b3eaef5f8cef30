#pragma once

// The messenger panel, placed by the room screen in its messenger tab: the main tab strip
// ("Daduzi", "Kişi Ekle"), the list page (own-nick header and contact list), the connection-status
// screen, the own-nick menu with the state list, the row menus and the privacy dialog. Its
// logic (connection, packets, list model, status line) is TMessengerOturumu; the panel shows it
// and carries out the user's choices. Owned by the room screen's tab; main thread.

#include "messenger/IMessengerKabuk.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerOturumu.h"
#include "messenger/MsnListe.h"
#include "messenger/MsnTeklifPaneli.h"
#include "ui/base/Clock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <deque>
#include <functional>
#include <map>
#include <memory>

class TEkran;
class TLyBaglantiMesajlari;
class TMyButtonRect;
class TRecNickimBaslik;
class TfrGizlilik;
class TfrShowMsgDialogPlus;
namespace ui {
class RectWidget;
}

class TKelvozTazuOrtak : public QWidget, public IMsnTeklifPaneli, public IMsnListeSahibi, public ILyOzellerSahibi
{
    Q_OBJECT
public:
    struct Ayarlar
    {
        QString nick;
        QString parola;
        uint8_t kamera = 0;   // a video capture device exists
        uint8_t platform = 2; // the platform number sent at login
        bool mobil = false;   // a phone platform (no start-up file, no help entry)
        bool windows = false; // the start-up setting is offered on Windows only
        double s = 1.0;       // scale factor
        bool kapatilabilir = false; // the own-nick header has a close icon (the owner's close)
        TMessengerSureleri sureler;
        // The clock of the panel's Plus dialogs, its waiting notes and its arrival notice; none:
        // the system clock. It outlives the panel.
        ui::Clock *saat = nullptr;
    };

    // kabuk: the owner's side (settings, close, camera test, web addresses); kept by the panel.
    TKelvozTazuOrtak(QWidget *zemin, Ayarlar ayarlar, std::unique_ptr<IMessengerKabuk> kabuk);
    ~TKelvozTazuOrtak() override;

    TMessengerOturumu &Oturum() { return *m_oturum; }
    TMsnListe *Liste() const { return MsnListe; }
    TRecNickimBaslik *NickimBaslik() const { return RecNickimBaslik; }
    TLyBaglantiMesajlari *BaglantiMesajlari() const { return LyBaglantiMesajlari; }
    TfrGizlilik *Gizlilik() const;
    bool DurumEkraniGorunur() const;
    // The main tab on screen (1 list, 2 add contact, 3 chats, 4 offers).
    int TabEkranIndis() const override { return m_tab; }

    // The own-nick menu's entries (in order) as this platform shows them.
    QStringList KendiMenuSecenekleri() const;
    // The menu icon of the own-nick header, as a tap.
    void KendiMenuAc();
    // A choice from the own-nick menu or from the state list, by text.
    void KendiMenuSecildi(const QString &secim);
    void DurumListesiAc();
    void DurumSecildi(int indis); // 0 Online, 1 Dışarıda, 2 Meşgul, 3 Mesaj Alma
    void HandleMainTabSelected(int indis);

    // ---- Panel actions: taps, both menus, the chats (KelvozTazuOrtakEylemleri.cpp).
    TEkran *Ekran() const { return m_ekran.get(); }
    TLyOzeller *Ozeller() const { return LyOzeller; }
    QWidget *ListemTabi() const { return LyListemTabi; }
    // The main chats tab ("Özeller"), while chats are open; none otherwise.
    TMyButtonRect *OzellerSekmesi() const { return m_tab3; }
    // The contact list's taps (IMsnListeSahibi). A group's title bar toggles the group.
    void BaslikTiklandi(TMsnListeBaslik &baslik) override;
    // A tap on a contact row: closes an open menu, or opens the chat with a friend.
    void HandleRowTap(TMsnListeSatir &satir) override;
    // The row's menu icon.
    void HandleRowMenu(TMsnListeSatir &satir) override;
    // Closes the own-nick menu when it is open.
    bool MsnDisiPopupYokEt() override;
    // A choice of the row menu, by text (the row whose menu was open).
    void HandleRowMenuChoice(const QString &secim);
    void OpenChat(const QString &nick, const QString &id, const QString &aciklama, int secim, bool formIste);
    bool OzelMesajGeldi(const QString &id, const QString &mesaj, ui::AlphaColor renk, bool mesajBasindaKullaniciOlsun,
                        bool mesajEkle);
    bool BuNickiSil(const QString &nick);
    QString AciklamaYazisiVer(const TMsnListeSatir &satir) const;
    void AskLastLogin(const QString &nick, uint8_t donusNo, QWidget *zemin);
    void DeleteContact(bool blokla);
    // The chats' requests (ILyOzellerSahibi): a line to send, a window's event, the chats' main
    // tab going or marked, a contact's row facts.
    bool SendChatMessage(TLyOzel *LyOzel, const QString &id, const QString &kullaniciadi, const QString &mesaj,
                         ui::AlphaColor renk, QString &benimNick) override;
    bool HandleChatWindowEvent(TLyOzel *LyOzel, TLyOzelGenelProcTur Tur, int deger, const QString &str) override;
    void OzellerSekmesiniKaldir(int tekilindis) override;
    void AnaTabMesajGeldi(int tekilindis, bool deger) override;
    std::pair<uint8_t, uint8_t> SatirBilgisi(const QString &id) const override;
    void SendTypingState(const QString &id, const QString &nick, int durum);
    void ResetChatInput(TLyOzel *LyOzel, bool kapaliKalsin);
    // The shell's camera link of the chats (kept by the panel; chats opened from now on use it).
    void setKameraBaglantisi(std::unique_ptr<IMsnKameraBaglantisi> k);
    IMsnKameraBaglantisi *KameraBaglantisi() const { return m_kameraSahibi.get(); }
    // The help page on the service's web host.
    static QUrl YardimAdresi();
    // Offers, add contact, search and pictures (IMsnTeklifPaneli).
    double hintIcinEkranWOran() const override { return m_ayar.mobil ? 0.0 : 0.9; }
    void PaketGonder(TStreamPtr stream) override;
    void ResimIste(const QString &Nicki, uint8_t DonusNo, QWidget *zemin) override;
    bool ListedeVar(const QString &Nick) const override;
    int ArkadasSayisi() const override;
    QString Nickim() const override;
    bool getParali() const override;
    void AramaSonucundaGostermeEkle(const QString &Nick) override;
    bool AramaSonucundaGosterilmez(const QString &Nick) const override;
    void TeklifTabiEkleIsaretle() override;
    // A waiting note on zemin while an answer of the server is awaited (below).
    void BekleNotuGoster(QWidget *zemin, const QString &id, const QString &metin) override { bekleToast(zemin, id, metin); }
    void AnaTabBaslikCikart(int tekilindis) override;
    void AnaTabSec(int tekilindis) override { HandleMainTabSelected(tekilindis); }
    TLyTeklifler *Teklifler() const override { return LyTeklifler; }
    TLyKisiEkle *KisiEkle() const override { return m_kisiEkleSayfasi; }
    TMyButtonRect *TeklifTabi() const { return m_tab4; }
    TMyButtonRect *KisiEkleTabi() const { return m_tab2; }

    // ---- Bounds against a flooding server.
    // The most chats that incoming traffic opens (a desktop form each, about 2 MB): more would
    // not fit on a screen. Past it a friend's line marks his row and waits there, with the
    // arrival notice, until the user opens the chat (a tap on the row always opens it).
    static constexpr int kEnFazlaAcikSohbet = 20;
    // Offline messages from strangers show one box at a time, which tells how many more wait; the
    // next shows when it is answered or times out. Past this many waiting (about 10 MB at the
    // longest texts), one is dropped (a rate-limited warning).
    static constexpr int kEnFazlaBekleyenOffline = 10000;
    int BekleyenOfflineAdet() const { return int(m_bekleyenOffline.size()); }
    TfrShowMsgDialogPlus *OfflineKutusu() const;
    // The text of a stranger's box with how many more wait.
    static QString OfflineKutuYazisi(const QString &mesaj, int bekleyen);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void eylemleriKur();
    void ozelOlay(const TMessengerOlayi &o);
    void toast(QWidget *zemin, const QString &id, const QString &metin, int ms);
    // Waiting notes. A note that holds its surface while the answer of the server to a request
    // is awaited, under the id by which the answer finds it (the answer closes it, or replaces it
    // with its result). Whatever the server does, it ends: when no answer has closed it after
    // kIslemHintSuresiMs on the panel's clock, it goes, geriAl gives the user back what the
    // wait held (a chat's input line with its text, a contact's mark) and a short note on the
    // same surface says that the operation could not be completed. A later answer finds no note
    // and does nothing. When the surface went with the note (its chat closed), only geriAl runs.
    void bekleToast(QWidget *zemin, const QString &id, const QString &metin, std::function<void()> geriAl = {});
    void beklemeZamanAsimi(const QString &id, const std::function<void()> &geriAl);
    // True, once, for the answer of a wait that timed out (the answers that do not look for
    // their note ask it).
    bool gecCevap(const QString &id);
    void tab3Goster(bool goster);
    void guncelle();
    void olay(const TMessengerOlayi &o);
    void yerlesim();
    // A header of the main tab strip, coloured as the program's tab strips colour theirs.
    TMyButtonRect *anaSekme(const QString &ad, const QString &yazi, int indis);
    // The offers, search, picture and drop parts of the dispatcher's events.
    void teklifOlayi(const TMessengerOlayi &o);
    void tekliflerKur();
    // A frame of the panel (privacy, start-up) in a surface dialog on a ground, closed by it.
    template <class T> void yuzeydeGoster(QWidget *zemin, const QString &id, T *cerceve);

    Ayarlar m_ayar;
    std::unique_ptr<IMessengerKabuk> m_kabuk; // before the session, which uses it
    std::unique_ptr<TMessengerOturumu> m_oturum;
    QWidget *LyAnaTabBasliklar = nullptr;
    // The strip's ground and its underline, drawn as the program's other tab strips draw theirs.
    ui::RectWidget *m_sekmeZemini = nullptr;
    ui::RectWidget *m_sekmeCizgisi = nullptr;
    TMyButtonRect *m_tab1 = nullptr;
    TMyButtonRect *m_tab2 = nullptr;
    QWidget *LyListemTabi = nullptr;
    QWidget *LyKisiEkle = nullptr;
    TRecNickimBaslik *RecNickimBaslik = nullptr;
    TMsnListe *MsnListe = nullptr;
    TLyBaglantiMesajlari *LyBaglantiMesajlari = nullptr;
    QPointer<TfrGizlilik> m_gizlilik;
    QElapsedTimer m_hatKontrolZaman; // the line check's start; invalid when none is waiting
    int m_tab = 1;
    // The screen context of the Plus dialogs (the chats', the offers' and the pages').
    std::unique_ptr<TEkran> m_ekran;
    // Panel actions.
    TLyOzeller *LyOzeller = nullptr;
    TMyButtonRect *m_tab3 = nullptr;
    QString GNick;
    IMsnKameraBaglantisi *m_kamera = nullptr;
    std::unique_ptr<IMsnKameraBaglantisi> m_kameraSahibi;
    TLyTeklifler *LyTeklifler = nullptr;
    TLyKisiEkle *m_kisiEkleSayfasi = nullptr;
    TMyButtonRect *m_tab4 = nullptr;
    QStringList AramaSonucundaGosterme;
    // Strangers' offline messages waiting for their box.
    void offlineMesajiBeklet(const QString &mesaj);
    void offlineKutusuGoster();
    void offlineSayisiniYaz();
    // The height share of a box that shows the count's line (the desktop caps a box at 250).
    static constexpr double kOfflineKutuHOran = 0.6;
    std::deque<QString> m_bekleyenOffline;
    QString m_offlineMesaji; // the message of the box on screen
    QPointer<TfrShowMsgDialogPlus> m_offlineKutusu;
    // The waiting notes by id, each until its time-out has run (a new wait of an id replaces the
    // old one); at most as many as the user starts in kIslemHintSuresiMs. The timer's action
    // carries what the end gives back.
    struct TBekleme
    {
        QPointer<QWidget> not_;  // the note
        QPointer<QWidget> zemin; // its surface
        std::unique_ptr<ui::Timer> timer;
    };
    std::map<QString, TBekleme> m_beklemeler;
    // The ids of the waits that timed out, whose answer has not come (the oldest forgotten past
    // kEnFazlaGecCevap).
    static constexpr size_t kEnFazlaGecCevap = 64;
    std::deque<QString> m_zamaniGecenler;
};
