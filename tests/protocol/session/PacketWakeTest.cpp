// The packet pump of the session: the reader thread queues packets and posts one queued wake
// when none is pending; the main thread runs them in their order. No timer drives delivery.
// Also: the transport's server-measured timers are precise, and a failing packet is logged.

#include "tests/support/KayitliMasaYuzeyi.h"
#include "tests/support/TestOturumu.h"
#include "tests/support/RecordingSink.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/ITableTrafficTargets.h"
#include "protocol/session/PaketDagitici.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr int kUyanmaCap = 10000; // generous cap for waits on conditions

// A session whose own-profile handler (0x56 on 101) records the Int32 behind the code.
TOturumAyarlari uzunDilim()
{
    TOturumAyarlari a;
    a.paketDilimiMs = 3600 * 1000;
    return a;
}

struct Pompa
{
    // ayarlar: the session's settings (by default a pump slice long enough for any burst).
    explicit Pompa(TOturumAyarlari ayarlar = uzunDilim())
    {
        TTestGeriCagirmalari g = alici.Cagirmalar();
        g.UiText = [](int n) { return GetUiText(n); };
        dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g), 10, std::move(ayarlar));
        dmb->Dagitici().IsleyiciAta("HandleOwnProfile", [this](TDMBaglantiIsleri &, const TStreamPtr &s, bool) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            const int32_t n = s->readI32();
            if (n < 0)
                throw std::runtime_error("broken handler");
            gelen.push_back(n);
        });
    }
    void kuyruga(int32_t n)
    {
        auto s = std::make_shared<TMemoryStream>();
        s->writeU8(0x56);
        s->writeI32(n);
        s->seek(1);
        dmb->QueueIncomingPacket(0x56, std::move(s), 1, QString(), std::this_thread::get_id());
    }
    bool hicTimerCalismiyor() const
    {
        for (QTimer *t : dmb->findChildren<QTimer *>())
            if (t->isActive())
                return false;
        return true;
    }

    KaydedenAlici alici;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    std::vector<int32_t> gelen;
};

std::vector<int32_t> sirali(int32_t adet)
{
    std::vector<int32_t> v(static_cast<size_t>(adet));
    for (int32_t i = 0; i < adet; ++i)
        v[size_t(i)] = i;
    return v;
}

// Records every message of the dedo categories.
struct KayitTutucu
{
    KayitTutucu() { s_ben = this, s_onceki = qInstallMessageHandler(&yakala); }
    ~KayitTutucu() { qInstallMessageHandler(s_onceki), s_ben = nullptr; }
    static void yakala(QtMsgType tur, const QMessageLogContext &ctx, const QString &metin)
    {
        std::lock_guard lock(s_kilit);
        if (s_ben && ctx.category && QByteArray(ctx.category).startsWith("dedo."))
            s_ben->kayitlar.push_back({tur, QString::fromLatin1(ctx.category), metin});
    }
    struct Kayit
    {
        QtMsgType tur;
        QString kategori;
        QString metin;
    };
    std::vector<Kayit> kayitlar;
    static inline KayitTutucu *s_ben = nullptr;
    static inline QtMessageHandler s_onceki = nullptr;
    static inline std::mutex s_kilit;
};

} // namespace

TEST(PaketPompasi, BurstFromTheReaderThreadPostsOneWakeAndKeepsTheOrder)
{
    Pompa p;
    const uint64_t once = p.dmb->GorevUyandirmaSayisi();
    constexpr int32_t N = 2000;
    // The burst arrives while the main thread is busy elsewhere (no event loop runs).
    std::thread okuyucu([&] {
        for (int32_t i = 0; i < N; ++i)
            p.kuyruga(i);
    });
    okuyucu.join();
    EXPECT_EQ(p.dmb->GorevAdet(), size_t(N));
    EXPECT_EQ(p.dmb->GorevUyandirmaSayisi() - once, 1u);
    EXPECT_TRUE(p.dmb->GorevUyandirmasiBekliyor());
    // Delivery needs no timer: none of the session's timers runs.
    EXPECT_TRUE(p.hicTimerCalismiyor());
    QCoreApplication::sendPostedEvents(p.dmb.get());
    EXPECT_EQ(p.gelen, sirali(N));
    EXPECT_EQ(p.dmb->GorevAdet(), 0u);
    EXPECT_FALSE(p.dmb->GorevUyandirmasiBekliyor());
}

TEST(PaketPompasi, PacketsQueuedWhileThePumpRunsAreDeliveredInOrder)
{
    Pompa p;
    const uint64_t once = p.dmb->GorevUyandirmaSayisi();
    constexpr int32_t N = 5000;
    std::thread okuyucu([&] {
        for (int32_t i = 0; i < N; ++i) {
            p.kuyruga(i);
            if (i % 100 == 99)
                std::this_thread::yield();
        }
    });
    const bool hepsi = QTest::qWaitFor([&] { return p.gelen.size() == size_t(N); }, kUyanmaCap);
    okuyucu.join();
    ASSERT_TRUE(hepsi);
    EXPECT_EQ(p.gelen, sirali(N));
    // A wake posted just before the last drain may still wait; it finds the queue empty.
    QCoreApplication::sendPostedEvents(p.dmb.get());
    EXPECT_FALSE(p.dmb->GorevUyandirmasiBekliyor());
    EXPECT_EQ(p.gelen.size(), size_t(N));
    const uint64_t uyandirma = p.dmb->GorevUyandirmaSayisi() - once;
    EXPECT_GE(uyandirma, 1u);
    EXPECT_LE(uyandirma, uint64_t(N));
    // A packet after an idle pump posts a fresh wake.
    p.kuyruga(N);
    EXPECT_EQ(p.dmb->GorevUyandirmaSayisi() - once, uyandirma + 1);
    QCoreApplication::sendPostedEvents(p.dmb.get());
    EXPECT_EQ(p.gelen.back(), N);
}

TEST(PaketPompasi, AFailingPacketIsLoggedAndThePumpGoesOn)
{
    Pompa p;
    KayitTutucu kayit;
    p.kuyruga(1);
    p.kuyruga(-1);
    p.kuyruga(2);
    QCoreApplication::sendPostedEvents(p.dmb.get());
    EXPECT_EQ(p.gelen, (std::vector<int32_t>{1, 2}));
    bool uyari = false;
    for (const auto &k : kayit.kayitlar)
        if (k.tur == QtWarningMsg && k.kategori == QLatin1String("dedo.protocol") && k.metin.contains("broken handler"))
            uyari = true;
    EXPECT_TRUE(uyari);
}

TEST(PaketPompasi, TheTimersTheServerMeasuresArePrecise)
{
    Pompa p;
    const auto timerlar = p.dmb->DMTcpClient().findChildren<QTimer *>();
    ASSERT_FALSE(timerlar.isEmpty());
    bool tutunma = false;
    for (QTimer *t : timerlar) {
        EXPECT_EQ(t->timerType(), Qt::PreciseTimer) << t->interval();
        tutunma = tutunma || t->interval() == 8000;
    }
    EXPECT_TRUE(tutunma); // the keep-alive is among them
}

TEST(PaketPompasi, ABurstYieldsToTheEventLoopAfterEachSliceOfWork)
{
    // A clock that moves 2 ms at every look: with a 5 ms slice the pump runs three packets per
    // turn of the event loop (at 0, 2 and 4 ms), then posts its next wake and returns.
    int64_t an = 0;
    TOturumAyarlari a;
    a.saat = [&an] {
        const int64_t t = an;
        an += 2;
        return t;
    };
    a.paketDilimiMs = 5;
    Pompa p(a);
    constexpr int32_t N = 10;
    for (int32_t i = 0; i < N; ++i)
        p.kuyruga(i);
    const uint64_t once = p.dmb->GorevUyandirmaSayisi();
    const std::vector<size_t> beklenen = {3, 6, 9, 10};
    for (size_t tur = 0; tur < beklenen.size(); ++tur) {
        SCOPED_TRACE(tur);
        ASSERT_TRUE(p.dmb->GorevUyandirmasiBekliyor());
        QCoreApplication::sendPostedEvents(p.dmb.get()); // one turn: the wakes posted before it
        EXPECT_EQ(p.gelen.size(), beklenen[tur]);
    }
    EXPECT_EQ(p.gelen, sirali(N));
    EXPECT_FALSE(p.dmb->GorevUyandirmasiBekliyor());
    EXPECT_EQ(p.dmb->GorevUyandirmaSayisi() - once, 3u);

    // A zero slice: one packet per turn.
    TOturumAyarlari sifir;
    sifir.paketDilimiMs = 0;
    Pompa q(sifir);
    for (int32_t i = 0; i < 3; ++i)
        q.kuyruga(i);
    for (size_t tur = 1; tur <= 3; ++tur) {
        QCoreApplication::sendPostedEvents(q.dmb.get());
        EXPECT_EQ(q.gelen.size(), tur);
    }
}

namespace {

// A table chat packet (0x0F): state 0, the speaker's nick and the line behind its style
// prefix (bold and italic digits, three colour bytes), each with a length byte.
TStreamPtr masaSohbeti(const QString &nick, const QString &metin)
{
    auto s = std::make_shared<TMemoryStream>();
    s->writeU8(0x0F);
    s->writeU8(0);
    const QByteArray n = nick.toLatin1();
    s->writeU8(uint8_t(n.size()));
    s->write(n.constData(), size_t(n.size()));
    const QByteArray m = QByteArray("00") + QByteArray(3, '\0') + metin.toLatin1();
    s->writeU8(uint8_t(m.size()));
    s->write(m.constData(), size_t(m.size()));
    s->seek(1);
    return s;
}

struct SohbetParcasi
{
    int sohbet;     // chat lines in this run
    bool profil;    // then one other packet (the own-profile one)
};

struct SohbetSeliDurumu
{
    const char *ad;
    std::vector<SohbetParcasi> parcalar;
    int gosterilen;   // lines that reach the table
    int atlanan;      // lines skipped
    int uyari;        // warnings written about it
};

} // namespace

class MasaSohbetiSeli : public ::testing::TestWithParam<SohbetSeliDurumu>
{
};

TEST_P(MasaSohbetiSeli, OnlyTheNewestLinesOfAnUnbrokenRunReachTheTable)
{
    // A run of queued table chat packets longer than the table's chat panel keeps: the older
    // lines would scroll out before the window is painted, so only the newest 50 are shown.
    // Any other packet ends a run; the order of everything shown is kept.
    const SohbetSeliDurumu &d = GetParam();
    Pompa p;
    std::vector<QString> gorulen;
    // The table's surface: its chat lines go into the same record as the profiles, in order.
    struct Yuzey final : IMasaYuzeyiHedefi
    {
        std::vector<QString> &gorulen;
        explicit Yuzey(std::vector<QString> &g) : gorulen(g) {}
        void MasayaMesaj(const QString &, uint8_t, const QString &, const QString &m, TAlphaColor, uint8_t,
                         uint8_t) override
        {
            gorulen.push_back(m);
        }
        void MasayaOturdum(bool, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, const TKameraIzlemeIzinleri &,
                           int32_t) override
        {
        }
    } yuzey(gorulen);
    MasaYuzeyiniBagla(*p.dmb, &yuzey);
    KayitTutucu kayit;
    std::vector<QString> beklenen;
    int32_t profil = 0;
    for (size_t i = 0; i < d.parcalar.size(); ++i) {
        const SohbetParcasi &parca = d.parcalar[i];
        for (int k = 0; k < parca.sohbet; ++k) {
            const QString metin = QStringLiteral("r%1s%2").arg(i).arg(k);
            p.dmb->QueueIncomingPacket(0x0F, masaSohbeti(QStringLiteral("SEL"), metin), 1, QString(),
                                       std::this_thread::get_id());
            if (k >= parca.sohbet - 50)
                beklenen.push_back(metin);
        }
        if (parca.profil) {
            p.kuyruga(profil);
            beklenen.push_back(QStringLiteral("p%1").arg(profil++));
        }
    }
    p.dmb->Dagitici().IsleyiciAta("HandleOwnProfile", [&gorulen](TDMBaglantiIsleri &, const TStreamPtr &s, bool) {
        gorulen.push_back(QStringLiteral("p%1").arg(s->readI32()));
    });
    QCoreApplication::sendPostedEvents(p.dmb.get());
    EXPECT_EQ(int(gorulen.size()), d.gosterilen);
    EXPECT_EQ(gorulen, beklenen);
    EXPECT_EQ(p.dmb->AtlananMasaSohbeti(), uint64_t(d.atlanan));
    EXPECT_EQ(p.dmb->GorevAdet(), 0u);
    int uyari = 0;
    for (const auto &k : kayit.kayitlar)
        uyari += k.tur == QtWarningMsg && k.metin.contains(QLatin1String("Table chat"));
    EXPECT_EQ(uyari, d.uyari);
}

INSTANTIATE_TEST_SUITE_P(
    Pompa, MasaSohbetiSeli,
    ::testing::Values(SohbetSeliDurumu{"OneLongBurst", {{20000, false}}, 50, 19950, 1},
                      SohbetSeliDurumu{"ExactlyTheBound", {{50, false}}, 50, 0, 0},
                      SohbetSeliDurumu{"OneOverTheBound", {{51, false}}, 50, 1, 1},
                      SohbetSeliDurumu{"ShortRunsBetweenOtherPackets", {{30, true}, {30, true}, {30, false}}, 92, 0, 0},
                      SohbetSeliDurumu{"ALongRunThenAShortOne", {{120, true}, {10, false}}, 61, 70, 1},
                      SohbetSeliDurumu{"TwoFloodsOneLogLine", {{60, true}, {5000, true}, {60, false}}, 152, 4970, 1}),
    [](const ::testing::TestParamInfo<SohbetSeliDurumu> &i) { return std::string(i.param.ad); });

TEST(PaketPompasi, AHundredThousandTableChatLinesHoldTheWindowBriefly)
{
    // The figure: the longest turn of the event loop and the turns the pump takes for a burst
    // of 100 000 table chat lines with the real clock and the real slice (in a list that holds
    // them all).
    TOturumAyarlari a;
    a.gorevSiniri = 100000;
    Pompa p(a);
    TKayitliMasaYuzeyi yuzey;
    MasaYuzeyiniBagla(*p.dmb, &yuzey);
    for (int k = 0; k < 100000; ++k)
        p.dmb->QueueIncomingPacket(0x0F, masaSohbeti(QStringLiteral("SEL"), QStringLiteral("satir %1").arg(k)), 1,
                                   QString(), std::this_thread::get_id());
    QElapsedTimer toplam;
    toplam.start();
    qint64 enUzunNs = 0;
    int tur = 0;
    while (p.dmb->GorevAdet() > 0 && tur < 100000) {
        QElapsedTimer t;
        t.start();
        QCoreApplication::sendPostedEvents(p.dmb.get());
        enUzunNs = std::max(enUzunNs, t.nsecsElapsed());
        ++tur;
    }
    std::printf("[ figures  ] 100000 table chat lines: %d shown, %d turns, the longest %.2f ms, %lld ms in all\n",
                int(yuzey.satirlar.size()), tur, double(enUzunNs) / 1e6, (long long)toplam.elapsed());
    EXPECT_EQ(yuzey.satirlar.size(), 50u);
    EXPECT_EQ(p.dmb->GorevAdet(), 0u);
}
