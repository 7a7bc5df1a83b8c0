#pragma once
// Temporary files of the process. They lie in a folder of their own, created at first use under the
// system's temporary folder with access for the owner only, and removed with all it holds when the
// process ends. No other user can take or plant a name there.

#include <filesystem>
#include <string_view>

/// With a suffix that holds a ".": the folder + prefix + eight upper-case hexadecimal digits + suffix,
/// a name that no file holds and that this process has not handed out before; the caller creates
/// the file. With any other suffix: a new empty file prefix + six characters + ".tmp", created here.
/// Empty when the folder cannot be had.
std::filesystem::path UniqueTempFileName(std::string_view prefix, std::string_view suffix = {});

/// The private folder itself, created on the first call; empty when that failed.
const std::filesystem::path& PrivateTempFolder();
