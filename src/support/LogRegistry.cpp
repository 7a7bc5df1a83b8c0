#include "LogRegistry.h"

#include <algorithm>
#include <cstdarg>

#include <locale.h>

// Logs are text files. On this platform text mode writes a line feed as the single byte "\n", so a log
// reads the same as the program's own text output; no carriage return is added. Numbers are formatted
// with a decimal point whatever locale the window layer has set.

namespace {

/// printf into a text in the "C" locale, for this thread only.
std::string FormatInCLocale(const char* format, std::va_list arguments)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const locale_t previous = uselocale(cLocale);
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        text.resize(std::size_t(length));
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    uselocale(previous);
    return text;
}

} // namespace

CLog::~CLog()
{
    Close();
}

void CLog::Open(std::string_view name, const std::filesystem::path& path)
{
    if (IsOpen())
        return;
    m_name = name;
    m_file = std::fopen(path.c_str(), "w");
}

void CLog::WriteString(std::string_view text)
{
    if (IsOpen() && !text.empty())
        std::fwrite(text.data(), 1, text.size(), m_file);
}

void CLog::Close()
{
    if (!IsOpen())
        return;
    std::fclose(m_file);
    m_file = nullptr;
}

void CLogRegistry::OpenLog(std::string_view name, const std::filesystem::path& path)
{
    const std::lock_guard lock(m_mutex);
    if (CLog* log = Find(name)) {
        log->Open(name, path);
        return;
    }
    auto log = std::make_unique<CLog>();
    log->Open(name, path);
    m_logs.push_back(std::move(log));
}

void CLogRegistry::Write(std::string_view name, std::string_view text)
{
    const std::lock_guard lock(m_mutex);
    if (CLog* log = Find(name))
        log->WriteString(text);
}

void CLogRegistry::WriteFormat(std::string_view name, const char* format, ...)
{
    {
        const std::lock_guard lock(m_mutex);
        const CLog* log = Find(name);
        if (!log || !log->IsOpen())
            return;
    }
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatInCLocale(format, arguments);
    va_end(arguments);
    const std::lock_guard lock(m_mutex);
    if (CLog* log = Find(name)) // the channel's own writer may not close it meanwhile
        log->WriteString(text);
}

bool CLogRegistry::HasLog(std::string_view name) const
{
    const std::lock_guard lock(m_mutex);
    return Find(name) != nullptr;
}

void CLogRegistry::CloseLog(std::string_view name)
{
    const std::lock_guard lock(m_mutex);
    const auto found =
        std::find_if(m_logs.begin(), m_logs.end(), [&](const auto& log) { return log->GetName() == name; });
    if (found != m_logs.end())
        m_logs.erase(found);
}

void CLogRegistry::CloseAll()
{
    const std::lock_guard lock(m_mutex);
    m_logs.clear();
}

CLog* CLogRegistry::Find(std::string_view name) const
{
    for (const auto& log : m_logs)
        if (log->GetName() == name)
            return log.get();
    return nullptr;
}

CLogRegistry& LogRegistry()
{
    static CLogRegistry registry;
    return registry;
}
