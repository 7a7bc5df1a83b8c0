#pragma once
// The maker's libraries are bound late: a library is loaded at the first call of one of its
// functions, and a function is looked up at its first call. What cannot be found is reported once
// per library load in a "DLL Error" box, and every call into it returns a value-initialised result
// (0, null, false), so that the program goes on without that part.
//
// On this platform a library name stands for the file "lib<name>.so", the name that CMake gives a
// shared library target; a trailing ".dll" is dropped. The common library "KernV1_100x32" is our
// platform/common library, libcl_common.so, which the program already holds when it loads a module.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

inline constexpr std::string_view kCommonLibraryName = "KernV1_100x32";

/// The file of a library name: "KernV1_100x32" gives "libcl_common.so", "cl_grid" "libcl_grid.so".
std::string LibraryFileName(std::string_view name);

class LibraryLoader
{
public:
    /// `moduleFile` is the module whose folder anchors the search and whose path the messages name.
    /// The library `commonLibrary` is searched in the Tools folders near the module; every other
    /// library beside the common library, then in the system's own way.
    explicit LibraryLoader(std::filesystem::path moduleFile,
                           std::string commonLibrary = std::string(kCommonLibraryName));
    LibraryLoader(const LibraryLoader&) = delete;
    LibraryLoader& operator=(const LibraryLoader&) = delete;

    /// The library's handle, loaded on first use and kept for the process: a library that the
    /// process holds already is referenced again. Null when it cannot be found (reported once).
    void* Library(std::string_view name);

    /// A function of the library, looked up once. Null when the library or the function is missing;
    /// a missing function is reported unless a box was shown since the last library load began.
    /// `number` is the one that the report shows.
    void* Function(std::string_view library, std::string_view function, int number = 0);

    /// Looks for the file in the module's folder + `subfolder` ("\" separates folders), then in
    /// "..\Common Files\Dll\" one, two and three levels above that, taking the first that exists or
    /// else the last, and loads it. Unless quiet, a failed load shows "Error loading module".
    void* LoadFromToolsFolder(const std::string& fileName, std::string_view subfolder, bool quiet);

private:
    struct Loaded
    {
        void* handle = nullptr;
        std::map<std::string, void*, std::less<>> functions;
    };

    Loaded& Find(std::string_view name);
    void* Load(std::string_view name, const std::string& fileName);
    void ReportOnce(const std::string& text);

    std::filesystem::path m_moduleFile;
    std::string m_commonLibrary;
    std::map<std::string, Loaded, std::less<>> m_libraries;
    bool m_boxShown = false;
};

/// The loader of this module, anchored at the module's own file.
LibraryLoader& ModuleLibraries();

/// A function of a late-bound library, taken by name and called like the function itself. While the
/// library or the function is missing, a call returns R().
template <class Signature> class LateFunction;

template <class R, class... Arguments> class LateFunction<R(Arguments...)>
{
public:
    using Pointer = R (*)(Arguments...);

    /// `number` is shown when the function is missing; without a loader, ModuleLibraries().
    LateFunction(std::string library, std::string function, int number = 0, LibraryLoader* loader = nullptr)
        : m_library(std::move(library)), m_function(std::move(function)), m_number(number), m_loader(loader)
    {}

    R operator()(Arguments... arguments) const
    {
        if (const Pointer function = Resolve())
            return function(std::forward<Arguments>(arguments)...);
        return R();
    }

    /// Loads and looks up, with the same reports as a call.
    bool IsAvailable() const { return Resolve() != nullptr; }

private:
    Pointer Resolve() const
    {
        if (!m_resolved) {
            LibraryLoader& loader = m_loader ? *m_loader : ModuleLibraries();
            m_address = reinterpret_cast<Pointer>(loader.Function(m_library, m_function, m_number));
            m_resolved = true;
        }
        return m_address;
    }

    std::string m_library;
    std::string m_function;
    int m_number;
    LibraryLoader* m_loader;
    mutable Pointer m_address = nullptr;
    mutable bool m_resolved = false;
};
