#pragma once
// The project file *.clproj: indented JSON with a format version, written so that a person can read,
// diff and write it by hand. Saving writes a temporary file, syncs and renames it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class CQnDocument;
class HostRegistry;

inline constexpr int kProjectFormatVersion = 1;

/// Why a file could not be loaded or saved: the file, the place in it and the remedy.
struct ProjectFileError
{
    std::filesystem::path file;
    std::string place;   ///< e.g. "line 12, column 5" or "elements[3].id"; empty when none
    std::string message; ///< what is wrong and what to do about it
    std::string ToText() const;
};

/// Loads a project: attaches each element's records before they read (the building first) and
/// hands every record its node. A failed load returns the error and leaves nothing behind.
std::variant<std::unique_ptr<CQnDocument>, ProjectFileError> LoadProject(const std::filesystem::path& file,
                                                                         const HostRegistry& registry);

/// Saves a project; on failure the file that was there stays whole.
std::optional<ProjectFileError> SaveProject(const CQnDocument& document, const std::filesystem::path& file);
