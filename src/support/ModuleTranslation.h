#pragma once
// The module's texts pass through its one translation module of the common library. A key is the
// German text, optionally led by a context between two at-signs.

#include <string>
#include <string_view>

class CTranslationModule;

/// The name under which the module registers its texts with the translation manager.
inline constexpr std::string_view kModuleTranslationName = "KXKL";

/// The module's translation module, registered on first use and kept for the process.
const CTranslationModule& ModuleTranslation();

/// The shown text of a key of the module.
std::string TranslateText(std::string_view key);
