// Seeded mutations of the table readers' seed corpus (every game) through the fuzz target's
// entry point: only packet errors, never a crash or a read past the body.

#include "tests/support/CorpusMutation.h"
#include "fuzz/table_readers/TableReadersFuzzDriver.h"

#include <gtest/gtest.h>

TEST(TableReadersMutation, EveryGameReadsSeedsAndMutationsSafely)
{
    const auto seeds = corpus_mutation::Seeds(QStringLiteral("table_readers"));
    ASSERT_GE(seeds.size(), 50u);
    size_t clean = 0;
    for (const QByteArray &s : seeds)
        clean += table_readers_fuzz::Run(reinterpret_cast<const uint8_t *>(s.constData()), size_t(s.size())) ? 1 : 0;
    EXPECT_GT(clean, seeds.size() / 2); // the seeds are valid packets
    // Every game number, the selectors included, with every reader.
    for (int game = 0; game < 16; ++game)
        for (const QByteArray &s : seeds) {
            QByteArray b = s;
            b[0] = char(game);
            EXPECT_NO_THROW(table_readers_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size())));
        }
    EXPECT_NO_THROW(corpus_mutation::Run(QStringLiteral("table_readers"), 400, 2503, [](const QByteArray &b) {
        table_readers_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
        return true;
    }));
}
