#pragma once
// The check of a folder of climate files: every weather file (*.epw) of the folder is loaded with its
// statistics file (*.stat) of the same name, and the outcome of each goes to the log
// "Klimadatentest V1.txt" in the user's standards folder, which every run rewrites. Names of folders
// and files are written as they are, whatever characters they hold.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

inline constexpr const char* kClimateLogName = "Klimadatentest V1.txt";
inline constexpr const char* kClimateLogChannel = "CLIMLOG";

/// The files' names, without folder, in the order of `names`; `onFile` is told each name before it
/// is loaded. Returns the number of names checked.
int CheckClimateFolder(const std::filesystem::path& folder, const std::vector<std::string>& names,
                       const std::function<void(const std::string&)>& onFile);

/// The folder's text as the log and the status bar show it: with a trailing separator.
std::string FolderText(const std::filesystem::path& folder);
