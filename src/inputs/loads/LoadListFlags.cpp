/*
 * Ors one bit into the flag word of the cooling-load module, leaving its other bits.
 */
#include "loads/LoadListFlags.h"

#include "CQnExtensionModule.h"
#include "HostTypes.h"
#include "QnHost.h"

void MarkLoadListsFilled()
{
    for (CQnExtensionModule* module : QnHost::Instance().Modules())
        if (module->moduleId == kCoolingLoadModuleId)
            module->flags |= kLoadListHoldsLoads;
}
