/*
 * A dialog that sets one value on many elements at once. The type box narrows the registry's
 * modifiers, the chosen modifier decides which of the document's elements fill the table, and its
 * callbacks read, choose and write the value. Each choice refills what depends on it, from types
 * to modifiers to table. Table row i always belongs to m_rows[i], which is how a selection leads
 * back to its elements. A successful change marks the document modified and emits DataChanged.
 */
#include "BulkEditor.h"

#include "BuildingTreeModel.h"
#include "CQnDocument.h"
#include "HostRegistry.h"
#include "TranslateWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace {

// The order must match the header labels in BuildControls and the cells array in FillTable.
enum Column
{
    kRoomColumn,
    kElementColumn,
    kValueColumn,
};

/// The German name of an element type in the type box.
QString TypeName(int type)
{
    // Indexed by the element type's number: 5 gives "Räume". Types outside 1 to 6 show as their
    // bare number.
    static constexpr const char* kNames[] = {"",          "Projekt", "Bauabschnitte", "Geschosse",
                                             "Wohnungen", "Räume",   "Bauteile"};
    return type > 0 && type < int(std::size(kNames)) ? Tr(kNames[type]) : QString::number(type);
}

/// The room an element lies in, for the first column; empty above the rooms.
QString RoomText(const CProElement& element)
{
    // The search starts at the parent, so a room itself also gets an empty first column.
    for (const CProElement* up = element.GetParent(); up; up = up->GetParent())
        if (up->GetType() == ElementType::Room)
            return ElementText(*up);
    return {};
}

/// A choice that is a list of offered values, "<10><20>...": the values; else empty.
QStringList OfferedValues(const QString& choice)
{
    // The whole text must consist of bracketed values; anything before, between or after them
    // makes it a plain value.
    static const QRegularExpression list("^(<[^<>]*>)+$");
    if (!list.match(choice).hasMatch())
        return {};
    // Without its outer brackets "<10><20>" is "10><20", which splits into "10" and "20".
    return choice.mid(1, choice.size() - 2).split("><");
}

} // namespace

BulkEditor::BulkEditor(CQnDocument& document, const HostRegistry& registry, QWidget* parent)
    : QDialog(parent), m_document(document), m_registry(registry), m_typeBox(new QComboBox),
      m_modifierBox(new QComboBox), m_table(new QTableWidget), m_valueEdit(new QLineEdit),
      m_chooseButton(new QPushButton("...")), m_setButton(new QPushButton(Tr("Setzen"))), m_result(new QLabel)
{
    setWindowTitle(Tr("Bauteildaten gemeinsam bearbeiten"));
    // Comes before FillTypes, which needs the table's columns and the connections in place. The
    // widgets are created without a parent and get this dialog as theirs through the layout.
    BuildControls();
    FillTypes();
}

void BulkEditor::BuildControls()
{
    auto* choices = new QFormLayout;
    choices->addRow(Tr("Elementtyp:"), m_typeBox);
    choices->addRow(Tr("Wert:"), m_modifierBox);
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({Tr("Raum"), Tr("Element"), Tr("Wert")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells cannot be typed into; values change only through SetValue, which goes through the
    // modifier.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // One and a half lines of text: a font height of 16 gives rows of 24 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + fontMetrics().height() / 2);
    m_chooseButton->setToolTip(Tr("Wählt einen Wert aus."));
    m_chooseButton->setFixedWidth(m_chooseButton->fontMetrics().horizontalAdvance("...") * 3);
    m_setButton->setToolTip(Tr("Setzt den Wert für die markierten Elemente."));
    auto* value = new QHBoxLayout;
    value->addWidget(new QLabel(Tr("Neuer Wert:")));
    value->addWidget(m_valueEdit, 1);
    value->addWidget(m_chooseButton);
    value->addWidget(m_setButton);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(Tr("Schließen"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_table, 1);
    layout->addLayout(value);
    layout->addWidget(m_result);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, &BulkEditor::FillModifiers);
    connect(m_modifierBox, &QComboBox::currentIndexChanged, this, &BulkEditor::FillTable);
    connect(m_setButton, &QPushButton::clicked, this, &BulkEditor::SetValue);
    connect(m_chooseButton, &QPushButton::clicked, this, &BulkEditor::Choose);
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 30);
}

void BulkEditor::FillTypes()
{
    // The set keeps each type once and orders the box by type number, whatever the order of
    // registration.
    std::set<int> types;
    for (const ElementDataModifier& modifier : m_registry.Modifiers())
        types.insert(modifier.elementType);
    for (const int type : types)
        m_typeBox->addItem(TypeName(type), type);
    // The first item added already brings a call through the box's signal; this one also covers a
    // registry without modifiers, where no signal comes.
    FillModifiers();
}

void BulkEditor::FillModifiers()
{
    // Clearing and refilling move the current index, and each move would run FillTable. With the
    // signals blocked it runs once, at the end.
    const QSignalBlocker blocker(m_modifierBox);
    m_modifierBox->clear();
    const auto& modifiers = m_registry.Modifiers();
    // The item keeps the modifier's index in the registry, not its row in the box. With modifiers
    // of types 5, 6 and 5, the box for type 5 holds 0 and 2. The registry's list must therefore
    // keep its order while the dialog is open.
    for (std::size_t i = 0; i < modifiers.size(); ++i)
        if (modifiers[i].elementType == m_typeBox->currentData().toInt())
            m_modifierBox->addItem(QString::fromStdString(modifiers[i].name), qulonglong(i));
    FillTable();
}

// Null while the modifier box is empty; callers have to check before they use it.
const ElementDataModifier* BulkEditor::CurrentModifier() const
{
    if (m_modifierBox->currentIndex() < 0)
        return nullptr;
    return &m_registry.Modifiers()[std::size_t(m_modifierBox->currentData().toULongLong())];
}

void BulkEditor::FillTable()
{
    const ElementDataModifier* modifier = CurrentModifier();
    // Without a modifier there are no rows, so the loop below never reaches the null pointer.
    m_rows = modifier ? m_document.GetElementsOfType(ElementType(modifier->elementType))
                      : std::vector<CProElement*>{};
    m_table->setRowCount(int(m_rows.size()));
    for (int row = 0; row < int(m_rows.size()); ++row) {
        CProElement& element = *m_rows[std::size_t(row)];
        std::string text;
        double value = 0.0;
        bool editable = false;
        // A modifier may come without getValue; its rows then have an empty value and look
        // disabled. The grey is only a look: such rows can still be selected, and SetValue passes
        // them on.
        const bool applies = modifier->getValue && modifier->getValue(element, text, value, editable);
        const QString cells[] = {RoomText(element), ElementText(element), QString::fromStdString(text)};
        for (int column = kRoomColumn; column <= kValueColumn; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (!applies || !editable)
                item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
            // The table takes ownership of the item and deletes the one that was in the cell.
            m_table->setItem(row, column, item);
        }
    }
    m_table->resizeColumnsToContents();
}

std::vector<CProElement*> BulkEditor::SelectedElements() const
{
    std::vector<CProElement*> elements;
    // The row number can index m_rows directly because the table is never sorted; sorting it would
    // break the match.
    for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
        elements.push_back(m_rows[std::size_t(row.row())]);
    return elements;
}

void BulkEditor::SetValue()
{
    const ElementDataModifier* modifier = CurrentModifier();
    const auto elements = SelectedElements();
    if (!modifier || !modifier->setValue || elements.empty())
        return;
    // The modifier gets the raw text for all selected elements together and answers how many it
    // changed, so the message can read 3 of 5.
    const int changed = modifier->setValue(elements, m_valueEdit->text().toStdString());
    m_result->setText(Tr("%1 von %2 Elementen geändert.").arg(changed).arg(elements.size()));
    // With nothing changed the document is not marked modified and no one is told.
    if (changed > 0) {
        m_document.SetModified();
        emit DataChanged();
    }
    // Reads the values back from the elements, so the table shows what they hold now and not what
    // was typed.
    FillTable();
}

void BulkEditor::Choose()
{
    const ElementDataModifier* modifier = CurrentModifier();
    if (!modifier || !modifier->choose)
        return;
    // The modifier gets the present text and answers with either a single value or a list of
    // offers. Both only fill the edit field; the elements stay as they are until SetValue runs.
    const QString choice = QString::fromStdString(modifier->choose(m_valueEdit->text().toStdString()));
    const QStringList offered = OfferedValues(choice);
    if (offered.isEmpty()) {
        // An empty answer leaves the typed text alone.
        if (!choice.isEmpty())
            m_valueEdit->setText(choice);
        return;
    }
    QMenu menu(this);
    // Each action holds its own copy of the value. Closing the menu without a pick triggers none
    // of them, and the field keeps its text.
    for (const QString& value : offered)
        connect(menu.addAction(value), &QAction::triggered, this,
                [this, value] { m_valueEdit->setText(value); });
    menu.exec(m_chooseButton->mapToGlobal(QPoint(0, m_chooseButton->height())));
}
