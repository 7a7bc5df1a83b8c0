#include "elements/ModuleFolders.h"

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

} // namespace

std::filesystem::path GetModuleDataFolder()
{
    return CanonicalFolder(QnHost::Instance().Settings().dataFolder / "Cooling Load");
}

std::filesystem::path GetSupportFolder()
{
    return GetModuleDataFolder() / "Support" / "";
}

std::filesystem::path GetUserStandardsFolder()
{
    return GetModuleDataFolder() / "User-Standards" / "";
}
