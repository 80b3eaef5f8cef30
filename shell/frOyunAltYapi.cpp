#include "shell/frOyunAltYapi.h"
#include "shell/ShellLog.h"

#include "common/DosyaYazici.h"
#include "common/IniFile.h"
#include "common/Rounding.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"
#include "protocol/LocalAddresses.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "room/IOdaTarafi.h"
#include "room/frNickimeTikladim.h"
#include "shell/EventOkuyucu.h"
#include "shell/frGirisEkrani.h"
#include "shell/IGirisKonagi.h"
#include "shell/KabukKaynaklari.h"
#include "shell/KabukOturumu.h"
#include "shell/MessengerKabukAdaptoru.h"
#include "shell/Navigasyon.h"
#include "shell/ShellLog.h"
#include "shell/WebdenAyarIndirici.h"
#include "tables/ITableSurface.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/OyunMasasiYuzey.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageSource.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"
#include "ui/dialogs/frMyFrameDialog.h"
#include "ui/MyKlavyeYokEtFrame.h"

#include <QDir>

#include <algorithm>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include <utility>

namespace {

// The layer of the remote settings' service message: above layer 1, where the new-app
// announcement of the same file stands.
constexpr int kUzakAyarMesajKatmani = 2;

// Centres the main window once more when the window manager has put its frame round it: until
// then the frame's size is unknown and the window was centred by its client area alone, so the
// frame's corner stood where the client's should (the client area a title bar's height below the
// middle). Watches the form's moves and showing; does its work once and goes.
class TCerceveliOrtalayici : public QObject
{
public:
    explicit TCerceveliOrtalayici(QWidget *form) : QObject(form), m_form(form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != m_form || (e->type() != QEvent::Move && e->type() != QEvent::Show && e->type() != QEvent::Resize))
            return false;
        const QRect g = m_form->geometry();
        const QRect f = m_form->frameGeometry();
        const QMargins cerceve(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
        QScreen *s = m_form->screen();
        if (cerceve.isNull() || !s)
            return false;
        m_form->removeEventFilter(this);
        m_form->move(CerceveliPencereYeri(s->availableGeometry(), m_form->size(), cerceve)); // the frame's corner
        deleteLater();
        return false;
    }

private:
    QWidget *m_form;
};

} // namespace

void TfrOyunAltYapi::tekAtimlik(QTimer &t, QObject *ctx, void (TfrOyunAltYapi::*slot)(), TfrOyunAltYapi *self)
{
    // The service's 1 ms one-shots run on the next turn of the event loop.
    t.setSingleShot(true);
    t.setInterval(0);
    QObject::connect(&t, &QTimer::timeout, ctx, [self, slot] { (self->*slot)(); });
}

TfrOyunAltYapi::TfrOyunAltYapi(QWidget *form, TOyunNo oyunNo, TPlatForm MyPlatForm,
                               TWindowsTestCozunurluk winTestCozunurluk, TExeSurumu exeSurumu,
                               TKabukServisleri servisler, TKabukSecenekleri secenekler)
    : QWidget(form), m_oyunNo(oyunNo), m_platform(MyPlatForm), m_exeSurumu(exeSurumu),
      m_winTest(winTestCozunurluk), m_secenek(std::move(secenekler))
{
    if (!m_secenek.saat)
        m_secenek.saat = [] { return QDateTime::currentDateTime(); };
    if (!m_secenek.rastgele)
        m_secenek.rastgele = [](uint32_t sinir) { return QRandomGenerator::system()->bounded(sinir); };
    if (!m_secenek.parolaKasasi)
        m_secenek.parolaKasasi =
            std::make_shared<TDosyaAnahtarliParolaKasasi>(TDosyaAnahtarliParolaKasasi::VarsayilanAnahtarDosyasi());
    tekAtimlik(m_sunucuyabaglan, this, &TfrOyunAltYapi::sunucuyabaglanTimer, this);
    tekAtimlik(m_baglanmayaBaslaTimer, this, &TfrOyunAltYapi::baglanmayaBaslaTimerTimer, this);
    tekAtimlik(m_UygulamayiKapattimer, this, &TfrOyunAltYapi::UygulamayiKapattimerTimer, this);
    tekAtimlik(m_AmaclananEkranaTimer, this, &TfrOyunAltYapi::AmaclananEkranaTimerTimer, this);
    tekAtimlik(m_OkTuslarinaBastimTimer, this, &TfrOyunAltYapi::OkTuslarinaBastimTimerTimer, this);
    tekAtimlik(m_OfflineOyunFrameUcur, this, &TfrOyunAltYapi::OfflineOyunFrameUcurTimer, this);
    tekAtimlik(m_ayrilisCevabiTimer, this, &TfrOyunAltYapi::ayrilisCevabiTimerTimer, this);
    m_ayrilisCevabiTimer.setInterval(kAyrilisCevabiMs);
    m_programKapaniyor = false;
    Initialize(form, servisler);
}

void TfrOyunAltYapi::Initialize(QWidget *form, TKabukServisleri &servisler)
{
    // 1. The background-work module of mobile platforms has nothing to do here.
    // 2. Identity and the table look.
    GCreateden = false;
    StoreAdresim.clear();
    m_masaGorunumu = TMasaGorunumu{};
    // 3. Mobile platforms always run as the plain build kind.
    if (IsMobilePlatform(m_platform))
        m_exeSurumu = TExeSDegil;
    // The settings file (and the service addresses it may override).
    m_ayarlar = std::make_unique<TAyarDosyasi>(SettingsFilePath(m_oyunNo, m_platform), UserDocumentsFolder(),
                                               m_secenek.parolaKasasi, m_platform);
    ServiceConfig::loadSettingsSection(TIniFile(m_ayarlar->dosya()));
    // Temporary files of saves that a killed run left behind, beside each settings file (the
    // messenger's too), never one that a save of another running client is still writing: those
    // are locked, and at most a minute old.
    {
        QStringList dosyalar{m_ayarlar->dosya(), m_ayarlar->CihazNoDosyasi(), TMessengerKabukAdaptoru::AyarDosyasi()};
        if (const auto *kasa = dynamic_cast<const TDosyaAnahtarliParolaKasasi *>(m_secenek.parolaKasasi.get()))
            dosyalar << kasa->anahtarDosyasi();
        const QDateTime eski = Simdi().addSecs(-kGeciciDosyaYasiSn);
        for (const QString &dosya : dosyalar)
            EskiGeciciDosyalariSil(dosya, eski);
    }
    OzelKapaliTut = DosyadanOkuInt(QString::fromLatin1(kOzelMesajIptalBolumu), QString::fromLatin1(kOzelMesajIptalAnahtari), 0) == 1;
    // 4. Launch count, mobile only.
    if (IsMobilePlatform(m_platform)) {
        const int adet = DosyadanOkuInt(QStringLiteral("BesYildiz"), QStringLiteral("GirisAdet"), 0);
        if (adet <= 19999)
            DosyayaYazInt(QStringLiteral("BesYildiz"), QStringLiteral("GirisAdet"), adet + 1);
    }
    // 5. Cache, locks and the unique counter exist as members. The cache is also where every
    // control without a loader of its own gets its pictures (the check rows' ticks among them).
    ui::setDefaultImageSource(&m_onbellek);
    m_tekilIsim.setDeger(0);
    // 7. Adverts: a table game shows the banner after 1 to 4 leaves, chat after 8.
    masadanAyrilmaSay = 0;
    m_kacAyrilmadaReklam = m_oyunNo != xxChat ? uint8_t(1 + m_secenek.rastgele(4)) : 8;
    // 8. Kicked tables.
    m_atildigimMasalar.temizle();
    // 9. The screen's orientation (the connection goes with this object).
    if (QScreen *ekran = QGuiApplication::primaryScreen())
        connect(ekran, &QScreen::orientationChanged, this, [this] { OrientationChanged(); });
    // 12. Hooks and game frames start empty; 14. screens none.
    m_mainForm = form;
    kopuncaSunucuListesiniTekrarAl = 0;
    kopuncaGirisEkraninaOfflineModdaGec = false;
    AmacHangiEkranaGitmek = ekrYok;
    // 16. Window: centred, with the system's title bar (move, minimise, close) and the
    // product's name as its caption on the desktop; the client area keeps the layout's size.
    // (A borderless window that cannot be moved or minimised is a fault on a desktop.)
    if (form) {
        if (m_platform == xxWindows || m_platform == xxMac) {
            form->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                 | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
            const QString ad = ProductDisplayName(m_oyunNo);
            if (!ad.isEmpty())
                form->setWindowTitle(ad);
        } else {
            form->setWindowFlag(Qt::FramelessWindowHint, true);
        }
        // Assistive technology names the window by its caption, by the product's name where it
        // has none (a borderless window shows no caption).
        ui::ErisimTanimi t;
        t.rol = QAccessible::Window;
        t.ad = [form, urun = ProductDisplayName(m_oyunNo)] {
            return form->windowTitle().isEmpty() ? urun : form->windowTitle();
        };
        ui::erisimTanimla(form, std::move(t));
    }
    // 17. Screen metrics.
    QSize ekran;
    double olcek = 1.0;
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        ekran = s->size();
        olcek = s->devicePixelRatio();
    }
    ComputeScreenMetrics(m_metrik, m_platform, m_exeSurumu, m_winTest, ekran, olcek);
    // 18. The landscape window of the portrait design size turned on its side, centred.
    if (form && (m_platform == xxWindows || m_platform == xxMac)) {
        form->setFixedSize(m_metrik.DikeyEkranH, m_metrik.DikeyEkranW);
        if (QScreen *s = QGuiApplication::primaryScreen())
            form->move(CerceveliPencereYeri(s->availableGeometry(), form->size(), QMargins()));
        new TCerceveliOrtalayici(form); // and again with the frame once it has one
    }
    // 19. Resource suffixes.
    ChooseResourceSuffix(m_metrik);
    // 20. The shell fills the form.
    if (form)
        ui::DockLayout::place(this, form, ui::Align::Client);
    resize(m_metrik.DikeyEkranH, m_metrik.DikeyEkranW);
    // 21. The event sink, 22. the session module (it opens no socket), then the navigation.
    // An empty factory means the real class.
    if (!servisler.olayOkuyucu)
        servisler.olayOkuyucu = [](TfrOyunAltYapi &k) -> std::unique_ptr<IKabukOlayOkuyucu> {
            return std::make_unique<TEventOkuyucu>(k, k.oyunNo(), k.MyPlatForm());
        };
    if (!servisler.oturum)
        servisler.oturum = KabukOturumuFabrikasi();
    if (!servisler.navigasyon)
        servisler.navigasyon = [](TfrOyunAltYapi &k) -> std::unique_ptr<IKabukNavigasyon> {
            return std::make_unique<TNavigasyon>(k);
        };
    m_servisler = servisler;
    m_olayOkuyucu = servisler.olayOkuyucu(*this);
    if (!m_olayOkuyucu)
        m_olayOkuyucu = std::make_unique<TEventOkuyucu>(*this, m_oyunNo, m_platform);
    m_oturum = servisler.oturum(*this);
    if (!m_oturum)
        m_oturum = KabukOturumuFabrikasi()(*this);
    m_navigasyon = servisler.navigasyon(*this);
    if (!m_navigasyon)
        m_navigasyon = std::make_unique<TNavigasyon>(*this);
    // The adverts and the room side exist once they are built; until then their factories are
    // empty and their uses are logged where they happen.
    if (servisler.reklamlar)
        m_reklamlar = servisler.reklamlar(*this);
    if (servisler.odaTarafi)
        m_odaTarafi = servisler.odaTarafi(*this);
    // 23. Keyboard avoidance, 24. the dialog module (after the keyboard object).
    m_klavye = new TMyKlavyeYokEtFrame(form, this, m_metrik.DikeyEkranW, m_metrik.YCarpan);
    m_myDialog = new TDmMyDialog(form ? form : this, m_klavye, m_metrik.XCarpan, m_metrik.YCarpan,
                                 m_metrik.DikeyEkranW, m_metrik.DikeyEkranH, 1, true);
    m_klavye->SetDmMyDialog(m_myDialog);
    // A settings save that fails (a full or read-only disk, a file grown past what the program
    // reads back) is told to the user once, on the next turn of the event loop (never inside
    // the write).
    SetAyarKaydiHatasiBildirimi([self = QPointer<TfrOyunAltYapi>(this)](const QString &, TAyarKaydiHatasi neden) {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self, neden] {
                if (self)
                    self->AyarKaydiHatasiniBildir(neden);
            }, Qt::QueuedConnection);
    });
    // 25. Camera manager with the stored camera direction.
    const bool onKamera = DosyadanOkuInt(QStringLiteral("KameraYon"), QStringLiteral("Front"), 1) == 1;
    if (servisler.kamera)
        m_kamera = servisler.kamera(*this, onKamera);
    // 26. The local identity sent at login.
    QString bilgisayar = GetLocalComputerName().left(15);
    if (bilgisayar.isEmpty())
        bilgisayar = QStringLiteral("?");
    QString ip = GetLocalIPv4Address();
    if (ip.isEmpty())
        ip = QStringLiteral("?");
    if (IsMobilePlatform(m_platform)) {
        bilgisayar = QStringLiteral("?");
        ip = QStringLiteral("?");
    }
    m_oturum->SetYerelKimlik(bilgisayar, ip);
    // 27. Advert close bar.
    if (m_reklamlar)
        m_reklamlar->ReklamKapatmaCubuguOlustur();
    // 28. Remote settings record, 29. its download starts at once.
    InitRemoteSettingsRecord(WebdenAyar, Simdi());
    m_indirici = new TWebdenAyarIndirici(this);
    if (m_secenek.uzaktanAyarIndir && m_secenek.uzaktanAyarPencereyleBaslat && m_mainForm)
        m_indirmePencereyiBekliyor = true; // started by MainFormFirstShow
    else if (m_secenek.uzaktanAyarIndir)
        WebdenAyarIndirmeyiBaslat();
    // 30. Image cache (after the first expose when the main form shows the shell).
    if (m_secenek.onbellekPencereyleDoldur && m_mainForm)
        m_onbellekPencereyiBekliyor = true; // filled by MainFormFirstShow
    else
        OnbellegiDoldur();
    // 31. First screen: games with offline play show the start screen and do not connect.
    if (!HasSinglePlayerMode(m_oyunNo, m_platform)) {
        GCreateden = true;
        BaglanmayaBasla(m_secenek.ilkBaglanmaMs);
    } else {
        GirisEkraninaGec2(false);
    }
}

const QString &TfrOyunAltYapi::AyarKaydiHatasiMetni(TAyarKaydiHatasi neden)
{
    static const QString disk = QStringLiteral(
        "Ayarlarınız kaydedilemedi. Diskte yer kalmamış ya da ayar dosyasına yazılamıyor olabilir.");
    static const QString sayi = QStringLiteral(
        "Ayarlarınız kaydedilemedi: ayar dosyası çok büyüdü (çok fazla bölüm ya da ayar var). "
        "Dosyadaki eski ayarlarınız korundu.");
    static_assert(TIniFile::kEnBuyukDosya == 4 * 1024 * 1024, "the size message names the bound");
    static const QString boyut = QStringLiteral(
        "Ayarlarınız kaydedilemedi: ayar dosyası çok büyüdü (boyutu 4 MB sınırını geçiyor). "
        "Dosyadaki eski ayarlarınız korundu.");
    switch (neden) {
    case TAyarKaydiHatasi::Sayi:
        return sayi;
    case TAyarKaydiHatasi::Boyut:
        return boyut;
    case TAyarKaydiHatasi::Disk:
        break;
    }
    return disk;
}

void TfrOyunAltYapi::AyarKaydiHatasiniBildir(TAyarKaydiHatasi neden)
{
    bool &bildirildi = neden == TAyarKaydiHatasi::Disk ? m_ayarKaydiHatasiBildirildi : m_ayarSiniriBildirildi;
    if (bildirildi || m_programKapaniyor || !m_myDialog)
        return;
    bildirildi = true;
    m_myDialog->MyShowMessage(AyarKaydiHatasiMetni(neden), 0, 1, true);
}

TfrOyunAltYapi::~TfrOyunAltYapi()
{
    m_programKapaniyor = true;
    SetAyarKaydiHatasiBildirimi(nullptr);
    for (QTimer *t : {&m_sunucuyabaglan, &m_baglanmayaBaslaTimer, &m_UygulamayiKapattimer, &m_AmaclananEkranaTimer,
                      &m_OkTuslarinaBastimTimer, &m_OfflineOyunFrameUcur, &m_ayrilisCevabiTimer})
        t->stop();
    // 2. The offline game frame; 3. the room screen and the login host.
    delete m_oyunGelistirenOfflineFrm.data();
    delete frTabAnaOdaIci.data();
    if (m_navigasyon)
        m_navigasyon->GirisKonaginiBirak();
    {
        std::lock_guard<std::recursive_mutex> k(m_oyunAlaniKapatmaKritik);
        delete m_oyunGelistirenFrm.data();
    }
    // 4. Session (its threads end here), event sink, dialogs, camera manager.
    m_oturum.reset();
    m_olayOkuyucu.reset();
    delete m_myDialog;
    m_myDialog = nullptr;
    m_kamera.reset();
    // 5. A running download is broken off; nothing of it runs afterwards.
    if (m_indirici)
        m_indirici->kopart();
    delete m_indirici;
    m_indirici = nullptr;
    // 6. Other-apps list; 9. kicked tables; 10. image cache.
    WebdenAyar.DigerUygulamalarList.clear();
    WebdenAyar.YeniUygulama.reset();
    m_atildigimMasalar.temizle();
    delete m_frGirisEkrani;
    m_frGirisEkrani = nullptr;
    // The controls still to go (children freed after this body) must not reach the cache.
    if (&ui::defaultImageSource() == &m_onbellek)
        ui::setDefaultImageSource(nullptr);
    m_onbellek.temizle();
    // 11. Keyboard helper; the room side, the adverts and navigation last.
    delete m_klavye;
    m_klavye = nullptr;
    m_odaTarafi.reset();
    m_navigasyon.reset();
    m_reklamlar.reset();
}


QDateTime TfrOyunAltYapi::Simdi() const { return m_secenek.saat(); }

// ---------------------------------------------------------------- closing

void TfrOyunAltYapi::UygulamayiKapat() { m_UygulamayiKapattimer.start(); }

void TfrOyunAltYapi::UygulamayiKapattimerTimer()
{
    m_UygulamayiKapattimer.stop();
    m_programKapaniyor = true;
    if (m_myDialog)
        m_myDialog->frYokEtHepsi();
    // The main form (and this shell with it) is freed by the closing procedure, which runs
    // after this handler has returned.
    if (m_kapatmaProc)
        m_kapatmaProc();
}

bool TfrOyunAltYapi::KlavyeYokEtOrtak() { return m_klavye && m_klavye->KlavyeYokEtFrame(); }

// ---------------------------------------------------------------- start screen and targets

void TfrOyunAltYapi::GirisEkraninaGec2(bool onlineModMu)
{
    if (m_frGirisEkrani) {
        m_frGirisEkrani->SetOnlineMod(onlineModMu);
        m_frGirisEkrani->OfflineLayoutTekrarAyarla(false);
        ReklamGosterGosterme(true, false);
    } else {
        m_frGirisEkrani = new TfrGirisEkrani(*this, this, onlineModMu);
    }
    m_frGirisEkrani->CreateSonrasiYap();
    SanalTabDegistir(0);
}

void TfrOyunAltYapi::SanalTabDegistir(uint8_t indis)
{
    if (indis > 2)
        return;
    QWidget *ekranlar[3] = {m_frGirisEkrani, frGriZemin.data(), frTabAnaOdaIci.data()};
    // Every change of the main window's page is logged, with the page it leaves.
    static constexpr const char *kSayfaAdlari[3] = {"start face", "login host", "room"};
    const int onceki = GetSanalTabindis();
    if (onceki != indis || !ekranlar[indis] || ekranlar[indis]->isHidden())
        qCInfo(lcShell).nospace() << "main window page: " << kSayfaAdlari[indis] << " (was "
                                  << kSayfaAdlari[std::clamp(onceki, 0, 2)] << ")"
                                  << (ekranlar[indis] ? "" : ", which does not exist");
    for (int i = 0; i < 3; ++i) {
        if (!ekranlar[i])
            continue;
        ekranlar[i]->setVisible(i == indis);
        if (i == indis)
            ekranlar[i]->raise();
    }
    // The screen shown now starts at its first control (the focus never stays on a hidden one).
    if (QWidget *e = ekranlar[indis])
        ui::ilkKontroleOdaklan(e);
}

int TfrOyunAltYapi::GetSanalTabindis() const
{
    if (m_frGirisEkrani && m_frGirisEkrani->isVisibleTo(const_cast<TfrOyunAltYapi *>(this)))
        return 0;
    if (frGriZemin && frGriZemin->isVisibleTo(const_cast<TfrOyunAltYapi *>(this)))
        return 1;
    if (frTabAnaOdaIci && frTabAnaOdaIci->isVisibleTo(const_cast<TfrOyunAltYapi *>(this)))
        return 2;
    return 0;
}

void TfrOyunAltYapi::AmaclananEkranaGitTimer(TGidilecekEkran AmacEkran)
{
    AmacHangiEkranaGitmek = AmacEkran;
    m_AmaclananEkranaTimer.start();
}

void TfrOyunAltYapi::AmaclananEkranaTimerTimer()
{
    m_AmaclananEkranaTimer.stop();
    const TGidilecekEkran hedef = AmacHangiEkranaGitmek;
    m_navigasyon->AmaclananEkranaGit(hedef);
}

void TfrOyunAltYapi::OkTuslarinaBastimTimerIle() { m_OkTuslarinaBastimTimer.start(); }

void TfrOyunAltYapi::OkTuslarinaBastimTimerTimer()
{
    m_OkTuslarinaBastimTimer.stop();
    m_navigasyon->StartScreenProceed(AmacHangiEkranaGitmek);
}

void TfrOyunAltYapi::BaglanmayaBasla(int ms)
{
    m_baglanmayaBaslaTimer.setInterval(std::max(ms, 0));
    m_baglanmayaBaslaTimer.start();
}

void TfrOyunAltYapi::baglanmayaBaslaTimerTimer()
{
    m_baglanmayaBaslaTimer.stop();
    m_baglanmayaBaslaTimer.setInterval(0);
    if (kopuncaGirisEkraninaOfflineModdaGec) {
        kopuncaGirisEkraninaOfflineModdaGec = false;
        GirisEkraninaGec2(false);
        return;
    }
    GCreateden = false;
    m_navigasyon->MesajTabindaGoster(GetUiText(50) + QStringLiteral("..."), false);
    m_oturum->BaglantiBaslangic();
}

void TfrOyunAltYapi::SeciliSunucuyaBaglan(const QString &host, int port)
{
    GHost = host;
    GPort = port;
    m_sunucuyabaglan.start();
}

void TfrOyunAltYapi::sunucuyabaglanTimer()
{
    m_sunucuyabaglan.stop();
    m_navigasyon->MesajTabindaGoster(GetUiText(50) + QStringLiteral("..."), false);
    m_oturum->BuServerSecildiBaglan(GHost, GPort);
}

// ---------------------------------------------------------------- game frames

void TfrOyunAltYapi::setOyunGelistirenFrm(QWidget *frm, QWidget *yuzey)
{
    m_oyunGelistirenFrm = frm;
    m_oyunMasasiYuzey = yuzey;
}

void TfrOyunAltYapi::TekKisiOyunuAc()
{
    delete m_oyunGelistirenOfflineFrm.data();
    m_oyunGelistirenOfflineFrm = OyunIsleri().CreateOfflineGameFrame(nullptr);
    QWidget *frm = m_oyunGelistirenOfflineFrm.data();
    if (!frm)
        return;
    if (m_frGirisEkrani)
        m_frGirisEkrani->setVisible(false);
    frm->setParent(this);
    frm->setGeometry(rect());
    ui::DockLayout::place(frm, this, ui::Align::Client);
    frm->show();
    frm->raise();
    m_offlineOyunMasasiYuzey = OyunIsleri().CreateOfflineSurface(frm, frm);
    if (m_offlineOyunMasasiYuzey)
        OyunIsleri().RaiseGameEvent(aeOfflineOyunYuzeyOlustu, QString(), QString());
}

void TfrOyunAltYapi::OfflineOyunFrameUcurBaslat() { m_OfflineOyunFrameUcur.start(); }

void TfrOyunAltYapi::OfflineOyunFrameUcurTimer()
{
    m_OfflineOyunFrameUcur.stop();
    if (!m_oyunGelistirenOfflineFrm)
        return;
    if (m_myDialog)
        m_myDialog->frYokEtHepsi();
    KlavyeYokEtOrtak();
    QWidget *frm = m_oyunGelistirenOfflineFrm.data();
    m_oyunGelistirenOfflineFrm = nullptr;
    m_offlineOyunMasasiYuzey = nullptr;
    delete frm;
    if (!m_programKapaniyor)
        OyunIsleri().RaiseGameEvent(aeOfflineFrameNullOldu, QString(), QString());
    GirisEkraninaGec2(false);
}

void TfrOyunAltYapi::OyunMasasiUcurmaOrtak(bool Thden)
{
    std::lock_guard<std::recursive_mutex> k(m_oyunAlaniKapatmaKritik);
    QWidget *frm = m_oyunGelistirenFrm.data();
    m_oyunGelistirenFrm = nullptr;
    m_oyunMasasiYuzey = nullptr;
    delete frm;
    OyunIsleri().DisposePacketThread(Thden);
    if (!m_programKapaniyor)
        OyunIsleri().RaiseGameEvent(aeOyunMasasiDegiskeniNullOldu, QString(), QString());
    // A close that waited for the table to go (its leave answered, or the table lost otherwise)
    // goes on; a question the close asked at the table goes with the table.
    if (std::exchange(m_kapanisAyrilisi, TKapanisAyrilisi::Yok) == TKapanisAyrilisi::CevapBekleniyor) {
        m_ayrilisCevabiTimer.stop();
        UygulamayiKapat();
    }
}

void TfrOyunAltYapi::OdaEkraniniUcur()
{
    QWidget *oda = frTabAnaOdaIci.data();
    frTabAnaOdaIci = nullptr;
    delete oda;
}

IOyunMasasiYuzey *TfrOyunAltYapi::OyunMasasiYuzey() const
{
    return dynamic_cast<IOyunMasasiYuzey *>(m_oyunMasasiYuzey.data());
}

IPuanimDialogu *TfrOyunAltYapi::PuanimDialogu() const { return &OfflinePuanimDialogu(); }

IOfflineOyunMasasiYuzey *TfrOyunAltYapi::OfflineOyunMasasiYuzey() const
{
    return dynamic_cast<IOfflineOyunMasasiYuzey *>(m_offlineOyunMasasiYuzey.data());
}

IOyunOturumu *TfrOyunAltYapi::DMBaglantiIsleri() const { return m_oturum ? m_oturum->OyunOturumu() : nullptr; }

void TfrOyunAltYapi::OyunIsleriniBagla(IOyunAltYapiIsleri *isler)
{
    m_oyunIsleri = isler;
    qCDebug(lcShell) << (isler ? "the game facade is bound" : "the game facade is gone");
}

uint8_t TfrOyunAltYapi::EsiminGercekYerNosunuVer() const
{
    if (m_oturum && m_oturum->OyuncuMuyum() == 1)
        return EsininGercekYerNosu(m_oturum->MasadakiYerim());
    return 20;
}

// ---------------------------------------------------------------- settings

void TfrOyunAltYapi::DosyayaYazInt(const QString &bolum, const QString &anahtar, int32_t deger)
{
    m_ayarlar->DosyayaYazInt(bolum, anahtar, deger);
}

int32_t TfrOyunAltYapi::DosyadanOkuInt(const QString &bolum, const QString &anahtar, int32_t varsayilan) const
{
    return m_ayarlar->DosyadanOkuInt(bolum, anahtar, varsayilan);
}

bool TfrOyunAltYapi::DosyayaYazStr(const QString &section, const QString &ident, const QString &value,
                                   const QString &iniIsim)
{
    return m_ayarlar->DosyayaYazStr(section, ident, value, iniIsim);
}

QString TfrOyunAltYapi::DosyadanOkuStr(const QString &section, const QString &ident, const QString &varsayilan,
                                       const QString &iniIsim) const
{
    return m_ayarlar->DosyadanOkuStr(section, ident, varsayilan, iniIsim);
}

void TfrOyunAltYapi::DosyayaTarihYaz(const QString &section, const QString &ident, const QDateTime &value)
{
    m_ayarlar->DosyayaTarihYaz(section, ident, value);
}

QDateTime TfrOyunAltYapi::DosyadanTarihOku(const QString &section, const QString &ident,
                                           const QDateTime &varsayilan) const
{
    return m_ayarlar->DosyadanTarihOku(section, ident, varsayilan);
}

// ---------------------------------------------------------------- layout and resources

int TfrOyunAltYapi::DikeyEkranWVer(bool cozunurluk) const
{
    return cozunurluk ? m_metrik.DikeyCozunurlukW : m_metrik.DikeyEkranW;
}

int TfrOyunAltYapi::DikeyEkranHVer(bool cozunurluk) const
{
    return cozunurluk ? m_metrik.DikeyCozunurlukH : m_metrik.DikeyEkranH;
}

double TfrOyunAltYapi::CihazaGoreFontVer(int mdpiFontSize) const { return OyunFontBoyutu(m_metrik, mdpiFontSize); }

bool TfrOyunAltYapi::ExeMasaMenuCarpanKucult(double &yeniXCarp, double &yeniYCarp, bool tumplatformlarda) const
{
    return ::ExeMasaMenuCarpanKucult(m_metrik.XCarpan, m_platform, m_exeSurumu, yeniXCarp, yeniYCarp,
                                     tumplatformlarda);
}

bool TfrOyunAltYapi::TasimaDisaridaIseIceriAl(QWidget *Tasinan, bool konumaElleme, bool sag, bool sol, bool yukari,
                                              bool asagi)
{
    if (!Tasinan)
        return false;
    const int sinir = m_metrik.DikeyEkranH;
    bool disarida = false;
    QPoint p = Tasinan->pos();
    if (sag && p.x() + Tasinan->width() > sinir) {
        p.setX(sinir - Tasinan->width());
        disarida = true;
    } else if (sol && p.x() < 0) {
        p.setX(0);
        disarida = true;
    }
    if (asagi && p.y() + Tasinan->height() > m_metrik.DikeyEkranW) {
        p.setY(m_metrik.DikeyEkranW - Tasinan->height());
        if (!konumaElleme)
            Tasinan->move(p);
        return true;
    }
    if (yukari && p.y() < 0) {
        p.setY(0);
        if (!konumaElleme)
            Tasinan->move(p);
        return true;
    }
    if (disarida && !konumaElleme)
        Tasinan->move(p);
    return disarida;
}

void TfrOyunAltYapi::GolgeYap(QWidget *eklenecekNesne, float Direction, float Distance, float Opacity,
                              float Softness)
{
    if (!eklenecekNesne)
        return;
    auto *g = new QGraphicsDropShadowEffect(eklenecekNesne);
    const double aci = qDegreesToRadians(double(Direction));
    g->setOffset(Distance * std::cos(aci), Distance * std::sin(aci));
    g->setBlurRadius(double(Softness) * 10.0);
    g->setColor(QColor(0, 0, 0, std::clamp(RoundToInt(Opacity * 255.0), 0, 255)));
    eklenecekNesne->setGraphicsEffect(g);
}

QImage TfrOyunAltYapi::KaynakResmiVer(const QString &kaynakAdi, const QSize &boyut) const
{
    return KabukKaynakResmi(kaynakAdi, boyut);
}

bool TfrOyunAltYapi::KaynaktanImageyeYukle(const QString &KaynakAdi, ui::ImageWidget *image, bool hafizadanYukle)
{
    if (!image)
        return false;
    QImage img = m_onbellek.KaynaktanBitmapeYukle(KaynakAdi, hafizadanYukle);
    if (img.isNull())
        return false; // a missing resource leaves the picture as it was
    image->setImage(std::move(img));
    return true;
}

QImage TfrOyunAltYapi::KaynaktanBitmapeYukle(const QString &KaynakAdi, bool hafizadanYukle) const
{
    return m_onbellek.KaynaktanBitmapeYukle(KaynakAdi, hafizadanYukle);
}

void TfrOyunAltYapi::NickIkonYukle(ui::ImageWidget *image, int ikonNo)
{
    const QImage img = m_onbellek.NickIkonu(ikonNo);
    if (image && !img.isNull())
        image->setImage(img);
}

void TfrOyunAltYapi::GifButonResimYule(ui::ImageWidget *image, int gifNo)
{
    const QImage img = m_onbellek.GifButonResim(gifNo);
    if (image && !img.isNull())
        image->setImage(img);
}

bool TfrOyunAltYapi::BuMasadanAtilmismiyim(uint8_t masano) const
{
    return m_atildigimMasalar.BuMasadanAtilmismiyim(m_oturum->GetServerOdaIsmicaption(1),
                                                    m_oturum->GetServerOdaIsmicaption(2), masano);
}

void TfrOyunAltYapi::MasadanAtildiklarimaEkle(uint8_t masano)
{
    m_atildigimMasalar.MasadanAtildiklarimaEkle(m_oturum->GetServerOdaIsmicaption(1),
                                                m_oturum->GetServerOdaIsmicaption(2), masano);
}

void TfrOyunAltYapi::AtildigimMasalardanCikart(uint8_t masano)
{
    m_atildigimMasalar.AtildigimMasalardanCikart(m_oturum->GetServerOdaIsmicaption(1),
                                                 m_oturum->GetServerOdaIsmicaption(2), masano);
}

// ---------------------------------------------------------------- remote settings

TWebdenAyarBaglami TfrOyunAltYapi::WebdenAyarBaglami() const
{
    return TWebdenAyarBaglami{m_oyunNo, m_platform, m_exeSurumu, GetAppVersionString(m_oyunNo)};
}

bool TfrOyunAltYapi::WebdenAyarIndiriliyor() const { return m_indirici && m_indirici->calisiyor(); }

void TfrOyunAltYapi::WebdenAyarIndirmeyiBaslat()
{
    if (!m_indirici || m_indirici->calisiyor() || m_programKapaniyor)
        return;
    m_indirici->Baslat(RemoteSettingsUrl(),
                       [this](std::optional<QByteArray> govde) { RemoteSettingsThreadDone(std::move(govde)); });
}

void TfrOyunAltYapi::OdayaGirildiWebdenAyarKontrol()
{
    if (WebdenAyarIndiriliyor())
        return;
    const bool eski = !WebdenAyar.zaman.isValid() || WebdenAyar.zaman.msecsTo(Simdi()) > 12LL * 3600 * 1000;
    if (!WebdenAyar.ayarlarAlindi || eski)
        WebdenAyarIndirmeyiBaslat();
}

void TfrOyunAltYapi::RemoteSettingsThreadDone(std::optional<QByteArray> govde)
{
    if (m_programKapaniyor)
        return;
    if (!govde) {
        // Any network or HTTP failure is silent for the user; the next room entry tries again.
        qCDebug(lcShell) << "The remote settings could not be fetched";
        emit webdenAyarUygulandi(false);
        return;
    }
    const TWebdenAyarSonucu s = ParseRemoteSettingsBytes(*govde, WebdenAyarBaglami());
    ApplyRemoteSettings(WebdenAyar, s, Simdi());
    if (s.StoreAdresim)
        StoreAdresim = *s.StoreAdresim;
    if (s.Beles)
        m_oturum->SetBeles(*s.Beles);
    if (m_reklamlar) {
        for (const TUstReklamSatiri &u : s.ustReklamlar)
            m_reklamlar->UstReklamYaziAdresEkle(u.slot, u.adres, u.yazi);
        if (s.reklamYukle)
            m_reklamlar->ReklamBannerBaslangicAyarla(s.reklamBirimId);
    }
    if (m_frGirisEkrani && WebdenAyar.ayarlarAlindi)
        m_frGirisEkrani->OfflineLayoutTekrarAyarla(true);
    // The parse keeps only the message that would stay on screen (each one replaces the one
    // before on the same layer), so one file raises one dialog, not one per line. It stands on
    // a layer of its own, above the new-app announcement the same file may have raised on
    // layer 1 just now: the user reads the message, closes it and finds the announcement.
    if (!s.mesajlar.isEmpty() && m_myDialog)
        m_myDialog->MyShowMessage(s.mesajlar.last(), 0, kUzakAyarMesajKatmani, true);
    emit webdenAyarUygulandi(s.tamam);
}

// ---------------------------------------------------------------- adverts and screens

void TfrOyunAltYapi::ReklamGosterGosterme(bool goster, bool rkapatmaCubuguGoster)
{
    if (m_reklamlar)
        m_reklamlar->ReklamGosterGosterme(goster, rkapatmaCubuguGoster);
}

void TfrOyunAltYapi::GirisEkraniniUcur()
{
    TfrGirisEkrani *g = m_frGirisEkrani;
    m_frGirisEkrani = nullptr;
    if (g) {
        g->hide();
        g->deleteLater();
    }
}

// ---------------------------------------------------------------- the main form's handlers

namespace {

// The question before the window closes (Cancel focused); false when there is no dialog to ask
// with. `cevap` hears the answer (true: OK) and says whether the program closes now: then every
// dialog closes and the program closes.
bool kapatmayiSor(TfrOyunAltYapi &kabuk, const QString &soru, std::function<bool(bool tamam)> cevap)
{
    TDmMyDialog *d = kabuk.MyDialog();
    if (!d) {
        qCWarning(lcShell) << "a close at a table was refused, but there is no dialog to ask with";
        return false;
    }
    QPointer<TfrOyunAltYapi> k(&kabuk);
    d->MyMsgdialog(soru, 10000, QStringLiteral("PencereKapat"), &kabuk,
                   [k, cevap = std::move(cevap)](const QString &, TDialogResult_ sonuc) {
                       if (!k || k->programKapaniyor() || !cevap(sonuc == drTamam) || !k)
                           return;
                       if (k->MyDialog())
                           k->MyDialog()->frYokEtHepsi();
                       k->UygulamayiKapat();
                   },
                   1);
    IptalOdakli(d, 1);
    return true;
}

} // namespace

bool TfrOyunAltYapi::MainFormClose()
{
    if (m_programKapaniyor)
        return true;
    // A running offline game: the same question as the table's exit; confirmed, the abandoned
    // game counts as it does when the user leaves the table, then the program closes.
    auto *offline = dynamic_cast<TOfflineOyunMasasiYuzey *>(m_offlineOyunMasasiYuzey.data());
    if (m_oyunGelistirenOfflineFrm && offline && offline->GetOyunBasladi() && !offline->GetOyunBitti()) {
        QPointer<TOfflineOyunMasasiYuzey> yuzey(offline);
        kapatmayiSor(*this, GetUiText(469), [yuzey](bool tamam) {
            if (tamam && yuzey)
                yuzey->OfflineMasadanCik();
            return tamam;
        });
        return false;
    }
    // At an online table: the table is left as its own leave leaves it (the question and rules of
    // "Masadan Ayrıl" where it asks), and the program closes once the leave is answered.
    if (frTabAnaOdaIci && m_oyunGelistirenFrm && m_oyunNo != xxChat) {
        if (m_kapanisAyrilisi != TKapanisAyrilisi::Yok)
            return false; // its question is on screen, or its answer on the way
        auto *masa = dynamic_cast<TOyunMasasiYuzey *>(OyunMasasiYuzey());
        // The question is asked over the table: another page of the room gives way to it.
        if (masa)
            masa->MasaSekmesineGec();
        if (masa && masa->AyrilirkenSorulur()) {
            MasadanAyrilipKapat(*masa, true);
            return false;
        }
        // No game of the user's to leave half-played: the program's own quit question.
        QPointer<TOyunMasasiYuzey> yuzey(masa);
        QPointer<TfrOyunAltYapi> k(this);
        m_kapanisAyrilisi = TKapanisAyrilisi::Soruluyor;
        const bool soruldu = kapatmayiSor(*this, GetUiText(274), [k, yuzey](bool tamam) {
            if (!k)
                return false;
            k->m_kapanisAyrilisi = TKapanisAyrilisi::Yok;
            if (!tamam || !yuzey)
                return tamam; // no table to leave: the program closes at once
            k->MasadanAyrilipKapat(*yuzey, false);
            return false;
        });
        if (!soruldu)
            m_kapanisAyrilisi = TKapanisAyrilisi::Yok;
        return false;
    }
    if (m_myDialog)
        m_myDialog->frYokEtHepsi();
    UygulamayiKapat();
    return true;
}

void TfrOyunAltYapi::MasadanAyrilipKapat(TOyunMasasiYuzey &masa, bool sor)
{
    m_kapanisAyrilisi = TKapanisAyrilisi::Soruluyor;
    QPointer<TfrOyunAltYapi> k(this);
    masa.MasadanAyril(sor, QString(), [k](bool gitti) {
        if (!k || k->m_programKapaniyor)
            return;
        if (!gitti) {
            k->m_kapanisAyrilisi = TKapanisAyrilisi::Yok; // the user stays at the table
            return;
        }
        // Sent: the table goes when the server answers (OyunMasasiUcurmaOrtak), and the program
        // with it; without an answer the program still closes when the wait is over.
        k->m_kapanisAyrilisi = TKapanisAyrilisi::CevapBekleniyor;
        k->m_ayrilisCevabiTimer.start();
    });
}

void TfrOyunAltYapi::ayrilisCevabiTimerTimer()
{
    m_ayrilisCevabiTimer.stop();
    if (std::exchange(m_kapanisAyrilisi, TKapanisAyrilisi::Yok) != TKapanisAyrilisi::CevapBekleniyor)
        return;
    qCWarning(lcShell) << "the table's leave got no answer in" << kAyrilisCevabiMs << "ms; the program closes";
    UygulamayiKapat();
}

void TfrOyunAltYapi::MainFormFirstShow()
{
    if (m_onShowTamam || !m_mainForm)
        return;
    m_onShowTamam = true;
    // The window system's frame lies outside the client area here; the client area keeps the
    // layout's size whatever the frame measures.
    const QSize hedef(m_metrik.DikeyEkranH, m_metrik.DikeyEkranW);
    if (m_mainForm->size() != hedef && (m_platform == xxWindows || m_platform == xxMac))
        m_mainForm->setFixedSize(hedef);
    PencereAcilincaBaslat();
}

void TfrOyunAltYapi::OnbellegiDoldur()
{
    // One thread by default: drawing these small pictures in parallel measured slower than in
    // sequence (the painters share the font and path caches).
    m_onbellek.PreloadImageCache(m_oyunNo, m_metrik.kaynakStr, std::max(m_secenek.onbellekIsParcacigi, 1));
}

namespace {

// Calls `is` once, on the turn of the event loop after the window's first expose (its first
// paint done), or after `enGecMs` when no expose comes (a window that is not shown on a screen).
class TIlkAcilisBekcisi : public QObject
{
public:
    TIlkAcilisBekcisi(QWindow *pencere, QObject *sahip, int enGecMs, std::function<void()> is)
        : QObject(sahip), m_is(std::move(is))
    {
        if (pencere)
            pencere->installEventFilter(this);
        QTimer::singleShot(enGecMs, this, [this] { calistir(); });
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        auto *w = qobject_cast<QWindow *>(nesne);
        if (olay->type() == QEvent::Expose && w && w->isExposed()) {
            w->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { calistir(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    void calistir()
    {
        if (!m_is)
            return;
        std::function<void()> is = std::move(m_is);
        m_is = nullptr;
        is();
        deleteLater();
    }
    std::function<void()> m_is;
};

} // namespace

void TfrOyunAltYapi::PencereAcilincaBaslat()
{
    if (!m_indirmePencereyiBekliyor && !m_onbellekPencereyiBekliyor)
        return;
    const bool indir = std::exchange(m_indirmePencereyiBekliyor, false);
    const bool doldur = std::exchange(m_onbellekPencereyiBekliyor, false);
    // The download first: its socket works while the cache is drawn.
    const auto baslat = [this, indir, doldur] {
        if (indir)
            WebdenAyarIndirmeyiBaslat();
        if (doldur && !m_programKapaniyor)
            OnbellegiDoldur();
    };
    QWindow *pencere = m_mainForm ? m_mainForm->windowHandle() : nullptr;
    if (pencere && pencere->isExposed()) {
        baslat();
        return;
    }
    new TIlkAcilisBekcisi(pencere, this, 1000, baslat);
}

void TfrOyunAltYapi::MainFormActivate()
{
    if (m_platform != xxWindows || !m_mainForm)
        return;
    const QSize b = m_mainForm->size();
    m_mainForm->setFixedSize(b.width() + 1, b.height());
    m_mainForm->setFixedSize(b);
}

bool TfrOyunAltYapi::MainFormKeyUp(int key)
{
    // At the offline table, the desktop's Escape is the back key.
    if ((key == Qt::Key_Escape || key == Qt::Key_Back) && m_oyunGelistirenOfflineFrm && !m_programKapaniyor) {
        if (auto *s = dynamic_cast<TOfflineOyunMasasiYuzey *>(m_offlineOyunMasasiYuzey.data())) {
            s->BackTusunaBasildi();
            return true;
        }
    }
    if (key != Qt::Key_Back)
        return false;
    if (m_platform != xxAndroid || m_programKapaniyor)
        return true;
    // (1) The on-screen keyboard goes first.
    if (KlavyeYokEtOrtak())
        return true;
    // (2) The offline game.
    if (m_oyunGelistirenOfflineFrm) {
        OyunIsleri().HandleTableEvent(72, QString(), QString(), QString(), QString(), QString());
        return true;
    }
    // (3) Dialogs and screens.
    const bool dialog = m_myDialog && m_myDialog->ekrandaDialogVarMi();
    const bool cerceveDialog = dialog && dynamic_cast<TfrMyFrameDialog *>(m_myDialog->GetEnUstFrame());
    const int T = GetSanalTabindis();
    if (T == 0 && m_frGirisEkrani) {
        if (!dialog)
            m_frGirisEkrani->OrtaTusKapatOrtak();
        else if (cerceveDialog)
            m_myDialog->frYokEt(1);
        return true;
    }
    IGirisKonagi *konak = m_navigasyon->GirisKonagi();
    if (dialog) {
        if (cerceveDialog && konak && konak->AktifTab() == TGirisTabi::KayitliGiris && konak->NicklerimAcikMi())
            m_myDialog->frYokEt(1);
        return true;
    }
    if (T == 1) {
        if (konak)
            konak->GeriTusunaBasildi();
        return true;
    }
    if (T == 2) {
        if (auto *oda = dynamic_cast<IOdaEkrani *>(frTabAnaOdaIci.data())) {
            const int sekme = oda->AktifSanalTab();
            if (sekme == 1) {
                if (m_oyunGelistirenFrm)
                    OyunIsleri().HandleTableEvent(71, QString(), QString(), QString(), QString(), QString());
            } else if (sekme == 0) {
                oda->CikisaBasildiOrtak();
            } else {
                oda->TabSec(1);
            }
        }
    }
    return true;
}

void TfrOyunAltYapi::OrientationChanged()
{
    if (!m_reklamlar)
        return;
    const int T = GetSanalTabindis();
    const bool girisEkranlari = (T == 0 && m_frGirisEkrani) || (T == 1 && frGriZemin);
    if (girisEkranlari || m_reklamlar->KapatmaCubuguGorunur())
        m_reklamlar->ReklamYuklendiOrtak();
}

// ---------------------------------------------------------------- camera callbacks

void TfrOyunAltYapi::SaveCameraDirection(int deger)
{
    DosyayaYazInt(QStringLiteral("KameraYon"), QStringLiteral("Front"), deger);
}

void TfrOyunAltYapi::CameraAvailabilityChanged(bool present)
{
    TDMBaglantiIsleri *dmb = m_oturum ? m_oturum->DMBaglantiIsleri() : nullptr;
    if (!dmb || present == dmb->KameramVarMi)
        return;
    dmb->KameramVarMi = present;
    KameraDurumDegistiGonder(*dmb, present ? 1 : 0);
    if (!present)
        OyunIsleri().HandleTableEvent(70, QString(), QString(), QString(), QString(), QString());
}

void TfrOyunAltYapi::SendCameraFrame(const QStringList &izleyenler, const TMemoryStream &jpg)
{
    if (TDMBaglantiIsleri *dmb = m_oturum ? m_oturum->DMBaglantiIsleri() : nullptr)
        BirKareGoruntuGonder(*dmb, izleyenler, jpg);
}

