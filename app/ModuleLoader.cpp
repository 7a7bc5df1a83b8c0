/*
 * Gets from a file to its module object in four steps (file, library, entry function, object); the
 * first that fails ends the load with a text for the user.
 */
#include "ModuleLoader.h"

#include <dlfcn.h>
#include <system_error>

std::variant<CQnExtensionModule*, std::string> LoadModule(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return "the module " + file.string() + " was not found; the rooms are listed without cooling loads";
    // RTLD_NOW binds the functions here, so an unresolved one fails the load with a message and
    // not a later call. RTLD_LOCAL keeps the module's symbols from serving libraries loaded
    // afterwards.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return "the module " + file.string() + " cannot be loaded (" + dlerror() + "); install it again";
    auto* entry = reinterpret_cast<ModuleEntryFunction>(dlsym(library, kModuleEntryName));
    if (!entry)
        return "the module " + file.string() + " has no function " + kModuleEntryName +
               "; it is not a coolload module";
    CQnExtensionModule* module = entry();
    if (!module)
        return "the module " + file.string() + " gave no module object; install it again";
    return module;
}
