#include "XKAApp.h"

#include "CRegUtil.h"
#include "ModulePath.h"
#include "ModuleTranslation.h"

bool XKAApp::InitInstance()
{
    ModuleTranslation();
    m_profileName = FormProfileName(CRegUtil::getRegApplikation(), ModuleFilePath());
    m_registryKey = CRegUtil::getRegCompany();
    return true;
}

int XKAApp::ExitInstance()
{
    m_profileName.clear();
    return 0;
}

std::string FormProfileName(std::string_view applicationKey, const std::filesystem::path& moduleFile)
{
    // The key, then the piece of the path from its last separator to its last dot, written with a
    // backslash: so two backslashes stand between the parts, as the stored placements expect.
    return std::string(applicationKey) + "\\\\" + moduleFile.stem().string();
}

XKAApp& TheApp()
{
    static XKAApp app;
    return app;
}
