#include "okey_core/eval/MeldArranger.h"

#include "okey_core/eval/ExtendedArithmetic.h"

#include <algorithm>

namespace okeyeval {

namespace {

constexpr int kCandidates = 5;

bool validColour(int c) { return c >= 1 && c <= 4; }
bool validNumber(int n) { return n >= 1 && n <= 13; }

} // namespace

bool EvalRack::BosYereTasEkle(int tile)
{
    for (int &c : cells) {
        if (c < 0) {
            c = tile;
            return true;
        }
    }
    return false;
}

int UnseenCopyWeightEighths(int unseenCopies)
{
    switch (unseenCopies) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 6;
    default: return 0;
    }
}


// ---------------------------------------------------------------------------------------
// Rack facts

RackFacts::RackFacts(const EvalRack &rack, const EvalPiles &piles)
    : m_okeyRakam(piles.okeyRakam), m_okeyRenk(piles.okeyRenk)
{
    const size_t n = rack.tiles.size();
    m_okey.assign(n, false);
    m_number.assign(n, 0);
    m_colour.assign(n, 0);
    const bool okeyKnown = validNumber(m_okeyRakam) && validColour(m_okeyRenk);
    for (size_t i = 0; i < n; ++i) {
        const EvalTile &t = rack.tiles[i];
        uint8_t num = t.rakam, col = t.renk;
        if (num == 0 || col == 0) { // a false joker has the okey's value
            num = m_okeyRakam;
            col = m_okeyRenk;
        }
        m_okey[i] = t.rakam == m_okeyRakam && t.renk == m_okeyRenk;
        m_number[i] = validNumber(num) ? num : 0;
        m_colour[i] = validColour(col) ? col : 0;
    }

    // Tiles on the rack by value: non-okey tiles, and tiles that are not seen.
    std::array<std::array<int8_t, 14>, 5> notSeen{};
    for (int idx : rack.cells) {
        if (idx < 0 || size_t(idx) >= n)
            continue;
        const int c = m_colour[size_t(idx)], v = m_number[size_t(idx)];
        if (c == 0 || v == 0)
            continue;
        if (!m_okey[size_t(idx)])
            ++m_count[size_t(c)][size_t(v)];
        if (!rack.tiles[size_t(idx)].seen)
            ++notSeen[size_t(c)][size_t(v)];
    }
    std::array<std::array<int16_t, 14>, 5> seenCount{};
    for (const auto &s : piles.seen) {
        uint8_t num = s[0], col = s[1];
        if (num == 0 || col == 0) {
            num = m_okeyRakam;
            col = m_okeyRenk;
        }
        if (validNumber(num) && validColour(col))
            ++seenCount[col][num];
    }
    for (int c = 1; c <= 4; ++c) {
        for (int v = 1; v <= 13; ++v) {
            const int total = (okeyKnown && v == m_okeyRakam && c == m_okeyRenk) ? 4 : 2;
            m_unseen[size_t(c)][size_t(v)] =
                int8_t(std::max(0, total - notSeen[size_t(c)][size_t(v)] - seenCount[size_t(c)][size_t(v)]));
        }
    }
    // Number 0 asks for the okey's value (total 4).
    for (int c = 1; c <= 4; ++c) {
        m_unseen[size_t(c)][0] = okeyKnown ? m_unseen[m_okeyRenk][m_okeyRakam] : 4;
    }
}

int RackFacts::nonOkeyCount(int number, int colour) const
{
    if (!validNumber(number) || !validColour(colour))
        return 0;
    return m_count[size_t(colour)][size_t(number)];
}

int RackFacts::unseenCopies(int number, int colour) const
{
    if (!validColour(colour) || number < 0 || number > 13)
        return 0;
    return m_unseen[size_t(colour)][size_t(number)];
}

int RackFacts::weightEighths(int colour, int number) const
{
    return UnseenCopyWeightEighths(unseenCopies(number, colour));
}

// ---------------------------------------------------------------------------------------
// Run enumeration

namespace {

struct RunWindow {
    uint8_t len = 0;
    uint8_t v[14] = {};
    int first = 0; // RunWindowFirstNumber
    int last = 0;  // RunWindowLastNumber
};

// Extends the chain t, whose last run is window i, with every window that may follow it: one
// that starts above that run's last number (nothing follows a run ending at 1). Once a window
// was taken, only the windows overlapping it are tried as well. A window ending at 1 takes
// `alt` (the chain without its first run) in place of t when dropAtOne says so. True when any
// window was taken.
template <class ChainT, class Extend>
bool extendFollowers(const std::vector<RunWindow> &w, const std::vector<int> &limits, int i, bool dropAtOne,
                     const ChainT &t, const ChainT &alt, Extend &&extend)
{
    const int last = w[size_t(i)].last;
    int limit = int(w.size()) - 1;
    bool extended = false;
    for (int k = i + 1; k <= limit; ++k) {
        const RunWindow &wk = w[size_t(k)];
        if (last < wk.first && last != 1) {
            extend(k, dropAtOne && wk.last == 1 ? alt : t);
            if (!extended) {
                extended = true;
                limit = limits[size_t(k)];
            }
        }
    }
    return extended;
}

// For each window, the last later window that still overlaps it (windows sorted by their start):
// the chains' walks stop there.
std::vector<int> lastOverlappingWindows(const std::vector<RunWindow> &w)
{
    const int n = int(w.size());
    std::vector<int> limit(size_t(n), n - 1);
    for (int i = 0; i < n; ++i)
        for (int k = i + 1; k < n; ++k)
            if (w[size_t(k)].first > w[size_t(i)].last) {
                limit[size_t(i)] = k - 1;
                break;
            }
    return limit;
}

} // namespace

namespace {

// The run windows of one colour's numbers (every stretch of three or more with at most one
// missing number, a longer stretch ending on held numbers at both ends), and how many ones are
// held. False when there are fewer than two numbers.
bool colourWindows(const std::vector<uint8_t> &numbers, bool pointMode, std::vector<RunWindow> &windows,
                   int &ones)
{
    windows.clear();
    ones = 0;
    if (numbers.size() < 2)
        return false;
    const int L = pointMode ? 13 : 14;
    uint8_t slot[14] = {};
    for (uint8_t n : numbers) {
        if (validNumber(n))
            slot[n - 1] = n;
        if (n == 1)
            ++ones;
    }
    if (!pointMode)
        slot[13] = slot[0];

    for (int s = 0; s <= L - 3; ++s) {
        int gaps = 0;
        for (int e = s; e <= L - 1; ++e) {
            if (slot[e] == 0)
                ++gaps;
            if (gaps >= 2)
                break;
            const int n = e - s + 1;
            if (n < 3)
                continue;
            if (n >= 4 && (slot[s] == 0 || slot[e] == 0))
                continue;
            RunWindow w;
            w.len = uint8_t(n);
            std::copy(slot + s, slot + e + 1, w.v);
            w.first = slot[s] != 0 ? slot[s] : slot[s + 1] - 1;
            if (slot[e] != 0)
                w.last = slot[e];
            else
                w.last = slot[e - 1] == 13 ? 1 : slot[e - 1] + 1;
            windows.push_back(w);
        }
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Scoring

namespace {

// One run's value as an extended-format term.
ext::Fixed runValue(int colour, const uint8_t *b, int len, const RackFacts &facts, bool pointMode)
{
    int running = 0;
    int gapWeight = -1; // eighths; -1: no gap
    for (int p = 0; p < len; ++p) {
        if (p == 0)
            running = b[0] != kRunGap ? b[0] : (len > 1 ? b[1] - 1 : 0);
        else
            running = running + 1;
        if (running >= 14)
            running = 1;
        if (b[p] == kRunGap && gapWeight < 0)
            gapWeight = facts.weightEighths(colour, running);
    }
    const int last = running;
    if (gapWeight < 0)
        return ext::fromInt(pointMode ? 2 * len + last : 2 * len);
    const ext::Fixed tilesTimesW = ext::fromEighths(int64_t(len) * gapWeight); // exact
    if (!pointMode)
        return tilesTimesW;
    return ext::roundExtended(tilesTimesW + ext::mulInt(ext::k007(), last));
}

template<typename F>
void forEachRun(const RunBytes &bytes, F &&f)
{
    size_t start = 0;
    for (size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == kRunSeparator) {
            if (i > start)
                f(bytes.data() + start, int(i - start));
            start = i + 1;
        }
    }
}

} // namespace

namespace {

// The best description of one colour without building every description: walks the chains of
// run windows in the order they are completed (a chain starts at each window overlapping the
// first, and is extended by every window that may follow its last run), scores each finished chain from its runs' values (each window
// scored once) and keeps the first chain of the highest score above zero, or the first chain
// when none scores above zero.
class BestRunChain
{
public:
    BestRunChain(const std::vector<RunWindow> &windows, int onesHeld, int colour, const RackFacts &facts,
                 bool pointMode)
        : m_w(windows), m_ones(onesHeld)
    {
        const int n = int(m_w.size());
        m_limit = lastOverlappingWindows(m_w);
        m_value.resize(size_t(n));
        m_valueD.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            m_value[size_t(i)] = runValue(colour, m_w[size_t(i)].v, m_w[size_t(i)].len, facts, pointMode);
            m_valueD[size_t(i)] = ext::toDouble(m_value[size_t(i)]);
        }
        // m_rest[x]: the most any runs after number x can add (disjoint windows, each starting
        // after the last one's end; a run ending on a wrapped 1 ends the chain).
        m_rest.fill(0.0);
        for (int x = 13; x >= 0; --x) {
            double best = 0.0;
            for (int i = 0; i < n; ++i) {
                const RunWindow &w = m_w[size_t(i)];
                if (w.first <= x)
                    continue;
                const double v = m_valueD[size_t(i)]
                                 + (w.last == 1 || w.last <= w.first ? 0.0 : m_rest[size_t(std::min(w.last, 14))]);
                best = std::max(best, v);
            }
            m_rest[size_t(x)] = best;
        }
    }

    BestColourRunsResult run()
    {
        BestColourRunsResult r;
        if (m_w.empty())
            return r;
        const Chain none;
        // A first dive towards the most promising runs gives the score of one real description,
        // which no winner scores below: the walk skips what cannot reach it.
        m_floor = dive();
        for (int i = 0; i <= m_limit[0]; ++i)
            extend(i, none);
        if (!m_any)
            return r;
        r.any = true;
        r.scored = m_scored;
        r.score = m_scored ? m_best : 0.0;
        const Chain &c = m_scored ? m_chosen : m_first;
        for (int k = 0; k < c.n; ++k) {
            const RunWindow &w = m_w[c.idx[k]];
            if (k)
                r.bytes.push_back(kRunSeparator);
            r.bytes.insert(r.bytes.end(), w.v, w.v + w.len);
        }
        return r;
    }

private:
    // Window indices of the runs of a chain, in order. Runs do not overlap and hold three
    // numbers or more, so a chain has at most five.
    struct Chain {
        uint8_t n = 0;
        uint8_t idx[15] = {};
        double score = 0.0; // the description's score: its runs' values added in order
    };

    void finish(const Chain &t)
    {
        const double score = t.score;
        if (!m_any) {
            m_first = t;
            m_any = true;
        }
        if (score > m_best) {
            m_best = score;
            m_chosen = t;
            m_scored = true;
        }
    }

    // What can follow window i: the windows after it starting past its end, up to the last one
    // overlapping the first of them (as extend walks them).
    int children(int i, int *out) const
    {
        const int lastIndex = int(m_w.size()) - 1;
        const int last = m_w[size_t(i)].last;
        int limit = lastIndex, n = 0;
        for (int k = i + 1; k <= limit; ++k) {
            if (last < m_w[size_t(k)].first && last != 1) {
                if (n == 0)
                    limit = m_limit[size_t(k)];
                out[n++] = k;
            }
        }
        return n;
    }

    double promise(int k) const
    {
        const int last = m_w[size_t(k)].last;
        return m_valueD[size_t(k)] + (last == 1 ? 0.0 : m_rest[size_t(std::clamp(last, 0, 14))]);
    }

    // Follows the most promising window at each step down to a finished description, built as
    // extend builds it, and returns its score (negative when there is none).
    double dive() const
    {
        int i = -1;
        for (int k = 0; k <= m_limit[0]; ++k)
            if (i < 0 || promise(k) > promise(i))
                i = k;
        if (i < 0)
            return -1.0;
        Chain t;
        std::vector<int> next(m_w.size());
        for (;;) {
            if (t.n >= sizeof t.idx)
                return -1.0;
            t.idx[t.n++] = uint8_t(i);
            t.score = ext::addStore(t.score, m_value[size_t(i)]);
            if (i == int(m_w.size()) - 1)
                return t.score;
            const int n = children(i, next.data());
            if (n == 0)
                return t.score;
            const RunWindow &head = m_w[t.idx[0]];
            const bool startsAt1 = head.v[0] == 1 || (head.v[0] == 0 && head.v[1] == 2);
            const bool oneOnly = m_ones <= 1;
            int k = next[0];
            for (int j = 1; j < n; ++j)
                if (promise(next[size_t(j)]) > promise(k))
                    k = next[size_t(j)];
            if (oneOnly && m_w[size_t(k)].last == 1 && startsAt1) {
                Chain alt;
                alt.n = uint8_t(t.n - 1);
                std::copy(t.idx + 1, t.idx + t.n, alt.idx);
                for (int j = 0; j < alt.n; ++j)
                    alt.score = ext::addStore(alt.score, m_value[alt.idx[j]]);
                t = alt;
            }
            i = k;
        }
    }

    void extend(int i, const Chain &prefix)
    {
        Chain t = prefix;
        if (t.n >= sizeof t.idx)
            return; // cannot happen (see Chain)
        t.idx[t.n++] = uint8_t(i);
        t.score = ext::addStore(t.score, m_value[size_t(i)]);
        // Every chain below scores at most this chain's score so far plus the most the runs
        // after it can add (dropping a chain's first run never raises its score, as every run
        // adds a value of zero or more); when that cannot beat the best found, only strictly
        // higher scores replace it, so nothing below can change the outcome.
        const double reach = std::max(m_floor, m_scored ? m_best : 0.0);
        if (reach > 0.0) {
            const int last = m_w[size_t(i)].last;
            const double bound = t.score + (last == 1 ? 0.0 : m_rest[size_t(std::clamp(last, 0, 14))]);
            if (bound * (1.0 + 1e-9) + 1e-9 < reach && m_any)
                return;
        }
        const int lastIndex = int(m_w.size()) - 1;
        if (i == lastIndex) {
            finish(t);
            return;
        }
        const RunWindow &head = m_w[t.idx[0]];
        const bool startsAt1 = head.v[0] == 1 || (head.v[0] == 0 && head.v[1] == 2);
        const bool oneOnly = m_ones <= 1;
        Chain alt; // the chain without its first run
        if (startsAt1 && oneOnly) {
            alt.n = uint8_t(t.n - 1);
            std::copy(t.idx + 1, t.idx + t.n, alt.idx);
            for (int k = 0; k < alt.n; ++k)
                alt.score = ext::addStore(alt.score, m_value[alt.idx[k]]);
        } else {
            alt = t;
        }
        const bool extended = extendFollowers(m_w, m_limit, i, oneOnly && startsAt1, t, alt,
                                              [this](int k, const Chain &c) { extend(k, c); });
        if (!extended)
            finish(t);
    }

    const std::vector<RunWindow> &m_w;
    int m_ones;
    std::vector<int> m_limit;
    std::vector<ext::Fixed> m_value;
    std::vector<double> m_valueD; // the same as doubles, for the bounds
    std::array<double, 15> m_rest{};
    double m_floor = -1.0; // the score of one real description (dive)
    bool m_any = false, m_scored = false;
    double m_best = 0.0;
    Chain m_first, m_chosen;
};

} // namespace

BestColourRunsResult BestColourRuns(int colour, const std::vector<uint8_t> &numbers, const RackFacts &facts,
                                    bool pointMode)
{
    std::vector<RunWindow> windows;
    int ones = 0;
    if (!colourWindows(numbers, pointMode, windows, ones))
        return {};
    return BestRunChain(windows, ones, colour, facts, pointMode).run();
}

double ScoreRunDescription(int colour, const RunBytes &bytes, const RackFacts &facts, bool pointMode)
{
    double score = 0.0;
    forEachRun(bytes, [&](const uint8_t *b, int len) {
        score = ext::addStore(score, runValue(colour, b, len, facts, pointMode));
    });
    return score;
}

// ---------------------------------------------------------------------------------------
// Rack room

bool PerIcinBosYerVer(const EvalRack &rack, int perBoy, bool soluBosOlsun, bool sagiBosOlsun,
                      int &satir, int &perSutun)
{
    const int n = rack.cellsPerRow;
    const int need = perBoy + (soluBosOlsun ? 1 : 0) + (sagiBosOlsun ? 1 : 0);
    if (perBoy <= 0 || need > n)
        return false;
    for (int row = 1; row <= 2; ++row) {
        int runStart = -1, runLen = 0;
        for (int col = 0; col < n; ++col) {
            if (rack.cell(row, col) >= 0) {
                runStart = -1;
                runLen = 0;
                continue;
            }
            if (runLen == 0)
                runStart = col;
            ++runLen;
            const bool found = runLen == need
                               || (runLen == need - 1 && sagiBosOlsun && col == n - 1)
                               || (runLen == need - 1 && soluBosOlsun && runStart == 0);
            if (found) {
                satir = row;
                perSutun = (soluBosOlsun && runStart != 0) ? runStart + 1 : runStart;
                return true;
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// The arranger

namespace {

// TPerRakamDiziRenk: one run to be laid.
struct RunToLay {
    uint8_t RenkNo = 0;
    RunBytes rDizi;
    int32_t toplamDeger = 0;
};

class Arranger
{
public:
    Arranger(EvalRack &rack, const RackFacts &facts) : m_rack(rack), m_f(facts), m_point(rack.pointMode) {}

    ArrangeOutcome run();

private:
    using DescLists = std::array<std::vector<RunBytes>, 5>;   // [colour 1..4]
    using SetTable = std::array<std::vector<int>, 14>;        // [number 1..13]

    void buildColourGroups();
    // Each colour's best description of candidate `cand` from the numbers of its tiles.
    double pickBestRunsPerColour(int cand, const std::array<std::vector<uint8_t>, 5> &numbers);
    double setValue(double score, int number, const std::vector<int> &set) const;
    double scoreCandidateSets(SetTable &sets) const;
    double scoreSameNumberSets(int cand, double start);
    double scoreCandidateRuns(int cand) const;
    void dropRunsHoldingNumber(int cand, int number, int colour);
    bool dropGappedRunsHoldingNumber(int cand, int number, int colour);
    int countTwoTileSetsAbove(int winner, int fromNumber, int threshold) const;
    bool isTileInSets(int winner, int tile) const;
    void lay(int winner, ArrangeOutcome &out, std::vector<int> &okeys, std::vector<int> &remaining);

    EvalRack &m_rack;
    const RackFacts &m_f;
    bool m_point;
    std::array<std::vector<int>, 5> m_colourGroups; // tiles by value colour, rack order
    SetTable m_groups;                              // same-number groups
    std::vector<bool> m_inGroup;
    std::array<DescLists, kCandidates + 1> m_desc;  // [candidate 1..5]
    std::array<SetTable, kCandidates + 1> m_sets;
    std::array<double, kCandidates + 1> m_score{};
};

void Arranger::buildColourGroups()
{
    for (int idx : m_rack.cells) {
        if (idx < 0)
            continue;
        const int c = m_f.colour(idx);
        if (validColour(c))
            m_colourGroups[size_t(c)].push_back(idx);
    }
}

double Arranger::pickBestRunsPerColour(int cand, const std::array<std::vector<uint8_t>, 5> &numbers)
{
    double total = 0.0;
    for (int c = 1; c <= 4; ++c) {
        if (numbers[size_t(c)].size() < 2)
            continue;
        BestColourRunsResult best = BestColourRuns(c, numbers[size_t(c)], m_f, m_point);
        if (!best.any)
            continue;
        m_desc[size_t(cand)][size_t(c)].assign(1, std::move(best.bytes));
        if (best.scored)
            total = ext::addStore(total, ext::fromDouble(best.score));
    }
    return total;
}

double Arranger::setValue(double score, int number, const std::vector<int> &set) const
{
    const int c = int(set.size());
    if (c >= 3)
        return ext::addStore(score, ext::fromInt(2 * c + (m_point ? number : 0)));
    if (c == 2) {
        const int a = m_f.colour(set[0]), b = m_f.colour(set[1]);
        for (int k = 1; k <= 4; ++k) {
            if (k == a || k == b)
                continue;
            score = ext::addStore(score, ext::mulEighths(ext::k19(), m_f.weightEighths(k, number)));
        }
        if (m_point)
            score = ext::addStore(score, ext::mulInt(ext::k007(), number));
    }
    return score;
}

double Arranger::scoreCandidateSets(SetTable &sets) const
{
    double s = 0.0;
    for (int n = 1; n <= 13; ++n) {
        auto &set = sets[size_t(n)];
        if (set.size() <= 1) {
            set.clear();
            continue;
        }
        s = setValue(s, n, set);
    }
    return s;
}

double Arranger::scoreSameNumberSets(int cand, double start)
{
    SetTable &sets = m_sets[size_t(cand)];
    for (int n = 1; n <= 13; ++n) {
        sets[size_t(n)].clear();
        const auto &group = m_groups[size_t(n)];
        if (group.size() < 2)
            continue;
        for (int t : group) {
            const int k = m_f.colour(t);
            const auto &list = m_desc[size_t(cand)][size_t(k)];
            bool used = false;
            if (!list.empty()) {
                const RunBytes &first = list.front();
                used = std::find(first.begin(), first.end(), uint8_t(n)) != first.end();
            }
            if (!used || m_f.nonOkeyCount(n, k) >= 2)
                sets[size_t(n)].push_back(t);
        }
    }
    double s = start;
    for (int n = 1; n <= 13; ++n) {
        auto &set = sets[size_t(n)];
        if (set.size() <= 1) {
            set.clear();
            continue;
        }
        s = setValue(s, n, set);
    }
    return s;
}

double Arranger::scoreCandidateRuns(int cand) const
{
    double s = 0.0;
    for (int c = 1; c <= 4; ++c) {
        const auto &list = m_desc[size_t(cand)][size_t(c)];
        if (!list.empty())
            s = ext::addStore(s, ext::fromDouble(ScoreRunDescription(c, list.front(), m_f, m_point)));
    }
    return s;
}

namespace {

bool runHolds(const uint8_t *b, int len, int number)
{
    return std::find(b, b + len, uint8_t(number)) != b + len;
}

bool runHasGap(const uint8_t *b, int len) { return std::find(b, b + len, kRunGap) != b + len; }

// Keeps the runs of `desc` for which keep(run) holds, joined again; the list is emptied
// when none remain.
template<typename Keep>
void filterRuns(std::vector<RunBytes> &list, Keep &&keep)
{
    if (list.empty())
        return;
    RunBytes out;
    forEachRun(list.front(), [&](const uint8_t *b, int len) {
        if (!keep(b, len))
            return;
        if (!out.empty())
            out.push_back(kRunSeparator);
        out.insert(out.end(), b, b + len);
    });
    if (out.empty())
        list.clear();
    else
        list.front() = std::move(out);
}

} // namespace

void Arranger::dropRunsHoldingNumber(int cand, int number, int colour)
{
    if (m_f.nonOkeyCount(number, colour) >= 2)
        return;
    filterRuns(m_desc[size_t(cand)][size_t(colour)],
               [&](const uint8_t *b, int len) { return !runHolds(b, len, number); });
}

bool Arranger::dropGappedRunsHoldingNumber(int cand, int number, int colour)
{
    if (m_f.nonOkeyCount(number, colour) >= 2)
        return true;
    auto &list = m_desc[size_t(cand)][size_t(colour)];
    filterRuns(list, [&](const uint8_t *b, int len) { return !(runHolds(b, len, number) && runHasGap(b, len)); });
    bool completeRunHolds = false;
    if (!list.empty()) {
        forEachRun(list.front(), [&](const uint8_t *b, int len) {
            if (runHolds(b, len, number) && !runHasGap(b, len))
                completeRunHolds = true;
        });
    }
    return !completeRunHolds;
}

int Arranger::countTwoTileSetsAbove(int winner, int fromNumber, int threshold) const
{
    if (winner == 1)
        return 0;
    int count = 0;
    for (int n = std::max(1, fromNumber); n <= 13; ++n) {
        if (m_sets[size_t(winner)][size_t(n)].size() == 2 && 2 * n - 100 > threshold)
            ++count;
    }
    return count;
}

bool Arranger::isTileInSets(int winner, int tile) const
{
    for (int n = 1; n <= 13; ++n) {
        const auto &set = m_sets[size_t(winner)][size_t(n)];
        if (std::find(set.begin(), set.end(), tile) != set.end())
            return true;
    }
    return false;
}

ArrangeOutcome Arranger::run()
{
    ArrangeOutcome out;
    buildColourGroups();

    // Candidate 1: every colour's runs.
    std::array<std::vector<uint8_t>, 5> nums;
    for (int c = 1; c <= 4; ++c) {
        const auto &group = m_colourGroups[size_t(c)];
        if (group.size() < 2)
            continue;
        for (int t : group)
            if (!m_f.isOkey(t))
                nums[size_t(c)].push_back(m_f.number(t));
    }
    m_score[1] = pickBestRunsPerColour(1, nums);

    // Same-number groups: the first non-okey tile of the number from each colour.
    m_inGroup.assign(m_rack.tiles.size(), false);
    for (int n = 1; n <= 13; ++n) {
        auto &g = m_groups[size_t(n)];
        for (int c = 1; c <= 4; ++c) {
            for (int t : m_colourGroups[size_t(c)]) {
                if (!m_f.isOkey(t) && m_f.number(t) == n) {
                    g.push_back(t);
                    break;
                }
            }
        }
        if (g.size() < 2)
            g.clear();
        for (int t : g)
            m_inGroup[size_t(t)] = true;
    }

    // Candidate 2: runs of the tiles outside the groups, and the groups as sets.
    for (int c = 1; c <= 4; ++c) {
        nums[size_t(c)].clear();
        const auto &group = m_colourGroups[size_t(c)];
        if (group.size() < 2)
            continue;
        for (int t : group)
            if (!m_f.isOkey(t) && !m_inGroup[size_t(t)])
                nums[size_t(c)].push_back(m_f.number(t));
    }
    {
        const double runs = pickBestRunsPerColour(2, nums);
        m_sets[2] = m_groups;
        const double sets = scoreCandidateSets(m_sets[2]);
        m_score[2] = ext::addStore(runs, ext::fromDouble(sets));
    }

    // Candidates 3, 4 and 5 start from candidate 1's chosen descriptions.
    for (int cand = 3; cand <= 5; ++cand) {
        for (int c = 1; c <= 4; ++c) {
            const auto &src = m_desc[1][size_t(c)];
            if (!src.empty())
                m_desc[size_t(cand)][size_t(c)].push_back(src.front());
        }
    }

    // Candidate 3: candidate 1's runs and the sets of the tiles they leave.
    m_score[3] = scoreSameNumberSets(3, m_score[1]);

    // Candidate 4: runs holding a number of a set of three or four dropped.
    for (int n = 1; n <= 13; ++n) {
        if (m_groups[size_t(n)].size() < 3)
            continue;
        for (int t : m_groups[size_t(n)])
            dropRunsHoldingNumber(4, n, m_f.colour(t));
    }
    m_score[4] = scoreSameNumberSets(4, scoreCandidateRuns(4));

    // Candidate 5: gapped runs holding a grouped number dropped; the tile joins the set
    // unless a complete run of its colour holds the number.
    for (int n = 1; n <= 13; ++n) {
        if (m_groups[size_t(n)].size() < 2)
            continue;
        for (int t : m_groups[size_t(n)]) {
            if (dropGappedRunsHoldingNumber(5, n, m_f.colour(t)))
                m_sets[5][size_t(n)].push_back(t);
        }
    }
    {
        const double runs = scoreCandidateRuns(5);
        const double sets = scoreCandidateSets(m_sets[5]);
        m_score[5] = ext::addStore(runs, ext::fromDouble(sets));
    }

    // The okeys in rack order, and every tile off its cell, sorted by colour and number
    // (a tile goes before the first listed tile of an equal or higher key).
    std::vector<int> okeys;
    std::vector<int> remaining;
    for (int &cell : m_rack.cells) {
        if (cell < 0)
            continue;
        const int t = cell;
        if (m_f.isOkey(t))
            okeys.push_back(t);
        const int key = m_f.colour(t) * 100 + m_f.number(t);
        auto pos = std::find_if(remaining.begin(), remaining.end(), [&](int o) {
            return m_f.colour(o) * 100 + m_f.number(o) >= key;
        });
        remaining.insert(pos, t);
        cell = -1;
    }

    // Choice: strictly greater replaces, so ties go to the lower candidate.
    double best = -1.0;
    int winner = 1;
    for (int cand = 1; cand <= kCandidates; ++cand) {
        out.candidateScores[size_t(cand - 1)] = m_score[size_t(cand)];
        if (m_score[size_t(cand)] > best) {
            best = m_score[size_t(cand)];
            winner = cand;
        }
    }
    out.winner = winner;
    out.score = m_score[size_t(winner)];
    lay(winner, out, okeys, remaining);
    return out;
}

void Arranger::lay(int winner, ArrangeOutcome &out, std::vector<int> &okeys, std::vector<int> &remaining)
{
    // Run objects (BuildRunObjects); in point mode ordered from the highest total down,
    // the later run first among equal totals (InsertRunByTotal).
    std::vector<RunToLay> runs;
    for (int c = 1; c <= 4; ++c) {
        const auto &list = m_desc[size_t(winner)][size_t(c)];
        if (list.empty())
            continue;
        forEachRun(list.front(), [&](const uint8_t *b, int len) {
            RunToLay r;
            r.RenkNo = uint8_t(c);
            r.rDizi.assign(b, b + len);
            for (int i = 0; i < len; ++i)
                r.toplamDeger += b[i] == kRunGap ? -100 : b[i];
            if (m_point) {
                auto pos = std::find_if(runs.begin(), runs.end(),
                                        [&](const RunToLay &o) { return o.toplamDeger <= r.toplamDeger; });
                runs.insert(pos, std::move(r));
            } else {
                runs.push_back(std::move(r));
            }
        });
    }

    auto takeOkey = [&]() {
        const int okey = okeys.front();
        okeys.erase(okeys.begin());
        remaining.erase(std::remove(remaining.begin(), remaining.end(), okey), remaining.end());
        return okey;
    };
    auto markIncomplete = [&]() {
        out.complete = false;
        ++out.incompleteMelds;
    };

    for (const RunToLay &r : runs) {
        int row = 0, col = 0;
        if (!PerIcinBosYerVer(m_rack, int(r.rDizi.size()), true, true, row, col))
            continue;
        for (size_t p = 0; p < r.rDizi.size(); ++p, ++col) {
            const uint8_t v = r.rDizi[p];
            if (v != kRunGap) {
                auto it = std::find_if(remaining.begin(), remaining.end(), [&](int t) {
                    return !m_f.isOkey(t) && m_f.colour(t) == r.RenkNo && m_f.number(t) == v
                           && (winner == 1 || !isTileInSets(winner, t));
                });
                if (it != remaining.end()) {
                    m_rack.cell(row, col) = *it;
                    remaining.erase(it);
                }
                continue;
            }
            const bool grant = !okeys.empty()
                               && (!m_point
                                   || countTwoTileSetsAbove(winner, 1, r.toplamDeger) < int(okeys.size()));
            if (grant)
                m_rack.cell(row, col) = takeOkey();
            else
                markIncomplete();
        }
    }

    if (winner != 1) {
        for (int n = 1; n <= 13; ++n) {
            const auto &set = m_sets[size_t(winner)][size_t(n)];
            if (set.size() < 2)
                continue;
            int row = 0, col = 0;
            const int len = set.size() == 2 ? 3 : int(set.size());
            if (!PerIcinBosYerVer(m_rack, len, true, true, row, col))
                continue;
            for (int t : set) {
                auto it = std::find(remaining.begin(), remaining.end(), t);
                if (it != remaining.end()) {
                    remaining.erase(it);
                    m_rack.cell(row, col) = t;
                }
                ++col;
            }
            if (set.size() == 2) {
                const bool grant = !okeys.empty()
                                   && (!m_point
                                       || countTwoTileSetsAbove(winner, n + 1, 2 * n - 100) < int(okeys.size()));
                if (grant)
                    m_rack.cell(row, col) = takeOkey();
                else
                    markIncomplete();
            }
        }
    }

    // Leftovers: side by side in one free stretch when there is one, else cell by cell.
    int row = 0, col = 0;
    const bool stretch = PerIcinBosYerVer(m_rack, int(remaining.size()), true, true, row, col);
    out.leftoversInOneStretch = stretch || remaining.empty();
    for (int t : remaining) {
        if (stretch)
            m_rack.cell(row, col++) = t;
        else if (!m_rack.BosYereTasEkle(t))
            out.unplaced.push_back(t);
        out.leftovers.push_back(t);
    }
}

} // namespace

ArrangeOutcome ArrangeRackBestMelds(EvalRack &rack, const EvalPiles &piles, int extraTile)
{
    if (rack.cellsPerRow <= 0 || rack.cells.size() != size_t(2 * rack.cellsPerRow)) {
        ArrangeOutcome none;
        none.candidateScores.fill(0.0);
        return none;
    }
    // Cells that point nowhere are emptied; a tile listed twice keeps its first cell.
    {
        std::vector<bool> placed(rack.tiles.size(), false);
        for (int &c : rack.cells) {
            if (c < 0)
                continue;
            if (size_t(c) >= rack.tiles.size() || placed[size_t(c)])
                c = -1;
            else
                placed[size_t(c)] = true;
        }
        if (extraTile >= 0 && (size_t(extraTile) >= rack.tiles.size() || placed[size_t(extraTile)]))
            extraTile = -1;
    }
    const bool extraOnRack = extraTile >= 0 && rack.BosYereTasEkle(extraTile);
    const RackFacts facts(rack, piles);
    ArrangeOutcome out = Arranger(rack, facts).run();
    if (!rack.pointMode && extraOnRack) {
        auto it = std::find(rack.cells.begin(), rack.cells.end(), extraTile);
        if (it != rack.cells.end())
            *it = -1;
    }
    return out;
}

} // namespace okeyeval
