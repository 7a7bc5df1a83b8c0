#include "climate/ClimateData.h"

#include "Checks.h"
#include "climate/TextFields.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <system_error>

namespace {

constexpr int kMonthsPerYear = ClimateYear::kMonths;

constexpr int kHeaderLines = 8;
constexpr int kDaysPerYear = 365;

enum class HeaderRecord
{
    Location,
    DesignConditions,
    Periods,
    Skipped,
    Unknown,
};

struct HeaderName
{
    std::string_view name;
    HeaderRecord record;
    int expectedLine; ///< 0: anywhere
};

constexpr HeaderName kHeaderNames[] = {
    {"LOCATION", HeaderRecord::Location, 1},
    {"DESIGN CONDITIONS", HeaderRecord::DesignConditions, 2},
    {"TYPICAL/EXTREME PERIODS", HeaderRecord::Periods, 3},
    {"GROUND TEMPERATURES", HeaderRecord::Skipped, 0},
    {"HOLIDAYS/DAYLIGHT SAVINGS", HeaderRecord::Skipped, 0},
    {"COMMENTS 1", HeaderRecord::Skipped, 0},
    {"COMMENTS 2", HeaderRecord::Skipped, 0},
    {"DATA PERIODS", HeaderRecord::Skipped, 0},
};

const HeaderName* FindHeader(std::string_view name)
{
    for (const HeaderName& header : kHeaderNames)
        if (header.name == name)
            return &header;
    return nullptr;
}

bool IsBlank(const std::string& line)
{
    return Trimmed(line).empty();
}

bool IsLeapDay(const ClimateDay& day)
{
    return day.GetMonth() == 2 && day.GetDay() == 29;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// folder/name.extension, or a file of that name whose extension differs only in case; none if
/// there is no such file.
std::optional<std::filesystem::path> FindCompanion(const std::filesystem::path& folder,
                                                   const std::string& name, std::string_view extension)
{
    std::error_code error;
    const std::filesystem::path exact = folder / (name + std::string(extension));
    if (std::filesystem::is_regular_file(exact, error))
        return exact;
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
        const std::filesystem::path& candidate = entry.path();
        if (candidate.stem() == name && EqualsIgnoringCase(candidate.extension().string(), extension) &&
            entry.is_regular_file(error))
            return candidate;
    }
    return std::nullopt;
}

} // namespace

void ClimateData::Clear()
{
    m_resultCode = ClimateFileError::None;
    m_site.Reset();
    m_periods.m_periods.clear();
    m_year.m_days.clear();
    m_year.ResetMonthlyTables();
    m_designConditions.Reset();
    m_monthlyDesignDays.Clear();
}

bool ClimateData::LoadClimateFiles(const std::filesystem::path& path)
{
    Clear();
    m_resultCode = LoadFiles(path);
    if (m_resultCode != ClimateFileError::None)
        return false;
    m_designConditions.BuildAnnualDesignDays(m_site.m_longitude, m_site.m_timeZone);
    return true;
}

ClimateFileError ClimateData::LoadFiles(const std::filesystem::path& path)
{
    if (path.empty())
        return ClimateFileError::InvalidPath;
    const std::string name = path.stem().string();
    const auto epw = FindCompanion(path.parent_path(), name, ".epw");
    if (!epw)
        return ClimateFileError::EpwNotFound;
    const auto stat = FindCompanion(path.parent_path(), name, ".stat");
    if (!stat)
        return ClimateFileError::StatNotFound;

    using Reader = ClimateFileError (ClimateData::*)(std::span<const std::string>);
    const std::pair<std::filesystem::path, Reader> files[] = {{*epw, &ClimateData::ReadEpwFile},
                                                              {*stat, &ClimateData::ReadStatFile}};
    for (const auto& [file, read] : files) {
        const auto lines = ReadWindows1252Lines(file);
        if (!lines)
            return ClimateFileError::NotLoaded;
        if (std::all_of(lines->begin(), lines->end(), IsBlank))
            return ClimateFileError::NoContent;
        if (const ClimateFileError code = (this->*read)(*lines); code != ClimateFileError::None)
            return code;
    }
    return ClimateFileError::None;
}

ClimateFileError ClimateData::ReadEpwFile(std::span<const std::string> lines)
{
    HeaderState header;
    auto line = lines.begin();
    for (int number = 0; line != lines.end() && number < kHeaderLines; ++line) {
        if (IsBlank(*line))
            continue;
        if (const ClimateFileError code = ReadHeaderRecord(TextFields(*line), ++number, header);
            code != ClimateFileError::None)
            return code;
    }
    if (!header.hasLocation)
        return ClimateFileError::MissingFields;
    if (!header.hasDesignConditions)
        return ClimateFileError::EmptyDesignFields;
    ReadHourlyRecords(std::span(line, lines.end()));
    return m_year.m_days.empty() ? ClimateFileError::NoDays : ClimateFileError::None;
}

ClimateFileError ClimateData::ReadHeaderRecord(const TextFields& record, int number, HeaderState& header)
{
    const HeaderName* name = FindHeader(Trimmed(record.Field(1)));
    ReportUnintendedRoutine(name && (name->expectedLine == 0 || name->expectedLine == number));
    switch (name ? name->record : HeaderRecord::Unknown) {
    case HeaderRecord::Location:
        header.hasLocation = true;
        return m_site.ParseEpwLocation(record);
    case HeaderRecord::DesignConditions:
        header.hasDesignConditions = true;
        return m_designConditions.ParseEpwDesignConditions(record);
    case HeaderRecord::Periods:
        return m_periods.ParseEpwPeriods(record);
    case HeaderRecord::Skipped:
    case HeaderRecord::Unknown:
        break;
    }
    return ClimateFileError::None;
}

void ClimateData::ReadHourlyRecords(std::span<const std::string> lines)
{
    std::vector<ClimateDay>& days = m_year.m_days;
    std::vector<EpwDayHours> hours;
    days.reserve(kDaysPerYear + 1);
    for (const std::string& line : lines) {
        if (IsBlank(line))
            continue;
        const TextFields record(line);
        if (days.empty() || !days.back().AddEpwHourRecord(record, hours.back())) {
            days.emplace_back();
            hours.emplace_back();
            days.back().AddEpwHourRecord(record, hours.back());
        }
    }
    KeepCompleteDays(hours);
}

void ClimateData::KeepCompleteDays(std::vector<EpwDayHours>& hours)
{
    std::vector<ClimateDay>& days = m_year.m_days;
    // A leap year's 29 February has no place in the design year; days that a malformed record
    // opened hold no hour at all.
    const auto drop = [&](auto&& unwanted) {
        size_t kept = 0;
        for (size_t i = 0; i < days.size(); ++i)
            if (!unwanted(days[i], hours[i])) {
                days[kept] = days[i];
                hours[kept++] = hours[i];
            }
        days.resize(kept);
        hours.resize(kept);
    };
    drop([](const ClimateDay& day, const EpwDayHours& given) {
        return IsLeapDay(day) || given.dryBulb.none();
    });
    ReportUnintendedRoutine(days.size() == kDaysPerYear);
    drop([](const ClimateDay&, const EpwDayHours& given) {
        const bool incomplete = !given.dryBulb.all();
        ReportUnintendedRoutine(!incomplete);
        return incomplete;
    });
    for (size_t i = 0; i < days.size(); ++i)
        if (!hours[i].dewPoint.all())
            days[i].ClearDewPoints();
}

namespace {

/// A line of a statistics block: the length of its label and the table it fills.
struct StatRow
{
    size_t labelLength;
    MonthlyValues* table;
};

/// A block of the statistics file, found by the start of a line. A block on its own line holds
/// its values there; the others skip the line after the label and read one row per line.
struct StatBlock
{
    std::string_view label;
    bool valuesOnLabelLine;
    std::vector<StatRow> rows;
    bool found = false;
};

/// The five characters that start at 1 + 6 k after the label hold month k + 1 (k = 0..11). False
/// when the line ends before the last month, as a cut file does.
bool ReadMonthlyValues(std::string_view values, MonthlyValues& table)
{
    constexpr size_t kColumnWidth = 6;
    constexpr size_t kValueWidth = 5;
    for (size_t k = 0; k < kMonthsPerYear; ++k) {
        const size_t start = 1 + kColumnWidth * k;
        const std::string_view text = start < values.size() ? values.substr(start, kValueWidth) : "";
        table[k] = float(ReadLeadingNumber(text).value_or(0.0));
    }
    return values.size() > 1 + kColumnWidth * (kMonthsPerYear - 1);
}

std::string_view WithoutLeadingBlanks(std::string_view line)
{
    const size_t start = line.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

std::string_view AfterLabel(std::string_view line, size_t labelLength)
{
    return labelLength < line.size() ? line.substr(labelLength) : std::string_view();
}

/// The four blocks of the statistics file that are read, in the order tau_b, tau_d, daily ranges,
/// monthly design temperatures; the numbers are the lengths of the row labels.
std::vector<StatBlock> StatBlocks(ClimateYear& year)
{
    std::vector<StatBlock> blocks = {
        {"taub (beam)", true, {{11, &year.m_tauBeam}}},
        {"taud (diffuse)", true, {{14, &year.m_tauDiffuse}}},
        {"- Monthly Drybulb and Wetbulb",
         false,
         {{7, &year.m_dryBulbRange}, {21, &year.m_dryBulbRangeAt5}, {21, &year.m_wetBulbRangeAt5}}},
        {"- Monthly Drybulb and Mean Coincident Wetbulb Temperatures", false, {}},
    };
    for (int level = 0; level < kMonthlyLevels; ++level) {
        blocks[3].rows.push_back({12, &year.m_designDryBulb[level]});
        blocks[3].rows.push_back({23, &year.m_coincidentWetBulb[level]});
    }
    return blocks;
}

/// Reads the block whose label stands on line i and moves i to its last line; false when its
/// lines or values run out.
bool ReadStatBlock(std::span<const std::string> lines, size_t& i, const StatBlock& block)
{
    if (block.valuesOnLabelLine) {
        const StatRow& row = block.rows.front();
        return ReadMonthlyValues(AfterLabel(WithoutLeadingBlanks(lines[i]), row.labelLength), *row.table);
    }
    const size_t first = i + 2; // the line after the label names the months
    if (first + block.rows.size() > lines.size())
        return false;
    for (size_t r = 0; r < block.rows.size(); ++r)
        if (!ReadMonthlyValues(AfterLabel(Trimmed(lines[first + r]), block.rows[r].labelLength),
                               *block.rows[r].table))
            return false;
    i = first + block.rows.size() - 1;
    return true;
}

/// The block that starts on the line and has not been read yet, or null.
StatBlock* NewBlockAt(std::string_view line, std::vector<StatBlock>& blocks)
{
    line = WithoutLeadingBlanks(line);
    for (StatBlock& block : blocks)
        if (!block.found && line.starts_with(block.label))
            return &block;
    return nullptr;
}

} // namespace

ClimateFileError ClimateData::ReadStatFile(std::span<const std::string> lines)
{
    std::vector<StatBlock> blocks = StatBlocks(m_year);
    const auto allFound = [&] {
        return std::all_of(blocks.begin(), blocks.end(), std::mem_fn(&StatBlock::found));
    };
    for (size_t i = 0; i < lines.size() && !allFound(); ++i)
        if (StatBlock* block = NewBlockAt(lines[i], blocks)) {
            block->found = true;
            if (!ReadStatBlock(lines, i, *block))
                return ClimateFileError::MissingFields;
        }

    m_year.m_hasMonthlyDesignTables = blocks[3].found;
    const bool opticalDepths = blocks[0].found && blocks[1].found;
    for (const StatBlock& tau : std::span(blocks).first(2))
        if (!tau.found)
            tau.rows.front().table->fill(-1.0f);
    TakeMonthlyOpticalDepths();
    if (!opticalDepths)
        return ClimateFileError::NoOpticalDepths;
    return blocks[2].found ? ClimateFileError::None : ClimateFileError::MissingFields;
}

void ClimateData::TakeMonthlyOpticalDepths()
{
    for (ClimateDay& day : m_year.m_days) {
        const int month = std::clamp(day.GetMonth(), 1, kMonthsPerYear);
        day.SetTauBeam(m_year.m_tauBeam[month - 1]);
        day.SetTauDiffuse(m_year.m_tauDiffuse[month - 1]);
    }
}
