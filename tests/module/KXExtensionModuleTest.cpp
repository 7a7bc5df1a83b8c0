#include "KXExtensionModule.h"

#include "CDataTree.h"

#include "HostRegistry.h"
#include "HostTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(KXExtensionModule, RegistersItsTitleAndIdentifiers)
{
    KXExtensionModule module;
    HostRegistry registry;

    module.RegisterWithHost(registry);

    EXPECT_EQ(module.secondId, 0x2004);
    EXPECT_EQ(module.title, "Kühllast dynamisch\nASHRAE");
    EXPECT_EQ(module.shortTitle, "Kühllast dynamisch");
    EXPECT_EQ(module.titleModuleId, 0x300);
    EXPECT_EQ(module.self, &module);
    EXPECT_EQ(registry.Titles(), std::vector<std::string>{module.title});
}

TEST(KXExtensionModule, ReleasingPrintDataEmptiesTheList)
{
    KXExtensionModule module;
    module.ReleasePrintData();
    EXPECT_EQ(module.GetPrintDataTreeCount(), 0u);

    module.AddPrintDataTree(std::make_unique<CDataTree>());
    module.AddPrintDataTree(std::make_unique<CDataTree>());
    EXPECT_EQ(module.GetPrintDataTreeCount(), 2u);
    module.ReleasePrintData();
    EXPECT_EQ(module.GetPrintDataTreeCount(), 0u);
}

} // namespace
