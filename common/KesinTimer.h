#pragma once

// The program's timer for a duration the user sees (balloons, notices, typing signals, the
// table's steps, the connection's waits): a QTimer of the precise kind, so that 5000 ms last
// 5000 ms and not anywhere within the 5 % a coarse timer may drift, and a child of its owner
// when one is given, so that whoever walks an owner's objects finds its timers. A member
// declared `TKesinTimer m_timer{this};` is destroyed before its owner frees its children, which
// takes it off the owner's list first. Owner: whoever declares it. Thread: its owner's.

#include <QTimer>

class TKesinTimer : public QTimer
{
public:
    explicit TKesinTimer(QObject *owner = nullptr) : QTimer(owner) { setTimerType(Qt::PreciseTimer); }
};
