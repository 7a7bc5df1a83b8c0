#pragma once
// The application object of the module: set up when the host loads the module, ended when it
// unloads it. It registers the module's texts and names the store of the tool dialogs' placements.
// Pictures are painted by the window layer, so no graphics library is started here.

#include <filesystem>
#include <string>
#include <string_view>

class XKAApp
{
public:
    /// Registers the module's translation module and forms the profile name. Always succeeds.
    bool InitInstance();
    /// Clears the profile name; returns 0.
    int ExitInstance();

    /// The root under which the tool dialogs keep their placements: the host's application key,
    /// two backslashes and the module file's base name ("coolload\\KXKL").
    const std::string& GetProfileName() const { return m_profileName; }
    /// The host's company key, under which the profile is stored.
    const std::string& GetRegistryKey() const { return m_registryKey; }

private:
    std::string m_profileName;
    std::string m_registryKey;
};

/// The profile name of a module file under an application key.
std::string FormProfileName(std::string_view applicationKey, const std::filesystem::path& moduleFile);

/// The one application object of the module.
XKAApp& TheApp();
