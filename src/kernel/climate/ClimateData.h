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
    /// The text with the place in the files where the load stopped, when it names one.
    std::string GetErrorMessage() const;
    /// What the reader mended in the files of the last load, one sentence each in the module's
    /// language; empty for files without fault.
    const std::vector<std::string>& GetRepairs() const { return m_repairs; }

    ClimateFileError m_resultCode = ClimateFileError::None;
    ClimateLocation m_site;
    ClimateExtremePeriod m_periods;
    ClimateYear m_year;
    ClimateDesignConditions m_designConditions{&m_year, &m_site};
    ClimateMonthlyDesignDays m_monthlyDesignDays{&m_year, &m_site};

private:
    std::string m_errorPlace; ///< "Wetterdatei, Zeile 12, Feld 4"; empty when the code names no place
    std::vector<std::string> m_repairs;

    struct HeaderState
    {
        bool hasLocation = false;
        bool hasDesignConditions = false;
    };

    ClimateFileError LoadFiles(const std::filesystem::path& path);
    ClimateFileError ReadHeaderRecord(const TextFields& record, HeaderState& header);
    /// The hourly records from line index `first` on; a record that no weather file can hold
    /// refuses the file, a value that is missing is mended or its day dropped (MendDays).
    ClimateFileError ReadHourlyRecords(std::span<const std::string> lines, size_t first);
    /// Fills up to two missing hours of a day from its other hours, drops a day with more missing
    /// dry bulbs, leaves out the dew points of a day with more missing ones and lowers a dew point
    /// above its dry bulb to it; each rule that was needed adds a sentence to the repairs.
    void MendDays(std::vector<EpwDayHours>& hours);
    /// Every day takes the optical depths of its month.
    void TakeMonthlyOpticalDepths();
};
