/*
 * Works out what a finished hand and a finished game are worth, with functions that keep no state
 * and depend only on their arguments. At the end of a hand ScoreOfflineHandEnd turns the racks
 * into four scores, which are summed per seat elsewhere. BadgeTotals turns such sums into the
 * figures on the badges, and OfflineGameResult reads those figures to decide what seat 0 wins or
 * loses, ranking the seats first when there are no partners. Lower scores are better throughout.
 */
#include "okey_core/offline/OfflineScoring.h"

#include "okey_core/OkeyTexts.h"
#include "common/GameTypes.h"

namespace offline {

std::array<int32_t, 4> ScoreOfflineHandEnd(const HandEndInput &in)
{
    const int P = cezaPuani(in.tur);
    const uint8_t s = in.lastSeat;
    const bool sGecerli = s < 4;
    const bool bitti = sGecerli && in.seats[s].tileCount == 0;

    // Scores are built as a base and multiplied only at the end, so every addition to a base is
    // multiplied too. Under the 101 rules, an unopened seat facing a pairs finish with an okey,
    // where nobody else opened, pays 2 * 101 * 8 = 1616.
    std::array<int64_t, 4> base{};
    std::array<int, 4> ciftCarpan{1, 1, 1, 1};
    int bitirenCarpan = 1;
    int digerCarpan = 1;
    for (int i = 0; i < 4; ++i)
        base[size_t(i)] = in.seats[size_t(i)].rackSum;

    if (bitti) {
        base[s] = -P;
        if (in.lastDiscardWasOkey) {
            bitirenCarpan *= 2;
            digerCarpan *= 2;
        }
        bool baskaAcan = false;
        for (int i = 0; i < 4; ++i)
            if (i != s && in.seats[size_t(i)].opened != 0)
                baskaAcan = true;
        // This doubling reaches the losers only; the finisher's own -P is not raised by it.
        if (!baskaAcan)
            digerCarpan *= 2;
        if (in.seats[s].opened == 2) {
            bitirenCarpan *= 2;
            digerCarpan *= 2;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (bitti && i == s)
            continue;
        const SeatHandState &st = in.seats[size_t(i)];
        if (st.opened == 0)
            base[size_t(i)] = 2 * P;
        else if (st.opened == 2)
            ciftCarpan[size_t(i)] = 2;
    }
    // Runs after the bases are set and before the factors: a seat that opened with pairs and keeps
    // an okey beside a rack sum of 20 pays (20 + 101) * 2 = 242.
    for (int i = 0; i < 4; ++i) {
        const SeatHandState &st = in.seats[size_t(i)];
        if (st.opened != 0 && st.holdsOkey)
            base[size_t(i)] += P;
    }
    // Must follow the okey penalty above, so that the partner's 0 wipes that out as well; no later
    // factor can change a 0.
    if (in.partners && bitti)
        base[EsininGercekYerNosu(s)] = 0; // the table's partner rule, as the facade answers it

    std::array<int32_t, 4> skor{};
    for (int i = 0; i < 4; ++i) {
        const int f = (bitti && i == s) ? bitirenCarpan : digerCarpan;
        skor[size_t(i)] = int32_t(base[size_t(i)] * f * ciftCarpan[size_t(i)]);
    }
    return skor;
}

Ranking RankOfflineSeats(const std::array<int32_t, 4> &scores)
{
    Ranking r;
    for (int i = 0; i < 4; ++i) {
        r.seat[size_t(i)] = uint8_t(i);
        r.score[size_t(i)] = scores[size_t(i)];
    }
    // With scores 5, 5, 3, 9 the first pass swaps positions 0 and 2, giving seats 2, 1, 0, 3. Seat
    // 1 now stands before seat 0 although both have 5, so seat 0 comes third and loses the game.
    for (int i = 0; i <= 2; ++i)
        for (int j = i + 1; j <= 3; ++j)
            if (r.score[size_t(j)] < r.score[size_t(i)]) {
                std::swap(r.score[size_t(i)], r.score[size_t(j)]);
                std::swap(r.seat[size_t(i)], r.seat[size_t(j)]);
            }
    return r;
}

GameResult OfflineGameResult(const std::array<int32_t, 4> &shown, bool partners, uint8_t dil)
{
    GameResult g;
    auto kazandi = [&](int puan, int ilkMetin) {
        g.won = true;
        g.recordPoints = puan;
        g.balloon = OkeyMessageText(ilkMetin, dil) + QStringLiteral(" %1 ").arg(puan) + OkeyMessageText(5, dil);
    };
    auto kaybetti = [&] {
        g.won = false;
        g.recordPoints = -5;
        g.balloon = OkeyMessageText(6, dil) + QStringLiteral(" 5 ") + OkeyMessageText(7, dil);
    };
    // With partners a tie counts as a loss, and the ranking stays at its default zeros.
    if (partners) {
        if (shown[0] < shown[2])
            kazandi(9, 4);
        else
            kaybetti();
        return g;
    }
    g.ranking = RankOfflineSeats(shown);
    if (g.ranking.seat[0] == 0)
        kazandi(9, 4);
    else if (g.ranking.seat[1] == 0)
        kazandi(6, 54);
    else
        kaybetti();
    return g;
}

std::array<int32_t, 4> BadgeTotals(const std::array<int32_t, 4> &t, bool partners)
{
    if (!partners)
        return t;
    const int32_t a = t[0] + t[1];
    const int32_t b = t[2] + t[3];
    return {a, a, b, b};
}

uint8_t ClampHandCount(int v)
{
    if (v <= 3)
        return 3;
    if (v >= 11)
        return 11;
    // Only 4 to 10 reach this line, so the step up to the next odd number gives 11 at most.
    return uint8_t(v % 2 == 1 ? v : v + 1);
}

} // namespace offline
