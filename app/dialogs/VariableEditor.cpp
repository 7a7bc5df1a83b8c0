/*
 * Edits a copy of the document's variables, temperatures and heights in one list but in separate
 * tables. A table row is the position among the entries of its kind, which EntriesOf translates
 * into an index of the list. Accepted cells go into the list through Store, and the document gets
 * the whole list only on OK. Each entry remembers the name it has in the document, which decides
 * whether it may be renamed or deleted.
 */
#include "VariableEditor.h"

#include "CQnDocument.h"
#include "CheckedTable.h"
#include "ControlIds.h"
#include "DialogParts.h"
#include "FormatText.h"
#include "ProjectNames.h"
#include "TemperatureExchange.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* kTitle = "Variablen";
constexpr const char* kBadNameMessage =
    "Ein Variablenname darf nicht leer sein und weder „:“, „,“, „=“, „$“ noch „\\“ enthalten.";
constexpr const char* kTakenMessage = "Eine Variable „1!%s“ gibt es schon. Wählen Sie einen anderen Namen.";
// The arguments 1 to 3 are filled in the order in which UseRefusal passes them: name, design
// temperatures, module values.
constexpr const char* kBoundRenameMessage =
    "An die Variable „1!%s“ sind Werte gebunden (Auslegungstemperaturen: 2!%d, Elemente mit Eingaben "
    "der Module: 3!%d); sie behält daher ihren Namen.";
constexpr const char* kBoundDeleteMessage =
    "An die Variable „1!%s“ sind Werte gebunden (Auslegungstemperaturen: 2!%d, Elemente mit Eingaben "
    "der Module: 3!%d); sie kann daher nicht gelöscht werden.";

bool SameVariable(const Variable& a, const Variable& b)
{
    return a.name == b.name && a.kind == b.kind && a.value == b.value;
}

} // namespace

// A kind other than height, an empty one included, opens the temperature tab.
VariableEditor::VariableEditor(CQnDocument& document, std::string_view kind, QWidget* parent)
    : CDialog(kVariableTemplate, parent), m_document(document),
      m_firstKind(kind == kHeightVariable ? kHeightVariable : kTemperatureVariable)
{
    // The second member is the name under which the document's values refer to the variable; it
    // stays as it is when the entry is renamed.
    for (const Variable& variable : document.Variables())
        m_entries.push_back({variable, variable.name});
}

void VariableEditor::BuildControls()
{
    setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    SetControlId(*m_tabs, kKindTabs);
    m_tabs->setUsesScrollButtons(false); // both kinds always in sight
    m_temperatures = BuildTable(kTemperatureVariable);
    m_heights = BuildTable(kHeightVariable);
    // CurrentKind and OnInitDialog rely on this order: index 0 for temperatures, 1 for heights.
    m_tabs->addTab(m_temperatures, "Temperaturen (T)");
    m_tabs->addTab(m_heights, "Höhen (H)");
    layout->addWidget(m_tabs, 1);
    layout->addLayout(ButtonRow(*this, {{kNewButton, "Neu", [this] { OnNew(); }},
                                        {kDeleteButton, "Löschen", [this] { OnDelete(); }}}));
    AddOkCancel(*this, *layout);
}

// The callbacks keep kind as a view, so it must refer to text that outlives the table, as the kind
// constants do.
CheckedTable* VariableEditor::BuildTable(std::string_view kind)
{
    const bool temperature = kind == kTemperatureVariable;
    TableColumn name{"Name", TableColumn::Kind::Text};
    name.check = [this, kind](int row, const std::string& text) { return NameRefusal(kind, row, text); };
    TableColumn value{temperature ? "Wert in °C" : "Wert in m", TableColumn::Kind::Number};
    if (temperature) {
        value.range =
            TypedRange(StoredRanges::kTemperature, "Geben Sie eine Temperatur zwischen %s und %s%s ein.");
        value.unit = Tr("°C").toStdString();
    } else {
        value.range = TypedRange(StoredRanges::kHeightVariable);
    }
    auto* table = new CheckedTable({name, value}, this);
    SetControlId(*table, temperature ? kTemperatureTable : kHeightTable);
    table->caption = Tr(kTitle);
    table->edited = [this, kind](int row, int column) { Store(kind, row, column); };
    return table;
}

bool VariableEditor::OnInitDialog()
{
    if (!CDialog::OnInitDialog())
        return false;
    // Fill writes through the table pointers, so it can run only after BuildControls has created
    // them.
    Fill(kTemperatureVariable, 0);
    Fill(kHeightVariable, 0);
    m_tabs->setCurrentIndex(m_firstKind == kHeightVariable ? 1 : 0);
    return true;
}

std::string_view VariableEditor::CurrentKind() const
{
    return m_tabs->currentIndex() == 1 ? kHeightVariable : kTemperatureVariable;
}

CheckedTable& VariableEditor::TableOf(std::string_view kind) const
{
    return kind == kHeightVariable ? *m_heights : *m_temperatures;
}

// The list keeps the kinds mixed, in the document's order. With the entries T1, H1, T2 the
// temperatures give the indices 0 and 2, so row 1 of that table is entry 2.
std::vector<std::size_t> VariableEditor::EntriesOf(std::string_view kind) const
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].variable.kind == kind)
            indices.push_back(i);
    return indices;
}

// The pointer leads into m_entries and is valid only until an entry is added or removed. A row
// outside the table, such as -1 for no current row, gives null.
VariableEditor::Entry* VariableEditor::EntryAt(std::string_view kind, int row)
{
    const auto indices = EntriesOf(kind);
    return row >= 0 && row < int(indices.size()) ? &m_entries[indices[std::size_t(row)]] : nullptr;
}

void VariableEditor::Fill(std::string_view kind, int currentRow)
{
    CheckedTable& table = TableOf(kind);
    const auto indices = EntriesOf(kind);
    table.SetRows(int(indices.size()));
    for (std::size_t row = 0; row < indices.size(); ++row) {
        const Variable& variable = m_entries[indices[row]].variable;
        table.SetText(int(row), kNameColumn, QString::fromStdString(variable.name));
        table.SetNumber(int(row), kValueColumn, variable.value);
    }
    if (currentRow >= 0 && currentRow < int(indices.size()))
        table.setCurrentCell(currentRow, kNameColumn);
}

// Tests the form of the name, then duplicates, then whether values are bound to the old name.
// Duplicates count within one kind only, so a temperature and a height may share a name. The row
// must be an existing one of that kind.
std::optional<std::string> VariableEditor::NameRefusal(std::string_view kind, int row,
                                                       const std::string& name) const
{
    if (!IsValidVariableName(name))
        return Tr(kBadNameMessage).toStdString();
    const auto indices = EntriesOf(kind);
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (int(i) != row && m_entries[indices[i]].variable.name == name)
            return FormatText(Tr(kTakenMessage).toStdString(), {name});
    const Entry& entry = m_entries[indices[std::size_t(row)]];
    // Going back to the original name is always allowed here, as the bound values still refer to
    // it.
    if (entry.originalName && *entry.originalName != name)
        return UseRefusal(entry, kBoundRenameMessage);
    return std::nullopt;
}

std::optional<std::string> VariableEditor::UseRefusal(const Entry& entry, const char* message) const
{
    if (!entry.originalName)
        return std::nullopt; // a new entry's name binds nothing yet
    // Searches under the original name, because the document does not learn of a new one before
    // OK.
    const VariableUse use = FindVariableUse(m_document, *entry.originalName, entry.variable.kind);
    if (!use.Any())
        return std::nullopt;
    return FormatText(Tr(message).toStdString(),
                      {*entry.originalName, use.designTemperatures, use.recordValues});
}

void VariableEditor::Store(std::string_view kind, int row, int column)
{
    Entry* entry = EntryAt(kind, row);
    if (!entry)
        return;
    CheckedTable& table = TableOf(kind);
    if (column == kNameColumn)
        entry->variable.name = table.Text(row, column).trimmed().toStdString();
    else
        entry->variable.value = table.Number(row, column).value_or(entry->variable.value);
}

void VariableEditor::OnNew()
{
    const std::string kind(CurrentKind());
    const auto indices = EntriesOf(kind);
    const auto taken = [this, &indices](const std::string& name) {
        return std::any_of(indices.begin(), indices.end(),
                           [this, &name](std::size_t i) { return m_entries[i].variable.name == name; });
    };
    std::string name;
    // Takes the first free number: with T1 and T3 present the new variable becomes T2.
    for (int number = 1; name.empty() || taken(name); ++number)
        name = kind + std::to_string(number);
    // Without an original name the entry can be renamed and deleted freely.
    m_entries.push_back({{name, kind, 0.0}, std::nullopt});
    // The indices were taken before the entry was added, so their count is the new row: with two
    // entries present it is row 2.
    Fill(kind, int(indices.size()));
    CheckedTable& table = TableOf(kind);
    table.setFocus();
    // Opens the name for typing at once; the item exists only after Fill has made the row.
    table.editItem(table.item(int(indices.size()), kNameColumn));
}

void VariableEditor::OnDelete()
{
    const std::string_view kind = CurrentKind();
    const int row = TableOf(kind).currentRow();
    const Entry* entry = EntryAt(kind, row);
    if (!entry)
        return;
    if (const auto refusal = UseRefusal(*entry, kBoundDeleteMessage)) {
        CurrentUserDialogs().ShowMessage(Tr(kTitle).toStdString(), *refusal, MessageIcon::Warning);
        return;
    }
    // The distance from the start of the vector is the entry's index in the mixed list, which
    // differs from the table row. The erase invalidates entry, so it is not used afterwards.
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(entry - m_entries.data()));
    // After the last row the one before it becomes current; with no entries left the row is -1 and
    // none is chosen.
    Fill(kind, std::min(row, int(EntriesOf(kind).size()) - 1));
}

void VariableEditor::OnOK()
{
    std::vector<Variable> variables;
    for (const Entry& entry : m_entries)
        variables.push_back(entry.variable);
    // A reference to the document's own list, so the comparison has to come before the assignment
    // that replaces it.
    const std::vector<Variable>& before = m_document.Variables();
    // With both end iterators given, lists of different length compare unequal. The order counts
    // as well.
    m_changed = !std::equal(before.begin(), before.end(), variables.begin(), variables.end(), SameVariable);
    m_document.Variables() = std::move(variables);
    // Follows the assignment, since it is given the document and not the new list.
    RefreshDesignTemperatures(m_document);
    EndDialog(QDialog::Accepted);
}
