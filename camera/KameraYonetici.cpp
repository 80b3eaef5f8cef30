/*
 * Carries camera samples from the device to the local previews and on to the watchers. A sample
 * passes the throttle on the delivering thread, is scaled on the worker and comes back queued to
 * the main thread, where the previews copy it and one of them supplies the JPEG for the send gate.
 * A generation number, raised at each start, stop and direction change, makes samples from an
 * earlier run recognisable. Previews, nick lists, gate flag and throttle time each have their own
 * mutex. The first registered preview starts the camera, and removing the last one stops it.
 */
#include "camera/KameraYonetici.h"

#include "camera/CameraLog.h"
#include "camera/IKameraGosterici.h"
#include "common/IpliklerArasiCagri.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QStringList>

TKameraYonetici::TKameraYonetici(TKameraYoneticiAyar ayar, std::unique_ptr<TKareKaynagi> kaynak, ui::Clock &clock,
                                 QObject *parent)
    : QObject(parent), m_ayar(std::move(ayar)), m_kaynak(std::move(kaynak)), m_clock(clock)
{
    // A missing source is replaced by a synthetic one, so later code can use m_kaynak without a
    // null check.
    if (!m_kaynak)
        m_kaynak = std::make_unique<TSentetikKareKaynagi>(TSentetikAyar{30, 0, 0, false, QSize(320, 240)});
    // Frame size is held within 1 x 1 and 640 x 480. A negative rate becomes 0, which turns the
    // time throttle off, since no elapsed time is below 0.
    m_ayar.w = qBound(1, m_ayar.w, 640);
    m_ayar.h = qBound(1, m_ayar.h, 480);
    m_ayar.gosterimRate = qMax(0, m_ayar.gosterimRate);
    m_gonderdimZaman = m_clock.nowMs();
    m_gosterimZaman = m_clock.nowMs();
    // A mobile device with both cameras chooses one; everywhere else the platform default.
    if (m_ayar.mobilMi && m_kaynak->KameraAdet() > 1) {
        m_yon = m_ayar.front ? TKameraYonu::On : TKameraYonu::Arka;
        m_yonYok = false;
    }
    if (!m_ayar.sahip)
        qCInfo(lcCamera) << "a camera manager without an owner: previews only, no frame leaves";
    // With a single worker thread, conversions run one after another in the order they were
    // queued.
    m_havuz.setMaxThreadCount(1);
    m_kameraYokMusTimer = m_clock.createTimer(this);
    m_kameraYokMusTimer->setSingleShot(true);
    m_kameraYokMusTimer->setHandler([this] { KameraYokMusTimerTimer(); });
    m_kaynak->setOrnekProc([this](const TKameraOrnegi &o) { CameraSampleBufferReady(o); });
    QPointer<TKameraYonetici> ben(this);
    m_kaynak->setHataProc([ben](const QString &neden) {
        // The platform camera reports on the main thread; hop anyway so no handler re-enters.
        if (ben)
            QMetaObject::invokeMethod(
                ben, [ben, neden] {
                    if (ben)
                        ben->KameraHatasi(neden);
                },
                Qt::QueuedConnection);
    });
}

TKameraYonetici::~TKameraYonetici()
{
    // Stopping comes first, then the wait, because a running conversion still uses this manager. A
    // result it has already queued is discarded by Qt together with the object.
    KameraDurdur();
    m_havuz.waitForDone();
    GostericilerClear();
    Cleariletisimdekiler(iTikiside);
    m_kaynak->setOrnekProc({});
    m_kaynak->setHataProc({});
}

// ---------------------------------------------------------------- device

bool TKameraYonetici::cihazdaKameraVarmi() const { return m_kaynak->KameraVarmi(); }
int TKameraYonetici::cihazKameraAdet() const { return m_kaynak->KameraAdet(); }

// ---------------------------------------------------------------- registry

bool TKameraYonetici::GostericiEkle(IKameraGosterici *g)
{
    if (!g)
        return false;
    QMutexLocker k(&m_gostericiKilit);
    m_gostericiler.append(g);
    // Only the step from no preview to one starts the camera; later previews join the running one.
    if (m_gostericiler.size() == 1) {
        {
            QMutexLocker z(&m_zamanKilit);
            // The interval counts from the start, so at a rate of 120 a sample arriving after 100
            // ms is dropped and one after 120 ms is taken.
            m_gosterimZaman = m_clock.nowMs();
        }
        KameraBaslat();
        // The first distributed frame stops this timer; if none comes in time, the camera is
        // reported as absent.
        m_kameraYokMusTimer->start(kKameraYokMs);
    }
    return true;
}

void TKameraYonetici::GostericiCikart(IKameraGosterici *g)
{
    QMutexLocker k(&m_gostericiKilit);
    // Only a preview that was registered has its picture flag reset.
    if (m_gostericiler.removeOne(g) && g)
        g->SetBmpSetEdildi(false);
    if (m_gostericiler.isEmpty())
        KameraDurdur();
}

void TKameraYonetici::GostericilerClear()
{
    QMutexLocker k(&m_gostericiKilit);
    const bool vardi = !m_gostericiler.isEmpty();
    // The pointers are dropped without being dereferenced, so the previews keep their picture
    // flag, unlike in GostericiCikart.
    m_gostericiler.clear();
    if (vardi)
        KameraDurdur();
}

int TKameraYonetici::GostericiAdet() const
{
    QMutexLocker k(&m_gostericiKilit);
    return int(m_gostericiler.size());
}

void TKameraYonetici::KameraDegis(IKameraGosterici *g)
{
    QMutexLocker k(&m_gostericiKilit);
    if (!m_gostericiler.contains(g))
        return;
    // Read before the stop, because a camera that was off must stay off and only change its stored
    // direction.
    const bool acikti = m_kaynak->Calisiyor();
    // Samples of the old direction still in conversion no longer match and are not shown.
    ++m_nesil;
    m_kaynak->Durdur();
    // The platform default counts as not front, so the first switch from it selects the front
    // camera. The owner is given 1 for front and 0 for back.
    m_yon = m_yon == TKameraYonu::On ? TKameraYonu::Arka : TKameraYonu::On;
    if (m_ayar.sahip)
        m_ayar.sahip->YonuIniyeYaz(m_yon == TKameraYonu::On ? 1 : 0);
    else
        qCDebug(lcCamera) << "the camera direction is not kept: the manager has no owner";
    if (acikti)
        m_kaynak->Baslat(m_yon);
}

void TKameraYonetici::KameraBaslat()
{
    ++m_nesil;
    // Lets the new run accept a sample at once, even if one from the previous run was still marked
    // as in progress.
    m_isleniyor = false;
    m_kaynak->Baslat(m_yon);
}

void TKameraYonetici::KameraDurdur()
{
    // The generation changes first, so a sample on its way is dropped when it arrives.
    ++m_nesil;
    m_kaynak->Durdur();
    m_kameraYokMusTimer->stop();
    // Makes the first frame of the next run report the camera as present again.
    m_varmisdedim = false;
}

void TKameraYonetici::KameraYokMusTimerTimer()
{
    m_kameraYokMusTimer->stop();
    if (!m_varmisdedim)
        Bildir(false);
}

void TKameraYonetici::KameraHatasi(const QString &neden)
{
    qCWarning(lcCamera) << "the camera failed:" << neden;
    // The failure arrives queued, so the last preview may have left in the meantime; then nobody
    // is told.
    if (GostericiAdet() == 0)
        return;
    m_kameraYokMusTimer->stop();
    // If frames arrive after the failure, the first one reports the camera as present again.
    m_varmisdedim = false;
    Bildir(false);
}

void TKameraYonetici::Bildir(bool varmis)
{
    {
        // The lock covers only the calls to the previews; the owner and the signal follow after
        // this function has released it.
        QMutexLocker k(&m_gostericiKilit);
        for (IKameraGosterici *g : std::as_const(m_gostericiler))
            g->KameraDurumu(varmis);
    }
    if (m_ayar.sahip)
        m_ayar.sahip->KameraVarMisYokMus(varmis);
    else
        qCDebug(lcCamera) << "the camera's presence" << varmis << "is not told: the manager has no owner";
    emit KameraDurumuDegisti(varmis);
}

// ---------------------------------------------------------------- samples

void TKameraYonetici::CameraSampleBufferReady(const TKameraOrnegi &ornek)
{
    // One sample at a time: while one is converted or distributed, the others are dropped.
    if (m_isleniyor.load())
        return;
    {
        QMutexLocker z(&m_zamanKilit);
        const qint64 simdi = m_clock.nowMs();
        if (simdi - m_gosterimZaman < m_ayar.gosterimRate)
            return;
        // Moves only when a sample passes. With a rate of 120 and the last one at 1000, a sample
        // at 1100 is dropped, one at 1120 passes, and the next can pass at 1240.
        m_gosterimZaman = simdi;
    }
    // Two delivering threads may both get past the first check; the exchange lets just one of them
    // continue.
    if (m_isleniyor.exchange(true))
        return;
    ++m_kabul;
    // Remembered at acceptance and compared on the main thread, so a stop, restart or switch in
    // between discards the picture.
    const quint64 nesil = m_nesil.load();
    const int w = m_ayar.w, h = m_ayar.h;
    // The task crosses to the worker through a call that states its hand-over where a thread
    // checker sees it (the pool's own locks are inside Qt); the pool runs every task it was given
    // before it goes, and the task frees its call.
    auto *cagri = new TIpliklerArasiCagri([this, ornek, nesil, w, h] {
        QImage r = ornek.Resim();
        if (!r.isNull())
            r = r.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
        QMetaObject::invokeMethod(
            this,
            TIpliklerArasiCagri([this, r, nesil] {
                if (nesil == m_nesil.load() && !r.isNull())
                    DistributeCameraFrame(r);
                else if (r.isNull())
                    qCWarning(lcCamera) << "a camera sample could not be converted";
                // Reached for distributed, outdated and failed samples alike. If it were skipped,
                // no further sample would be accepted until the camera is started again.
                m_isleniyor = false;
            }),
            Qt::QueuedConnection);
    });
    m_havuz.start([cagri] {
        (*cagri)();
        delete cagri;
    });
}

void TKameraYonetici::DistributeCameraFrame(const QImage &ornek)
{
    bool W = false;
    {
        QMutexLocker k(&m_iletisimKritik);
        // Noted under the list lock, which is released before the preview lock is taken, so this
        // function never holds both. Without watchers no JPEG is requested.
        W = !m_izleyenler.isEmpty();
    }
    QByteArray jpg;
    {
        QMutexLocker k(&m_gostericiKilit);
        if (m_gostericiler.isEmpty())
            return; // the camera was switched off meanwhile
        for (IKameraGosterici *g : std::as_const(m_gostericiler)) {
            g->KareKopyala(ornek);
            g->SetBmpSetEdildi(true);
            // The preview must have copied the frame before it is asked for the JPEG. The first
            // one that returns bytes supplies it for all watchers, and the others are not asked.
            if (W && jpg.isEmpty())
                jpg = g->BirKareJpgStreamVer();
        }
    }
    ++m_dagitilan;
    GonderAdimi(jpg);
    // Only the first frame of a run reports presence.
    if (!m_varmisdedim) {
        m_varmisdedim = true;
        m_kameraYokMusTimer->stop();
        Bildir(true);
    }
}

void TKameraYonetici::GonderAdimi(const QByteArray &jpg)
{
    const double e = double(m_clock.nowMs() - m_gonderdimZaman);
    // With the gate open a frame needs more than 150 ms since the last pass, so 150 waits and 151
    // goes. Without an acknowledgement it needs more than 10000 ms, which keeps one lost reply
    // from stopping the stream for good.
    if (!((GetGonderebilirsin() || e > kOnaysizGonderMs) && e > kEnAzGonderMs))
        return;
    QMutexLocker k(&m_iletisimKritik);
    if (!m_izleyenler.isEmpty() && !jpg.isEmpty()) {
        if (jpg.size() > kamera::kEnBuyukKareBayt) {
            // Never sent, so no acknowledgement comes for it: the gate stays as it is.
            qCWarning(lcCamera) << "a camera frame of" << jpg.size() << "bytes is over the limit; not sent";
        } else {
            // Closed before the owner is called, so an acknowledgement set during that call is not
            // overwritten.
            SetGonderebilirsin(false);
            ++m_gonderilen;
            if (m_ayar.sahip)
                m_ayar.sahip->BirKareSunucuyaGonder(m_izleyenler, jpg);
            else
                qCDebug(lcCamera) << "a camera frame is not sent: the manager has no owner";
        }
    }
    // Also moves when nothing was sent, so the waiting time counts from the last pass through the
    // gate, not from the last frame sent.
    m_gonderdimZaman = m_clock.nowMs();
}

// ---------------------------------------------------------------- lists

namespace {
int bul(const TiletisimdekilerListe &l, const QString &nick)
{
    // Compares exactly, including upper and lower case; -1 means not listed.
    for (int i = 0; i < l.size(); ++i)
        if (l[i].Nick == nick)
            return i;
    return -1;
}
} // namespace

void TKameraYonetici::iletisimdekilereEkle(TiletisimTuru tur, const QString &Nick)
{
    QMutexLocker k(&m_iletisimKritik);
    if (tur == iTizleyenler || tur == iTikiside) {
        // The first watcher opens the gate, so its first frame does not wait for an
        // acknowledgement owed by earlier watchers.
        if (m_izleyenler.isEmpty())
            SetGonderebilirsin(true);
        if (bul(m_izleyenler, Nick) < 0)
            m_izleyenler.append(TNicki(Nick));
    }
    if (tur == iTizlediklerim || tur == iTikiside) {
        if (bul(m_izlediklerim, Nick) < 0)
            m_izlediklerim.append(TNicki(Nick));
    }
}

bool TKameraYonetici::iletisimdekilerdenCikart(TiletisimTuru tur, const QString &Nick)
{
    QMutexLocker k(&m_iletisimKritik);
    bool cikti = false;
    if ((tur == iTizleyenler || tur == iTikiside) && !m_izleyenler.isEmpty()) {
        const int i = bul(m_izleyenler, Nick);
        if (i >= 0) {
            m_izleyenler.removeAt(i);
            cikti = true;
            // With the last watcher gone nobody is left to acknowledge, so the gate is opened
            // again.
            if (m_izleyenler.isEmpty())
                SetGonderebilirsin(true);
        }
    }
    if (tur == iTizlediklerim || tur == iTikiside) {
        const int i = bul(m_izlediklerim, Nick);
        if (i >= 0) {
            m_izlediklerim.removeAt(i);
            cikti = true;
        }
    }
    // True if the nick was removed from at least one of the requested lists.
    return cikti;
}

void TKameraYonetici::Cleariletisimdekiler(TiletisimTuru tur)
{
    QMutexLocker k(&m_iletisimKritik);
    if ((tur == iTizleyenler || tur == iTikiside) && !m_izleyenler.isEmpty()) {
        m_izleyenler.clear();
        SetGonderebilirsin(true);
    }
    if (tur == iTizlediklerim || tur == iTikiside)
        m_izlediklerim.clear();
}

bool TKameraYonetici::GetiletisimdeMiyim(TiletisimTuru tur, const QString &Nick) const
{
    QMutexLocker k(&m_iletisimKritik);
    bool var = false;
    // An empty nick asks whether anybody watches me at all. The other list has no such shortcut
    // and looks for the empty nick literally.
    if (tur == iTizleyenler || tur == iTikiside)
        var = Nick.isEmpty() ? !m_izleyenler.isEmpty() : bul(m_izleyenler, Nick) >= 0;
    if (!var && (tur == iTizlediklerim || tur == iTikiside))
        var = bul(m_izlediklerim, Nick) >= 0;
    return var;
}

int TKameraYonetici::GetiletisimdekilerinSayisi(TiletisimTuru tur) const
{
    QMutexLocker k(&m_iletisimKritik);
    if (tur == iTizleyenler)
        return int(m_izleyenler.size());
    if (tur == iTizlediklerim)
        return int(m_izlediklerim.size());
    // For both directions a nick present in both lists counts once, ignoring case: watchers abc
    // and xyz with ABC watched give 2.
    QStringList hepsi;
    for (const TNicki &n : m_izleyenler)
        hepsi.append(n.Nick);
    for (const TNicki &n : m_izlediklerim)
        if (!hepsi.contains(n.Nick, Qt::CaseInsensitive))
            hepsi.append(n.Nick);
    return int(hepsi.size());
}

bool TKameraYonetici::IzledigimveyaIzleyenVarMi() const
{
    QMutexLocker k(&m_iletisimKritik);
    return !m_izleyenler.isEmpty() || !m_izlediklerim.isEmpty();
}

void TKameraYonetici::SetGonderebilirsin(bool deger)
{
    // List methods call this while holding the list lock, so the order is list lock, then gate
    // lock. Code holding the gate lock must not take the list lock.
    QMutexLocker k(&m_gonderebilirsinKritik);
    m_gonderebilirsin = deger;
}

bool TKameraYonetici::GetGonderebilirsin() const
{
    QMutexLocker k(&m_gonderebilirsinKritik);
    return m_gonderebilirsin;
}
