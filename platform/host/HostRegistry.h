#pragma once
// What the modules register with the host: record classes per level, navigation pages, the option
// page, titles, bulk modifiers of element data and print-menu entries.

#include "CProElex.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CProElement;
class PrintMenuEntry;

/// A page class as the window layer knows it; the host only keeps and hands it back.
class PageClass
{
public:
    virtual ~PageClass() = default;
};

struct PageRegistration
{
    int moduleId = 0;
    int level = 0; ///< 0 project, 2 section, 3 storey, 4 dwelling, 5 room
    std::string text;
    std::string shortText;
    std::shared_ptr<const PageClass> pageClass;
    bool isRoomPage = false;
};

using RecordFactory = std::function<std::unique_ptr<CProElex>()>;

/// A bulk modifier: one value of many elements of a type, shown and set as text.
struct ElementDataModifier
{
    int elementType = 0;
    int moduleId = 0;
    std::string name; ///< translated; the callbacks know their modifier by it
    int unitCode = 0;
    int option = 0;
    /// The element's value: text, number and whether it can be edited; false when it has none.
    std::function<bool(CProElement&, std::string& text, double& value, bool& editable)> getValue;
    /// Sets the value of every element; returns how many changed.
    std::function<int(const std::vector<CProElement*>&, const std::string& text)> setValue;
    /// Offers a choice for the current text; empty when nothing was chosen.
    std::function<std::string(const std::string& current)> choose;
};

class HostRegistry
{
public:
    /// A record class for a level (1 building ... 6 component); registering a level's key again
    /// replaces its factory.
    void RegisterDataClass(int level, std::string key, RecordFactory factory);
    void RegisterPage(PageRegistration page);
    void RegisterOptionPage(std::shared_ptr<const PageClass> page);
    void RegisterTitle(std::string title);
    void AddElementDataModifier(ElementDataModifier modifier);
    /// Registers a print-menu entry; registering the same entry again refreshes it.
    void RegisterPrintEntry(PrintMenuEntry& entry);

    struct DataClass
    {
        int level = 0;
        std::string key;
        RecordFactory factory;
    };
    const std::vector<DataClass>& DataClasses() const { return m_dataClasses; }
    /// The record classes of one level (1 building ... 6 component), in the order registered.
    std::vector<const DataClass*> DataClassesOfLevel(int level) const;
    const std::vector<PageRegistration>& Pages() const { return m_pages; }
    const std::vector<std::shared_ptr<const PageClass>>& OptionPages() const { return m_optionPages; }
    const std::vector<std::string>& Titles() const { return m_titles; }
    const std::vector<ElementDataModifier>& Modifiers() const { return m_modifiers; }
    const std::vector<PrintMenuEntry*>& PrintEntries() const { return m_printEntries; }

    /// Forgets everything registered, before the modules that registered it go.
    void Clear();

private:
    std::vector<DataClass> m_dataClasses;
    std::vector<PageRegistration> m_pages;
    std::vector<std::shared_ptr<const PageClass>> m_optionPages;
    std::vector<std::string> m_titles;
    std::vector<ElementDataModifier> m_modifiers;
    std::vector<PrintMenuEntry*> m_printEntries;
};
