#pragma once
// The editor of the project's variables: a tab of temperatures ("T", °C) and one of heights ("H",
// m), each a table of names and values. Names are unique per kind. A variable that values are
// bound to keeps its name and cannot be removed; its value may change, and the rooms' design
// temperatures take the new value. The editor works on a copy that OK takes over.

#include "CDialog.h"
#include "Construction.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CheckedTable;
class CQnDocument;
class QTabWidget;

class VariableEditor : public CDialog
{
    Q_OBJECT

public:
    enum Control
    {
        kKindTabs = 1001,
        kTemperatureTable,
        kHeightTable,
        kNewButton,
        kDeleteButton,
    };
    enum Column
    {
        kNameColumn,
        kValueColumn,
    };

    /// `kind` chooses the tab shown first ("T" or "H").
    VariableEditor(CQnDocument& document, std::string_view kind, QWidget* parent);

    /// Whether OK changed the document.
    bool Changed() const { return m_changed; }

protected:
    void BuildControls() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    struct Entry
    {
        Variable variable;
        std::optional<std::string> originalName; ///< the name that values are bound to; none when new
    };

    CheckedTable* BuildTable(std::string_view kind);
    std::string_view CurrentKind() const;
    CheckedTable& TableOf(std::string_view kind) const;
    /// The indices of the entries of a kind, in the order of their rows.
    std::vector<std::size_t> EntriesOf(std::string_view kind) const;
    Entry* EntryAt(std::string_view kind, int row);
    void Fill(std::string_view kind, int currentRow);
    std::optional<std::string> NameRefusal(std::string_view kind, int row, const std::string& name) const;
    std::optional<std::string> UseRefusal(const Entry& entry, const char* message) const;
    void Store(std::string_view kind, int row, int column);
    void OnNew();
    void OnDelete();

    CQnDocument& m_document;
    std::vector<Entry> m_entries;
    std::string m_firstKind;
    bool m_changed = false;
    QTabWidget* m_tabs = nullptr;
    CheckedTable* m_temperatures = nullptr;
    CheckedTable* m_heights = nullptr;
};
