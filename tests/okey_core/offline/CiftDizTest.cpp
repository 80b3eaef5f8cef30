// The computer player's pairs: a seat that opened with runs lays every pair of its rack once
// somebody opened with pairs, but for one pair when it holds nothing else (a tile to discard). The rack is laid out as pairs (CiftDiz), each pair a group of its
// own, and the pairs' laying (CiftAcProc) takes each of them; the other tiles stay on the rack,
// none of them beside a pair. Played as the computer seat's turn on a view (the local service's
// seats, through the offline game's turn) every pair is laid too.

#include "okey_core/offline/BilgisayarKarari.h"

#include "okey_core/manager/AcmaAlaniModel.h"
#include "okey_core/model/MovePackets.h"
#include "okey_core/model/RackLayout.h"
#include "tests/support/KayitliAcmaAlaniBaglami.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace offline;

namespace {

constexpr TRakamRenk R(int n) { return {uint8_t(n), 1}; }
constexpr TRakamRenk S(int n) { return {uint8_t(n), 2}; }
constexpr TRakamRenk M(int n) { return {uint8_t(n), 3}; }
constexpr TRakamRenk Y(int n) { return {uint8_t(n), 4}; }
constexpr TRakamRenk X{3, 2}; // the okey under the indicator black 2

// A computer seat's rack of 20 cells a row beside an opening area, the indicator black 2; the
// area's table is the stand-in's (a computer's rack: nothing is said).
struct CiftMasasi : KayitliAcmaAlaniBaglami
{
    CekilecekVeAtilanTaslarModel piles{OT101};
    IstakaModel own{OT101, &piles};
    IstakaModel raf{OT101, &piles};
    acma::AcmaAlaniModel m{OT101, &piles, *this};

    CiftMasasi()
    {
        piles.YerdekiCekilecekTaslaraEkle({2, 2}, false);
        piles.YerdekiCekilecekTaslaraEkle({9, 4}, true);
        own.yerlesimAyarla(rackGeometrySabit(20));
        raf.yerlesimAyarla(rackGeometrySabit(20));
        m.setBenimIstakam(&own);
    }
    void ekle(TRakamRenk v)
    {
        OkeyTile t = OkeyTile::make(v);
        t.ters = v == X;
        EXPECT_TRUE(raf.BosYereTasEkle(t).gecerli());
    }
    TRakamRenk hucre(int sutun, int satir) const
    {
        const OkeyTile *t = m.TasVer(sutun, satir);
        return t ? t->deger() : kTasYok;
    }
};

std::vector<TRakamRenk> sirala(std::vector<TRakamRenk> v)
{
    std::sort(v.begin(), v.end(), [](TRakamRenk a, TRakamRenk b) {
        return std::pair(a.renk, a.rakam) < std::pair(b.renk, b.rakam);
    });
    return v;
}

// The local service's computer seat 1 at a 101 table with this rack, its tile drawn already (the
// turn goes on from the arrangement): it opened with runs (black 9..13 and blue 10..13, 101 in
// all) and seat 0 opened with five pairs. The indicator yellow 5 (the okey is yellow 6), then the
// draw pile.
BilgisayarGorusu ciftlerAcilmisGorus(const std::vector<TRakamRenk> &raf)
{
    BilgisayarGorusu g;
    g.tur = OT101;
    g.seat = 1;
    g.deste = {{5, 4}, {9, 2}, {8, 2}, {2, 3}};
    g.gorulenler = {{5, 4}};
    g.raf = raf;
    g.acti = 1;
    g.actilar = {2, 1, 0, 0};
    g.cekti = true;
    const std::vector<TRakamRenk> ciftler = {R(2), R(2), S(3), S(3), M(6), M(6), Y(8), Y(8), R(10), R(10)};
    for (size_t i = 0; i < ciftler.size(); ++i)
        g.alan.push_back({uint8_t(acma::kCiftBas + i % 2), uint8_t(1 + i / 2), ciftler[i]});
    for (int n = 9; n <= 13; ++n)
        g.alan.push_back({uint8_t(n), 1, S(n)});
    for (int n = 10; n <= 13; ++n)
        g.alan.push_back({uint8_t(n), 2, M(n)});
    return g;
}

// The tiles a turn lays on the opening area, its moves read back as the table reads them.
void alanaKonanlar(const BilgisayarTuru &t, std::vector<OkeyPaket::AcmaAlaninaKoyGelen> &konan)
{
    for (const std::vector<uint8_t> &p : t.alanPaketleri) {
        ASSERT_FALSE(p.empty());
        if (p[0] != OkeyPaket::kAcmaAlaninaKoy)
            continue;
        TMemoryStream s(std::vector<uint8_t>(p.begin() + 1, p.end()));
        const auto k = OkeyPaket::AcmaAlaninaKoyOku(s);
        ASSERT_TRUE(k);
        konan.push_back(*k);
    }
}

struct CiftDurumu
{
    const char *ad;
    std::vector<TRakamRenk> raf;     // in rack order
    int ciftler;                     // pairs laid
    std::vector<TRakamRenk> kalanlar; // the rack afterwards
};

} // namespace

TEST(CiftDiz, EveryPairOfTheRackIsLaidAndTheSinglesStay)
{
    const std::vector<CiftDurumu> durumlar = {
        {"three pairs and singles", {R(4), R(4), M(9), M(9), Y(1), Y(1), S(7), M(12), R(13)}, 3,
         {S(7), M(12), R(13)}},
        {"three pairs and one single", {R(4), M(9), R(4), Y(1), M(9), Y(1), S(7)}, 3, {S(7)}},
        {"the pairs at the rack's end", {S(7), M(12), R(13), R(4), R(4), M(9), M(9), Y(1), Y(1)}, 3,
         {S(7), M(12), R(13)}},
        {"six pairs: the singles after the last one would reach the first row's end",
         {R(1), R(1), R(2), R(2), R(3), R(3), M(5), M(5), M(6), M(6), Y(8), Y(8), S(10), S(11), S(12)}, 6,
         {S(10), S(11), S(12)}},
        {"seven pairs fill the first row",
         {R(1), R(1), R(2), R(2), R(4), R(4), M(5), M(5), M(6), M(6), Y(8), Y(8), Y(9), Y(9), S(10), S(12)}, 7,
         {S(10), S(12)}},
        {"a full rack of nine pairs and four singles",
         {R(1), R(1), R(2), R(2), R(4), R(4), M(5), M(5), M(6), M(6), Y(8), Y(8), Y(9), Y(9), S(10), S(10),
          S(11), S(11), M(13), Y(2), R(7), S(1)},
         9, {M(13), Y(2), R(7), S(1)}},
        {"a full rack of ten pairs and two singles",
         {R(1), R(1), R(2), R(2), R(4), R(4), M(5), M(5), M(6), M(6), Y(8), Y(8), Y(9), Y(9), S(10), S(10),
          S(11), S(11), M(13), M(13), R(7), S(12)},
         10, {R(7), S(12)}},
        {"an okey pairs with a single", {R(4), R(4), X, M(9), M(9), Y(1), Y(1), S(7), M(12)}, 4, {M(12)}},
        {"two okeys and one single", {R(4), R(4), X, S(7), X, M(9), M(9)}, 3, {X}},
        {"no pair", {R(4), M(9), Y(1), S(7)}, 0, {R(4), M(9), Y(1), S(7)}},
        // Nothing but pairs: the last one stays apart on the rack, a tile of it to discard.
        {"two pairs and nothing else", {R(4), R(4), M(9), M(9)}, 1, {M(9), M(9)}},
        {"three pairs and nothing else", {R(4), M(9), R(4), Y(1), M(9), Y(1)}, 2, {Y(1), Y(1)}},
        {"pairs and an okey pair", {R(4), X, R(4), X, M(9), M(9)}, 2, {M(9), M(9)}},
    };
    for (const CiftDurumu &d : durumlar) {
        SCOPED_TRACE(d.ad);
        CiftMasasi f;
        // A computer seat's rack that opened with runs, somebody opened with pairs, it drew.
        f.acti = 1;
        f.ciftAcan = true;
        f.cektim = true;
        for (TRakamRenk v : d.raf)
            f.ekle(v);
        ASSERT_EQ(CiftDiz(f.raf), d.ciftler > 0);
        // Laid out, every pair is a group of exactly two tiles.
        int ikili = 0;
        for (const TPerlerBaslangicBitis &g : f.raf.TumPerleriBaslangicBitisListeOlarakVer()) {
            int tur = 0;
            if (g.bitis == g.baslangic + 1 && f.raf.GrupMu2(g.kat, g.baslangic, g.bitis, tur) &&
                (tur == 2 || tur == 3))
                ++ikili;
        }
        EXPECT_EQ(ikili, d.ciftler);
        EXPECT_EQ(f.m.CiftAcProc(f.raf), d.ciftler > 0);
        EXPECT_EQ(f.m.CiftActiklariminSayisi(), 2 * d.ciftler);
        std::vector<TRakamRenk> kalan;
        for (const OkeyTile &t : f.raf.TumTaslariVer(false))
            kalan.push_back(t.deger());
        EXPECT_EQ(sirala(kalan), sirala(d.kalanlar));
        // The laid pairs: two tiles of one value, or an okey with a tile, each in a slot row.
        std::map<std::pair<int, int>, std::vector<TRakamRenk>> yuvalar; // (slot, row)
        for (int sutun = acma::kCiftBas; sutun <= acma::kSutun; ++sutun)
            for (int satir = 1; satir <= acma::kSatir; ++satir)
                if (const TRakamRenk v = f.hucre(sutun, satir); !(v == kTasYok))
                    yuvalar[{(sutun - acma::kCiftBas) / 2, satir}].push_back(v);
        EXPECT_EQ(int(yuvalar.size()), d.ciftler);
        for (const auto &[yer, taslar] : yuvalar)
            EXPECT_TRUE(taslar.size() == 2 && (taslar[0] == taslar[1] || taslar[0] == X || taslar[1] == X));
        EXPECT_TRUE(f.balonlar.isEmpty()) << "a computer rack lays silently";
    }
}

// The local service's computer seat (BilgisayarTuruOyna plays the offline game's turn on the
// seat's view): it opened with runs, seat 0 opened with pairs, and its rack holds three pairs
// besides lone tiles. The turn lays all three pairs and discards a lone tile.
TEST(CiftDiz, TheServicesComputerSeatLaysEveryPairOfItsRack)
{
    struct Durum
    {
        const char *ad;
        std::vector<TRakamRenk> raf;
        int ciftler;
    };
    const std::vector<Durum> durumlar = {
        {"three pairs and lone tiles", {R(4), R(4), R(9), R(9), Y(1), Y(1), S(5), M(12), R(13), Y(11)}, 3},
        {"three pairs and one lone tile", {R(4), R(9), R(4), Y(1), R(9), Y(1), S(5)}, 3},
        {"the pairs at the rack's end", {S(5), M(12), R(13), Y(11), R(4), R(4), R(9), R(9), Y(1), Y(1)}, 3},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const BilgisayarTuru t = BilgisayarTuruOyna(ciftlerAcilmisGorus(d.raf));
        // The opening area's moves: one tile each, the pairs' tiles in the pair slots.
        std::vector<OkeyPaket::AcmaAlaninaKoyGelen> hamleler;
        ASSERT_NO_FATAL_FAILURE(alanaKonanlar(t, hamleler));
        int ciftTasi = 0;
        std::vector<TRakamRenk> konan;
        for (const OkeyPaket::AcmaAlaninaKoyGelen &k : hamleler)
            if (k.sutun >= acma::kCiftBas) {
                ++ciftTasi;
                konan.push_back(k.tas);
            }
        EXPECT_EQ(ciftTasi, 2 * d.ciftler);
        EXPECT_EQ(sirala(konan), sirala({R(4), R(4), R(9), R(9), Y(1), Y(1)}));
        ASSERT_TRUE(t.atilan.has_value());
        EXPECT_TRUE(*t.atilan == S(5) || *t.atilan == M(12) || *t.atilan == R(13) || *t.atilan == Y(11));
        // No pair is left on the rack.
        EXPECT_EQ(t.raf.size(), d.raf.size() - 2 * size_t(d.ciftler) - 1);
        for (const AlanTasi &a : t.raf)
            EXPECT_EQ(std::count_if(t.raf.begin(), t.raf.end(), [&](const AlanTasi &b) { return b.tas == a.tas; }), 1);
    }
}

// The local service's computer seat holds nothing but pairs after seat 0 opened with pairs (it
// opened with runs): it lays the pairs it can keep on the table and keeps a tile to discard. A
// pair laid in half and the whole lay collected back (152), tiles that appear and vanish for
// the others, never happen.
TEST(CiftDiz, ARackOfPairsOnlyKeepsItsDiscardAndTakesNothingBack)
{
    struct Durum
    {
        const char *ad;
        std::vector<TRakamRenk> raf;
    };
    const std::vector<Durum> durumlar = {
        {"red 4, red 4, red 9, red 9", {R(4), R(4), R(9), R(9)}},
        {"three pairs", {R(4), R(9), R(4), Y(1), R(9), Y(1)}},
        {"a pair with the okey beside two pairs", {R(4), R(4), R(9), R(9), Y(6), S(7)}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const BilgisayarTuru t = BilgisayarTuruOyna(ciftlerAcilmisGorus(d.raf));
        std::vector<OkeyPaket::AcmaAlaninaKoyGelen> hamleler;
        ASSERT_NO_FATAL_FAILURE(alanaKonanlar(t, hamleler));
        for (const std::vector<uint8_t> &p : t.alanPaketleri) {
            EXPECT_NE(p[0], OkeyPaket::kGeriTopla) << "laid tiles were taken back";
            EXPECT_NE(p[0], OkeyPaket::kBirTasGeriAl) << "a laid tile was taken back";
        }
        std::vector<TRakamRenk> konan;
        for (const OkeyPaket::AcmaAlaninaKoyGelen &k : hamleler) {
            EXPECT_GE(k.sutun, acma::kCiftBas);
            konan.push_back(k.tas);
        }
        // Every pair but one is laid, whole; the discard is a tile of the pair kept.
        const size_t ciftSayisi = d.raf.size() / 2;
        EXPECT_EQ(konan.size(), 2 * (ciftSayisi - 1));
        for (size_t i = 0; i + 1 < konan.size(); i += 2)
            EXPECT_TRUE(konan[i] == konan[i + 1] || konan[i] == Y(6) || konan[i + 1] == Y(6));
        ASSERT_TRUE(t.atilan.has_value());
        ASSERT_EQ(t.raf.size(), 1u);
        EXPECT_EQ(t.raf[0].tas, *t.atilan);
    }
}
