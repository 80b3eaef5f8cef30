// Headless offline games: four computer seats on a virtual clock at zero delay, with the
// table's invariants checked after every step.
//
//   okey_sim --games N --seed S [--hands H] [--no-fix] [--quiet]
//
// Exit code 0 when every game kept every invariant; 1 otherwise (the first failures are
// printed).

#include "okey_core/offline/OfflineOyun.h"
#include "okey_core/model/TurnOrder.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

using namespace offline;

namespace {

constexpr int kTurnCap = 4000;

struct GameStats
{
    uint64_t hash = 1469598103934665603ull;
    int hands = 0;
    int longestHand = 0;
    int fixes = 0;
    int noDiscard = 0;
    std::vector<std::string> errors;
    void mix(uint64_t v)
    {
        hash ^= v;
        hash *= 1099511628211ull;
    }
};

int rackSum(const std::vector<TRakamRenk> &r, TRakamRenk okey)
{
    int s = 0;
    for (TRakamRenk v : r)
        s += rakamRenkDegeri(v, okey).rakam;
    return s;
}

GameStats playGame(uint64_t seed, int hands, bool fix)
{
    GameStats st;
    SanalSaat saat;
    OfflineAyarlar ay;
    ay.tohum = seed;
    ay.gecikmeCarpani = 0;
    ay.hamleTimerMs = 0;
    ay.pollMs = 0;
    ay.seat0Bilgisayar = true;
    ay.bitisleIlgili = hands;
    ay.acmaDogrula = fix;
    OfflineOyun *gp = nullptr;
    auto fail = [&](const std::string &m) {
        if (st.errors.size() < 5)
            st.errors.push_back(m);
    };

    // Shadow of every seat's discard pile, by tile identity.
    std::array<std::vector<TileId>, 4> shadow;
    bool drew = false, discarded = false;
    uint8_t turnSeat = 0xFF;
    int handEnds = 0;
    std::array<uint8_t, 4> openedAtTurnStart{};
    bool gameOver = false;

    OfflineOlaylar ev;
    ev.aldi = [&](uint8_t seat, const OkeyTile &t, bool left) {
        OfflineOyun &g = *gp;
        st.mix(0xA0u + seat * 2u + (left ? 1u : 0u));
        st.mix(t.id);
        if (seat != g.sirakimde())
            fail("take by a seat not on turn");
        if (drew)
            fail("second take in one turn");
        drew = true;
        if (left) {
            auto &p = shadow[BirOncesiVer(seat)];
            if (p.empty() || p.back() != t.id)
                fail("left take is not the left neighbour's last discard");
            else
                p.pop_back();
        }
    };
    ev.atti = [&](uint8_t seat, const OkeyTile &t) {
        OfflineOyun &g = *gp;
        st.mix(0xB0u + seat);
        st.mix(t.id);
        if (seat != g.sirakimde())
            fail("discard by a seat not on turn");
        if (!drew && !(seat == g.eleKimBaslamisti() && g.eldekiTurSayisi() == 0))
            fail("discard without a take: seat " + std::to_string(seat) + " tiles " + std::to_string(g.raf(seat).TasSayisiVer()) + " starter " + std::to_string(g.eleKimBaslamisti()) + " turns " + std::to_string(g.eldekiTurSayisi()));
        if (discarded)
            fail("second discard in one turn");
        discarded = true;
        shadow[seat].push_back(t.id);
        const acma::AcmaAlaniModel &a = g.alan();
        if (a.OTurAcilanlarinSayisi() != 0 && !(a.RunSegmentsComplete() && a.PairSlotsComplete()))
            fail("laid melds the rules refuse at a discard");
        if (openedAtTurnStart[seat] == 0 && g.ortak().getSeriActiCiftActi(seat) != 0) {
            const bool enough = a.AcmaLimitineUygunMu(a.ActiklariminToplaminiver(), false) ||
                                a.AcmaLimitineUygunMu(a.CiftActiklariminSayisi(), true) ||
                                g.raf(seat).TasSayisiVer() == 0;
            if (!enough)
                fail("an opening below the limit: total " + std::to_string(a.ActiklariminToplaminiver()));
        }
    };
    ev.elBitti = [&](const ElSonuKaydi &k) {
        OfflineOyun &g = *gp;
        ++handEnds;
        st.longestHand = std::max(st.longestHand, k.turSayisi + 1);
        if (!(k.raflar[k.sonSeat].empty() || k.cekilecekKalan == 0))
            fail("hand ended with tiles on the rack and in the pile");
        HandEndInput in;
        in.lastSeat = k.sonSeat;
        in.lastDiscardWasOkey = k.sonAtilanOkey;
        for (int i = 0; i < 4; ++i) {
            in.seats[size_t(i)].rackSum = rackSum(k.raflar[size_t(i)], k.okey);
            in.seats[size_t(i)].tileCount = int(k.raflar[size_t(i)].size());
            in.seats[size_t(i)].opened = k.acti[size_t(i)];
            bool okey = false;
            for (TRakamRenk v : k.raflar[size_t(i)])
                okey = okey || buOkeyMi(v, k.okey);
            in.seats[size_t(i)].holdsOkey = okey;
        }
        if (ScoreOfflineHandEnd(in) != k.skor)
            fail("hand score differs from the scoring of the logged racks");
        for (uint8_t i = 0; i < 4; ++i) {
            if (g.ortak().herElPuan(i, k.el) != k.skor[i])
                fail("grid cell differs from the hand score");
            st.mix(uint64_t(uint32_t(k.skor[i])));
        }
        if (k.el != handEnds)
            fail("hand number out of order");
        for (auto &p : shadow)
            p.clear();
    };
    ev.oyunBitti = [&](const GameResult &) {
        gameOver = true;
        if (handEnds != gp->ortak().getBitisleIlgili() || gp->ortak().kacinciEl() != gp->ortak().getBitisleIlgili())
            fail("game ended after " + std::to_string(handEnds) + " hands");
    };
    ev.adim = [&] {
        OfflineOyun &g = *gp;
        if (g.sirakimde() != turnSeat) {
            turnSeat = g.sirakimde();
            drew = false;
            discarded = false;
            for (uint8_t i = 0; i < 4; ++i)
                openedAtTurnStart[i] = g.ortak().getSeriActiCiftActi(i);
        }
        // 106 tiles, each once.
        std::set<TileId> ids;
        int n = 0;
        auto add = [&](const std::vector<OkeyTile> &v) {
            for (const OkeyTile &t : v) {
                ++n;
                ids.insert(t.id);
            }
        };
        add(g.piles().tumTaslar());
        add(g.alan().tumTaslar());
        for (uint8_t i = 0; i < 4; ++i) {
            const int c = g.raf(i).TasSayisiVer();
            if (c > 22)
                fail("a rack holds " + std::to_string(c) + " tiles");
            add(g.raf(i).TumTaslariVer(false));
        }
        if (n != 106 || ids.size() != 106)
            fail("tiles not conserved: " + std::to_string(n) + " / " + std::to_string(ids.size()));
        if (g.eldekiTurSayisi() > kTurnCap)
            fail("hand longer than the turn cap");
    };
    ev.elBitti = [inner = ev.elBitti, &drew, &discarded, &turnSeat](const ElSonuKaydi &k) {
        inner(k);
        drew = discarded = false;
        turnSeat = 0xFF;
    };

    OfflineOyun g(saat, ay, ev);
    gp = &g;
    g.StartOfflineGame();
    int64_t steps = 0;
    while (!g.oyunBitti() && st.errors.empty() && g.eldekiTurSayisi() <= kTurnCap && saat.adim())
        ++steps;
    if (!gameOver && st.errors.empty())
        fail("game did not finish");
    st.hands = handEnds;
    st.fixes = g.gecersizAcmaGeriToplandi();
    st.noDiscard = g.atacakTasYok();
    return st;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int games = 100;
    uint64_t seed = 1;
    int hands = 3;
    bool fix = true;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char * { return i + 1 < argc ? argv[++i] : "0"; };
        if (a == "--games")
            games = std::max(0, std::atoi(next()));
        else if (a == "--seed")
            seed = std::strtoull(next(), nullptr, 10);
        else if (a == "--hands")
            hands = std::atoi(next());
        else if (a == "--no-fix")
            fix = false;
        else if (a == "--quiet")
            quiet = true;
        else {
            std::fprintf(stderr, "usage: okey_sim --games N --seed S [--hands H] [--no-fix] [--quiet]\n");
            return 2;
        }
    }
    const auto t0 = std::chrono::steady_clock::now();
    int failed = 0, longest = 0, fixes = 0, noDiscard = 0;
    long totalHands = 0;
    for (int i = 0; i < games; ++i) {
        const uint64_t s = seed * 1000003ull + uint64_t(i);
        GameStats st = playGame(s, hands, fix);
        // The same seed gives the same game (checked on the first games).
        if (i < 20 && st.errors.empty()) {
            GameStats again = playGame(s, hands, fix);
            if (again.hash != st.hash)
                st.errors.push_back("same seed gave a different game");
        }
        longest = std::max(longest, st.longestHand);
        fixes += st.fixes;
        noDiscard += st.noDiscard;
        totalHands += st.hands;
        if (!st.errors.empty()) {
            ++failed;
            if (failed <= 5)
                for (const std::string &e : st.errors)
                    std::fprintf(stderr, "game %d (seed %llu): %s\n", i, (unsigned long long)s, e.c_str());
        }
    }
    const double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!quiet || failed)
        std::printf("games %d  failed %d  hands %ld  longest hand %d turns  invalid openings collected back %d  "
                    "turns without a discard %d  %.1f games/s (%.2f s)\n",
                    games, failed, totalHands, longest, fixes, noDiscard, sec > 0 ? games / sec : 0.0, sec);
    return failed ? 1 : 0;
}
