#pragma once
// The properties of the levels above the rooms: a storey's number, name, height and slab thickness
// with the elevation of its floor, which follows from the storeys below; and the number and name
// of a section or dwelling, or the project's name. The dialogs edit copies, which Apply hands to the
// element.

#include "CDialog.h"
#include "ElementChanges.h"

#include <string>

class CProElement;
class Storey;

class StoreyDialog : public CDialog
{
    Q_OBJECT

public:
    enum Control
    {
        kNumberEdit = 1001,
        kNameEdit,
        kHeightEdit = 1010,
        kSlabEdit,
        kElevationLabel,
    };

    StoreyDialog(Storey& storey, QWidget* parent);

    /// Hands the values to the storey; whether any changed, and whether the heights did.
    using Changes = ElementChanges;
    Changes Apply();

protected:
    void BuildControls() override;
    void DoDataExchange(DataExchange& exchange) override;
    void OnOK() override;

private:
    void ShowElevation();

    Storey& m_storey;
    std::string m_number;
    std::string m_name;
    double m_height;
    double m_slab;
};

class LevelDialog : public CDialog
{
    Q_OBJECT

public:
    enum Control
    {
        kNumberEdit = 1001,
        kNameEdit,
    };

    /// A section, a dwelling or the project (which has a name only).
    LevelDialog(CProElement& element, QWidget* parent);

    /// Hands the texts to the element; whether they changed.
    bool Apply();

protected:
    void BuildControls() override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    bool HasNumber() const;

    CProElement& m_element;
    std::string m_number;
    std::string m_name;
};

/// The elevation in m of the storey's floor above the base of its section: the slab of the lowest
/// storey and the heights of the storeys below, as the calculation stacks them; `lowestSlab` in m
/// stands for the lowest storey's slab thickness.
double FloorElevation(const Storey& storey, double lowestSlab);
