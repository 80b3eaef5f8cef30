// The line framing of the page viewer's channel: however the bytes are cut into reads, whole lines
// within the limit come out, and a line past the limit is dropped whole (its tail never comes out
// as a line of its own), with the buffer never holding more than the limit.

#include "common/SatirCercevesi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SatirCercevesi, LinesPastTheLimitAreDroppedWholeAtEveryCut)
{
    constexpr qsizetype kSinir = 16;
    const std::string uzun(40, 'x');
    struct Durum
    {
        const char *ad;
        std::string veri;
        std::vector<std::string> satirlar;
        int dusen;
    };
    const std::vector<Durum> durumlar = {
        {"short lines", "hazir\nbitti 1 a\n", {"hazir", "bitti 1 a"}, 0},
        {"exactly the limit", std::string(16, 'a') + "\nb\n", {std::string(16, 'a'), "b"}, 0},
        {"one past the limit", std::string(17, 'a') + "\nb\n", {"b"}, 1},
        {"a command as the tail", uzun + "bitti 1 http://x/\nbitti 0 y\n", {"bitti 0 y"}, 1},
        {"two long lines", uzun + "\n" + uzun + "adres z\nson\n", {"son"}, 2},
        {"an unfinished line is held", "a\nbitti", {"a"}, 0},
        {"empty lines", "\n\na\n", {"", "", "a"}, 0},
    };
    for (const Durum &d : durumlar)
        for (size_t parca = 1; parca <= d.veri.size(); ++parca) {
            SCOPED_TRACE(std::string(d.ad) + ", reads of " + std::to_string(parca));
            TSatirCercevesi c(kSinir);
            std::vector<std::string> cikan;
            int dusen = 0;
            for (size_t i = 0; i < d.veri.size(); i += parca) {
                dusen += c.ekle(d.veri.data() + i, qsizetype(std::min(parca, d.veri.size() - i)),
                                [&](const QByteArray &s) { cikan.push_back(s.toStdString()); });
                EXPECT_LE(c.bekleyen(), kSinir);
            }
            EXPECT_EQ(cikan, d.satirlar);
            EXPECT_EQ(dusen, d.dusen);
        }
}
