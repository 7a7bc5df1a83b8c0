/*
 * Collects translated messages about a stored design day and its site. The dry bulbs and the dew
 * points are first held against the hourly limit, each giving at most one message for its first
 * bad hour. The two series are compared with each other only when both passed, while the elevation
 * is checked in either case.
 */
#include "climate/DesignDayCheck.h"

#include "climate/DewPointLimit.h"

#include "FormatText.h"
#include "ModuleTranslation.h"

#include <cmath>
#include <optional>

namespace {

// The German text itself is the key handed to TranslateText. The number before each exclamation
// mark matches the position of the value in the list given to FormatText, so that list must keep
// its order.
constexpr std::string_view kDryBulbOutside =
    "Orts-/Klimadaten: Der Auslegungstag hat in Stunde 1!%d eine Außentemperatur von 2!%g°C.";
constexpr std::string_view kDewPointOutside =
    "Orts-/Klimadaten: Der Auslegungstag hat in Stunde 1!%d eine Taupunkttemperatur von 2!%g°C.";
constexpr std::string_view kHourlyRange = "Es sind nur Werte zwischen -100.0 und 100.0 erlaubt.";
constexpr std::string_view kDewPointAboveDryBulb =
    "Orts-/Klimadaten: Die Taupunkttemperatur des Auslegungstages liegt in Stunde 1!%d mit 2!%.2f°C über "
    "der Außentemperatur von 3!%.2f°C. Bitte prüfen.";
constexpr std::string_view kElevationOutside =
    "Orts-/Klimadaten: Die Höhe des Standorts von 1!%g m liegt nicht zwischen 2!%g m und 3!%g m.";

bool WithinHourlyLimit(float celsius)
{
    return std::abs(celsius) <= DesignDayLimits::kHourlyTemperature; // false for NaN
}

std::optional<int> FirstHourBeyondLimit(const std::vector<float>& profile)
{
    for (std::size_t hour = 0; hour < profile.size(); ++hour)
        if (!WithinHourlyLimit(profile[hour]))
            return int(hour);
    return std::nullopt;
}

void AddHourlyFinding(std::vector<std::string>& findings, std::string_view key,
                      const std::vector<float>& profile)
{
    // Profile index 0 is shown as hour 1.
    if (const std::optional<int> hour = FirstHourBeyondLimit(profile))
        findings.push_back(FormatText(TranslateText(key), {*hour + 1, double(profile[std::size_t(*hour)])}) +
                           "\n" + TranslateText(kHourlyRange));
}

} // namespace

std::vector<std::string> FindImpossibleDesignDayValues(const ClimateSetting& setting)
{
    std::vector<std::string> findings;
    const ClimateDay& day = setting.m_designDay;
    AddHourlyFinding(findings, kDryBulbOutside, day.GetDryBulbs());
    AddHourlyFinding(findings, kDewPointOutside, day.GetDewPoints());
    // A value already named would otherwise be named twice: a dew point of 150 beside a dry bulb
    // of 20 gives the range message alone.
    if (findings.empty())
        if (const std::optional<int> hour =
                FirstImpossibleDewPointHour(day.GetDryBulbs(), day.GetDewPoints()))
            findings.push_back(
                FormatText(TranslateText(kDewPointAboveDryBulb),
                           {*hour + 1, double(day.GetDewPoint(*hour)), double(day.GetDryBulb(*hour))}));
    const double elevation = setting.m_site.m_elevation;
    // Written as a negated range so that a NaN elevation counts as outside; both bounds themselves
    // are accepted.
    if (!(elevation >= DesignDayLimits::kLowestElevation && elevation <= DesignDayLimits::kHighestElevation))
        findings.push_back(
            FormatText(TranslateText(kElevationOutside),
                       {elevation, DesignDayLimits::kLowestElevation, DesignDayLimits::kHighestElevation}));
    return findings;
}
