/*
 * Works on m_entries, a copy of the document's constructions, with m_current as the index of the
 * entry that the controls show. Select is the path between entries: it stores the controls into
 * the old entry through UpdateData, loads the new one and points the layer table at its layers. An
 * entry that fails its checks keeps the selection, and also stops adding, copying and OK. The
 * document is first written in Apply, which OnOK calls, so cancelling needs no undo. Code that
 * changes m_entries must set m_current and the layer table anew through Select.
 */
#include "ConstructionEditor.h"

#include "CQnDocument.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogParts.h"
#include "FormatText.h"
#include "LayerTable.h"
#include "NumberText.h"
#include "ProjectNames.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kTitle = "Schichtbauteile";
constexpr const char* kNoNameMessage = "Geben Sie dem Schichtbauteil einen Namen.";
constexpr const char* kNumberNameMessage =
    "Der Name eines Schichtbauteils darf keine Zahl sein, denn ein Bauteil gibt an seiner Stelle "
    "auch einen U-Wert als Zahl an.";
constexpr const char* kTakenMessage =
    "Ein Schichtbauteil „1!%s“ gibt es schon. Wählen Sie einen anderen Namen.";
constexpr const char* kNoLayerMessage =
    "Geben Sie mindestens eine Schicht an oder wählen Sie „U-Wert direkt“.";
constexpr const char* kIncompleteMessage =
    "Geben Sie für die Schicht 1!%d die Dicke, die Wärmeleitfähigkeit, die Dichte und die "
    "Wärmekapazität an (für eine Luftschicht genügen Dicke und Wärmeleitfähigkeit).";
// The number before each exclamation mark follows the order of the values given to FormatText: 1
// is the name, 2 the count of components.
constexpr const char* kInUseMessage =
    "Das Schichtbauteil „1!%s“ wird verwendet (Bauteile: 2!%d) und kann daher nicht gelöscht werden. "
    "Geben Sie diesen Bauteilen zuerst ein anderes Schichtbauteil.";
constexpr const char* kUValueText = "U-Wert in W/(m²K): Wand 1!%s, Dach und Decke 2!%s, Fußboden 3!%s";
const NumberRange kDirectUValueRange = TypedRange(StoredRanges::kDirectUValue);

// Decides whether OK counts as a change. The comparison is exact, so a renamed construction
// differs, and so does one that switched between layers and a direct U-value with the same layers.
bool SameConstruction(const Construction& a, const Construction& b)
{
    return a.id == b.id && a.name == b.name && a.shortDesignation == b.shortDesignation &&
           a.layers == b.layers && a.uValue == b.uValue;
}

// Works on its own copy and drops the direct U-value there. After a switch from the direct value
// to layers, the entry still holds the old value until it is stored, and the label must already
// show what the layers give. The result is computed for three component types because it depends
// on where the construction is used.
QString UValueText(Construction construction)
{
    construction.uValue.reset();
    const auto shown = [&construction](ComponentType type) {
        return ShownValue(construction.ComputeUValue(type), 3).toStdString();
    };
    return QString::fromStdString(
        FormatText(Tr(kUValueText).toStdString(), {shown(ComponentType::OuterWall),
                                                   shown(ComponentType::Roof), shown(ComponentType::Floor)}));
}

} // namespace

// Each entry remembers the name it has in the document, which later finds its uses and tells
// renamed entries from new ones. The entry shown first is the one named `select`: among "Wand" and
// "Dach", "Dach" gives 1. An unknown name gives 0, an empty list -1.
ConstructionEditor::ConstructionEditor(CQnDocument& document, std::string_view select, QWidget* parent)
    : CDialog(kConstructionTemplate, parent), m_document(document)
{
    for (const Construction& construction : document.Constructions())
        m_entries.push_back({construction, construction.name});
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [select](const Entry& entry) {
        return entry.construction.name == select;
    });
    m_initial = m_entries.empty() ? -1 : found == m_entries.end() ? 0 : int(found - m_entries.begin());
}

void ConstructionEditor::BuildControls()
{
    setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    sides->addWidget(BuildListSide());
    sides->addWidget(BuildConstructionSide(), 1);
    layout->addLayout(sides, 1);
    AddOkCancel(*this, *layout);
}

QWidget* ConstructionEditor::BuildListSide()
{
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(side);
    SetControlId(*m_list, kConstructionList);
    for (const Entry& entry : m_entries)
        m_list->addItem(QString::fromStdString(entry.construction.name));
    layout->addWidget(m_list, 1);
    layout->addLayout(ButtonRow(*side, {{kNewButton, "Neu", [this] { OnNew(); }},
                                        {kCopyButton, "Kopieren", [this] { OnCopy(); }},
                                        {kDeleteButton, "Löschen", [this] { OnDelete(); }}}));
    // Connected after the list is filled, because OnCurrentChanged leads to controls that
    // BuildConstructionSide creates only later.
    connect(m_list, &QListWidget::currentRowChanged, this, &ConstructionEditor::OnCurrentChanged);
    return side;
}

QWidget* ConstructionEditor::BuildConstructionSide()
{
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    QLineEdit* name = AddTextRow(*form, kNameEdit, "Name:");
    AddTextRow(*form, kShortDesignationEdit, "Kurzbezeichnung:");
    layout->addLayout(form);
    // textEdited fires for the user's typing but not for setText, so loading an entry does not
    // write back into the list. Only the list item follows the typing; the entry gets its name
    // when it is stored. The text is trimmed here as it is in ExchangeName, so the list shows the
    // name that will be kept.
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (QListWidgetItem* item = m_list->item(m_current))
            item->setText(text.trimmed());
    });

    auto* kinds = new QHBoxLayout;
    auto* layers = new QRadioButton("Schichtaufbau", side);
    auto* direct = new QRadioButton("U-Wert direkt:", side);
    SetControlId(*layers, kLayersRadio);
    SetControlId(*direct, kDirectRadio);
    kinds->addWidget(layers);
    kinds->addSpacing(layers->fontMetrics().averageCharWidth() * 3);
    kinds->addWidget(direct);
    kinds->addWidget(NumberEdit(*side, kUValueEdit));
    kinds->addWidget(new QLabel("W/(m²K)", side));
    kinds->addStretch(1);
    layout->addLayout(kinds);
    // One connection is enough: the two radio buttons exclude each other, so a switch in either
    // direction toggles this one.
    connect(direct, &QRadioButton::toggled, this, [this] {
        UpdateControls();
        UpdateUValue();
    });

    BuildLayerPart(*side, *layout);
    m_uValue = new QLabel(side);
    SetControlId(*m_uValue, kUValueLabel);
    layout->addWidget(m_uValue);
    return side;
}

void ConstructionEditor::BuildLayerPart(QWidget& side, QBoxLayout& layout)
{
    layout.addWidget(new QLabel("Schichten, von innen nach außen:", &side));
    m_layers = new LayerTable(&side);
    SetControlId(*m_layers, kLayerTable);
    m_layers->caption = Tr(kTitle);
    // The table edits the entry's own layers, so the U-value can be recomputed from the entry
    // without storing the controls first.
    m_layers->changed = [this] { UpdateUValue(); };
    layout.addWidget(m_layers, 1);
    layout.addLayout(ButtonRow(
        side, {{kInsertLayerButton, "Schicht einfügen", [this] { m_layers->InsertLayer(); }},
               {kRemoveLayerButton, "Schicht entfernen", [this] { m_layers->RemoveCurrentLayer(); }},
               {kLayerUpButton, "Nach innen", [this] { m_layers->MoveCurrentLayer(-1); }},
               {kLayerDownButton, "Nach außen", [this] { m_layers->MoveCurrentLayer(+1); }}}));
}

bool ConstructionEditor::OnInitDialog()
{
    if (!CDialog::OnInitDialog())
        return false;
    // Needs the controls, so it follows the base class. m_current is still -1 here, and Select
    // therefore stores nothing before it loads the first entry.
    Select(m_initial);
    return true;
}

// Runs in both directions for the current entry; with none chosen there is nothing to load or
// store. The layers are not exchanged, because the table has already changed them in the entry,
// but they are checked here when storing.
void ConstructionEditor::DoDataExchange(DataExchange& exchange)
{
    if (m_current < 0)
        return;
    Entry& entry = m_entries[std::size_t(m_current)];
    ExchangeName(exchange, entry);
    exchange.Text(kShortDesignationEdit, entry.construction.shortDesignation);
    exchange.Radio(kLayersRadio, m_mode);
    // A construction made of layers shows an empty U-value edit instead of the 0 that
    // m_directUValue holds then. When storing, the edit is read only if the direct value is
    // chosen, so text left in a disabled edit cannot block the user.
    if (exchange.IsLoading() && m_mode == 0)
        FindControlAs<QLineEdit>(*this, kUValueEdit)->clear();
    else if (exchange.IsLoading() || IsDirect())
        exchange.Number(kUValueEdit, m_directUValue, kDirectUValueRange);
    if (exchange.IsSaving() && !IsDirect()) {
        // A positive result is the number of the layer that the message names; an empty list has
        // its own message. Neither check applies to a direct U-value, which needs no layers.
        const int incomplete = LayerTable::FirstIncompleteLayer(entry.construction.layers);
        if (entry.construction.layers.empty())
            exchange.Require(false, kLayerTable, Tr(kNoLayerMessage).toStdString());
        else if (incomplete > 0)
            exchange.Require(false, kLayerTable,
                             FormatText(Tr(kIncompleteMessage).toStdString(), {incomplete}));
    }
    if (exchange.IsSaving())
        exchange.Defer([this, &entry] {
            // m_mode is read when this step runs, not when it is queued. The layers stay in the
            // entry even with a direct U-value, so switching back to layers brings them up again.
            entry.construction.uValue = m_mode == 1 ? std::optional(m_directUValue) : std::nullopt;
        });
}

// Loading goes through a copy of the name. Storing reads the edit itself, since the trimmed text
// is what must be checked and kept. The checks are chained, so the first failure ends them and the
// name is queued only when all three pass. The queued step refers to the entry inside m_entries,
// so the vector must not change before it has run.
void ConstructionEditor::ExchangeName(DataExchange& exchange, Entry& entry)
{
    if (exchange.IsLoading()) {
        std::string name = entry.construction.name;
        exchange.Text(kNameEdit, name);
        return;
    }
    const std::string name = FindControlAs<QLineEdit>(*this, kNameEdit)->text().trimmed().toStdString();
    const bool taken = std::any_of(m_entries.begin(), m_entries.end(), [&entry, &name](const Entry& other) {
        // Entries are told apart by address, so keeping its own name does not count as a clash.
        return &other != &entry && other.construction.name == name;
    });
    if (exchange.Require(!name.empty(), kNameEdit, Tr(kNoNameMessage).toStdString()) &&
        exchange.Require(!ParseEditNumber(name), kNameEdit, Tr(kNumberNameMessage).toStdString()) &&
        exchange.Require(!taken, kNameEdit, FormatText(Tr(kTakenMessage).toStdString(), {name})))
        exchange.Defer([&entry, name] { entry.construction.name = name; });
}

// Asks the button and not m_mode, which is set only by Select and the exchange and so lags behind
// a click.
bool ConstructionEditor::IsDirect() const
{
    return FindControlAs<QRadioButton>(*this, kDirectRadio)->isChecked();
}

// The list has already moved its highlight when this is called. If the entry being left fails its
// checks, the highlight goes back to it, with signals blocked so that this does not count as
// another choice.
void ConstructionEditor::OnCurrentChanged(int row)
{
    if (row == m_current)
        return;
    if (!Select(row)) {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(m_current);
    }
}

// Stores the current entry, then shows the one at `row`. On false nothing has moved: m_current and
// the controls still belong to the old entry. A caller whose current entry is gone or already
// stored sets m_current to -1 first, which skips the storing.
bool ConstructionEditor::Select(int row)
{
    if (m_current >= 0 && !UpdateData(true))
        return false;
    // A row outside the list means no entry: with three entries, 2 is taken as it is, while 3 and
    // -1 both give -1.
    m_current = row >= 0 && row < int(m_entries.size()) ? row : -1;
    const Construction* construction =
        m_current >= 0 ? &m_entries[std::size_t(m_current)].construction : nullptr;
    m_mode = construction && construction->UValueGivenDirectly() ? 1 : 0;
    m_directUValue = construction ? construction->uValue.value_or(0.0) : 0.0;
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(m_current);
    }
    UpdateData(false);
    // The table gets a pointer into m_entries, which adding or erasing an entry can make invalid.
    // Going through Select after such a change renews it.
    m_layers->Edit(m_current >= 0 ? &m_entries[std::size_t(m_current)].construction.layers : nullptr);
    // Called directly, because the radio button reports nothing when the old and the new entry are
    // of the same kind.
    UpdateControls();
    UpdateUValue();
    return true;
}

// Stores the current entry first, since its typed name must be in m_entries before UniqueName
// looks for clashes. If that entry fails its checks, nothing is added. The name ends up focused
// and selected, ready to be typed over.
void ConstructionEditor::Add(Entry entry)
{
    if (m_current >= 0 && !UpdateData(true))
        return;
    entry.construction.name = UniqueName(entry.construction.name);
    m_entries.push_back(std::move(entry));
    {
        const QSignalBlocker blocker(m_list);
        m_list->addItem(QString::fromStdString(m_entries.back().construction.name));
    }
    m_current = -1; // stored already
    Select(int(m_entries.size()) - 1);
    if (auto* name = FindControlAs<QLineEdit>(*this, kNameEdit)) {
        name->setFocus();
        name->selectAll();
    }
}

void ConstructionEditor::OnNew()
{
    Construction construction;
    construction.name = Tr("Neues Schichtbauteil").toStdString();
    // Starts with one layer, so that the table has a row to fill in.
    construction.layers.emplace_back();
    Add({std::move(construction), std::nullopt});
}

void ConstructionEditor::OnCopy()
{
    // Stored first, so that the copy holds what the controls show and not the entry's earlier
    // state.
    if (m_current < 0 || !UpdateData(true))
        return;
    Construction copy = m_entries[std::size_t(m_current)].construction;
    // The copy is a construction of its own: id 0 makes Apply give it a new id, and without an
    // original name it has no uses to check or rename.
    copy.id = 0;
    copy.name += Tr(" (Kopie)").toStdString();
    Add({std::move(copy), std::nullopt});
}

// The current entry is not stored first, so an incomplete one can be deleted too. Only entries
// from the document are checked for uses, and by their original name: the components keep that
// name until Apply, even if the entry was renamed here. The message shows the entry's present
// name.
void ConstructionEditor::OnDelete()
{
    if (m_current < 0)
        return;
    const Entry& entry = m_entries[std::size_t(m_current)];
    if (entry.originalName) {
        const auto users = ComponentsUsingConstruction(m_document, *entry.originalName);
        if (!users.empty()) {
            CurrentUserDialogs().ShowMessage(
                Tr(kTitle).toStdString(),
                FormatText(Tr(kInUseMessage).toStdString(), {entry.construction.name, users.size()}),
                MessageIcon::Warning);
            return;
        }
    }
    const int row = m_current;
    m_entries.erase(m_entries.begin() + row);
    {
        const QSignalBlocker blocker(m_list);
        // takeItem hands the item over to the caller, who has to delete it.
        delete m_list->takeItem(row);
    }
    m_current = -1; // gone: nothing to store
    // The next entry moves up into the freed row. After deleting row 2 of three, min(2, 1) selects
    // row 1; after deleting the only entry the result is -1, no selection.
    Select(std::min(row, int(m_entries.size()) - 1));
}

void ConstructionEditor::UpdateControls()
{
    // IsDirect is asked only with an entry chosen, as the radio button keeps its last state
    // otherwise. The button for a new construction is not switched here, so it works with an empty
    // list too.
    const bool any = m_current >= 0;
    const bool direct = any && IsDirect();
    for (const int id :
         {kCopyButton, kDeleteButton, kNameEdit, kShortDesignationEdit, kLayersRadio, kDirectRadio})
        GetDlgItem(id)->setEnabled(any);
    GetDlgItem(kUValueEdit)->setEnabled(direct);
    for (const int id :
         {kLayerTable, kInsertLayerButton, kRemoveLayerButton, kLayerUpButton, kLayerDownButton})
        GetDlgItem(id)->setEnabled(any && !direct);
}

void ConstructionEditor::UpdateUValue()
{
    if (m_current < 0)
        m_uValue->clear();
    else if (IsDirect())
        m_uValue->setText(Tr("Der U-Wert ist direkt angegeben."));
    else
        m_uValue->setText(UValueText(m_entries[std::size_t(m_current)].construction));
}

// Returns the wanted name if it is free, otherwise the first free one with a number from 2 on:
// with "Wand" and "Wand 2" taken, "Wand" becomes "Wand 3".
std::string ConstructionEditor::UniqueName(const std::string& wanted) const
{
    const auto taken = [this](const std::string& name) {
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [&name](const Entry& entry) { return entry.construction.name == name; });
    };
    std::string name = wanted;
    for (int number = 2; taken(name); ++number)
        name = wanted + " " + std::to_string(number);
    return name;
}

void ConstructionEditor::OnOK()
{
    // Only the entry on show can hold unstored input; the others were stored when Select left
    // them.
    if (m_current >= 0 && !UpdateData(true))
        return;
    m_changed = Apply();
    EndDialog(QDialog::Accepted);
}

bool ConstructionEditor::Apply()
{
    // New ids start above the highest one in the list: with ids 1 and 4, two new constructions get
    // 5 and 6.
    int nextId = 1;
    for (const Entry& entry : m_entries)
        nextId = std::max(nextId, entry.construction.id + 1);
    Renames renames;
    std::vector<Construction> constructions;
    for (Entry& entry : m_entries) {
        if (!entry.originalName && entry.construction.id == 0)
            entry.construction.id = nextId++;
        // Only entries from the document can have uses under an old name, so new ones cause no
        // renaming.
        if (entry.originalName && *entry.originalName != entry.construction.name)
            renames.emplace_back(*entry.originalName, entry.construction.name);
        constructions.push_back(entry.construction);
    }
    // A reference to the document's own list, so the comparison has to come before that list is
    // replaced below. A different length or order counts as a change.
    const std::vector<Construction>& before = m_document.Constructions();
    const bool changed = !std::equal(before.begin(), before.end(), constructions.begin(), constructions.end(),
                                     SameConstruction);
    RenameConstructionUses(m_document, renames);
    m_document.Constructions() = std::move(constructions);
    return changed;
}
