// Stopping the session's workers while a name lookup gets no answer: the address worker and the
// connect worker give the lookup up, so the main thread never waits on the resolver.

#include "tests/support/TestOturumu.h"
#include "tests/support/RecordingSink.h"

#include "protocol/NameLookup.h"
#include "protocol/TcpSocket.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/model/NickListesiModel.h"
#include "common/UiTexts.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// A resolver that never answers until the test ends (then it fails the lookup).
struct SessizCozucu
{
    struct Durum
    {
        std::mutex lock;
        std::condition_variable cv;
        bool birak = false;
        std::atomic<int> baslayan{0};
    };
    std::shared_ptr<Durum> durum = std::make_shared<Durum>();

    SessizCozucu()
    {
        auto d = durum;
        SetNameLookupFunction([d](const std::string &, const std::string &, const addrinfo &, addrinfo **) {
            d->baslayan.fetch_add(1);
            std::unique_lock l(d->lock);
            d->cv.wait_for(l, std::chrono::seconds(30), [&] { return d->birak; });
            return EAI_NONAME;
        });
    }
    ~SessizCozucu()
    {
        SetNameLookupFunction(nullptr);
        {
            std::lock_guard l(durum->lock);
            durum->birak = true;
        }
        durum->cv.notify_all();
    }
    bool basladi(int n = 1) const
    {
        return QTest::qWaitFor([&] { return durum->baslayan.load() >= n; }, 5000);
    }
};

// The silent lookup holds its thread for 30 s: a stop that waited on it would take that long. The
// bound is far below that and far above a stop that only detaches, even on a loaded two-core
// machine under the sanitizers.
constexpr qint64 kBirKare = 5000;

std::unique_ptr<TDMBaglantiIsleri> oturum(KaydedenAlici &alici)
{
    TTestGeriCagirmalari g = alici.Cagirmalar();
    g.UiText = [](int n) { return GetUiText(n); };
    g.NickListesiOlustur = [](TDMBaglantiIsleri *dmb, TEkranIsleri e, TOyunNo oyun, TPlatForm p, bool ic) {
        return std::make_unique<TNickListesiModel>(dmb, std::move(e), oyun, p, ic);
    };
    TOturumAyarlari a;
    a.anaBaglanmaMs = 60000;
    a.oyunBaglanmaMs = 60000;
    const QString yok = QStringLiteral("adres.sessiz.invalid");
    a.adresHostlari = std::array<TAdresHedefi, 3>{TAdresHedefi{yok, 4000}, TAdresHedefi{yok, 4000},
                                                  TAdresHedefi{yok, 4000}};
    return std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g), 10, std::move(a));
}

} // namespace

TEST(AdArama, StoppingTheAddressWorkerDoesNotWaitOnTheLookup)
{
    SessizCozucu cozucu;
    KaydedenAlici alici;
    auto dmb = oturum(alici);
    dmb->BaglantiBaslangic();
    ASSERT_TRUE(cozucu.basladi());
    // The user picks another way in: the worker is stopped on the main thread.
    QElapsedTimer sure;
    sure.start();
    dmb->StopAddressThread();
    EXPECT_LT(sure.elapsed(), kBirKare);
    EXPECT_FALSE(dmb->AnaClientThreadVarMi());
    // And again, with the program closing.
    dmb->BaglantiBaslangic();
    ASSERT_TRUE(cozucu.basladi(2));
    sure.restart();
    dmb.reset();
    EXPECT_LT(sure.elapsed(), kBirKare);
}

TEST(AdArama, AnotherServerPickedWhileTheConnectLooksUpItsName)
{
    SessizCozucu cozucu;
    KaydedenAlici alici;
    auto dmb = oturum(alici);
    dmb->BuServerSecildiBaglan(QStringLiteral("oyun.sessiz.invalid"), 4000);
    ASSERT_TRUE(cozucu.basladi());
    ASSERT_TRUE(dmb->BaglaniyorMu());
    QElapsedTimer sure;
    sure.start();
    dmb->BuServerSecildiBaglan(QStringLiteral("oyun2.sessiz.invalid"), 4000);
    EXPECT_LT(sure.elapsed(), kBirKare);
    ASSERT_TRUE(cozucu.basladi(2));
    sure.restart();
    dmb.reset();
    EXPECT_LT(sure.elapsed(), kBirKare);
}

TEST(AdArama, ALookupPastTheConnectDeadlineIsATimeOut)
{
    SessizCozucu cozucu;
    TcpSocket s;
    QElapsedTimer sure;
    sure.start();
    EXPECT_THROW(s.connectToHost(QStringLiteral("sessiz.invalid"), 4000, 50), ESocketTimeout);
    EXPECT_LT(sure.elapsed(), 50 + kBirKare);
}

TEST(AdArama, TheSystemResolverStillAnswers)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST;
    const TNameLookupResult r = LookUpName("127.0.0.1", "80", hints, 5000, nullptr);
    ASSERT_EQ(r.rc, 0);
    ASSERT_NE(r.list, nullptr);
    EXPECT_FALSE(r.gaveUp);
}
