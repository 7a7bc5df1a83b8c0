/*
 * Checks how the application forms its profile name from the registry application name and the
 * module's file name, and that ending the application clears it.
 */
#include "XKAApp.h"

#include "CRegUtil.h"
#include "ModulePath.h"

#include <gtest/gtest.h>

namespace {

TEST(XKAApp, ProfileNameHasTwoBackslashesBeforeTheModulesBaseName)
{
    // Four backslashes in the literal are two characters; folder and extension are dropped.
    EXPECT_EQ(FormProfileName("K", "/opt/coolload/bin/KXKL.so"), "K\\\\KXKL");
    EXPECT_EQ(FormProfileName("Kühl Last", "KXKL.dll"), "Kühl Last\\\\KXKL");
}

TEST(XKAApp, StartFormsTheProfileAndEndClearsIt)
{
    XKAApp app;
    EXPECT_TRUE(app.InitInstance());
    EXPECT_EQ(app.GetProfileName(),
              CRegUtil::getRegApplikation() + "\\\\" + ModuleFilePath().stem().string());
    EXPECT_EQ(app.GetRegistryKey(), CRegUtil::getRegCompany());
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_EQ(app.GetProfileName(), "");
}

} // namespace
