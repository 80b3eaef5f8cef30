// The end of a hand under the Okey and VAT rules: the deal counts of every variant, the
// indicator show, the finish by a drop on the draw pile with the finisher's rack and the
// deductions, packets 30 and 32 byte by byte, and the VAT discard penalty.

#include "okey_core/OkeyTexts.h"
#include "okey_core/manager/OkeyYoneticiModel.h"
#include "okey_core/table/MasaModeli.h"
#include "tests/support/FakeYoneticiBaglami.h"

#include <gtest/gtest.h>

#include <set>

using namespace okeyyonetici;
using Bytes = std::vector<uint8_t>;

namespace {

// A table of one variant with the indicator 5 of colour `gostergeRenk` (the okey is 6 of it),
// a few tiles in the draw pile, 14 cells per rack row and a recording context.
struct Sahne
{
    MasaModeli masa;
    FakeYoneticiBaglami b; // the table: options, badges, nicks, ratings; what the manager did
    std::array<int32_t, 4> &skor = b.skor;
    std::vector<Bytes> &paketler = b.paketler;
    std::vector<std::pair<uint8_t, bool>> &elimiActim = b.elimiActim;
    std::vector<int32_t> &yanaAttim = b.yanaAttim;
    std::vector<std::pair<uint8_t, uint8_t>> &gosterge = b.gostergeler;
    std::vector<QString> &balonlar = b.balonlar;
    bool &oyunBitti = b.oyunBitti;
    bool &esli = b.esliMi;
    int &siraGecti = b.siraGecti;
    TileId sonId = 500;

    Sahne(TOkeyOyunTur tur, bool online, uint8_t gostergeRenk = 1) : masa(tur, online)
    {
        for (uint8_t i = 0; i < 4; ++i)
            masa.raf(i).yerlesimAyarla(rackGeometrySabit(14));
        masa.piles().YerdekiCekilecekTaslaraEkle({5, gostergeRenk}, false, 900);
        masa.piles().YerdekiCekilecekTaslaraEkle({1, 1}, false, 901);
        masa.piles().YerdekiCekilecekTaslaraEkle({2, 1}, true, 902);
        skor = {20, 20, 20, 20};
        b.gosterge = true;
        for (uint8_t s = 0; s < 4; ++s) {
            b.nickler[s] = QStringLiteral("oyuncu%1").arg(s);
            b.dereceler[s] = DereceBilgisi{1000 + s, s == 3, s == 1};
        }
        masa.yonetici().setBaglam(&b);
    }
    OkeyTile koy(int satir, int sutun, TRakamRenk v)
    {
        const OkeyTile t = OkeyTile::make(v, TTIstaka, false, ++sonId);
        EXPECT_TRUE(masa.raf(0).BuSatirSutunaTasiKoy(satir, sutun, t));
        return t;
    }
    // 14 tiles in four melds on the own rack: 1-2-3 blue, 7 of three colours, 10..13 of colour
    // 4, the four 9s.
    void perler()
    {
        int c = 0;
        for (uint8_t r = 1; r <= 3; ++r)
            koy(1, c++, {r, 2});
        ++c;
        for (uint8_t k : {3, 4, 2})
            koy(1, c++, {7, k});
        ++c;
        for (uint8_t r = 10; r <= 13; ++r)
            koy(1, c++, {r, 4});
        for (uint8_t k = 1; k <= 4; ++k)
            koy(2, k - 1, {9, k});
    }
};

TEST(VaryantDagitim, CountsOfEveryVariant)
{
    struct Durum
    {
        TOkeyOyunTur tur;
        size_t deste;
        int el;
    };
    for (const Durum d : {Durum{OT101, 21, 21}, Durum{OT51, 49, 14}, Durum{OTOkey, 49, 14}, Durum{OTVirovIzud, 49, 14}}) {
        for (uint64_t seed = 1; seed < 60; ++seed) {
            MasaModeli m(d.tur, false);
            for (uint8_t i = 0; i < 4; ++i)
                m.raf(i).yerlesimAyarla(rackGeometrySabit(20));
            OkeyRandom rnd(seed);
            const uint8_t baslayan = uint8_t(seed % 4);
            OfflineTaslariDagit(rnd, baslayan, m.piles(), m.raflar(), d.tur, false);
            ASSERT_EQ(m.piles().gostergeListesi().size() + m.piles().cekilecekler().size(), d.deste) << int(d.tur);
            std::set<TileId> ids;
            for (const OkeyTile &t : m.piles().tumTaslar())
                ids.insert(t.id);
            for (uint8_t y = 0; y < 4; ++y) {
                ASSERT_EQ(m.raf(y).TasSayisiVer(), y == baslayan ? d.el + 1 : d.el) << int(d.tur);
                for (const OkeyTile &t : m.raf(y).TumTaslariVer(false))
                    ids.insert(t.id);
            }
            ASSERT_EQ(ids.size(), 106u);
            ASSERT_EQ(tamElTasSayisi(d.tur), d.el + 1);
        }
    }
}

TEST(VaryantBitis, RefusedUnderThePointRulesAndForARackThatDoesNotFinish)
{
    for (TOkeyOyunTur tur : {OT101, OT51}) {
        Sahne s(tur, true);
        s.perler();
        const OkeyTile son = s.koy(2, 6, {4, 4});
        EXPECT_EQ(s.masa.yonetici().DropOnPile(son), OkeyYoneticiModel::PileDrop::Yok);
        EXPECT_TRUE(s.paketler.empty());
    }
    Sahne s(OTOkey, true);
    s.perler();
    s.koy(2, 6, {4, 4});
    const OkeyTile yanlis = s.koy(2, 8, {11, 1});
    s.koy(2, 9, {12, 3}); // two tiles left alone: no drop finishes
    EXPECT_EQ(s.masa.yonetici().DropOnPile(yanlis), OkeyYoneticiModel::PileDrop::Yok);
    EXPECT_TRUE(s.paketler.empty());
    EXPECT_FALSE(s.masa.yonetici().BitisiGosterenIstakaEkrandaMi());
    EXPECT_EQ(s.skor, (std::array<int32_t, 4>{20, 20, 20, 20}));
}

TEST(VaryantBitis, OkeyIndicatorShowTakesOnePointFromTheOthers)
{
    Sahne s(OTOkey, true);
    s.esli = true;
    s.skor = {20, 20, 0, 7};
    const OkeyTile ikiz = s.koy(1, 0, {5, 1});
    s.koy(1, 2, {8, 3});
    s.koy(1, 4, {11, 2}); // no finish with these three
    ASSERT_EQ(s.masa.yonetici().DropOnPile(ikiz), OkeyYoneticiModel::PileDrop::Gosterge);
    // Seat 1 is the partner; seat 2 is at 0 already.
    EXPECT_EQ(s.skor, (std::array<int32_t, 4>{20, 20, 0, 6}));
    ASSERT_EQ(s.paketler.size(), 1u);
    EXPECT_EQ(s.paketler[0], (Bytes{32}));
    ASSERT_EQ(s.balonlar.size(), 1u);
    EXPECT_EQ(s.balonlar[0], OkeyMessageText(3, 1));
    EXPECT_TRUE(s.masa.raf(0).hucresiniBul(ikiz.id).gecerli()); // the tile stays on the rack
    // Only once a hand: the first circuit is over.
    EXPECT_EQ(s.masa.yonetici().DropOnPile(ikiz), OkeyYoneticiModel::PileDrop::Yok);
}

TEST(VaryantBitis, VatIndicatorShowPointsByTheIndicatorsKind)
{
    struct Durum
    {
        uint8_t renk;
        uint8_t puan;
    };
    for (const Durum d : {Durum{1, 50}, Durum{2, 50}, Durum{3, 25}, Durum{4, 25}}) {
        Sahne s(OTVirovIzud, true, d.renk);
        const OkeyTile ikiz = s.koy(1, 0, {5, d.renk});
        ASSERT_EQ(s.masa.yonetici().DropOnPile(ikiz), OkeyYoneticiModel::PileDrop::Gosterge);
        ASSERT_EQ(s.gosterge.size(), 1u);
        EXPECT_EQ(s.gosterge[0], std::make_pair(uint8_t(0), d.puan));
        EXPECT_EQ(s.paketler.at(0), (Bytes{32, d.puan}));
        EXPECT_EQ(s.balonlar.at(0), OkeyMessageText(9, 1) + " " + QString::number(d.puan) + " " + OkeyMessageText(11, 1));
    }
}

TEST(VaryantBitis, OkeyFinishShowsTheRackDeductsAndSendsPacket30)
{
    struct Durum
    {
        TRakamRenk son;
        int32_t puan;
    };
    for (const Durum d : {Durum{{4, 4}, 2}, Durum{{6, 1}, 4}}) { // 6 of colour 1 is the okey
        Sahne s(OTOkey, true);
        s.perler();
        const OkeyTile son = s.koy(2, 8, d.son);
        const Bytes raf = s.masa.raf(0).IstakayiServeraGoreBaytlar(son.id);
        ASSERT_EQ(raf.size(), 14u * 2 + 14u); // 14 tiles, 14 empty cells (the finishing tile's too)
        ASSERT_EQ(s.masa.yonetici().DropOnPile(son), OkeyYoneticiModel::PileDrop::Bitis);
        EXPECT_EQ(s.skor, (std::array<int32_t, 4>{20, 20 - d.puan, 20 - d.puan, 20 - d.puan}));
        ASSERT_EQ(s.elimiActim.size(), 1u);
        EXPECT_EQ(s.elimiActim[0], std::make_pair(uint8_t(0), false));
        EXPECT_EQ(s.balonlar.at(0), OkeyMessageText(2, 1));
        // The finisher's rack: every tile shown, the melds apart, the okey face up.
        const IstakaModel *bi = s.masa.yonetici().BitisGosterenIstakayiVer();
        ASSERT_NE(bi, nullptr);
        EXPECT_EQ(bi->TasSayisiVer(), 15);
        int p = 0;
        EXPECT_TRUE(bi->TumPerlerUygunMu(son.id, p));
        for (const OkeyTile &t : bi->TumTaslariVer(false))
            EXPECT_FALSE(t.ters);
        // Each meld in a stretch of its own with a free cell (or the rack's end) on each side,
        // the finishing tile alone between free cells.
        std::multiset<std::vector<std::pair<int, int>>> gruplar;
        for (int satir = 1; satir <= 2; ++satir) {
            std::vector<std::pair<int, int>> g;
            for (int c = 0; c <= bi->hucreSayisi(); ++c) {
                const OkeyTile *t = c < bi->hucreSayisi() ? bi->TasVer(satir, c) : nullptr;
                if (t) {
                    g.emplace_back(t->rakam, t->renk);
                } else if (!g.empty()) {
                    gruplar.insert(g);
                    g.clear();
                }
            }
        }
        const std::multiset<std::vector<std::pair<int, int>>> perler = {
            {{1, 2}, {2, 2}, {3, 2}}, {{7, 3}, {7, 4}, {7, 2}}, {{10, 4}, {11, 4}, {12, 4}, {13, 4}},
            {{9, 1}, {9, 2}, {9, 3}, {9, 4}}, {{d.son.rakam, d.son.renk}}};
        EXPECT_EQ(gruplar, perler);
        // Packet 30: code, game over 0, the four scores, the finishing tile, the rack.
        Bytes beklenen{30, 0, 20, uint8_t(20 - d.puan), uint8_t(20 - d.puan), uint8_t(20 - d.puan), d.son.rakam, d.son.renk};
        beklenen.insert(beklenen.end(), raf.begin(), raf.end());
        ASSERT_EQ(s.paketler.size(), 1u);
        EXPECT_EQ(s.paketler[0], beklenen);
    }
}

TEST(VaryantBitis, OkeyFinishThatEndsTheGameAddsTheRatings)
{
    Sahne s(OTOkey, true);
    s.skor = {20, 2, 9, 30};
    s.perler();
    const OkeyTile son = s.koy(2, 8, {4, 4});
    ASSERT_EQ(s.masa.yonetici().DropOnPile(son), OkeyYoneticiModel::PileDrop::Bitis);
    EXPECT_TRUE(s.oyunBitti);
    EXPECT_EQ(s.elimiActim.at(0), std::make_pair(uint8_t(1), false));
    const Bytes &p = s.paketler.at(0);
    ASSERT_EQ(p.size(), 1u + 1 + 4 + 4 * 5 + 2 + 42);
    EXPECT_EQ(p[1], 1);
    EXPECT_EQ((Bytes(p.begin() + 2, p.begin() + 6)), (Bytes{20, 0, 7, 28}));
    auto derece = [&](int seat) {
        const size_t o = 6 + size_t(seat) * 5;
        return std::make_pair(int32_t(uint32_t(p[o]) | uint32_t(p[o + 1]) << 8 | uint32_t(p[o + 2]) << 16 |
                                      uint32_t(p[o + 3]) << 24),
                              p[o + 4]);
    };
    EXPECT_EQ(derece(0), std::make_pair(int32_t(1000 + 9), uint8_t(1)));     // the finisher
    EXPECT_EQ(derece(1), std::make_pair(int32_t(1001 - 5), uint8_t(0)));     // at 0: loses
    EXPECT_EQ(derece(2), std::make_pair(int32_t(1002 + 9), uint8_t(1)));     // above 0: wins
    EXPECT_EQ(derece(3), std::make_pair(int32_t(0), uint8_t(1)));            // a guest: 0
}

TEST(VaryantBitis, PartnersAreSparedAndVatFinishPassesThePoints)
{
    Sahne s(OTOkey, false);
    s.esli = true;
    s.perler();
    const OkeyTile son = s.koy(2, 8, {4, 4});
    ASSERT_EQ(s.masa.yonetici().DropOnPile(son), OkeyYoneticiModel::PileDrop::Bitis);
    EXPECT_EQ(s.skor, (std::array<int32_t, 4>{20, 20, 18, 18}));
    EXPECT_TRUE(s.paketler.empty()); // offline

    // VAT: a melds finish is worth 2, halved to 1; a coloured indicator doubles it.
    Sahne v(OTVirovIzud, true, 1);
    v.perler();
    const OkeyTile vson = v.koy(2, 8, {4, 4});
    ASSERT_EQ(v.masa.yonetici().DropOnPile(vson), OkeyYoneticiModel::PileDrop::Bitis);
    EXPECT_EQ(v.elimiActim.at(0), std::make_pair(uint8_t(2), false));
    EXPECT_EQ(v.skor, (std::array<int32_t, 4>{20, 20, 20, 20}));
    const Bytes &p = v.paketler.at(0);
    EXPECT_EQ((Bytes(p.begin(), p.begin() + 4)), (Bytes{30, 2, 4, 4}));
}

TEST(VaryantBitis, VatDiscardSendsTheRacksPenalty)
{
    Sahne s(OTVirovIzud, true, 3);
    s.perler();
    const OkeyTile a = s.koy(2, 8, {11, 1});
    s.koy(2, 10, {3, 3}); // stays alone: its value is the penalty
    s.masa.yonetici().setYerdenCektim(true);
    const OkeyTile atilan = s.masa.piles().TasiIstakadanYanaAttim(a, &s.masa.raf(0));
    const int beklenen = s.masa.raf(0).KdvliCezaHesapla();
    EXPECT_EQ(beklenen, 3);
    s.masa.yonetici().DiscardTileOkey(atilan);
    ASSERT_EQ(s.paketler.size(), 1u);
    EXPECT_EQ(s.paketler[0], (Bytes{24, 11, 1, 3, 0, 0, 0}));
    EXPECT_EQ(s.yanaAttim, (std::vector<int32_t>{3}));
    EXPECT_EQ(s.siraGecti, 1);
    EXPECT_FALSE(s.masa.yonetici().getYerdenCektim());
}

TEST(VaryantBitis, OfflineDiscardOnAnEmptyPileEndsTheHand)
{
    Sahne s(OTOkey, false);
    while (s.masa.piles().YerdekiCekilecekTaslardanCikart())
        ;
    ASSERT_TRUE(s.masa.piles().YerdenCekilecekTasKalmadiMi());
    const OkeyTile a = s.koy(1, 0, {11, 1});
    s.masa.yonetici().DiscardTileOkey(s.masa.piles().TasiIstakadanYanaAttim(a, &s.masa.raf(0)));
    EXPECT_EQ(s.elimiActim, (std::vector<std::pair<uint8_t, bool>>{{0, true}}));
    EXPECT_EQ(s.yanaAttim, (std::vector<int32_t>{0}));
    EXPECT_EQ(s.siraGecti, 0);
}

} // namespace
