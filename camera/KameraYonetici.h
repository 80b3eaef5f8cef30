#pragma once

// The camera manager of one connection: it runs the camera while at least one local preview is
// registered, accepts at most one sample per gosterimRate milliseconds, copies every accepted
// sample into all registered previews, makes one 160 x 120 JPEG frame when somebody watches me
// and hands it to its owner (IKameraYoneticiSahibi), gated by the acknowledgement of the previous
// frame. It also keeps who watches me (izleyenler) and whose camera I watch (izlediklerim).
// Owned by the shell (room and game connection) or the messenger panel. Everything runs on the
// main thread except the sample throttle, which runs on the thread that delivers the sample;
// the conversion and scaling of an accepted sample run on the manager's own worker thread. The
// owner is called on the main thread only.

#include "camera/IKameraYoneticiSahibi.h"
#include "camera/KameraTurleri.h"
#include "camera/KareKaynagi.h"
#include "ui/base/Clock.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QThreadPool>

#include <atomic>
#include <memory>

class IKameraGosterici;

struct TKameraYoneticiAyar
{
    int w = kamera::kKareW;
    int h = kamera::kKareH;
    bool front = true;
    int gosterimRate = 120;
    // The owner (must outlive the manager). None: a manager of previews only (a test's, a
    // screenshot's); the direction is not kept, the presence not told and no frame leaves,
    // which the manager logs when it is made and at each step that would call the owner.
    IKameraYoneticiSahibi *sahip = nullptr;
    bool mobilMi = false;
};

class TKameraYonetici : public QObject
{
    Q_OBJECT
public:
    static constexpr int kKameraYokMs = 3000;
    static constexpr int kOnaysizGonderMs = 10000;
    static constexpr int kEnAzGonderMs = 150;

    // kaynak: the device seam (KareKaynagiOlustur() in the program); clock: the monotonic time
    // of the throttle, the gate and the three-second check.
    TKameraYonetici(TKameraYoneticiAyar ayar, std::unique_ptr<TKareKaynagi> kaynak,
                    ui::Clock &clock = ui::systemClock(), QObject *parent = nullptr);
    ~TKameraYonetici() override;

    // Device queries.
    bool cihazdaKameraVarmi() const;
    int cihazKameraAdet() const;
    bool GetYonYok() const { return m_yonYok; }
    int GetW() const { return m_ayar.w; }
    int GetH() const { return m_ayar.h; }

    // Preview registry (main thread).
    bool GostericiEkle(IKameraGosterici *g);
    void GostericiCikart(IKameraGosterici *g);
    void GostericilerClear();
    void KameraDegis(IKameraGosterici *g);
    int GostericiAdet() const;
    bool KameraAcik() const { return m_kaynak->Calisiyor(); }

    // The lists.
    void iletisimdekilereEkle(TiletisimTuru tur, const QString &Nick);
    bool iletisimdekilerdenCikart(TiletisimTuru tur, const QString &Nick);
    void Cleariletisimdekiler(TiletisimTuru tur);
    bool GetiletisimdeMiyim(TiletisimTuru tur, const QString &Nick) const;
    int GetiletisimdekilerinSayisi(TiletisimTuru tur) const;
    bool IzledigimveyaIzleyenVarMi() const;

    // The send gate.
    void SetGonderebilirsin(bool deger);
    bool GetGonderebilirsin() const;

    // The sample path (tests call it directly): the throttle on the calling thread, the
    // conversion on the worker, the distribution queued to the main thread.
    void CameraSampleBufferReady(const TKameraOrnegi &ornek);
    // The main-thread step with a sample already at frame size.
    void DistributeCameraFrame(const QImage &ornek);
    // Samples accepted, distributed and frames handed to the send callback since creation.
    int KabulEdilenOrnek() const { return m_kabul.load(); }
    int DagitilanOrnek() const { return m_dagitilan; }
    int GonderilenKare() const { return m_gonderilen; }
    // A sample is on its way from the throttle to the main thread.
    bool OrnekIsleniyor() const { return m_isleniyor.load(); }

signals:
    // The camera's delivery state changed (the three-second check, the first sample, a failure).
    void KameraDurumuDegisti(bool varmis);

private:
    void KameraBaslat();
    void KameraDurdur();
    void KameraYokMusTimerTimer();
    void KameraHatasi(const QString &neden);
    void GonderAdimi(const QByteArray &jpg);
    void Bildir(bool varmis);

    TKameraYoneticiAyar m_ayar;
    std::unique_ptr<TKareKaynagi> m_kaynak;
    ui::Clock &m_clock;
    bool m_yonYok = true;
    TKameraYonu m_yon = TKameraYonu::Varsayilan;

    mutable QRecursiveMutex m_gostericiKilit;
    QList<IKameraGosterici *> m_gostericiler;

    mutable QRecursiveMutex m_iletisimKritik;
    TiletisimdekilerListe m_izleyenler;
    TiletisimdekilerListe m_izlediklerim;
    mutable QMutex m_gonderebilirsinKritik;
    bool m_gonderebilirsin = false;
    qint64 m_gonderdimZaman = 0;

    QMutex m_zamanKilit;
    qint64 m_gosterimZaman = 0;
    std::atomic<bool> m_isleniyor{false};
    std::atomic<quint64> m_nesil{0};
    std::atomic<int> m_kabul{0};
    QThreadPool m_havuz;

    std::unique_ptr<ui::Timer> m_kameraYokMusTimer;
    bool m_varmisdedim = false;
    int m_dagitilan = 0;
    int m_gonderilen = 0;
};
