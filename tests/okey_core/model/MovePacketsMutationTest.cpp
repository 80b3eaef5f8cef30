// Seeded mutations of the Okey move-packet seed corpus through the fuzz target's entry point:
// a malformed body is answered with nothing, never a crash or a read past the body.

#include "tests/support/CorpusMutation.h"
#include "fuzz/okey_moves/OkeyMovesFuzzDriver.h"

#include <gtest/gtest.h>

TEST(MovePacketsMutation, SeedsReadAndMutationsAreSafe)
{
    const auto seeds = corpus_mutation::Seeds(QStringLiteral("okey_moves"));
    ASSERT_GE(seeds.size(), 40u);
    size_t accepted = 0;
    for (const QByteArray &s : seeds)
        accepted += okey_moves_fuzz::Run(reinterpret_cast<const uint8_t *>(s.constData()), size_t(s.size())) ? 1 : 0;
    EXPECT_GT(accepted, seeds.size() / 2);
    EXPECT_NO_THROW(corpus_mutation::Run(QStringLiteral("okey_moves"), 1500, 2504, [](const QByteArray &b) {
        okey_moves_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
        return true;
    }));
}
