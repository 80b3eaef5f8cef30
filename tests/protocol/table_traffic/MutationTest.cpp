// Seeded mutation runs through the whole dispatcher (the same driver as the libFuzzer target):
// valid packets of every code of the lobby, table, camera and extended traffic, plus every code
// byte with random bodies, mutated deterministically. Nothing may escape but packet errors, and
// the sanitizers watch every read.
#include "tests/support/TrafficHarness.h"

#include "tests/support/CorpusMutation.h"
#include "tests/support/DispatcherFuzzDriver.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <random>

using namespace tt;

namespace {

std::vector<Bytes> seeds()
{
    const Bytes kam = {1, 0, 1, 0}, hed = {5, 0, 6, 0, 7, 0, 8, 0};
    std::vector<Bytes> s = {
            P().u8(0x2c).i32(3).raw({0xFF, 0xD8, 0xFF}).b,
            P().u8(0x2e).u8(1).str("veli").u8(1).u8(25).str("A").i32(1).i32(2).i32(3).i32(4).u8(1).i32(2).raw({1, 2}).b,
            P().u8(0x48).raw({'a', ',', 'b', '|', '|'}).b,
            P().u8(0x3f).str("1899").b,
            P().u8(0x30).u8(1).str("ali").b,
            P().u8(0x31).str("ali").b,
            P().u8(0x36).u8(2).str("ali").b,
            P().u8(0x37).i32(4).b,
            P().u8(0x38).u8(2).str("a").f64(43000.25).str("b").f64(-1.5).b,
            P().u8(0x39).str("a").str("m").f64(1e308).b,
            P().u8(0x33).u8(2).str("a").str("b").b,
            P().u8(0x49).u8(2).i32(1).str("a").i32(2).str("b").b,
            P().u8(0x5c).u8(1).i32(1).u8(0).str("a").b,
            P().u8(0x00).u8(0).u8(11).str("a").i32(1).b,
            P().u8(0x00).u8(0).u8(13).u8(1).str("u").str("p").b,
            P().u8(0x00).u8(1).u8(7).u8(3).u8(3).str("BEN").i32(2).raw({1, 2}).b,
            P().u8(0x00).u8(1).u8(1).str("q").str("a").str("b").str("c").str("d").i32(1).b,
            P().u8(0x00).u8(8).raw({1, 2, 3}).b,
            P().u8(0xc5).raw({4, 1, 'a', 'l', 'i'}).b,
            P().u8(0xa2).b,
            P().u8(0xbb).str("ali").i32(2).raw({0xFF, 0xD8}).b,
            P().u8(0xc1).str("ali").i32(2).raw({1, 2}).b,
            P().u8(0x03).str("ali").u8(5).raw({1, 0, 0, 1, 0, 0, 3, 1, 0}).b,
            P().u8(0x05).u8(3).str("ali").str("veli").b,
            P().u8(0x22).u8(3).u8(4).u8(1).b,
            P().u8(0x0e).str("s").u8(1).b,
            P().u8(0x08).str("p").u8(1).u8(2).u8(1).b,
            P().u8(0x0b).str("p").u8(1).u8(3).b,
            P().u8(0x29).u8(1).i32(1).i32(2).i32(3).i32(4).raw({1, 0, 0, 0}).b,
            P().u8(0x0d).u8(1).u8(1).u8(2).raw(hed).u8(1).raw({9, 9}).b,
            P().u8(0x04).u8(1).u8(1).str("BEN").b,
            P().u8(0x07).u8(1).u8(1).raw(kam).u8(1).u8(0).raw(hed).raw({1, 2, 3}).b,
            P().u8(0x0a).u8(1).u8(2).raw(kam).u8(1).u8(0).raw(hed).raw({1}).b,
            P().u8(0x02).u8(4).b,
            P().u8(0x0f).u8(0).str("ali").str("10abcmerhaba").b,
            P().u8(0x26).b,
            P().u8(0x3b).b,
            P().u8(0x3a).str("a").b,
            P().u8(0x3c).u8(1).b,
            P().u8(0x5d).u8(7).str("a").b,
            P().u8(0x27).str("a").u8(1).u8(2).u8(0).u8(1).b,
            P().u8(0x28).str("a").b,
            P().u8(0x10).u8(1).u8(0).str("a").b,
            P().u8(0x12).u8(1).str("a").b,
            P().u8(0x11).u8(0).str("a").b,
            P().u8(0x13).u8(0).str("a").b,
    };
    return s;
}

// One driver input: the selector, then each packet with its length byte.
Bytes input(uint8_t secim, const std::vector<Bytes> &paketler)
{
    Bytes r{secim};
    for (const Bytes &p : paketler) {
        const size_t n = std::min<size_t>(p.size(), 255);
        r.push_back(uint8_t(n));
        r.insert(r.end(), p.begin(), p.begin() + long(n));
    }
    return r;
}

Bytes mutate(Bytes p, std::mt19937 &rng)
{
    std::uniform_int_distribution<int> d(0, 255);
    const int kind = d(rng) % 5;
    if (p.size() <= 1)
        return p;
    const size_t at = 1 + size_t(d(rng)) % (p.size() - 1);
    switch (kind) {
    case 0: p[at] = uint8_t(d(rng)); break;                // one byte
    case 1: p.resize(at); break;                           // cut short
    case 2: p.insert(p.begin() + long(at), uint8_t(d(rng))); break;
    case 3: // a huge or negative length where an Int32 might be
        for (size_t i = at; i < p.size() && i < at + 4; ++i)
            p[i] = (d(rng) & 1) ? 0xFF : 0x7F;
        break;
    default: // a few random bytes
        for (int i = 0; i < 3; ++i)
            p[1 + size_t(d(rng)) % (p.size() - 1)] = uint8_t(d(rng));
        break;
    }
    return p;
}

} // namespace

TEST(DispatcherMutation, SeedsRunCleanInBothGames)
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    const auto s = seeds();
    for (uint8_t secim : {0, 1, 2, 4, 5}) {
        for (const Bytes &p : s)
            EXPECT_NO_THROW(dispatcher_fuzz::Run(input(secim, {p}).data(), input(secim, {p}).size()))
                    << int(p[0]);
        const Bytes all = input(secim, s);
        EXPECT_NO_THROW(dispatcher_fuzz::Run(all.data(), all.size()));
    }
}

TEST(DispatcherMutation, MutatedPacketsOfEveryCodeEndOnlyThemselves)
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    std::mt19937 rng(20261214);
    const auto s = seeds();
    std::uniform_int_distribution<int> d(0, 255);
    size_t hatalar = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<Bytes> paketler;
        for (const Bytes &p : s)
            paketler.push_back(mutate(p, rng));
        // Every code byte with a random body (the room, login and message codes too).
        for (int kod = 0; kod < 256; kod += 1 + round % 4) {
            Bytes p{uint8_t(kod)};
            const int n = d(rng) % 24;
            for (int i = 0; i < n; ++i)
                p.push_back(uint8_t(d(rng) % 3 == 0 ? d(rng) % 4 : d(rng)));
            paketler.push_back(p);
        }
        std::shuffle(paketler.begin(), paketler.end(), rng);
        const Bytes in = input(uint8_t(round % 8), paketler);
        try {
            hatalar += dispatcher_fuzz::Run(in.data(), in.size());
        } catch (const std::exception &e) {
            ADD_FAILURE() << "round " << round << ": " << e.what();
        }
    }
    EXPECT_GT(hatalar, 0u); // the mutations did reach the error paths
}

// The fuzz target's committed seed corpus (fuzz/dispatcher/corpus) through its own entry, as it
// is and mutated: every seed reads whole, and nothing escapes but packet errors.
TEST(DispatcherMutation, TheFuzzTargetsSeedsAndTheirMutationsRunClean)
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    const auto seeds = corpus_mutation::Seeds(QStringLiteral("dispatcher"));
    ASSERT_GE(seeds.size(), 4u);
    for (const QByteArray &s : seeds) {
        if (s.size() > 20) { // the well-formed mixes (the short one is made to break)
            EXPECT_EQ(dispatcher_fuzz::Run(reinterpret_cast<const uint8_t *>(s.constData()), size_t(s.size())), 0u)
                << s.toHex().toStdString();
        }
    }
    EXPECT_NO_THROW(corpus_mutation::Run(QStringLiteral("dispatcher"), 100, 2612, [](const QByteArray &b) {
        dispatcher_fuzz::Run(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
        return true;
    }));
}
