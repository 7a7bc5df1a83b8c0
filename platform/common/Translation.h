#pragma once
// Translation of the program's texts. A key is the German text, optionally led by a context between
// two at-signs ("@Diagrammstilauswahl@Balkendiagramm"). An untranslated text is shown as it is,
// without its context. The program ships in German, so its tables start empty; a translation is
// added by key.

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
    /// Units such as "m³/h" or "W/(m²K)" as shown: their translation, or the unit text itself.
    std::string TranslateUnits(std::string_view units) const;
    /// A catalogue text as shown: its translation, or the text itself. Catalogue texts may be the
    /// user's, so an at-sign in them is no context.
    std::string TranslateDataText(std::string_view text) const;

    /// Adds or replaces the translation of a key (with its context, if any).
    void AddTranslation(std::string key, std::string text);
    void AddUnitTranslation(std::string units, std::string text);
    void AddDataTranslation(std::string text, std::string translation);

    const std::string& GetModuleName() const { return m_moduleName; }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    std::string m_moduleName;
    Table m_texts;
    Table m_units;
    Table m_data;
};

/// The translation modules of the process, one per module name.
class CTranslationManager
{
public:
    static CTranslationManager& GetInstance();

    /// The translation module of that name, registered on the first call; kept for the process.
    CTranslationModule& AddModule(std::string_view moduleName);
    /// A catalogue text as shown (CTranslationModule::TranslateDataText).
    std::string GetDataText(std::string_view text, const CTranslationModule& module) const;

private:
    std::vector<std::unique_ptr<CTranslationModule>> m_modules;
};

/// The shown text without any context: the key's text after its second at-sign.
std::string_view StripContext(std::string_view key);
