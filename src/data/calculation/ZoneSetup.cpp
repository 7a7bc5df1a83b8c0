/*
 * Fills a WdZone from the records of building and room, with LoadZoneSiteAndClimate running the
 * steps in order. Switches, radiation options and climate come first, because the diagnostic log
 * prints the site values as the zone holds them. Method, thresholds, set points and log names
 * follow. The internal gains come last: they are summed per hour over the load groups, and their
 * radiant parts are then divided by the zone's inside area.
 */
#include "calculation/ZoneSetup.h"

#include "calculation/RadiationSetup.h"

#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/RoomLoads.h"

#include "CProElement.h"
#include "Checks.h"
#include "FileNames.h"
#include "FormatText.h"
#include "LogRegistry.h"
#include "LogRows.h"
#include "zone/WdZone.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kStartThreshold = 0.1;
constexpr double kSmallestThreshold = 1e-15;
constexpr int kDefaultDesignDay = 21; ///< of the month, when the day is not set

void TakeSwitches(const KXGebDaten& building, WdZone& zone)
{
    zone.SetTolerance(building.m_precision);
    // The flags are matched by position, so they must stay in the order of the fields of
    // m_excluded; two swapped flags would still compile.
    zone.m_excluded = {building.m_solarRadiationOff != 0, building.m_peopleOff != 0,
                       building.m_lightingOff != 0,       building.m_machinesOff != 0,
                       building.m_infiltrationOff != 0,   building.m_massFlowsOff != 0,
                       building.m_thermalCapacityOff != 0};
    zone.m_externalShading = {building.m_eacThresholdOn != 0, building.m_eacThreshold};
    zone.m_internalShading = {building.m_iacThresholdOn != 0, building.m_iacThreshold};
    zone.m_groundReflectance = building.m_groundReflectance;
    zone.m_solarModel = building.m_solarModel;
}

void ConfigureRoomRadiation(const KXGebDaten& building, const KXRaumDaten& room, WdZone& zone)
{
    // The file path stays empty for a room without diagnostics, while the channel name is passed
    // either way.
    const bool diagnostic = room.m_diagnostic;
    ::ConfigureRadiation({diagnostic, SolarLogChannel(room),
                          diagnostic ? room.MakeLogFileName(kSolarLogTitle) : std::filesystem::path(),
                          building.m_solarTimeMode, building.m_solarModel, building.m_solarStepsPerHour},
                         zone.Sun());
}

void TakeSiteAndDay(const ClimateSetting& climate, WdZone& zone)
{
    const ClimateDay& day = climate.m_designDay;
    zone.m_month = day.GetMonth();
    // A stored day of 0 becomes the 21st; the month is taken as stored.
    zone.m_day = day.GetDay() > 0 ? day.GetDay() : kDefaultDesignDay;
    zone.m_latitude = climate.m_site.m_latitude;
    zone.m_longitude = climate.m_site.m_longitude;
    zone.m_timeZone = climate.m_site.m_timeZone;
    // Negative stored values are raised to 0.
    zone.m_tauBeam = std::max(0.0f, day.GetStoredTauBeam());
    zone.m_tauDiffuse = std::max(0.0f, day.GetStoredTauDiffuse());
    // Without dry bulbs the zone keeps the outdoor temperatures it already holds.
    if (day.HasDryBulbs())
        for (int h = 0; h < 24; ++h)
            zone.TmpExtAir[h] = day.GetDryBulb(h);
}

void LogSiteAndClimate(const KXRaumDaten& room, const WdZone& zone)
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "Übernommene Orts-/Klimadaten:\nDatum: %d.%d DD.MM\nLängengrad: %.2f°, Breitengrad: %.2f°\n"
                  "Zeitzone: %+.0fh (GMT)\ntau beam: %.2f, tau diff: %.2f\n",
                  zone.m_day, zone.m_month, double(zone.m_longitude), double(zone.m_latitude),
                  double(zone.m_timeZone), double(zone.m_tauBeam), double(zone.m_tauDiffuse));
    std::vector<double> hours(24);
    // Index 0 is shown as hour 1, so the heading row runs from 1 to 24 above the 24 temperatures.
    for (int h = 0; h < 24; ++h)
        hours[h] = h + 1;
    LogRegistry().Write(
        room.m_logChannel,
        std::string(text) + "Zeit/Stunde:        " + FormatDoubleValuesRow(hours, 5, 0, "\t") +
            "\nAußen-Temperaturen: " + FormatDoubleValuesRow(zone.TmpExtAir, 5, 1, "\t") + "\n");
}

/// A power limit counts as set when it is at least 0.
bool IsSet(float limit)
{
    return limit >= 0.0f;
}

void TakeMethod(const KXRaumDaten& room, double floorArea, WdZone& zone)
{
    const CalculationKonfigData& settings = room.GetCalculationKonfigConst();
    // A stored number outside 0 to 2 leaves the zone's method as it was.
    if (const int method = int(settings.method); method >= 0 && method <= 2)
        zone.m_method = CalculationMethod(method);
    zone.m_targetOperative = settings.target == CalculationKonfigData::Target::OperativeTemperature;
    zone.SetAirWeightPercent(settings.airTemperatureWeight);
    // The absolute limit wins over the specific one, which is multiplied by the floor area: a
    // specific 50 on an area of 20 gives 1000. An absolute limit of exactly 0 counts as set and so
    // hides the specific one. With neither set the result is 0.
    const auto limit = [floorArea](float absolute, float specific) {
        return IsSet(absolute) ? absolute : IsSet(specific) ? float(specific * floorArea) : 0.0f;
    };
    // The zone holds the heating limit as a negative number and the cooling limit as a positive
    // one.
    zone.m_maxHeating = -limit(settings.heatingLimit, settings.heatingLimitSpecific);
    zone.m_maxCooling = limit(settings.coolingLimit, settings.coolingLimitSpecific);
}

void TakeSetpointsAndHours(KXRaumDaten& room, WdZone& zone)
{
    const bool heatingActive = room.IsHeatingSetpointActive() != 0;
    for (int h = 0; h < 24; ++h) {
        zone.TrgtTmpCool[h] = float(room.GetCoolingSetpoint().GetHourValue(h).GetCelsius());
        // With the heating set point inactive both targets are equal, so no band is left between
        // heating and cooling.
        zone.TrgtTmpHeat[h] = heatingActive ? float(room.GetHeatingSetpoint().GetHourValue(h).GetCelsius())
                                            : zone.TrgtTmpCool[h];
    }
    // Cleared first, so that a room without an operating profile ends with an empty list and not
    // with the hours of an earlier load.
    zone.m_operatingHours.clear();
    if (room.GetUseOperatingProfile()) {
        std::vector<int> hours;
        room.GetOperatingHours(hours);
        zone.m_operatingHours.assign(hours.begin(), hours.end());
    }
}

void TakeInternalGains(const KXGebDaten& building, RoomLoads& loads, float area, float volume, WdZone& zone)
{
    // The load groups share these arrays and add to them in turn, so they must start at zero, or
    // gains of an earlier load would stay in the sum.
    for (auto* gains : {&zone.QLoadsConv, &zone.qRadLW, &zone.qRadSW, &zone.Tavg, &zone.HV})
        gains->fill(0.0f);
    const std::pair<LoadType, int> groups[] = {{LoadType::Lighting, building.m_lightingOff},
                                               {LoadType::Machines, building.m_machinesOff},
                                               {LoadType::People, building.m_peopleOff},
                                               {LoadType::MassFlows, building.m_massFlowsOff}};
    for (const auto& [type, off] : groups)
        if (!off)
            loads.Get(type).AddHourlyGains(area, zone.qRadLW, zone.qRadSW, zone.QLoadsConv);
    // With infiltration switched off, Tavg and HV keep the zeros from above.
    if (!building.m_infiltrationOff)
        loads.Get(LoadType::Infiltration).AddHourlyInfiltrationGains(area, volume, zone.Tavg, zone.HV);
    // Must run before the division below, which uses the area it determines.
    zone.CalcTotalInsideArea();
    ReportUnintendedRoutine(zone.m_totalInsideArea > 0.0);
    for (int h = 0; h < 24; ++h) {
        const bool spread = zone.m_totalInsideArea > 0.0;
        // Radiant gains become values per inside area: 600 over an area of 120 gives 5. The
        // convective gains stay totals. Without any area the radiant gains are set to 0 instead of
        // being divided by zero.
        zone.qRadLW[h] = spread ? float(zone.qRadLW[h] / zone.m_totalInsideArea) : 0.0f;
        zone.qRadSW[h] = spread ? float(zone.qRadSW[h] / zone.m_totalInsideArea) : 0.0f;
    }
}

} // namespace

std::string SolarLogChannel(const KXRaumDaten& room)
{
    return "SOL" + room.m_logChannel;
}

// Limits the value at both ends: 0.5 becomes 0.1, 0.02 stays, and 0 becomes 1e-15. Both
// comparisons are false for NaN, which therefore ends at the lower limit.
double StartThreshold(double stored)
{
    if (stored >= kStartThreshold)
        return kStartThreshold;
    return stored > kSmallestThreshold ? stored : kSmallestThreshold; // NaN too
}

void LoadZoneSiteAndClimate(KXRaumDaten* room, RoomLoads& loads, WdZone& zone)
{
    ReportNullPointer(room);
    if (!room)
        return;
    KXGebDaten* building = loads.GetBuilding();
    const Raum* element = room->GetRoomElement();
    ReportNullPointer(building);
    ReportNullPointer(element);
    // Up to here the zone is untouched, so a missing room, building or element leaves it exactly
    // as it was.
    if (!building || !element)
        return;
    TakeSwitches(*building, zone);
    ConfigureRoomRadiation(*building, *room, zone);
    TakeSiteAndDay(building->GetClimateSetting(), zone);
    // Logging comes after TakeSiteAndDay, so the text shows the values the zone really uses, such
    // as the 21st for an unset day.
    if (room->m_diagnostic) {
        LogSiteAndClimate(*room, zone);
        std::string settings;
        room->GetCalculationKonfigConst().GetDescription(settings);
        LogRegistry().Write(room->m_logChannel, settings + "\n");
    }
    zone.m_hasResults = room->m_hasResults;
    zone.m_diagnostic = room->m_diagnostic;
    const double area = element->GetFloorArea();
    TakeMethod(*room, area, zone);
    // Stored thresholds count only when the room has results; otherwise the run starts from 0.1.
    zone.m_thresholdInside = room->m_hasResults ? StartThreshold(room->m_thresholdInside) : kStartThreshold;
    zone.m_thresholdOutside = room->m_hasResults ? StartThreshold(room->m_thresholdOutside) : kStartThreshold;
    TakeSetpointsAndHours(*room, zone);
    zone.m_roomText = element->GetName();
    // The kernel's log files begin with the prefix: the host's texts go in only made safe.
    zone.m_logPrefix = MakeFileNameSafe(
        FormatText("%d - %s - %s - ",
                   {FmtPar(element->GetId()), FmtPar(element->GetShortName()), FmtPar(element->GetName())}));
    zone.m_logName = room->m_logChannel;
    zone.m_logFolder = room->MakeLogFileName("").parent_path();
    TakeInternalGains(*building, loads, float(area), float(element->GetVolume()), zone);
}
