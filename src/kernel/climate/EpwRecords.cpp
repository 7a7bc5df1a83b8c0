// The weather file's design conditions and hourly records.

#include "air/MoistAir.h"
#include "climate/ClimateDay.h"
#include "climate/DesignDays.h"
#include "climate/TextFields.h"

#include <cmath>
#include <optional>

namespace {

/// Fields of an hourly record.
enum HourField : int
{
    kMonthField = 2,
    kDayField = 3,
    kHourField = 4,
    kDryBulbField = 7,
    kDewPointField = 8,
    kRelativeHumidityField = 9,
    kPressureField = 10, ///< station pressure, Pa; the last field needed
};

/// A value of an hourly record: the format's mark of a missing value and the limits it gives.
struct HourValue
{
    int field;
    double missing;
    double lowest;
    double highest;
};

constexpr HourValue kDryBulb{kDryBulbField, 99.9, -70.0, 70.0};           // °C
constexpr HourValue kDewPoint{kDewPointField, 99.9, -70.0, 70.0};         // °C
constexpr HourValue kHumidity{kRelativeHumidityField, 999.0, 0.0, 110.0}; // %
constexpr HourValue kPressure{kPressureField, 999999.0, 0.0, 999999.0};   // Pa

/// The value, or none when the field is empty, holds no number, the mark of a missing value or a
/// value outside the format's limits.
std::optional<double> Value(const TextFields& record, const HourValue& value)
{
    const std::optional<double> number = record.Number(value.field);
    if (!number || *number == value.missing || *number < value.lowest || *number > value.highest)
        return std::nullopt;
    return number;
}

/// The station pressure, or the standard pressure when the record has none. The dew point from
/// relative humidity does not depend on it, as long as it exceeds the vapour pressure.
double StationPressure(const TextFields& record)
{
    const std::optional<double> pressure = Value(record, kPressure);
    return pressure && *pressure > 0.0 ? *pressure : CMoistAir::kStandardPressure;
}

/// Fields of the cooling part of "DESIGN CONDITIONS", numbered as in files whose field 21 is "Cooling".
enum DesignField : int
{
    kCoolingField = 21,
    kHottestMonthField = 22,
    kDailyRangeField = 23,
    kDryBulbFields = 24,  ///< dry bulb and coincident wet bulb at 0.4, 1 and 2 %: 24..29
    kDewPointFields = 38, ///< every third field
    kEnthalpyFields = 47, ///< every second field
    kLastDesignField = 52,
};

constexpr double kDesignTemperatureLimit = 70.0; // °C, as for the hourly values

/// The dew point of the record: given, or derived from dry bulb and relative humidity; none when
/// neither is possible.
std::optional<double> DewPoint(const TextFields& record, std::optional<double> dryBulb)
{
    if (const std::optional<double> dewPoint = Value(record, kDewPoint))
        return dewPoint;
    const std::optional<double> humidity = Value(record, kHumidity);
    if (!humidity || !dryBulb)
        return std::nullopt;
    return CMoistAir(StationPressure(record)).GetDewPointFromTempPhi(*dryBulb, *humidity * 0.01);
}

} // namespace

bool ClimateDay::AcceptsEpwDate(int month, int day)
{
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    if (m_month == kNotSet || m_day == kNotSet) {
        m_month = month;
        m_day = day;
    }
    return month == m_month && day == m_day;
}

bool ClimateDay::AddEpwHourRecord(const TextFields& record, EpwDayHours& hours)
{
    const int hour = record.Int(kHourField);
    if (!record.Has(kPressureField) || hour < 1 || hour > kHoursPerDay ||
        !AcceptsEpwDate(record.Int(kMonthField), record.Int(kDayField)))
        return false;
    m_dryBulbs.resize(kHoursPerDay, 0.0f);
    m_dewPoints.resize(kHoursPerDay, 0.0f);
    const int h = hour - 1;
    const std::optional<double> dryBulb = Value(record, kDryBulb);
    if (dryBulb) {
        m_dryBulbs[h] = float(*dryBulb);
        hours.dryBulb.set(h);
    }
    if (const std::optional<double> dewPoint = DewPoint(record, dryBulb)) {
        m_dewPoints[h] = float(*dewPoint);
        hours.dewPoint.set(h);
    }
    hours.lines[h] = hours.line;
    return true;
}

ClimateFileError ClimateDesignConditions::ParseEpwDesignConditions(const TextFields& record)
{
    const int cooling = record.Find("Cooling");
    if (cooling == 0)
        return ClimateFileError::EmptyDesignFields;
    const auto field = [cooling](int number) { return number - kCoolingField + cooling; };

    for (int number = kHottestMonthField; number < kDryBulbFields + 2 * kLevels; ++number) {
        if (!record.Has(field(number)))
            return ClimateFileError::EmptyDesignFields;
        if (record.IsEmpty(field(number)))
            return number == kHottestMonthField ? ClimateFileError::EmptyMonth
                                                : ClimateFileError::EmptyDesignFields;
    }
    if (!record.Has(field(kLastDesignField)))
        return ClimateFileError::EmptyDesignFields;
    const int month = record.Int(field(kHottestMonthField));
    if (month < 1 || month > 12)
        return ClimateFileError::EmptyMonth;

    // Temperatures within the format's limits; a daily range is not below 0.
    const auto possible = [&](int number, double lowest) {
        const std::optional<double> value = record.Number(field(number));
        return value && *value >= lowest && std::abs(*value) <= kDesignTemperatureLimit;
    };
    if (!possible(kDailyRangeField, 0.0))
        return ClimateFileError::InvalidDesignValue;
    for (int number = kDryBulbFields; number < kDryBulbFields + 2 * kLevels; ++number)
        if (!possible(number, -kDesignTemperatureLimit))
            return ClimateFileError::InvalidDesignValue;

    m_hottestMonth = month;
    m_dailyRange = float(record.Double(field(kDailyRangeField)));
    for (int level = 0; level < kLevels; ++level) {
        m_dryBulb[level] = float(record.Double(field(kDryBulbFields + 2 * level)));
        m_wetBulb[level] = float(record.Double(field(kDryBulbFields + 2 * level + 1)));
        m_dewPoint[level] = float(record.Double(field(kDewPointFields + 3 * level)));
        m_enthalpy[level] = float(record.Double(field(kEnthalpyFields + 2 * level)));
    }
    return ClimateFileError::None;
}
