#include "tables/OyunPaketThread.h"
#include "tables/TablesLog.h"

#include "common/IpliklerArasiCagri.h"
#include "common/UyariSiniri.h"
#include "tables/IMasaKapatici.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

struct TOyunPaketThread::Durum
{
    mutable std::mutex m;
    std::condition_variable cv;

    bool sonlandi = false;
    bool AnaThreaddeyim = false;
    bool cikistaYokEt = false;
    bool disConnectOldu = false;
    bool terk = false;       // stopped for good by its owner: nothing more runs on the main thread
    bool cagriBitti = false; // the main-thread call of the running task has returned
    bool donguBitti = false; // the worker has left its loop
    bool beklet = false;     // no task starts while set

    TGorevListesi GorevKuyruk;
    TGorevPtr SuAnkiGorev; // the task being played, none between tasks
    size_t bekleyenPaket = 0;  // server packets in GorevKuyruk
    size_t bekleyenBayt = 0;   // their bytes
    size_t enCokBekleyen = 0;
    uint64_t reddedilenPaket = 0;

    // A task enters (yon 1) or leaves (-1) the waiting list: the server packets' count and bytes.
    void say(const TGorev &g, int yon)
    {
        if (!g.oyunPaketi)
            return;
        const size_t bayt = g.cstream ? g.cstream->size() : 0;
        bekleyenPaket = yon > 0 ? bekleyenPaket + 1 : bekleyenPaket - 1;
        bekleyenBayt = yon > 0 ? bekleyenBayt + bayt : bekleyenBayt - bayt;
    }
    // Every waiting task goes (into `atilacak`, to be freed outside the lock).
    void hepsiniAl(TGorevListesi &atilacak)
    {
        atilacak.swap(GorevKuyruk);
        bekleyenPaket = 0;
        bekleyenBayt = 0;
    }

    TIsleProc paketIsleProc;
    IMasaKapatici *kapatici = nullptr;
    QObject *anaNesne = nullptr; // the application object: its thread is the main thread
};

TOyunPaketThread::TOyunPaketThread(IMasaKapatici *kapatici, TIsleProc paketIsleProc)
    : m_d(std::make_shared<Durum>()), m_baglam(std::make_unique<QObject>())
{
    m_d->paketIsleProc = std::move(paketIsleProc);
    m_d->kapatici = kapatici;
    m_d->anaNesne = QCoreApplication::instance();
    // A queue still running when the event loop ends would wait for calls that never run.
    if (m_d->anaNesne)
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, m_baglam.get(),
                         [this] { KesinDurdur(); });
    m_thread = std::thread(&TOyunPaketThread::Calis, m_d);
}

TOyunPaketThread::~TOyunPaketThread()
{
    KesinDurdur();
}

void TOyunPaketThread::KesinDurdur()
{
    TGorevListesi atilacak;
    {
        std::lock_guard lk(m_d->m);
        m_d->sonlandi = true;
        m_d->terk = true;
        m_d->hepsiniAl(atilacak);
    }
    m_d->cv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool TOyunPaketThread::KuyrugaGorevEkle(bool oyunpaketi, TStreamPtr stream, uint8_t baslik,
                                        uint8_t streamKopyasiniCikart, bool BasaEkle)
{
    return Ekle(oyunpaketi, std::move(stream), baslik, streamKopyasiniCikart, false, 0, BasaEkle);
}

bool TOyunPaketThread::KuyrugaSureliGorevEkle(bool oyunpaketi, TStreamPtr stream, uint8_t baslik,
                                              uint8_t streamKopyasiniCikart, int sure)
{
    return Ekle(oyunpaketi, std::move(stream), baslik, streamKopyasiniCikart, true, sure, true);
}

namespace {
bool TutanVar(const TGorevListesi &liste, const TGorevPtr &suAnki, const TMemoryStream *s)
{
    if (!s)
        return false;
    if (suAnki && suAnki->cstream.get() == s)
        return true;
    for (const auto &g : liste)
        if (g->cstream.get() == s)
            return true;
    return false;
}
} // namespace

bool TOyunPaketThread::Ekle(bool oyunpaketi, TStreamPtr stream, uint8_t baslik, uint8_t mod, bool zamanli,
                            int sure, bool basaEkle)
{
    {
        std::unique_lock lk(m_d->m);
        // A stopped queue refuses the task; the stream goes back to whoever still holds it.
        if (m_d->sonlandi)
            return false;
        // A server packet past the bounds is refused before it is copied.
        if (oyunpaketi && (m_d->bekleyenPaket >= kEnFazlaBekleyenPaket
                           || m_d->bekleyenBayt + (stream ? stream->size() : 0) > kEnFazlaBekleyenBayt)) {
            ++m_d->reddedilenPaket;
            lk.unlock();
            qCWarningSinirli(lcTables) << "the table's queue is full; a server packet was dropped" << Qt::hex
                                       << int(baslik);
            return false;
        }
        if (mod == kGerekirseKopya)
            mod = TutanVar(m_d->GorevKuyruk, m_d->SuAnkiGorev, stream.get()) ? kKopyaAl : kStreamiAl;
        auto gorev = std::make_shared<TGorev>(oyunpaketi, std::move(stream), baslik, mod == kKopyaAl,
                                              zamanli ? (sure < 0 ? 0 : sure) : 0);
        m_d->say(*gorev, 1);
        if (!zamanli && !basaEkle)
            m_d->GorevKuyruk.push_back(std::move(gorev));
        else
            InsertAfterTimedTasks(m_d->GorevKuyruk, std::move(gorev));
        m_d->enCokBekleyen = std::max(m_d->enCokBekleyen, m_d->GorevKuyruk.size());
    }
    m_d->cv.notify_all();
    return true;
}

bool TOyunPaketThread::BuStreamKuyruktaVeyaIslemdeMi(const TStreamPtr &stream, bool varsaGonderildiFreeEtmeDe)
{
    if (!stream)
        return false;
    std::lock_guard lk(m_d->m);
    if (m_d->SuAnkiGorev && m_d->SuAnkiGorev->cstream.get() == stream.get()) {
        if (varsaGonderildiFreeEtmeDe)
            m_d->SuAnkiGorev->gonderildiFreeEtme = true;
        return true;
    }
    for (auto &g : m_d->GorevKuyruk) {
        if (g->cstream.get() == stream.get()) {
            if (varsaGonderildiFreeEtmeDe)
                g->gonderildiFreeEtme = true;
            return true;
        }
    }
    return false;
}

void TOyunPaketThread::Sonlandir()
{
    TGorevListesi atilacak; // freed outside the lock
    {
        std::lock_guard lk(m_d->m);
        m_d->sonlandi = true;
        m_d->hepsiniAl(atilacak);
    }
    m_d->cv.notify_all();
}

bool TOyunPaketThread::setAnaThreaddeyim(bool deger, bool threadDisi, bool disconOldu)
{
    std::lock_guard lk(m_d->m);
    if (!deger) {
        m_d->AnaThreaddeyim = false;
        return true;
    }
    if (!m_d->AnaThreaddeyim) {
        m_d->AnaThreaddeyim = true;
        return true;
    }
    if (threadDisi) {
        m_d->cikistaYokEt = true;
        m_d->disConnectOldu = disconOldu;
    }
    return false;
}

void TOyunPaketThread::Terminate()
{
    {
        std::lock_guard lk(m_d->m);
        m_d->sonlandi = true;
        m_d->terk = true; // the owner closes the table itself
    }
    m_d->cv.notify_all();
}

void TOyunPaketThread::WaitFor()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void TOyunPaketThread::Beklet(bool beklet)
{
    {
        std::lock_guard lk(m_d->m);
        m_d->beklet = beklet;
    }
    m_d->cv.notify_all();
}

bool TOyunPaketThread::bekletiliyorMu() const
{
    std::lock_guard lk(m_d->m);
    return m_d->beklet;
}

std::vector<uint8_t> TOyunPaketThread::bekleyenBasliklar() const
{
    std::lock_guard lk(m_d->m);
    std::vector<uint8_t> r;
    r.reserve(m_d->GorevKuyruk.size());
    for (const auto &g : m_d->GorevKuyruk)
        r.push_back(g->baslik);
    return r;
}

bool TOyunPaketThread::isleniyorMu() const
{
    std::lock_guard lk(m_d->m);
    return m_d->SuAnkiGorev != nullptr;
}

size_t TOyunPaketThread::bekleyenPaket() const
{
    std::lock_guard lk(m_d->m);
    return m_d->bekleyenPaket;
}

size_t TOyunPaketThread::enCokBekleyen() const
{
    std::lock_guard lk(m_d->m);
    return m_d->enCokBekleyen;
}

size_t TOyunPaketThread::kapasite() const
{
    std::lock_guard lk(m_d->m);
    return m_d->GorevKuyruk.capacity();
}

uint64_t TOyunPaketThread::reddedilenPaket() const
{
    std::lock_guard lk(m_d->m);
    return m_d->reddedilenPaket;
}

bool TOyunPaketThread::bittiMi() const
{
    std::lock_guard lk(m_d->m);
    return m_d->donguBitti;
}

void TOyunPaketThread::Calis(std::shared_ptr<Durum> d)
{
    using Saat = std::chrono::steady_clock;
    std::unique_lock lk(d->m);
    while (!d->sonlandi) {
        if (d->GorevKuyruk.empty() || d->beklet) {
            d->cv.wait(lk, [&] { return d->sonlandi || (!d->GorevKuyruk.empty() && !d->beklet); });
            continue;
        }
        TGorevPtr gorev = std::move(d->GorevKuyruk.front());
        d->GorevKuyruk.erase(d->GorevKuyruk.begin());
        d->say(*gorev, -1);
        d->SuAnkiGorev = gorev;
        // Run empty after a burst: the list's memory goes back (freed below, outside the lock).
        TGorevListesi eskiListe;
        if (d->GorevKuyruk.empty() && d->GorevKuyruk.capacity() > kKucultmeEsigi)
            eskiListe.swap(d->GorevKuyruk);

        if (d->paketIsleProc) {
            if (gorev->sure > 0) {
                const auto vakit = Saat::now() + std::chrono::milliseconds(gorev->sure);
                d->cv.wait_until(lk, vakit, [&] { return d->sonlandi; });
            }
            // The gate: a close that already shut it keeps this task from starting.
            if (!d->sonlandi && !d->AnaThreaddeyim && d->anaNesne) {
                d->AnaThreaddeyim = true;
                d->cagriBitti = false;
                lk.unlock();
                QMetaObject::invokeMethod(
                    d->anaNesne,
                    TIpliklerArasiCagri([d, gorev] {
                        {
                            std::lock_guard g(d->m);
                            // Stopped while the call was on its way: the task does not start.
                            if (d->sonlandi || d->terk) {
                                d->cagriBitti = true;
                                d->cv.notify_all();
                                return;
                            }
                        }
                        try {
                            d->paketIsleProc(gorev->oyunPaketi, gorev->baslik, gorev->cstream);
                        } catch (const std::exception &e) {
                            // An error inside a task ends that task only.
                            qCWarning(lcTables) << "Table packet" << Qt::hex << int(gorev->baslik)
                                                << "failed:" << e.what();
                        } catch (...) {
                            qCWarning(lcTables) << "Table packet" << Qt::hex << int(gorev->baslik)
                                                << "failed with an unknown error";
                        }
                        {
                            std::lock_guard g(d->m);
                            d->AnaThreaddeyim = false; // release the gate
                            d->cagriBitti = true;
                        }
                        d->cv.notify_all();
                    }),
                    Qt::QueuedConnection);
                lk.lock();
                d->cv.wait(lk, [&] { return d->cagriBitti || d->terk; });
            }
        }
        d->SuAnkiGorev.reset();
        // Free the task (and its stream, unless someone else holds it) outside the lock.
        lk.unlock();
        gorev.reset();
        eskiListe = TGorevListesi();
        lk.lock();
    }
    d->donguBitti = true;
    const bool kapat = d->cikistaYokEt && !d->terk && d->kapatici && d->anaNesne;
    lk.unlock();
    d->cv.notify_all();

    if (kapat) {
        // The close was asked for from inside a task: carry it out on the main thread now.
        QMetaObject::invokeMethod(
            d->anaNesne,
            TIpliklerArasiCagri([d] {
                bool disconnect;
                {
                    std::lock_guard g(d->m);
                    if (d->terk)
                        return;
                    d->terk = true;
                    disconnect = d->disConnectOldu;
                }
                IMasaKapatici *k = d->kapatici;
                try {
                    k->OyunMasasiUcurmaOrtak(true); // may free the queue object; d stays alive
                    if (disconnect)
                        k->OdaEkraniniUcur();
                } catch (const std::exception &e) {
                    qCWarning(lcTables) << "Closing the table failed:" << e.what();
                } catch (...) {
                    qCWarning(lcTables) << "Closing the table failed with an unknown error";
                }
            }),
            Qt::QueuedConnection);
    }
}
