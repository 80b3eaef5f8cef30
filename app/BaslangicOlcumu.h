#pragma once

// Start-up figures for bench/measure_start.sh and the start benchmark (bench/bench_start): when
// DEDO_START_OLCUMU is set, the program notes the moment its first window is exposed (mapped on
// X), and 200 ms later, with the start screen settled, prints the time from the process start to
// that moment, its resident size and its thread count, then quits through the main form's orderly
// close. The 200 ms wait is not part of the time. The start is the launcher's stamp when
// DEDO_START_OLCUMU holds one (wall-clock microseconds since the epoch, "1734250000123456" or
// "1734250000.123456" as bash's EPOCHREALTIME gives it), else the kernel's record of the process
// start, which counts in 10 ms steps (the line says which: kaynak=damga or kaynak=proc).
// Main thread.

#include <QByteArray>

class QWidget;

// Arms the report for the given main form (already shown); does nothing unless
// DEDO_START_OLCUMU is set.
void BaslangicOlcumunuKur(QWidget *anaForm);

// The launcher's stamp in DEDO_START_OLCUMU's form, in microseconds since the epoch; -1 when the
// text holds none (a plain "1", empty, not a number).
long long BaslangicDamgasiUs(const QByteArray &metin);
