/*
 * Checks that the module's folders follow the host's data folder setting and come back in a form
 * to which a file name can be appended directly.
 */
#include "elements/ModuleFolders.h"

#include "QnHost.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Saves and restores the data folder, since the settings are shared by the whole process.
class ModuleFolders : public testing::Test
{
protected:
    void SetUp() override { m_saved = Settings().dataFolder; }
    void TearDown() override { Settings().dataFolder = m_saved; }
    static HostSettings& Settings() { return QnHost::Instance().Settings(); }

private:
    fs::path m_saved;
};

TEST_F(ModuleFolders, LieCanonicalBelowTheHostsDataFolder)
{
    const fs::path base = fs::weakly_canonical(fs::temp_directory_path());
    // The detour over ".." must vanish from the results, which are compared with the plain path.
    Settings().dataFolder = base / "first" / ".." / "data";

    // Appending "" adds the closing separator, which counts when paths are compared.
    EXPECT_EQ(GetModuleDataFolder(), base / "data" / "Cooling Load" / "");
    EXPECT_EQ(GetSupportFolder(), base / "data" / "Cooling Load" / "Support" / "");
    EXPECT_EQ(GetUserStandardsFolder(), base / "data" / "Cooling Load" / "User-Standards" / "");
}

TEST_F(ModuleFolders, EndWithASeparatorForAFileName)
{
    Settings().dataFolder = fs::temp_directory_path() / "data";

    // Plain string joining works only because of that separator.
    EXPECT_EQ((GetUserStandardsFolder().string() + "Fenster.cld"),
              (GetModuleDataFolder() / "User-Standards" / "Fenster.cld").string());
}

} // namespace
