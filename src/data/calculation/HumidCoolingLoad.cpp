/*
 * Gathers the inputs of a room's moisture balance, runs it hour by hour and writes the outcome
 * into the room record. CalcHumidLoad collects vapour release, dew points and air temperatures in
 * one HumidityInputs, and CHumidityBalance then works each hour out in a HumidityBalanceState that
 * StoreHour copies into the series. The air temperatures are read from the room's own results, so
 * the heat balance has to be finished first. The tables of inputs and results are written for
 * diagnostic rooms, while the reasons for an early stop go to the log in either case.
 */
#include "calculation/HumidCoolingLoad.h"

#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/RoomLoads.h"

#include "CProElement.h"
#include "Checks.h"
#include "LogRegistry.h"
#include "LogRows.h"
#include "Physics.h"
#include "air/HumidityBalance.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kHours = 24;

// The floor area and volume scale the loads and air flows. roomAir owns nothing: it points into
// the room's results and stays null until CalcHumidLoad sets it, which has to happen before
// LogInputs and the hourly loop dereference it.
struct HumidityInputs
{
    double floorArea = 0.0;                             ///< m²
    double volume = 0.0;                                ///< m³
    std::vector<float> release;                         ///< kg/h of vapour, by hour
    DayProfile dewPoints{};                             ///< °C, outside
    const HourlyLoadResults::Series* roomAir = nullptr; ///< °C
};

void Log(const std::string& channel, std::string_view text)
{
    LogRegistry().Write(channel, text);
}

/// The air flows of one hour with their count, usage factor and usage profile applied, as for the
/// sensible load: a flow switched off brings no moisture.
std::vector<HumidityInflow> InflowsOfHour(const CInternalLoads& flows, const HumidityInputs& in, int hour)
{
    std::vector<HumidityInflow> inflows;
    for (int i = 0; i < flows.GetCount(); ++i) {
        // The list holds loads by their base type, so an entry of another kind yields null here
        // and is skipped.
        auto* flow = dynamic_cast<CInternalInfLoad*>(flows.GetAt(i));
        if (!flow)
            continue;
        // The usage factor is a percentage, the usage share a fraction: a count of 2 at 50 % with
        // a share of 0.5 gives 2 * 50 / 100 * 0.5 = 0.5.
        const double share = flow->m_count * flow->m_usageFactor / 100.0 * flow->UsageShare(hour);
        // Volume flow times density makes this a mass flow. A flow with a share of 0 stays in the
        // list with mass flow 0, so it carries no weight in the mixture.
        inflows.push_back({flow->GetSupplyTemperature().GetHourValue(hour).GetCelsius(),
                           flow->ResolvesTemperatureSourceTo(int(SettingSource::OutsideAir)),
                           double(flow->m_relativeHumidity),
                           flow->GetVolumeFlowD(in.floorArea, in.volume) * flow->m_density * share});
    }
    return inflows;
}

// The order is minimum before maximum, relative before absolute; the braces assign by position, so
// a change in HumidityLimits has to be followed here.
HumidityLimits LimitsOf(const HumidityKonfigData& settings)
{
    return {settings.minRelativeHumidity, settings.maxRelativeHumidity, settings.minAbsoluteHumidity,
            settings.maxAbsoluteHumidity};
}

std::string Row(const char* label, std::span<const float> values, int width, int decimals)
{
    return std::string(label) + "\t" + FormatFloatValuesRow(values, width, decimals, "\t") + "\n";
}

// Works on a copy, so the stored series keep their units while the log shows others: 0.008 kg/kg
// times 1000 is printed as 8 g/kg.
std::vector<float> Scaled(std::span<const float> values, float factor)
{
    std::vector<float> scaled(values.begin(), values.end());
    for (float& value : scaled)
        value *= factor;
    return scaled;
}

// Hours are counted from 0 in the arrays and from 1 in the log: index 0 is shown as 1, index 23 as
// 24.
std::vector<float> ShownHours()
{
    std::vector<float> hours(kHours);
    for (int h = 0; h < kHours; ++h)
        hours[h] = float(h + 1);
    return hours;
}

// The pressure comes in Pa and is shown in mbar, so 101325 Pa appears as 1013. The room air row
// dereferences in.roomAir, which must be set by then.
void LogInputs(const std::string& channel, const ClimateLocation& site, double pressure,
               const HumidityInputs& in)
{
    char header[160];
    std::snprintf(header, sizeof header,
                  "Ortshöhe (Orts-/Klimadaten):\t%.0f m\nresult. Std.-Atmosph.-Druck:\t%.0f mbar\n",
                  double(site.m_elevation), pressure / 100.0);
    Log(channel, std::string(header) + "\nKumulierte Dampfabgaben aus Maschinen und Personenlasten:\n" +
                     Row("Zeit/h        :", ShownHours(), 5, 0) + Row("Dampf (kg/h)  :", in.release, 1, 4) +
                     "\n" + Row("Raumluft-Temp.:", *in.roomAir, 3, 2) +
                     Row("Taupunkt-Temp.:", in.dewPoints, 3, 2) +
                     "\nAnmerkung: Raumluft Temp. ergeben sich aus der Kühllastberechnung (Infiltration "
                     "berücksichtigt).\n"
                     "Taupunkt-Temp. kommen aus den Klimadaten.\n");
}

// Reads everything back from the room record, so it has to follow the hourly loop. The relative
// limits are stored as fractions and scaled by 100 here, whereas the resulting relative humidity
// is already stored in percent and is printed as it is.
void LogResults(const KXRaumDaten& room)
{
    const HourlyLoadResults& results = room.m_results;
    Log(HumidityLogChannel(room),
        "\nErgebnisse der Kühllastberechnung\n" + Row("Zeit/h                 :", ShownHours(), 5, 0) +
            "\nsich ergebende eingestellte Grenzen:\n" +
            Row("abs.Feuchte min (g/kg) :", Scaled(room.m_humidityRatioLow, 1000), 2, 3) +
            Row("abs.Feuchte max (g/kg) :", Scaled(room.m_humidityRatioHigh, 1000), 2, 3) +
            Row("rel.Feuchte min (Proz) :", Scaled(room.m_relativeHumidityLow, 100), 4, 1) +
            Row("rel.Feuchte max (Proz) :", Scaled(room.m_relativeHumidityHigh, 100), 4, 1) +
            "\nErgebnis:\n" + Row("abs.Feuchte Erg (g/kg) :", Scaled(room.m_humidityRatio, 1000), 2, 3) +
            Row("rel.Feuchte Erg (Proz) :", room.m_relativeHumidity, 4, 1) + "\nErgebnis:\n" +
            Row("Zeit/h                 :", ShownHours(), 5, 0) +
            Row("Feuchte Abzuf. (g/h)   :", Scaled(results[ResultArray::MoistureToRemove], 1000), 5, 0) +
            Row("Feuchte Hinzuf.(g/h)   :", Scaled(results[ResultArray::MoistureToAdd], 1000), 5, 0) +
            Row("Kühllast Entf. (W)     :", results[ResultArray::LatentDehumidification], 5, 0) +
            Row("Kühllast Bef.  (W)     :", results[ResultArray::LatentHumidification], 5, 0));
}

// Gives each series exactly 24 zeros, which both drops the values of an earlier calculation and
// lets StoreHour write by index without a size check. The moisture and latent-load arrays in
// m_results are not touched here; the room's preparation clears those.
void ResetSeries(KXRaumDaten& room)
{
    for (auto* series : {&room.m_humidityRatioHigh, &room.m_humidityRatioLow, &room.m_relativeHumidityHigh,
                         &room.m_relativeHumidityLow, &room.m_humidityRatio, &room.m_relativeHumidity})
        series->assign(kHours, 0.0f);
}

void StoreHour(KXRaumDaten& room, int h, const HumidityBalanceState& state)
{
    room.m_humidityRatioHigh[h] = float(state.xHigh);
    room.m_humidityRatioLow[h] = float(state.xLow);
    room.m_relativeHumidityHigh[h] = float(state.phiHigh);
    room.m_relativeHumidityLow[h] = float(state.phiLow);
    // The humidity that the room would reach by itself is held inside the band: with limits of
    // 0.006 and 0.012, a value of 0.015 is stored as 0.012 and 0.004 as 0.006. The upper limit is
    // applied last and wins if the two should cross.
    room.m_humidityRatio[h] = float(std::min(state.xHigh, std::max(state.xLow, state.xRoom)));
    // Held inside its band in the same way, then turned into percent: 0.72 with an upper limit of
    // 0.6 is stored as 60.
    room.m_relativeHumidity[h] = float(std::min(state.phiHigh, std::max(state.phiLow, state.phi)) * 100.0);
    HourlyLoadResults& results = room.m_results;
    // The sign of the flow selects the array. A flow of 0.5 is stored as moisture to remove with 0
    // to add; a flow of -0.2 is stored as moisture to add and keeps its minus sign.
    results[ResultArray::MoistureToRemove][h] = float(state.moistureFlow > 0.0 ? state.moistureFlow : 0.0);
    results[ResultArray::MoistureToAdd][h] = float(state.moistureFlow < 0.0 ? state.moistureFlow : 0.0);
    results[ResultArray::LatentDehumidification][h] = float(state.dehumidificationLoad);
    results[ResultArray::LatentHumidification][h] = float(state.humidificationLoad);
}

} // namespace

// The prefix keeps this log apart from the room's main log, whose channel is m_logChannel: channel
// 17 becomes FK17.
std::string HumidityLogChannel(const KXRaumDaten& room)
{
    return "FK" + room.m_logChannel;
}

void CalcHumidLoad(KXRaumDaten& room, RoomLoads& loads)
{
    // Comes before the first return, so that every early stop leaves zeros and not the humidity of
    // the previous calculation.
    ResetSeries(room);
    if (!room.m_hasResults || !room.IsHumidityBalanceEnabled())
        return;
    KXGebDaten* building = loads.GetBuilding();
    ReportNullPointer(building);
    const Raum* element = room.GetRoomElement();
    if (!building || !element)
        return;
    const std::string channel = HumidityLogChannel(room);
    const ClimateSetting& climate = building->GetClimateSetting();
    if (!climate.m_designDay.HasDewPoints())
        return Log(channel,
                   "In den Klimadaten stehen noch keine Feuchtkugel-/Taupunkttemperaturen. Dies führt zum "
                   "Abbruch der Feuchten Kühllastberechnung.");

    // The release starts as 24 zeros, because the machines and the people below both put their
    // vapour into this one vector.
    HumidityInputs in{float(element->GetFloorArea()), float(element->GetVolume()),
                      std::vector<float>(kHours)};
    if (!building->m_machinesOff)
        loads.Get(LoadType::Machines).AddHourlyVapour(in.floorArea, in.volume, in.release);
    if (!building->m_peopleOff)
        loads.Get(LoadType::People).AddHourlyVapour(in.floorArea, in.volume, in.release);
    // Tested before the list of flows, so that a switched-off infiltration is reported as such
    // even if the room has no flows either.
    if (building->m_infiltrationOff)
        return Log(channel,
                   "Infiltrationslast deaktiviert. Dies führt zum Abbruch der Feuchten Kühllastberechnung.");
    const CInternalLoads& flows = loads.Get(LoadType::Infiltration);
    if (flows.GetCount() == 0)
        return Log(
            channel,
            "Keine Infiltrationslasten gefunden. Dies führt zum Abbruch der Feuchten Kühllastberechnung.");

    // The site's elevation sets the air pressure, and the balance keeps this one pressure for all
    // hours.
    const double pressure = StandardAtmospherePressure(climate.m_site.m_elevation); // Pa
    const CHumidityBalance balance(pressure);
    climate.m_designDay.GetDewPointProfile(in.dewPoints);
    // Points at the stored series without copying it. StoreHour writes to other arrays of the same
    // results, so the temperatures stay unchanged during the loop.
    in.roomAir = &room.m_results[ResultArray::AirTemperature];
    if (room.m_diagnostic)
        LogInputs(channel, climate.m_site, pressure, in);
    const HumidityLimits limits = LimitsOf(room.GetHumidityKonfig());
    for (int h = 0; h < kHours; ++h) {
        // A fresh state for each hour: no moisture is carried over from one hour to the next, so
        // each hour is balanced on its own.
        HumidityBalanceState state;
        const double tRoom = (*in.roomAir)[h];
        // The order of the three calls matters: the band goes into the state first, then the
        // inflows are mixed with the hour's vapour, and the result needs both the mixture and the
        // state filled so far.
        balance.CalcHumidityBand(limits, tRoom, in.dewPoints[h], state);
        const std::vector<HumidityInflow> inflows = InflowsOfHour(flows, in, h);
        const InflowHumidity mixed =
            balance.CalcInflowHumidity(inflows, in.release[h], in.dewPoints[h], state);
        balance.CalcHumidityResult(tRoom, in.release[h], mixed, state);
        StoreHour(room, h, state);
    }
    if (room.m_diagnostic)
        LogResults(room);
}
