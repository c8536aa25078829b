#pragma once
// The worker pool that runs the command tasks: a few threads, started on first use, taking tasks
// in the order they came. A task runs detached: nobody waits for it, and it answers by itself.

#include <functional>

namespace crewlark::app {

// Queues the task on the process's pool, starting the pool first when it is not running.
void run_task(std::function<void()> task);

}  // namespace crewlark::app
