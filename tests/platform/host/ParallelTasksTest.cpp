#include "ParallelTasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

TEST(ParallelTasks, RunsEveryTaskOnceWhateverTheThreads)
{
    for (const int threads : {1, 2, 7, 64})
        for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(5), std::size_t(300)}) {
            std::vector<std::atomic<int>> runs(count);
            int progress = 0;
            RunTasks(
                count, threads, [&](std::size_t i) { ++runs[i]; }, [&] { ++progress; });
            for (std::size_t i = 0; i < count; ++i)
                EXPECT_EQ(runs[i], 1) << threads << " threads, task " << i << " of " << count;
            if (threads == 1) {
                EXPECT_EQ(progress, int(count)); // after each task on the calling thread
            }
        }
}

// The other tasks take a while, as a room does: were they empty, the other threads could run all of
// them while the failing one still unwinds, and the test would fail now and then without a fault.
TEST(ParallelTasks, ThrowsTheFailureOfATaskOnTheCallingThreadAndStartsNoMore)
{
    for (const int threads : {1, 4}) {
        std::atomic<int> started{0};
        EXPECT_THROW(RunTasks(10000, threads,
                              [&](std::size_t i) {
                                  ++started;
                                  if (i == 3)
                                      throw std::runtime_error("task 3");
                                  std::this_thread::sleep_for(std::chrono::microseconds(200));
                              }),
                     std::runtime_error);
        EXPECT_LT(started, 10000) << threads << " threads";
    }
}
