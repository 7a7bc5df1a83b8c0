/*
 * Lists the files of one folder whose names fit a wildcard pattern and tells the user when that
 * fails. The one-string form of FindFiles splits its argument and forwards to the folder form,
 * which walks the directory, filters each name through MatchesFilePattern and sorts the hits. Each
 * failure leaves through ShowFailure, before the caller's list has been touched.
 */
#include "FileSearch.h"

#include "ModulePath.h"
#include "UserDialogs.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSearchFailed = "Fehler beim Suchen der Dateien.\nFehlermeldung:\n";
constexpr std::string_view kListingFailed = "Fehler beim Sammeln der Dateien.\nFehlermeldung:\n";

// Changes A to Z only and ignores the locale, so bytes outside ASCII are compared as they are.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The constant false lets a caller show the box and leave in one return statement.
bool ShowFailure(std::string_view message, const std::error_code& error)
{
    CurrentUserDialogs().ShowMessage(ModuleFilePath().stem().string(), std::string(message) + error.message(),
                                     MessageIcon::Error);
    return false;
}

/// Folder and name pattern; an empty folder is the current one.
std::pair<fs::path, std::string> SplitPattern(std::string_view pattern)
{
    std::string text(pattern);
    std::replace(text.begin(), text.end(), '\\', '/');
    const auto slash = text.rfind('/');
    if (slash == std::string::npos)
        return {fs::path("."), text};
    return {fs::path(slash == 0 ? "/" : text.substr(0, slash)), text.substr(slash + 1)};
}

} // namespace

bool MatchesFilePattern(std::string_view name, std::string_view pattern)
{
    // Greedy match with one back-track point: the last "*" seen.
    std::size_t n = 0, p = 0, starName = 0, star = std::string_view::npos;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            starName = n;
        } else if (star != std::string_view::npos) {
            // The last "*" takes one more character and the rest of the pattern is tried again.
            // With "*ab" on "abab", the first "ab" uses up the pattern at n = 2, so the match
            // restarts at n = 1, then at n = 2, where "ab" reaches the end of both.
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over stand for an empty run, so "a*" fits "a"; a leftover "?" or letter makes the
    // match fail.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool FindFiles(std::string_view pattern, std::vector<std::string>& names)
{
    const auto [folder, namePattern] = SplitPattern(pattern);
    return FindFiles(folder, namePattern, names);
}

bool FindFiles(const fs::path& folder, std::string_view namePattern, std::vector<std::string>& names)
{
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    if (error)
        return ShowFailure(kSearchFailed, error);
    std::vector<std::string> found;
    // A failing increment sets the error and turns the iterator into the end iterator, so the loop
    // stops and the check behind it tells a broken listing from a complete one.
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Kept apart from `error`, so that one entry whose type cannot be read does not count as a
        // failed listing.
        std::error_code unreadable; // a broken link counts as a file
        if (!entry->is_directory(unreadable) && MatchesFilePattern(name, namePattern))
            found.push_back(name);
    }
    if (error)
        return ShowFailure(kListingFailed, error);
    if (found.empty())
        return ShowFailure(kSearchFailed, std::make_error_code(std::errc::no_such_file_or_directory));
    // Directory order is unspecified, hence the sort. It covers the new names only, which go
    // behind those already in the list, and it compares bytes, so "B" comes before "a".
    std::sort(found.begin(), found.end());
    names.insert(names.end(), found.begin(), found.end());
    return true;
}

// Any later library call may change errno, so this has to be asked directly after the call that
// failed.
std::string GetLastErrorText()
{
    return std::generic_category().message(errno);
}
