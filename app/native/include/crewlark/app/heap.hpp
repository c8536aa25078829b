#pragma once
// How the process keeps its heap between checks. Called once, first thing, by the programs that
// check files again and again (the window, which checks again on every answer and setting, and the
// inspect tool's repeated runs); never by the engine, which keeps no process-wide state.

namespace crewlark::app {

// Keeps memory freed by one check for the next, up to a bound. glibc by default raises its mmap
// threshold when a large block is freed and gives the heap's free top back to the kernel, so every
// check of a large file faults in its pages afresh: on a 100,000-row list that was a third of the
// time of a check. Fixed thresholds keep up to 128 MiB of freed heap, and blocks of 32 MiB or more
// (whole file buffers) still go straight back. The peak is unchanged: what is kept was in use
// before. Does nothing where the C library offers no such setting.
void keep_heap_between_checks();

}  // namespace crewlark::app
