#include "common/CodePage.h"

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80-0x9F and the six Turkish letters above 0xCF that differ from Latin-1.
struct SpecialByte
{
    uint8_t byte;
    char16_t ch;
};

constexpr SpecialByte kSpecial[] = {
    {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
    {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160},
    {0x8B, 0x2039}, {0x8C, 0x0152}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
    {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC},
    {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9F, 0x0178},
    {0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xF0, 0x011F}, {0xFD, 0x0131},
    {0xFE, 0x015F},
};
static_assert(std::size(kSpecial) == 31);

struct CodePageTables
{
    std::array<char16_t, 256> toChar{};
    // Sorted by character for the reverse lookup of the 31 special characters.
    std::array<SpecialByte, 31> byChar{};

    constexpr CodePageTables()
    {
        for (int b = 0; b < 256; ++b)
            toChar[size_t(b)] = char16_t(b);
        for (const SpecialByte &s : kSpecial)
            toChar[s.byte] = s.ch;
        for (size_t i = 0; i < 31; ++i)
            byChar[i] = kSpecial[i];
        std::sort(byChar.begin(), byChar.end(),
                  [](const SpecialByte &a, const SpecialByte &b) { return a.ch < b.ch; });
    }
};

constexpr CodePageTables kTables;

} // namespace

QChar CodePageByteToChar(uint8_t b)
{
    return QChar(kTables.toChar[b]);
}

uint8_t CharToCodePageByte(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x011E) { // the lowest of the 31 special characters
        const auto &t = kTables.byChar;
        auto it = std::lower_bound(t.begin(), t.end(), u,
                                   [](const SpecialByte &s, char16_t v) { return s.ch < v; });
        if (it != t.end() && it->ch == u)
            return it->byte;
    }
    // Every other character keeps its low byte (Latin-1 letters included).
    return uint8_t(u & 0xFF);
}

bool CodePageCarries(QChar c)
{
    return !c.isSurrogate() && CodePageByteToChar(CharToCodePageByte(c)) == c;
}
