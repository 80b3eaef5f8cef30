#include "tables/GorevKuyrugu.h"
#include "tables/IMasaKapatici.h"
#include "tables/OyunPaketThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs the main event loop until the condition holds (checked after every event) or 5 s pass.
bool DonguyuCalistir(const std::function<bool()> &kosul, int enFazlaMs = 5000)
{
    if (kosul())
        return true;
    QEventLoop loop;
    QTimer kontrol;
    QObject::connect(&kontrol, &QTimer::timeout, &loop, [&] {
        if (kosul())
            loop.quit();
    });
    kontrol.setTimerType(Qt::PreciseTimer);
    kontrol.start(1);
    QTimer::singleShot(enFazlaMs, &loop, &QEventLoop::quit);
    loop.exec();
    return kosul();
}

TGorevPtr G(uint8_t baslik, int sure)
{
    return std::make_shared<TGorev>(false, nullptr, baslik, false, sure);
}

std::string Sirasi(const TGorevListesi &l)
{
    std::string s;
    for (const auto &g : l)
        s += char(g->baslik);
    return s;
}

TStreamPtr paketAkisi(std::vector<uint8_t> b, size_t konum = 0)
{
    auto s = std::make_shared<TMemoryStream>(std::move(b));
    s->seek(konum);
    return s;
}

struct FakeKapatici : IMasaKapatici
{
    std::function<void(bool)> ucur;
    int ucurmaSayisi = 0;
    bool sonThden = false;
    bool anaThreaddeMi = false;
    int odaUcurmaSayisi = 0;
    void OyunMasasiUcurmaOrtak(bool Thden) override
    {
        ++ucurmaSayisi;
        sonThden = Thden;
        anaThreaddeMi = QThread::currentThread() == QCoreApplication::instance()->thread();
        if (ucur)
            ucur(Thden);
    }
    void OdaEkraniniUcur() override { ++odaUcurmaSayisi; }
};

} // namespace

// Placement of timed and front tasks: behind the leading run of timed tasks.
TEST(GorevKuyrugu, InsertAfterTimedTasksTable)
{
    struct Durum
    {
        std::vector<std::pair<char, int>> once; // baslik, sure
        char yeni;
        std::string beklenen;
    };
    const std::vector<Durum> durumlar = {
        {{{'A', 700}, {'B', 250}, {'C', 0}}, 'D', "ABDC"}, // timed D behind A and B
        {{{'C', 0}, {'A', 700}}, 'D', "DCA"},              // untimed head: D becomes the head
        {{}, 'D', "D"},                                    // empty list
        {{{'A', 700}, {'B', 1}}, 'D', "ABD"},              // every task timed: at the end
        {{{'C', 0}, {'E', 0}}, 'D', "DCE"},
        {{{'A', 5}, {'C', 0}, {'B', 5}}, 'D', "ADCB"},
    };
    for (const auto &d : durumlar) {
        TGorevListesi l;
        for (auto [b, s] : d.once)
            l.push_back(G(uint8_t(b), s));
        InsertAfterTimedTasks(l, G(uint8_t(d.yeni), 300));
        EXPECT_EQ(Sirasi(l), d.beklenen);
        // A front untimed task takes the same place as a timed one would.
        TGorevListesi l2;
        for (auto [b, s] : d.once)
            l2.push_back(G(uint8_t(b), s));
        InsertAfterTimedTasks(l2, G(uint8_t(d.yeni), 0));
        EXPECT_EQ(Sirasi(l2), d.beklenen);
    }
}

TEST(GorevKuyrugu, CopyKeepsBytesAndPosition)
{
    auto s = paketAkisi({1, 2, 3, 4}, 2);
    TGorev kopya(true, s, 9, true, 0);
    ASSERT_TRUE(kopya.cstream);
    EXPECT_NE(kopya.cstream.get(), s.get());
    EXPECT_EQ(kopya.cstream->bytes(), s->bytes());
    EXPECT_EQ(kopya.cstream->position(), 2u);
    TGorev kendisi(true, s, 9, false, 0);
    EXPECT_EQ(kendisi.cstream.get(), s.get());
    TGorev bos(false, nullptr, 9, true, 0);
    EXPECT_FALSE(bos.cstream);
}

// The queue's order as the game sees it: tasks queued from inside a running task.
TEST(OyunPaketThread, PlaysInInsertionOrder)
{
    std::string oynanan;
    std::vector<uint8_t> icerdeGorulen;
    TOyunPaketThread *q = nullptr;
    TOyunPaketThread kuyruk(nullptr, [&](bool oyunpaketi, uint8_t baslik, const TStreamPtr &) {
        oynanan += char(baslik);
        if (baslik == 'S') {
            q->KuyrugaSureliGorevEkle(false, nullptr, 'A', 2, 1);
            q->KuyrugaSureliGorevEkle(false, nullptr, 'B', 2, 1);
            q->KuyrugaGorevEkle(false, nullptr, 'C', 2, false);
            q->KuyrugaSureliGorevEkle(false, nullptr, 'D', 2, 1);  // [A, B, D, C]
            q->KuyrugaGorevEkle(false, nullptr, 'E', 2, true);     // front: behind the timed ones
            q->KuyrugaGorevEkle(true, nullptr, 'F', 1, false);     // a packet: at the end
            icerdeGorulen = q->bekleyenBasliklar();
        }
    });
    q = &kuyruk;
    kuyruk.KuyrugaGorevEkle(false, nullptr, 'S', 2, false);
    ASSERT_TRUE(DonguyuCalistir([&] { return oynanan.size() == 7; }));
    EXPECT_EQ(std::string(icerdeGorulen.begin(), icerdeGorulen.end()), "ABDECF");
    EXPECT_EQ(oynanan, "SABDECF");
}

// A task holds the queue (the final score table is open): what waits and what comes after stays
// in the queue, in order, until the hold is lifted; then it plays in that order.
TEST(OyunPaketThread, AHeldQueueKeepsItsTasksInOrderUntilReleased)
{
    std::string oynanan;
    TOyunPaketThread *q = nullptr;
    TOyunPaketThread kuyruk(nullptr, [&](bool, uint8_t baslik, const TStreamPtr &) {
        oynanan += char(baslik);
        if (baslik == 'H')
            q->Beklet(true);
    });
    q = &kuyruk;
    kuyruk.KuyrugaGorevEkle(true, nullptr, 'H', 0, false);
    kuyruk.KuyrugaGorevEkle(true, nullptr, 'P', 0, false);
    ASSERT_TRUE(DonguyuCalistir([&] { return oynanan == "H" && !kuyruk.isleniyorMu(); }));
    kuyruk.KuyrugaSureliGorevEkle(false, nullptr, 'T', 2, 1);
    kuyruk.KuyrugaGorevEkle(true, nullptr, 'Q', 0, false);
    EXPECT_TRUE(kuyruk.bekletiliyorMu());
    EXPECT_FALSE(kuyruk.isleniyorMu());
    const std::vector<uint8_t> bekleyen = kuyruk.bekleyenBasliklar();
    EXPECT_EQ(std::string(bekleyen.begin(), bekleyen.end()), "TPQ");
    EXPECT_EQ(oynanan, "H");
    kuyruk.Beklet(false);
    ASSERT_TRUE(DonguyuCalistir([&] { return oynanan.size() == 4; }));
    EXPECT_EQ(oynanan, "HTPQ");
}

TEST(OyunPaketThread, StreamModesAndHandOver)
{
    std::vector<TStreamPtr> gorulen;
    bool isaretlendi = false;
    TOyunPaketThread *q = nullptr;
    auto paket = paketAkisi({0x10, 0x20, 0x30}, 1);
    TOyunPaketThread kuyruk(nullptr, [&](bool, uint8_t baslik, const TStreamPtr &s) {
        gorulen.push_back(s);
        if (baslik == 1) {
            // Mode 2 with the stream the running task holds: the new task gets a copy.
            q->KuyrugaGorevEkle(false, s, 2, 2, false);
            // paketiGonder on the running task's stream marks the running task.
            isaretlendi = q->BuStreamKuyruktaVeyaIslemdeMi(s, true);
        }
    });
    q = &kuyruk;
    EXPECT_FALSE(kuyruk.BuStreamKuyruktaVeyaIslemdeMi(nullptr, false));
    kuyruk.KuyrugaGorevEkle(true, paket, 1, 0, false); // mode 0: the task takes the stream itself
    ASSERT_TRUE(DonguyuCalistir([&] { return gorulen.size() == 2; }));
    EXPECT_TRUE(isaretlendi);
    EXPECT_EQ(gorulen[0].get(), paket.get());
    ASSERT_TRUE(gorulen[1]);
    EXPECT_NE(gorulen[1].get(), paket.get());
    EXPECT_EQ(gorulen[1]->bytes(), paket->bytes());
    EXPECT_EQ(gorulen[1]->position(), 1u);
    ASSERT_TRUE(DonguyuCalistir([&] { return !kuyruk.isleniyorMu(); }));
    gorulen.clear();
    // Every task let go of its stream: only the caller's reference is left.
    ASSERT_TRUE(DonguyuCalistir([&] { return paket.use_count() == 1; }));

    // Mode 1: the caller keeps its stream untouched; the task plays a copy.
    kuyruk.KuyrugaGorevEkle(true, paket, 3, 1, false);
    ASSERT_TRUE(DonguyuCalistir([&] { return gorulen.size() == 1; }));
    EXPECT_NE(gorulen[0].get(), paket.get());
    EXPECT_EQ(paket->position(), 1u);
}

TEST(OyunPaketThread, StoppedQueueRefusesTasks)
{
    int oynanan = 0;
    TOyunPaketThread kuyruk(nullptr, [&](bool, uint8_t, const TStreamPtr &) { ++oynanan; });
    kuyruk.Sonlandir();
    auto s = paketAkisi({1, 2});
    kuyruk.KuyrugaGorevEkle(true, s, 1, 0, false);
    kuyruk.KuyrugaSureliGorevEkle(false, s, 2, 2, 10);
    EXPECT_TRUE(kuyruk.bekleyenBasliklar().empty());
    EXPECT_EQ(s.use_count(), 1);
    EXPECT_FALSE(kuyruk.BuStreamKuyruktaVeyaIslemdeMi(s, false));
    // Closing from outside: the gate answers true, the owner ends the thread itself.
    EXPECT_TRUE(kuyruk.setAnaThreaddeyim(true, true, false));
    kuyruk.Terminate();
    kuyruk.WaitFor();
    EXPECT_TRUE(kuyruk.bittiMi());
    DonguyuCalistir([] { return false; }, 20);
    EXPECT_EQ(oynanan, 0);
}

// Server packets past the bounds (a count, and bytes) are refused while the table's own steps
// are still taken; every accepted task is played, and once the list has run empty after the
// burst its memory is given back. (The worker may hold one task out of the list, waiting to play.)
TEST(OyunPaketThread, ServerPacketsPastTheBoundsAreRefusedAndTheMemoryComesBack)
{
    struct Durum
    {
        const char *ad;
        size_t bayt;   // each packet's size
        size_t kabul;  // packets the list takes
    };
    constexpr size_t kBuyuk = 1u << 20;
    for (const Durum &d : {Durum{"count", 3, TOyunPaketThread::kEnFazlaBekleyenPaket},
                           Durum{"bytes", kBuyuk, TOyunPaketThread::kEnFazlaBekleyenBayt / kBuyuk}}) {
        SCOPED_TRACE(d.ad);
        size_t oynanan = 0;
        TOyunPaketThread kuyruk(nullptr, [&](bool, uint8_t, const TStreamPtr &) { ++oynanan; });
        size_t alinan = 0;
        for (size_t i = 0; i < 3 * d.kabul; ++i)
            alinan += kuyruk.KuyrugaGorevEkle(true, paketAkisi(std::vector<uint8_t>(d.bayt, 24)), 24,
                                              TOyunPaketThread::kStreamiAl, false);
        EXPECT_GE(alinan, d.kabul);
        EXPECT_LE(alinan, d.kabul + 1);
        EXPECT_LE(kuyruk.bekleyenPaket(), d.kabul);
        EXPECT_LE(kuyruk.enCokBekleyen(), d.kabul);
        EXPECT_EQ(kuyruk.reddedilenPaket(), 3 * d.kabul - alinan);
        EXPECT_TRUE(kuyruk.KuyrugaGorevEkle(false, nullptr, 7, TOyunPaketThread::kStreamiAl, false));
        EXPECT_TRUE(kuyruk.KuyrugaSureliGorevEkle(false, nullptr, 8, TOyunPaketThread::kStreamiAl, 0));
        ASSERT_TRUE(DonguyuCalistir([&] { return oynanan == alinan + 2 && !kuyruk.isleniyorMu(); }, 60000));
        EXPECT_EQ(kuyruk.bekleyenPaket(), 0u);
        EXPECT_LE(kuyruk.kapasite(), TOyunPaketThread::kKucultmeEsigi);
        // Room again once the table has caught up.
        EXPECT_TRUE(kuyruk.KuyrugaGorevEkle(true, paketAkisi({24}), 24, TOyunPaketThread::kStreamiAl, false));
    }
}

TEST(OyunPaketThread, ErrorInTaskIsSwallowed)
{
    std::string oynanan;
    TOyunPaketThread kuyruk(nullptr, [&](bool, uint8_t b, const TStreamPtr &) {
        oynanan += char(b);
        if (b == 'X')
            throw std::runtime_error("boom");
    });
    kuyruk.KuyrugaGorevEkle(true, nullptr, 'X', 0, false);
    kuyruk.KuyrugaGorevEkle(true, nullptr, 'Y', 0, false);
    ASSERT_TRUE(DonguyuCalistir([&] { return oynanan.size() == 2; }));
    EXPECT_EQ(oynanan, "XY");
}

// The game asks to leave the table from inside a task: the gate answers false, the task ends,
// and the queue then closes the table on the main thread itself.
TEST(OyunPaketThread, CloseFromInsideRunningTask)
{
    for (bool kopma : {false, true}) {
        FakeKapatici kapatici;
        std::unique_ptr<TOyunPaketThread> kuyruk;
        bool kapiCevabi = true;
        bool gorevBitti = false;
        std::string oynanan;
        kapatici.ucur = [&](bool Thden) {
            EXPECT_TRUE(gorevBitti); // only after the task has returned
            kuyruk.reset();          // the facade forgets and frees the queue
        };
        kuyruk = std::make_unique<TOyunPaketThread>(&kapatici, [&](bool, uint8_t b, const TStreamPtr &) {
            oynanan += char(b);
            if (b == 'K') {
                kuyruk->Sonlandir();
                kapiCevabi = kuyruk->setAnaThreaddeyim(true, true, kopma);
                gorevBitti = true;
            }
        });
        kuyruk->KuyrugaGorevEkle(true, nullptr, 'K', 0, false);
        kuyruk->KuyrugaGorevEkle(true, nullptr, 'L', 0, false);
        ASSERT_TRUE(DonguyuCalistir([&] { return kapatici.ucurmaSayisi == 1; }));
        EXPECT_FALSE(kapiCevabi);
        EXPECT_TRUE(kapatici.sonThden);
        EXPECT_TRUE(kapatici.anaThreaddeMi);
        EXPECT_EQ(kapatici.odaUcurmaSayisi, kopma ? 1 : 0);
        EXPECT_FALSE(kuyruk);
        EXPECT_EQ(oynanan, "K"); // the waiting task was dropped
        DonguyuCalistir([] { return false; }, 20);
        EXPECT_EQ(kapatici.ucurmaSayisi, 1);
    }
}

// Destroying the queue while a task's call is on its way to the main thread neither waits for
// the main thread nor plays the task later.
TEST(OyunPaketThread, DestroyWithCallInFlight)
{
    int oynanan = 0;
    FakeKapatici kapatici;
    auto kuyruk = std::make_unique<TOyunPaketThread>(&kapatici, [&](bool, uint8_t, const TStreamPtr &) { ++oynanan; });
    auto s = paketAkisi({7});
    kuyruk->KuyrugaGorevEkle(true, s, 1, 0, false);
    kuyruk->KuyrugaGorevEkle(true, nullptr, 2, 0, false);
    while (!kuyruk->isleniyorMu())
        std::this_thread::yield();
    kuyruk.reset();
    DonguyuCalistir([] { return false; }, 30);
    EXPECT_EQ(oynanan, 0);
    EXPECT_EQ(kapatici.ucurmaSayisi, 0);
    EXPECT_EQ(s.use_count(), 1);
}

// The event loop ends while a queue runs: the application's quit stops the queue, so its worker
// never waits for calls the ended loop would not run.
TEST(OyunPaketThread, StoppedWhenTheEventLoopEnds)
{
    int oynanan = 0;
    TOyunPaketThread *q = nullptr;
    TOyunPaketThread kuyruk(nullptr, [&](bool, uint8_t b, const TStreamPtr &) {
        ++oynanan;
        if (b == 1) {
            q->KuyrugaGorevEkle(false, nullptr, 2, 0, false);
            QCoreApplication::quit();
        }
    });
    q = &kuyruk;
    kuyruk.KuyrugaGorevEkle(false, nullptr, 1, 0, false);
    QTimer guvenlik; // ends the loop should the task never play; gone with the test
    guvenlik.setSingleShot(true);
    QObject::connect(&guvenlik, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    guvenlik.start(5000);
    QCoreApplication::exec();
    EXPECT_TRUE(kuyruk.bittiMi());
    EXPECT_GE(oynanan, 1);
    DonguyuCalistir([] { return false; }, 20);
    EXPECT_LE(oynanan, 2);
    EXPECT_TRUE(kuyruk.bekleyenBasliklar().empty());
}

// The one test that measures real time: a 700 ms step on an idle queue plays no earlier than
// 700 ms after it was queued (on every attempt) and no more than 60 ms late (monotonic clock).
// The machine is shared and may be busy: a thread woken from its wait may get a processor only
// later (beside a build, one wake in six or seven came more than 60 ms late, one in a hundred
// 750 ms). So the machine's delays are forgiven, not the queue's: the upper bound must hold on
// one of ten attempts. A queue that plays late by design (a coarse timer, a poll) is late on
// every attempt; a quiet machine passes on the first.
TEST(OyunPaketThread, TimedTaskPlaysOnTime)
{
    using Saat = std::chrono::steady_clock;
    std::vector<double> olculen;
    for (int deneme = 0; deneme < 10; ++deneme) {
        Saat::time_point oynandi{};
        bool bitti = false;
        TOyunPaketThread kuyruk(nullptr, [&](bool, uint8_t, const TStreamPtr &) {
            oynandi = Saat::now();
            bitti = true;
        });
        const auto eklendi = Saat::now();
        kuyruk.KuyrugaSureliGorevEkle(false, nullptr, 5, 2, 700);
        ASSERT_TRUE(DonguyuCalistir([&] { return bitti; }));
        const double ms = std::chrono::duration<double, std::milli>(oynandi - eklendi).count();
        olculen.push_back(ms);
        ASSERT_GE(ms, 700.0) << "played early";
        if (ms <= 760.0)
            break;
    }
    ASSERT_FALSE(olculen.empty());
    EXPECT_LE(olculen.back(), 760.0) << "late on every attempt; first " << olculen.front() << " ms";
    ::testing::Test::RecordProperty("played_after_ms", std::to_string(olculen.back()));
}
