#include "okey_core/model/MovePackets.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace OkeyPaket;
using Bytes = std::vector<uint8_t>;

namespace {
Bytes b(const TStreamPtr &s) { return s->bytes(); }
TMemoryStream akis(const Bytes &v) { return TMemoryStream(v); }
void ekle(Bytes &v, std::initializer_list<uint8_t> x) { v.insert(v.end(), x); }
void ekleI32(Bytes &v, int32_t x)
{
    const uint32_t u = uint32_t(x);
    ekle(v, {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)});
}
} // namespace

// Client to server, each against its layout written out by hand.
TEST(MovePackets, OutgoingBytes)
{
    EXPECT_EQ(b(Cekti()), (Bytes{23}));
    EXPECT_EQ(b(YandanAldi()), (Bytes{25}));
    // 24 (101): number, colour, opened, hand state, penalty; okey only when the hand ends.
    EXPECT_EQ(b(YanaAtti101({5, 2}, 0, 0, 0, {7, 3})), (Bytes{24, 5, 2, 0, 0, 0}));
    EXPECT_EQ(b(YanaAtti101({5, 2}, 1, 1, 1, {7, 3})), (Bytes{24, 5, 2, 1, 1, 1, 7, 3}));
    EXPECT_EQ(b(YanaAtti101({0, 0}, 2, 2, 0, {1, 4})), (Bytes{24, 0, 0, 2, 2, 0, 1, 4}));
    // 51 adds the run total before the okey.
    EXPECT_EQ(b(YanaAtti101({5, 2}, 1, 2, 0, {7, 3}, OT51, 60)), (Bytes{24, 5, 2, 1, 2, 0, 60, 7, 3}));
    EXPECT_EQ(b(YanaAtti101({5, 2}, 1, 0, 0, {7, 3}, OT51, 0)), (Bytes{24, 5, 2, 1, 0, 0, 0}));
    EXPECT_EQ(b(SolaGeriKoy({9, 4}, 1)), (Bytes{153, 9, 4, 1}));
    // 144 kind 0: kind, count 1, row, column, tile, added-to-meld.
    EXPECT_EQ(b(AcmaAlaninaTekKoy(3, 20, {7, 1}, 1)), (Bytes{144, 0, 1, 3, 20, 7, 1, 1}));
    // 144 kind 1: kind, count, row, column, tile, then (column, tile) for each other column.
    EXPECT_EQ(b(AcmaAlaninaKaydirarakKoy(2, 5, {5, 1}, {{6, {6, 1}}, {7, {7, 1}}})),
              (Bytes{144, 1, 2, 2, 5, 5, 1, 6, 6, 1, 7, 7, 1}));
    EXPECT_EQ(b(GeriTopla(1)), (Bytes{152, 1}));
    EXPECT_EQ(b(GeriTopla(0)), (Bytes{152, 0}));
    EXPECT_EQ(b(BirTasGeriAl()), (Bytes{158}));
    // 154: column, then row.
    EXPECT_EQ(b(YerOkeyiDegistir(7, 4, {7, 2})), (Bytes{154, 7, 4, 7, 2}));
    EXPECT_EQ(b(YanaAttiOkey({3, 3}, false, 0)), (Bytes{24, 3, 3}));
    EXPECT_EQ(b(YanaAttiOkey({3, 3}, true, -2)), (Bytes{24, 3, 3, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(b(GostergeGoster(false, 50)), (Bytes{32}));
    EXPECT_EQ(b(GostergeGoster(true, 50)), (Bytes{32, 50}));
}

TEST(MovePackets, FinishPackets)
{
    const Bytes raf(28, 15);
    Bytes beklenen{30, 0, 5, 0, 44, 0, 2, 1}; // negative score -> 0, 300 -> its low byte 44
    beklenen.insert(beklenen.end(), raf.begin(), raf.end());
    EXPECT_EQ(b(BittiOkey(false, {5, -3, 300, 0}, {}, {2, 1}, raf)), beklenen);

    Bytes bitti{30, 1, 5, 0, 44, 0};
    ekleI32(bitti, 1210);
    ekle(bitti, {1});
    ekleI32(bitti, 1009);
    ekle(bitti, {1});
    ekleI32(bitti, -5);
    ekle(bitti, {0});
    ekleI32(bitti, 0);
    ekle(bitti, {0});
    ekle(bitti, {2, 1});
    bitti.insert(bitti.end(), raf.begin(), raf.end());
    EXPECT_EQ(b(BittiOkey(true, {5, -3, 300, 0}, {{{1210, 1}, {1009, 1}, {-5, 0}, {0, 0}}}, {2, 1}, raf)), bitti);

    Bytes kdv{30, 4, 2, 1};
    kdv.insert(kdv.end(), raf.begin(), raf.end());
    EXPECT_EQ(b(BittiKdv(4, {2, 1}, raf)), kdv);
}

TEST(MovePackets, NewHandAndBlocks)
{
    Bytes v{1, 22};
    for (int i = 0; i < 22; ++i)
        ekle(v, {uint8_t(i % 13 + 1), uint8_t(i % 4 + 1)});
    ekle(v, {3, 6, 2, 0, 0, 13, 4}); // pile: indicator 6-2, a false joker, 13-4
    TMemoryStream s = akis(v);
    auto y = YeniElOku(s, OT101);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->baslayan, 1);
    ASSERT_TRUE(y->istaka);
    EXPECT_TRUE(y->istaka->baslayan);
    EXPECT_EQ(y->istaka->taslar.size(), 22u);
    EXPECT_EQ(y->cekilecek.taslar, (std::vector<TRakamRenk>{{6, 2}, {0, 0}, {13, 4}}));
    EXPECT_EQ(s.remaining(), 0u);

    // 21 tiles: not the starter.
    Bytes v21{0, 21};
    for (int i = 0; i < 21; ++i)
        ekle(v21, {5, 1});
    ekle(v21, {0});
    TMemoryStream s21 = akis(v21);
    auto y21 = YeniElOku(s21, OT101);
    ASSERT_TRUE(y21);
    EXPECT_FALSE(y21->istaka->baslayan);

    // 15 tiles mark the starter under every rule but 101; 14 do not.
    for (TOkeyOyunTur tur : {OT51, OTOkey, OTVirovIzud, OT101})
        for (uint8_t n : {14, 15}) {
            Bytes k{0, n};
            for (int i = 0; i < n; ++i)
                ekle(k, {uint8_t(i % 13 + 1), 2});
            ekle(k, {0});
            TMemoryStream sk = akis(k);
            auto yk = YeniElOku(sk, tur);
            ASSERT_TRUE(yk);
            EXPECT_EQ(yk->istaka->baslayan, tur != OT101 && n == 15) << int(tur) << " " << int(n);
        }

    // 26: seat, four skipped bytes, draw pile.
    TMemoryStream s26 = akis({2, 9, 9, 9, 9, 1, 5, 3});
    auto y26 = YeniElRaksizOku(s26);
    ASSERT_TRUE(y26);
    EXPECT_EQ(y26->baslayan, 2);
    EXPECT_EQ(y26->cekilecek.taslar, (std::vector<TRakamRenk>{{5, 3}}));
}

TEST(MovePackets, BadInputIsRefusedWhole)
{
    // seat above 3
    TMemoryStream a = akis({4, 0, 0});
    EXPECT_FALSE(YeniElOku(a, OT101));
    // a tile that is no tile (14 of colour 1; 5 of colour 5; 15, 15)
    for (Bytes t : {Bytes{14, 1}, Bytes{5, 5}, Bytes{15, 15}, Bytes{0, 3}}) {
        Bytes v{0, 1};
        v.insert(v.end(), t.begin(), t.end());
        ekle(v, {0});
        TMemoryStream s = akis(v);
        EXPECT_FALSE(YeniElOku(s, OT101)) << int(t[0]) << "," << int(t[1]);
    }
    // more rack tiles than a rack is dealt
    TMemoryStream c = akis({0, 23});
    EXPECT_FALSE(YeniElOku(c, OT101));
    // cut short
    TMemoryStream d = akis({0, 2, 5, 1});
    EXPECT_FALSE(YeniElOku(d, OT101));
    TMemoryStream e = akis({});
    EXPECT_FALSE(YanaAttiOku(e, OT101));
    // a draw pile larger than the tile set
    TMemoryStream f = akis({107});
    EXPECT_FALSE(CekilecekBlokOku(f));
    // opening-area cells outside 34 x 13
    TMemoryStream g = akis({35, 1, 5, 1});
    EXPECT_FALSE(YerOkeyiOku(g));
    TMemoryStream h = akis({1, 14, 5, 1});
    EXPECT_FALSE(YerOkeyiOku(h));
    TMemoryStream i = akis({0, 0, 1, 5, 1});
    EXPECT_FALSE(YerOkeyiOku(i));
    TMemoryStream j = akis({0, 1, 0, 7, 5, 1, 0});
    EXPECT_FALSE(AcmaAlaninaKoyOku(j)); // row 0
}

TEST(MovePackets, RelayedMoves)
{
    // 24 going on
    TMemoryStream a = akis({5, 2, 0, 0, 0});
    auto y = YanaAttiOku(a, OT101);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->tas, (TRakamRenk{5, 2}));
    EXPECT_EQ(y->elDurumu, 0);
    // 24 ending the hand: end kind and four scores
    Bytes v{9, 4, 1, 1, 1, 3};
    for (int32_t p : {101, -50, 0, 333})
        ekleI32(v, p);
    TMemoryStream s = akis(v);
    auto z = YanaAttiOku(s, OT101);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->bitisTuru, 3);
    EXPECT_EQ(z->elPuanlari, (std::array<int32_t, 4>{101, -50, 0, 333}));
    // 51 run limit
    TMemoryStream t = akis({9, 4, 1, 0, 0, 60});
    auto w = YanaAttiOku(t, OT51);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->seriLimit, 60);

    TMemoryStream k = akis({1});
    EXPECT_EQ(GeriToplaOku(k), std::optional<uint8_t>(1));
    TMemoryStream l = akis({9, 4, 77});
    EXPECT_EQ(SolaGeriKoyOku(l), std::optional<TRakamRenk>(TRakamRenk{9, 4}));
    TMemoryStream m = akis({7, 4, 7, 2});
    auto o = YerOkeyiOku(m);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->sutun, 7);
    EXPECT_EQ(o->satir, 4);
    EXPECT_EQ(o->tas, (TRakamRenk{7, 2}));

    TMemoryStream n = akis({0, 1, 3, 20, 7, 1, 1});
    auto k0 = AcmaAlaninaKoyOku(n);
    ASSERT_TRUE(k0);
    EXPECT_EQ(k0->satir, 3);
    EXPECT_EQ(k0->sutun, 20);
    EXPECT_EQ(k0->eklendi, 1);
    TMemoryStream p = akis({1, 2, 2, 5, 5, 1, 6, 6, 1, 7, 7, 1});
    auto k1 = AcmaAlaninaKoyOku(p);
    ASSERT_TRUE(k1);
    EXPECT_EQ(k1->digerleri, (std::vector<SutunTas>{{6, {6, 1}}, {7, {7, 1}}}));
}

TEST(MovePackets, SnapshotForSpectatorAndPlayer)
{
    Bytes govde;
    ekle(govde, {2, 6, 2, 8, 1});                  // draw pile: indicator 6-2, one tile
    ekle(govde, {1, 3, 3, 0, 2, 4, 4, 5, 4, 0});   // discards of seats 0..3
    ekle(govde, {0, 0});                           // table state: 2 skipped
    ekle(govde, {1});                              // one hand
    for (int32_t p : {10, 20, -30, 40})
        ekleI32(govde, p);
    ekle(govde, {2, 9, 1});                        // took the left tile 9-1
    ekle(govde, {1, 0, 2, 0});                     // opened states
    ekle(govde, {1, 5, 3});                        // one laid-this-turn cell (column 5, row 3)
    ekle(govde, {2, 5, 3, 5, 1, 6, 3, 6, 1});      // two area tiles

    Bytes izle{1, 2, 3, 4, 5};
    izle.insert(izle.end(), govde.begin(), govde.end());
    TMemoryStream s = akis(izle);
    auto d = IzleCevabiOku(s, OT101);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->istaka);
    EXPECT_EQ(d->cekilecek.taslar.size(), 2u);
    EXPECT_EQ(d->atilanlar.taslar[0], (std::vector<TRakamRenk>{{3, 3}}));
    EXPECT_TRUE(d->atilanlar.taslar[1].empty());
    EXPECT_EQ(d->atilanlar.taslar[2].size(), 2u);
    EXPECT_EQ(d->durum.herElPuanlar.size(), 1u);
    EXPECT_EQ(d->durum.herElPuanlar[0][2], -30);
    EXPECT_EQ(d->durum.cekmeDurumu, 2);
    EXPECT_EQ(d->durum.soldanAlinan, (TRakamRenk{9, 1}));
    EXPECT_EQ(d->durum.acmaDurumu, (std::array<uint8_t, 4>{1, 0, 2, 0}));
    ASSERT_EQ(d->durum.buTurAcilanlar.size(), 1u);
    EXPECT_EQ(d->durum.buTurAcilanlar[0], (std::pair<uint8_t, uint8_t>{5, 3}));
    ASSERT_EQ(d->durum.acmaAlaniTaslari.size(), 2u);
    EXPECT_EQ(d->durum.acmaAlaniTaslari[1].tas, (TRakamRenk{6, 1}));

    Bytes otur{9, 9, 9, 9, 9, 9, 1, 13, 4};        // 6 skipped, own rack of one tile
    otur.insert(otur.end(), govde.begin(), govde.end());
    TMemoryStream o = akis(otur);
    auto od = OturCevabiOku(o, OT101, false);
    ASSERT_TRUE(od);
    ASSERT_TRUE(od->istaka);
    EXPECT_EQ(od->istaka->taslar, (std::vector<TRakamRenk>{{13, 4}}));

    // A score grid of more hands than the table has rows: refused.
    Bytes fazla = izle;
    fazla[5 + 5 + 10 + 2] = 12;
    TMemoryStream f = akis(fazla);
    EXPECT_FALSE(IzleCevabiOku(f, OT101));
    // Every truncation of the packet is refused, never read past its end.
    for (size_t n = 0; n < izle.size(); ++n) {
        TMemoryStream t(Bytes(izle.begin(), izle.begin() + long(n)));
        EXPECT_FALSE(IzleCevabiOku(t, OT101)) << n;
    }
}

// Random bytes into every reader: never a crash, never a read past the end.
TEST(MovePackets, RandomBytesNeverCrashAReader)
{
    std::mt19937 rng(20261214);
    for (int i = 0; i < 3000; ++i) {
        Bytes v(size_t(rng() % 96));
        for (auto &x : v)
            x = uint8_t(rng() % 4 == 0 ? rng() % 256 : rng() % 14);
        for (int r = 0; r < 12; ++r) {
            TMemoryStream s(v);
            switch (r) {
            case 0: (void)YeniElOku(s, OT101); break;
            case 1: (void)YeniElRaksizOku(s); break;
            case 2: (void)YanaAttiOku(s, OT101); break;
            case 3: (void)IzleCevabiOku(s, OT101); break;
            case 4: (void)OturCevabiOku(s, OT101, false); break;
            case 5: (void)OturCevabiOku(s, OT51, true); break;
            case 6: (void)AcmaAlaninaKoyOku(s); break;
            case 7: (void)YerOkeyiOku(s); break;
            case 8: (void)SolaGeriKoyOku(s); break;
            case 9: (void)GeriToplaOku(s); break;
            case 10: (void)MasaDurumBlokOku(s, OT101); break;
            default: (void)AtilanlarBlokOku(s); break;
            }
            EXPECT_LE(s.position(), v.size());
        }
    }
}
