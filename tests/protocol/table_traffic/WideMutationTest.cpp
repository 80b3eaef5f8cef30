// Seeded mutations through the dispatcher for every game number, with packets longer than 255
// bytes (the wide driver shared with its libFuzzer target). Nothing may escape but packet errors.

#include "tests/support/CorpusMutation.h"
#include "fuzz/dispatcher_wide/WideDispatcherFuzzDriver.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

TEST(WideDispatcherMutation, EveryGameAndLongPacketsRunClean)
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    const auto seeds = corpus_mutation::Seeds(QStringLiteral("dispatcher_wide"));
    ASSERT_GE(seeds.size(), 32u);
    size_t uzun = 0;
    for (const QByteArray &s : seeds) {
        uzun += s.size() > 300 ? 1 : 0;
        EXPECT_NO_THROW(dispatcher_wide_fuzz::Run(reinterpret_cast<const uint8_t *>(s.constData()), size_t(s.size())));
    }
    EXPECT_GT(uzun, 16u);
    EXPECT_NO_THROW(corpus_mutation::Run(QStringLiteral("dispatcher_wide"), 40, 2506, [](const QByteArray &b) {
        dispatcher_wide_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
        return true;
    }));
}
