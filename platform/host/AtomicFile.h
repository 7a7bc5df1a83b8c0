#pragma once
// Replacing a file so that whoever looks, even after the program was killed halfway, finds the
// old file or the new one whole: the text goes into a temporary file beside it, is synced to the
// disk and renamed over the old file, and the folder is synced after.

#include <filesystem>
#include <optional>
#include <string_view>

#include <sys/types.h>

/// Where a replacement stopped, and the system's error number.
struct ReplaceFailure
{
    enum class Step
    {
        Create,  ///< no temporary file could be made in the folder
        Write,   ///< writing or syncing it failed (a full disk, an input/output error)
        Replace, ///< it could not be renamed over the file
    };
    Step step;
    int error;
};

/// Writes the text as the file, with the mode given, else with the mode the file had, else as
/// rw-rw-rw- less the process's umask. On failure the old file is unchanged and no temporary file
/// is left.
std::optional<ReplaceFailure> ReplaceFile(const std::filesystem::path& file, std::string_view text,
                                          std::optional<mode_t> mode = std::nullopt);

/// Removes the temporary files that replacements of the file left beside it when the program was
/// killed halfway: regular files named "." + the file's name + "." + six letters or digits. Other
/// files, links and folders stay, and so does whatever cannot be removed. Each replacement does this
/// first; opening a project does it too.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

/// The system's text for an error number.
std::string_view SystemErrorText(int error);
