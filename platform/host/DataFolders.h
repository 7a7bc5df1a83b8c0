#pragma once
// The folders of the user's data. The module keeps its files in "Cooling Load" below the data
// folder: "Support" holds the program's own catalogues and pictures, "User-Standards" the user's
// catalogues, print layouts and diagnostic logs.

#include <filesystem>
#include <optional>
#include <string>

/// $XDG_DATA_HOME/coolload, else ~/.local/share/coolload; empty when neither is known.
std::filesystem::path DefaultDataFolder();

std::filesystem::path CoolingLoadFolder(const std::filesystem::path& dataFolder);
std::filesystem::path SupportFolder(const std::filesystem::path& dataFolder);
std::filesystem::path UserStandardsFolder(const std::filesystem::path& dataFolder);

/// Creates the folders, brings "Support" up to date from the resources' catalogues and pictures
/// and adds the print layouts that "User-Standards" lacks; a layout the user has is never touched.
/// A resource folder that does not exist gives nothing to copy. Returns what went wrong, if
/// anything.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& dataFolder,
                                             const std::filesystem::path& resourceFolder);
