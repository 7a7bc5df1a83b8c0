// The room-by-room report's table of the room's building components and its loads at the peak hour.

#include "ReportFrame.h"
#include "ResultSections.h"
#include "RoomReportParts.h"

#include "CProElement.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "settings/RecordKeys.h"

#include "CDataTree.h"
#include "FormatText.h"
#include "Rounding.h"

#include <cmath>

namespace {

using Mode = AdjacentTemperatureMode;

double Percent(float fraction)
{
    return double(fraction) * 100.0;
}

/// A fraction as whole percent, rounded half away from zero.
int WholePercent(float fraction)
{
    return int(RoundToDecimalsFloat(fraction * 100.0f, 0));
}

std::string Orientation(const CQnBauteil& component)
{
    if (component.GetKind() == ComponentKind::Horizontal)
        return ReportText("@Horizontal@hor");
    if (component.GetOrientation() >= 0.0)
        return ReportNumber("%d", {int(component.GetOrientation())});
    return {};
}

std::string AdjacentTemperature(KXBauteilDaten& record)
{
    if (record.IsAdjacentTemperatureMode(int(Mode::OutsideAir)))
        return ReportText("@Außentemperaturen@AT");
    if (record.IsAdjacentTemperatureMode(int(Mode::AdiabaticSymmetric)))
        return ReportText("@Adiabat symmetrisch@AS");
    if (record.IsAdjacentTemperatureMode(int(Mode::AdiabaticBack)))
        return ReportText("@Adiabat Rückseite@AR");
    const temperature& profile = record.GetAdjacentTemperatureProfile();
    return profile.IsConstant() ? profile.Describe(true, true) : "VAR";
}

/// Whether the component's U-value is given with the surface resistances of its type (windows and
/// doors, whose values the project corrects), else with the convection coefficients.
bool TakesSurfaceResistances(const CQnBauteil& component, const KXGebDaten& building)
{
    double inside = 0.0;
    double outside = 0.0;
    building.m_surfaceResistances.GetForComponent(component.GetComponentType(), inside, outside);
    return inside + outside > 0.0;
}

/// What identifies the component: its designation, as the faces list shows it, followed by its name
/// when it has one of its own. Faces made from the examples have a designation alone.
std::string Identification(const CQnBauteil& component)
{
    const std::string& designation = component.GetShortName();
    const std::string& name = component.GetName();
    if (designation.empty() || name == designation)
        return name;
    return name.empty() ? designation : designation + " " + name;
}

void AddGlazing(CDataTree& row, const CQnBauteil& component, const KXBauteilDaten& record,
                const KXGebDaten& building)
{
    row.AddValue("SHGC", record.m_glazing.GetSHGCRangeText());
    row.AddValue("GLAS", component.GetGlassShare() * 100.0, "%.0f");
    row.AddValue("EAC", record.GetExternalShadingRangeText());
    row.AddValue("IAC", WholePercent(record.m_glazing.GetEffectiveIAC(&building)));
    row.AddValue("AKON", WholePercent(record.m_glazing.GetEffectiveConvectiveShare(&building)));
}

void AddComponent(CDataTree& table, const CQnBauteil& component, const RoomContext& c)
{
    CDataTree& row = table.AddChild();
    auto* record = dynamic_cast<KXBauteilDaten*>(component.GetRecord(KX_BT_DATEN));
    row.AddValue("BAUTEIL", Identification(component));
    row.AddValue("ANZAHL", component.GetCount(), "%.0f");
    row.AddValue("OR", Orientation(component));
    row.AddValue("NEIGUNG", component.GetTilt(), "%.0f");
    if (!record)
        return; // a child without the module's record shows its geometry alone
    const RadiationFactors& radiation = record->m_glazing.m_radiation;
    row.AddValue("EI", Percent(radiation.longWaveInside), "%.0f");
    row.AddValue("EA", Percent(radiation.longWaveOutside), "%.0f");
    row.AddValue("AI", "-");
    if (component.GetMedium() == int(Medium::OutsideAir))
        row.AddValue("AA", Percent(radiation.solarOutside), "%.0f");
    else
        row.AddValue("AA", "-");
    row.AddValue("BREITE", component.GetWidth(), "%.2f");
    row.AddValue("LAENGE", component.GetHeight(), "%.2f");
    row.AddValue("BFLAECHE", component.GetArea(), "%.2f");
    row.AddValue("NFLAECHE", component.GetNetArea(), "%.2f");
    row.AddValue("TEMPANGRENZ", AdjacentTemperature(*record));
    double layers = 0.0, convection = 0.0, resistances = 0.0;
    record->ComputeUValues(layers, convection, resistances);
    row.AddValue("UWERT", TakesSurfaceResistances(component, c.building) ? resistances : convection, "%.2f");
    if (record->HasGlazingValues())
        AddGlazing(row, component, *record, c.building);
}

} // namespace

void AddComponentSection(CDataTree& root, const RoomContext& c)
{
    CDataTree& node = root.AddChild().AddChild();
    AddRoomHeader(node, c);
    CDataTree& table = node.AddChild();
    for (const CQnBauteil* component : c.room.GetComponents())
        AddComponent(table, *component, c);
}

void AddPeakSection(CDataTree& root, const RoomContext& c)
{
    CDataTree& node = root.AddChild().AddChild();
    AddRoomHeader(node, c);
    AddPeakLoads(node.AddChild(), c.record.m_results, c.building, c.record.IsHumidityBalanceEnabled() != 0,
                 "keine Kühllast vorhanden");
}
