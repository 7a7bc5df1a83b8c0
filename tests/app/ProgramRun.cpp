/*
 * Runs a program to its end and returns its exit status with everything it wrote. The child sends
 * its two streams to temporary files, which the parent reads after waiting, so large output cannot
 * block the child as a full pipe would. The file names hold only the process id, so one process
 * must not make two runs at once.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ReadAndRemove(const std::filesystem::path& file)
{
    std::string text;
    {
        std::ifstream stream(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(file);
    return text;
}

// Runs in the forked child and must not return, or the child would go on with the tests.
[[noreturn]] void ExecuteChild(const std::filesystem::path& program,
                               const std::vector<std::string>& arguments,
                               const std::map<std::string, std::string>& environment, const std::string& out,
                               const std::string& err)
{
    dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers inherited
    // from the parent; 127 is the shell's status for a command not found.
    _exit(127);
}

} // namespace

std::filesystem::path BuiltProgram()
{
    return std::filesystem::path(COOLLOAD_BINARY_DIR) / "bin" / "coolload";
}

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment)
{
    const auto base = std::filesystem::temp_directory_path() / ("coolload-run-" + std::to_string(getpid()));
    const std::string out = base.string() + ".out";
    const std::string err = base.string() + ".err";
    const pid_t child = fork();
    if (child == 0)
        ExecuteChild(program, arguments, environment, out, err);
    int status = 0;
    waitpid(child, &status, 0);
    ProgramRun run;
    // A child ended by a signal has no exit status; -1 matches no real one.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAndRemove(out);
    run.err = ReadAndRemove(err);
    return run;
}

// Counts lines, not occurrences: a line holding the part twice adds 1.
int LinesWith(const std::string& text, const std::string& part)
{
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}
