#pragma once
// Runs the independent tasks of a calculation's phase on a pool of threads: each thread takes the next
// task of a shared index until none is left. The calling thread takes no task itself when there are
// more threads than one: it waits and reports the progress, so that a window can repaint meanwhile.

#include <cstddef>
#include <functional>

/// The threads of a calculation when none are set: one per core.
int DefaultThreadCount();

/// Runs task(i) for every i below count on at most `threads` threads (1 runs every task on the calling
/// thread). The calling thread calls progress, when given, after each task that it ran itself, or
/// every few hundredths of a second while it waits and once when all have ended. After a task has thrown, no
/// further task starts, and its exception is thrown again on the calling thread once every thread has ended.
void RunTasks(std::size_t count, int threads, const std::function<void(std::size_t)>& task,
              const std::function<void()>& progress = {});
