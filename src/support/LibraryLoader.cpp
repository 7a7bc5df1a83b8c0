/*
 * Loads shared libraries on demand and looks up functions in them, remembering hits and misses
 * alike. Function asks Find for the library's entry; Find calls Load on the first request only,
 * and Load tries the copy already in the process, then the folders meant for that library, then
 * the system's search. m_boxShown links the steps: Load clears it and ReportOnce sets it, so a
 * library that fails in several ways does not raise a row of boxes.
 */
#include "LibraryLoader.h"

#include "ModulePath.h"
#include "UserDialogs.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDllErrorCaption = "DLL Error";
constexpr std::string_view kDllExtension = ".dll";
// RTLD_NOW resolves the library's undefined functions while loading, so a missing one fails the
// load and not some later call. RTLD_LOCAL keeps its symbols from serving libraries loaded
// afterwards.
constexpr int kLoadFlags = RTLD_NOW | RTLD_LOCAL;

/// The maker's names of the libraries that this project builds itself.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kOwnLibraries{{
    {kCommonLibraryName, "cl_common"},
}};

/// The folders searched below the base folder, in order; the last is taken when none holds the file.
constexpr std::array<std::string_view, 4> kToolsSearch{"", "../Common Files/Dll/", "../../Common Files/Dll/",
                                                       "../../../Common Files/Dll/"};

/// Whether the name ends in ".dll", in any case.
bool EndsWithDll(std::string_view name)
{
    // Without this test the subtraction below would wrap around for short names and substr would
    // throw.
    if (name.size() < kDllExtension.size())
        return false;
    const std::string_view end = name.substr(name.size() - kDllExtension.size());
    return std::equal(end.begin(), end.end(), kDllExtension.begin(),
                      [](char a, char lower) { return a == lower || a == lower - 'a' + 'A'; });
}

std::string_view BareName(std::string_view name)
{
    return EndsWithDll(name) ? name.substr(0, name.size() - kDllExtension.size()) : name;
}

fs::path FolderPath(std::string_view folder)
{
    std::string text(folder);
    std::replace(text.begin(), text.end(), '\\', '/');
    return fs::path(text);
}

/// Where the maker's other libraries lie: beside the common library.
fs::path CommonLibraryFolder()
{
    // The function's address serves as a marker for the library that contains it.
    return GetModuleFolder(reinterpret_cast<const void*>(&CurrentUserDialogs));
}

void* Open(const fs::path& path)
{
    return dlopen(path.c_str(), kLoadFlags);
}

} // namespace

std::string LibraryFileName(std::string_view name)
{
    const std::string_view bare = BareName(name);
    // The comparison is exact and comes after the extension is dropped: "KernV1_100x32.DLL"
    // becomes "KernV1_100x32" and gives "libcl_common.so", while a name in other letter case goes
    // through the general rule.
    for (const auto& [maker, own] : kOwnLibraries)
        if (bare == maker)
            return "lib" + std::string(own) + ".so";
    return "lib" + std::string(bare) + ".so";
}

LibraryLoader::LibraryLoader(fs::path moduleFile, std::string commonLibrary)
    : m_moduleFile(std::move(moduleFile)), m_commonLibrary(std::move(commonLibrary))
{}

void* LibraryLoader::Library(std::string_view name)
{
    return Find(name).handle;
}

void* LibraryLoader::Function(std::string_view library, std::string_view function, int number)
{
    // The reference stays valid while further libraries are added, because std::map does not move
    // its elements.
    Loaded& loaded = Find(library);
    if (!loaded.handle)
        return nullptr; // its load was reported
    if (const auto known = loaded.functions.find(function); known != loaded.functions.end())
        return known->second;
    // dlsym needs a terminated string, which a string_view does not promise.
    const std::string name(function);
    void* address = dlsym(loaded.handle, name.c_str());
    if (!address)
        ReportOnce("Error in " + m_moduleFile.string() + "!\nRequired program part " +
                   LibraryFileName(library) +
                   " is not compatible with the current program version.\nMissing function: No. " +
                   std::to_string(number));
    // A null address is stored too, so a missing function is neither looked up nor reported a
    // second time.
    loaded.functions.emplace(name, address);
    return address;
}

void* LibraryLoader::LoadFromToolsFolder(const std::string& fileName, std::string_view subfolder, bool quiet)
{
    const fs::path base = m_moduleFile.parent_path() / FolderPath(subfolder);
    fs::path path;
    for (const std::string_view below : kToolsSearch) {
        // Normalising removes the ".." by text alone: for a module in /app and the subfolder
        // "Tools\", the second candidate is /app/Common Files/Dll/. If no candidate exists, `path`
        // keeps the last one, and the load below fails with it.
        path = (base / FolderPath(below) / fileName).lexically_normal();
        std::error_code error;
        // The overload with an error code does not throw; a folder that cannot be examined counts
        // as a miss.
        if (fs::exists(path, error))
            break;
    }
    // dlopen need not set errno, so it is cleared first to keep an older error out of the message,
    // and read before other calls can change it.
    errno = 0;
    void* handle = Open(path);
    const int code = errno;
    if (!handle && !quiet)
        CurrentUserDialogs().ShowMessage(m_moduleFile.stem().string(),
                                         "\nError loading module: " + fileName + "\n" + std::to_string(code),
                                         MessageIcon::Error);
    return handle;
}

LibraryLoader::Loaded& LibraryLoader::Find(std::string_view name)
{
    // The file name is the key, so a name with and without ".dll" shares one entry and one load.
    const std::string fileName = LibraryFileName(name);
    if (const auto known = m_libraries.find(fileName); known != m_libraries.end())
        return known->second;
    // The entry is made before the load and stays even if the handle is null, so a library that
    // was not found is not searched again.
    Loaded& loaded = m_libraries[fileName];
    loaded.handle = Load(BareName(name), fileName);
    return loaded;
}

void* LibraryLoader::Load(std::string_view name, const std::string& fileName)
{
    m_boxShown = false;
    // RTLD_NOLOAD loads nothing: it returns a handle only if the process already holds the
    // library, which avoids picking up a second copy from another folder.
    if (void* held = dlopen(fileName.c_str(), RTLD_NOW | RTLD_NOLOAD))
        return held;
    void* handle = nullptr;
    // `name` comes without its extension, so m_commonLibrary has to be given without ".dll" to be
    // recognised.
    if (name == m_commonLibrary) {
        // Quiet, because a miss here is not final: the Tools folder one level up is still to be
        // tried.
        handle = LoadFromToolsFolder(fileName, "Tools\\", true);
        if (!handle)
            handle = LoadFromToolsFolder(fileName, "..\\Tools\\", false);
    } else {
        handle = Open(CommonLibraryFolder() / fileName);
    }
    if (!handle)
        handle = dlopen(fileName.c_str(), kLoadFlags); // the system's own search
    if (!handle)
        ReportOnce("Error in " + m_moduleFile.string() + "!\nRequired program part " + fileName +
                   " cannot be found.");
    return handle;
}

void LibraryLoader::ReportOnce(const std::string& text)
{
    if (!m_boxShown)
        CurrentUserDialogs().ShowMessage(kDllErrorCaption, text, MessageIcon::Error);
    m_boxShown = true;
}

LibraryLoader& ModuleLibraries()
{
    // Built at the first call, so the module's path is not asked for during static initialisation
    // unless a static object calls this.
    static LibraryLoader loader(ModuleFilePath());
    return loader;
}
