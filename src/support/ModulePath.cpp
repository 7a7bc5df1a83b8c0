/*
 * Asks the dynamic linker which loaded file holds an address; the other functions build on that
 * answer.
 */
#include "ModulePath.h"

#include <dlfcn.h>

std::filesystem::path ModuleFilePathOf(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    std::error_code error;
    auto path = std::filesystem::weakly_canonical(info.dli_fname, error);
    // When the path cannot be resolved, the linker's own spelling is returned, which may be
    // relative.
    return error ? std::filesystem::path(info.dli_fname) : path;
}

std::filesystem::path GetModuleFolder(const void* address)
{
    return ModuleFilePathOf(address).parent_path();
}

std::filesystem::path ModuleFilePath()
{
    return ModuleFilePathOf(reinterpret_cast<const void*>(&ModuleFilePath));
}

std::filesystem::path ModuleFolder()
{
    return ModuleFilePath().parent_path();
}
