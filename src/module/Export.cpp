// The module's one export. The host loads the module, which starts the application object, and calls
// the export to get the module object; it may call it more than once.

#include "KXExtensionModule.h"
#include "XKAApp.h"

#include "HostTypes.h"

namespace {

/// Starts the application when the host loads the module and ends it when the host unloads it.
struct ApplicationLifetime
{
    ApplicationLifetime() { TheApp().InitInstance(); }
    ~ApplicationLifetime() { TheApp().ExitInstance(); }
    ApplicationLifetime(const ApplicationLifetime&) = delete;
    ApplicationLifetime& operator=(const ApplicationLifetime&) = delete;
};
const ApplicationLifetime g_lifetime;

} // namespace

extern "C" __attribute__((visibility("default"))) CQnExtensionModule* TevrinQNFunc10()
{
    KXExtensionModule& module = TheModule();
    module.moduleId = kCoolingLoadModuleId;
    return &module;
}
