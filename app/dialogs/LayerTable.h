#pragma once
// The layers of a construction as a table, inside to outside: material, thickness, conductivity,
// density, specific heat and the air-layer flag. Every accepted edit goes straight into the layers.

#include "CheckedTable.h"
#include "Construction.h"

#include <functional>
#include <vector>

class LayerTable : public CheckedTable
{
public:
    enum Column
    {
        kMaterial,
        kThickness,
        kConductivity,
        kDensity,
        kSpecificHeat,
        kAirLayer,
    };

    explicit LayerTable(QWidget* parent);

    /// Shows and from now on edits these layers; null shows none.
    void Edit(std::vector<Layer>* layers);
    /// Called after every change of the layers.
    std::function<void()> changed;

    /// A new layer, not entered yet, after the current row (or at the end); it becomes current.
    void InsertLayer();
    void RemoveCurrentLayer();
    /// Moves the current layer one place towards the inside (-1) or the outside (+1).
    void MoveCurrentLayer(int step);

    /// The 1-based number of the first layer that lacks a value the calculation needs; 0 for none.
    static int FirstIncompleteLayer(const std::vector<Layer>& layers);

private:
    void Fill(int currentRow);
    /// Shows the changed layers with that cell current and the focus in the table.
    void Refill(int currentRow, int currentColumn);
    void Store(int row, int column);

    std::vector<Layer>* m_layers = nullptr;
};
