#pragma once
// The module's folders below the host's data folder. Each ends with a separator, so that a file name
// can follow it directly.

#include <filesystem>

/// "Cooling Load/" in the host's data folder, canonical.
std::filesystem::path GetModuleDataFolder();

/// "Support/" in the module's data folder: the program's catalogues, page pictures and click maps.
std::filesystem::path GetSupportFolder();

/// "User-Standards/" in the module's data folder: the user's catalogues, print layouts and the
/// diagnostic logs.
std::filesystem::path GetUserStandardsFolder();
