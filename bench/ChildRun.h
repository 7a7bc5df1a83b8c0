#pragma once
// Runs the built program as a process of its own and measures it alone. A child forked from the
// benchmark process would count that process's memory as its own, whatever it uses itself, so every
// child is forked by a small process that is made when the benchmarks start.

#include <string>
#include <vector>

struct ProcessRun
{
    bool done = false; ///< exited with status 0
    double seconds = 0;
    double peakMegabytes = 0;
};

/// Runs the program with the arguments, its output thrown away.
ProcessRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

/// The threads that the benchmarks give a calculation: COOLLOAD_BENCH_THREADS, else one per core.
int BenchThreads();
