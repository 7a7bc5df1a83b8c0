/*
 * Runs the tasks in a plain loop on the calling thread, or on a pool whose workers draw their
 * indices from one atomic counter. One mutex guards the count of running workers and the first
 * exception, and the caller wakes at an interval to report progress until that count is 0. A
 * stored exception is thrown again after the pool has joined.
 */
#include "ParallelTasks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr std::chrono::milliseconds kProgressInterval{40};

} // namespace

int DefaultThreadCount()
{
    // hardware_concurrency returns 0 when the number is unknown.
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void RunTasks(std::size_t count, int threads, const std::function<void(std::size_t)>& task,
              const std::function<void()>& progress)
{
    if (threads <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            task(i);
            if (progress)
                progress();
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    std::condition_variable ended;
    std::size_t running = std::min(count, std::size_t(threads));
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < count && !stopped; i = next++) {
            try {
                task(i);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure)
                    failure = std::current_exception();
                stopped = true;
            }
        }
        const std::lock_guard lock(mutex);
        --running;
        ended.notify_all();
    };
    {
        std::vector<std::jthread> pool;
        pool.reserve(running);
        for (std::size_t t = running; t > 0; --t)
            pool.emplace_back(work);
        std::unique_lock lock(mutex);
        while (!ended.wait_for(lock, kProgressInterval, [&] { return running == 0; }))
            if (progress) {
                // Unlocked around progress, so that a worker that ends meanwhile need not wait for
                // it.
                lock.unlock();
                progress();
                lock.lock();
            }
    }
    // The pool has joined, so failure can be read without the lock.
    if (progress && !failure)
        progress();
    if (failure)
        std::rethrow_exception(failure);
}
