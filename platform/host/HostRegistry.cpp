/*
 * Collects what the modules register in plain lists that keep the order of registration. Record
 * classes are unique by level and key and print entries by address; the other lists take
 * duplicates as they come.
 */
#include "HostRegistry.h"

#include "PrintMenuEntry.h"

#include <algorithm>

void HostRegistry::RegisterDataClass(int level, std::string key, RecordFactory factory)
{
    for (DataClass& known : m_dataClasses)
        if (known.level == level && known.key == key) {
            // Only the factory changes, so the class keeps its place in the list.
            known.factory = std::move(factory);
            return;
        }
    m_dataClasses.push_back({level, std::move(key), std::move(factory)});
}

void HostRegistry::RegisterPage(PageRegistration page)
{
    m_pages.push_back(std::move(page));
}

void HostRegistry::RegisterOptionPage(std::shared_ptr<const PageClass> page)
{
    m_optionPages.push_back(std::move(page));
}

void HostRegistry::RegisterTitle(std::string title)
{
    m_titles.push_back(std::move(title));
}

void HostRegistry::AddElementDataModifier(ElementDataModifier modifier)
{
    m_modifiers.push_back(std::move(modifier));
}

// The entry is the module's; the menu reads its title and children whenever it is shown.
void HostRegistry::RegisterPrintEntry(PrintMenuEntry& entry)
{
    if (std::find(m_printEntries.begin(), m_printEntries.end(), &entry) == m_printEntries.end())
        m_printEntries.push_back(&entry);
}

std::vector<const HostRegistry::DataClass*> HostRegistry::DataClassesOfLevel(int level) const
{
    // The pointers lead into m_dataClasses: registering a further class may move the entries, and
    // Clear destroys them, so use the result before either happens.
    std::vector<const DataClass*> found;
    for (const DataClass& dataClass : m_dataClasses)
        if (dataClass.level == level)
            found.push_back(&dataClass);
    return found;
}

void HostRegistry::Clear()
{
    *this = HostRegistry();
}
