// The room's result record after its calculation, its diagnostic rows, and where a failure of the
// zone is shown.

#include "calculation/RoomCalculation.h"

#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/RoomLoads.h"
#include "settings/KXAusPageInfo.h"

#include "CProElement.h"
#include "LogRegistry.h"
#include "LogRows.h"
#include "zone/WdZone.h"

#include <cmath>

namespace {

/// The three result arrays of a load list: total, radiative part, convective part.
struct GainArrays
{
    // Selects both the loads to sum and the building switch that can leave them out.
    LoadType list;
    // Radiative and convective parts add up to this total hour by hour, apart from float rounding,
    // because AddListGains splits each contribution between them.
    ResultArray total;
    ResultArray radiative;
    ResultArray convective;
};

// LogResults pairs entry i with its label i and puts the infiltration row before entry 3, so a
// change of order here must be followed there.
constexpr GainArrays kGainArrays[] = {
    {LoadType::Machines, ResultArray::MachinesGain, ResultArray::MachinesRadiative,
     ResultArray::MachinesConvective},
    {LoadType::People, ResultArray::PeopleGain, ResultArray::PeopleRadiative, ResultArray::PeopleConvective},
    {LoadType::Lighting, ResultArray::LightingGain, ResultArray::LightingRadiative,
     ResultArray::LightingConvective},
    {LoadType::MassFlows, ResultArray::MassFlowGain, ResultArray::MassFlowRadiative,
     ResultArray::MassFlowConvective},
};

// The default case carries the mass-flow switch, so a further load list would follow that switch
// until it gets a case of its own.
bool IsSwitchedOff(const KXGebDaten& building, LoadType type)
{
    switch (type) {
    case LoadType::Machines:
        return building.m_machinesOff != 0;
    case LoadType::People:
        return building.m_peopleOff != 0;
    case LoadType::Lighting:
        return building.m_lightingOff != 0;
    default:
        return building.m_massFlowsOff != 0;
    }
}

/// W of one load in full use: the same sensible gain that enters the heat balance.
double FullGain(const CInternalLoad& load, double floorArea)
{
    // The part per floor area is multiplied by the unit count as well. With 100 W per unit, 5
    // W/m², 20 m² and 2 units the gain is (100 + 5 * 20) * 2 = 400 W.
    if (const auto* heat = dynamic_cast<const CInternalHeatLoad*>(&load))
        return (heat->m_loadPerUnit + floorArea * heat->m_loadPerArea) * heat->GetUnitCount(floorArea);
    // Of a mass flow only the sensible load counts here, once per item.
    if (const auto* mass = dynamic_cast<const CInternalInfMassLoad*>(&load))
        return mass->GetSensibleLoad() * mass->m_count;
    // A load of any other class adds nothing to the gains.
    return 0.0;
}

// Adds to what the arrays already hold, so they must be cleared once before the first list;
// AddHourlyInternalGains does that.
void AddListGains(const CInternalLoads& list, const GainArrays& arrays, double floorArea,
                  HourlyLoadResults& results)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        const CInternalLoad& load = *list.GetAt(i);
        // Usage factor and convective share are percentages. 400 W at 50 % usage gives full = 200
        // W; in an hour with a usage share of 0.5, q is 100 W, and a convective share of 25 %
        // splits it into 25 W convective and 75 W radiative.
        const double full = FullGain(load, floorArea) * load.m_usageFactor / 100.0;
        const double convective = load.m_convectiveShare / 100.0;
        for (int h = 0; h < 24; ++h) {
            const float q = float(full * load.UsageShare(h));
            results[arrays.total][h] += q;
            results[arrays.radiative][h] += float((1.0 - convective) * q);
            results[arrays.convective][h] += float(convective * q);
        }
    }
}

// NaN and infinity become 0, so a 0 in a temperature row can also stand for a value that was not
// finite.
float Finite(double value)
{
    return std::isfinite(value) ? float(value) : 0.0f;
}

} // namespace

// Starts the result record afresh: first the gains of the load lists, which need only the room and
// the building, then the zone's values when a heat balance has produced them.
void RoomCalculation::AddHourlyInternalGains()
{
    HourlyLoadResults& results = m_room.m_results;
    // Comes before the early return, so a room without element or building record does not keep
    // the gains of an earlier run.
    results.Clear();
    const Raum* room = m_room.GetRoomElement();
    const KXGebDaten* building = m_loads.GetBuilding();
    if (!room || !building)
        return;
    results.m_floorArea = room->GetFloorArea();
    results.m_volume = room->GetVolume();
    for (const GainArrays& arrays : kGainArrays)
        if (!IsSwitchedOff(*building, arrays.list))
            AddListGains(m_loads.Get(arrays.list), arrays, results.m_floorArea, results);
    // This condition also guards m_zone, which TakeZoneResults dereferences without a test of its
    // own.
    if (m_room.m_procedure == int(CalculationProcedure::HeatBalance) && m_room.m_hasResults)
        TakeZoneResults();
}

// Needs an existing, calculated zone and freshly cleared results, because the absorbed solar load
// is summed onto the array.
void RoomCalculation::TakeZoneResults()
{
    HourlyLoadResults& results = m_room.m_results;
    const WdZone& zone = *m_zone;
    results.AddHourlyLoad(std::vector<double>(zone.Qhvac.begin(), zone.Qhvac.end()));
    results.AddAdjustedCoolingLoad(std::vector<double>(zone.QhvacFK.begin(), zone.QhvacFK.end()));
    for (int h = 0; h < 24; ++h) {
        results[ResultArray::AirTemperature][h] = Finite(zone.TmpZoneAir[h]);
        results[ResultArray::OperativeTemperature][h] = Finite(zone.TmpOperativ[h]);
        results[ResultArray::MeanRadiantTemperature][h] = Finite(zone.TSurfaceAvg[h]);
        results[ResultArray::SurfaceConvection][h] = float(zone.QConvByWall[h]);
        results[ResultArray::InfiltrationLoad][h] = float(zone.QLoadInf[h]);
        results[ResultArray::SolarTransmittedRadiative][h] = zone.QSolTrnsRad[h];
        results[ResultArray::SolarTransmittedConvective][h] = zone.QSolConv[h];
        // The total is the sum of the two parts above, which is why the log can show the
        // convective row as a share of it.
        results[ResultArray::SolarTransmitted][h] = zone.QSolTrnsRad[h] + zone.QSolConv[h];
    }
    // Surfaces of another kind than Outside are left out. The absorbed value is per m²: 50 W/m² on
    // 10 m² adds 500 W to that hour.
    for (int i = 0; i < zone.GetSurfaceCount(); ++i)
        if (const WdSurface& surface = zone.GetSurface(i); surface.kind == SurfaceKind::Outside)
            for (int h = 0; h < 24; ++h)
                results[ResultArray::SolarAbsorbedOutside][h] +=
                    surface.absorbedSolarOutside[h] * surface.Area;
    m_room.m_thresholdInside = zone.m_thresholdInside;
    m_room.m_thresholdOutside = zone.m_thresholdOutside;
}

void RoomCalculation::LogResults(const std::string& channel) const
{
    if (!LogRegistry().HasLog(channel))
        return;
    const HourlyLoadResults& results = m_room.m_results;
    std::vector<float> hours(24);
    // Hours are shown as 1 to 24, so index 0 appears under 1.
    for (int h = 0; h < 24; ++h)
        hours[h] = float(h + 1);
    const auto row = [](const char* label, std::span<const float> values) {
        return std::string(label) + FormatFloatValuesRow(values, 4, 0, "\t") + "\n";
    };
    const auto series = [&](const char* label, ResultArray array) { return row(label, results[array]); };
    LogRegistry().Write(
        channel, "\n...Berechnungs-Ergebnisse:\n\n" + row("Zeit/Stunde:                  ", hours) + "\n" +
                     series("Kuehllast in W:               ", ResultArray::CoolingLoad) +
                     series("Kuehllast (Bereinigt) in W:   ", ResultArray::AdjustedCoolingLoad) +
                     series("Lufttemperatur im Raum in °C: ", ResultArray::AirTemperature) +
                     series("Operative Temperatur in °C:   ", ResultArray::OperativeTemperature) + "\n");
    std::string gains;
    // The order must match kGainArrays.
    const char* const labels[] = {"Teillast durch Maschinen:     ", "Teillast durch Personen:      ",
                                  "Teillast durch Beleuchtung:   ", "Teillast durch Stoffdurchsatz:"};
    for (int i = 0; i < 4; ++i) {
        // Infiltration is a single row without radiative and convective parts, so it stands
        // outside the table and goes in just before the mass flows.
        if (i == 3)
            gains += series("Teillast durch Infiltration:  ", ResultArray::InfiltrationLoad) + "\n";
        gains += series(labels[i], kGainArrays[i].total) +
                 series("Radiativer Anteil:            ", kGainArrays[i].radiative) +
                 series("Konvektiver Anteil:           ", kGainArrays[i].convective) + "\n";
    }
    LogRegistry().Write(channel, gains);
    LogRegistry().Write(
        channel, series("Solare Leistung auf Außenw.:  ", ResultArray::SolarAbsorbedOutside) +
                     series("Transm. Leist. durch Fenster: ", ResultArray::SolarTransmitted) +
                     series("             davon Konvektiv: ", ResultArray::SolarTransmittedConvective) +
                     series("Konv. Leist. innerer Oberfl.: ", ResultArray::SurfaceConvection));
}
