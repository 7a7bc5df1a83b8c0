// The weather file's design conditions and hourly records.

#include "air/MoistAir.h"
#include "climate/ClimateDay.h"
#include "climate/DesignDays.h"
#include "climate/TextFields.h"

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

/// The format's marks of a missing value.
constexpr double kMissingTemperature = 99.9;  // °C
constexpr double kMissingHumidity = 999.0;    // %
constexpr double kMissingPressure = 999999.0; // Pa

std::optional<double> Value(const TextFields& record, int field, double missing)
{
    const std::optional<double> value = record.Number(field);
    return value == missing ? std::nullopt : value;
}

/// The station pressure, or the standard pressure when the record has none. The dew point from
/// relative humidity does not depend on it, as long as it exceeds the vapour pressure.
double StationPressure(const TextFields& record)
{
    const std::optional<double> pressure = Value(record, kPressureField, kMissingPressure);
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

/// The dew point of the record: given, or derived from dry bulb and relative humidity; none when
/// neither is possible.
std::optional<double> DewPoint(const TextFields& record, std::optional<double> dryBulb)
{
    if (const std::optional<double> dewPoint = Value(record, kDewPointField, kMissingTemperature))
        return dewPoint;
    const std::optional<double> humidity = Value(record, kRelativeHumidityField, kMissingHumidity);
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
    const std::optional<double> dryBulb = Value(record, kDryBulbField, kMissingTemperature);
    if (dryBulb) {
        m_dryBulbs[h] = float(*dryBulb);
        hours.dryBulb.set(h);
    }
    if (const std::optional<double> dewPoint = DewPoint(record, dryBulb)) {
        m_dewPoints[h] = float(*dewPoint);
        hours.dewPoint.set(h);
    }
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
