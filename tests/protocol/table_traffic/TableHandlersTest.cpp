// Table traffic: packet bytes in, callbacks, session fields and screen events out.
#include "tests/support/TrafficHarness.h"

#include "protocol/TableOptions.h"
#include "protocol/session/handlers/TableHandlers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tt;

namespace {

QString masaT(int n) { return GetUiText(n); }

TOyunKisi kisi(const QString &nick, int32_t puan = 0, uint8_t ikon = 0)
{
    TOyunKisi k;
    k.Nick = nick;
    k.Puan = puan;
    k.ImageNo = ikon;
    return k;
}

const Bytes kKamera4 = {1, 0, 1, 0};
const Bytes kHediye8 = {5, 0, 6, 0, 7, 0, 8, 0};

} // namespace

TEST(TableHandlers, TableOpenedListsTheOwnersTableAndForgetsTheThrownOffMark)
{
    Kayit k;
    k.liste->Ekle(kisi("ali", 1234, 9), false, 0, 0);
    k.dmb->atildigimMasaNo = 5;
    TMasaRec rec = DefaultTableOptions(xx101, true);
    rec.oyunbasladi = 1; // whatever the wire says, a new table is not running
    TStreamPtr opts = BuildOpenTablePacket(xx101, rec);
    Bytes body(opts->bytes().begin() + 1, opts->bytes().end());
    ASSERT_TRUE(k.ver(P().u8(0x03).str("ali").u8(5).raw(body)));
    EXPECT_EQ(k.dmb->atildigimMasaNo, 0);
    ASSERT_EQ(k.masaAc.size(), 1u);
    const MasaAc &m = k.masaAc[0];
    EXPECT_EQ(m.masa, 5);
    EXPECT_EQ(m.nick, "ali");
    EXPECT_EQ(m.puan, 1234);
    EXPECT_EQ(m.ikon, 9);
    EXPECT_EQ(m.yer, 0);
    EXPECT_TRUE(m.tekrar);
    EXPECT_FALSE(m.odaya);
    // The options the game carries on the wire arrive; the running flag is cleared.
    EXPECT_EQ(m.ozellik.oyunbasladi, 0);
    rec.oyunbasladi = 0;
    EXPECT_EQ(BuildOpenTablePacket(xx101, m.ozellik)->bytes(), BuildOpenTablePacket(xx101, rec)->bytes());
    EXPECT_EQ(k.log.first(), "SetMasadakiDurumu ali 5 1 1 0"); // the list before the callback
    EXPECT_EQ(k.sonAkis->remaining(), 0u);
}

// The user's own new table: the room's list need not hold his own row, so his seat in the table
// list takes the score and avatar of his own profile (an avatar of 0 would leave a blank circle
// where the other clients, whose lists hold him, show his picture).
TEST(TableHandlers, TheUsersOwnTableTakesHisAvatarAndScoreWhenTheListDoesNotHoldHim)
{
    TMasaRec rec = DefaultTableOptions(xx101, true);
    TStreamPtr opts = BuildOpenTablePacket(xx101, rec);
    const Bytes body(opts->bytes().begin() + 1, opts->bytes().end());
    struct Durum
    {
        const char *sahip;
        bool satiriVar;
        int32_t puan;
        uint8_t ikon;
    };
    for (const Durum &d : {Durum{"DENEME", false, 1450, 17}, Durum{"DENEME", true, 1300, 5},
                           Durum{"ali", false, 0, 0}, Durum{"ali", true, 900, 9}}) {
        Kayit k;
        k.dmb->Nickim = QStringLiteral("DENEME");
        k.dmb->Puanim = 1450;
        k.dmb->ImageNom = 17;
        if (d.satiriVar)
            k.liste->Ekle(kisi(QString::fromLatin1(d.sahip), d.puan, d.ikon), false, 0, 0);
        ASSERT_TRUE(k.ver(P().u8(0x03).str(d.sahip).u8(5).raw(body)));
        ASSERT_EQ(k.masaAc.size(), 1u) << d.sahip;
        EXPECT_EQ(k.masaAc[0].nick, QString::fromLatin1(d.sahip));
        EXPECT_EQ(k.masaAc[0].puan, d.puan) << d.sahip << d.satiriVar;
        EXPECT_EQ(k.masaAc[0].ikon, d.ikon) << d.sahip << d.satiriVar;
    }
}

TEST(TableHandlers, PlayerLeftGuestPointsBecomeZero)
{
    Kayit k;
    ASSERT_TRUE(k.ver(P().u8(0x05).u8(3).str("ali").str("veli")));
    ASSERT_TRUE(k.ver(P().u8(0x05).u8(3).str("Misafir123").str("veli")));
    ASSERT_TRUE(k.ver(P().u8(0x05).u8(0).str("ali").str("")));
    EXPECT_EQ(k.olaylar[0], E(46, {"ali", "veli", "3", "20"}));
    EXPECT_EQ(k.olaylar[1], E(46, {"Misafir123", "veli", "3", IsGuestNick("Misafir123") ? "0" : "20"}));
    EXPECT_EQ(k.olaylar[2], E(46, {"ali", "", "0", "0"}));
    EXPECT_TRUE(k.log.contains("SetMasadakiDurumu ali 0 0 0 0"));
}

TEST(TableHandlers, OptionSpectatorSeatAndSeatChange)
{
    Kayit k;
    k.dmb->BenimMasaNo = 3;
    k.liste->Ekle(kisi("sahip"), false, 0, 0);
    k.liste->SetMasadakiDurumu("sahip", 3, 1, 1, 0);
    k.liste->Ekle(kisi("izl"), false, 0, 0);
    k.liste->SetMasadakiDurumu("izl", 3, 0, 0, 0);
    k.log.clear();
    ASSERT_TRUE(k.ver(P().u8(0x22).u8(3).u8(4).u8(1)));
    ASSERT_TRUE(k.ver(P().u8(0x0e).str("s1").u8(3)));
    ASSERT_TRUE(k.ver(P().u8(0x0e).str("s2").u8(4))); // another table: no event
    ASSERT_TRUE(k.ver(P().u8(0x08).str("p").u8(3).u8(2).u8(1))); // came back to a running game: 20 points
    ASSERT_TRUE(k.ver(P().u8(0x0b).str("izl").u8(3).u8(1)));   // a spectator takes a seat
    ASSERT_TRUE(k.ver(P().u8(0x0b).str("sahip").u8(3).u8(2))); // the owner changes seat
    const std::vector<Olay> want = {
            E(47, {"3", "4", "1"}),        E(48, {"s1", "3"}),           E(49, {"p", "3", "2"}),
            E(50, {"izl", "3", "1", "0"}), E(50, {"sahip", "3", "2", "1"}),
    };
    EXPECT_EQ(k.olaylar, want);
    EXPECT_TRUE(k.log.contains("MasasinaGeriGeldiPuaniniArttir p 20"));
    EXPECT_TRUE(k.log.contains("SetMasadakiDurumu p 3 1 0 2"));
    EXPECT_TRUE(k.log.contains("SetMasadakiDurumu sahip 3 1 1 2"));
    EXPECT_TRUE(k.log.contains("SetMasadakiDurumu s2 4 0 0 0"));
}

TEST(TableHandlers, NewScoresIn101GoToTheTableCallback)
{
    Kayit k;
    k.dmb->Puanim = 1000;
    ASSERT_TRUE(k.ver(P().u8(0x29).u8(3).i32(1100).i32(900).i32(-5).i32(1000).raw({1, 0, 0, 2})));
    ASSERT_EQ(k.yeniPuanlar.size(), 1u);
    EXPECT_EQ(k.yeniPuanlar[0].masa, 3);
    EXPECT_EQ(k.yeniPuanlar[0].yp, (TYeniPuanlar{1100, 900, -5, 1000}));
    EXPECT_EQ(k.yeniPuanlar[0].kd, (TKazanmaDurumlari{1, 0, 0, 2}));
    EXPECT_EQ(k.dmb->Puanim, 1000);
    EXPECT_TRUE(k.olaylar.empty());
}

TEST(TableHandlers, NewScoresListFormAppliesPerNick)
{
    Kayit k(xxZezOzoruze);
    k.dmb->Nickim = "BEN";
    k.dmb->Puanim = 10;
    k.liste->Ekle(kisi("o"), false, 0, 0);
    ASSERT_TRUE(k.ver(P().u8(0x29).i32(3).str("BEN").i32(50).str("o").i32(70).str("Misafir1").i32(5)));
    EXPECT_TRUE(k.yeniPuanlar.empty());
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(51, {"10", "50"})}));
    EXPECT_EQ(k.dmb->Puanim, 50);
    EXPECT_EQ(k.dmb->OynananSayim, 1u);
    EXPECT_EQ(k.dmb->KazanilanSayim, 1u);
    EXPECT_TRUE(k.log.contains("SetPuanOynamaKazanmaSayisi o 70 1 0"));
}

TEST(TableHandlers, WatchAnswerAcceptedRunningAndRefused)
{
    Kayit k;
    k.dmb->GercekYNoHediyeler = {9, 9, 9, 9};
    ASSERT_TRUE(k.ver(P().u8(0x0d).u8(1).u8(4).u8(2).raw(kHediye8).u8(1).raw({0xAA, 0xBB})));
    EXPECT_EQ(k.dmb->BenimMasaNo, 4);
    EXPECT_EQ(k.dmb->GercekYNoHediyeler, (std::array<uint8_t, 4>{5, 6, 7, 8}));
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(53, {"", "4", "2", "1"})}));
    ASSERT_EQ(k.oyunPaketleri.size(), 1u);
    EXPECT_EQ(k.oyunPaketleri[0].baslik, 0x0d);
    EXPECT_EQ(k.oyunPaketleri[0].konum, k.oyunPaketleri[0].bytes.size() - 2);

    Kayit r;
    r.dmb->BenimMasaNo = 0;
    ASSERT_TRUE(r.ver(P().u8(0x0d).u8(0)));
    EXPECT_EQ(r.dmb->BenimMasaNo, 0);
    EXPECT_EQ(r.olaylar, (std::vector<Olay>{E(53, {"", "0", "0", "0"})}));
    EXPECT_TRUE(r.oyunPaketleri.empty());
}

TEST(TableHandlers, LeftTableAsRegisteredPlayerCountsAnAbandonedGame)
{
    Kayit k;
    k.dmb->Nickim = "ALI";
    k.dmb->Puanim = 500;
    k.dmb->OyuncuMuyum = 1;
    k.dmb->BenimMasaNo = 3;
    k.dmb->MasadakiYerim = 2;
    k.dmb->MasaSahibimiyim = 1;
    k.dmb->GeciciMesaj = "bye";
    ASSERT_TRUE(k.ver(P().u8(0x04).u8(1).u8(1).str("ALI")));
    EXPECT_EQ(k.dmb->Puanim, 480); // 20 points for leaving a running 101 game
    EXPECT_EQ(k.dmb->OynananSayim, 1u);
    EXPECT_EQ(k.dmb->KacilanSayim, 1u);
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(54, {"1", "1", "ALI", "bye"})}));
    EXPECT_EQ(k.dmb->GeciciMesaj, "");
    EXPECT_EQ(k.dmb->BenimMasaNo, 0);
    EXPECT_EQ(k.dmb->OyuncuMuyum, 0);
    EXPECT_EQ(k.dmb->MasadakiYerim, 0);
    EXPECT_EQ(k.dmb->MasaSahibimiyim, 0);
}

// The user's score near either end of the 32-bit range: the points lost for leaving a running
// game and those given back on returning to it stop at the end instead of wrapping round.
TEST(TableHandlers, TheOwnScoreStopsAtTheEndsOfTheRangeOnLeavingAndReturning)
{
    constexpr int32_t enCok = std::numeric_limits<int32_t>::max();
    constexpr int32_t enAz = std::numeric_limits<int32_t>::min();
    const struct {
        const char *ad;
        bool ayril; // a leave of a running game (20 points), else a return to it (20 points back)
        int32_t puan;
        int32_t beklenen;
    } durumlar[] = {
        {"leave far from the end", true, 500, 480},
        {"leave onto the bottom", true, enAz + 20, enAz},
        {"leave past the bottom", true, enAz + 15, enAz}, // wrapped, this gave 2147483633
        {"leave at the bottom", true, enAz, enAz},
        {"return onto the top", false, enCok - 20, enCok},
        {"return past the top", false, enCok - 1, enCok},
        {"return at the top", false, enCok, enCok},
    };
    for (const auto &d : durumlar) {
        Kayit k;
        k.dmb->Nickim = "ALI";
        k.dmb->Puanim = d.puan;
        if (d.ayril) {
            k.dmb->OyuncuMuyum = 1;
            k.dmb->BenimMasaNo = 3;
            ASSERT_TRUE(k.ver(P().u8(0x04).u8(1).u8(1).str("ALI"))) << d.ad;
        } else {
            k.dmb->DusupGeriGelmeHatirla(6, 1, true);
            ASSERT_TRUE(k.ver(P().u8(0x07).u8(6).u8(1).raw(kKamera4).u8(0).u8(3).raw(kHediye8))) << d.ad;
        }
        EXPECT_EQ(k.dmb->Puanim, d.beklenen) << d.ad;
    }
}

// The user's own counts of games (played, won, abandoned) at the top of their unsigned 32-bit
// range: a won game in the list form of new scores and a leave of a running game keep them at the
// top (with ++ they went round to 0: "Oynanan Sayısı: 0" after one leave); a count below the top
// still goes up by one.
TEST(TableHandlers, TheOwnGameCountsStopAtTheTop)
{
    constexpr uint32_t ust = std::numeric_limits<uint32_t>::max();
    const struct {
        const char *ad;
        bool ayril; // a leave of a running game, else a won game in the list form of new scores
        uint32_t once;
        uint32_t beklenen;
    } durumlar[] = {
        {"leave at the top", true, ust, ust},
        {"leave below the top", true, ust - 1, ust},
        {"won game at the top", false, ust, ust},
        {"won game below the top", false, ust - 1, ust},
        {"leave from zero", true, 0, 1},
    };
    for (const auto &d : durumlar) {
        Kayit k(d.ayril ? xx101 : xxZezOzoruze);
        k.dmb->Nickim = "ALI";
        k.dmb->Puanim = 500;
        k.dmb->OynananSayim = d.once;
        k.dmb->KazanilanSayim = d.once;
        k.dmb->KacilanSayim = d.once;
        if (d.ayril) {
            k.dmb->OyuncuMuyum = 1;
            k.dmb->BenimMasaNo = 3;
            ASSERT_TRUE(k.ver(P().u8(0x04).u8(1).u8(1).str("ALI"))) << d.ad;
        } else {
            ASSERT_TRUE(k.ver(P().u8(0x29).i32(1).str("ALI").i32(600))) << d.ad;
        }
        EXPECT_EQ(k.dmb->OynananSayim, d.beklenen) << d.ad;
        EXPECT_EQ(d.ayril ? k.dmb->KacilanSayim : k.dmb->KazanilanSayim, d.beklenen) << d.ad;
        EXPECT_EQ(d.ayril ? k.dmb->KazanilanSayim : k.dmb->KacilanSayim, d.once) << d.ad; // the other stays
    }
}

TEST(TableHandlers, AcceptedSitDownAtARunningTableSeatsBeforeTheGameGetsTheRest)
{
    Kayit k;
    k.dmb->Nickim = "ALI";
    k.dmb->HMesajdaOlanDialogUcur = true;
    k.dmb->Puanim = 100;
    k.dmb->DusupGeriGelmeHatirla(6, 1, true); // coming back within the window: 20 points back
    ASSERT_TRUE(k.ver(P().u8(0x07).u8(6).u8(1).raw(kKamera4).u8(1).u8(3).raw(kHediye8).raw({0x11, 0x22, 0x33})));
    EXPECT_FALSE(k.dmb->HMesajdaOlanDialogUcur);
    EXPECT_EQ(k.log, (QStringList{"E56", "MasayaOturdum", "PaketIsle7"}));
    ASSERT_EQ(k.oturdum.size(), 1u);
    const Oturdum &o = k.oturdum[0];
    EXPECT_TRUE(o.disaridan);
    EXPECT_EQ(o.masa, 6);
    EXPECT_EQ(o.yer, 1);
    EXPECT_EQ(o.basladi, 1);
    EXPECT_EQ(o.sira, 3);
    EXPECT_EQ(o.katsayi, 1);
    EXPECT_EQ(o.izin, (TKameraIzlemeIzinleri{1, 0, 1, 0}));
    EXPECT_EQ(o.artis, 0);
    ASSERT_EQ(k.oyunPaketleri.size(), 1u);
    EXPECT_EQ(k.oyunPaketleri[0].baslik, 0x07);
    EXPECT_EQ(Bytes(k.oyunPaketleri[0].bytes.begin() + long(k.oyunPaketleri[0].konum), k.oyunPaketleri[0].bytes.end()),
              (Bytes{0x11, 0x22, 0x33}));
    EXPECT_EQ(k.dmb->BenimMasaNo, 6);
    EXPECT_EQ(k.dmb->MasadakiYerim, 1);
    EXPECT_EQ(k.dmb->OyuncuMuyum, 1);
    EXPECT_EQ(k.dmb->Puanim, 120);
    // The undone abandoned game does not wrap the unsigned counters below zero.
    EXPECT_EQ(k.dmb->OynananSayim, 0u);
    EXPECT_EQ(k.dmb->KacilanSayim, 0u);
    EXPECT_EQ(k.dmb->tutDusupGeriGelmeMasano, 0);
    EXPECT_EQ(k.dmb->GercekYNoHediyeler, (std::array<uint8_t, 4>{5, 6, 7, 8}));
}

TEST(TableHandlers, RefusedSitDownChangesNothing)
{
    Kayit k;
    k.dmb->BenimMasaNo = 0;
    ASSERT_TRUE(k.ver(P().u8(0x07).u8(6).u8(6).raw(kKamera4).raw({0x99})));
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(56, {masaT(444)})}));
    EXPECT_EQ(k.sonAkis->remaining(), 1u); // nothing more read
    EXPECT_EQ(k.dmb->BenimMasaNo, 0);
    EXPECT_EQ(k.dmb->OyuncuMuyum, 0);
    EXPECT_TRUE(k.oturdum.empty());
}

TEST(TableHandlers, SitDownOnASeatTheTableDoesNotHaveIsDropped)
{
    Kayit k;
    // Seat 4 of a four-seat game (seats are 0..3).
    EXPECT_FALSE(k.ver(P().u8(0x07).u8(6).u8(4).raw(kKamera4).u8(0).u8(0).raw(kHediye8)));
    EXPECT_TRUE(k.olaylar.empty());
    EXPECT_EQ(k.dmb->BenimMasaNo, 0);
    EXPECT_TRUE(k.oturdum.empty());
}

TEST(TableHandlers, InTableSitDownKeepsTheWatchedTable)
{
    Kayit k;
    k.dmb->BenimMasaNo = 4;
    k.dmb->Nickim = "ALI";
    k.dmb->DusupGeriGelmeHatirla(4, 2, true);
    ASSERT_TRUE(k.ver(P().u8(0x0a).u8(1).u8(2).raw(kKamera4).u8(1).u8(0).raw(kHediye8).u8(0x42)));
    EXPECT_EQ(k.log, (QStringList{"E56", "MasayaOturdum", "PaketIsle10"}));
    ASSERT_EQ(k.oturdum.size(), 1u);
    EXPECT_FALSE(k.oturdum[0].disaridan);
    EXPECT_EQ(k.oturdum[0].masa, 4);
    EXPECT_EQ(k.oturdum[0].yer, 2);
    EXPECT_EQ(k.oturdum[0].katsayi, 1);
    EXPECT_EQ(k.oturdum[0].artis, 20);
    EXPECT_EQ(k.dmb->BenimMasaNo, 4);
    EXPECT_EQ(k.dmb->MasadakiYerim, 2);
    EXPECT_EQ(k.dmb->OyuncuMuyum, 1);
    EXPECT_EQ(k.dmb->Puanim, 0);
}

// Sitting down again after a drop gives back exactly what the drop cost the user's own client:
// the leave penalty for a member at a table with points, nothing for a guest or at a table
// without points (the service took nothing there either), nothing once the window is over,
// nothing at another seat than the one his drop left (the service gives back only there); from
// the table list into his points, from inside the table to the surface that books it.
TEST(TableHandlers, AReturnGivesBackWhatTheDropCostAndNoMore)
{
    const struct {
        const char *ad;
        const char *nick;
        bool puanli;
        bool icerden;
        int64_t gecen; // since the drop
        int32_t geri;
        uint8_t yer = 1; // the seat sat at (the drop left seat 1)
    } durumlar[] = {
        {"member, another seat", "ALI", true, false, 0, 0, 2},
        {"member, another seat, from inside", "ALI", true, true, 0, 0, 2},
        {"member, table with points", "ALI", true, false, 0, 20},
        {"member, table with points, from inside", "ALI", true, true, 0, 20},
        {"member, table without points", "ALI", false, false, 0, 0},
        {"member, table without points, from inside", "ALI", false, true, 0, 0},
        {"guest, table with points", "M123", true, false, 0, 0},
        {"member, window over", "ALI", true, false, 80000, 0},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        int64_t simdi = 1000;
        TOturumAyarlari a;
        a.saat = [&simdi] { return simdi; };
        Kayit k(xx101, true, a);
        k.dmb->Nickim = QString::fromLatin1(d.nick);
        k.dmb->Puanim = 500;
        k.dmb->OynananSayim = 3;
        k.dmb->KacilanSayim = 2;
        k.dmb->DusupGeriGelmeHatirla(6, 1, d.puanli);
        simdi += d.gecen;
        if (d.icerden) {
            k.dmb->BenimMasaNo = 6;
            ASSERT_TRUE(k.ver(P().u8(0x0a).u8(1).u8(d.yer).raw(kKamera4).u8(1).u8(0).raw(kHediye8)));
            ASSERT_EQ(k.oturdum.size(), 1u);
            EXPECT_EQ(k.oturdum[0].artis, d.geri);
            EXPECT_EQ(k.dmb->Puanim, 500); // the surface books it
        } else {
            ASSERT_TRUE(k.ver(P().u8(0x07).u8(6).u8(d.yer).raw(kKamera4).u8(1).u8(3).raw(kHediye8)));
            EXPECT_EQ(k.dmb->Puanim, 500 + d.geri);
            EXPECT_EQ(k.dmb->OynananSayim, d.geri ? 2u : 3u);
            EXPECT_EQ(k.dmb->KacilanSayim, d.geri ? 1u : 2u);
        }
        EXPECT_EQ(k.dmb->OyuncuMuyum, 1);
        EXPECT_EQ(k.dmb->tutDusupGeriGelmeMasano, 0);
    }
}

TEST(TableHandlers, WithoutTheSurfaceTheGameStateStaysUnread)
{
    Kayit k;
    MasaYuzeyiniBagla(*k.dmb, nullptr);
    ASSERT_TRUE(k.ver(P().u8(0x07).u8(6).u8(1).raw(kKamera4).u8(1).u8(3).raw(kHediye8).raw({0x11})));
    EXPECT_TRUE(k.oyunPaketleri.empty());
    EXPECT_EQ(k.dmb->BenimMasaNo, 6);
}

TEST(TableHandlers, TableOpenedForMe)
{
    Kayit k;
    k.dmb->HMesajdaOlanDialogUcur = true;
    ASSERT_TRUE(k.ver(P().u8(0x02).u8(12)));
    EXPECT_EQ(k.dmb->BenimMasaNo, 12);
    EXPECT_EQ(k.dmb->MasaSahibimiyim, 1);
    EXPECT_EQ(k.dmb->OyuncuMuyum, 1);
    EXPECT_EQ(k.dmb->MasadakiYerim, 0);
    EXPECT_FALSE(k.dmb->HMesajdaOlanDialogUcur);
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(57, {"12"})}));
}

// ---- Table chat and the one-event packets ----

TEST(TableChat, ColourAndStyleMarks)
{
    Kayit k;
    k.dmb->Nickim = "BEN";
    const Bytes style = {'1', '0', 0x00, 0x80, 0x00};
    auto line = [&](uint8_t durum, const std::string &nick, const Bytes &prefix, const std::string &text) {
        Bytes raw = prefix;
        raw.insert(raw.end(), text.begin(), text.end());
        return P().u8(0x0f).u8(durum).str(nick).u8(uint8_t(raw.size())).raw(raw);
    };
    ASSERT_TRUE(k.ver(line(0, "ali", style, "merhaba")));
    ASSERT_TRUE(k.ver(line(0, "BEN", {'0', '1', 0xFF, 0x00, 0x10}, "selam")));
    ASSERT_TRUE(k.ver(line(1, "ali", style, "x")));
    ASSERT_TRUE(k.ver(line(2, "ali", style, "y")));
    ASSERT_TRUE(k.ver(line(7, "ali", style, "z")));
    ASSERT_TRUE(k.ver(line(0, "ali", {'a', '0', 0, 0, 0}, "dropped"))); // non-digit bold mark
    ASSERT_TRUE(k.ver(line(0, "ali", {'1', '0', 0}, "")));               // shorter than the prefix
    ASSERT_EQ(k.masaMesajlari.size(), 5u);
    const MasaMesaji &m = k.masaMesajlari[0];
    EXPECT_EQ(m.nick, "ali");
    EXPECT_EQ(m.durum, 0);
    EXPECT_EQ(m.mesaj, "ali > merhaba");
    EXPECT_EQ(m.safmesaj, "merhaba");
    EXPECT_EQ(m.renk, 0xFF008000u);
    EXPECT_EQ(m.koyu, 1);
    EXPECT_EQ(m.yatik, 0);
    EXPECT_EQ(k.masaMesajlari[1].mesaj, "BEN : selam");
    EXPECT_EQ(k.masaMesajlari[1].renk, 0xFFFF0010u);
    EXPECT_EQ(k.masaMesajlari[1].yatik, 1);
    EXPECT_EQ(k.masaMesajlari[2].mesaj, masaT(155) + " : x");
    EXPECT_EQ(k.masaMesajlari[3].mesaj, masaT(156) + " : y");
    EXPECT_EQ(k.masaMesajlari[4].mesaj, "z");
}

TEST(TableChat, StylePrefixParser)
{
    const auto s = MasaSohbetSatiriniAyir(QStringLiteral("93") + QChar(0x20AC) + "AB" + "metin");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->koyu, 9);
    EXPECT_EQ(s->yatik, 3);
    EXPECT_EQ(s->renk, 0xFF804142u); // the euro sign is code-page byte 0x80
    EXPECT_EQ(s->metin, "metin");
    EXPECT_FALSE(MasaSohbetSatiriniAyir("1x000text"));
    EXPECT_FALSE(MasaSohbetSatiriniAyir("1"));
}

TEST(TableEvents, OneEventPackets)
{
    Kayit k;
    struct C
    {
        Bytes in;
        std::vector<Olay> want;
        size_t left;
    };
    const std::vector<C> cases = {
            {P().u8(0x26).u8(9).b, {E(55, {masaT(393) + "!", "1"})}, 1},
            {P().u8(0x3b).b, {E(55, {masaT(394) + "! " + masaT(395), "2"})}, 0},
            {P().u8(0x3a).str("ali").b, {E(58, {"ali"})}, 0},
            {P().u8(0x3c).u8(2).b, {E(59, {"2"})}, 0},
            {P().u8(0x5d).u8(7).str("ali").b, {E(62, {"7", "ali"})}, 0},
            {P().u8(0x27).str("ali").u8(3).u8(2).u8(1).u8(0).b, {E(63, {"ali", "3", "2", "1", "0"})}, 0},
            {P().u8(0x28).str("ali").b, {E(65, {"ali"})}, 0},
            {P().u8(0x10).u8(1).u8(5).str("ali").b, {E(66, {"ali", "1", "5"})}, 0},
            {P().u8(0x12).u8(1).str("ali").b, {E(67, {"ali"})}, 0},
            {P().u8(0x12).u8(0).str("ali").b, {}, 0},
            {P().u8(0x11).u8(9).str("ali").b, {E(68, {"ali"})}, 0},
            {P().u8(0x13).u8(9).str("ali").b, {E(69, {"ali"})}, 0},
    };
    for (const C &c : cases) {
        k.olaylar.clear();
        ASSERT_TRUE(k.ver(c.in)) << int(c.in[0]);
        EXPECT_EQ(k.olaylar, c.want) << int(c.in[0]);
        EXPECT_EQ(k.sonAkis->remaining(), c.left) << int(c.in[0]);
    }
}

TEST(TableEvents, AnimationNumberOfTheBoardGames)
{
    Kayit k(xxTavla);
    ASSERT_TRUE(k.ver(P().u8(0x5d).u8(7).str("ali")));
    EXPECT_EQ(k.olaylar, (std::vector<Olay>{E(62, {"8", "ali"})}));
}
