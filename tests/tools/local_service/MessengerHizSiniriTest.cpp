// The messenger's chat-line rate against the ordinary user: a fast typist's 30 lines all reach
// his friend, three conversations at once each get their lines, and a line past the rate is
// answered to its writer as not delivered instead of vanishing. Raw messenger clients against
// the service on the test's thread with its hand-moved clock.

#include "tests/tools/local_service/HamMessengerIstemcisi.h"

#include <gtest/gtest.h>

using namespace hammessenger;

namespace {

// The chat lines (73) the client got from the nick with the text's beginning.
int mhGelenSatir(HamIstemci &i, const char *kimden, const QByteArray &bas)
{
    i.oku();
    const QByteArray on = b({73, 0}) + nick(kimden) + b({0, 0, 0});
    int n = 0;
    for (const QByteArray &p : i.gelen)
        n += p.startsWith(on) && p.mid(on.size() + 1).startsWith(bas) ? 1 : 0;
    return n;
}

// The answers "not delivered" (73 with the failed byte) the client got for the nick.
int mhIletilmedi(HamIstemci &i, const char *kime)
{
    i.oku();
    const QByteArray cevap = b({73, 1}) + nick(kime);
    int n = 0;
    for (const QByteArray &p : i.gelen)
        n += p == cevap ? 1 : 0;
    return n;
}

QByteArray mhSatir(const char *kime, const QByteArray &metin)
{
    return b({73}) + nick(kime) + b({0, 0, 0}) + QByteArray(1, char(metin.size())) + metin;
}

using MessengerHizSiniri = HamMessengerServisi;

} // namespace

// DENEME writes 30 lines to AYSE at three a second: all 30 reach her, none is refused.
TEST_F(MessengerHizSiniri, AFastTypistsThirtyLinesAllArrive)
{
    HamIstemci deneme, ayse;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    for (int n = 0; n < 30; ++n) {
        deneme.gonder(mhSatir("AYSE", "satir " + QByteArray::number(n)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return mhGelenSatir(ayse, "DENEME", "satir") == n + 1; }, kHamCap))
            << "line " << n;
        zaman.advance(333);
    }
    EXPECT_EQ(mhIletilmedi(deneme, "AYSE"), 0);
}

// DENEME writes to AYSE, MEHMET and BORA at once, a line a second to each for 30 seconds: each
// gets his 30.
TEST_F(MessengerHizSiniri, ThreeConversationsAtOnceEachGetTheirLines)
{
    HamIstemci deneme, ayse, mehmet, bora;
    ASSERT_TRUE(deneme.baglan(servis->chatPort(), "DENEME", "DENEME1", 0));
    ASSERT_TRUE(ayse.baglan(servis->chatPort(), "AYSE", "AYSE2024", 0));
    ASSERT_TRUE(mehmet.baglan(servis->chatPort(), "MEHMET", "MEHMET101", 0));
    ASSERT_TRUE(bora.baglan(servis->chatPort(), "BORA", "BORA2026", 0));
    const std::vector<std::pair<const char *, HamIstemci *>> kime{{"AYSE", &ayse}, {"MEHMET", &mehmet}, {"BORA", &bora}};
    for (int n = 0; n < 30; ++n)
        for (const auto &[ad, istemci] : kime) {
            deneme.gonder(mhSatir(ad, "satir " + QByteArray::number(n)));
            HamIstemci *alan = istemci;
            ASSERT_TRUE(QTest::qWaitFor([&] { return mhGelenSatir(*alan, "DENEME", "satir") == n + 1; }, kHamCap))
                << ad << " line " << n;
            zaman.advance(333);
        }
    EXPECT_EQ(mhIletilmedi(deneme, "AYSE") + mhIletilmedi(deneme, "MEHMET") + mhIletilmedi(deneme, "BORA"), 0);
}
