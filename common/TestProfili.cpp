#include "common/TestProfili.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// Portrait size and the landscape factors, one row per profile in catalogue order.
constexpr std::array<TTestProfili, 18> kProfiller{{
    {240, 360, 0.75, 0.75},      // wtLDPI
    {320, 480, 1.0, 1.0},        // wtMDPI
    {480, 800, 1.6666, 1.5},     // wtHDPI
    {720, 1280, 2.6666, 2.25},   // wtXHDPI
    {1080, 1920, 4.0, 3.375},    // wtXXHDPI
    {1440, 2560, 5.3333, 4.5},   // wtXXXHDPI
    {720, 1280, 2.6666, 2.25},   // wtYok
    {320, 480, 1.0, 1.0},        // wtiPhone3
    {640, 960, 2.0, 2.0},        // wtiPhone4
    {640, 1136, 2.366, 2.0},     // wtiPhone5
    {768, 1024, 2.133, 2.4},     // wtiPad
    {1536, 2048, 4.266, 4.8},    // wtiPadAir
    {750, 1334, 2.779, 2.343},   // wtiPhone6
    {1242, 2208, 4.6, 3.88125},  // wtiPhone6Plus
    {1080, 1920, 4.0, 3.375},    // wtiPhone6PlusEkranaSig
    {1080, 1440, 3.0, 3.375},    // wtiPadAirEkranaSig
    {2048, 2732, 5.691, 6.4},    // wtiPadPro
    {1080, 1440, 3.0, 3.375},    // wtiPadProEkranaSig
}};

TTestProfili satir(TWindowsTestCozunurluk profil, std::size_t son)
{
    const auto i = std::size_t(profil);
    return kProfiller[i <= son ? i : std::size_t(wtYok)];
}

} // namespace

TTestProfili YatayTestProfili(TWindowsTestCozunurluk profil)
{
    return satir(profil, kProfiller.size() - 1);
}

TTestProfili DikeyTestProfili(TWindowsTestCozunurluk profil)
{
    TTestProfili p = satir(profil, std::size_t(wtiPadAirEkranaSig));
    std::swap(p.XCarpan, p.YCarpan);
    return p;
}
