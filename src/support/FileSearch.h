#pragma once
// Listing the files of a folder by a pattern, with the two untranslated messages that tell the user
// why a listing failed.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Appends the names (without folder) of the files, not folders, that match the pattern to `names`,
/// in name order, and returns true. The pattern is a folder and a name with "*" and "?", matched
/// without regard to case; "\" and "/" both separate folders. When the folder cannot be read or no
/// file matches, the box "Fehler beim Suchen der Dateien." with the system's reason and false; when
/// the listing breaks off, "Fehler beim Sammeln der Dateien." with the reason and false.
bool FindFiles(std::string_view pattern, std::vector<std::string>& names);
/// The same in a folder that is a path as it stands: only the name is a pattern, and a "\" in the
/// folder's name is a character of that name.
bool FindFiles(const std::filesystem::path& folder, std::string_view namePattern,
               std::vector<std::string>& names);

/// The system's text for the last error of this thread (errno).
std::string GetLastErrorText();

/// Whether a file name matches a pattern of "*" (any run) and "?" (one character), ASCII letters
/// compared without regard to case.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);
