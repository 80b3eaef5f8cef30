// The media module (libdedo_ortam.so): the turn sound and the platform camera over Qt Multimedia,
// behind the plain interfaces of ui/plus/OrtamEklentisi.h. The client loads it on first use.
// Main thread, except the frame callback, which runs on the thread that delivers each frame.

#include "ui/plus/OrtamEklentisi.h"

#include <QCamera>
#include <QCameraDevice>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// Hands out sound players and camera objects through abstract interfaces, so the caller works
// without Qt Multimedia types. Starting a camera picks a device and a format, then joins camera,
// capture session and sink; each frame the sink reports is wrapped and passed to the caller's
// frame callback, while failures go to its error callback. Stopping takes this apart again, and
// both a new start and destruction go through it.
Q_LOGGING_CATEGORY(lcOrtam, "dedo.camera")

class TKare : public IOrtamKaresi
{
public:
    // Copying a QVideoFrame shares its buffer, so wrapping a frame copies no pixels.
    explicit TKare(const QVideoFrame &kare) : m_kare(kare) {}
    // The conversion happens only on request, so a frame the receiver drops costs none; an invalid
    // frame gives a null image.
    QImage Resim() const override { return m_kare.isValid() ? m_kare.toImage() : QImage(); }

private:
    QVideoFrame m_kare;
};

class TSes : public IOrtamSesi
{
public:
    explicit TSes(const QString &yol) { m_ses.setSource(QUrl::fromLocalFile(yol)); }
    // The source loads asynchronously, so false right after construction does not yet prove the
    // file playable.
    bool Hatali() const override { return m_ses.status() == QSoundEffect::Error; }
    void Cal() override
    {
        m_ses.stop();
        m_ses.play();
    }
    void Durdur() override { m_ses.stop(); }

private:
    QSoundEffect m_ses;
};

class TKamera : public IOrtamKamerasi
{
public:
    ~TKamera() override { Durdur(); }

    bool KameraVarmi() const override { return !QMediaDevices::defaultVideoInput().isNull(); }
    int KameraAdet() const override { return int(QMediaDevices::videoInputs().size()); }

    bool Baslat(int yon, TKareProc kare, THataProc hata) override
    {
        Durdur();
        QCameraDevice aygit = QMediaDevices::defaultVideoInput();
        // 0 keeps the default device, 1 asks for a front camera, any other value for a back one;
        // without a match the default stays.
        if (yon != 0) {
            const auto istenen = yon == 1 ? QCameraDevice::FrontFace : QCameraDevice::BackFace;
            for (const QCameraDevice &d : QMediaDevices::videoInputs())
                if (d.position() == istenen) {
                    aygit = d;
                    break;
                }
        }
        if (aygit.isNull())
            return false;
        m_oturum = std::make_unique<QMediaCaptureSession>();
        m_hedef = std::make_unique<QVideoSink>();
        m_kamera = std::make_unique<QCamera>(aygit);
        // A format near 320 x 240 keeps the conversion of each frame small.
        QCameraFormat enIyi;
        for (const QCameraFormat &f : aygit.videoFormats()) {
            const QSize b = f.resolution();
            if (b.width() < 160 || b.height() < 120)
                continue;
            // The smallest area wins: 640 x 480 (307200) gives way to 320 x 240 (76800), while 80
            // x 60 was skipped above. If nothing qualifies, no format is set.
            if (enIyi.isNull() || b.width() * b.height() < enIyi.resolution().width() * enIyi.resolution().height())
                enIyi = f;
        }
        if (!enIyi.isNull())
            m_kamera->setCameraFormat(enIyi);
        // The sink may call from a back-end thread: the callback only throttles and queues.
        QObject::connect(
            m_hedef.get(), &QVideoSink::videoFrameChanged, m_hedef.get(),
            [kare](const QVideoFrame &f) { kare(std::make_shared<const TKare>(f)); }, Qt::DirectConnection);
        QObject::connect(m_kamera.get(), &QCamera::errorOccurred, m_kamera.get(),
                         [hata](QCamera::Error kod, const QString &metin) {
                             if (kod == QCamera::NoError)
                                 return;
                             qCWarning(lcOrtam) << "camera error:" << metin;
                             hata(metin);
                         });
        QObject::connect(m_kamera.get(), &QCamera::activeChanged, m_kamera.get(), [this, hata](bool aktif) {
            if (!aktif && m_kamera) {
                qCWarning(lcOrtam) << "the camera stopped by itself (unplugged or taken)";
                hata(QStringLiteral("inactive"));
            }
        });
        m_oturum->setCamera(m_kamera.get());
        m_oturum->setVideoSink(m_hedef.get());
        m_kamera->start();
        // True means only that a device was found and asked to start; later failures arrive
        // through hata.
        return true;
    }

    void Durdur() override
    {
        if (m_kamera) {
            // Emptying m_kamera and disconnecting before stop() keeps a deliberate stop from being
            // reported as a camera that went inactive.
            std::unique_ptr<QCamera> k = std::move(m_kamera);
            QObject::disconnect(k.get(), nullptr, nullptr, nullptr);
            k->stop();
            // Detach while k still owns the camera, which is destroyed when this block ends.
            if (m_oturum)
                m_oturum->setCamera(nullptr);
        }
        if (m_hedef)
            QObject::disconnect(m_hedef.get(), nullptr, nullptr, nullptr);
        m_oturum.reset();
        m_hedef.reset();
    }

    // Stays true after an error until Durdur runs, since the signal handlers only report.
    bool Calisiyor() const override { return m_kamera != nullptr; }

private:
    std::unique_ptr<QMediaCaptureSession> m_oturum;
    std::unique_ptr<QVideoSink> m_hedef;
    std::unique_ptr<QCamera> m_kamera;
};

class TModul : public IOrtamEklentisi
{
public:
    std::unique_ptr<IOrtamSesi> SesOlustur(const QString &yol) override { return std::make_unique<TSes>(yol); }
    std::unique_ptr<IOrtamKamerasi> KameraOlustur() override { return std::make_unique<TKamera>(); }
};

} // namespace

extern "C" Q_DECL_EXPORT IOrtamEklentisi *dedo_ortam_eklentisi()
{
    // Created on the first call and shared by all later ones; the caller must not delete it.
    static TModul modul;
    return &modul;
}
