// What the faces list does with a typed value, and with rows inserted, deleted, left, copied and
// pasted. Every edit goes straight into the component; refused input keeps the previous value.

#include "CFacesDlg.h"
#include "FaceValues.h"

#include "elements/Adjacency.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "DataTree.h"
#include "FormatText.h"
#include "NumberText.h"
#include "StoredRanges.h"
#include "Translation.h"

#include <algorithm>
#include <cctype>

namespace {

// Absolute zero is the lower limit. CommitCell also uses it negated as the upper limit, so
// adjacent temperatures run from -273.15 to 273.15 °C.
constexpr double kLowestTemperature = -273.15; // °C
// Larger tilts are cut to this value instead of being refused: a typed 180 is stored as 135.
constexpr double kMaxTilt = 135.0;             // degrees
constexpr int kMaxPercent = 100;

// std::toupper is undefined for negative values other than EOF, and the bytes of an umlaut can be
// negative as plain char. The unsigned char parameter keeps the call defined.
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// Turns "0,85" into "0.85" ahead of number parsing. Each comma is replaced, so thousands
// separators do not survive: "1,000.5" becomes "1.000.5".
std::string CommaAsPoint(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The column's distance from SolarInside is the array index, so the four columns need consecutive
// enumerators in the array's order: a column two above SolarInside selects longWaveInside. Any
// other column would index outside the array.
float* RadiationFactor(KXBauteilDaten& r, int column)
{
    RadiationFactors& f = r.m_glazing.m_radiation;
    float* factors[] = {&f.solarInside, &f.solarOutside, &f.longWaveInside, &f.longWaveOutside};
    return factors[column - int(FacesColumn::SolarInside)];
}

} // namespace

// The request counts as handled even when the value was refused; without a component it is left
// untouched. CommitCell's result decides only whether Complete runs.
void CFacesDlg::OnCellCommitted(grid::GridNotification& n, const Row& row)
{
    Building();
    if (!row.component)
        return;
    if (CommitCell(n, row))
        Complete(row, n.row);
    n.handled = 1;
}

// Aligns the inserted components first, so that the steps after it already work on their final
// state. The grid may be absent, hence the check before the refresh.
void CFacesDlg::Complete(const Row& row, int rowIndex)
{
    if (row.component->HasSubComponents())
        AlignInsertedComponents(*row.component);
    StoreAsTypeDefaults(*row.component);
    NotifyModified();
    UpdateRowEditability(rowIndex, *row.component);
    if (GetGrid())
        GetGrid()->RefreshCell(-1, -1);
}

/// Writes one committed cell; false where the handler ends without the completion.
bool CFacesDlg::CommitCell(grid::GridNotification& n, const Row& row)
{
    CQnBauteil& c = *row.component;
    KXBauteilDaten& r = *row.record;
    const std::string& text = n.text;
    const KXGebDaten* building = Building();
    switch (FacesColumn(n.column)) {
    case FacesColumn::Designation:
        if (RefuseSurfaceHeated(c))
            return false;
        SetDesignation(c, text, n.row);
        return true;
    case FacesColumn::Orientation:
        return CommitOrientation(text, row);
    case FacesColumn::Adjacency:
        CommitAdjacency(text, row);
        return true;
    case FacesColumn::Count:
        if (n.integer <= 0)
            return false;
        c.SetCount(n.integer);
        return true;
    case FacesColumn::Tilt: {
        // Reads the part before the degree sign. Without a sign, find returns npos and substr
        // takes the whole text. A component that has no tilt ends up like unreadable text: refused
        // without a message.
        const std::optional<double> tilt =
            r.HasTilt() ? NumberAtStart(text.substr(0, text.find("°"))) : std::nullopt;
        if (!tilt)
            return false;
        c.SetTilt(std::clamp(*tilt, 0.0, kMaxTilt));
        return true;
    }
    case FacesColumn::SolarInside:
    case FacesColumn::SolarOutside:
    case FacesColumn::EmissionInside:
    case FacesColumn::EmissionOutside: {
        const std::optional<double> value = ParseEditNumber(CommaAsPoint(text));
        // A value outside 0 to 1 leaves the factor as it was, but the case still returns true, so
        // the completion runs after the message.
        if (value && *value >= 0.0 && *value <= 1.0)
            *RadiationFactor(r, n.column) = float(*value);
        else
            ShowBox(T("Es sind nur Werte zwischen 0.0 und 1.0 erlaubt."));
        return true;
    }
    case FacesColumn::Width: {
        const std::optional<double> width = ParseEditNumber(text);
        if (!width || *width < 0.0)
            return false;
        c.SetWidth(*width);
        // Dimensions and a directly entered area exclude each other: a width or height zeroes the
        // area, and the Area case zeroes both dimensions. Keeping both would leave two competing
        // sizes.
        c.SetArea(0.0);
        UpdateRowEditability(n.row, c);
        return true;
    }
    case FacesColumn::Height: {
        std::optional<double> height = ParseEditNumber(text);
        // A matching variable wins over a parsed number. A name such as "h1" gives no number, so
        // height stays empty until the variable's value fills it; with neither, the message
        // appears.
        if (const Variable* variable = c.GetDocument().FindVariable(text, kHeightVariable))
            height = variable->value;
        if (!height || *height < 0.0) {
            ShowBox(T("Diese Variable ist hier nicht zulässig oder noch nicht definiert."));
            return false;
        }
        c.SetHeight(*height);
        c.SetArea(0.0);
        return true;
    }
    case FacesColumn::Area:
        if (n.number < 0.0)
            return false;
        c.SetArea(n.number);
        c.SetWidth(0.0);
        c.SetHeight(0.0);
        return true;
    case FacesColumn::UValue:
        // The lookup only checks that the text resolves for this component type. What gets stored
        // is the text as typed, not the value found for it.
        if (!c.GetDocument().GetUValue(text, c.GetComponentType())) {
            ShowBox(
                T("Dieses Bauteil oder diese Variable ist hier nicht zulässig oder noch nicht definiert."));
            return false;
        }
        c.SetUValueText(text);
        return true;
    case FacesColumn::AdjacentTemperature: {
        // The text is tried as the name of a mode first, and read as a temperature only when that
        // fails.
        if (r.SetAdjacentTemperatureModeFromText(text))
            return true;
        const std::optional<double> celsius = NumberAtStart(CommaAsPoint(text));
        if (!celsius || *celsius < kLowestTemperature || *celsius > -kLowestTemperature) {
            ShowBox(
                FormatText(T("Geben Sie eine Temperatur zwischen 1!%.2f und 2!%.2f3!%s ein."),
                           {kLowestTemperature, -kLowestTemperature, Translations().TranslateUnits("°C")}));
            return false;
        }
        // The number is formatted anew, so the record gets neither the typed comma nor a unit:
        // "12,5 °C" is read as 12.5.
        r.SetAdjacentTemperatureFromText(FormatNumber(*celsius));
        return true;
    }
    case FacesColumn::GlassShare:
        if (!r.HasGlazingValues())
            return true;
        // The typed percentage becomes a fraction before the range check: 35 is tested and stored
        // as 0.35.
        if (StoredRanges::kGlassShare.Contains(n.integer / 100.0))
            c.SetGlassShare(n.integer / 100.0);
        else
            ShowBox(T("Es sind nur Werte von 0 bis 100 erlaubt."));
        return true;
    case FacesColumn::Shgc:
        return CommitShgc(text, row);
    case FacesColumn::Iac:
        // Clamped without a message, 130 giving 100, and written only when a building record
        // exists and its global switch is off. The convective share below differs on both points:
        // it rejects values outside the range, and it is written without a building record too.
        if (building && building->m_useGlobalIac == 0)
            r.m_glazing.m_iac = std::clamp(n.integer, 0, kMaxPercent);
        return true;
    case FacesColumn::ConvectiveShare:
        if (building && building->m_useGlobalConvectiveShare != 0)
            return true;
        if (n.integer >= 0 && n.integer <= kMaxPercent)
            r.m_glazing.m_convectiveShare = n.integer;
        else
            ShowBox(T("Es sind nur Werte von 0 bis 100 erlaubt."));
        return true;
    case FacesColumn::ExternalShading:
        return CommitShadingConfiguration(text, row);
    case FacesColumn::Messages:
        return true;
    }
    // Reached only for a column number that matches none of the cases, since each case returns.
    return true;
}

bool CFacesDlg::CommitOrientation(const std::string& text, const Row& row)
{
    CQnBauteil& c = *row.component;
    const std::optional<double> degrees = ParseOrientation(Upper(text));
    if (!degrees) {
        ShowBox(T("Keine gültige Himmelsrichtung."), true);
        return false;
    }
    CQnBauteil* holder = c.GetParentComponent();
    CQnBauteil& target = holder ? *holder : c; // an inserted component faces where its wall faces
    const bool changed = target.GetOrientation() != *degrees;
    target.SetOrientation(*degrees);
    // Complete aligns only what is inserted in the edited row's own component. Here the holder was
    // turned, so the other components inserted in it have to be aligned at this point.
    if (changed && holder)
        AlignInsertedComponents(*holder);
    if (c.GetKind() == ComponentKind::Horizontal)
        c.SetTilt(0.0);
    return true;
}

void CFacesDlg::CommitAdjacency(const std::string& text, const Row& row)
{
    CQnBauteil& c = *row.component;
    KXBauteilDaten& r = *row.record;
    const int medium = ParseAdjacencyShortName(text);
    // An unknown name, the present medium or a forbidden one changes nothing. The caller still
    // runs the completion.
    if (medium == -1 || medium == c.GetMedium() || !IsAdjacencyTypeAllowed(&c, medium, false))
        return;
    c.SetMedium(medium);
    const int mode = r.m_adjacentMode;
    const bool adiabatic = mode == int(AdjacentTemperatureMode::AdiabaticBack) ||
                           mode == int(AdjacentTemperatureMode::AdiabaticSymmetric);
    // Keeps the temperature mode consistent with the new medium. Outside air takes the outside
    // temperature, and so does ground when the mode was adiabatic. An undefined medium, or another
    // one still set to outside air, gets an individual temperature. Other combinations keep their
    // mode.
    if (medium == int(Medium::OutsideAir) || (medium == int(Medium::Ground) && adiabatic))
        r.SetAdjacentTemperatureModeFromText(T("Außentemperatur"));
    else if (medium == int(Medium::Undefined) || mode == int(AdjacentTemperatureMode::OutsideAir))
        r.SetAdjacentTemperatureModeFromText(T("Temperaturvorgabe (Individuell)"));
    // The completion aligns the inserted components once, so that a refusal is posted once.
}

bool CFacesDlg::CommitShgc(const std::string& text, const Row& row)
{
    const std::optional<double> value = ParseEditNumber(text);
    // A separator rules the text out even if the number is whole, so "50.0" is refused like "0.5".
    const bool whole = value && text.find_first_of(".,") == std::string::npos && *value >= 0.0;
    if (!whole) {
        ShowBox(T("Es sind nur Werte von 0 bis 100 erlaubt."));
        return true;
    }
    switch (Ask(T("Soll der angegebene g-Wert für alle Winkel übernommen werden?"), true)) {
    case Answer::Yes:
        row.record->m_glazing.SetConstantSHGC(int(std::min(*value, double(kMaxPercent))));
        return true;
    // The constant is not stored here; the cell's own action takes over, as if it had been started
    // from the grid. Cancel returns false and so skips the completion.
    case Answer::No:
        RunCellAction(int(FacesColumn::Shgc), row);
        return true;
    case Answer::Cancel:
        return false;
    }
    return false;
}

bool CFacesDlg::CommitShadingConfiguration(const std::string& text, const Row& row)
{
    int& number = row.record->m_glazing.m_shadingConfigNumber;
    if (text.empty() || text == "--") {
        number = -1;
        return true;
    }
    // The translated entry starts the cell's action. An action that gives no result counts as
    // false, so no completion follows.
    if (text == T("hinzufügen"))
        return RunCellAction(int(FacesColumn::ExternalShading), row).value_or(false);
    // "VK<number> (<name>)": every digit after "VK"; a number that no configuration has is refused.
    const std::size_t digits = text.find_first_not_of("0123456789", 2);
    int chosen = -1;
    const KXGebDaten* building = Building();
    // For "VK12 (Süd)" digits is 4 and substr(2, 2) yields "12". Without a following character
    // digits is npos, and substr stops at the end of the text. The size check comes first because
    // substr throws when the start lies beyond the end.
    if (text.size() > 2 && ParseNumber(text.substr(2, digits - 2), chosen) && building &&
        building->m_shadingConfigs.FindByNumber(chosen))
        number = chosen;
    return true;
}

void CFacesDlg::OnInsertRow(grid::GridNotification& n)
{
    Raum* room = GetRoomElement();
    const CQnBauteil* before = ComponentAt(n.row);
    CProElement* parent = before ? before->GetParent() : room;
    const auto& siblings = parent->GetChildren();
    // On a row without a component, before is null and matches no child, so place is the end and
    // the new component is appended to the room. Otherwise it goes directly in front of the row's
    // component, under the same parent.
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [before](const auto& e) { return e.get() == before; });
    room->GetDocument().InsertElement(*parent, ElementType::Component, std::size_t(place - siblings.begin()));
    n.handled = 1;
    NotifyModified();
}

void CFacesDlg::OnDeleteRows(grid::GridNotification& n)
{
    // The request carries the number of rows in its column field. Removing a component takes its
    // descendants along, so they are subtracted as well: for 3 rows holding a wall with two
    // windows, one removal brings remaining from 3 to 0.
    int remaining = n.column;
    while (remaining > 0) {
        --remaining;
        CQnBauteil* component = ComponentAt(n.row);
        if (!component)
            break;
        n.handled = 1;
        // Must be counted before RemoveElement, after which the component can no longer be asked.
        remaining -= int(component->GetDescendantsOfType(ElementType::Component).size());
        component->GetDocument().RemoveElement(*component);
    }
    NotifyModified();
    if (GetGrid())
        GetGrid()->RefreshCell(-1, -1);
}

void CFacesDlg::OnLeaveRow(grid::GridNotification& n)
{
    // A row that never got a designation goes; stop where none is left or none was removed.
    for (CQnBauteil* c = ComponentAt(n.row); c && c->GetComponentType() == ComponentType::None;) {
        const int before = RowCount();
        GetGrid()->DeleteRow(n.row);
        // Without this check a row that the grid does not delete would keep the loop running
        // forever.
        if (RowCount() >= before)
            break;
        c = ComponentAt(n.row);
    }
    n.handled = 1;
}

void CFacesDlg::OnCopyRow(grid::GridNotification& n, const Row& row)
{
    if (!row.component)
        return;
    n.text = WriteComponentSettings(*row.component)->WriteToString();
    n.handled = 1;
}

void CFacesDlg::OnPasteRow(grid::GridNotification& n, const Row& row)
{
    if (!row.component)
        return;
    CProNodeBase node;
    // The two calls report in opposite ways: ReadFromString gives zero or false on success,
    // ReadComponentSettings true. The settings are applied only after the text was read.
    if (!node.ReadFromString(n.text) && ReadComponentSettings(*row.component, node)) {
        NotifyModified();
        UpdateData(false);
    }
    n.handled = 1;
}
