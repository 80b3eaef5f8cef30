#pragma once

// The shared set of reaction animations 1 to 27 that both table surfaces play: each one's frame
// count, frame time and the wait after its last frame. The frames of animation n are the
// pictures "gg<n>_0" to "gg<n>_<count - 1>".

#include <QString>

#include <array>

namespace animasyonlar {

struct Animasyon
{
    int kareSayisi = 0;
    int kareMs = 0;
    int sonundaBekleMs = 0;
};

inline constexpr int kAnimasyonSayisi = 27;
inline constexpr int kKareMs = 200;            // the images' default frame time
inline constexpr int kToplamMs = 10000;        // a run's total time
inline constexpr float kBuyumeSiniri = 1.8f;   // a frame grows at most this much

inline constexpr std::array<Animasyon, kAnimasyonSayisi + 1> kTablo{{
    {0, 0, 0},
    {5, 200, 0},   {8, 170, 0},  {5, 180, 0},  {8, 130, 0},  {2, 220, 0},  {8, 300, 0},  {2, 200, 0},
    {4, 120, 0},   {4, 300, 0},  {6, 200, 0},  {8, 400, 1200}, {5, 300, 0}, {8, 220, 0}, {4, 200, 0},
    {3, 200, 1800}, {2, 200, 0}, {2, 900, 0},  {2, 250, 0},  {11, 200, 0}, {2, 220, 0}, {4, 250, 1800},
    {4, 200, 0},   {15, 200, 0}, {6, 200, 3000}, {2, 240, 0}, {4, 200, 0}, {3, 200, 0},
}};

// Animation n, or none (frame count 0) outside 1..27.
inline constexpr Animasyon Bilgi(int n)
{
    return n >= 1 && n <= kAnimasyonSayisi ? kTablo[size_t(n)] : Animasyon{};
}

inline QString KareOneki(int n) { return QStringLiteral("gg%1_").arg(n); }

} // namespace animasyonlar
