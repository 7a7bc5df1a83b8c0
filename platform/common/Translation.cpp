/*
 * Looks up texts, units and catalogue texts in three separate tables of a module and falls back to
 * the text asked for when there is no entry. The manager holds the modules in one process-wide
 * list, found by name, so that callers who give the same name share their translations.
 */
#include "Translation.h"

#include <algorithm>

namespace {

template <class Table>
std::string Lookup(const Table& table, std::string_view key, std::string_view otherwise)
{
    const auto found = table.find(key);
    return std::string(found == table.end() ? otherwise : std::string_view(found->second));
}

} // namespace

std::string CTranslationModule::TranslateText(std::string_view key) const
{
    // The lookup uses the full key with its context, so one German text can have a different
    // translation in each context; only the fallback drops the context.
    return Lookup(m_texts, key, StripContext(key));
}

std::string CTranslationModule::TranslateUnits(std::string_view units) const
{
    return Lookup(m_units, units, units);
}

std::string CTranslationModule::TranslateDataText(std::string_view text) const
{
    return Lookup(m_data, text, text);
}

void CTranslationModule::AddTranslation(std::string key, std::string text)
{
    m_texts.insert_or_assign(std::move(key), std::move(text));
}

void CTranslationModule::AddUnitTranslation(std::string units, std::string text)
{
    m_units.insert_or_assign(std::move(units), std::move(text));
}

void CTranslationModule::AddDataTranslation(std::string text, std::string translation)
{
    m_data.insert_or_assign(std::move(text), std::move(translation));
}

CTranslationManager& CTranslationManager::GetInstance()
{
    static CTranslationManager manager;
    return manager;
}

CTranslationModule& CTranslationManager::AddModule(std::string_view moduleName)
{
    const auto found = std::find_if(m_modules.begin(), m_modules.end(), [moduleName](const auto& module) {
        return module->GetModuleName() == moduleName;
    });
    if (found != m_modules.end())
        return **found;
    // Each module has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    return *m_modules.emplace_back(std::make_unique<CTranslationModule>(std::string(moduleName)));
}

std::string CTranslationManager::GetDataText(std::string_view text, const CTranslationModule& module) const
{
    return module.TranslateDataText(text);
}

std::string_view StripContext(std::string_view key)
{
    if (!key.starts_with('@'))
        return key;
    const std::size_t close = key.find('@', 1);
    // A leading "@" without a second one opens no context: "@home" comes back whole.
    return close == std::string_view::npos ? key : key.substr(close + 1);
}
