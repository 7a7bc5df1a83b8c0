// The module as the host loads it: the library beside the program, with its one export.

#include "CQnExtensionModule.h"
#include "HostRegistry.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

const char* const kModuleFile = COOLLOAD_BINARY_DIR "/bin/KXKL.so";

TEST(Export, TheOneExportReturnsTheSameModuleObjectEveryTime)
{
    void* library = dlopen(kModuleFile, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto entry = reinterpret_cast<ModuleEntryFunction>(dlsym(library, kModuleEntryName));
    ASSERT_NE(entry, nullptr) << dlerror();

    CQnExtensionModule* first = entry();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->moduleId, 0x300);
    first->moduleId = 0;
    CQnExtensionModule* second = entry();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->moduleId, 0x300);

    {
        // What the module registered holds its code: it goes before the library does.
        HostRegistry registry;
        second->RegisterWithHost(registry);
        EXPECT_EQ(second->self, second);
        EXPECT_EQ(second->secondId, 0x2004);
        EXPECT_EQ(registry.DataClasses().size(), 6u);
    }
    EXPECT_EQ(dlclose(library), 0);
}

TEST(Export, NothingElseIsExported)
{
    void* library = dlopen(kModuleFile, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* hidden : {"_Z6TheAppv", "_Z9TheModulev", "_Z17ModuleTranslationv"})
        EXPECT_EQ(dlsym(library, hidden), nullptr) << hidden;
    dlclose(library);
}

} // namespace
