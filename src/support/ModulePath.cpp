#include "ModulePath.h"

#include <dlfcn.h>

std::filesystem::path ModuleFilePath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ModuleFilePath), &info) == 0 || !info.dli_fname)
        return {};
    std::error_code error;
    auto path = std::filesystem::weakly_canonical(info.dli_fname, error);
    return error ? std::filesystem::path(info.dli_fname) : path;
}

std::filesystem::path ModuleFolder()
{
    return ModuleFilePath().parent_path();
}
