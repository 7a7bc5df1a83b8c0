#pragma once
// The days of a weather file and the monthly statistics of its companion file, and the typical and
// extreme periods that the weather file names.

#include "climate/ClimateDay.h"
#include "climate/ClimateFileError.h"

#include <array>
#include <string>
#include <vector>

using MonthlyValues = std::array<float, 12>; ///< index month - 1

/// The monthly exceedance levels of the statistics file's design tables, in the order stored.
enum class MonthlyLevel : int
{
    Percent04 = 0,
    Percent2 = 1,
    Percent5 = 2,
    Percent10 = 3,
};
constexpr int kMonthlyLevels = 4;
constexpr std::array<double, kMonthlyLevels> kMonthlyLevelPercents = {0.4, 2.0, 5.0, 10.0};

class ClimateYear : public ClimateBase
{
public:
    static constexpr int kMonths = std::tuple_size_v<MonthlyValues>;

    ClimateYear() : ClimateBase("Y") { ResetMonthlyTables(); }

    /// -1 in both optical-depth tables (none read), 0 in all others.
    void ResetMonthlyTables();

    std::vector<ClimateDay> m_days; ///< one per calendar day read, 365 after a complete file

    MonthlyValues m_tauBeam{};         ///< clear-sky optical depth for beam irradiance
    MonthlyValues m_tauDiffuse{};      ///< clear-sky optical depth for diffuse irradiance
    MonthlyValues m_dryBulbRange{};    ///< mean daily dry-bulb range, K
    MonthlyValues m_dryBulbRangeAt5{}; ///< dry-bulb range coincident with the 5 % dry bulb, K
    MonthlyValues m_wetBulbRangeAt5{}; ///< wet-bulb range coincident with the 5 % dry bulb, K
    /// Monthly design dry bulb and its mean coincident wet bulb by MonthlyLevel, °C.
    std::array<MonthlyValues, kMonthlyLevels> m_designDryBulb{};
    std::array<MonthlyValues, kMonthlyLevels> m_coincidentWetBulb{};
    /// The statistics file had its monthly design tables; without them no monthly design day can
    /// be formed.
    bool m_hasMonthlyDesignTables = false;
};

struct ClimatePeriod
{
    std::string name; ///< with ", " and the type appended when the type is not a number
    std::string start;
    std::string end;
};

class ClimateExtremePeriod
{
public:
    /// Reads "TYPICAL/EXTREME PERIODS": field 2 is the count, then name, type, start and end of each
    /// period, as far as the record reaches. Never fails.
    ClimateFileError ParseEpwPeriods(const TextFields& record);

    std::vector<ClimatePeriod> m_periods;
};
