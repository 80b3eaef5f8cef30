// Seeded mutations of the address server seed corpus through the fuzz target's entry point
// (a socket pair into the address worker's reader): every game, never a crash or a hang.

#include "tests/support/CorpusMutation.h"
#include "fuzz/address_list/AddressListFuzzDriver.h"

#include <gtest/gtest.h>

TEST(AdresListesiMutation, SeedsReadAndMutationsAreSafe)
{
    const auto seeds = corpus_mutation::Seeds(QStringLiteral("address_list"));
    ASSERT_GE(seeds.size(), 40u);
    // The server list of 101 Dedo reads whole.
    const QByteArray liste = seeds.empty() ? QByteArray() : [&] {
        for (const QByteArray &s : seeds)
            if (s.size() > 20 && s[0] == char(xx101) && s[1] == char(234))
                return s;
        return QByteArray();
    }();
    ASSERT_FALSE(liste.isEmpty());
    const auto r = address_list_fuzz::Run(reinterpret_cast<const uint8_t *>(liste.constData()), size_t(liste.size()));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.sunucular, 2u);
    EXPECT_NO_THROW(corpus_mutation::Run(QStringLiteral("address_list"), 100, 2505, [](const QByteArray &b) {
        address_list_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
        return true;
    }));
}
