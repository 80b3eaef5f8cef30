// Seeded mutations of the settings file seed corpus through the fuzz target's entry point:
// nothing crashes and a written file reads back to itself.

#include "tests/support/CorpusMutation.h"
#include "fuzz/ini/IniFuzzDriver.h"

#include <gtest/gtest.h>

TEST(IniMutation, SeedsAndMutationsReadBackToThemselves)
{
    ASSERT_GE(corpus_mutation::Seeds(QStringLiteral("ini")).size(), 4u);
    const size_t failed = corpus_mutation::Run(
        QStringLiteral("ini"), 2000, 2502,
        [](const QByteArray &b) { return ini_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size())); },
        /*keepSelector*/ false);
    EXPECT_EQ(failed, 0u);
}
