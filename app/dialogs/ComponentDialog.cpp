/*
 * Edits copies of a component's number, name and surface-heating flag. The constructor copies the
 * values, BuildControls creates the numbered controls, and DoDataExchange moves values between
 * those controls and the copies in either direction. The component itself changes only in Apply,
 * which the caller runs after the dialog was accepted, so a cancelled dialog leaves it untouched.
 */
#include "ComponentDialog.h"

#include "CProElement.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "Designations.h"
#include "DialogParts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kNameCharacters = 40;

/// "AW – Außenwand": the component's short code and what it stands for.
QString DesignationText(const CQnBauteil& component)
{
    const QString code = QString::fromStdString(component.GetShortName());
    const Designation* designation = FindDesignation(component.GetShortName());
    // A code without a known designation is shown alone, and a component without a code as a dash.
    if (!designation)
        return code.isEmpty() ? QStringLiteral("–") : code;
    // The length is passed along, so the conversion does not depend on a terminating null.
    return code + " – " + QString::fromUtf8(designation->name.data(), qsizetype(designation->name.size()));
}

} // namespace

ComponentDialog::ComponentDialog(CQnBauteil& component, QWidget* parent)
    : CDialog(kComponentTemplate, parent), m_component(component), m_number(component.GetNumber()),
      m_name(component.GetName()), m_surfaceHeating(component.IsUsedForSurfaceHeating())
{}

void ComponentDialog::BuildControls()
{
    setWindowTitle("Bauteil");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow("Bauteiltyp:", new QLabel(DesignationText(m_component), this));
    AddTextRow(*form, kNumberEdit, "Nummer:");
    QLineEdit* name = AddTextRow(*form, kNameEdit, "Bezeichnung:");
    name->setMinimumWidth(name->fontMetrics().averageCharWidth() * kNameCharacters);
    layout->addLayout(form);
    auto* heating = new QCheckBox("Für Flächentemperierung benutzt", this);
    SetControlId(*heating, kSurfaceHeatingBox);
    layout->addWidget(heating);
    AddOkCancel(*this, *layout);
}

void ComponentDialog::DoDataExchange(DataExchange& exchange)
{
    exchange.Text(kNumberEdit, m_number);
    exchange.Text(kNameEdit, m_name);
    exchange.Check(kSurfaceHeatingBox, m_surfaceHeating);
}

ComponentDialog::Changes ComponentDialog::Apply()
{
    Changes changes;
    // Compared before the setters run, since afterwards copy and component would no longer differ.
    // `calculation` keeps its default of false.
    changes.any = m_number != m_component.GetNumber() || m_name != m_component.GetName() ||
                  m_surfaceHeating != m_component.IsUsedForSurfaceHeating();
    m_component.SetNumber(m_number);
    m_component.SetName(m_name);
    m_component.SetUsedForSurfaceHeating(m_surfaceHeating);
    return changes;
}
