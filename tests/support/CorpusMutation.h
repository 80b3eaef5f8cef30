#pragma once

// Seeded mutation runs over a fuzz target's seed corpus (fuzz/<name>/corpus/ in the source
// tree): each seed as it is, then deterministic mutations of it (bytes changed, cut short,
// inserted, Int32 fields turned huge or negative, seeds spliced). The entry point is the one the
// libFuzzer target calls; the sanitizers watch every read. Test code, main thread.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <functional>
#include <random>
#include <vector>

namespace corpus_mutation {

inline std::vector<QByteArray> Seeds(const QString &target)
{
    std::vector<QByteArray> out;
    const QDir dir(QStringLiteral(DEDO_SOURCE_DIR "/fuzz/") + target + QStringLiteral("/corpus"));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.push_back(f.readAll());
    }
    return out;
}

// One mutation of `p`; byte 0 (the selector of every driver) is kept unless `selector` is false.
inline QByteArray Mutate(QByteArray p, const std::vector<QByteArray> &all, std::mt19937 &rng, bool selector = true)
{
    std::uniform_int_distribution<int> d(0, 255);
    const qsizetype from = selector ? 1 : 0;
    if (p.size() <= from)
        return p;
    const qsizetype at = from + qsizetype(unsigned(d(rng)) % unsigned(p.size() - from));
    switch (d(rng) % 7) {
    case 0: p[at] = char(d(rng)); break;
    case 1: p.truncate(at); break;
    case 2: p.insert(at, char(d(rng))); break;
    case 3: // a huge or negative length where an Int32 or a length byte might be
        for (qsizetype i = at; i < p.size() && i < at + 4; ++i)
            p[i] = char((d(rng) & 1) ? 0xFF : 0x7F);
        break;
    case 4: // a few random bytes
        for (int i = 0; i < 4; ++i)
            p[from + qsizetype(unsigned(d(rng)) % unsigned(p.size() - from))] = char(d(rng));
        break;
    case 5: { // splice the tail of another seed
        const QByteArray &o = all[size_t(d(rng)) % all.size()];
        if (o.size() > from)
            p = p.left(at) + o.mid(from + qsizetype(unsigned(d(rng)) % unsigned(o.size() - from)));
        break;
    }
    default: // a repeated stretch
        p.insert(at, p.mid(at, 1 + d(rng) % 64));
        break;
    }
    return p;
}

// Runs every seed and `rounds` mutations of each (chained, so mutations build on each other).
// `run` returns false when the entry point's own checks failed; the count of such runs is
// returned (0 expected for targets whose checks must always hold).
inline size_t Run(const QString &target, int rounds, uint32_t seed, const std::function<bool(const QByteArray &)> &run,
                  bool keepSelector = true)
{
    const std::vector<QByteArray> seeds = Seeds(target);
    std::mt19937 rng(seed);
    size_t failed = 0;
    for (const QByteArray &s : seeds) {
        failed += run(s) ? 0 : 1;
        QByteArray m = s;
        for (int i = 0; i < rounds; ++i) {
            m = Mutate((i % 8 == 0) ? s : m, seeds, rng, keepSelector);
            failed += run(m) ? 0 : 1;
        }
    }
    return failed;
}

} // namespace corpus_mutation
