#pragma once

// Deliberate data races for the thread sanitizer's own check: plain counters that a worker
// thread and the main thread both write without a lock. The program tsan_planted (CTest entry
// of the same name, thread-sanitizer builds only) runs them and passes only when the sanitizer
// reports them, so neither the suppressions nor the options for the platform libraries can
// hide a race of ours.

namespace planted {

enum class Counter { QtThread, StdThread };

// A worker's loop: bumps its counter without a lock until the main thread says stop.
void WorkUntilStopped(Counter counter);
// Main thread: waits until both workers have written, bumps both counters without a lock
// (the racing writes) and stops the workers.
void BumpWhileWorkersRun();
// A counter, read once the workers have ended.
long ReadUnguarded(Counter counter);

} // namespace planted
