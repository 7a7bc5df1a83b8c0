/*
 * Shows a caller's vector of layers as table rows and writes cell edits back into it. The row
 * number is the index into the vector, so inserting, removing and moving change the vector first
 * and then rebuild the rows through Refill. Single cell edits arrive in Store through the edited
 * callback. Both paths end in changed, while Edit, which only switches to another vector, does not
 * call it.
 */
#include "LayerTable.h"

#include "DialogParts.h"

#include <algorithm>

namespace {

// 1 Wh is 3600 J, so a stored 0.28 Wh/(kg K) is shown as 1008 J/(kg K).
constexpr double kJoulePerWattHour = 3600.0;
// Six significant digits hide the rounding of the division by 3600 and the multiplication back.
constexpr NumberFormat kSpecificHeatFormat{"%.6g"}; // J/(kg K), read back from Wh/(kg K)

// The order must match the enum Column, whose values Fill and Store use as column numbers.
std::vector<TableColumn> LayerColumns()
{
    using Kind = TableColumn::Kind;
    // The limits of c are scaled to joules as well, because they apply to the figure as typed.
    return {
        {"Material", Kind::Text},
        {"Dicke\nin m", Kind::Number, TypedRange(StoredRanges::kLayerThickness)},
        {"λ\nin W/(m K)", Kind::Number, TypedRange(StoredRanges::kLayerConductivity)},
        {"ρ\nin kg/m³", Kind::Number, TypedRange(StoredRanges::kLayerDensity)},
        {"c\nin J/(kg K)",
         Kind::Number,
         {StoredRanges::kLayerSpecificHeat.low * kJoulePerWattHour,
          StoredRanges::kLayerSpecificHeat.high * kJoulePerWattHour},
         kSpecificHeatFormat},
        {"Luft-\nschicht", Kind::Check},
    };
}

} // namespace

LayerTable::LayerTable(QWidget* parent) : CheckedTable(LayerColumns(), parent)
{
    edited = [this](int row, int column) { Store(row, column); };
}

// Keeps the pointer and takes no copy: the vector must outlive its use here, or be replaced by
// another call first.
void LayerTable::Edit(std::vector<Layer>* layers)
{
    m_layers = layers;
    Fill(layers && !layers->empty() ? 0 : -1);
}

void LayerTable::Fill(int currentRow)
{
    const int rows = m_layers ? int(m_layers->size()) : 0;
    SetRows(rows);
    for (int row = 0; row < rows; ++row) {
        const Layer& layer = (*m_layers)[std::size_t(row)];
        SetText(row, kMaterial, QString::fromStdString(layer.material));
        SetNumber(row, kThickness, layer.thickness, true);
        SetNumber(row, kConductivity, layer.conductivity, true);
        SetNumber(row, kDensity, layer.density, true);
        SetNumber(row, kSpecificHeat, layer.specificHeat * kJoulePerWattHour, true);
        SetCheck(row, kAirLayer, layer.isAirLayer);
    }
    // Without a current cell currentColumn() is -1, so the first column is taken instead.
    if (currentRow >= 0 && currentRow < rows)
        setCurrentCell(currentRow, currentColumn() < 0 ? 0 : currentColumn());
}

void LayerTable::Refill(int currentRow, int currentColumn)
{
    // Fills without choosing a cell, since the column to select is known only here.
    Fill(-1);
    if (currentRow >= 0 && currentRow < rowCount())
        setCurrentCell(currentRow, currentColumn);
    setFocus();
    if (changed)
        changed();
}

void LayerTable::Store(int row, int column)
{
    if (!m_layers || row >= int(m_layers->size()))
        return;
    Layer& layer = (*m_layers)[std::size_t(row)];
    // An empty number cell is stored as 0, which FirstIncompleteLayer then counts as missing.
    const double number = Number(row, column).value_or(0.0);
    switch (column) {
    case kMaterial:
        layer.material = Text(row, column).trimmed().toStdString();
        break;
    case kThickness:
        layer.thickness = number;
        break;
    case kConductivity:
        layer.conductivity = number;
        break;
    case kDensity:
        layer.density = number;
        break;
    case kSpecificHeat:
        layer.specificHeat = number / kJoulePerWattHour;
        break;
    case kAirLayer:
        layer.isAirLayer = Checked(row, column);
        break;
    }
    if (changed)
        changed();
}

void LayerTable::InsertLayer()
{
    if (!m_layers)
        return;
    // With three layers and row 0 current the new one gets index 1; with no current row it gets
    // index 3.
    const int at = currentRow() < 0 ? int(m_layers->size()) : currentRow() + 1;
    m_layers->insert(m_layers->begin() + at, Layer{});
    Refill(at, kMaterial);
}

void LayerTable::RemoveCurrentLayer()
{
    const int row = currentRow();
    if (!m_layers || row < 0 || row >= int(m_layers->size()))
        return;
    m_layers->erase(m_layers->begin() + row);
    // Removing the last of three rows selects row 1; removing the only row gives -1, which selects
    // nothing.
    Refill(std::min(row, int(m_layers->size()) - 1), currentColumn());
}

void LayerTable::MoveCurrentLayer(int step)
{
    const int row = currentRow();
    const int target = row + step;
    // The row is checked too, because no current row (-1) with step +1 would give the valid target
    // 0.
    if (!m_layers || row < 0 || target < 0 || target >= int(m_layers->size()))
        return;
    std::swap((*m_layers)[std::size_t(row)], (*m_layers)[std::size_t(target)]);
    Refill(target, currentColumn());
}

int LayerTable::FirstIncompleteLayer(const std::vector<Layer>& layers)
{
    // An air layer may be massless: the calculation joins it with its neighbour.
    const auto incomplete = std::find_if(layers.begin(), layers.end(), [](const Layer& layer) {
        const bool mass = layer.isAirLayer || (layer.density > 0.0 && layer.specificHeat > 0.0);
        // The negated form also catches NaN, for which every comparison is false.
        return !(layer.thickness > 0.0 && layer.conductivity > 0.0 && mass);
    });
    return incomplete == layers.end() ? 0 : int(incomplete - layers.begin()) + 1;
}
