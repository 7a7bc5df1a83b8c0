// A weather file and its statistics file, read as the climate dialog reads a pair: the input is the
// weather file's text, a form feed, then the statistics file's text. A pair that loads must yield
// finite days, design days and monthly design days with no dew point above its dry bulb; no pair may
// raise a support report.

#include "FuzzSupport.h"

#include "climate/ClimateData.h"
#include "climate/DewPointLimit.h"

#include <array>

namespace {

bool DayIsFinite(const ClimateDay& day)
{
    return fuzz::AllFinite(day.GetDryBulbs()) && fuzz::AllFinite(day.GetDewPoints()) &&
           std::isfinite(day.GetTauBeam()) && std::isfinite(day.GetTauDiffuse()) &&
           !FirstImpossibleDewPointHour(day.GetDryBulbs(), day.GetDewPoints());
}

template <class Days> bool DaysAreFinite(const Days& days)
{
    for (const ClimateDay& day : days)
        if (!DayIsFinite(day))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::InstallDialogs(fuzz::SupportReports::Findings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [epw, stat] = fuzz::SplitAt(fuzz::AsText(data, size), '\f');
    fuzz::WriteFile("weather.stat", stat);
    ClimateData climate;
    if (!climate.LoadClimateFiles(fuzz::WriteFile("weather.epw", epw))) {
        fuzz::Require(!climate.GetErrorText().empty(), "a refused pair without an error text");
        return 0;
    }
    const ClimateLocation& site = climate.m_site;
    fuzz::Require(
        fuzz::AllFinite(std::array{site.m_latitude, site.m_longitude, site.m_timeZone, site.m_elevation}),
        "a non-finite site");
    fuzz::Require(DaysAreFinite(climate.m_year.m_days), "a non-finite day or a dew point above its dry bulb");
    fuzz::Require(DaysAreFinite(climate.m_designConditions.m_days),
                  "a non-finite design day or one with a dew point above its dry bulb");
    for (const double percent : kMonthlyLevelPercents) {
        climate.m_monthlyDesignDays.Build(percent);
        fuzz::Require(DaysAreFinite(climate.m_monthlyDesignDays.m_days), "a non-finite monthly design day");
    }
    return 0;
}
