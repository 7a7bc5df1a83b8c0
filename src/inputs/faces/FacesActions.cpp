// The faces list beyond typing: cell actions (F8), designations with their type defaults, the
// adjacent medium, components inserted into others, example faces and the host's commands.

#include "CFacesDlg.h"
#include "FaceValues.h"
#include "KXSolarHeatGainCoeffDlg.h"

#include "catalogues/CataloguePickers.h"
#include "catalogues/ExtData.h"
#include "elements/Adjacency.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "setpoints/CTempVerlaufDlg.h"
#include "settings/KXAusPageInfo.h"
#include "settings/RecordKeys.h"
#include "shading/CShadowViewDlg.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "DataTree.h"
#include "Designations.h"
#include "HostDialogs.h"

#include <algorithm>

namespace {

// Yields null both when the component carries no such record and when the record is of another
// class, so callers test the result.
KXBauteilDaten* RecordOf(const CQnBauteil& c)
{
    return dynamic_cast<KXBauteilDaten*>(c.GetRecord(KX_BT_DATEN));
}

// Compares through the list of designations, not letter by letter: two spellings are the same when
// both lead to the same entry. A text without an entry equals nothing, not even itself.
bool SameText(std::string_view a, std::string_view b)
{
    const Designation* x = FindDesignation(a);
    return x && x == FindDesignation(b);
}

} // namespace

void CFacesDlg::OnCellAction(grid::GridNotification& n, const Row& row)
{
    Building();
    if (!row.component)
        return;
    // Marked before the action runs, so a refused or cancelled action counts as handled too, as
    // does a column without one.
    n.handled = 1;
    // No action and an action that changed nothing are treated alike here. Only true completes the
    // row and moves the cursor one column to the right.
    if (RunCellAction(n.column, row).value_or(false)) {
        Complete(row, n.row);
        if (GetGrid())
            GetGrid()->SetCurrentCell(n.column + 1, n.row);
    }
}

/// The action of a cell; whether the completion follows, none where the column has no action.
std::optional<bool> CFacesDlg::RunCellAction(int column, const Row& row)
{
    CQnBauteil& c = *row.component;
    KXBauteilDaten& r = *row.record;
    const KXGebDaten* building = Building();
    const bool glazed = r.HasGlazingValues();
    switch (FacesColumn(column)) {
    case FacesColumn::Designation: {
        // Tested before the dialog opens, so that nobody chooses a designation that would then be
        // refused.
        if (RefuseSurfaceHeated(c))
            return false;
        if (GetGrid())
            GetGrid()->EndEdit();
        const std::optional<std::string> chosen = CurrentHostDialogs().ChooseDesignation(c, c.GetShortName());
        // Without a room the position is 0, the same as for the first row, so SetDesignation then
        // searches no rows above and refuses "ABF".
        if (chosen)
            SetDesignation(c, *chosen, c.GetRoom() ? c.GetRoom()->GetComponentPosition(c) : 0);
        return chosen.has_value();
    }
    case FacesColumn::Orientation:
        if (GetGrid()) // the direction as it stands, to be typed over; an inserted one faces with its wall
            GetGrid()->SetEditorText(
                c.GetComponentType() == ComponentType::None || c.GetComponentType() == ComponentType::Other
                    ? std::string()
                    : OrientationText(
                          (c.GetParentComponent() ? *c.GetParentComponent() : c).GetOrientation()));
        // Nothing is stored yet, the direction only stands in the editor, so no completion
        // follows.
        return false;
    case FacesColumn::Adjacency:
        return ChooseAdjacency(c);
    case FacesColumn::Count: {
        // The count of a component with surface heating is the plant's: its cell is read-only, and
        // the cell's activation does not raise it either.
        const bool raises = r.HasDimensions() && !c.IsUsedForSurfaceHeating();
        if (raises)
            c.SetCount(c.GetCount() + 1.0);
        return raises;
    }
    case FacesColumn::Width:
        return r.HasDimensions() && EditWidthValue(c);
    case FacesColumn::Height:
        return r.HasDimensions() && PickHeightVariable(c);
    case FacesColumn::UValue:
        return r.HasOrientationAndUValue() && PickLayerComponent(c);
    case FacesColumn::AdjacentTemperature:
        return r.HasSelectableAdjacentTemperature() && EditAdjacentTemperature(row);
    case FacesColumn::Shgc:
        return glazed && EditSHGC(r);
    case FacesColumn::Iac:
        // The component's own value can be picked only while the project does not override it.
        // UpdateRowEditability locks the cell under the same condition.
        return glazed && building && !building->m_useGlobalIac && PickInteriorShading(r);
    case FacesColumn::ConvectiveShare:
        return glazed && building && !building->m_useGlobalConvectiveShare && PickConvectiveShare(r);
    case FacesColumn::ExternalShading:
        return glazed && PickShadingConfiguration(row);
    default:
        return std::nullopt;
    }
}

bool CFacesDlg::EditWidthValue(CQnBauteil& c)
{
    if (const std::optional<double> width = CurrentHostDialogs().ChooseNumber(T("Breite"), c.GetWidth())) {
        c.SetWidth(*width);
        // An area given directly no longer fits the new width and is cleared. PickMeasure does the
        // same after measuring a length.
        c.SetArea(0.0);
    }
    return true;
}

bool CFacesDlg::PickHeightVariable(CQnBauteil& c)
{
    const std::optional<std::string> name = CurrentHostDialogs().ChooseVariable(kHeightVariable, "");
    // Looked up by name and kind together, so a temperature variable of the same name is not taken
    // for a height. A cancelled dialog and an unknown name both end in null and leave the
    // component untouched.
    const Variable* variable = name ? c.GetDocument().FindVariable(*name, kHeightVariable) : nullptr;
    if (!variable)
        return false;
    c.SetHeight(variable->value);
    c.SetArea(0.0);
    return true;
}

bool CFacesDlg::PickLayerComponent(CQnBauteil& c)
{
    const std::optional<std::string> name = CurrentHostDialogs().ChooseLayeredComponent(c.GetUValueText());
    if (!name)
        return false;
    // The U-value text holds the name of the layered component instead of a number. UValueHelp
    // finds the construction again through this text.
    c.SetUValueText(*name);
    return true;
}

bool CFacesDlg::EditAdjacentTemperature(const Row& row)
{
    // With these three media there is no temperature of its own to edit, so neither a question nor
    // the editor appears.
    const int medium = row.component->GetMedium();
    if (medium == int(Medium::Undefined) || medium == int(Medium::OutsideAir) ||
        medium == int(Medium::SameRoom))
        return false;
    const int mode = row.record->m_adjacentMode;
    std::string question;
    if (mode == int(AdjacentTemperatureMode::OutsideAir))
        question =
            T("Es liegen Außentemperaturen an der Außenseite an. Diese sind auf Projektebene einzustellen. "
              "Den Wärmeaustausch mit einer definierten Lufttemperatur einstellen?");
    else if (mode == int(AdjacentTemperatureMode::AdiabaticBack) ||
             mode == int(AdjacentTemperatureMode::AdiabaticSymmetric))
        question =
            T("Die Eigenschaft der Außenseite ist adiabatisch eingestellt. Den Wärmeaustausch mit einer "
              "definierten Lufttemperatur wieder erlauben?");
    // An empty question means that the mode already works with a temperature of its own. Otherwise
    // only Yes goes on, and the mode is switched before the editor receives the record.
    if (!question.empty()) {
        if (Ask(question, false) != Answer::Yes)
            return false;
        row.record->SetAdjacentTemperatureModeFromText(T("Temperaturvorgabe (Individuell)"));
    }
    CTempVerlaufDlg editor(this);
    editor.SetData(row.record);
    editor.DoModal();
    UpdateData(false);
    return true;
}

/// The g-value dialog on a copy of the window's optics, which goes back after OK.
bool CFacesDlg::EditSHGC(KXBauteilDaten& r)
{
    KXSolarHeatGainCoeffDlg dialog;
    dialog.m_shgc = r.m_glazing;
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    // The cast limits the assignment to the SHGCData part, so that what m_glazing holds beyond it,
    // such as values picked in other columns, is not overwritten.
    static_cast<SHGCData&>(r.m_glazing) = dialog.m_shgc;
    return true;
}

bool CFacesDlg::PickInteriorShading(KXBauteilDaten& r)
{
    // A catalogue that cannot be loaded ends the action before the picker opens, and the value
    // stays as it was.
    DATA_CONTAINER catalogue;
    return catalogue.LoadFromFile("IAC2005.cld") &&
           PickInteriorAttenuation(catalogue, this, T("Verschattungskoeffizient"), r.m_glazing.m_iac);
}

bool CFacesDlg::PickConvectiveShare(KXBauteilDaten& r)
{
    DATA_CONTAINER catalogue;
    return catalogue.LoadFromFile("Fenster.cld") &&
           PickConvectiveFraction(catalogue, this, T("Anteil Konvektiv der Sonneneinstrahlung"),
                                  r.m_glazing.m_convectiveShare);
}

bool CFacesDlg::PickShadingConfiguration(const Row& row)
{
    if (GetGrid())
        GetGrid()->EndEdit();
    // A reference into the record: the comparison below reads the number as it stands after the
    // dialog, and the assignment writes straight back.
    int& number = row.record->m_glazing.m_shadingConfigNumber;
    const int chosen = SelectShadingConfiguration(this, number, row.component);
    // The dialog may have renamed, added or removed configurations: the cell shows them anew.
    if (GetGrid())
        GetGrid()->RefreshCell(int(FacesColumn::ExternalShading), -1);
    if (chosen == number)
        return false;
    number = chosen;
    return true;
}

// The row serves two purposes: row 0 has no face above it to subtract from, and ApplyTypeDefaults
// searches the rows above this one for a component of the same type.
void CFacesDlg::SetDesignation(CQnBauteil& c, const std::string& text, int row)
{
    // Every check before the host takes the text, so that a refusal changes nothing.
    const ComponentType before = c.GetComponentType();
    const Designation* designation = FindDesignation(text);
    const std::vector<const Designation*> allowed = AllowedDesignations(c);
    // "WG" is refused even where the list of allowed designations contains it.
    if (SameText(text, "WG") || std::find(allowed.begin(), allowed.end(), designation) == allowed.end()) {
        ShowBox(T("Keine gültige Raumbauteilbezeichnung oder Nummer."), true);
        return;
    }
    if (row == 0 && SameText(text, "ABF")) {
        ShowBox(T("Keine Fläche vorhanden, von der abgezogen werden kann"));
        return;
    }
    ::SetDesignation(c, text);
    // Needs the host's new type, so it must come after the text has been taken over.
    ApplyTypeDefaults(c, row);
    // Runs only when the type really changed, so typing the same designation again does not call
    // it. It follows ApplyTypeDefaults and has the last word on factors that both set.
    if (KXBauteilDaten* record = RecordOf(c); record && c.GetComponentType() != before)
        record->ApplyDefaultRadiationFactors();
    // Which cells are open depends on the type and the record, so the row is evaluated anew.
    UpdateRowEditability(row, c);
}
