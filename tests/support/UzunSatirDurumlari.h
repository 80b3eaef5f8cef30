#pragma once

// The cases of the chat areas' long-line tests: a line wider than its area made of words, of one
// word wider than a row, and of words with an icon after them, each at the desktop's scales 1 and
// 1.25. Shared by the room's and table's chat area and the messenger's; header only.

namespace uzun_satir {

enum Tur { Metin, UzunKelime, Ikonlu };

struct Durum
{
    const char *ad;
    double olcek; // the desktop's scale
    Tur tur;
};

inline constexpr Durum kDurumlar[] = {{"words, scale 1", 1, Metin},
                                      {"words, scale 1.25", 1.25, Metin},
                                      {"a long word, scale 1", 1, UzunKelime},
                                      {"a long word, scale 1.25", 1.25, UzunKelime},
                                      {"an icon at the end, scale 1", 1, Ikonlu},
                                      {"an icon at the end, scale 1.25", 1.25, Ikonlu}};

} // namespace uzun_satir
