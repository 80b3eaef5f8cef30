// Lobby answers: packet bytes in, callbacks and screen events out.
#include "tests/support/TrafficHarness.h"

#include "protocol/session/handlers/LobbyHandlers.h"
#include "protocol/session/requests/LobbyRequests.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace tt;

namespace {
QString T(int n) { return GetUiText(n); }
} // namespace

TEST(LobbyHandlers, OwnPictureWithAndWithoutBytes)
{
    Kayit k;
    k.dmb->Nickim = "ALI";
    k.dmb->cinsiyetim = 1;
    k.dmb->yasim = 30;
    k.dmb->sehrim = "Izmir";
    ASSERT_TRUE(k.ver(P().u8(0x2c).i32(0)));
    ASSERT_EQ(k.resimler.size(), 1u);
    EXPECT_EQ(k.resimler[0].stream, nullptr);
    EXPECT_EQ(k.resimler[0].tur, 1);
    EXPECT_TRUE(k.resimler[0].sadece);
    EXPECT_EQ(k.resimler[0].nick, "ALI");
    EXPECT_EQ(k.resimler[0].yas, 30);
    EXPECT_EQ(k.resimler[0].sehir, "Izmir");

    ASSERT_TRUE(k.ver(P().u8(0x2c).i32(3).raw({7, 8, 9})));
    ASSERT_EQ(k.resimler.size(), 2u);
    ASSERT_NE(k.resimler[1].stream, nullptr);
    EXPECT_EQ(k.resimler[1].stream->bytes(), (Bytes{7, 8, 9}));
}

TEST(LobbyHandlers, PictureLengthBeyondThePacketEndsItBeforeAllocating)
{
    Kayit k;
    // 2 GiB announced, 3 bytes present: a read error, no callback.
    EXPECT_FALSE(k.ver(P().u8(0x2c).i32(0x7fffffff).raw({1, 2, 3})));
    EXPECT_FALSE(k.ver(P().u8(0x2c).i32(4).raw({1, 2, 3})));
    EXPECT_TRUE(k.resimler.empty());
    EXPECT_FALSE(k.ver(P().u8(0xbb).str("ali").i32(1000).raw({1})));
    EXPECT_TRUE(k.resimler.empty());
}

TEST(LobbyHandlers, ProfileIn101ReadsTheFiveCountersBeforeThePicture)
{
    Kayit k;
    ASSERT_TRUE(k.ver(P().u8(0x2e).u8(1).str("veli").u8(1).u8(25).str("Ankara").i32(10).i32(20).i32(30).i32(40).u8(2)
                           .i32(2).raw({0xFF, 0xD8})));
    ASSERT_EQ(k.resimler.size(), 1u);
    const Resim &r = k.resimler[0];
    EXPECT_FALSE(r.sadece);
    EXPECT_EQ(r.nick, "veli");
    EXPECT_EQ(r.cinsiyet, 1);
    EXPECT_EQ(r.yas, 25);
    EXPECT_EQ(r.sehir, "Ankara");
    EXPECT_EQ(r.bakan, 10);
    EXPECT_EQ(r.ozel, 20);
    EXPECT_EQ(r.begenen, 30);
    EXPECT_EQ(r.begenmeyen, 40);
    EXPECT_EQ(r.begendim, 2);
    EXPECT_EQ(r.stream->bytes(), (Bytes{0xFF, 0xD8}));
    EXPECT_EQ(k.sonAkis->remaining(), 0u);
}

TEST(LobbyHandlers, ProfileDailyLimitReadsNothingMore)
{
    Kayit k;
    ASSERT_TRUE(k.ver(P().u8(0x2e).u8(0).str("junk")));
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(16, {T(173)})}));
    EXPECT_EQ(k.sonAkis->position(), 2u);
    EXPECT_TRUE(k.resimler.empty());
}

TEST(LobbyHandlers, ProfileInTheChatGameTakesOwnOrListedDetails)
{
    Kayit k(xxChat);
    k.dmb->Nickim = "ALI";
    k.dmb->cinsiyetim = 1;
    k.dmb->yasim = 40;
    k.dmb->sehrim = "Bursa";
    TChatKisi c;
    c.Nick = "ayse";
    c.Cinsiyet = 2;
    c.Yas = 22;
    c.Sehir = "Van";
    k.liste->Ekle(c, false, 0, 0);
    ASSERT_TRUE(k.ver(P().u8(0x2e).u8(1).str("ALI").i32(0)));
    ASSERT_TRUE(k.ver(P().u8(0x2e).u8(1).str("ayse").i32(0)));
    ASSERT_TRUE(k.ver(P().u8(0x2e).u8(1).str("yok").i32(0)));
    ASSERT_EQ(k.resimler.size(), 3u);
    EXPECT_EQ(k.resimler[0].sehir, "Bursa");
    EXPECT_EQ(k.resimler[0].yas, 40);
    EXPECT_EQ(k.resimler[1].sehir, "Van");
    EXPECT_EQ(k.resimler[1].cinsiyet, 2);
    EXPECT_EQ(k.resimler[2].sehir, "");
    EXPECT_EQ(k.resimler[2].yas, 0);
}

TEST(LobbyHandlers, OtherRooms)
{
    {
        Kayit k;
        ASSERT_TRUE(k.ver(P().u8(0x48).raw({'A', ',', 'B', '|', 'C', '|', '|', 'x'})));
        // A single "|" is dropped; the entries are "A" and "BC".
        EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(28, {"?", "1"}), E(28, {"A", "0"}), E(28, {"BC", "0"}),
                                                E(28, {"?", "2"})}));
        EXPECT_EQ(k.sonAkis->remaining(), 1u);
    }
    {
        Kayit k;
        ASSERT_TRUE(k.ver(P().u8(0x48).raw({'|', '|'})));
        EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(28, {"?", "1"}), E(28, {"?", "2"})}));
    }
    {
        // 2000 characters without "|": reading stops after the 1501st.
        Kayit k;
        Bytes run(2000, 'r');
        ASSERT_TRUE(k.ver(P().u8(0x48).raw(run)));
        EXPECT_EQ(k.sonAkis->position(), 1u + 1501u);
        ASSERT_EQ(k.olaylar.size(), 3u);
        EXPECT_EQ(k.olaylar[1].s[0].size(), 1501);
    }
    {
        // A run that ends with the packet (no "||", under the cap): a read error, no events.
        Kayit k;
        EXPECT_FALSE(k.ver(P().u8(0x48).raw({'a', 'b'})));
        EXPECT_TRUE(k.olaylar.empty());
    }
}

TEST(LobbyHandlers, LastSeen)
{
    Kayit k;
    ASSERT_TRUE(k.ver(P().u8(0x3f).str("30.12.1899")));
    ASSERT_TRUE(k.ver(P().u8(0x3f).str("01.02.2024 10:00")));
    EXPECT_EQ(k.olaylar[0], E(16, {" " + T(183) + ": " + T(549)}));
    EXPECT_EQ(k.olaylar[1], E(16, {" " + T(183) + ": 01.02.2024 10:00"}));
    Kayit c(xxChat);
    ASSERT_TRUE(c.ver(P().u8(0x3f).str("x")));
    EXPECT_EQ(c.olaylar[0], E(16, {T(184) + " " + T(183) + ": x"}));
}

TEST(LobbyHandlers, FriendAndOfflineResults)
{
    Kayit k;
    ASSERT_TRUE(k.ver(P().u8(0x30).u8(1).str("ali")));
    ASSERT_TRUE(k.ver(P().u8(0x30).u8(2).str("ali")));
    ASSERT_TRUE(k.ver(P().u8(0x30).u8(3).str("ali")));
    EXPECT_EQ(k.sonAkis->position(), 2u); // result 3: the nick is not read
    ASSERT_TRUE(k.ver(P().u8(0x31).str("ali")));
    for (uint8_t r = 0; r <= 4; ++r)
        ASSERT_TRUE(k.ver(P().u8(0x36).u8(r).str("veli")));
    EXPECT_EQ(k.sonAkis->remaining(), 0u); // result 4 still reads the nick
    ASSERT_TRUE(k.ver(P().u8(0x37).i32(0)));
    ASSERT_TRUE(k.ver(P().u8(0x37).i32(5)));
    const std::vector<Olay> want = {
            E(16, {"ali " + T(187) + "!"}),
            E(16, {T(186) + "!"}),
            E(16, {"ali " + T(188)}),
            E(16, {"Nick:veli  " + T(192)}),
            E(16, {"Nick:veli  " + T(193)}),
            E(16, {"Nick:veli  " + T(194)}),
            E(16, {"Nick:veli  " + T(195)}),
            E(29, {"5 " + T(196)}),
    };
    EXPECT_EQ(k.olaylar, want);
}

TEST(LobbyHandlers, OfflineListsAndFriendListAreValueLists)
{
    Kayit k;
    ASSERT_TRUE(k.ver(P().u8(0x38).u8(0)));
    EXPECT_TRUE(k.listeler.empty()); // count 0: no callback
    ASSERT_TRUE(k.ver(P().u8(0x33).u8(0)));
    ASSERT_EQ(k.listeler.size(), 1u); // count 0: the callback with an empty list
    EXPECT_EQ(k.listeler[0].first, 0x33);
    EXPECT_TRUE(k.listeler[0].second.empty());

    ASSERT_TRUE(k.ver(P().u8(0x38).u8(2).str("ali").f64(43832.5).str("veli").f64(0.0)));
    ASSERT_EQ(k.listeler.size(), 2u);
    EXPECT_EQ(k.listeler[1].first, 0x38);
    ASSERT_EQ(k.listeler[1].second.size(), 2u);
    EXPECT_EQ(k.listeler[1].second[0].Kimden, "ali");
    EXPECT_EQ(k.listeler[1].second[0].zaman, QDateTime(QDate(2020, 1, 2), QTime(12, 0)));
    EXPECT_EQ(k.listeler[1].second[1].Kimden, "veli");

    ASSERT_TRUE(k.ver(P().u8(0x39).str("ali").str("selam").f64(43832.5)));
    ASSERT_EQ(k.listeler.size(), 3u);
    EXPECT_EQ(k.listeler[2].first, 0x39);
    EXPECT_EQ(k.listeler[2].second,
              (TMesajListesi{TMesaj{"ali", QDateTime(QDate(2020, 1, 2), QTime(12, 0)), "selam", 43832.5}}));

    ASSERT_TRUE(k.ver(P().u8(0x33).u8(2).str("a").str("b")));
    ASSERT_EQ(k.listeler[3].second.size(), 2u);
    EXPECT_EQ(k.listeler[3].second[1].Kimden, "b");
    EXPECT_TRUE(k.listeler[3].second[1].mesaj.isEmpty());

    // A count beyond the packet ends it without a callback.
    EXPECT_FALSE(k.ver(P().u8(0x38).u8(200).str("a").f64(1)));
    EXPECT_EQ(k.listeler.size(), 4u);
}

TEST(LobbyHandlers, TopLists)
{
    Kayit k;
    // An empty list begins and ends with nothing between, so the wait for it ends.
    ASSERT_TRUE(k.ver(P().u8(0x49).u8(0)));
    ASSERT_TRUE(k.ver(P().u8(0x5c).u8(0)));
    ASSERT_TRUE(k.ver(P().u8(0x49).u8(2).i32(3000).str("a").i32(2500).str("b")));
    ASSERT_TRUE(k.ver(P().u8(0x5c).u8(1).i32(77).u8(9).str("c")));
    const std::vector<Olay> want = {
            E(41, {"1", "1"}), E(41, {"0", "1"}), E(41, {"1", "2"}), E(41, {"0", "2"}),
            E(41, {"1", "1"}), E(42, {"a", "3000", "1"}), E(42, {"b", "2500", "1"}), E(41, {"0", "1"}),
            E(41, {"1", "2"}), E(42, {"c", "77", "2"}), E(41, {"0", "2"}),
    };
    EXPECT_EQ(k.olaylar, want);
}

// A list cut short shows none of its rows and still ends, so the button that asked for it is
// given back; the read error ends the packet.
TEST(LobbyHandlers, ATopListCutShortShowsNoRowAndEnds)
{
    struct Durum
    {
        const char *ad;
        Bytes paket;
        const char *tur;
    };
    const Durum durumlar[] = {
        {"scores: 10 announced, 2 sent", P().u8(0x49).u8(10).i32(3000).str("a").i32(2500).str("b").b, "1"},
        {"scores: no count", P().u8(0x49).b, "1"},
        {"scores: a nick cut", P().u8(0x49).u8(1).i32(3000).u8(5).raw({'a', 'b'}).b, "1"},
        {"wins: 3 announced, 1 and a half sent", P().u8(0x5c).u8(3).i32(77).u8(9).str("c").i32(5).b, "2"},
        {"most liked: 1 of 10 sent", P().u8(0).u8(0).u8(11).str("a").i32(1).b, "3"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Kayit k;
        EXPECT_FALSE(k.ver(d.paket));
        EXPECT_EQ(k.olaylar, std::vector<Olay>{E(41, {"0", d.tur})});
    }
}

TEST(LobbyHandlers, AnOfflineMessageIsAskedForWithTheTimeItsHeaderCameWith)
{
    // A header's time goes back bit for bit, whatever the local zone makes of it: a time finer
    // than a millisecond, a time in the hour summer time skips in Berlin (2024-03-31 02:30, no
    // local time at all), junk. The header passes through the handler into the list the room
    // shows; the room asks with the list's value.
    const QByteArray eskiTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    for (double deger : {45000.000142889803, 45382.104166666664, 43832.5, -1.25, 1e300}) {
        Kayit k;
        ASSERT_TRUE(k.ver(P().u8(0x38).u8(1).str("ali").f64(deger)));
        ASSERT_EQ(k.listeler.size(), 1u);
        ASSERT_EQ(k.listeler[0].second.size(), 1u);
        const TMesaj &m = k.listeler[0].second[0];
        Bytes beklenen{0x39, 3, 'a', 'l', 'i'};
        const auto *d = reinterpret_cast<const uint8_t *>(&deger);
        beklenen.insert(beklenen.end(), d, d + sizeof deger);
        EXPECT_EQ(OfflineMesajOkuPaketi(m.Kimden, m.zamanDeger)->bytes(), beklenen) << deger;
    }
    if (eskiTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", eskiTz);
    tzset();
}
