// Headless offline games: four computer seats on a virtual clock at zero delay, with the
// table's invariants checked after every step. 101 and 51 play the offline table's game;
// Okey and VAT (VirovIzud) the variant game, each by its own rules.
//
//   okey_sim --games N --seed S [--hands H] [--variant 101|51|okey|vat] [--no-fix] [--pair-opener]
//            [--game I] [--quiet]
//
// A computer seat makes only the moves a person's rules allow: a game fails where a computer
// seat discards a tile the discard permission refuses a person, or lays tiles the rules refuse
// and the game's guard collects them back before its discard (--no-fix: the guard is off, and
// such tiles stay on the area until the discard's checks fail the game), or discards after
// laying tiles in its turn as a seat that has not opened. The last line counts
// the failed games, the lays collected back and the refused discards. --game I plays game I of
// the run alone (the same game as in the whole run).
//
// --pair-opener (101 and 51): seat 0 is played by a simple player who keeps pairs and opens with
// them once it holds enough, so that the computer seats that opened with runs lay their pairs;
// the pairs they lay and keep are counted, and a pair kept on the rack by a seat that laid its
// pairs in that turn is a failure, unless that pair was all it held besides (its discard).
//
// Exit code 0 when every game kept every invariant; 1 otherwise (the first failures are
// printed).

#include "okey_core/offline/OfflineOyun.h"
#include "okey_core/offline/OkeyVaryantOyunu.h"
#include "okey_core/model/TurnOrder.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>

using namespace offline;
#include <algorithm>

namespace {

constexpr int kTurnCap = 4000;

struct GameStats
{
    uint64_t hash = 1469598103934665603ull;
    int hands = 0;
    int longestHand = 0;
    int finishes = 0;  // Okey and VAT
    int noDiscard = 0; // 101 and 51: turns without a discard; Okey and VAT: indicator shows
    // 101 and 51: the computer seats' lays that the rules refused and the guard collected back.
    int collectedBack = 0;
    // --pair-opener: seat 0's pair openings; the computer seats' turns that lay pairs (opened
    // with runs, somebody opened with pairs, three tiles or more), the pairs they held then, laid
    // and kept.
    int pairOpenings = 0;
    int pairTurns = 0;
    int pairsHeld = 0;
    int pairsLaid = 0;
    int pairsKept = 0;
    // Left takes of a seat that had not opened, and those after which it did not open with the
    // taken tile in the same turn, as a person is held to: it opened without the tile and then
    // discarded it or kept it, or it did not open at all.
    int leftTakesUnopened = 0;
    int openedWithoutTakenDiscarded = 0;
    int openedWithoutTakenKept = 0;
    int takenNotOpened = 0;
    // Computer discards that the discard permission refuses a person.
    int refusedDiscards = 0;
    std::vector<std::string> errors;
    void mix(uint64_t v)
    {
        hash ^= v;
        hash *= 1099511628211ull;
    }
};

// Pairs of two tiles of one value among the tiles (okeys left out).
int identicalPairs(const std::vector<OkeyTile> &tiles, const IstakaModel &rack)
{
    std::map<std::pair<int, int>, int> count;
    for (const OkeyTile &t : tiles)
        if (!rack.okeyMi(t))
            ++count[{t.rakam, t.renk}];
    int pairs = 0;
    for (const auto &[value, n] : count)
        pairs += n / 2;
    return pairs;
}

int rackSum(const std::vector<TRakamRenk> &r, TRakamRenk okey)
{
    int s = 0;
    for (TRakamRenk v : r)
        s += rakamRenkDegeri(v, okey).rakam;
    return s;
}

// The checker of a 101 or 51 game: it shadows the discards to check each take from the left,
// checks each discard against the opening rules, each hand end against the scoring, and the
// tiles after every step.
struct OfflineDenetcisi final : IOfflineOlaylar
{
    GameStats &st;
    TOkeyOyunTur variant;
    int fullRack;
    OfflineOyun *gp = nullptr;
    int limitAtTurnStart = 0;
    // Shadow of every seat's discard pile, by tile identity.
    std::array<std::vector<TileId>, 4> shadow;
    bool drew = false, discarded = false;
    uint8_t turnSeat = 0xFF;
    int64_t turnKey = -1; // hand, turn of the hand and seat: a new key is a new turn
    int handEnds = 0;
    std::array<uint8_t, 4> openedAtTurnStart{};
    bool gameOver = false;
    // The tile a seat that had not opened took from its left in this turn. The rule goes by the
    // tile's face: a copy of it in the opening will do.
    std::optional<OkeyTile> leftTaken;

    bool pairOpener = false;

    OfflineDenetcisi(GameStats &s, TOkeyOyunTur v)
        : st(s), variant(v), fullRack(okeyyonetici::tamElTasSayisi(v))
    {
    }
    void fail(const std::string &m)
    {
        if (st.errors.size() < 5)
            st.errors.push_back(m);
    }

    void aldi(uint8_t seat, const OkeyTile &t, bool left) override
    {
        OfflineOyun &g = *gp;
        st.mix(0xA0u + seat * 2u + (left ? 1u : 0u));
        st.mix(t.id);
        if (seat != g.sirakimde())
            fail("take by a seat not on turn");
        if (drew)
            fail("second take in one turn");
        drew = true;
        if (left && g.ortak().getSeriActiCiftActi(seat) == 0)
            leftTaken = t;
        if (left) {
            auto &p = shadow[BirOncesiVer(seat)];
            if (p.empty() || p.back() != t.id)
                fail("left take is not the left neighbour's last discard");
            else
                p.pop_back();
        }
    }
    void atti(uint8_t seat, const OkeyTile &t) override
    {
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
        if (leftTaken) {
            ++st.leftTakesUnopened;
            const std::string where = "seat " + std::to_string(seat) + " hand " + std::to_string(g.ortak().kacinciEl()) +
                                      " turn " + std::to_string(g.eldekiTurSayisi()) + ": ";
            if (g.ortak().getSeriActiCiftActi(seat) == 0) {
                ++st.takenNotOpened;
                fail(where + "took the left tile and did not open with it");
            } else if (!a.YereActiklarimicindemi(leftTaken->deger())) {
                ++(t.id == leftTaken->id ? st.openedWithoutTakenDiscarded : st.openedWithoutTakenKept);
                fail(where + "opened without the tile it took from its left, then " +
                     (t.id == leftTaken->id ? "discarded it" : "kept it"));
            }
            leftTaken.reset();
        }
        if (pairOpener && seat != 0 && g.ortak().getSeriActiCiftActi(seat) == 1 && g.ortak().ciftAcmisBiriVarMi()) {
            const IstakaModel &rack = g.raf(seat);
            std::vector<OkeyTile> held = rack.TumTaslariVer(false);
            const int laid = a.CiftActiklariminSayisi() / 2;
            // The rack as the pairs' step found it: what is left, the discard and the pairs laid.
            if (int(held.size()) + 1 + 2 * laid >= 3) {
                held.push_back(t);
                const int kept = identicalPairs(held, rack);
                ++st.pairTurns;
                st.pairsLaid += laid;
                st.pairsKept += kept;
                st.pairsHeld += laid + kept;
                // A seat that held nothing but pairs keeps one, and a tile of it is its discard.
                if (laid > 0 && kept > 0 && !(kept == 1 && held.size() == 2))
                    fail("seat " + std::to_string(seat) + " laid " + std::to_string(laid) + " pairs and kept " +
                         std::to_string(kept));
            }
        }
        if (a.OTurAcilanlarinSayisi() != 0 && !(a.RunSegmentsComplete() && a.PairSlotsComplete()))
            fail("laid melds the rules refuse at a discard");
        // Tiles laid in this turn open a seat that had not opened, by its discard at the latest
        // (the opening that lays all but the rack's last tile too).
        if (a.OTurAcilanlarinSayisi() != 0 && g.ortak().getSeriActiCiftActi(seat) == 0)
            fail("seat " + std::to_string(seat) + " laid tiles and discarded as a seat that has not opened");
        if (openedAtTurnStart[seat] == 0 && g.ortak().getSeriActiCiftActi(seat) != 0) {
            // The limit as it stood when the turn began (51 raises it with each opening).
            const int total = a.ActiklariminToplaminiver();
            const bool runsEnough = variant == OT51 ? (limitAtTurnStart == 0 ? total >= 51 : total > limitAtTurnStart)
                                                    : a.AcmaLimitineUygunMu(total, false);
            const bool enough = runsEnough ||
                                a.AcmaLimitineUygunMu(a.CiftActiklariminSayisi(), true) ||
                                g.raf(seat).TasSayisiVer() == 0;
            if (!enough)
                fail("an opening below the limit: total " + std::to_string(a.ActiklariminToplaminiver()));
        }
    }
    void elBitti(const ElSonuKaydi &k) override
    {
        OfflineOyun &g = *gp;
        ++handEnds;
        st.longestHand = std::max(st.longestHand, k.turSayisi + 1);
        if (!(k.raflar[k.sonSeat].empty() || k.cekilecekKalan == 0))
            fail("hand ended with tiles on the rack and in the pile");
        HandEndInput in;
        in.tur = variant;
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
        // The next hand starts a new turn.
        drew = discarded = false;
        leftTaken.reset();
        turnSeat = 0xFF;
    }
    void oyunBitti(const GameResult &) override
    {
        gameOver = true;
        if (handEnds != gp->ortak().getBitisleIlgili() || gp->ortak().kacinciEl() != gp->ortak().getBitisleIlgili())
            fail("game ended after " + std::to_string(handEnds) + " hands");
    }
    void adim() override
    {
        OfflineOyun &g = *gp;
        const int64_t key = (int64_t(g.ortak().kacinciEl()) << 32) + (int64_t(g.eldekiTurSayisi()) << 4) + g.sirakimde();
        if (g.sirakimde() != turnSeat || key != turnKey) {
            turnSeat = g.sirakimde();
            turnKey = key;
            drew = false;
            discarded = false;
            leftTaken.reset();
            for (uint8_t i = 0; i < 4; ++i)
                openedAtTurnStart[i] = g.ortak().getSeriActiCiftActi(i);
            limitAtTurnStart = g.alan().sonAcilanToplam();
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
            if (c > fullRack)
                fail("a rack holds " + std::to_string(c) + " tiles");
            add(g.raf(i).TumTaslariVer(false));
        }
        if (n != 106 || ids.size() != 106)
            fail("tiles not conserved: " + std::to_string(n) + " / " + std::to_string(ids.size()));
        if (g.eldekiTurSayisi() > kTurnCap)
            fail("hand longer than the turn cap");
    }
    // What the table shows is not checked here.
    void balon(const QString &, int) override {}
    void animasyon(Animasyon, uint8_t) override {}
    void skorNickIsiklandir(uint8_t) override {}
    void skorlar(const std::array<int32_t, 4> &) override {}
    void isaret(uint8_t, uint8_t) override {}
    void degisti() override {}
    void yanButonlar(bool) override {}
    void cekiyor(uint8_t, okeyyonetici::TasKaynak, int) override {}
    void sifirlaniyor(bool) override {}
    void islerTaslariGoster() override {}
};

// Seat 0 of --pair-opener: it draws from the pile, keeps its pairs and lays them as its opening
// once they reach the pairs' limit with a tile to spare; it discards its highest tile of no pair.
// False when it could not play.
bool playPairOpener(OfflineOyun &g, GameStats &st)
{
    if (!g.insanSirada() || !g.oyunBasladi() || g.oyunBitti())
        return false;
    if (!g.yonetici().cektimMi() && !g.insanCek(okeyyonetici::TasKaynak::Cekilecek))
        return false;
    IstakaModel &rack = g.raf(0);
    const std::vector<OkeyTile> tiles = rack.TumTaslariVer(false);
    const int pairs = identicalPairs(tiles, rack);
    if (g.ortak().getSeriActiCiftActi(0) == 0 && g.alan().AcmaLimitineUygunMu(2 * pairs, true) &&
        int(tiles.size()) > 2 * pairs && CiftDiz(rack) && g.alan().CiftAcProc(rack))
        ++st.pairOpenings;
    // The discard: a tile of no pair, the highest first; then any tile the rules let go.
    const std::vector<OkeyTile> left = rack.TumTaslariVer(false);
    std::vector<OkeyTile> order = left;
    const auto inPair = [&](const OkeyTile &t) {
        return std::count_if(left.begin(), left.end(), [&](const OkeyTile &u) {
                   return !rack.okeyMi(u) && u.rakam == t.rakam && u.renk == t.renk;
               }) >= 2;
    };
    std::stable_sort(order.begin(), order.end(), [&](const OkeyTile &a, const OkeyTile &b) {
        const bool pa = inPair(a) || rack.okeyMi(a), pb = inPair(b) || rack.okeyMi(b);
        return pa != pb ? pb : a.rakam > b.rakam;
    });
    for (const OkeyTile &t : order)
        if (g.insanAt(t.id, true))
            return true;
    // An opening the rules refuse (the area's checks at the discard) goes back to the rack.
    if (g.alan().OTurAcilanlarinSayisi() != 0) {
        g.alan().GeriToplaOrtak(rack);
        for (const OkeyTile &t : rack.TumTaslariVer(false))
            if (g.insanAt(t.id, true))
                return true;
    }
    return false;
}

GameStats playGame(uint64_t seed, int hands, bool fix, TOkeyOyunTur variant, bool pairOpener)
{
    GameStats st;
    SanalSaat saat;
    OfflineAyarlar ay;
    ay.tohum = seed;
    ay.gecikmeCarpani = 0;
    ay.hamleTimerMs = 0;
    ay.pollMs = 0;
    ay.seat0Bilgisayar = !pairOpener;
    ay.bitisleIlgili = hands;
    ay.acmaDogrula = fix;
    ay.tur = variant;
    OfflineDenetcisi ev(st, variant);
    ev.pairOpener = pairOpener;
    OfflineOyun g(saat, ev, ay);
    ev.gp = &g;
    g.StartOfflineGame();
    int64_t steps = 0;
    while (!g.oyunBitti() && st.errors.empty() && g.eldekiTurSayisi() <= kTurnCap &&
           (saat.adim() || (pairOpener && playPairOpener(g, st))))
        ++steps;
    if (!ev.gameOver && st.errors.empty())
        ev.fail("game did not finish");
    st.hands = ev.handEnds;
    st.collectedBack = g.gecersizAcmaGeriToplandi();
    st.noDiscard = g.atacakTasYok();
    st.refusedDiscards = g.kuralDisiAtis();
    if (st.collectedBack != 0)
        ev.fail(std::to_string(st.collectedBack) + " computer lays the rules refuse, collected back before the discard");
    if (st.refusedDiscards != 0)
        ev.fail(std::to_string(st.refusedDiscards) + " computer discards the discard permission refuses a person");
    return st;
}

// The checker of an Okey or VAT game: it shadows the discards to check each take from the
// left, follows the scores as the finishes and indicator shows should leave them, and checks
// the tiles after every turn.
struct VaryantDenetcisi final : IVaryantOyunOlaylari
{
    GameStats &st;
    const VaryantAyarlar &ay;
    TOkeyOyunTur variant;
    int hands;
    OkeyVaryantOyunu *gp = nullptr;
    std::array<std::vector<TileId>, 4> shadow;
    std::array<int32_t, 4> expected{};
    bool gameOver = false;
    int handEnds = 0;

    VaryantDenetcisi(GameStats &s, const VaryantAyarlar &a, TOkeyOyunTur v, int h)
        : st(s), ay(a), variant(v), hands(h)
    {
    }
    void fail(const std::string &m)
    {
        if (st.errors.size() < 5)
            st.errors.push_back(m);
    }

    void aldi(uint8_t seat, const OkeyTile &t, bool left) override
    {
        st.mix(0xA0u + seat * 2u + (left ? 1u : 0u));
        st.mix(t.id);
        if (seat != gp->sirakimde())
            fail("take by a seat not on turn");
        if (left) {
            auto &p = shadow[BirOncesiVer(seat)];
            if (p.empty() || p.back() != t.id)
                fail("left take is not the left neighbour's last discard");
            else
                p.pop_back();
        }
    }
    void atti(uint8_t seat, const OkeyTile &t, int32_t) override
    {
        st.mix(0xB0u + seat);
        st.mix(t.id);
        shadow[seat].push_back(t.id);
    }
    void gosterge(uint8_t seat, uint8_t) override
    {
        st.mix(0xC0u + seat);
        if (variant == OTOkey)
            for (uint8_t i = 0; i < 4; ++i)
                if (i != seat && !(ay.esli && i == (seat ^ 1u)) && expected[i] != 0)
                    expected[i] = std::max(0, expected[i] - 1);
        if (variant == OTVirovIzud)
            expected[seat] = gp->skorlar()[seat];
    }
    void elBitti(const VaryantElSonu &k) override
    {
        ++handEnds;
        st.longestHand = std::max(st.longestHand, k.turSayisi + 1);
        if (k.el != handEnds)
            fail("hand number out of order");
        if (k.bitiren >= 0) {
            if (!k.bitisIstakasiUygun)
                fail("a finish the finish test refuses");
            if (k.bitisIstakasiTas != okeyyonetici::tamElTasSayisi(variant))
                fail("the finisher's rack shows " + std::to_string(k.bitisIstakasiTas) + " tiles");
            if (variant == OTOkey) {
                for (uint8_t i = 0; i < 4; ++i)
                    if (int(i) != k.bitiren && !(ay.esli && i == (uint8_t(k.bitiren) ^ 1u)) && expected[i] != 0)
                        expected[i] = std::max(0, expected[i] - k.puan);
            } else {
                expected[size_t(k.bitiren)] += k.puan;
            }
        }
        if (k.skor != expected)
            fail("scores differ from the finishes and indicator shows");
        for (int32_t v : k.skor)
            st.mix(uint64_t(uint32_t(v)));
        for (auto &p : shadow)
            p.clear();
    }
    void oyunBitti(const std::array<int32_t, 4> &sk) override
    {
        gameOver = true;
        if (variant == OTVirovIzud && handEnds != hands)
            fail("VAT game ended after " + std::to_string(handEnds) + " hands");
        if (variant == OTOkey) {
            bool zero = false;
            for (int32_t v : sk)
                zero = zero || v <= 0;
            if (!zero)
                fail("Okey game ended with every badge above 0");
        }
    }
    void adim() override
    {
        OkeyVaryantOyunu &g = *gp;
        if (g.oyunBitti())
            return;
        std::set<TileId> ids;
        int n = 0;
        auto add = [&](const std::vector<OkeyTile> &v) {
            for (const OkeyTile &t : v) {
                ++n;
                ids.insert(t.id);
            }
        };
        add(g.masa().piles().tumTaslar());
        for (uint8_t i = 0; i < 4; ++i) {
            const int c = g.masa().raf(i).TasSayisiVer();
            if (c > okeyyonetici::tamElTasSayisi(variant))
                fail("a rack holds " + std::to_string(c) + " tiles");
            add(g.masa().raf(i).TumTaslariVer(false));
        }
        if (n != 106 || ids.size() != 106)
            fail("tiles not conserved: " + std::to_string(n) + " / " + std::to_string(ids.size()));
        if (g.eldekiTurSayisi() > kTurnCap)
            fail("hand longer than the turn cap");
    }
};

// An Okey or VAT game of four computer seats: 106 tiles conserved after every turn, racks of at
// most 15 tiles, takes only of the left neighbour's last discard, every finish a rack that the
// finish test accepts, the Okey scores as the finishes and indicator shows take them, and the
// game's end by the variant's own rule.
GameStats playVariantGame(uint64_t seed, int hands, TOkeyOyunTur variant)
{
    GameStats st;
    VaryantAyarlar ay;
    ay.tur = variant;
    ay.tohum = seed;
    ay.elSayisi = hands;
    ay.esli = (seed % 2) == 0;
    VaryantDenetcisi ev(st, ay, variant, hands);
    OkeyVaryantOyunu g(ay, ev);
    ev.gp = &g;
    g.OyunuBaslat();
    if (variant == OTOkey)
        ev.expected.fill(ay.baslangicPuan);
    while (g.turOyna() && st.errors.empty())
        ;
    if (!ev.gameOver && st.errors.empty())
        ev.fail("game did not finish");
    st.hands = ev.handEnds;
    st.finishes = g.bitisSayisi();
    st.noDiscard = g.gostergeSayisi();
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
    bool pairOpener = false;
    int only = -1; // --game: that game of the run alone
    TOkeyOyunTur variant = OT101;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char * { return i + 1 < argc ? argv[++i] : "0"; };
        if (a == "--games")
            games = std::max(0, std::atoi(next()));
        else if (a == "--seed")
            seed = std::strtoull(next(), nullptr, 10);
        else if (a == "--hands")
            hands = std::atoi(next());
        else if (a == "--variant") {
            const std::string v = next();
            if (v == "101")
                variant = OT101;
            else if (v == "51")
                variant = OT51;
            else if (v == "okey")
                variant = OTOkey;
            else if (v == "vat")
                variant = OTVirovIzud;
            else {
                std::fprintf(stderr, "unknown variant %s (101, 51, okey, vat)\n", v.c_str());
                return 2;
            }
        } else if (a == "--no-fix")
            fix = false;
        else if (a == "--pair-opener")
            pairOpener = true;
        else if (a == "--game")
            only = std::max(0, std::atoi(next()));
        else if (a == "--quiet")
            quiet = true;
        else {
            std::fprintf(stderr, "usage: okey_sim --games N --seed S [--hands H] [--variant 101|51|okey|vat] [--no-fix] "
                                 "[--pair-opener] [--game I] [--quiet]\n");
            return 2;
        }
    }
    const auto t0 = std::chrono::steady_clock::now();
    int failed = 0, longest = 0, finishes = 0, noDiscard = 0, collectedBack = 0, played = 0;
    GameStats pairs; // --pair-opener's counts over every game
    long totalHands = 0;
    for (int i = only < 0 ? 0 : only; i < (only < 0 ? games : only + 1); ++i) {
        const uint64_t s = seed * 1000003ull + uint64_t(i);
        auto play = [&] {
            return (variant == OTOkey || variant == OTVirovIzud) ? playVariantGame(s, hands, variant)
                                                                 : playGame(s, hands, fix, variant, pairOpener);
        };
        GameStats st = play();
        ++played;
        // The same seed gives the same game (checked on the first games).
        if (i < 20 && st.errors.empty()) {
            GameStats again = play();
            if (again.hash != st.hash)
                st.errors.push_back("same seed gave a different game");
        }
        longest = std::max(longest, st.longestHand);
        finishes += st.finishes;
        noDiscard += st.noDiscard;
        collectedBack += st.collectedBack;
        totalHands += st.hands;
        pairs.pairOpenings += st.pairOpenings;
        pairs.pairTurns += st.pairTurns;
        pairs.pairsHeld += st.pairsHeld;
        pairs.pairsLaid += st.pairsLaid;
        pairs.pairsKept += st.pairsKept;
        pairs.leftTakesUnopened += st.leftTakesUnopened;
        pairs.openedWithoutTakenDiscarded += st.openedWithoutTakenDiscarded;
        pairs.openedWithoutTakenKept += st.openedWithoutTakenKept;
        pairs.takenNotOpened += st.takenNotOpened;
        pairs.refusedDiscards += st.refusedDiscards;
        if (!st.errors.empty()) {
            ++failed;
            if (failed <= 5)
                for (const std::string &e : st.errors)
                    std::fprintf(stderr, "game %d (seed %llu): %s\n", i, (unsigned long long)s, e.c_str());
        }
    }
    const double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!quiet || failed) {
        const bool okeyRules = variant == OTOkey || variant == OTVirovIzud;
        if (okeyRules)
            std::printf("variant %d  games %d  hands %ld  longest hand %d turns  finishes %d  indicator shows %d  "
                        "%.1f games/s (%.2f s)\n",
                        int(variant), played, totalHands, longest, finishes, noDiscard, sec > 0 ? played / sec : 0.0, sec);
        else
            std::printf("variant %d  games %d  hands %ld  longest hand %d turns  turns without a discard %d  "
                        "%.1f games/s (%.2f s)\n",
                        int(variant), played, totalHands, longest, noDiscard, sec > 0 ? played / sec : 0.0, sec);
        if (!okeyRules)
            std::printf("left takes before opening %d  opened without the taken tile %d (discarded %d, kept %d)  "
                        "no opening after the take %d\n",
                        pairs.leftTakesUnopened, pairs.openedWithoutTakenDiscarded + pairs.openedWithoutTakenKept,
                        pairs.openedWithoutTakenDiscarded, pairs.openedWithoutTakenKept, pairs.takenNotOpened);
        if (pairOpener && !okeyRules)
            std::printf("pair openings by seat 0 %d  computer pair-laying turns %d  pairs held %d  laid %d  kept %d\n",
                        pairs.pairOpenings, pairs.pairTurns, pairs.pairsHeld, pairs.pairsLaid, pairs.pairsKept);
        std::printf("failed games %d  collected-back lays %d  refused discards %d\n", failed, collectedBack,
                    pairs.refusedDiscards);
    }
    return failed ? 1 : 0;
}
