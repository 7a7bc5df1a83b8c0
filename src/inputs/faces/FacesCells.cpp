// What each cell of the faces list shows, which cells can be edited, and the tool tips.

#include "CFacesDlg.h"
#include "FaceValues.h"

#include "elements/Adjacency.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ProjectLookups.h"

#include "Checks.h"
#include "Rounding.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "FormatText.h"
#include "HostDialogs.h"
#include "NumberText.h"
#include "Translation.h"
#include "Utf8.h"

#include <algorithm>
#include <cmath>

namespace {

using grid::ColumnKind;

// The longest descriptions of an adjacent temperature in the tool tip, in characters.
constexpr std::size_t kLongestHours = 50;
constexpr std::size_t kLongestRange = 30;

// One entry describes one grid column, and SetupGrid hands its values to AddColumn.
struct ColumnLayout
{
    std::string_view header;
    std::string_view second; ///< the unit or the second line; "" none
    bool unit;               ///< the second line is a unit
    ColumnKind kind;
    int width;
    unsigned style;
};

// The position in this table is the grid column and must equal the value of FacesColumn, because
// FillCell casts the column number to it. UpdateRowEditability even uses bare numbers, for example
// 1 for the direction, 12 for the U-value and 18 for EAC. A column inserted here therefore has to
// be inserted in the enumeration too, and the numbers behind it have to be moved.
constexpr ColumnLayout kColumns[kFacesColumnCount] = {
    {"@Spalte Abkürzung@Abkz", "", false, ColumnKind::Text, 8, 0x4004080},
    {"@Spalte Himmelsrichtung@Richtung", "°", true, ColumnKind::Text, 10, 0x5000},
    {"@Spalte grenzt an@grenzt an", "", false, ColumnKind::Text, 10, 0x5000},
    {"@Spalte Anzahl@Anz.", "", false, ColumnKind::Integer, 8, 0x5000},
    {"@Spalte Neigung@Neigung", "°", true, ColumnKind::Text, 10, 0x5000},
    {"α", "innen", false, ColumnKind::Text, 5, 0x5400},
    {"α", "außen", false, ColumnKind::Text, 5, 0x5000},
    {"ε", "innen", false, ColumnKind::Text, 5, 0x5000},
    {"ε", "außen", false, ColumnKind::Text, 5, 0x5000},
    {"@Spalte Breite@b", "m", true, ColumnKind::Text, 10, 0x4005080},
    {"@Spalte Höhe@h/l", "m", true, ColumnKind::Text, 10, 0x4005080},
    {"@Spalte Fläche@A", "m²", true, ColumnKind::Number, 10, 0x5000},
    {"@Spalte U-Wert@U", "W/(m²K)", true, ColumnKind::Text, 10, 0x4005000},
    {"@Spalte angrenzende Temperaturbedingung@T(amb)", "°C", true, ColumnKind::Text, 12, 0x5000},
    {"@Spalte Glasflächen-Anteil@Glas", "%", true, ColumnKind::Integer, 6, 0x5000},
    {"@Spalte SHGC@g-Wert", "%", true, ColumnKind::Text, 6, 0x4005000},
    {"IAC", "%", true, ColumnKind::Integer, 6, 0x4005000},
    {"@Spalte Anteil konvektiv@a(konv)", "%", true, ColumnKind::Integer, 7, 0x4005000},
    {"EAC", "", false, ColumnKind::Text, 8, 0x5000},
    {"!", "", false, ColumnKind::Image, 3, 0x1800},
};

// Rounds before the conversion, since int() cuts off: 0.29 * 100 gives 28.999... in floating point
// and would show as 28 instead of 29.
int Percent(double fraction)
{
    return int(RoundToDecimals(fraction * 100.0, 0));
}

/// A radiation factor with two decimals and, like the numbers of the grid, a decimal comma.
std::string Factor(float value)
{
    // For example 0.92f becomes "0.92" and then "0,92".
    std::string text = FormatText("1!%.2f", {double(value)});
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace

// The base class sets up the grid first. The columns follow in table order, and only then the
// images and colours, since the images name their column by its number.
void CFacesDlg::SetupGrid()
{
    CListDlg::SetupGrid();
    grid::GridControl* g = GetGrid();
    if (!g)
        return;
    g->SetGridNumber(kGridNumber);
    g->SetSetupValue(4);
    g->SetLayoutName("KXFacePage", 1);
    for (const ColumnLayout& c : kColumns) {
        // The length counts bytes: a Greek letter such as "α" takes two in UTF-8, so the radiation
        // headers fall under the last condition and are shown as they stand. A new header of one
        // or two bytes would go untranslated as well.
        const bool untranslated =
            c.header == "IAC" || c.header == "EAC" || c.header == "!" || c.header.size() <= 2;
        std::string header = untranslated ? std::string(c.header) : T(c.header);
        std::string second = c.unit ? Translations().TranslateUnits(c.second) : T(c.second);
        // The loop has no index, so the column is recognised by its address in the table. This
        // works only while the loop variable is a reference; a copy would never match.
        if (&c == &kColumns[int(FacesColumn::Orientation)])
            second = T("@Himmelsrichtung-Kürzel@Abkz.") + " / " + second;
        // The image column keeps its single sign. The other headers get a second line.
        if (c.header != "!")
            header += "\n" + second;
        g->AddColumn(c.kind, QString::fromStdString(header), "", c.width, c.style);
    }
    g->FinishSetup(0, 0, 0);
    g->SetColumnImages(int(FacesColumn::Messages), -1, m_images, 2);
    g->ApplyColours(m_colours, 1);
    g->RefreshCell(-1, -1);
}

void CFacesDlg::OnGetCellText(grid::GridNotification& n, const Row& row)
{
    Building();
    // A row without a component, or a column outside the table, leaves the notification as it
    // came, without the handled mark.
    if (!row.component || n.column < 0 || n.column >= kFacesColumnCount)
        return;
    FillCell(n, row);
    n.handled = 1;
}

// Text cells are written only where the component has such a value and otherwise keep the text the
// notification came with. The numeric cells are set in either case, with 0 standing for no value.
void CFacesDlg::FillCell(grid::GridNotification& n, const Row& row)
{
    const CQnBauteil& c = *row.component;
    const KXBauteilDaten& r = *row.record;
    // Governs the cells that depend on the component showing its own values. The designation and
    // the message image appear regardless of it.
    const bool shown = r.ShowsFaceValues();
    const KXGebDaten* building = Building();
    switch (FacesColumn(n.column)) {
    case FacesColumn::Designation:
        // Filling the designation cell also brings the state of the whole row up to date: the mark
        // for an inserted component, the cell marking and the editable cells. Whoever changes what
        // these depend on must have this cell filled again or call UpdateRowEditability directly.
        GetGrid()->SetRowFlag(n.row, c.GetParentComponent() ? unsigned(grid::kSubordinateRow) : 0u);
        n.text = c.GetShortName();
        GetGrid()->SetCellMarking(n.column, n.row, int(grid::Marking::None));
        UpdateRowEditability(n.row, *row.component);
        return;
    case FacesColumn::Orientation:
        // An inserted component shows the direction of the one it sits in, not its own.
        if (shown && r.HasOrientationAndUValue())
            n.text = OrientationText(c.GetParentComponent() ? c.GetParentComponent()->GetOrientation()
                                                            : c.GetOrientation());
        return;
    case FacesColumn::Adjacency:
        // The cell text carries both the current value and, appended to it, the choices allowed
        // for this component.
        if (shown && r.HasOrientationAndUValue())
            n.text = GetAdjacencyShortName(c.GetMedium()) + GetAllowedAdjacenciesText(&c);
        return;
    case FacesColumn::Count:
        // The count is a floating-point number and the column shows integers, so it is rounded and
        // not cut off.
        n.integer = shown ? int(RoundToDecimals(c.GetCount(), 0)) : 0;
        return;
    case FacesColumn::Tilt:
        if (shown && r.HasTilt())
            n.text = FormatText("%.1f°", {c.GetTilt()});
        return;
    case FacesColumn::SolarInside:
        return;
    case FacesColumn::SolarOutside:
        if (shown && r.HasOuterSolarAbsorption())
            n.text = Factor(r.m_glazing.m_radiation.solarOutside);
        return;
    case FacesColumn::EmissionInside:
        if (shown && r.HasInnerLongWaveExchange())
            n.text = Factor(r.m_glazing.m_radiation.longWaveInside);
        return;
    case FacesColumn::EmissionOutside:
        if (shown && r.HasOuterLongWaveExchange())
            n.text = Factor(r.m_glazing.m_radiation.longWaveOutside);
        return;
    case FacesColumn::Width:
        // A width of 0 means that none is given, for instance after an area was measured, and the
        // cell then stays without a number.
        if (shown && r.HasDimensions() && c.GetWidth() > 0.0)
            n.text = FormatDecimal(c.GetWidth());
        return;
    case FacesColumn::Height:
        if (shown && r.HasDimensions() && c.GetHeight() > 0.0)
            n.text = FormatDecimal(c.GetHeight());
        return;
    case FacesColumn::Area:
        n.number = shown && r.HasDimensions() ? c.GetArea() : 0.0;
        return;
    case FacesColumn::UValue:
        if (shown && r.HasOrientationAndUValue())
            n.text = c.GetUValueText();
        return;
    case FacesColumn::AdjacentTemperature:
        if (shown)
            n.text = r.GetAdjacentTemperatureChoices();
        return;
    case FacesColumn::GlassShare:
        n.integer = r.HasGlazingValues() ? Percent(c.GetGlassShare()) : 0;
        return;
    case FacesColumn::Shgc:
        if (shown && r.HasGlazingValues())
            n.text = r.m_glazing.GetSHGCRangeText();
        return;
    case FacesColumn::Iac:
        // Shows the effective value, for which the building is passed along, and not the record's
        // own m_iac. The convective share below is handled in the same way.
        n.integer = shown && r.HasGlazingValues() ? Percent(r.m_glazing.GetEffectiveIAC(building)) : 0;
        return;
    case FacesColumn::ConvectiveShare:
        n.integer =
            shown && r.HasGlazingValues() ? Percent(r.m_glazing.GetEffectiveConvectiveShare(building)) : 0;
        return;
    case FacesColumn::ExternalShading:
        if (shown && r.HasGlazingValues() && building) {
            const int number = r.m_glazing.m_shadingConfigNumber;
            // -1 stands for no configuration: the current part stays empty and only the choices
            // follow. Otherwise the number is put into the translated short name. The last choice,
            // behind the "|", is the one for adding a configuration.
            n.text = number == -1 ? "" : FormatText(T("@Verschattungskonfiguration@VK1!%d"), {number});
            n.text += building->m_shadingConfigs.GetChoiceListText() + "|" + T("hinzufügen");
        }
        return;
    case FacesColumn::Messages:
        // The image number is 1 when there are neither errors nor warnings, and 0 as soon as there
        // is one of either.
        n.integer = c.GetErrorCount() + c.GetWarningCount() == 0 ? 1 : 0;
        return;
    }
}

// Works from the general to the particular: first everything is open, then each column follows the
// abilities of the record, and last come the limits for inserted components and surface heating.
// These two must stay at the end, as the assignments before them would open the cells again.
void CFacesDlg::UpdateRowEditability(int row, CQnBauteil& component)
{
    auto* record = dynamic_cast<KXBauteilDaten*>(component.GetRecord(KX_BT_DATEN));
    const KXGebDaten* building = Building();
    // A component without its record is reported, while a missing building or grid only ends the
    // method quietly.
    ReportNullPointer(record);
    grid::GridControl* g = GetGrid();
    if (!record || !building || !g)
        return;
    const KXBauteilDaten& r = *record;
    const int type = int(component.GetComponentType());
    const bool glazed = r.HasGlazingValues();
    bool editable[kFacesColumnCount] = {};
    // Fills up to, but not including, the messages column, which thereby stays read-only. The
    // designation is not restricted further down, so it can be edited in each row.
    std::fill(editable, editable + int(FacesColumn::Messages), true);
    // Types 8 and 9 get tilts of 180° and 0° from their type defaults; such horizontal faces have
    // no compass direction to enter.
    editable[1] = r.HasOrientationAndUValue() && type != 8 && type != 9 && type != 13;
    editable[2] = editable[12] = r.HasOrientationAndUValue();
    editable[4] = r.HasTilt();
    // The inner solar absorption is not used, as its tool tip says, and FillCell leaves the cell
    // without a value.
    editable[5] = false;
    editable[6] = r.HasOuterSolarAbsorption();
    editable[7] = r.HasInnerLongWaveExchange();
    editable[8] = r.HasOuterLongWaveExchange();
    // Count, width, height and area go together: they are open only for a component that has
    // dimensions.
    editable[3] = editable[9] = editable[10] = editable[11] = r.HasDimensions();
    editable[13] = r.HasSelectableAdjacentTemperature();
    editable[14] = editable[15] = editable[18] = glazed;
    // While the project overrides the value, an entry here would have no effect on what the cell
    // shows, so it is locked. The option line in HelpText tells the user the reason.
    editable[16] = glazed && building->m_useGlobalIac == 0;
    editable[17] = glazed && building->m_useGlobalConvectiveShare == 0;
    // AlignInsertedComponents passes the medium and the temperature condition of the parent on to
    // the inserted component, so an entry of its own would be overwritten.
    if (component.GetParentComponent())
        editable[2] = editable[4] = editable[13] = false;
    if (component.IsUsedForSurfaceHeating())
        editable[3] = false; // the plant was laid out for this many pieces
    for (int column = 0; column < kFacesColumnCount; ++column)
        g->SetCellEditable(column, row, editable[column]);
}

// The row must have a component, which is used without a test. The U-value and the adjacent
// temperature need its record as well.
std::string CFacesDlg::HelpText(int column, const Row& row) const
{
    const std::string hint = T("siehe auch F8");
    const KXGebDaten* building = Building();
    // Builds the extra line that names a project option, used where such an option overrides the
    // value of the cell.
    auto option = [this](std::string_view name) {
        return "\n" + T("Option ") + "\"" + T(name) + "\"" + T(" im Projekt aktiviert.");
    };
    const CQnBauteil& c = *row.component;
    switch (FacesColumn(column)) {
    case FacesColumn::Designation:
        return T("Bauteiltyp") + "\n" + hint;
    case FacesColumn::Orientation:
        return T("Himmelsrichtung (0...360°)");
    case FacesColumn::Adjacency:
        return T("Bauteil grenzt an...") + "\n" + GetAdjacencyText(c.GetMedium(), false) + "\n" + hint;
    case FacesColumn::Count:
        return T("Anzahl der Bauteile");
    case FacesColumn::Tilt:
        return T("Neigung der Fläche von 0° (horizontal) ... 90° (vertikal)");
    case FacesColumn::SolarInside:
        return T("Nicht verwendet");
    case FacesColumn::SolarOutside:
        return T("Solare Absorption der Außenfläche");
    case FacesColumn::EmissionInside:
        return T("Absorption / Emission der Fläche für den langwelligen Strahlungsaustausch");
    case FacesColumn::EmissionOutside:
        return T(
            "Absorptions- / Emissionsfaktor der Außenfläche für den Strahlungsaustausch mit der Umgebung");
    case FacesColumn::Width:
        return FormatText("%s = %.2f%s\n%s",
                          {T("Breite"), c.GetWidth(), "m",
                           CurrentHostDialogs().OffersInteractiveInput() ? T("siehe auch F8/F9") : hint});
    case FacesColumn::Height:
        return FormatText("%s = %.2f %s\n%s", {T("Höhe"), c.GetHeight(), "m", hint});
    case FacesColumn::Area:
        return AreaHelp(c);
    case FacesColumn::UValue:
        return UValueHelp(row);
    case FacesColumn::AdjacentTemperature:
        return AdjacentTemperatureHelp(row);
    case FacesColumn::GlassShare:
        return T("Glasflächenanteil");
    case FacesColumn::Shgc:
        return T("Transmissivität des Fensters (Solar Heat Gain Coefficient)");
    case FacesColumn::Iac:
        return T("interne Verschattung (Internal Shading)") +
               (building && building->m_useGlobalIac ? option("IAC global überschreiben") : "");
    case FacesColumn::ConvectiveShare:
        return T("Konvektiv-Anteil der Solaren Transmission") +
               (building && building->m_useGlobalConvectiveShare ? option("a(konv) global überschreiben")
                                                                 : "");
    case FacesColumn::ExternalShading:
        return T("externe Verschattung (External Shading)");
    case FacesColumn::Messages:
        return T("Anzeige Eingabefehler");
    }
    // Reached only with a column number that has no case above.
    return {};
}

std::string CFacesDlg::AreaHelp(const CQnBauteil& c) const
{
    const double area = c.GetArea();
    std::string text = FormatText("%s = %.2f %s", {T("Fläche"), area, "m²"});
    // The second area appears only where it is given and differs from the first, so that the same
    // number is not shown twice.
    if (c.GetPartialArea() > 0.0 && c.GetPartialArea() != area)
        text += FormatText("\n%s = %.2f %s", {T("Fläche'"), c.GetPartialArea(), "m²"});
    const int type = int(c.GetComponentType());
    const double share = c.GetGlassShare();
    // Splits the area into glass and frame, which add up to the whole: 4 m² with a glass share of
    // 0.75 give 3.00 m² of glass and 1.00 m² of frame. With a share of 1 there is no frame and
    // both lines are left out.
    if ((type == 1 || type == 12) && share < 1.0) {
        const std::string format = "\n1!%s = 2!%.2f 3!%s";
        text += FormatText(format, {T("Glasflächenanteil"), area * share, "m²"});
        text += FormatText(format, {T("Rahmenflächenanteil"), area * (1.0 - share), "m²"});
    }
    return CurrentHostDialogs().OffersInteractiveInput() ? text + "\n" + T("siehe auch F9") : text;
}

// Puts together up to three parts: the name of the layered component, three U-values that differ
// in the surface resistances counted in, and the coefficients of the building behind them.
std::string CFacesDlg::UValueHelp(const Row& row) const
{
    const CQnBauteil& c = *row.component;
    std::string text;
    double number = 0.0;
    const Construction* construction = c.GetDocument().FindConstruction(c.GetUValueText());
    // A text that reads as a number is itself the U-value, even if a construction had that name:
    // "1" gets no heading, the name of a known construction does.
    if (!ParseNumber(c.GetUValueText(), number) && construction)
        text = FormatText(T("Schichtbauteil 1!%s: ") + "\"2!%s\"",
                          {construction->shortDesignation, c.GetUValueText()}) +
               "\n";
    double layers = 0.0, convection = 0.0, resistances = 0.0;
    row.record->ComputeUValues(layers, convection, resistances);
    const std::string unit = T("@Einheit@W/(m²K)");
    const std::string format = "1!%s = 2!%.2f 3!%s";
    text += FormatText(format, {T("U-Wert ohne Wärmeübergangswiderstände"), layers, unit}) + "\n";
    text += FormatText(format, {T("U-Wert nur mit Konvektionskoeffizienten"), convection, unit}) + "\n";
    text += FormatText(format, {T("U-Wert mit Wärmeübergangswiderständen"), resistances, unit});
    // Without a building there are no coefficients to show, and the tool tip ends with the three
    // U-values.
    if (const KXGebDaten* building = Building()) {
        float hi = 0.0f, ho = 0.0f; // W/(m²K)
        double ri = 0.0, ro = 0.0;  // (m²K)/W
        // Asked with the medium as well as the type, whereas the surface resistances below depend
        // on the type alone.
        building->m_convectionCoefficients.GetForComponent(c.GetComponentType(), Medium(c.GetMedium()), hi,
                                                           ho);
        building->m_surfaceResistances.GetForComponent(c.GetComponentType(), ri, ro);
        const std::string pair = "\n1!%s = 2!%.2f/3!%.2f 4!%s";
        text += FormatText(pair, {T("@Konvektionskoeffizienten@hci/hco"), double(hi), double(ho), unit});
        text += FormatText(pair, {T("@Wärmeübergangswiderstände@Rsi/Rse"), ri, ro, T("@Einheit@(m²K)/W")});
    }
    return text + "\n" + T("siehe auch F8");
}

// The cases without a profile of their own return early: the same room shows its calculated air
// temperatures, and the two adiabatic modes explain themselves. Only what remains describes the
// temperature profile.
std::string CFacesDlg::AdjacentTemperatureHelp(const Row& row) const
{
    std::string text = T("Temperatur an der Rückseite des Bauteils");
    KXBauteilDaten& r = *row.record;
    const KXGebDaten* building = Building();
    // Tested before the mode, so that with this medium the stored mode plays no part in the text.
    if (row.component->GetMedium() == int(Medium::SameRoom)) {
        text += "\n" + T("Lufttemperatur dieses Raums");
        const auto* room = dynamic_cast<const KXRaumDaten*>(GetData());
        // The conditional expression may create a temporary series; the const reference keeps it
        // alive until the end of the block.
        const auto& air = room ? room->m_results[ResultArray::AirTemperature] : HourlyLoadResults::Series{};
        // Writes either all 24 hours or none: with fewer than 24 results, as before a calculation,
        // only the heading remains. The lines run in displayed hours, and each is converted to the
        // hour under which the result is stored.
        for (int line = 0; room && line < 24 && air.size() >= 24; ++line)
            text += FormatText("\n%.1f", {double(air[std::size_t(DisplayHourToCalcHour(building, line))])});
        return text;
    }
    if (r.m_adjacentMode == int(AdjacentTemperatureMode::AdiabaticBack))
        return text + "\n" + T("Dieses Bauteil verhält sich auf der Außenseite adiabat.") + "\n" +
               T("Es findet kein Wärmeaustausch mit dem angrenzenden Raum statt.");
    if (r.m_adjacentMode == int(AdjacentTemperatureMode::AdiabaticSymmetric))
        return text + "\n" + T("Dieses Bauteil verhält sich adiabat.") + "\n" +
               T("An der Rückseite des Bauteils liegt dieselbe Temperatur und Strahlung an wie innen.");
    // The hours as they stand while they fit a tool tip's line, else the range, else "variabel";
    // counted in characters, so that each "°" counts once.
    std::string profile = r.GetAdjacentTemperatureProfile().Describe(true, false);
    // Exactly 50 characters still pass. With 51 the range is tried, and if that has more than 30,
    // only the word remains.
    if (Utf8Length(profile) > kLongestHours) {
        profile = r.GetAdjacentTemperatureProfile().Describe(true, true);
        if (Utf8Length(profile) > kLongestRange)
            profile = T("variabel");
    }
    return text + "\n" + r.GetAdjacentTemperatureModeText() + ":" + "\n" + profile;
}
