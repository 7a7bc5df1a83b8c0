/*
 * Works out where the user's data lives and brings that tree up to date from the resource folder.
 * DefaultDataFolder may yield an empty path, which PrepareDataFolder turns into a message before
 * it touches the disk. Below that, CopyTree walks a resource tree, NeedsCopy decides file by file
 * and CopyFile writes. Failures travel up as filesystem_error and become text only in
 * PrepareDataFolder.
 */
#include "DataFolders.h"
#include "AtomicFile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kCoolingLoad = "Cooling Load";
constexpr const char* kSupport = "Support";
constexpr const char* kUserStandards = "User-Standards";

enum class Update
{
    WhenChanged, ///< the program's own copy follows the resource
    WhenMissing, ///< the user's copy, once there, is the user's
};

// A file that cannot be opened reads as empty text here, not as an error; NeedsCopy then sees a
// difference unless the other file is empty too.
std::string ContentOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

bool NeedsCopy(const fs::path& source, const fs::path& target, Update update)
{
    if (!fs::exists(target))
        return true;
    // Sizes come first, so the contents are read only when the sizes agree. A folder standing at
    // the target's path is left alone.
    return update == Update::WhenChanged && fs::is_regular_file(target) &&
           (fs::file_size(source) != fs::file_size(target) || ContentOf(source) != ContentOf(target));
}

// Copied aside, synced and renamed, so that a reader, and a start after the program was killed
// while copying, never sees half a file. The copy takes the resource's permissions.
void CopyFile(const fs::path& source, const fs::path& target)
{
    fs::create_directories(target.parent_path());
    std::ifstream stream(source, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (!stream.is_open() || stream.bad())
        throw fs::filesystem_error("cannot read", source, std::make_error_code(std::errc::io_error));
    const auto mode = mode_t(fs::status(source).permissions() & fs::perms::mask);
    // The error number is wrapped with the target as path1, which is the place that
    // PrepareDataFolder names to the user.
    if (const auto failure = ReplaceFile(target, content, mode))
        throw fs::filesystem_error("cannot copy", target,
                                   std::error_code(failure->error, std::system_category()));
}

void CopyTree(const fs::path& from, const fs::path& to, Update update)
{
    if (!fs::is_directory(from))
        return;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        // The path below the source is kept: "catalogues/a/b.xml" copied from "catalogues" lands
        // in "a/b.xml" below the target. Folders come into being only through the files in them,
        // and target files without a source stay.
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_regular_file() && NeedsCopy(entry.path(), target, update))
            CopyFile(entry.path(), target);
    }
}

} // namespace

fs::path DefaultDataFolder()
{
    // A relative or empty XDG_DATA_HOME counts as unset, so the result never depends on the
    // working directory through it.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "coolload";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "coolload";
    return {};
}

fs::path CoolingLoadFolder(const fs::path& dataFolder)
{
    return dataFolder / kCoolingLoad;
}

fs::path SupportFolder(const fs::path& dataFolder)
{
    return CoolingLoadFolder(dataFolder) / kSupport;
}

fs::path UserStandardsFolder(const fs::path& dataFolder)
{
    return CoolingLoadFolder(dataFolder) / kUserStandards;
}

std::optional<std::string> PrepareDataFolder(const fs::path& dataFolder, const fs::path& resourceFolder)
{
    if (dataFolder.empty())
        return "no data folder is known (neither XDG_DATA_HOME nor HOME is set); name one with --data-dir";
    try {
        fs::create_directories(SupportFolder(dataFolder));
        fs::create_directories(UserStandardsFolder(dataFolder));
        // Catalogues and pictures share one target folder, so their relative paths must differ: on
        // a clash the picture would replace the catalogue.
        CopyTree(resourceFolder / "catalogues", SupportFolder(dataFolder), Update::WhenChanged);
        CopyTree(resourceFolder / "pictures", SupportFolder(dataFolder), Update::WhenChanged);
        CopyTree(resourceFolder / "layouts", UserStandardsFolder(dataFolder), Update::WhenMissing);
    } catch (const fs::filesystem_error& error) {
        const std::string where = error.path1().empty() ? dataFolder.string() : error.path1().string();
        return "the data folder cannot be prepared at \"" + where + "\" (" + error.code().message() +
               "); name a folder that you may write to with --data-dir";
    }
    return std::nullopt;
}
