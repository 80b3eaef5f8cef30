// The whole program, offscreen, with two real clients at one table of the local service: DENEME
// leaves the running game half-played. His own score, the score AYSE's room list shows for him
// and the service's books lose the same points, so the scores the next game's end reports
// (and its alert, reckoned from his own score) are the service's.

#include "tests/support/OnlineOyunOrtami.h"

#include "tools/local_service/GameConnection.h"
#include "tools/local_service/GameServer.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AyrilisPuaniProgramTest : public OnlineOyunTesti
{
};

TEST_F(AyrilisPuaniProgramTest, AHalfPlayedLeaveCostsTheSamePointsInBothClientsAndAtTheService)
{
    ikiIstemciyleBaslat();
    ASSERT_FALSE(HasFatalFailure());

    const QString ben = QStringLiteral("DENEME");
    const int32_t once = servistekiPuan(ben);
    EXPECT_EQ(dmb()->Puanim, once);
    ikincide([&] { EXPECT_EQ(dmb()->NickListesi()->GetPuan(ben), once); });

    // He leaves the running game (as the leave question's OK sends it); three players stay.
    QPointer<TOyunMasasiYuzey> giden(yuzey());
    giden->MasadanAyril(false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return giden.isNull() && dmb()->BenimMasaNo == 0; }, kCap));
    const int32_t simdi = servistekiPuan(ben);
    EXPECT_EQ(simdi, once - localsvc::GameServer::kLeavePenalty);
    EXPECT_EQ(dmb()->Puanim, simdi);
    ikincide([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return yuzey() && yuzey()->NickEkranYerNoVer(ben) == TOyunMasasiYuzey::kYerYok; },
                                    kCap));
        EXPECT_EQ(dmb()->NickListesi()->GetPuan(ben), simdi);
    });
    sunucuda([&](localsvc::GameServer &g) { EXPECT_NE(g.tableGame(0, m_masa), nullptr) << "the game waits"; });
    ikincide([&] { masadanAyril(); });
}

} // namespace
