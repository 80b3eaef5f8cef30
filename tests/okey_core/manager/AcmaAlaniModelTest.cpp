// The opening area's rules: limits, totals, validity, laying runs and pairs, placement,
// adding, the floor okey and taking tiles back, with the packets they write.

#include "tests/support/AlanFixture.h"

#include "okey_core/model/MovePackets.h"

namespace {

constexpr TRakamRenk R(int n) { return {uint8_t(n), 1}; } // red
constexpr TRakamRenk S(int n) { return {uint8_t(n), 2}; } // black
constexpr TRakamRenk M(int n) { return {uint8_t(n), 3}; } // blue
constexpr TRakamRenk Y(int n) { return {uint8_t(n), 4}; } // yellow
// The packets below write this value as 3, 2, so it is black 3. The tests set the okey flag by
// comparing values (v == X), which means that S(3) in a table would also be laid as an okey.
constexpr TRakamRenk X = AlanFixture::kOkey;

TEST(AcmaAlaniLimit, RunsAndPairs101)
{
    AlanFixture f;
    // For pairs the first number counts tiles, not pairs: 10 tiles are five pairs and pass, 8 are
    // four and fail. For runs it is the point total; 256 and 260 would become 0 and 4 in a byte,
    // so they show that the comparison is made on a wider type.
    struct { int sayi; bool cift; bool beklenen; } tablo[] = {
        {101, false, true}, {100, false, false}, {255, false, true}, {256, false, true}, {260, false, true},
        {10, true, true},   {8, true, false},    {12, true, true},
    };
    for (const auto &c : tablo)
        EXPECT_EQ(f.m.AcmaLimitineUygunMu(c.sayi, c.cift), c.beklenen) << c.sayi << " " << c.cift;
    EXPECT_EQ(f.m.OpeningLimitShown(), 101);
}

TEST(AcmaAlaniToplam, ExamplesOfTheRules)
{
    struct Durum {
        const char *ad;
        std::vector<std::tuple<int, int, std::vector<TRakamRenk>>> satirlar; // row, first column, tiles
        int toplam;
    };
    // Okeys count as the tile they stand for: red 5, okey, red 7 is 5 + 6 + 7 = 18, and red 7,
    // okey, okey is 7 + 8 + 9 = 24 rather than a set worth 21. The 101 and 100 cases share a red
    // run worth 55 and differ in the blue one, 46 against 45, to hit both sides of the limit.
    const std::vector<Durum> tablo = {
        {"run 11-13 and a set of four 13s", {{1, 11, {R(11), R(12), R(13)}}, {1, 14, {R(13), S(13), M(13), Y(13)}}}, 88},
        {"red 5, okey, red 7", {{1, 5, {R(5), X, R(7)}}}, 18},
        {"red 7, okey, okey", {{1, 7, {R(7), X, X}}}, 24},
        {"101 by runs", {{1, 9, {R(9), R(10), R(11), R(12), R(13)}}, {2, 10, {M(10), M(11), M(12), M(13)}}}, 101},
        {"100 by runs", {{1, 9, {R(9), R(10), R(11), R(12), R(13)}}, {2, 7, {M(7), M(8), M(9), M(10), M(11)}}}, 100},
        // Worth 260: a byte total would wrap to 4 and refuse the opening.
        {"260", {{1, 1, {R(1), R(2), R(3), R(4), R(5), R(6), R(7), R(8), R(9), R(10), R(11), R(12), R(13)}},
                 {1, 14, {M(1), M(2), M(3), M(4), M(5), M(6), M(7), M(8), M(9), M(10), M(11), M(12), M(13)}},
                 {2, 14, {R(13), S(13), M(13), Y(13)}},
                 {3, 5, {Y(5), Y(6), Y(7), Y(8)}}}, 260},
        {"pairs never count", {{1, 27, {R(5), R(5)}}}, 0},
    };
    for (const Durum &d : tablo) {
        AlanFixture f;
        for (const auto &[satir, sutun, taslar] : d.satirlar) {
            int c = sutun;
            for (TRakamRenk v : taslar) {
                // The call takes the column before the row, the reverse of the order in the table.
                // The last argument marks the okey.
                const OkeyTile *t = f.m.AcmaAlaniTasiOlustur(true, c++, satir, v, v == X);
                ASSERT_NE(t, nullptr);
                // Laying a tile and listing it as laid this turn are separate steps; the total
                // under test is that of this turn's tiles.
                f.m.OTurAcilanlaraEkle(t->id);
            }
        }
        EXPECT_EQ(f.m.ActiklariminToplaminiver(), d.toplam) << d.ad;
        EXPECT_EQ(f.m.RunOpeningComplete(), d.toplam >= 101) << d.ad;
    }
}

TEST(AcmaAlaniToplam, HalfWithAnEarlierMeldAddsNothing)
{
    AlanFixture f;
    f.erkenPer(1, 5, {R(5), R(6), R(7)});
    // Red 8 touches the earlier 5 6 7 and so belongs to a meld that is not this turn's own. Only
    // blue 1 + 2 + 3 = 6 is counted.
    f.buTur(1, 8, {R(8)});
    f.buTur(2, 1, {M(1), M(2), M(3)});
    EXPECT_EQ(f.m.ActiklariminToplaminiver(), 6);
}

TEST(AcmaAlaniGecerlilik, PairCounts)
{
    // Five pairs are the smallest opening by pairs and four the largest refusal, so the loop tests
    // both sides of the limit.
    for (int ciftSayisi : {5, 4}) {
        AlanFixture f;
        f.ekle(R(1)); // tiles stay for the discard (no finishing exemption)
        f.ekle(R(2));
        for (int i = 0; i < ciftSayisi; ++i) {
            const TileId a = f.ekle(M(i + 1)), b = f.ekle(M(i + 1));
            // The fixture's at() takes column, then row, and gives 0 when the tile was laid,
            // otherwise the refusal text's number. Each pair fills columns 27 and 28 of its own
            // row.
            ASSERT_EQ(f.at(a, 27, i + 1), 0);
            ASSERT_EQ(f.at(b, 28, i + 1), 0);
        }
        EXPECT_EQ(f.m.CiftActiklariminSayisi(), 2 * ciftSayisi);
        EXPECT_EQ(f.m.YereActigimTaslarUygunmu(false, f.raf), ciftSayisi == 5) << ciftSayisi;
        EXPECT_EQ(f.m.PairOpeningComplete(), ciftSayisi == 5);
    }
}

TEST(AcmaAlaniGecerlilik, SevenPairTilesNeverOpen)
{
    AlanFixture f;
    f.ekle(R(1));
    f.ekle(R(2));
    // Runs worth more than the limit, and seven pair tiles.
    f.buTur(1, 9, {R(9), R(10), R(11), R(12), R(13)});
    f.buTur(2, 10, {M(10), M(11), M(12), M(13)});
    // Two tiles go to each row: i = 0 and 1 fill row 1, and so on, until i = 6 lies alone at row
    // 4, column 27. That leaves three pairs and one tile without a partner.
    for (int i = 0; i < 7; ++i)
        f.buTur(i / 2 + 1, 27 + (i % 2), {Y(i / 2 + 1)});
    EXPECT_EQ(f.m.CiftActiklariminSayisi(), 7);
    EXPECT_FALSE(f.m.YereActigimTaslarUygunmu(false, f.raf));
}

TEST(AcmaAlaniGecerlilik, FinishingPlayerIsExemptButNotForTheFloorOkey)
{
    AlanFixture f;
    f.ekle(R(1));
    f.buTur(1, 1, {M(1), M(2), M(3)});
    // One tile is left on the rack for the discard, so the player is finishing and blue 1 2 3,
    // worth only 6, is accepted. Passing true asks the same question for the floor okey, where the
    // limit of 101 still holds.
    EXPECT_TRUE(f.m.YereActigimTaslarUygunmu(false, f.raf));
    EXPECT_FALSE(f.m.YereActigimTaslarUygunmu(true, f.raf));
    f.buTur(2, 5, {M(5), M(6)}); // an incomplete group spoils it anyway
    EXPECT_FALSE(f.m.YereActigimTaslarUygunmu(false, f.raf));
}

// ----------------------------------------------------------------------------- laying runs

TEST(AcmaAlaniSeriAc, BalloonBelowAndAboveTheLimit)
{
    // Each group gives its first rack column; starting at 0, 4 and 8 leaves an empty cell between
    // groups of three. The totals are 36 + 39 + 12 = 87 and 36 + 39 + 30 = 105, and only the one
    // below 101 has the limit added to its balloon.
    struct { std::vector<std::pair<int, std::vector<TRakamRenk>>> gruplar; int toplam; QString metin; } tablo[] = {
        {{{0, {R(11), R(12), R(13)}}, {4, {S(13), M(13), Y(13)}}, {8, {M(3), M(4), M(5)}}}, 87,
         T(24) + " 87  " + T(25) + " 101 " + T(26)},
        {{{0, {R(11), R(12), R(13)}}, {4, {S(13), M(13), Y(13)}}, {8, {M(9), M(10), M(11)}}}, 105, T(24) + " 105"},
    };
    for (const auto &d : tablo) {
        AlanFixture f;
        for (const auto &[sutun, taslar] : d.gruplar) {
            int c = sutun;
            for (TRakamRenk v : taslar)
                AlanFixture::ekle(f.raf, v, 1, c++);
        }
        AlanFixture::ekle(f.raf, Y(1), 2, 0);
        // The result is true for 87 as well: the tiles are laid although the total does not yet
        // open, and the balloon tells the player how far it is.
        EXPECT_TRUE(f.m.SeriAcProc(f.raf));
        EXPECT_EQ(f.m.ActiklariminToplaminiver(), d.toplam);
        ASSERT_EQ(f.balonlar.size(), 1);
        EXPECT_EQ(f.balonlar[0], d.metin);
        EXPECT_EQ(f.sureler[0], 3500);
        EXPECT_EQ(f.raf.TasSayisiVer(), 1);
        // The set of 13s lies in columns 11..13 of row 2; the runs at their numbers.
        EXPECT_EQ(f.hucre(13, 2), S(13));
        EXPECT_EQ(f.hucre(12, 2), M(13));
        EXPECT_EQ(f.hucre(11, 2), Y(13));
        EXPECT_EQ(f.hucre(11, 1), R(11));
    }
}

TEST(AcmaAlaniSeriAc, OkeyInsideAndInFront)
{
    {
        AlanFixture f;
        int c = 0;
        for (TRakamRenk v : {R(5), X, R(7)})
            AlanFixture::ekle(f.raf, v, 1, c++);
        // A tile in no meld has to remain on the rack, because the last tile may not be laid.
        AlanFixture::ekle(f.raf, Y(2), 2, 5);
        ASSERT_TRUE(f.m.SeriAcProc(f.raf));
        EXPECT_EQ(f.hucre(5, 1), R(5));
        EXPECT_EQ(f.hucre(6, 1), X);
        EXPECT_EQ(f.hucre(7, 1), R(7));
    }
    {
        AlanFixture f;
        for (TRakamRenk v : {X, R(5), R(6)})
            f.ekle(v);
        AlanFixture::ekle(f.raf, Y(2), 2, 5);
        ASSERT_TRUE(f.m.SeriAcProc(f.raf));
        EXPECT_EQ(f.hucre(1, 1), kTasYok);
        EXPECT_EQ(f.hucre(4, 1), X);
        EXPECT_EQ(f.hucre(5, 1), R(5));
        EXPECT_EQ(f.hucre(6, 1), R(6));
        // The okey went first to column 1 (single form), then slid with the 5 (group form).
        ASSERT_EQ(f.paketler.size(), 3u);
        // Single form: after 144, 0, 1 come row 1, column 1, the okey's value 3, 2 and a closing
        // 0, which would be 1 for a tile added to an earlier meld.
        EXPECT_EQ(f.paketler[0], (Bytes{144, 0, 1, 1, 1, 3, 2, 0}));
        // Group form, marked by the 1 after 144: row 1, then red 5 at column 5, then the okey's
        // new column 4 with its value 3, 2. It tells the other seats of both changes in one
        // packet, and has no closing added byte.
        EXPECT_EQ(f.paketler[1], (Bytes{144, 1, 1, 1, 5, 5, 1, 4, 3, 2}));
        EXPECT_EQ(f.paketler[2], (Bytes{144, 0, 1, 1, 6, 6, 1, 0}));
    }
}

TEST(AcmaAlaniSeriAc, Refusals)
{
    // The value 2 in acti means opened with pairs, which rules out laying runs (text 22); not
    // having drawn gives text 8. Both are also shown for a computer rack, but a rack with nothing
    // to lay gives text 52 for the player and silence for the computer.
    struct { uint8_t acti; bool cektim; bool bilgisayar; int metin; int sure; } tablo[] = {
        {2, true, false, 22, 3000}, {0, false, false, 8, 3000}, {2, true, true, 22, 3000},
        {0, false, true, 8, 3000},  {0, true, false, 52, 3000}, {0, true, true, 0, 0},
    };
    for (const auto &d : tablo) {
        AlanFixture f;
        f.acti = d.acti;
        f.cektim = d.cektim;
        IstakaModel &r = d.bilgisayar ? f.bilgisayar : f.raf;
        // Two single tiles with empty cells between them form no group, so the cases that pass the
        // first checks fail for want of a meld.
        AlanFixture::ekle(r, R(1), 1, 0);
        AlanFixture::ekle(r, R(5), 1, 5);
        EXPECT_FALSE(f.m.SeriAcProc(r));
        if (d.metin == 0) {
            EXPECT_TRUE(f.balonlar.isEmpty());
        } else {
            ASSERT_EQ(f.balonlar.size(), 1);
            EXPECT_EQ(f.balonlar[0], T(d.metin));
            EXPECT_EQ(f.sureler[0], d.sure);
        }
    }
}

TEST(AcmaAlaniCiftAc, LaysPairsAndRefuses)
{
    AlanFixture f;
    AlanFixture::ekle(f.raf, R(4), 1, 0);
    AlanFixture::ekle(f.raf, R(4), 1, 1);
    // An okey pairs with whatever lies beside it, here blue 9. Blue 2 and black 2 share a number
    // but not a colour, so they are no pair and stay on the rack.
    AlanFixture::ekle(f.raf, X, 1, 3);
    AlanFixture::ekle(f.raf, M(9), 1, 4);
    AlanFixture::ekle(f.raf, M(2), 1, 6);
    AlanFixture::ekle(f.raf, S(2), 1, 7);
    AlanFixture::ekle(f.raf, Y(1), 2, 0);
    EXPECT_TRUE(f.m.CiftAcProc(f.raf));
    // Pairs are laid downwards, one to a row, which puts the second pair at row 2 and leaves row 3
    // empty.
    EXPECT_EQ(f.hucre(27, 1), R(4));
    EXPECT_EQ(f.hucre(28, 1), R(4));
    EXPECT_EQ(f.hucre(27, 2), X);
    EXPECT_EQ(f.hucre(28, 2), M(9));
    EXPECT_EQ(f.hucre(27, 3), kTasYok);
    EXPECT_EQ(f.m.CiftActiklariminSayisi(), 4);

    // A seat that opened with runs may not open with pairs (text 27). The third fixture below has
    // a single tile and no pair at all (text 53).
    AlanFixture g;
    g.acti = 1;
    EXPECT_FALSE(g.m.CiftAcProc(g.raf));
    ASSERT_EQ(g.balonlar.size(), 1);
    EXPECT_EQ(g.balonlar[0], T(27));
    AlanFixture h;
    AlanFixture::ekle(h.raf, R(4), 1, 0);
    EXPECT_FALSE(h.m.CiftAcProc(h.raf));
    EXPECT_EQ(h.balonlar, QStringList{T(53)});
}

TEST(AcmaAlaniPerToplam, RackMeldTotal)
{
    AlanFixture f;
    // 5 X 7 ascending (18), X X 13 is a set of 13s (39), a set 9 9 9 (27), a pair (nothing).
    int c = 0;
    for (TRakamRenk v : {R(5), X, R(7)})
        AlanFixture::ekle(f.raf, v, 1, c++);
    c = 4;
    // Read as the run 11 12 13 these tiles would be worth 36; as a set they are worth 3 x 13 = 39,
    // and the higher reading is expected.
    for (TRakamRenk v : {X, X, M(13)})
        AlanFixture::ekle(f.raf, v, 1, c++);
    c = 8;
    for (TRakamRenk v : {R(9), S(9), M(9)})
        AlanFixture::ekle(f.raf, v, 1, c++);
    AlanFixture::ekle(f.raf, Y(2), 2, 0);
    AlanFixture::ekle(f.raf, Y(2), 2, 1);
    EXPECT_EQ(f.m.PerToplamHesapla(f.raf), 18 + 39 + 27);
}

// ---------------------------------------------------------------------------- placement

TEST(AcmaAlaniYerlestir, RunTileGoesToItsNumber)
{
    AlanFixture f;
    const TileId a = f.ekle(R(7)), b = f.ekle(R(7));
    f.ekle(Y(1));
    // The drop column only chooses the half; the number fixes the cell. Dropping at 2 lands at 7
    // in the left half, while the second copy dropped at 16 lands at 13 + 7 = 20 in the right
    // half.
    EXPECT_EQ(f.at(a, 2, 1), 0);
    EXPECT_EQ(f.hucre(7, 1), R(7));
    EXPECT_EQ(f.at(b, 16, 2), 0);
    EXPECT_EQ(f.hucre(20, 2), R(7));
    ASSERT_EQ(f.paketler.size(), 2u);
    EXPECT_EQ(f.paketler[0], (Bytes{144, 0, 1, 1, 7, 7, 1, 0}));
    EXPECT_EQ(f.paketler[1], (Bytes{144, 0, 1, 2, 20, 7, 1, 0}));
    EXPECT_EQ(f.m.OTurAcilanlarinSayisi(), 2);
    // Two tiles in the area and one on the rack: laying moves tiles and neither loses nor doubles
    // them.
    EXPECT_EQ(f.toplamTas(), 3);
}

TEST(AcmaAlaniYerlestir, OkeySlidesWhenTheNumberComes)
{
    // An okey has no number of its own, so alone it stays where it was dropped, once on each side
    // of the cell that red 5 will take.
    for (int okeySutun : {2, 9}) {
        AlanFixture f;
        const TileId x = f.ekle(X), r5 = f.ekle(R(5));
        f.ekle(Y(1));
        EXPECT_EQ(f.at(x, okeySutun, 1), 0);
        EXPECT_EQ(f.hucre(okeySutun, 1), X);
        EXPECT_EQ(f.at(r5, 11, 1), 0);
        // The okey closes up to the 5 from the side it lay on: from column 2 it moves to 4, from
        // column 9 to 6.
        const int beklenen = okeySutun < 5 ? 4 : 6;
        EXPECT_EQ(f.hucre(beklenen, 1), X) << okeySutun;
        EXPECT_EQ(f.hucre(5, 1), R(5));
        ASSERT_EQ(f.paketler.size(), 2u);
        EXPECT_EQ(f.paketler[1], (Bytes{144, 1, 1, 1, 5, 5, 1, uint8_t(beklenen), 3, 2}));
        // Sliding must keep the okey face down, or it would read as an ordinary black 3.
        EXPECT_TRUE(f.m.TasVer(beklenen, 1)->ters);
    }
}

// One drop and its expected outcome. Melds are given as row, first column and tiles. A refusal
// text of -1 stands for a refusal without any text, and the landing cell has only a column because
// the row stays the one dropped on.
struct YerlestirDurum
{
    const char *ad;
    uint8_t acti;
    bool ciftAcan;
    std::vector<std::tuple<int, int, std::vector<TRakamRenk>>> erken; // earlier melds
    std::vector<std::tuple<int, int, std::vector<TRakamRenk>>> buTur;  // laid this turn
    TRakamRenk tas;
    int sutun, satir;
    int metin;         // refusal text, 0 laid
    int hedefSutun;    // where it lands
};

TEST(AcmaAlaniYerlestir, PlacementTable)
{
    // An okey goes to the nearest free end of the meld it was dropped on: at 3 beside 5 6 7 it
    // takes 4, while at 6 both 4 and 8 are two cells away and 8 wins. A set of four is full even
    // when one of its tiles is an okey, so the missing colour is refused as well.
    const std::vector<YerlestirDurum> tablo = {
        {"blue 7 beside red 7", 0, false, {}, {{1, 7, {R(7)}}}, M(7), 3, 1, 0, 8},
        {"second red 7", 0, false, {}, {{1, 7, {R(7)}}}, R(7), 3, 1, 42, 0},
        {"missing colour on a set of four with an okey", 1, false, {{1, 7, {R(7), M(7), X, Y(7)}}}, {}, S(7), 2, 1, 40, 0},
        {"present colour on a set of four with an okey", 1, false, {{1, 7, {R(7), M(7), X, Y(7)}}}, {}, R(7), 2, 1, 42, 0},
        {"okey on a set of four", 1, false, {{1, 7, {R(7), M(7), S(7), Y(7)}}}, {}, X, 2, 1, 40, 0},
        {"red 9 on 5-6-7", 1, false, {{1, 5, {R(5), R(6), R(7)}}}, {}, R(9), 2, 1, 44, 0},
        {"red 8 on 5-6-7", 1, false, {{1, 5, {R(5), R(6), R(7)}}}, {}, R(8), 2, 1, 0, 8},
        {"blue 8 on 5-6-7", 1, false, {{1, 5, {R(5), R(6), R(7)}}}, {}, M(8), 2, 1, 43, 0},
        {"okey at 3 on 5-6-7", 1, false, {{1, 5, {R(5), R(6), R(7)}}}, {}, X, 3, 1, 0, 4},
        {"okey at 6 on 5-6-7 (tie goes right)", 1, false, {{1, 5, {R(5), R(6), R(7)}}}, {}, X, 6, 1, 0, 8},
        {"okey on 1..13 full", 1, false, {{1, 1, {R(1), R(2), R(3), R(4), R(5), R(6), R(7), R(8), R(9), R(10), R(11), R(12), R(13)}}}, {}, X, 3, 1, 36, 0},
        {"pair partner equal", 0, false, {}, {{1, 27, {M(4)}}}, M(4), 28, 1, 0, 28},
        {"pair partner differs", 0, false, {}, {{1, 27, {M(4)}}}, R(4), 28, 1, 39, 0},
        {"okey as pair partner", 0, false, {}, {{1, 27, {M(4)}}}, X, 28, 1, 0, 28},
        {"third tile on a pair", 0, false, {}, {{1, 27, {M(4), M(4)}}}, M(4), 27, 1, 36, 0},
        {"run zone after pairs this turn", 0, false, {}, {{1, 27, {M(4), M(4)}}}, R(5), 3, 2, 38, 0},
        {"pair zone after runs this turn", 0, false, {}, {{1, 1, {R(1), R(2), R(3)}}}, M(4), 29, 2, 37, 0},
        {"pair zone after a runs opening, nobody paired", 1, false, {}, {}, M(4), 29, 2, 45, 0},
        {"pair zone after a runs opening, someone paired", 1, true, {}, {}, M(4), 29, 2, 0, 29},
        {"run zone after a pairs opening", 2, false, {}, {}, R(5), 3, 2, 46, 0},
        {"adding before opening", 0, false, {{1, 5, {R(5), R(6), R(7)}}}, {}, R(8), 8, 1, 48, 0},
        {"not touching on an empty side", 0, false, {}, {{1, 1, {R(1), R(2), R(3)}}}, R(5), 5, 1, 44, 0},
        {"drop cell outside the grid", 0, false, {}, {}, R(5), 35, 1, -1, 0},
    };
    for (const YerlestirDurum &d : tablo) {
        AlanFixture f;
        f.acti = d.acti;
        f.ciftAcan = d.ciftAcan;
        for (const auto &[satir, sutun, taslar] : d.erken) {
            int c = sutun;
            for (TRakamRenk v : taslar)
                ASSERT_NE(f.m.AcmaAlaniTasiOlustur(false, c++, satir, v, v == X), nullptr);
        }
        for (const auto &[satir, sutun, taslar] : d.buTur) {
            int c = sutun;
            for (TRakamRenk v : taslar) {
                // Tiles of this turn are both created with true and put on the turn's list; the
                // earlier melds above get neither, and the rules tell the two apart by that.
                const OkeyTile *t = f.m.AcmaAlaniTasiOlustur(true, c++, satir, v, v == X);
                f.m.OTurAcilanlaraEkle(t->id);
            }
        }
        const TileId id = f.ekle(d.tas);
        // The spare tile keeps the tested one from being the last on the rack, which would be
        // refused before the placement rules are reached.
        f.ekle(Y(1));
        const int onceAlan = f.m.tasSayisi();
        int hata = 0;
        const bool ok = f.m.AcmaAlaninaAtProc(f.raf, id, d.sutun, d.satir, hata);
        if (d.metin == 0) {
            EXPECT_TRUE(ok) << d.ad << " text " << hata;
            EXPECT_EQ(f.hucre(d.hedefSutun, d.satir), d.tas) << d.ad;
            EXPECT_EQ(f.m.tasSayisi(), onceAlan + 1) << d.ad;
            ASSERT_EQ(f.paketler.size(), 1u) << d.ad;
            // The added byte needs both an earlier meld and a seat that has opened. Red 8 on 5 6 7
            // gives 1; the pair laid at column 29 after a runs opening gives 0, since that case
            // has no earlier meld.
            const uint8_t eklendi = (!d.erken.empty() && d.acti != 0) ? 1 : 0;
            EXPECT_EQ(f.paketler[0], (Bytes{144, 0, 1, uint8_t(d.satir), uint8_t(d.hedefSutun), d.tas.rakam,
                                            d.tas.renk, eklendi}))
                << d.ad;
            // Added to a laid meld by a seat that had opened: not this turn's opening.
            EXPECT_EQ(f.m.YereActiklarimicindemi(id), eklendi == 0) << d.ad;
        } else {
            EXPECT_FALSE(ok) << d.ad;
            // The table's -1 becomes 0 here: the call returns false and leaves the text number at
            // 0.
            EXPECT_EQ(hata, d.metin < 0 ? 0 : d.metin) << d.ad;
            EXPECT_EQ(f.m.tasSayisi(), onceAlan) << d.ad;
            EXPECT_TRUE(f.paketler.empty()) << d.ad;
            // A refusal must change nothing: the tile is still on the rack under the same id, the
            // area holds as many tiles as before and no packet has gone out.
            EXPECT_TRUE(f.raf.hucresiniBul(id).gecerli()) << d.ad;
        }
    }
}

TEST(AcmaAlaniYerlestir, DrawLastTileTurnAndOutsideChecks)
{
    AlanFixture f;
    const TileId a = f.ekle(R(5));
    f.ekle(R(6));
    f.cektim = false;
    // Starts at 7 so that the 0 expected below has to be written by the call.
    int hata = 7;
    // Not drawn and the last tile: balloons of their own, no refusal text.
    EXPECT_FALSE(f.m.AcmaAlaninaAtProc(f.raf, a, 3, 1, hata));
    EXPECT_EQ(hata, 0);
    EXPECT_EQ(f.balonlar, QStringList{T(8)});
    EXPECT_EQ(f.sureler, std::vector<int>{3000});
    f.cektim = true;
    f.balonlar.clear();
    f.sureler.clear();
    EXPECT_FALSE(f.m.AcmaAlaninaAtProc(f.raf, a, -1, -1, hata)); // corner not inside the area
    EXPECT_EQ(hata, 0);
    EXPECT_TRUE(f.balonlar.isEmpty());
    f.siraBende = false; // the own rack outside the player's turn
    EXPECT_FALSE(f.m.AcmaAlaninaAtProc(f.raf, a, 3, 1, hata));
    EXPECT_EQ(hata, 0);
    EXPECT_TRUE(f.balonlar.isEmpty());
    EXPECT_EQ(f.m.tasSayisi(), 0);
    f.siraBende = true;
    // A rack with one tile: laying it would leave nothing to discard, so the balloon is text 23.
    AlanFixture g;
    const TileId tek = g.ekle(R(5));
    EXPECT_FALSE(g.m.AcmaAlaninaAtProc(g.raf, tek, 3, 1, hata));
    EXPECT_EQ(hata, 0);
    EXPECT_EQ(g.balonlar, QStringList{T(23)});
    // A computer rack skips the own player's turn check.
    AlanFixture h;
    h.siraBende = false;
    const TileId c = AlanFixture::ekle(h.bilgisayar, R(5));
    AlanFixture::ekle(h.bilgisayar, R(9));
    EXPECT_EQ(h.at(c, 3, 1, &h.bilgisayar), 0);
}

TEST(AcmaAlaniYerlestir, OkeysOnlySegmentOccupiedDropUsesGroupForm)
{
    AlanFixture f;
    f.acti = 1;
    // The lone okey has no number to fix the meld, so a second okey dropped on its cell moves to
    // the free column 5 beside it.
    f.erkenPer(1, 4, {X});
    const TileId x = f.ekle(X);
    f.ekle(Y(1));
    EXPECT_EQ(f.at(x, 4, 1), 0);
    EXPECT_EQ(f.hucre(5, 1), X);
    ASSERT_EQ(f.paketler.size(), 1u);
    // The new okey comes first with column 5, then the one already lying at column 4 is sent
    // again. Both have the value 3, 2, so only the columns tell them apart.
    EXPECT_EQ(f.paketler[0], (Bytes{144, 1, 1, 1, 5, 3, 2, 4, 3, 2}));
}

TEST(AcmaAlaniOkeyBasma, LaidOkeyOfAnEarlierTurn)
{
    AlanFixture f;
    f.erkenPer(1, 4, {R(3), X, R(5)});
    f.buTur(2, 4, {M(3), X, M(5)});
    // True means that the press hit an okey of an earlier turn, which brings balloon 28 for 4000
    // ms. An okey laid this turn gives false, and so does any press before the player has drawn.
    EXPECT_TRUE(f.m.AcmaAlaniOkeyMouseDownMu(5, 1));
    EXPECT_EQ(f.balonlar, QStringList{T(28)});
    EXPECT_EQ(f.sureler, std::vector<int>{4000});
    EXPECT_FALSE(f.m.AcmaAlaniOkeyMouseDownMu(5, 2)); // laid this turn
    EXPECT_FALSE(f.m.AcmaAlaniOkeyMouseDownMu(4, 1)); // not an okey
    f.cektim = false;
    EXPECT_FALSE(f.m.AcmaAlaniOkeyMouseDownMu(5, 1));
}

// ----------------------------------------------------------------------- collect and take back

TEST(AcmaAlaniGeriTopla, PenaltyOnlyForThreeWithOption)
{
    // The penalty needs three tiles and the option together; each of the other rows lacks one of
    // them. The byte in the packet and the number of penalties have to agree.
    struct { int adet; bool cezali; uint8_t bayt; int ceza; } tablo[] = {
        {2, false, 0, 0}, {2, true, 0, 0}, {3, false, 0, 0}, {3, true, 1, 1},
    };
    for (const auto &d : tablo) {
        AlanFixture f;
        f.cezali = d.cezali;
        std::vector<TileId> ids;
        for (int i = 0; i < d.adet; ++i)
            ids.push_back(f.ekle(R(i + 1)));
        f.ekle(Y(9));
        for (int i = 0; i < d.adet; ++i)
            ASSERT_EQ(f.at(ids[size_t(i)], 1, 1), 0);
        // Drops the placement packets so that the collect packet is the only one counted below.
        f.paketler.clear();
        EXPECT_TRUE(f.m.GeriToplaOrtak(f.raf));
        EXPECT_EQ(f.cezaSayisi, d.ceza);
        ASSERT_EQ(f.paketler.size(), 1u);
        EXPECT_EQ(f.paketler[0], (Bytes{152, d.bayt}));
        EXPECT_EQ(f.m.tasSayisi(), 0);
        EXPECT_EQ(f.raf.TasSayisiVer(), d.adet + 1);
        for (TileId id : ids)
            EXPECT_TRUE(f.raf.hucresiniBul(id).gecerli());
        // With the area empty there is nothing left to collect, so a second call reports false.
        EXPECT_FALSE(f.m.GeriToplaOrtak(f.raf));
    }
}

TEST(AcmaAlaniGeriAl, OnlyATileAloneInItsSegment)
{
    AlanFixture f;
    const TileId a = f.ekle(R(1)), b = f.ekle(R(2)), c = f.ekle(M(9));
    f.ekle(Y(9));
    // Both tiles are dropped at column 1 but land on their numbers, 1 and 2. They touch, so
    // neither is alone in its segment and taking back is refused with text 21.
    ASSERT_EQ(f.at(a, 1, 1), 0);
    ASSERT_EQ(f.at(b, 1, 1), 0);
    f.paketler.clear();
    bool mesaj = false;
    EXPECT_FALSE(f.m.GeriAlProc(f.raf, mesaj));
    EXPECT_TRUE(mesaj);
    EXPECT_EQ(f.balonlar, QStringList{T(21)});
    EXPECT_EQ(f.sureler, std::vector<int>{3000});
    EXPECT_TRUE(f.paketler.empty());
    // Blue 9 lies alone in row 2, which makes it the one tile that can come back; red 1 and 2 stay
    // laid.
    ASSERT_EQ(f.at(c, 1, 2), 0);
    f.paketler.clear();
    EXPECT_TRUE(f.m.GeriAlProc(f.raf, mesaj));
    EXPECT_FALSE(mesaj);
    EXPECT_EQ(f.paketler, std::vector<Bytes>{Bytes{158}});
    EXPECT_TRUE(f.raf.hucresiniBul(c).gecerli());
    EXPECT_EQ(f.m.OTurAcilanlarinSayisi(), 2);
}

// ------------------------------------------------------------------------------ floor okey

TEST(AcmaAlaniYerOkeyi, SwapsForTheTileItStandsFor)
{
    AlanFixture f;
    f.acti = 1;
    f.erkenPer(1, 5, {R(5), X, R(7)});
    // Noted before the swap, so that the checks can follow this very tile to the rack instead of
    // any tile of the same value.
    const TileId okeyId = f.m.TasVer(6, 1)->id;
    const TileId r6 = f.ekle(R(6));
    f.ekle(Y(1));
    int hata = 0;
    EXPECT_TRUE(f.m.YerdekiOkeyiAl(f.raf, hata));
    EXPECT_EQ(hata, 0);
    EXPECT_EQ(f.hucre(6, 1), R(6));
    EXPECT_EQ(f.m.TasVer(6, 1)->id, r6);
    // Swapped in, not laid this turn: not lit, and not among this turn's tiles.
    EXPECT_FALSE(f.m.hucre(6, 1)->isikli);
    EXPECT_FALSE(f.m.YereActiklarimicindemi(r6));
    const TSatirSutun ss = f.raf.hucresiniBul(okeyId);
    ASSERT_TRUE(ss.gecerli());
    EXPECT_EQ(f.raf.TasVer(ss.satir, ss.sutun)->deger(), X);
    EXPECT_TRUE(f.raf.TasVer(ss.satir, ss.sutun)->ters);
    EXPECT_EQ(f.paketler, std::vector<Bytes>{(Bytes{154, 6, 1, 6, 1})});
    // Three tiles in the meld and two on the rack, before and after: the swap exchanges one for
    // one.
    EXPECT_EQ(f.toplamTas(), 5);
}

TEST(AcmaAlaniYerOkeyi, Refusals)
{
    struct D {
        const char *ad;
        uint8_t acti;
        std::vector<TRakamRenk> per;
        std::vector<TRakamRenk> raf;
        TRakamRenk soldan;
        int metin;
    };
    // In red 7, okey, blue 7 the okey could be black or yellow, so the swap is refused (31)
    // although both tiles are on the rack. With yellow 7 laid too, only black is missing and the
    // swap succeeds.
    const std::vector<D> tablo = {
        {"ambiguous set of three", 1, {R(7), X, M(7)}, {S(7), Y(7)}, kTasYok, 31},
        {"no matching tile", 1, {R(5), X, R(7)}, {R(9), Y(1)}, kTasYok, 32},
        {"not opened, nothing laid", 0, {R(5), X, R(7)}, {R(6), Y(1)}, kTasYok, 30},
        {"set of four takes the missing colour", 1, {R(7), X, M(7), Y(7)}, {S(7), Y(1)}, kTasYok, 0},
    };
    for (const D &d : tablo) {
        AlanFixture f;
        f.acti = d.acti;
        f.soldan = d.soldan;
        int c = 5;
        for (TRakamRenk v : d.per)
            ASSERT_NE(f.m.AcmaAlaniTasiOlustur(false, c++, 1, v, v == X), nullptr);
        for (TRakamRenk v : d.raf)
            f.ekle(v);
        int hata = 0;
        EXPECT_EQ(f.m.YerdekiOkeyiAl(f.raf, hata), d.metin == 0) << d.ad;
        EXPECT_EQ(hata, d.metin) << d.ad;
    }
}

TEST(AcmaAlaniYerOkeyi, TileJustTakenFromTheLeft)
{
    AlanFixture f;
    f.acti = 0;
    // Red 6 is the tile just taken from the left, and it is also the one the okey stands for.
    // While the rack holds a single red 6 it must be that tile, which gives text 29.
    f.soldan = R(6);
    // This turn: a valid opening of runs worth 101.
    f.buTur(2, 9, {M(9), M(10), M(11), M(12), M(13)});
    f.buTur(3, 10, {Y(10), Y(11), Y(12), Y(13)});
    f.erkenPer(1, 5, {R(5), X, R(7)});
    f.ekle(R(6));
    f.ekle(Y(1));
    int hata = 0;
    EXPECT_FALSE(f.m.YerdekiOkeyiAl(f.raf, hata));
    EXPECT_EQ(hata, 29);
    f.ekle(R(6)); // a second copy lifts the restriction
    EXPECT_TRUE(f.m.YerdekiOkeyiAl(f.raf, hata));
}

// ------------------------------------------------------------------------------ adding

TEST(AcmaAlaniIsle, AddsAndKeepsOneTile)
{
    AlanFixture f;
    f.acti = 1;
    f.erkenPer(1, 5, {R(5), R(6), R(7)});
    // Column 18 is 13 + 5, the place of a 5 in the right half, so blue 8 would follow at 21.
    f.erkenPer(2, 18, {M(5), M(6), M(7)});
    f.ekle(R(4));
    f.ekle(R(8));
    f.ekle(M(8));
    int hata = 0;
    bool soruldu = false;
    EXPECT_TRUE(f.m.IsleProc(f.raf, hata, soruldu, false));
    // All three tiles fit a meld, yet one has to stay for the discard: two are added, and the area
    // grows from 6 to 8.
    EXPECT_EQ(f.raf.TasSayisiVer(), 1);
    EXPECT_EQ(f.m.tasSayisi(), 8);
    EXPECT_FALSE(soruldu);
}

TEST(AcmaAlaniIsle, OkeyQuestionOnlyForTheOwnRack)
{
    // Own rack: asked once.
    {
        AlanFixture f;
        f.acti = 1;
        f.erkenPer(1, 5, {R(5), R(6), R(7)});
        f.ekle(X);
        f.ekle(Y(1));
        int hata = 0;
        bool soruldu = false;
        // The call only asks and returns false; the okey is not laid until OkeyAddConfirmed is
        // called with a yes.
        EXPECT_FALSE(f.m.IsleProc(f.raf, hata, soruldu, false));
        EXPECT_TRUE(soruldu);
        EXPECT_EQ(f.soruSayisi, 1);
        EXPECT_EQ(hata, 50);
        // The answer adds the own okey while it is still the player's turn.
        f.siraBende = false;
        EXPECT_FALSE(f.m.OkeyAddConfirmed(true, "okeyiisle"));
        f.siraBende = true;
        // Each refusal changes one condition: the turn, the answer, or the name of the question.
        // The okey is still on the rack for the last call, which meets all three.
        EXPECT_FALSE(f.m.OkeyAddConfirmed(false, "okeyiisle"));
        EXPECT_FALSE(f.m.OkeyAddConfirmed(true, "baska"));
        EXPECT_TRUE(f.m.OkeyAddConfirmed(true, "okeyiisle"));
        EXPECT_EQ(f.hucre(4, 1), X);
    }
    // A computer seat without the okey flag: never asks, never touches the player's rack.
    {
        AlanFixture f;
        f.acti = 1;
        f.siraBende = false;
        f.erkenPer(1, 5, {R(5), R(6), R(7)});
        AlanFixture::ekle(f.bilgisayar, X);
        AlanFixture::ekle(f.bilgisayar, Y(1));
        // The player's rack gets an okey as well, so a call that reached for the wrong rack would
        // change the counts checked below.
        f.ekle(X);
        f.ekle(Y(2));
        int hata = 0;
        bool soruldu = false;
        EXPECT_FALSE(f.m.IsleProc(f.bilgisayar, hata, soruldu, false));
        EXPECT_EQ(f.soruSayisi, 0);
        EXPECT_TRUE(f.balonlar.isEmpty());
        EXPECT_EQ(f.raf.TasSayisiVer(), 2);
        EXPECT_EQ(f.m.tasSayisi(), 3);
        // With the flag: its own okey is added.
        EXPECT_TRUE(f.m.IsleProc(f.bilgisayar, hata, soruldu, true));
        EXPECT_EQ(f.bilgisayar.TasSayisiVer(), 1);
        EXPECT_EQ(f.raf.TasSayisiVer(), 2);
    }
}

TEST(AcmaAlaniIsle, ButtonMessages)
{
    AlanFixture f;
    f.acti = 1;
    f.ekle(R(1));
    f.ekle(R(2));
    EXPECT_FALSE(f.m.IsleButonu());
    ASSERT_EQ(f.balonlar.size(), 1);
    EXPECT_EQ(f.balonlar[0], T(49));
    EXPECT_EQ(f.sureler[0], 5000);
}

TEST(AcmaAlaniIsaret, MarksAddableRackTiles)
{
    AlanFixture f;
    f.erkenPer(1, 5, {R(5), R(6), R(7)});
    const TileId a = AlanFixture::ekle(f.raf, R(8), 1, 0);
    const TileId b = AlanFixture::ekle(f.raf, M(2), 1, 2);
    // Called for its side effect: while adding up the rack it sets isler on tiles that fit a laid
    // meld. Red 8 continues 5 6 7, blue 2 fits nowhere.
    f.m.PerToplamHesapla(f.raf);
    EXPECT_TRUE(f.raf.TasVer(1, 0)->isler);
    EXPECT_FALSE(f.raf.TasVer(1, 2)->isler);
    (void)a;
    (void)b;
}

// ------------------------------------------------------------------------- wire mirroring

TEST(AcmaAlaniAyna, RelayedGroupMoveAndBadCells)
{
    AlanFixture f;
    f.buTur(1, 2, {X});
    f.buTur(1, 5, {R(5)});
    // The row message gives the new cells of the tiles it names. The okey is found at column 2 and
    // moved to 4, and its old cell must end up empty.
    f.m.satirDegisimi(1, {{4, X}, {5, R(5)}});
    EXPECT_EQ(f.hucre(4, 1), X);
    EXPECT_EQ(f.hucre(2, 1), kTasYok);
    // Cells and tiles from the wire are range-checked.
    EXPECT_EQ(f.m.AcmaAlaniTasiOlustur(false, 35, 1, R(1), false), nullptr);
    EXPECT_EQ(f.m.AcmaAlaniTasiOlustur(false, 1, 14, R(1), false), nullptr);
    EXPECT_EQ(f.m.AcmaAlaniTasiOlustur(false, 0, 1, R(1), false), nullptr);
    EXPECT_EQ(f.m.AcmaAlaniTasiOlustur(false, 1, 1, {14, 1}, false), nullptr);
    f.m.satirDegisimi(200, {{4, X}});
    f.m.satirDegisimi(1, {{250, X}});
    f.m.yerdekiOkeyiNormalTasYap(99, 99, R(1));
    // The turn's list is rebuilt from cells. Only column 4, row 1 holds a tile; 99 is outside the
    // grid and 7, 7 is empty, so the count falls from two to one.
    f.m.OElActiklariniDiziVeAcmaAlanindanOlustur({{4, 1}, {99, 3}, {7, 7}});
    EXPECT_EQ(f.m.OTurAcilanlarinSayisi(), 1);
    f.m.OTurAcilanlarListesiniTemizle();
    f.m.OTurAtilanEnSonTasiYokEt(); // nothing to do
    // Clearing the turn's list takes no tiles off the area, and with the list empty there is no
    // last tile to remove.
    EXPECT_EQ(f.m.tasSayisi(), 2);
}

// ---------------------------------------------------------------------------- the area's table

// Unconnected, the area answers as a table where nobody drew and its balloons go nowhere;
// connected, the table answers and hears them; cut again, it hears nothing more.
TEST(AcmaAlaniMasa, ConnectingAndCuttingTheTable)
{
    CekilecekVeAtilanTaslarModel piles{OT101};
    // Indicator black 2 makes black 3 the okey, the same value the fixture uses.
    piles.YerdekiCekilecekTaslaraEkle({2, 2}, false);
    piles.YerdekiCekilecekTaslaraEkle({9, 4}, true);
    IstakaModel raf{OT101, &piles};
    raf.yerlesimAyarla(rackGeometrySabit(20));
    acma::AcmaAlaniModel m{OT101, &piles};
    m.setBenimIstakam(&raf);
    EXPECT_EQ(m.baglam(), nullptr);
    const TileId a = AlanFixture::ekle(raf, R(5));
    AlanFixture::ekle(raf, R(6));
    int hata = 0;
    EXPECT_FALSE(m.AcmaAlaninaAtProc(raf, a, 3, 1, hata)); // nobody drew
    EXPECT_EQ(hata, 0);

    KayitliAcmaAlaniBaglami masa;
    m.baglan(masa);
    // The model hands back the address of the table itself and not of a copy, so a connected table
    // has to outlive the connection.
    EXPECT_EQ(m.baglam(), &masa);
    EXPECT_FALSE(m.AcmaAlaninaAtProc(raf, a, 3, 1, hata));
    EXPECT_EQ(masa.balonlar, QStringList{T(8)});
    masa.cektim = true;
    masa.online = true;
    EXPECT_TRUE(m.AcmaAlaninaAtProc(raf, a, 3, 1, hata));
    EXPECT_EQ(m.tasSayisi(), 1);
    EXPECT_EQ(masa.paketler.size(), 1u);

    // The table is declared after the model and is destroyed before it, so the link is cut while
    // both still exist.
    m.baglantiyiKes();
    EXPECT_EQ(m.baglam(), nullptr);
    masa.balonlar.clear();
    // Offline without a table: the tile comes back, no packet goes out.
    EXPECT_TRUE(m.GeriToplaOrtak(raf));
    EXPECT_EQ(m.tasSayisi(), 0);
    // Still the one packet from laying the tile: collecting after the cut reached neither the
    // table nor its packet list.
    EXPECT_EQ(masa.paketler.size(), 1u);
    EXPECT_FALSE(m.AcmaAlaninaAtProc(raf, a, 3, 1, hata));
    EXPECT_TRUE(masa.balonlar.isEmpty());
}

} // namespace
