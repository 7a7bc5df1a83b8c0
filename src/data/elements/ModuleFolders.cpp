#include "elements/ModuleFolders.h"

#include "DataFolders.h"
#include "QnHost.h"

namespace {

/// The folder with "." and ".." resolved and links followed as far as it exists, with a separator
/// at the end.
std::filesystem::path CanonicalFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
    if (error)
        canonical = folder.lexically_normal();
    return canonical.has_filename() ? canonical / "" : canonical;
}

const std::filesystem::path& DataFolder()
{
    return QnHost::Instance().Settings().dataFolder;
}

} // namespace

// The names are the host's, which prepares these folders at start.
std::filesystem::path GetModuleDataFolder()
{
    return CanonicalFolder(CoolingLoadFolder(DataFolder()));
}

std::filesystem::path GetSupportFolder()
{
    return CanonicalFolder(SupportFolder(DataFolder()));
}

std::filesystem::path GetUserStandardsFolder()
{
    return CanonicalFolder(UserStandardsFolder(DataFolder()));
}
