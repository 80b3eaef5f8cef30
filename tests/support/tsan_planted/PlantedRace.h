#pragma once

// A deliberate data race for the thread sanitizer's own check: a plain counter that a worker
// thread and the main thread both write without a lock. The program tsan_planted (CTest entry
// of the same name, thread-sanitizer builds only) runs it and passes only when the sanitizer
// reports the race, so the suppressions for the platform libraries cannot hide a race of ours.
// The worker is a QThread and the main thread's write runs in a timer slot under the event
// loop, so both stacks pass through Qt's and GLib's frames as the client's own code does.

#include <atomic>

namespace planted {

// Bumps the counter without a lock (the racing write). Any thread.
void BumpUnguarded();
// The counter, read without a lock.
long ReadUnguarded();

// Progress of the worker, relaxed so that it orders nothing between the threads.
extern std::atomic<long> g_workerRounds;
extern std::atomic<bool> g_stop;

} // namespace planted
