// The table traffic's handlers sit in the dispatcher's entries, by name.
#include "tests/support/TrafficHarness.h"

#include "protocol/session/PaketDagitici.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace tt;

TEST(TableTrafficRegistration, EveryNameIsAnEntryOfTheDispatcher)
{
    ASSERT_EQ(TableTrafficHandlerCount(), 42);
    std::set<std::string> names;
    TPaketDagitici d(xx101);
    for (int i = 0; i < TableTrafficHandlerCount(); ++i) {
        const char *n = TableTrafficHandlerName(i);
        ASSERT_NE(n, nullptr);
        EXPECT_GE(GirdiIndeksi(n), 0) << n;
        names.insert(n);
    }
    EXPECT_EQ(names.size(), 42u);
    EXPECT_EQ(TableTrafficHandlerName(42), nullptr);
    RegisterTableTrafficHandlers(d);
    for (const auto &n : names)
        EXPECT_TRUE(bool(d.Isleyici(GirdiIndeksi(n.c_str())))) << n;
}

TEST(TableTrafficRegistration, CodesReachTheirHandlersThroughTheSession)
{
    Kayit k;
    // 0x02 reaches HandleTableOpenedForMe; 0x71 (ignored in 101) goes nowhere; 0x99 to the game.
    ASSERT_TRUE(k.ver(P().u8(0x02).u8(3)));
    ASSERT_TRUE(k.ver(P().u8(0x71).u8(1)));
    ASSERT_TRUE(k.ver(P().u8(0x99).u8(1)));
    EXPECT_EQ(k.log, (QStringList{"E57", "PaketIsle153"}));
}
