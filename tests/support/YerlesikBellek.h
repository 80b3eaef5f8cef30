#pragma once

// The process's resident memory read from /proc/self/statm, for the flood tools, the benchmarks
// and the tests that report what a burst cost and whether it was given back. Any thread; 0 where
// the file cannot be read.

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdint>

#include <unistd.h>

namespace yerlesikbellek {

// Resident bytes of this process.
inline uint64_t bayt()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(1).toULongLong() * uint64_t(sysconf(_SC_PAGESIZE));
}

// Whole MiB (rounded down).
inline uint64_t mb() { return bayt() >> 20; }

} // namespace yerlesikbellek
