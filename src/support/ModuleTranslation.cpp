/*
 * Looks keys up in one translation module, which the first call registers and later calls reuse.
 */
#include "ModuleTranslation.h"

#include "Translation.h"

const CTranslationModule& ModuleTranslation()
{
    static const CTranslationModule& module =
        CTranslationManager::GetInstance().AddModule(kModuleTranslationName);
    return module;
}

std::string TranslateText(std::string_view key)
{
    return ModuleTranslation().TranslateText(key);
}
