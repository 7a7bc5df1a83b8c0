#pragma once
// Design days from a loaded weather file: three annual cooling design days from its design
// conditions and twelve monthly ones for a chosen exceedance. Each hour is the design temperature
// minus a fraction of the daily range, taken at the hour's apparent solar time (ASHRAE Handbook of
// Fundamentals 2013, chapter 14, fraction of daily temperature range).

#include "climate/ClimateDay.h"
#include "climate/ClimateFileError.h"

#include <array>
#include <vector>

class ClimateLocation;
class ClimateYear;

/// Fraction of the daily range at clock hour 1..24 on month and day (day 1..31, else the 21st), for
/// a site's longitude (degrees, east positive) and time zone (hours, east positive).
double GetDailyRangeFraction(int clockHour, double longitude, int month, int day, double timeZone);

/// 24 hours of T - R x fraction: the minimum T - R at solar hour 5, the maximum T at 14 and 15.
void BuildDesignDayProfile(DayProfile& profile, double designTemperature, double dailyRange, int month,
                           int day, double longitude, double timeZone);

/// The annual design conditions of a weather file's "DESIGN CONDITIONS" record.
class ClimateDesignConditions
{
public:
    enum Level : int
    {
        Percent04 = 0,
        Percent1 = 1,
        Percent2 = 2,
    };
    static constexpr int kLevels = 3;

    ClimateDesignConditions(const ClimateYear* year, const ClimateLocation* site) : m_year(year), m_site(site)
    {}
    ClimateDesignConditions(const ClimateDesignConditions&) = delete;
    ClimateDesignConditions& operator=(const ClimateDesignConditions&) = delete;

    /// All values 0 and the three days new; the pointers stay.
    void Reset();

    /// Reads the cooling part of the record, counting its fields from the one that says "Cooling"
    /// (field 21 in files before 2021): 22 hottest month, 23 mean daily range, 24..29 dry bulb and
    /// coincident wet bulb at 0.4, 1 and 2 %, 38/41/44 dew points, 47/49/51 enthalpies.
    ClimateFileError ParseEpwDesignConditions(const TextFields& record);

    /// Forms the three days of the hottest month (day left unset; users take the 21st).
    void BuildAnnualDesignDays(double longitude, double timeZone);

    int m_hottestMonth = 0;
    float m_dailyRange = 0.0f; ///< mean daily dry-bulb range of the hottest month, K
    std::array<float, kLevels> m_dryBulb{};
    std::array<float, kLevels> m_wetBulb{}; ///< mean coincident wet bulb
    std::array<float, kLevels> m_dewPoint{};
    std::array<float, kLevels> m_enthalpy{}; ///< kJ/kg, as the file gives it
    std::array<ClimateDay, kLevels> m_days;

private:
    const ClimateYear* m_year;
    const ClimateLocation* m_site;
};

/// Twelve design days, January first, for an exceedance that the user chooses.
class ClimateMonthlyDesignDays
{
public:
    ClimateMonthlyDesignDays(const ClimateYear* year, const ClimateLocation* site)
        : m_year(year), m_site(site)
    {}
    ClimateMonthlyDesignDays(const ClimateMonthlyDesignDays&) = delete;
    ClimateMonthlyDesignDays& operator=(const ClimateMonthlyDesignDays&) = delete;

    /// Forms the days at exceedance p in %, interpolated between the 0.4, 2, 5 and 10 % columns
    /// (the end column's value outside them); p outside (0, 100) is reported.
    void Build(double percent);
    void Clear() { m_days.clear(); }

    std::vector<ClimateDay> m_days;

private:
    const ClimateYear* m_year;
    const ClimateLocation* m_site;
};
