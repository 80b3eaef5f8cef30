/*
 * Pins the byte layout and equality of the table options record, then the copying and default
 * values of the other shared records and the signature of the table-opening callback.
 */
#include "protocol/SharedRecords.h"

#include <gtest/gtest.h>

TEST(SharedRecords, TableOptionsEqualOnlyWhenAllFourteenBytesAre)
{
    std::array<uint8_t, 14> base{};
    // Values 1 to 14 make each byte distinct, so a field read from the wrong place shows:
    // bitisleIlgili must be 8, the byte at index 7.
    for (size_t i = 0; i < 14; ++i)
        base[i] = uint8_t(i + 1);
    const TMasaRec a = TMasaRec::fromBytes(base);
    EXPECT_EQ(a.toBytes(), base);
    EXPECT_EQ(a.oyunbasladi, 1);
    EXPECT_EQ(a.bloflu, 14);
    EXPECT_EQ(a.bitisleIlgili, 8);
    EXPECT_TRUE(a == TMasaRec::fromBytes(base));
    for (size_t i = 0; i < 14; ++i) {
        auto changed = base;
        // Flipping the top bit keeps the byte non-zero, so a comparison that only looked at zero
        // or non-zero would fail here.
        changed[i] ^= 0x80;
        EXPECT_FALSE(a == TMasaRec::fromBytes(changed)) << "byte " << i;
    }
}

TEST(SharedRecords, ValueSemantics)
{
    TMesajListesi list;
    list.push_back({QStringLiteral("ali"), QDateTime(), QStringLiteral("selam")});
    TMesajListesi copy = list;
    copy[0].mesaj = QStringLiteral("x");
    EXPECT_EQ(list[0].mesaj, QStringLiteral("selam"));

    TCaySimit cay{};
    EXPECT_EQ(sizeof(cay), 8u);
    TOyunKisi k;
    EXPECT_FALSE(k.yazmaIstegiYolladim);
    EXPECT_EQ(k.KacilanSayisi, 0u);

    int calls = 0;
    TMasaAcProc proc = [&](uint8_t masa, const QString &, int32_t, uint8_t, uint8_t,
                           const TMasaRec &rec, bool, bool) { calls += masa + rec.puanli; };
    TMasaRec rec;
    rec.puanli = 1;
    proc(3, QStringLiteral("n"), 0, 1, 1, rec, false, true);
    EXPECT_EQ(calls, 4);
}
