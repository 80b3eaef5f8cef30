#pragma once

// The client shell: one frame that fills the main form for the whole run and owns the shared
// services of the room-and-game side (session module, its event sink, the dialog module, the
// keyboard helper, the camera manager, the remote settings, the image cache, the adverts and the
// current top-level screen). The game facade creates it and binds itself to it
// (IOyunAltYapiIsleri); until then the shell's "no game facade yet" stand-in answers, with a
// warning. Start-up runs the
// services up in a fixed order; six one-shot timers leave the current handler before acting;
// destruction takes the services down in a fixed order, so no worker runs when it returns.
// Main thread only.

#include "common/GameCatalogue.h"
#include "common/GameTypes.h"
#include "common/IniFile.h"
#include "common/TekilIsimSayaci.h"
#include "shell/AyarDosyasi.h"
#include "shell/EkranMetrikleri.h"
#include "shell/KabukArayuzleri.h"
#include "shell/OyunAltYapisiYok.h"
#include "shell/ResimOnbellegi.h"
#include "shell/WebdenAyar.h"
#include "tables/IAltYapiKabuk.h"
#include "ui/base/Clock.h"

#include <QDateTime>
#include <QPointer>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <mutex>

class IOdaTarafi;
class TDmMyDialog;
class TMyKlavyeYokEtFrame;
class TOyunMasasiYuzey;
class TWebdenAyarIndirici;
class TfrGirisEkrani;
namespace ui {
class ImageWidget;
class LabelWidget;
} // namespace ui

// Injectable clocks, timer lengths and sources (the service's values as defaults).
struct TKabukSecenekleri
{
    std::function<QDateTime()> saat;                 // wall clock (remote-settings age, dates)
    std::function<uint32_t(uint32_t sinir)> rastgele; // random below a bound
    int ilkBaglanmaMs = 80;                          // first connect of games without offline play
    int onbellekIsParcacigi = 1;                     // preload threads
    bool uzaktanAyarIndir = true;                    // fetch the remote settings at start
    // The main form shows the shell: the download starts once the window is first on screen
    // (MainFormFirstShow), so the TLS set-up does not hold the first window back.
    bool uzaktanAyarPencereyleBaslat = false;
    // The main form shows the shell: the image cache is filled once the window is first on
    // screen, not before it (the start screen draws its own pictures; the cached ones serve the
    // room and the tables). Until then a picture asked for is read from the resources.
    bool onbellekPencereyleDoldur = false;
    std::shared_ptr<IParolaKasasi> parolaKasasi;     // default: key file in the app-data folder
    // The clock of the table side's waits outside a table (an incoming invitation's time);
    // none: the system clock. It outlives the shell.
    ui::Clock *masaSaati = nullptr;
};

class TfrOyunAltYapi : public QWidget, public IAltYapiKabuk
{
    Q_OBJECT
public:
    // Where the settings file keeps the user's "Özel Mesaj İptal" tick (1: ticked).
    static constexpr const char *kOzelMesajIptalBolumu = "Ayarlar";
    static constexpr const char *kOzelMesajIptalAnahtari = "OzelMesajIptal";

    TfrOyunAltYapi(QWidget *form, TOyunNo oyunNo, TPlatForm MyPlatForm, TWindowsTestCozunurluk winTestCozunurluk,
                   TExeSurumu exeSurumu, TKabukServisleri servisler = {}, TKabukSecenekleri secenekler = {});
    ~TfrOyunAltYapi() override;

    // ---- Closing
    // The application closes on the next turn of the event loop (dialogs closed, the main form
    // freed through the closing procedure, the application ended).
    void UygulamayiKapat();
    // What frees the main form and ends the application (set by the main form).
    void setKapatmaProc(std::function<void()> proc) { m_kapatmaProc = std::move(proc); }
    bool programKapaniyor() const { return m_programKapaniyor; }
    // How old a temporary file of a save must be before the start removes it as left by a
    // killed run (a running save locks its file and takes well under a second).
    static constexpr int kGeciciDosyaYasiSn = 60;
    // A settings save failed: the user is told once per run and reason, in a message on the
    // dialog layer (the disk, or a file that would pass what the program reads back: its size
    // or its count of sections and keys, each named).
    void AyarKaydiHatasiniBildir(TAyarKaydiHatasi neden = TAyarKaydiHatasi::Disk);
    static const QString &AyarKaydiHatasiMetni(TAyarKaydiHatasi neden = TAyarKaydiHatasi::Disk);
    bool KlavyeYokEtOrtak();

    // ---- The main form's handlers
    // The window is being closed: at a table the table is left first, through its own leave (its
    // question and rules; at an online table without a game of the user's, the program's quit
    // question), and the program closes once the leave is answered or kAyrilisCevabiMs have gone
    // by without an answer (false: the window stays meanwhile, or for good when the user stays);
    // otherwise every dialog closes and the orderly close starts (true).
    bool MainFormClose();
    // How long a close at an online table waits for the answer to its leave.
    static constexpr int kAyrilisCevabiMs = 5000;
    // The wait for that answer, for tests.
    QTimer &ayrilisCevabiTimer() { return m_ayrilisCevabiTimer; }
    // The first show of the window: the client area gets the layout's size (once).
    void MainFormFirstShow();
    bool onShowTamam() const { return m_onShowTamam; }
    // Windows builds: a one-pixel resize that forces a relayout.
    void MainFormActivate();
    // A released key; true when it was the hardware back key (it is consumed on every
    // platform and acts only on Android).
    bool MainFormKeyUp(int key);
    // The screen turned: the banner is placed again where one can show.
    void OrientationChanged();

    // ---- What the camera adaptor forwards as the camera manager's owner
    void SaveCameraDirection(int deger);
    void CameraAvailabilityChanged(bool present);
    void SendCameraFrame(const QStringList &izleyenler, const TMemoryStream &jpg);

    // ---- Start screen and targets
    void GirisEkraninaGec2(bool onlineModMu);
    // 0 start screen, 1 login host, 2 room screen; other values change nothing.
    void SanalTabDegistir(uint8_t indis);
    int GetSanalTabindis() const;
    void AmaclananEkranaGitTimer(TGidilecekEkran AmacEkran);
    void OkTuslarinaBastimTimerIle();
    // Starts a connection attempt after `ms` (the start screen's online choice: 0).
    void BaglanmayaBasla(int ms);
    void SeciliSunucuyaBaglan(const QString &host, int port);
    TGidilecekEkran AmacHangiEkranaGitmek = ekrYok;
    bool kopuncaGirisEkraninaOfflineModdaGec = false;
    // The reconnect action after a drop the client starts itself (0 none, 1 fetch the server
    // list again, 2 registered login, 3 resume as guest, 4 resume as registered user, 5 the
    // already-a-member message).
    uint8_t kopuncaSunucuListesiniTekrarAl = 0;
    TfrGirisEkrani *frGirisEkrani() const { return m_frGirisEkrani; }
    // Frees the start screen (when the room screen replaces it).
    void GirisEkraniniUcur();
    // The login host (the navigation owns it) and the room screen while they exist.
    QPointer<QWidget> frGriZemin;
    QPointer<QWidget> frTabAnaOdaIci;
    // Arguments of a pending target (the room-change dialog stores the room's name and index).
    QString GStr;
    int Ginteger = 0;
    // State carried between room screens.
    QString OdadegistirReklamTut;
    // Private messages kept closed in game rooms: set only by the user's own "Özel Mesaj İptal"
    // tick, which the settings file keeps from run to run (the room opens them otherwise).
    bool OzelKapaliTut = false;
    bool DavetiptalTut = false;
    uint8_t odaSunucuDegistirebilirsay = 0;
    bool facebookAppdanGirdim = false;

    // ---- Game frames
    QWidget *oyunGelistirenFrm() const { return m_oyunGelistirenFrm; }
    QWidget *oyunGelistirenOfflineFrm() const { return m_oyunGelistirenOfflineFrm; }
    void setOyunGelistirenFrm(QWidget *frm, QWidget *yuzey);
    // The start screen's single-player choice.
    void TekKisiOyunuAc();
    // Leaving the offline game (on the next turn); the offline surface asks it too.
    void OfflineOyunFrameUcurBaslat() override;

    // ---- Settings file
    TAyarDosyasi &Ayarlar() { return *m_ayarlar; }
    bool DosyayaYazStr(const QString &section, const QString &ident, const QString &value,
                       const QString &iniIsim = QString());
    QString DosyadanOkuStr(const QString &section, const QString &ident, const QString &varsayilan,
                           const QString &iniIsim = QString()) const;
    void DosyayaTarihYaz(const QString &section, const QString &ident, const QDateTime &value);
    QDateTime DosyadanTarihOku(const QString &section, const QString &ident, const QDateTime &varsayilan) const;

    // ---- Layout, resources, unique names
    QString KaynakStrVer() const override { return m_metrik.kaynakStr; }
    QString KaynakStrVer2() const override { return m_metrik.kaynakStr2; }
    int TekilIsimNumaraVer() { return m_tekilIsim.TekilIsimNumaraVer(); }
    TResimOnbellegi &ResimOnbellegi() { return m_onbellek; }
    bool KaynaktanImageyeYukle(const QString &KaynakAdi, ui::ImageWidget *image, bool hafizadanYukle);
    QImage KaynaktanBitmapeYukle(const QString &KaynakAdi, bool hafizadanYukle) const override;
    void NickIkonYukle(ui::ImageWidget *image, int ikonNo);
    void GifButonResimYule(ui::ImageWidget *image, int gifNo) override;
    bool ExeMasaMenuCarpanKucult(double &yeniXCarp, double &yeniYCarp, bool tumplatformlarda) const;
    bool BuMasadanAtilmismiyim(uint8_t masano) const;
    void MasadanAtildiklarimaEkle(uint8_t masano);
    void AtildigimMasalardanCikart(uint8_t masano);

    // ---- Remote settings
    TWebdenAyar WebdenAyar;
    QString StoreAdresim;
    // Starts a download unless one runs.
    void WebdenAyarIndirmeyiBaslat();
    bool WebdenAyarIndiriliyor() const;
    // A room was entered: fetch again when the last download failed or is over half a day old.
    void OdayaGirildiWebdenAyarKontrol();
    int GetDigerUygulamalarAdet() const { return int(WebdenAyar.DigerUygulamalarList.size()); }
    TWebdenAyarBaglami WebdenAyarBaglami() const;

    // ---- Services
    IKabukOturumu &Oturum() const { return *m_oturum; }
    // The shell's screen operations (the start screen, the login host's tabs, the room screen,
    // the targets, the membership gate): every part reaches them here.
    IKabukNavigasyon &Navigasyon() const { return *m_navigasyon; }
    IKabukOlayOkuyucu *OlayOkuyucu() const { return m_olayOkuyucu.get(); }
    IKabukKameraYonetici *KameraYonetici() const { return m_kamera.get(); }
    // The adverts, the room side and the membership screens: none until they are built.
    IKabukReklamlar *Reklamlar() const { return m_reklamlar.get(); }
    // The room screen calls this each time the user leaves a table (the leave-count banner).
    void MasadanAyrildimReklamGostericekMiyim()
    {
        if (m_reklamlar)
            m_reklamlar->MasadanAyrildimReklamGostericekMiyim();
    }
    IOdaTarafi *OdaTarafi() const { return m_odaTarafi.get(); }
    const TKabukServisleri &Servisler() const { return m_servisler; }
    // Shows or hides the banner advert (nothing when the build has no adverts).
    void ReklamGosterGosterme(bool goster, bool rkapatmaCubuguGoster) override;
    TMyKlavyeYokEtFrame *MyKlavyeYokEtFrame() const { return m_klavye; }
    TExeSurumu exeSurumu() const { return m_exeSurumu; }
    uint8_t KacAyrilmadaReklam() const { return m_kacAyrilmadaReklam; }
    QDateTime Simdi() const;

    // ---- IAltYapiKabuk
    double XCarpanVer() const override { return m_metrik.XCarpan; }
    double YCarpanVer() const override { return m_metrik.YCarpan; }
    float ScaleVer() const override { return m_metrik.scale; }
    int DikeyEkranWVer(bool cozunurluk = false) const override;
    int DikeyEkranHVer(bool cozunurluk = false) const override;
    double CihazaGoreFontVer(int mdpiFontSize) const override;
    bool TasimaDisaridaIseIceriAl(QWidget *Tasinan, bool konumaElleme, bool sag, bool sol, bool yukari,
                                  bool asagi) override;
    void GolgeYap(QWidget *eklenecekNesne, float Direction, float Distance, float Opacity, float Softness) override;
    QImage KaynakResmiVer(const QString &kaynakAdi, const QSize &boyut) const override;
    TPlatForm MyPlatForm() const override { return m_platform; }
    TOyunNo oyunNo() const override { return m_oyunNo; }
    void DosyayaYazInt(const QString &bolum, const QString &anahtar, int32_t deger) override;
    int32_t DosyadanOkuInt(const QString &bolum, const QString &anahtar, int32_t varsayilan) const override;
    IOyunMasasiYuzey *OyunMasasiYuzey() const override;
    IOfflineOyunMasasiYuzey *OfflineOyunMasasiYuzey() const override;
    uint8_t EsiminGercekYerNosunuVer() const override;
    uint8_t EsininGercekYerNosunuVer(uint8_t gercekYerno) const override { return EsininGercekYerNosu(gercekYerno); }
    TMasaGorunumu &MasaGorunumu() override { return m_masaGorunumu; }
    void OyunIsleriniBagla(IOyunAltYapiIsleri *isler) override;
    IOyunAltYapiIsleri &OyunIsleri() override { return m_oyunIsleri ? *m_oyunIsleri : m_oyunAltYapisiYok; }
    std::recursive_mutex &OyunAlaniKapatmaKritik() override { return m_oyunAlaniKapatmaKritik; }
    IOyunOturumu *DMBaglantiIsleri() const override;
    TDmMyDialog *MyDialog() const override { return m_myDialog; }
    IPuanimDialogu *PuanimDialogu() const override;
    ui::Clock &MasaSaati() const { return m_secenek.masaSaati ? *m_secenek.masaSaati : ui::systemClock(); }
    void OyunMasasiUcurmaOrtak(bool Thden) override;
    void OdaEkraniniUcur() override;

    // The first timer runs and their lengths, for tests.
    QTimer &baglanmayaBaslaTimer() { return m_baglanmayaBaslaTimer; }

signals:
    // The remote settings were applied (ok: the parse completed).
    void webdenAyarUygulandi(bool ok);

private:
    void Initialize(QWidget *form, TKabukServisleri &servisler);
    void sunucuyabaglanTimer();
    void baglanmayaBaslaTimerTimer();
    void UygulamayiKapattimerTimer();
    void AmaclananEkranaTimerTimer();
    void OkTuslarinaBastimTimerTimer();
    void OfflineOyunFrameUcurTimer();
    // The close at an online table: the table's leave (asked first when `sor`), then the close.
    void MasadanAyrilipKapat(TOyunMasasiYuzey &masa, bool sor);
    void ayrilisCevabiTimerTimer();
    void RemoteSettingsThreadDone(std::optional<QByteArray> govde);
    static void tekAtimlik(QTimer &t, QObject *ctx, void (TfrOyunAltYapi::*slot)(), TfrOyunAltYapi *self);

    TOyunNo m_oyunNo;
    TPlatForm m_platform;
    TExeSurumu m_exeSurumu;
    TWindowsTestCozunurluk m_winTest;
    TKabukSecenekleri m_secenek;
    QPointer<QWidget> m_mainForm;
    bool m_programKapaniyor = false;
    // A close at an online table: its leave being asked, or sent and its answer awaited.
    enum class TKapanisAyrilisi { Yok, Soruluyor, CevapBekleniyor };
    TKapanisAyrilisi m_kapanisAyrilisi = TKapanisAyrilisi::Yok;
    bool m_ayarKaydiHatasiBildirildi = false; // the user was told a settings save failed (disk)
    bool m_ayarSiniriBildirildi = false;       // ... (the file's bounds)
    bool GCreateden = false;
    std::function<void()> m_kapatmaProc;

    TEkranMetrikleri m_metrik;
    TTekilIsimSayaci m_tekilIsim{100000, 0}; // 1, 2, ..., 100000, then 0, 1, ...
    TResimOnbellegi m_onbellek;
    TAtildigimMasalar m_atildigimMasalar;
    std::unique_ptr<TAyarDosyasi> m_ayarlar;
    std::recursive_mutex m_oyunAlaniKapatmaKritik;
    uint8_t m_kacAyrilmadaReklam = 1;
    int masadanAyrilmaSay = 0;

    TMasaGorunumu m_masaGorunumu;
    IOyunAltYapiIsleri *m_oyunIsleri = nullptr; // the bound game facade (none: the stand-in below)
    TOyunAltYapisiYok m_oyunAltYapisiYok;
    QPointer<QWidget> m_oyunGelistirenFrm;
    QPointer<QWidget> m_oyunGelistirenOfflineFrm;
    QPointer<QWidget> m_oyunMasasiYuzey;
    QPointer<QWidget> m_offlineOyunMasasiYuzey;

    std::unique_ptr<IKabukOlayOkuyucu> m_olayOkuyucu;
    std::unique_ptr<IKabukOturumu> m_oturum;
    std::unique_ptr<IKabukNavigasyon> m_navigasyon;
    std::unique_ptr<IKabukKameraYonetici> m_kamera;
    std::unique_ptr<IKabukReklamlar> m_reklamlar;
    std::unique_ptr<IOdaTarafi> m_odaTarafi;
    TKabukServisleri m_servisler;
    bool m_onShowTamam = false;
    TMyKlavyeYokEtFrame *m_klavye = nullptr;
    TDmMyDialog *m_myDialog = nullptr;
    TWebdenAyarIndirici *m_indirici = nullptr;
    bool m_indirmePencereyiBekliyor = false; // the start's download waits for the first expose
    bool m_onbellekPencereyiBekliyor = false; // so does the image cache's preload
    void PencereAcilincaBaslat();
    void OnbellegiDoldur();
    TfrGirisEkrani *m_frGirisEkrani = nullptr;

    QString GHost;
    int GPort = 0;
    TKesinTimer m_sunucuyabaglan{this};
    TKesinTimer m_baglanmayaBaslaTimer{this};
    TKesinTimer m_UygulamayiKapattimer{this};
    TKesinTimer m_AmaclananEkranaTimer{this};
    TKesinTimer m_OkTuslarinaBastimTimer{this};
    TKesinTimer m_OfflineOyunFrameUcur{this};
    TKesinTimer m_ayrilisCevabiTimer{this};
};
