/*
 * Edits copies of a room's texts, sizes, design temperatures and cooling capacities, which reach
 * the room only through Apply. Typing a size runs Derive, which rewrites dependent size fields in
 * the controls; the copies follow at the next DoDataExchange. Each temperature field takes a
 * number or a variable's name and has a label that ShowVariableValue keeps in step with the text.
 * The methods find their controls by id, so the ids given in BuildControls tie them together.
 */
#include "RoomDialog.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "Choosers.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogParts.h"
#include "TemperatureExchange.h"
#include "TranslateWindow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const NumberRange kLengthRange = TypedRange(StoredRanges::kRoomLength);
const NumberRange kAreaRange = TypedRange(StoredRanges::kFloorArea);
const NumberRange kHeightRange = TypedRange(StoredRanges::kRoomHeight);
const NumberRange kVolumeRange = TypedRange(StoredRanges::kRoomVolume);
const NumberRange kCapacityRange = TypedRange(StoredRanges::kCoolingCapacity);
constexpr int kTemperatureCharacters = 16;      // a number or a variable's name
// For example, 0.1 * 3.0 gives 0.30000000000000004 in binary floating point and is shown as 0.3.
constexpr NumberFormat kDerivedFormat{"%.10g"}; // hides the last bit of a product

} // namespace

// The temperatures are copied as whole CTemperatur objects, since each may hold a number or refer
// to a variable.
RoomDialog::RoomDialog(Raum& room, QWidget* parent)
    : CDialog(kRoomTemplate, parent), m_room(room), m_document(room.GetDocument()),
      m_number(room.GetNumber()), m_name(room.GetName()), m_length(room.GetLength()),
      m_width(room.GetWidth()), m_area(room.GetFloorArea()), m_height(room.GetHeight()),
      m_volume(room.GetVolume()), m_cooling(room.CoolingDesignTemperature()),
      m_heating(room.HeatingDesignTemperature()), m_ceilingCapacity(room.GetCoolingCeilingCapacity()),
      m_surfaceCapacity(room.GetSurfaceCoolingCapacity())
{}

void RoomDialog::BuildControls()
{
    setWindowTitle("Raum");
    auto* layout = new QVBoxLayout(this);
    auto* names = new QFormLayout;
    AddTextRow(*names, kNumberEdit, "Nummer:");
    AddTextRow(*names, kNameEdit, "Bezeichnung:");
    layout->addLayout(names);

    auto* sizes = new QGroupBox("Abmessungen", this);
    auto* sizeForm = new QFormLayout(sizes);
    const std::tuple<int, const char*, const char*> sizeRows[] = {{kLengthEdit, "Länge:", "m"},
                                                                  {kWidthEdit, "Breite:", "m"},
                                                                  {kAreaEdit, "Grundfläche:", "m²"},
                                                                  {kHeightEdit, "Lichte Raumhöhe:", "m"},
                                                                  {kVolumeEdit, "Raumvolumen:", "m³"}};
    for (const auto& [id, label, unit] : sizeRows) {
        QLineEdit* edit = AddNumberRow(*sizeForm, id, label, unit);
        // textEdited is sent for typing only. Derive fills other fields with setText, which does
        // not send it, so one derived figure cannot set off another round. The capture id = id
        // makes a copy, because a structured binding cannot be captured by name before C++20.
        connect(edit, &QLineEdit::textEdited, this, [this, id = id] { Derive(id); });
    }
    layout->addWidget(sizes);

    auto* temperatures = new QGroupBox("Auslegungstemperaturen", this);
    auto* temperatureForm = new QFormLayout(temperatures);
    temperatureForm->addRow("Kühlfall:",
                            BuildTemperatureRow(kCoolingEdit, kCoolingUnit, kCoolingVariableButton));
    temperatureForm->addRow("Heizfall:",
                            BuildTemperatureRow(kHeatingEdit, kHeatingUnit, kHeatingVariableButton));
    auto* hint = new QLabel("Eine Zahl in °C oder der Name einer Temperaturvariablen.", temperatures);
    hint->setWordWrap(true);
    temperatureForm->addRow(hint);
    layout->addWidget(temperatures);

    auto* capacities = new QGroupBox("Kühlleistungen", this);
    auto* capacityForm = new QFormLayout(capacities);
    AddNumberRow(*capacityForm, kCeilingCapacityEdit, "Kühldecke:", "W");
    AddNumberRow(*capacityForm, kSurfaceCapacityEdit, "Flächenkühlung:", "W");
    layout->addWidget(capacities);
    AddOkCancel(*this, *layout);
}

// Builds the field, unit label and button for one design case. The ids are parameters so that the
// cooling and heating rows share this code, and the callbacks keep the ids of their own row.
QWidget* RoomDialog::BuildTemperatureRow(int editId, int unitId, int buttonId)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLineEdit* edit = NumberEdit(*row, editId, kTemperatureCharacters);
    layout->addWidget(edit, 1);
    auto* unit = new QLabel("°C", row);
    SetControlId(*unit, unitId);
    // The label changes between the bare unit and a variable's value; reserving the width of a
    // long value keeps the field from changing size with it.
    unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance("= -273,15 °C"));
    layout->addWidget(unit);
    QPushButton* button = NumberedButton(*row, buttonId, "Variable…");
    layout->addWidget(button);
    // Unlike textEdited, textChanged is also sent after setText, so a name filled in by the
    // program updates the label too.
    connect(edit, &QLineEdit::textChanged, this,
            [this, editId, unitId] { ShowVariableValue(editId, unitId); });
    connect(button, &QPushButton::clicked, this, [this, editId, unitId] { ChooseVariable(editId, unitId); });
    return row;
}

void RoomDialog::DoDataExchange(DataExchange& exchange)
{
    exchange.Text(kNumberEdit, m_number);
    exchange.Text(kNameEdit, m_name);
    exchange.Number(kLengthEdit, m_length, kLengthRange);
    exchange.Number(kWidthEdit, m_width, kLengthRange);
    exchange.Number(kAreaEdit, m_area, kAreaRange);
    exchange.Number(kHeightEdit, m_height, kHeightRange);
    exchange.Number(kVolumeEdit, m_volume, kVolumeRange);
    // The document goes along because the text may be the name of one of its variables.
    ExchangeTemperature(exchange, kCoolingEdit, m_cooling, m_document);
    ExchangeTemperature(exchange, kHeatingEdit, m_heating, m_document);
    exchange.Number(kCeilingCapacityEdit, m_ceilingCapacity, kCapacityRange);
    exchange.Number(kSurfaceCapacityEdit, m_surfaceCapacity, kCapacityRange);
    // Setting a field to the text it already has sends no textChanged, so the labels are brought
    // up to date here in any case.
    if (exchange.IsLoading()) {
        ShowVariableValue(kCoolingEdit, kCoolingUnit);
        ShowVariableValue(kHeatingEdit, kHeatingUnit);
    }
}

/// Fills the figures that follow from the one the user typed.
void RoomDialog::Derive(int editedId)
{
    // Empty or unreadable text counts as 0, which the tests for > 0 below treat as not given.
    const auto value = [this](int id) {
        return ReadDisplayNumber(FindControlAs<QLineEdit>(*this, id)->text()).value_or(0.0);
    };
    const auto show = [this](int id, double number) {
        FindControlAs<QLineEdit>(*this, id)->setText(DisplayNumber(number, kDerivedFormat));
    };
    // Length 5 and width 4 give an area of 20. The volume step below reads that new area from its
    // field, so with a height of 2.5 the same keystroke also gives a volume of 50. An area typed
    // directly leaves length and width alone.
    if ((editedId == kLengthEdit || editedId == kWidthEdit) && value(kLengthEdit) > 0.0 &&
        value(kWidthEdit) > 0.0)
        show(kAreaEdit, value(kLengthEdit) * value(kWidthEdit));
    // A typed volume must not be replaced by area times height, so the height gives way: 60 over
    // an area of 20 makes it 3. Without an area nothing is derived.
    if (editedId == kVolumeEdit) {
        if (value(kAreaEdit) > 0.0 && value(kVolumeEdit) > 0.0)
            show(kHeightEdit, value(kVolumeEdit) / value(kAreaEdit));
    } else if (value(kAreaEdit) > 0.0 && value(kHeightEdit) > 0.0) {
        show(kVolumeEdit, value(kAreaEdit) * value(kHeightEdit));
    }
}

// Offers the temperature variables with the field's text as the current choice. A cancelled choice
// leaves the text as it was.
void RoomDialog::ChooseVariable(int editId, int unitId)
{
    auto* edit = FindControlAs<QLineEdit>(*this, editId);
    if (const auto name =
            ChooseVariableOfKind(*this, m_document, kTemperatureVariable, edit->text().toStdString())) {
        edit->setText(QString::fromStdString(*name));
        edit->setFocus();
    }
    // Needed after a cancelled choice or when the same name is chosen again, since no textChanged
    // comes then.
    ShowVariableValue(editId, unitId);
}

/// Beside a variable's name its value, so that the user sees the temperature that applies.
void RoomDialog::ShowVariableValue(int editId, int unitId)
{
    // Blanks around the name are ignored. Text that names no temperature variable, such as a plain
    // number, leaves just the unit in the label.
    const QString text = FindControlAs<QLineEdit>(*this, editId)->text().trimmed();
    const Variable* variable = m_document.FindVariable(text.toStdString(), kTemperatureVariable);
    FindControlAs<QLabel>(*this, unitId)
        ->setText(variable ? "= " + DisplayNumber(variable->value) + " °C" : "°C");
}

// Compares first and writes afterwards, since the setters would wipe out the differences. The
// caller must call it only once the exchange has filled the copies.
RoomDialog::Changes RoomDialog::Apply()
{
    Changes changes;
    changes.any = m_number != m_room.GetNumber() || m_name != m_room.GetName();
    changes.calculation = m_length != m_room.GetLength() || m_width != m_room.GetWidth() ||
                          m_area != m_room.GetFloorArea() || m_height != m_room.GetHeight() ||
                          m_volume != m_room.GetVolume() ||
                          !SameTemperature(m_cooling, m_room.CoolingDesignTemperature()) ||
                          !SameTemperature(m_heating, m_room.HeatingDesignTemperature());
    // The capacities count as a change but not as one for the calculation: raising the ceiling's
    // from 0 to 500 W sets any and leaves calculation false.
    changes.any = changes.any || changes.calculation ||
                  m_ceilingCapacity != m_room.GetCoolingCeilingCapacity() ||
                  m_surfaceCapacity != m_room.GetSurfaceCoolingCapacity();
    m_room.SetNumber(m_number);
    m_room.SetName(m_name);
    // The sizes are handed over as they stand in the dialog and not derived again, so a typed
    // volume that differs from area times height is kept.
    m_room.SetLength(m_length);
    m_room.SetWidth(m_width);
    m_room.SetFloorArea(m_area);
    m_room.SetHeight(m_height);
    m_room.SetVolume(m_volume);
    // The accessor returns a reference, so this assignment replaces the room's own temperature.
    m_room.CoolingDesignTemperature() = m_cooling;
    m_room.HeatingDesignTemperature() = m_heating;
    m_room.SetCoolingCeilingCapacity(m_ceilingCapacity);
    m_room.SetSurfaceCoolingCapacity(m_surfaceCapacity);
    return changes;
}
