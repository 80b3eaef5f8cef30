// The offline scoring, ranking, results and records.

#include "okey_core/OkeyTexts.h"
#include "okey_core/offline/OfflineScoring.h"

#include <gtest/gtest.h>


using namespace offline;

namespace {

SeatHandState seat(int sum, int tiles, uint8_t opened, bool okey = false) { return {sum, tiles, opened, okey}; }

} // namespace

TEST(OfflineScoring, OkeyFinishAfterPairsWithNobodyElseOpened)
{
    // Okey as the last discard (x2), nobody else opened (others x2), opened with pairs (x2).
    HandEndInput in;
    in.seats = {seat(0, 0, 2), seat(45, 14, 0), seat(80, 21, 0), seat(12, 7, 0)};
    in.lastSeat = 0;
    in.lastDiscardWasOkey = true;
    const auto s = ScoreOfflineHandEnd(in);
    EXPECT_EQ(s[0], -404);
    EXPECT_EQ(s[1], 1616);
    EXPECT_EQ(s[2], 1616);
    EXPECT_EQ(s[3], 1616);
}

TEST(OfflineScoring, Table)
{
    struct Case
    {
        const char *name;
        HandEndInput in;
        std::array<int32_t, 4> want;
    };
    auto mk = [](std::array<SeatHandState, 4> s, uint8_t last, bool okey, bool partners) {
        HandEndInput in;
        in.seats = s;
        in.lastSeat = last;
        in.lastDiscardWasOkey = okey;
        in.partners = partners;
        return in;
    };
    const Case cases[] = {
        // A plain finish: opened opponents pay their rack; an opened opponent with the okey
        // pays 30 + 101 = 131; an unopened one 202.
        {"plain finish", mk({seat(0, 0, 1), seat(30, 5, 1, true), seat(17, 4, 1), seat(60, 20, 0)}, 0, false, false),
         {-101, 131, 17, 202}},
        // Pile ran out: nobody gets -101, unopened seats 202, opened seats their rack (+101
        // with an okey, doubled after opening with pairs).
        {"empty pile", mk({seat(40, 10, 0), seat(20, 3, 2), seat(9, 2, 1, true), seat(50, 12, 2, true)}, 3, false, false),
         {202, 40, 110, 302}},
        // Partners: the finisher's partner scores 0 whatever his rack holds.
        {"partner zero", mk({seat(70, 12, 0), seat(0, 0, 1), seat(25, 5, 1), seat(33, 9, 0)}, 1, false, true),
         {0, -101, 25, 202}},
        // Pairs finish with others opened: finisher x2, others x2, pairs openers x2 more.
        {"pairs finish", mk({seat(10, 2, 2), seat(0, 0, 2), seat(7, 1, 1), seat(8, 3, 0)}, 1, false, false),
         {40, -202, 14, 404}},
        // Seat 7 (nobody on turn) never finishes.
        {"no turn seat", mk({seat(5, 1, 1), seat(6, 1, 1), seat(7, 1, 0), seat(0, 0, 1)}, 7, true, true),
         {5, 6, 202, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScoreOfflineHandEnd(c.in), c.want) << c.name;
}

TEST(OfflineScoring, UnopenedSeatAtEmptyPileScores202)
{
    HandEndInput in;
    in.seats = {seat(3, 1, 0), seat(3, 1, 1), seat(3, 1, 1), seat(3, 1, 1)};
    in.lastSeat = 2;
    EXPECT_EQ(ScoreOfflineHandEnd(in)[0], 202);
    in.tur = OT51;
    EXPECT_EQ(ScoreOfflineHandEnd(in)[0], 102);
}

TEST(OfflineRanking, ExchangeSortDecidesTies)
{
    // Scores 50, 20, 20, 10: i=0 swaps with 1 (20<50) then with 3 (10<20): [10,50,20,20] seats
    // [3,0,2,1]? Worked out by hand below.
    // i=0: j=1 20<50 swap -> (20,50,20,10) seats (1,0,2,3); j=2 20<20 no; j=3 10<20 swap ->
    //      (10,50,20,20) seats (3,0,2,1).
    // i=1: j=2 20<50 swap -> (10,20,50,20) seats (3,2,0,1); j=3 20<20 no.
    // i=2: j=3 20<50 swap -> (10,20,20,50) seats (3,2,1,0).
    Ranking r = RankOfflineSeats({50, 20, 20, 10});
    EXPECT_EQ(r.seat, (std::array<uint8_t, 4>{3, 2, 1, 0}));
    EXPECT_EQ(r.score, (std::array<int32_t, 4>{10, 20, 20, 50}));
    // All equal: nothing moves, the human is first.
    r = RankOfflineSeats({7, 7, 7, 7});
    EXPECT_EQ(r.seat, (std::array<uint8_t, 4>{0, 1, 2, 3}));
    // Tie of the human with a later seat for first place: the human stays ahead.
    r = RankOfflineSeats({5, 9, 5, 8});
    EXPECT_EQ(r.seat, (std::array<uint8_t, 4>{0, 2, 3, 1}));
    // A later seat lower than two equal ones: seat 2 lands before seat 1 (not stable).
    r = RankOfflineSeats({30, 10, 10, 5});
    EXPECT_EQ(r.seat[0], 3);
    EXPECT_EQ(r.seat[1], 2);
    EXPECT_EQ(r.seat[2], 1);
}

TEST(OfflineResult, RankAndPartners)
{
    const QString tebrik = OkeyMessageText(4, 1), kazan = OkeyMessageText(5, 1);
    GameResult g = OfflineGameResult({10, 20, 30, 40}, false);
    EXPECT_TRUE(g.won);
    EXPECT_EQ(g.recordPoints, 9);
    EXPECT_EQ(g.balloon, tebrik + " 9 " + kazan);

    g = OfflineGameResult({20, 10, 30, 40}, false);
    EXPECT_EQ(g.recordPoints, 6);
    EXPECT_EQ(g.balloon, QString::fromUtf8("İkinci oldunuz ve 6 puan kazandınız.."));

    g = OfflineGameResult({30, 10, 20, 40}, false);
    EXPECT_FALSE(g.won);
    EXPECT_EQ(g.recordPoints, -5);
    EXPECT_EQ(g.balloon, QString::fromUtf8("Oyunu rakibiniz kazandı! 5 puan kaybettiniz.."));

    // Tie for second: 10, 20, 20, 5 -> ranking 3, 0?, computed by the sort: seat 0 second.
    g = OfflineGameResult({10, 20, 20, 5}, false);
    EXPECT_EQ(g.ranking.seat[1], 0);
    EXPECT_EQ(g.recordPoints, 6);

    // Partners: equal side scores lose; lower wins.
    EXPECT_FALSE(OfflineGameResult({100, 100, 100, 100}, true).won);
    EXPECT_TRUE(OfflineGameResult({99, 99, 100, 100}, true).won);
    EXPECT_EQ(BadgeTotals({1, 2, 30, 40}, true), (std::array<int32_t, 4>{3, 3, 70, 70}));
}

TEST(OfflineResult, HandCountClamp)
{
    const std::pair<int, int> cases[] = {{-4, 3}, {0, 3}, {1, 3}, {3, 3}, {4, 5}, {5, 5}, {9, 9}, {10, 11}, {11, 11}, {12, 11}, {255, 11}};
    for (auto [in, want] : cases)
        EXPECT_EQ(ClampHandCount(in), want) << in;
}
