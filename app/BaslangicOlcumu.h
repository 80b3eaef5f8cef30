#pragma once

// Start-up figures for bench/measure_start.sh: when DEDO_START_OLCUMU is set, the program
// prints, once its first window has been shown, the time since the process started and its
// resident size, then quits through the main form's orderly close. Main thread.

class QWidget;

// Arms the report for the given main form; does nothing unless DEDO_START_OLCUMU is set.
void BaslangicOlcumunuKur(QWidget *anaForm);
