// Seeded mutations of the remote settings seed corpus through the fuzz target's entry point:
// nothing crashes and the address and bound checks always hold.

#include "tests/support/CorpusMutation.h"
#include "fuzz/remote_settings/RemoteSettingsFuzzDriver.h"

#include <gtest/gtest.h>

TEST(UzakAyarMutation, SeedsAndMutationsKeepEveryCheck)
{
    ASSERT_GE(corpus_mutation::Seeds(QStringLiteral("remote_settings")).size(), 10u);
    const size_t failed = corpus_mutation::Run(QStringLiteral("remote_settings"), 400, 2501, [](const QByteArray &b) {
        return remote_settings_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
    });
    EXPECT_EQ(failed, 0u);
}
