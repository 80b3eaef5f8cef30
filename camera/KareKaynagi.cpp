/*
 * Delivers camera samples to one callback, either from the platform camera or from a thread that
 * draws test pictures. Both sources push through OrnekVer, which holds a mutex for the whole
 * callback, and Durdur closes that gate before it stops the producer. The callback must therefore
 * not call Durdur or setOrnekProc itself, as it would wait for its own lock. KareKaynagiOlustur
 * chooses the source from the configuration.
 */
#include "camera/KareKaynagi.h"

#include "camera/CameraLog.h"
#include "common/ServiceConfig.h"

#include <QPainter>

#include <chrono>

QImage TKameraOrnegi::Resim() const
{
    if (!resim.isNull())
        return resim;
    return kare ? kare->Resim() : QImage();
}

// ---------------------------------------------------------------- the seam

void TKareKaynagi::setOrnekProc(TOrnekProc p)
{
    std::lock_guard<std::mutex> k(m_procKilit);
    m_ornek = std::move(p);
}

// Closing takes the mutex that OrnekVer holds during the callback, so on return a running call has
// ended and later samples are dropped.
void TKareKaynagi::OrnekleriAc(bool acik)
{
    std::lock_guard<std::mutex> k(m_procKilit);
    m_procAcik = acik;
}

void TKareKaynagi::OrnekVer(const TKameraOrnegi &ornek)
{
    std::lock_guard<std::mutex> k(m_procKilit);
    if (m_procAcik && m_ornek)
        m_ornek(ornek);
}

void TKareKaynagi::HataVer(const QString &neden)
{
    if (m_hata)
        m_hata(neden);
}

// ---------------------------------------------------------------- the platform camera

TQtKameraKaynagi::TQtKameraKaynagi() = default;

TQtKameraKaynagi::~TQtKameraKaynagi() { Durdur(); }

IOrtamKamerasi *TQtKameraKaynagi::Kamera() const
{
    if (!m_denendi) {
        // Set before the attempt, so a missing module is looked for once and the answer stays null
        // afterwards.
        m_denendi = true;
        if (IOrtamEklentisi *e = OrtamEklentisi())
            m_kamera = e->KameraOlustur();
    }
    return m_kamera.get();
}

bool TQtKameraKaynagi::KameraVarmi() const { return Kamera() && Kamera()->KameraVarmi(); }

int TQtKameraKaynagi::KameraAdet() const { return Kamera() ? Kamera()->KameraAdet() : 0; }

void TQtKameraKaynagi::Baslat(TKameraYonu yon)
{
    Durdur();
    IOrtamKamerasi *k = Kamera();
    if (!k)
        return; // the manager's three-second check reports the missing camera
    // The gate opens before the camera starts, or a first frame delivered during the start would
    // be lost.
    OrnekleriAc(true);
    const int istenen = yon == TKameraYonu::On ? 1 : yon == TKameraYonu::Arka ? 2 : 0;
    // The frame callback may run on a back-end thread: it only hands the frame on.
    const bool basladi = k->Baslat(
        istenen, [this](std::shared_ptr<const IOrtamKaresi> kare) { OrnekVer(TKameraOrnegi{std::move(kare), QImage()}); },
        [this](const QString &neden) { HataVer(neden); });
    if (!basladi) {
        OrnekleriAc(false);
        qCInfo(lcCamera) << "no video capture device";
    }
}

void TQtKameraKaynagi::Durdur()
{
    OrnekleriAc(false);
    // The test uses m_kamera rather than Kamera(), so stopping an unused source does not create
    // the camera.
    if (m_kamera)
        m_kamera->Durdur();
}

// ---------------------------------------------------------------- the synthetic source

TSentetikKareKaynagi::TSentetikKareKaynagi(TSentetikAyar ayar) : m_ayar(ayar)
{
    // At least 1, because Calis divides by fps. Below, a size beyond 1920 x 1080 becomes 320 x 240
    // instead of being cut down.
    m_ayar.fps = qBound(1, m_ayar.fps, 120);
    m_ayar.ilkKareGecikmeMs = qBound(0, m_ayar.ilkKareGecikmeMs, 600000);
    if (!m_ayar.boyut.isValid() || m_ayar.boyut.width() > 1920 || m_ayar.boyut.height() > 1080)
        m_ayar.boyut = QSize(320, 240);
}

// The thread must be joined before m_is is destroyed, since destroying a joinable std::thread ends
// the program.
TSentetikKareKaynagi::~TSentetikKareKaynagi() { Durdur(); }

QImage TSentetikKareKaynagi::TestResmi(int n, QSize boyut, bool arka)
{
    QImage r(boyut, QImage::Format_RGB32);
    const int w = boyut.width(), h = boyut.height();
    for (int y = 0; y < h; ++y) {
        auto *satir = reinterpret_cast<QRgb *>(r.scanLine(y));
        for (int x = 0; x < w; ++x)
            satir[x] = qRgb((x * 255) / qMax(1, w - 1), (y * 255) / qMax(1, h - 1), arka ? 200 : 90);
    }
    QPainter p(&r);
    // A bar that crosses the picture once every 60 samples.
    const int bx = ((n % 60) * w) / 60;
    p.fillRect(QRect(bx, 0, qMax(4, w / 12), h), QColor(250, 250, 250));
    p.setBrush(QColor(230, 60, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(w / 2, h / 2), h / 5, h / 5);
    // The sample's number as 16 black or white cells along the bottom edge.
    const int hucre = qMax(2, w / 16);
    // Painted last so that the bar cannot cover it. Cell b shows bit b, the lowest at the left: n
    // = 5 makes cells 0 and 2 white. At a width of 320 the 16 cells of 20 fill the edge.
    for (int b = 0; b < 16; ++b)
        p.fillRect(QRect(b * hucre, h - hucre, hucre, hucre), (n >> b) & 1 ? Qt::white : Qt::black);
    return r;
}

void TSentetikKareKaynagi::Baslat(TKameraYonu yon)
{
    Durdur();
    if (m_ayar.kameraAdet <= 0)
        return; // no camera: no sample ever comes
    {
        // Durdur above left the flag true, and Calis would return at once if it stayed so.
        std::lock_guard<std::mutex> k(m_kilit);
        m_dur = false;
    }
    OrnekleriAc(true);
    m_is = std::thread([this, yon] { Calis(yon); });
}

void TSentetikKareKaynagi::Durdur()
{
    OrnekleriAc(false);
    {
        std::lock_guard<std::mutex> k(m_kilit);
        m_dur = true;
    }
    m_uyandir.notify_all();
    if (m_is.joinable())
        m_is.join();
}

void TSentetikKareKaynagi::Calis(TKameraYonu yon)
{
    using namespace std::chrono;
    const auto aralik = microseconds(1000000 / m_ayar.fps);
    auto sonraki = steady_clock::now() + milliseconds(m_ayar.ilkKareGecikmeMs);
    for (;;) {
        {
            std::unique_lock<std::mutex> k(m_kilit);
            // True means stop, false that the sample is due. The wait can be cut short, so even a
            // long first delay does not hold up Durdur.
            if (m_uyandir.wait_until(k, sonraki, [this] { return m_dur; }))
                return;
        }
        const int n = m_uretilen.fetch_add(1);
        OrnekVer(TKameraOrnegi{nullptr, TestResmi(n, m_ayar.boyut, yon == TKameraYonu::Arka)});
        // Steps count from the planned time, so small delays do not add up: 30 fps gives 33333
        // microseconds. If drawing takes 50 ms, the plan moves to now and the next sample follows
        // at once.
        sonraki += aralik;
        const auto simdi = steady_clock::now();
        if (sonraki < simdi)
            sonraki = simdi; // a slow consumer never makes the source race to catch up
    }
}

// ---------------------------------------------------------------- the configuration

std::unique_ptr<TKareKaynagi> KareKaynagiOlustur()
{
    const QString tur = ServiceConfig::value(QStringLiteral("CAMERA_SOURCE"), QStringLiteral("device")).toLower();
    if (tur == QLatin1String("synthetic") || tur == QLatin1String("none") || tur == QLatin1String("silent")) {
        TSentetikAyar a;
        if (tur == QLatin1String("none"))
            a.kameraAdet = 0;
        if (tur == QLatin1String("silent"))
            a.ilkKareGecikmeMs = 600000; // a camera that is there and gives no picture
        bool ok = false;
        const int fps = ServiceConfig::value(QStringLiteral("CAMERA_FPS"), QStringLiteral("30")).toInt(&ok);
        // Text that is not a number leaves the default of 30; the constructor bounds the rest.
        if (ok)
            a.fps = fps;
        qCInfo(lcCamera) << "camera source:" << tur;
        return std::make_unique<TSentetikKareKaynagi>(a);
    }
    if (tur != QLatin1String("device"))
        qCWarning(lcCamera) << "unknown camera source" << tur << "- using the device";
    return std::make_unique<TQtKameraKaynagi>();
}
