// Camera and sound packets, the extended family and the network picture decoder.
#include "tests/support/TrafficHarness.h"

#include "ui/base/ResourceHelpers.h"
#include "ui/base/AgResmi.h"
#include "protocol/session/handlers/CameraHandlers.h"
#include "protocol/session/handlers/ExtendedHandlers.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

using namespace tt;

TEST(CameraHandlers, StateMarkerIsTheByteOneNotTheCharacter)
{
    Kayit k;
    ASSERT_TRUE(k.ver(P().u8(0xc5).raw({4, 0x01, 'a', 'l', 'i'})));
    ASSERT_TRUE(k.ver(P().u8(0xc5).raw({4, '1', 'a', 'l', 'i'})));
    ASSERT_TRUE(k.ver(P().u8(0xc5).raw({0})));    // empty: ignored
    ASSERT_TRUE(k.ver(P().u8(0xc5).raw({1, 1}))); // a marker without a nick: ignored
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(33, {"ali", "1"}), E(33, {"ali", "0"})}));
    EXPECT_EQ(k.log, (QStringList{"KameraDegerSet ali 1", "E33", "KameraDegerSet ali 0", "E33"}));
}

TEST(CameraHandlers, FramesAndSound)
{
    Kayit k;
    ASSERT_TRUE(k.ver(P().u8(0xa2)));
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(35)}));
    // Length 0: nothing else happens.
    ASSERT_TRUE(k.ver(P().u8(0xbb).str("ali").i32(0).u8(0x55)));
    EXPECT_TRUE(k.resimler.empty());
    EXPECT_EQ(k.sonAkis->remaining(), 1u);
    // A frame: tur 2, the stream at its end; the receiver keeps it.
    ASSERT_TRUE(k.ver(P().u8(0xbb).str("ali").i32(3).raw({1, 2, 3})));
    ASSERT_EQ(k.resimler.size(), 1u);
    EXPECT_EQ(k.resimler[0].tur, 2);
    EXPECT_EQ(k.resimler[0].nick, "ali");
    EXPECT_EQ(k.resimler[0].cinsiyet, 1);
    EXPECT_EQ(k.resimler[0].yas, 1);
    EXPECT_EQ(k.resimler[0].stream->position(), 3u);
    EXPECT_EQ(k.resimler[0].stream.use_count(), 1); // only the receiver holds it
    // Sound of 4000 bytes: tur 4, the stream at 0.
    ASSERT_TRUE(k.ver(P().u8(0xc1).str("ali").i32(4000).raw(Bytes(4000, 0x7f))));
    ASSERT_EQ(k.resimler.size(), 2u);
    EXPECT_EQ(k.resimler[1].tur, 4);
    EXPECT_EQ(k.resimler[1].stream->size(), 4000u);
    EXPECT_EQ(k.resimler[1].stream->position(), 0u);
    // A length beyond the packet or negative.
    EXPECT_FALSE(k.ver(P().u8(0xc1).str("ali").i32(4001).raw(Bytes(4000, 0))));
    ASSERT_TRUE(k.ver(P().u8(0xbb).str("ali").i32(-1)));
    EXPECT_EQ(k.resimler.size(), 2u);
}

TEST(NetworkPictures, JpegOnlyWithSizeAndAllocationLimits)
{
    QImage img(32, 16, QImage::Format_RGB32);
    img.fill(Qt::blue);
    TStreamPtr jpg = BitmapToJpegStream(img, 80);
    ASSERT_GT(jpg->size(), 0u);
    const QImage ok = AgResminiCoz(*jpg);
    EXPECT_EQ(ok.size(), QSize(32, 16));
    // Too large for the limits: refused from the header, before decoding.
    TAgResmiSinirlari kucuk;
    kucuk.enBuyuk = QSize(16, 16);
    EXPECT_TRUE(AgResminiCoz(*jpg, kucuk).isNull());
    // A PNG is not taken for a JPEG.
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    EXPECT_TRUE(AgResminiCoz(TMemoryStream(png)).isNull());
    // Garbage and a truncated JPEG.
    EXPECT_TRUE(AgResminiCoz(TMemoryStream(Bytes{0xFF, 0xD8, 0xFF})).isNull());
    EXPECT_TRUE(AgResminiCoz(TMemoryStream()).isNull());
    // A JPEG header that claims 65000 x 65000 pixels is refused without a huge allocation.
    Bytes huge(jpg->bytes());
    for (size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && (huge[i + 1] == 0xC0 || huge[i + 1] == 0xC2)) {
            huge[i + 5] = 0xFD;
            huge[i + 6] = 0xE8;
            huge[i + 7] = 0xFD;
            huge[i + 8] = 0xE8;
            break;
        }
    TAgResmiSinirlari genis;
    genis.enBuyuk = QSize(70000, 70000);
    EXPECT_TRUE(AgResminiCoz(TMemoryStream(huge), genis).isNull());
}

TEST(ExtendedHandlers, RoutingByGameByte)
{
    Kayit k;
    ASSERT_TRUE(k.ver(P().u8(0x00).u8(8).raw({1, 2, 3})));
    ASSERT_EQ(k.oyunPaketleri.size(), 1u);
    EXPECT_EQ(k.oyunPaketleri[0].baslik, 0x00);
    EXPECT_EQ(k.oyunPaketleri[0].konum, 2u);
    // 0 and 200 both reach the common family (sub-code 8: special points).
    ASSERT_TRUE(k.ver(P().u8(0x00).u8(0).u8(8).i32(77)));
    EXPECT_EQ(k.dmb->OzelPuanim, 77);
    ASSERT_TRUE(k.ver(P().u8(0x00).u8(200).u8(8).i32(78)));
    EXPECT_EQ(k.dmb->OzelPuanim, 78);
    EXPECT_EQ(k.oyunPaketleri.size(), 1u);
    // Unknown sub-codes read nothing more.
    for (uint8_t sub : {1, 3, 6, 14, 255}) {
        ASSERT_TRUE(k.ver(P().u8(0x00).u8(0).u8(sub).u8(0xEE)));
        EXPECT_EQ(k.sonAkis->remaining(), 1u);
    }
    ASSERT_TRUE(k.ver(P().u8(0x00).u8(1).u8(99).u8(0xEE)));
    EXPECT_EQ(k.sonAkis->remaining(), 1u);
    EXPECT_TRUE(k.olaylar.empty());
}

TEST(ExtendedHandlers, CommonFamily)
{
    Kayit k;
    k.dmb->Nickim = "BEN";
    k.dmb->Puanim = 5;
    const std::vector<std::pair<Bytes, std::vector<Olay>>> cases = {
            {P().u8(0).u8(0).u8(0).u8(1).str("01.01.2030").b, {E(44, {"01.01.2030", "1"})}},
            {P().u8(0).u8(0).u8(2).i32(3).i32(-1).b, {E(73)}},
            {P().u8(0).u8(0).u8(4).u8(1).str("ali").b, {E(78, {"ali", "1", "1"})}},
            {P().u8(0).u8(0).u8(5).str("ali").b, {E(78, {"ali", "2"})}},
            {P().u8(0).u8(0).u8(7).u8(4).str("cay").u8(2).b, {E(80, {"cay", "4", "2"})}},
            {P().u8(0).u8(0).u8(9).str("ali").u8(1).i32(900).b, {E(79, {"ali", "1", "900"})}},
            {P().u8(0).u8(0).u8(9).str("BEN").u8(1).i32(900).b, {}},
            {P().u8(0).u8(0).u8(9).str("BEN").u8(2).i32(4).b, {}},
            {P().u8(0).u8(0).u8(10).str("x").u8(1).u8(1).i32(1).i32(2).b, {}},
            {P().u8(0).u8(0).u8(10).str("x").u8(1).u8(0).b, {}},
            {P().u8(0).u8(0).u8(12).str("ali").u8(1).b, {E(78, {"ali", "3", "1"})}},
            {P().u8(0).u8(0).u8(13).u8(0).b, {E(77, {"0", "", ""})}},
            {P().u8(0).u8(0).u8(13).u8(1).str("user").str("pw").b, {E(77, {"1", "user", "pw"})}},
    };
    for (const auto &[in, want] : cases) {
        k.olaylar.clear();
        ASSERT_TRUE(k.ver(in));
        EXPECT_EQ(k.olaylar, want) << int(in[2]);
        EXPECT_EQ(k.sonAkis->remaining(), 0u) << int(in[2]);
    }
    EXPECT_EQ(k.dmb->HemenOynaOda, 3);
    EXPECT_EQ(k.dmb->HemenOynaMasa, -1);
    EXPECT_EQ(k.dmb->Puanim, 900);
    EXPECT_EQ(k.dmb->KacilanSayim, 4u);
    // A negative count does not wrap the unsigned field.
    ASSERT_TRUE(k.ver(P().u8(0).u8(0).u8(9).str("BEN").u8(2).i32(-3)));
    EXPECT_EQ(k.dmb->KacilanSayim, 0u);
}

TEST(ExtendedHandlers, MostPopularAlwaysReadsTenRows)
{
    Kayit k;
    P p;
    p.u8(0).u8(0).u8(11);
    for (int i = 0; i < 10; ++i)
        p.str(std::string(1, char('a' + i))).i32(i);
    ASSERT_TRUE(k.ver(p));
    ASSERT_EQ(k.olaylar.size(), 12u);
    EXPECT_EQ(k.olaylar.front(), E(41, {"1", "3"}));
    EXPECT_EQ(k.olaylar[10], E(42, {"j", "9", "3"}));
    EXPECT_EQ(k.olaylar.back(), E(41, {"0", "3"}));
    // Cut short: no row is shown; the list's end alone gives the asking button back.
    Kayit t;
    ASSERT_FALSE(t.ver(P().u8(0).u8(0).u8(11).str("a").i32(1)));
    EXPECT_EQ(t.olaylar, std::vector<Olay>{E(41, {"0", "3"})});
}

TEST(ExtendedHandlers, ChatFamily)
{
    Kayit k(xxChat);
    TChatKisi c;
    c.Nick = "ali";
    k.liste->Ekle(c, false, 0, 0);
    const Bytes soru = P().u8(0).u8(1).u8(1).str("q").str("a").str("b").str("c").str("d").i32(42).b;
    ASSERT_TRUE(k.ver(soru, true)); // replay: skipped, nothing read
    EXPECT_EQ(k.sonAkis->position(), 3u);
    EXPECT_TRUE(k.log.isEmpty());
    ASSERT_TRUE(k.ver(soru));
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(2).u8(3).str("x").str("y").str("z").i32(5).i32(6), true));
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(2).u8(3).str("x").str("y").str("z").i32(5).i32(6)));
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(4).u8(2).str("ali")));
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(5).str("ali")));
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(6).str("ali").u8(1)));
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(8).u8(1).str("ali")));
    EXPECT_EQ(k.log, (QStringList{"Soru q 42", "Cevap 3 x 5 6", "ChatDurumDegisti ali 2", "E34", "E36",
                                  "SetChatFotoGonderebilir ali 1", "E40"}));
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(34, {"ali"}), E(36, {"ali", "1"}), E(40, {"ali", "1"})}));
}

TEST(ExtendedHandlers, ChatOffers)
{
    Kayit k(xxChat);
    TChatKisi c;
    c.Nick = "ali";
    k.liste->Ekle(c, false, 0, 0);
    c.Nick = "kotu";
    k.liste->Ekle(c, false, 0, 0);
    k.liste->bloklu << "kotu";
    // Not listed: nothing after the nick is read.
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(7).u8(3).u8(3).str("yok").i32(2).raw({1, 2})));
    EXPECT_EQ(k.sonAkis->remaining(), 6u);
    // Blocked nick making an offer: the blocked notice, nothing shown.
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(7).u8(1).u8(3).str("kotu")));
    // Kind 3 / answer 3 with a photo: tur 3 to the picture callback.
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(7).u8(3).u8(3).str("ali").i32(2).raw({0xFF, 0xD8})));
    // With length 0: event 37 with "3".
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(7).u8(3).u8(3).str("ali").i32(0)));
    // Kind 1, answer 2: event 38 "1 2"; kind 2 answer 3: event 37.
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(7).u8(1).u8(2).str("ali")));
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(7).u8(2).u8(3).str("ali")));
    EXPECT_EQ(k.log, (QStringList{"Ozel 3 kotu", "Jpeg3", "E37", "E38", "E37"}));
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(37, {"ali", "3"}), E(38, {"ali", "1 2"}), E(37, {"ali", "2"})}));
    ASSERT_EQ(k.resimler.size(), 1u);
    EXPECT_EQ(k.resimler[0].stream->bytes(), (Bytes{0xFF, 0xD8}));
    // A photo length beyond the packet ends it.
    EXPECT_FALSE(k.ver(P().u8(0).u8(1).u8(7).u8(3).u8(3).str("ali").i32(100).raw({1})));
}

TEST(ExtendedHandlers, BlockedOfferWithoutATargetUsesTheSessionsNoticeSender)
{
    Kayit k(xxChat, false);
    TChatKisi c;
    c.Nick = "kotu";
    k.liste->Ekle(c, false, 0, 0);
    k.liste->bloklu << "kotu";
    ASSERT_TRUE(k.ver(P().u8(0).u8(1).u8(7).u8(1).u8(3).str("kotu")));
    EXPECT_TRUE(k.olaylar.empty()); // nothing shown; the notice went to the (unconnected) sender
}
