#include "KXExtensionModule.h"

#include "CDataTree.h"

#include "HostRegistry.h"
#include "HostTypes.h"
#include "KXRaumPage.h"
#include "settings/KXKonfigPage.h"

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

TEST(KXExtensionModule, RegistersTheRoomPageForRooms)
{
    KXExtensionModule module;
    HostRegistry registry;
    module.RegisterWithHost(registry);

    ASSERT_EQ(registry.Pages().size(), 1u);
    const PageRegistration& room = registry.Pages().front();
    EXPECT_EQ(room.level, 5);
    EXPECT_EQ(room.moduleId, 0x300);
    EXPECT_TRUE(room.isRoomPage);
    const auto* pageClass = dynamic_cast<const FormViewClass*>(room.pageClass.get());
    ASSERT_NE(pageClass, nullptr);
    const std::unique_ptr<CTevformView> page = pageClass->Create();
    EXPECT_NE(dynamic_cast<KXRaumPage*>(page.get()), nullptr);
    EXPECT_EQ(page->GetTemplateId(), 12005);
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

TEST(KXExtensionModule, RegistersItsPageInTheHostsOptions)
{
    KXExtensionModule module;
    HostRegistry registry;
    module.RegisterWithHost(registry);

    ASSERT_EQ(registry.OptionPages().size(), 1u);
    const auto* pageClass = dynamic_cast<const FormViewClass*>(registry.OptionPages().front().get());
    ASSERT_NE(pageClass, nullptr);
    const std::unique_ptr<CTevformView> page = pageClass->Create();
    EXPECT_NE(dynamic_cast<KXKonfigPage*>(page.get()), nullptr);
    EXPECT_EQ(page->windowTitle(), "Kühllast dynamisch");
}
