// The 32-bit held arithmetic of scores: sums and differences at and past both ends of the range.

#include "common/Sinirli32.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int32_t kEnCok = std::numeric_limits<int32_t>::max();
constexpr int32_t kEnAz = std::numeric_limits<int32_t>::min();

TEST(Sinirli32, SumsStopAtTheEndsOfTheRange)
{
    const struct {
        int32_t a;
        // Wider than the result, so a step may itself lie far outside 32 bits, up to the int64_t
        // limits; those two rows start from 0.
        int64_t b;
        int32_t beklenen;
    } durumlar[] = {
        {1000, 20, 1020},
        {1000, -20, 980},
        {kEnCok - 5, 5, kEnCok},
        {kEnCok - 5, 6, kEnCok},
        {kEnCok, 1, kEnCok},
        {kEnCok, -1, kEnCok - 1},
        {kEnAz + 14, -14, kEnAz},
        {kEnAz + 14, -15, kEnAz}, // wrapped, this gave 2147483647
        {kEnAz + 15, -30, kEnAz}, // wrapped, this gave 2147483633
        {kEnAz, 1, kEnAz + 1},
        {kEnCok, int64_t(kEnCok) * 255, kEnCok},
        {kEnAz, int64_t(kEnAz) * 255, kEnAz},
        {0, std::numeric_limits<int64_t>::max(), kEnCok},
        {0, std::numeric_limits<int64_t>::min(), kEnAz},
        {kEnCok, int64_t(kEnAz), -1},
    };
    // The rows pair a sum that lands on an end with one just past it: kEnCok - 5 plus 5 reaches
    // kEnCok exactly, and plus 6 must give the same.
    for (const auto &d : durumlar)
        EXPECT_EQ(Topla32(d.a, d.b), d.beklenen) << d.a << " + " << d.b;
}

TEST(Sinirli32, AWideValueIsHeldToTheRange)
{
    // Widened before the addition, since kEnCok + 1 in int32_t would overflow before Sinirla32 saw
    // it.
    EXPECT_EQ(Sinirla32(int64_t(kEnCok) + 1), kEnCok);
    EXPECT_EQ(Sinirla32(int64_t(kEnAz) - 1), kEnAz);
    EXPECT_EQ(Sinirla32(-7), -7);
    // Checked while compiling, so Topla32 has to stay constexpr.
    static_assert(Topla32(kEnCok, 1) == kEnCok);
}

} // namespace
