#pragma once
// Translation of the program's texts. A key is the German text, optionally led by a context between
// two at-signs ("@Diagrammstilauswahl@Balkendiagramm"). An untranslated text is shown as it is,
// without its context.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CTranslationModule
{
public:
    explicit CTranslationModule(std::string moduleName) : m_moduleName(std::move(moduleName)) {}

    /// The shown text of a key: its translation, or the key without its context.
    std::string TranslateText(std::string_view key) const;
    /// Units such as "m³/h" or "W/(m²K)" as shown.
    std::string TranslateUnits(std::string_view units) const;
    /// Adds or replaces the translation of a key.
    void AddTranslation(std::string key, std::string text);
    const std::string& GetModuleName() const { return m_moduleName; }

private:
    std::string m_moduleName;
    std::map<std::string, std::string, std::less<>> m_texts;
};

class CTranslationManager
{
public:
    static CTranslationManager& GetInstance();

    /// Registers a module by name and returns its translation module, kept for the process.
    CTranslationModule& AddModule(std::string_view moduleName);
    /// A catalogue text as shown.
    std::string GetDataText(std::string_view text, const CTranslationModule& module) const;

private:
    std::vector<std::unique_ptr<CTranslationModule>> m_modules;
};

/// The shown text without any context: the key's text after its second at-sign.
std::string_view StripContext(std::string_view key);
