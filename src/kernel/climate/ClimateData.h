#pragma once
// Everything loaded from one pair of climate files: a weather file (*.epw) and the statistics file
// (*.stat) of the same name in the same folder. The climate dialog, the project page and the
// climate-file check each hold one.

#include "climate/ClimateDay.h"
#include "climate/ClimateFileError.h"
#include "climate/ClimateLocation.h"
#include "climate/ClimateYear.h"
#include "climate/DesignDays.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

class ClimateData
{
public:
    ClimateData() = default;
    ClimateData(const ClimateData&) = delete; // the design days point into this object
    ClimateData& operator=(const ClimateData&) = delete;

    /// Result code 0; days, periods and monthly design days emptied, monthly tables, site and
    /// annual design conditions reset.
    void Clear();

    /// Reads name.epw and name.stat beside the path (either file of the pair may be given) and forms
    /// the annual design days. True on success; the code stays in GetResultCode. Every load starts
    /// from a cleared object, so nothing survives from the file before.
    bool LoadClimateFiles(const std::filesystem::path& path);

    /// The weather file's lines, numbered from 1: eight header records, then hourly records.
    ClimateFileError ReadEpwFile(std::span<const std::string> lines);
    /// The statistics file's lines: monthly optical depths, daily ranges and design tables.
    ClimateFileError ReadStatFile(std::span<const std::string> lines);

    ClimateFileError GetResultCode() const { return m_resultCode; }
    /// The text of the current code in the module's language.
    std::string GetErrorText() const;

    ClimateFileError m_resultCode = ClimateFileError::None;
    ClimateLocation m_site;
    ClimateExtremePeriod m_periods;
    ClimateYear m_year;
    ClimateDesignConditions m_designConditions{&m_year, &m_site};
    ClimateMonthlyDesignDays m_monthlyDesignDays{&m_year, &m_site};

private:
    struct HeaderState
    {
        bool hasLocation = false;
        bool hasDesignConditions = false;
    };

    ClimateFileError LoadFiles(const std::filesystem::path& path);
    ClimateFileError ReadHeaderRecord(const TextFields& record, int number, HeaderState& header);
    void ReadHourlyRecords(std::span<const std::string> lines);
    void KeepCompleteDays(std::vector<EpwDayHours>& hours);
    /// Every day takes the optical depths of its month.
    void TakeMonthlyOpticalDepths();
};
