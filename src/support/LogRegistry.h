#pragma once
// Named diagnostic log files. Any function may write to a log by its name without holding the file;
// the writers open their logs at the start of a run and close them at its end.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// One named log: a text file opened for writing, or closed.
class CLog
{
public:
    CLog() = default;
    ~CLog();
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    /// Takes the name and creates (or empties) the file, unless the log is open already. The file is
    /// written in text mode, which on this platform keeps a line feed as the single byte "\n".
    void Open(std::string_view name, const std::filesystem::path& path);
    void WriteString(std::string_view text);
    void Close();

    bool IsOpen() const { return m_file != nullptr; }
    const std::string& GetName() const { return m_name; }

private:
    std::string m_name;
    std::FILE* m_file = nullptr;
};

/// The process-wide registry of logs, in the order of opening. Names compare exactly; the first log
/// of a name is the one used.
class CLogRegistry
{
public:
    CLogRegistry() = default;
    ~CLogRegistry() { CloseAll(); }
    CLogRegistry(const CLogRegistry&) = delete;
    CLogRegistry& operator=(const CLogRegistry&) = delete;

    /// Opens the log of that name, creating it when there is none. A log whose file could not be
    /// created stays registered and closed, and swallows what is written to it.
    void OpenLog(std::string_view name, const std::filesystem::path& path);

    /// Writes ready-made text, which may hold a user's names, literally. No line end is added.
    void Write(std::string_view name, std::string_view text);

    /// Formats like printf and writes the result. The format is always the program's own text.
    void WriteFormat(std::string_view name, const char* format, ...) __attribute__((format(printf, 3, 4)));

    bool HasLog(std::string_view name) const;
    void CloseLog(std::string_view name);
    void CloseAll();

private:
    CLog* Find(std::string_view name) const;

    std::vector<std::unique_ptr<CLog>> m_logs;
    mutable std::mutex m_mutex; ///< the rooms of a calculation write to their own logs at once
};

/// The one registry of the module, alive from start to unload.
CLogRegistry& LogRegistry();
