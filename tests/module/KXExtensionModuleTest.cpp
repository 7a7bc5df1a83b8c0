/*
 * Checks what the module leaves in a HostRegistry after RegisterWithHost: its titles, a page class
 * for each of five levels and one options page. Registered pages are classes rather than objects,
 * so the tests create a page from each and look at its type. Print data is tested on the module
 * alone.
 */
#include "KXExtensionModule.h"

#include "CDataTree.h"

#include "HostRegistry.h"
#include "HostTypes.h"
#include "KXEbenenPage.h"
#include "KXProjectPage.h"
#include "KXRaumPage.h"
#include "settings/KXKonfigPage.h"

#include <typeinfo>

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
    // The module hands out its own address, so it has to stay where it is while that pointer is in
    // use.
    EXPECT_EQ(module.self, &module);
    EXPECT_EQ(registry.Titles(), std::vector<std::string>{module.title});
}

/// Whether the page is of the class that the host must create for its level.
template <class Page> bool IsA(const CTevformView& page)
{
    // Compares the exact class of the object behind the reference; a dynamic_cast would also
    // accept a class derived from Page.
    return typeid(page) == typeid(Page);
}

TEST(KXExtensionModule, RegistersAPageClassForEachLevelAndTheRoomPageOnlyAsSuch)
{
    KXExtensionModule module;
    HostRegistry registry;
    module.RegisterWithHost(registry);

    struct Expected
    {
        int level;
        int templateId;
        bool (*isOfClass)(const CTevformView&);
    };
    // Four levels share template 12007 but differ in class, so the template number alone would not
    // reveal swapped pages. Level 1 has no page.
    const Expected expected[] = {{0, 12007, &IsA<KXProjectPage>},
                                 {2, 12007, &IsA<KXBauAbschnittsPage>},
                                 {3, 12007, &IsA<KXGeschossPage>},
                                 {4, 12007, &IsA<KXWohnungsPage>},
                                 {5, 12005, &IsA<KXRaumPage>}};
    // Stops the test on a wrong count, because the loop indexes Pages() by the length of the
    // expected table.
    ASSERT_EQ(registry.Pages().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const PageRegistration& registered = registry.Pages()[i];
        SCOPED_TRACE(registered.level);
        EXPECT_EQ(registered.level, expected[i].level);
        EXPECT_EQ(registered.moduleId, 0x300);
        // Only level 5 may be flagged as the room page.
        EXPECT_EQ(registered.isRoomPage, registered.level == 5);
        const auto* pageClass = dynamic_cast<const FormViewClass*>(registered.pageClass.get());
        ASSERT_NE(pageClass, nullptr);
        const std::unique_ptr<CTevformView> page = pageClass->Create();
        EXPECT_TRUE(expected[i].isOfClass(*page));
        EXPECT_EQ(page->GetTemplateId(), expected[i].templateId);
    }
}

TEST(KXExtensionModule, ReleasingPrintDataEmptiesTheList)
{
    KXExtensionModule module;
    // Releasing with nothing added must work and leave the count at 0.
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
    // Here a derived class would pass too, unlike with IsA.
    EXPECT_NE(dynamic_cast<KXKonfigPage*>(page.get()), nullptr);
    EXPECT_EQ(page->windowTitle(), "Kühllast dynamisch");
}
