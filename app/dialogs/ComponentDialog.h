#pragma once
// The host's own properties of a building component: its number and designation, and whether it
// carries surface heating or cooling. Its geometry and thermal values are edited in the modules'
// lists. The dialog edits copies, which Apply hands to the component.

#include "CDialog.h"
#include "ElementChanges.h"

#include <string>

class CQnBauteil;

class ComponentDialog : public CDialog
{
    Q_OBJECT

public:
    enum Control
    {
        kNumberEdit = 1001,
        kNameEdit,
        kSurfaceHeatingBox = 1040,
    };

    ComponentDialog(CQnBauteil& component, QWidget* parent);

    /// Hands the values to the component; whether any changed. None of them is used by the
    /// calculation.
    using Changes = ElementChanges;
    Changes Apply();

protected:
    void BuildControls() override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    CQnBauteil& m_component;
    std::string m_number;
    std::string m_name;
    bool m_surfaceHeating;
};
