/*
 * Exercises a library loader against a throwaway program tree and the dynamic linker itself. The
 * fixture copies a probe library into chosen folders, a loader is built for a module file in that
 * tree, and the linker is then asked which file a resolved function came from. Calls run through a
 * late-bound function, where 42 shows that the probe answered and 0 that it could not be reached.
 * Failures show up as entries in Dialogs().messages, so the tests check the number of boxes as
 * well as the results.
 */
#include "LibraryLoader.h"
#include "TempTree.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace {

using ProbeAnswer = LateFunction<int(int)>;

/// A program tree: the module in Programs/Module, the maker's folders placed around it.
class LibraryLoaderTest : public ::testing::Test
{
protected:
    fs::path ModuleFile() const { return m_tree.Root() / "Programs" / "Module" / "module.so"; }

    /// A copy of the probe library under the file name of `name`, in a folder of the tree.
    fs::path Place(const std::string& name, const fs::path& folder) const
    {
        // LibraryFileName turns a plain name into the platform's form, as probe_nowhere becomes
        // libprobe_nowhere.so. copy_file throws if the target exists, so a name can be placed just
        // once per folder of a tree.
        const fs::path path = m_tree.Root() / folder / LibraryFileName(name);
        fs::create_directories(path.parent_path());
        fs::copy_file(PROBE_LIBRARY, path);
        return path;
    }

    /// The file from which the library's function was loaded.
    static fs::path LoadedFrom(LibraryLoader& loader, const std::string& name)
    {
        Dl_info info{};
        // dladdr maps the function's address back to the file that holds it. If the function is
        // null or the lookup fails, the result is an empty path, which IsSameFile reports as not
        // equal.
        void* function = loader.Function(name, "ProbeAnswer");
        return function && dladdr(function, &info) ? fs::path(info.dli_fname) : fs::path();
    }

    static bool IsSameFile(const fs::path& a, const fs::path& b)
    {
        // With an error code, equivalent returns false for a missing path instead of throwing. It
        // compares file identity, not content, so the identical copies in different folders stay
        // distinguishable.
        std::error_code error;
        return fs::equivalent(a, b, error);
    }

    static std::string DllErrorPrefix(const fs::path& module)
    {
        return "Error in " + module.string() + "!\n";
    }

    TempTree m_tree;
};

} // namespace

TEST_F(LibraryLoaderTest, TheCommonLibraryIsFoundQuietlyInTheToolsFolders)
{
    struct Case
    {
        const char* name;
        std::vector<fs::path> folders; // where copies lie; the first is the one to be found
    };
    // The cases share one tree, so each needs a library name of its own; otherwise copies from an
    // earlier case would still lie in the searched folders. Each case drops the folder that won
    // before it, which pins the whole order: Module/Tools, the Common Files/Dll folders from the
    // module upward, then Programs/Tools.
    const Case cases[] = {
        {"probe_tools", {"Programs/Module/Tools", "Programs/Module/Common Files/Dll", "Programs/Tools"}},
        {"probe_dll_beside_tools",
         {"Programs/Module/Common Files/Dll", "Programs/Common Files/Dll", "Programs/Tools"}},
        {"probe_dll_two_up", {"Programs/Common Files/Dll", "Common Files/Dll", "Programs/Tools"}},
        {"probe_dll_three_up", {"Common Files/Dll", "Programs/Tools"}},
        {"probe_upper_tools", {"Programs/Tools"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<fs::path> copies;
        for (const fs::path& folder : c.folders)
            copies.push_back(Place(c.name, folder));
        // Passing the case's name as the second argument makes the probe take the role of the
        // common library.
        LibraryLoader loader(ModuleFile(), c.name);
        EXPECT_TRUE(IsSameFile(LoadedFrom(loader, c.name), copies.front())) << LoadedFrom(loader, c.name);
        EXPECT_EQ(ProbeAnswer(c.name, "ProbeAnswer", 0, &loader)(1), 42);
        EXPECT_TRUE(Dialogs().messages.empty());
    }
}

TEST_F(LibraryLoaderTest, AMissingCommonLibraryIsReportedOnceAndItsCallsGiveZero)
{
    LibraryLoader loader(ModuleFile(), "probe_nowhere");
    const ProbeAnswer answer("probe_nowhere.dll", "ProbeAnswer", 0, &loader);
    EXPECT_EQ(answer(1), 0);
    EXPECT_EQ(answer(2), 0);
    EXPECT_EQ(ProbeAnswer("probe_nowhere", "Other", 3, &loader)(1), 0);
    EXPECT_EQ(loader.Library("probe_nowhere"), nullptr);

    // Four failing requests, under two spellings of the library name and two function names, leave
    // two boxes: one for the failed load and one for the missing program part.
    ASSERT_EQ(Dialogs().messages.size(), 2u);
    const std::string loading = "\nError loading module: libprobe_nowhere.so\n";
    // Just the start is compared, because what follows this line of the message is not fixed here.
    EXPECT_EQ(Dialogs().messages[0].text.substr(0, loading.size()), loading);
    EXPECT_EQ(Dialogs().messages[1].caption, "DLL Error");
    EXPECT_EQ(Dialogs().messages[1].text,
              DllErrorPrefix(ModuleFile()) + "Required program part libprobe_nowhere.so cannot be found.");
}

TEST_F(LibraryLoaderTest, OtherLibrariesLieBesideTheCommonLibrary)
{
    // Nothing is placed in the tree, so the probe has to come from the file at PROBE_LIBRARY
    // itself.
    LibraryLoader loader(ModuleFile());
    EXPECT_EQ(ProbeAnswer("cl_probe", "ProbeAnswer", 0, &loader)(1), 42);
    EXPECT_TRUE(IsSameFile(LoadedFrom(loader, "cl_probe"), PROBE_LIBRARY));
    EXPECT_TRUE(Dialogs().messages.empty());
}

TEST_F(LibraryLoaderTest, AMissingFunctionIsReportedOncePerLibraryLoad)
{
    LibraryLoader loader(ModuleFile());
    // The box identifies a missing function by this number, 7, and not by its name.
    const ProbeAnswer missing("cl_probe", "ProbeQuestion", 7, &loader);
    EXPECT_EQ(missing(1), 0);
    EXPECT_EQ(missing(1), 0);
    EXPECT_EQ(ProbeAnswer("cl_probe", "ProbeRiddle", 8, &loader)(1), 0);
    ASSERT_EQ(Dialogs().messages.size(), 1u) << "one box until the next library load";
    EXPECT_EQ(Dialogs().messages[0].caption, "DLL Error");
    EXPECT_EQ(Dialogs().messages[0].text,
              DllErrorPrefix(ModuleFile()) +
                  "Required program part libcl_probe.so is not compatible with the "
                  "current program version.\nMissing function: No. 7");

    // A successful load of a different library is enough to let the next missing function be
    // reported: No. 8 stayed silent, No. 9 gets a box.
    ASSERT_NE(loader.Library(kCommonLibraryName), nullptr); // another load begins
    EXPECT_EQ(ProbeAnswer("cl_probe", "ProbeEnigma", 9, &loader)(1), 0);
    ASSERT_EQ(Dialogs().messages.size(), 2u);
    EXPECT_EQ(Dialogs().messages[1].text.substr(Dialogs().messages[1].text.rfind('\n')),
              "\nMissing function: No. 9");
}

TEST_F(LibraryLoaderTest, ALibraryThatTheProcessHoldsIsReferencedAgain)
{
    // The tree holds no Tools folder: a search would fail loudly.
    LibraryLoader loader(ModuleFile());
    // RTLD_NOLOAD gives a handle only if the library is already in the process, yet it still adds
    // a reference, which the dlclose at the end gives back.
    void* held = dlopen(LibraryFileName(kCommonLibraryName).c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(held, nullptr) << "the program links the common library";
    EXPECT_EQ(loader.Library(kCommonLibraryName), held);
    // A Windows-style name with its extension must lead to the same library. dlopen gives equal
    // handles for one loaded object, so comparing pointers is enough.
    EXPECT_EQ(loader.Library("KernV1_100x32.dll"), held);
    EXPECT_TRUE(Dialogs().messages.empty());
    dlclose(held);
}
