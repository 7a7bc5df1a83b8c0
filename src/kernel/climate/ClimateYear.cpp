/*
 * Puts the monthly tables back to their state before any are read, and turns a periods record into
 * name, start and end texts.
 */
#include "climate/ClimateYear.h"

#include "climate/TextFields.h"

#include <cctype>

void ClimateYear::ResetMonthlyTables()
{
    m_tauBeam.fill(-1.0f);
    m_tauDiffuse.fill(-1.0f);
    for (MonthlyValues* table : {&m_dryBulbRange, &m_dryBulbRangeAt5, &m_wetBulbRangeAt5})
        table->fill(0.0f);
    for (int level = 0; level < kMonthlyLevels; ++level) {
        m_designDryBulb[level].fill(0.0f);
        m_coincidentWetBulb[level].fill(0.0f);
    }
    m_hasMonthlyDesignTables = false;
}

ClimateFileError ClimateExtremePeriod::ParseEpwPeriods(const TextFields& record)
{
    constexpr int kCountField = 2;
    constexpr int kFieldsPerPeriod = 4; // name, type, start, end
    const int count = record.Int(kCountField);
    for (int period = 0; period < count; ++period) {
        // Period 0 begins at field 3 and period 1 at field 7; a count larger than the record holds
        // ends the loop at the first period whose fourth field is absent.
        const int first = kCountField + 1 + period * kFieldsPerPeriod;
        if (!record.Has(first + kFieldsPerPeriod - 1))
            break;
        ClimatePeriod entry{std::string(record.Field(first)), std::string(record.Field(first + 2)),
                            std::string(record.Field(first + 3))};
        const std::string_view type = record.Field(first + 1);
        // The cast keeps bytes above 0x7F from reaching isdigit as negative values, for which it
        // is undefined.
        if (type.empty() || !std::isdigit(static_cast<unsigned char>(type.front())))
            entry.name += ", " + std::string(type);
        m_periods.push_back(std::move(entry));
    }
    return ClimateFileError::None;
}
