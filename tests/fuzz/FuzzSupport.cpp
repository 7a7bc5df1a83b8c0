/*
 * Turns the raw fuzz input into text or files, and ends the process with a message when a check
 * fails. AsText and SplitAt copy nothing, so their views are valid only as long as the input
 * buffer.
 */
#include "FuzzSupport.h"

#include "UserDialogs.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fuzz {

namespace {

class SilentDialogs : public UserDialogs
{
public:
    explicit SilentDialogs(SupportReports reports) : m_reports(reports) {}

    void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
    bool ShowSupportReport(const SupportReport& report) override
    {
        if (m_reports == SupportReports::Findings)
            Require(false, "a support report for outside input: " + report.message);
        return false;
    }
    void Beep(int, int) override {}

private:
    SupportReports m_reports;
};

} // namespace

std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, {}};
    // A separator in last place is fine: at + 1 then equals the size, and substr returns an empty
    // view.
    return {text.substr(0, at), text.substr(at + 1)};
}

std::filesystem::path WriteFile(std::string_view name, std::string_view text)
{
    // The process id keeps fuzzers that run side by side from overwriting each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("coolload-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
    return file;
}

void Require(bool condition, std::string_view finding)
{
    if (condition)
        return;
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "finding: %.*s\n", int(finding.size()), finding.data());
    std::abort();
}

void InstallDialogs(SupportReports reports)
{
    // Static, because the installed pointer must outlive this call. Only the first call's argument
    // takes effect.
    static SilentDialogs dialogs(reports);
    InstallUserDialogs(&dialogs);
}

} // namespace fuzz
