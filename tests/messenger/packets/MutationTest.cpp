// The messenger's readers under the seed corpus of the fuzz target: every seed whole, cut short
// at every offset, and under seeded mutations. Nothing but a WireError may come out, and the
// group counts always match the rows (the driver checks).
#include "fuzz/messenger_readers/MessengerReadersFuzzDriver.h"
#include "tests/support/CorpusMutation.h"

#include <gtest/gtest.h>

#include <random>

namespace {
bool run(const QByteArray &p)
{
    return messenger_readers_fuzz::Run(reinterpret_cast<const uint8_t *>(p.constData()), size_t(p.size()));
}
} // namespace

TEST(MessengerReadersMutation, SeedsAreHandledWhole)
{
    const auto seeds = corpus_mutation::Seeds(QStringLiteral("messenger_readers"));
    ASSERT_GE(seeds.size(), 30u);
    for (const QByteArray &s : seeds)
        EXPECT_TRUE(run(s)) << s.toHex().constData();
}

TEST(MessengerReadersMutation, EveryTruncationIsRefusedOrHandled)
{
    for (const QByteArray &s : corpus_mutation::Seeds(QStringLiteral("messenger_readers")))
        for (qsizetype n = 1; n < s.size(); ++n)
            EXPECT_NO_THROW(run(s.left(n)));
}

TEST(MessengerReadersMutation, SeededMutations)
{
    const auto seeds = corpus_mutation::Seeds(QStringLiteral("messenger_readers"));
    std::mt19937 rng(20261214);
    int refused = 0;
    for (int i = 0; i < 20000; ++i) {
        QByteArray p = seeds[size_t(i) % seeds.size()];
        for (int k = 0; k < 1 + i % 4; ++k)
            p = corpus_mutation::Mutate(p, seeds, rng);
        bool ok = true;
        EXPECT_NO_THROW(ok = run(p));
        refused += ok ? 0 : 1;
    }
    EXPECT_GT(refused, 0);
}
