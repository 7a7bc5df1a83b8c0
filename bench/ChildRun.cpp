/*
 * Runs programs and measures their time and peak memory through a small launcher process forked at
 * static initialisation. RunProgram sends a command down one pipe; the launcher forks and executes
 * it, waits, and returns status and memory through the other. The detour matters because on Linux
 * a child's peak memory starts from the size of the process it was forked from, so a grown
 * benchmark process would spoil the figure. The pipes carry one request at a time, with nothing to
 * tell callers apart.
 */
#include "ChildRun.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A pipe may take fewer bytes than asked: of 10 bytes, a write of 4 leaves 6 for the next round.
bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t size)
{
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0)
            return false;
        bytes += got;
        size -= std::size_t(got);
    }
    return true;
}

/// A request is the arguments, each preceded by its length, ended by a length of 0; the answer is
/// the exit status and the child's peak resident memory in KiB.
struct Answer
{
    // On Linux -1 does not count as a normal exit (-1 & 0x7f is 127, not 0), so an unfilled answer
    // gives done = false.
    int status = -1;
    long peakKilobytes = 0;
};

[[noreturn]] void Serve(int requests, int answers)
{
    for (;;) {
        std::vector<std::string> arguments;
        for (std::size_t length = 0;;) {
            if (!ReadAll(requests, &length, sizeof length))
                _exit(0); // the benchmarks have ended
            if (length == 0)
                break;
            std::string argument(length, '\0');
            if (!ReadAll(requests, argument.data(), length))
                _exit(0);
            arguments.push_back(std::move(argument));
        }
        Answer answer;
        const pid_t child = fork();
        if (child == 0) {
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails; the status 127 makes done false in RunProgram.
            _exit(127);
        }
        rusage usage{};
        if (child > 0 && wait4(child, &answer.status, 0, &usage) == child)
            answer.peakKilobytes = usage.ru_maxrss;
        if (!WriteAll(answers, &answer, sizeof answer))
            _exit(0);
    }
}

/// The small process, forked while the benchmark process is still small.
class Launcher
{
public:
    Launcher()
    {
        int requests[2];
        int answers[2];
        if (pipe(requests) != 0 || pipe(answers) != 0)
            return;
        const pid_t launcher = fork();
        if (launcher == 0) {
            // Unless the launcher closes its copy of the write end, its read would never see the
            // pipe end and Serve would not exit.
            close(requests[1]);
            close(answers[0]);
            Serve(requests[0], answers[1]);
        }
        close(requests[0]);
        close(answers[1]);
        if (launcher > 0) {
            m_requests = requests[1];
            m_answers = answers[0];
        }
    }
    // Closing the request pipe first ends the launcher's read and with it the launcher; waiting
    // before that would block.
    ~Launcher()
    {
        if (m_requests >= 0)
            close(m_requests);
        if (m_answers >= 0)
            close(m_answers);
        wait(nullptr);
    }
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    Answer Run(const std::vector<std::string>& arguments) const
    {
        if (m_requests < 0)
            return {};
        for (const std::string& argument : arguments) {
            const std::size_t length = argument.size();
            if (!WriteAll(m_requests, &length, sizeof length) ||
                !WriteAll(m_requests, argument.data(), length))
                return {};
        }
        const std::size_t end = 0;
        Answer answer;
        if (!WriteAll(m_requests, &end, sizeof end) || !ReadAll(m_answers, &answer, sizeof answer))
            return {};
        return answer;
    }

private:
    int m_requests = -1;
    int m_answers = -1;
};

const Launcher g_launcher; // at static initialisation, before any benchmark has grown the process

} // namespace

ProcessRun RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto start = std::chrono::steady_clock::now();
    const Answer answer = g_launcher.Run(command);
    ProcessRun run;
    // The time includes the round trip through the pipes and the fork, not only the program
    // itself.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = double(answer.peakKilobytes) / 1024;
    run.done = WIFEXITED(answer.status) && WEXITSTATUS(answer.status) == 0;
    return run;
}

// A positive number in the variable wins: "4" gives 4, while "0" or "abc" falls through to the
// hardware's count. That count may be 0 when unknown, hence at least 1.
int BenchThreads()
{
    if (const char* set = std::getenv("COOLLOAD_BENCH_THREADS"); set && std::atoi(set) > 0)
        return std::atoi(set);
    return int(std::max(1u, std::thread::hardware_concurrency()));
}
