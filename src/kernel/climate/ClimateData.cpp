#include "climate/ClimateData.h"

#include "FormatText.h"
#include "ModuleTranslation.h"
#include "climate/DewPointLimit.h"
#include "climate/TextFields.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <system_error>

namespace {

constexpr int kMonthsPerYear = ClimateYear::kMonths;

constexpr int kHeaderLines = 8;
constexpr int kDaysPerYear = 365;
/// The most hours of a value that a day may miss and still have them mended from its other hours.
constexpr int kMostMendedHours = 2;

constexpr std::string_view kWeatherFileName = "Wetterdatei";
constexpr std::string_view kStatFileName = "Statistikdatei";

/// "Wetterdatei, Zeile 12, Feld 4", in the module's language; without a field when it is 0.
std::string PlaceInFile(std::string_view file, int line, int field = 0)
{
    std::string place = TranslateText(file) + ", " + FormatText(TranslateText("Zeile %d"), {line});
    if (field > 0)
        place += ", " + FormatText(TranslateText("Feld %d"), {field});
    return place;
}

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
};

constexpr HeaderName kHeaderNames[] = {
    {"LOCATION", HeaderRecord::Location},
    {"DESIGN CONDITIONS", HeaderRecord::DesignConditions},
    {"TYPICAL/EXTREME PERIODS", HeaderRecord::Periods},
    {"GROUND TEMPERATURES", HeaderRecord::Skipped},
    {"HOLIDAYS/DAYLIGHT SAVINGS", HeaderRecord::Skipped},
    {"COMMENTS 1", HeaderRecord::Skipped},
    {"COMMENTS 2", HeaderRecord::Skipped},
    {"DATA PERIODS", HeaderRecord::Skipped},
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
    m_errorPlace.clear();
    m_repairs.clear();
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
        ++number;
        if (const ClimateFileError code = ReadHeaderRecord(TextFields(*line), header);
            code != ClimateFileError::None) {
            m_errorPlace = PlaceInFile(kWeatherFileName, int(line - lines.begin()) + 1);
            return code;
        }
    }
    if (!header.hasLocation)
        return ClimateFileError::MissingFields;
    if (!header.hasDesignConditions)
        return ClimateFileError::EmptyDesignFields;
    if (const ClimateFileError code = ReadHourlyRecords(lines, size_t(line - lines.begin()));
        code != ClimateFileError::None)
        return code;
    return m_year.m_days.empty() ? ClimateFileError::NoDays : ClimateFileError::None;
}

ClimateFileError ClimateData::ReadHeaderRecord(const TextFields& record, HeaderState& header)
{
    // A header record in another order than usual, or one of an unknown name, is read or skipped
    // as it stands: what a file holds is no fault of the program.
    const HeaderName* name = FindHeader(Trimmed(record.Field(1)));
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

namespace {

constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}; // with 29 February

/// The whole number of a field, or none when it holds another or none.
std::optional<int> WholeNumber(const TextFields& record, int field)
{
    const std::optional<double> value = record.Number(field);
    if (!value || *value != std::trunc(*value) || std::abs(*value) > 1e6)
        return std::nullopt;
    return int(*value);
}

} // namespace

ClimateFileError ClimateData::ReadHourlyRecords(std::span<const std::string> lines, size_t first)
{
    constexpr int kMonthField = 2;
    constexpr int kDayField = 3;
    constexpr int kHourField = 4;
    constexpr int kLastField = 10; // the station pressure
    std::vector<ClimateDay>& days = m_year.m_days;
    std::vector<EpwDayHours> hours;
    std::array<std::array<bool, 31>, kMonthsPerYear> seen{};
    days.reserve(kDaysPerYear + 1);
    const auto refuse = [&](ClimateFileError code, size_t index, int field) {
        m_errorPlace = PlaceInFile(kWeatherFileName, int(index) + 1, field);
        return code;
    };
    for (size_t i = first; i < lines.size(); ++i) {
        if (IsBlank(lines[i]))
            continue;
        const TextFields record(lines[i]);
        if (!record.Has(kLastField))
            return refuse(ClimateFileError::MissingFields, i, record.Count() + 1);
        const std::optional<int> month = WholeNumber(record, kMonthField);
        if (!month || *month < 1 || *month > kMonthsPerYear)
            return refuse(ClimateFileError::InvalidDate, i, kMonthField);
        const std::optional<int> day = WholeNumber(record, kDayField);
        if (!day || *day < 1 || *day > kDaysInMonth[*month - 1])
            return refuse(ClimateFileError::InvalidDate, i, kDayField);
        const std::optional<int> hour = WholeNumber(record, kHourField);
        if (!hour || *hour < 1 || *hour > ClimateDay::kHours)
            return refuse(ClimateFileError::InvalidHour, i, kHourField);
        if (days.empty() || days.back().GetMonth() != *month || days.back().GetDay() != *day) {
            bool& before = seen[*month - 1][*day - 1];
            if (before)
                return refuse(ClimateFileError::InvalidDate, i, kDayField);
            before = true;
            days.emplace_back();
            hours.emplace_back();
        }
        // A second record of an hour would silently replace the first.
        if (hours.back().lines[*hour - 1] != 0)
            return refuse(ClimateFileError::RepeatedHour, i, kHourField);
        hours.back().line = int(i) + 1;
        days.back().AddEpwHourRecord(record, hours.back());
    }
    // A leap year's 29 February has no place in the design year.
    for (size_t i = 0; i < days.size(); ++i)
        if (IsLeapDay(days[i])) {
            days.erase(days.begin() + std::ptrdiff_t(i));
            hours.erase(hours.begin() + std::ptrdiff_t(i));
            break;
        }
    if (days.size() != kDaysPerYear) {
        m_errorPlace = FormatText(TranslateText("Wetterdatei: %d von 365 Tagen"), {int(days.size())});
        return ClimateFileError::IncompleteYear;
    }
    MendDays(hours);
    return ClimateFileError::None;
}

namespace {

/// "21.07., Stunde 15 (Zeile 4719)": an hour of a day and the line of its record.
std::string HourText(const ClimateDay& day, int hour, int line)
{
    return FormatText(TranslateText("%02d.%02d., Stunde %d (Zeile %d)"),
                      {day.GetDay(), day.GetMonth(), hour + 1, line});
}

/// The line of an hour's record; for an hour without one, the line of the day's last record.
int LineOfHour(const EpwDayHours& given, int hour)
{
    return given.lines[hour] ? given.lines[hour] : given.line;
}

/// "21.07. (ab Zeile 4705)": a day and the line of its first record.
std::string DayText(const ClimateDay& day, const EpwDayHours& given)
{
    int line = 0;
    for (const int hourLine : given.lines)
        if (hourLine > 0 && (line == 0 || hourLine < line))
            line = hourLine;
    return FormatText(TranslateText("%02d.%02d. (ab Zeile %d)"), {day.GetDay(), day.GetMonth(), line});
}

/// How often one rule mended the file, and where it did so first.
class Repair
{
public:
    explicit Repair(std::string_view text) : m_text(text) {}

    void Add(std::string place)
    {
        if (m_count++ == 0)
            m_first = std::move(place);
    }

    /// Adds the sentence, in the module's language, when the rule was needed.
    void Tell(std::vector<std::string>& repairs) const
    {
        if (m_count > 0)
            repairs.push_back(FormatText(TranslateText(m_text), {m_count, m_first}));
    }

private:
    std::string_view m_text; ///< with the count and the first place
    int m_count = 0;
    std::string m_first;
};

/// Fills the hours that the file left out from the nearest given hours of the same day, straight
/// between the one before and the one after, or the one given when the other side has none. Returns
/// the hours filled.
std::vector<int> FillFromNeighbours(std::vector<float>& values,
                                    const std::bitset<std::tuple_size_v<DayProfile>>& given)
{
    std::vector<int> filled;
    for (int h = 0; h < ClimateDay::kHours; ++h) {
        if (given.test(h))
            continue;
        int before = h - 1;
        while (before >= 0 && !given.test(before))
            --before;
        int after = h + 1;
        while (after < ClimateDay::kHours && !given.test(after))
            ++after;
        if (before < 0)
            values[h] = values[after];
        else if (after >= ClimateDay::kHours)
            values[h] = values[before];
        else
            values[h] =
                values[before] + (values[after] - values[before]) * float(h - before) / float(after - before);
        filled.push_back(h);
    }
    return filled;
}

} // namespace

void ClimateData::MendDays(std::vector<EpwDayHours>& hours)
{
    Repair dryBulbs("Fehlende oder ungültige Trockentemperaturen aus den Nachbarstunden ergänzt: %d, "
                    "zuerst am %s.");
    Repair droppedDays(
        "Tage ausgelassen, denen mehr als zwei Trockentemperaturen fehlen: %d, zuerst der %s.");
    Repair dewPoints("Fehlende oder ungültige Taupunkte aus den Nachbarstunden ergänzt: %d, zuerst am %s.");
    Repair noDewPoints("Tage ohne Taupunkte, da ihnen mehr als zwei fehlen: %d, zuerst der %s.");
    Repair lowered("Taupunkte über der Trockentemperatur auf diese gesenkt: %d, zuerst am %s.");

    std::vector<ClimateDay>& days = m_year.m_days;
    size_t kept = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        ClimateDay& day = days[i];
        const EpwDayHours& given = hours[i];
        if (ClimateDay::kHours - int(given.dryBulb.count()) > kMostMendedHours) {
            droppedDays.Add(DayText(day, given));
            continue;
        }
        std::vector<float> dry = day.GetDryBulbs();
        for (const int h : FillFromNeighbours(dry, given.dryBulb))
            dryBulbs.Add(HourText(day, h, LineOfHour(given, h)));
        day.SetDryBulbProfile(dry);
        if (ClimateDay::kHours - int(given.dewPoint.count()) > kMostMendedHours) {
            noDewPoints.Add(DayText(day, given));
            day.ClearDewPoints();
        } else {
            std::vector<float> dew = day.GetDewPoints();
            for (const int h : FillFromNeighbours(dew, given.dewPoint))
                dewPoints.Add(HourText(day, h, LineOfHour(given, h)));
            for (int h = 0; h < ClimateDay::kHours; ++h)
                if (!IsPossibleDewPoint(dry[h], dew[h])) {
                    lowered.Add(HourText(day, h, LineOfHour(given, h)));
                    dew[h] = dry[h];
                }
            day.SetDewPointProfile(dew);
        }
        if (kept != i)
            days[kept] = day;
        ++kept;
    }
    days.resize(kept);
    for (const Repair* repair : {&dryBulbs, &droppedDays, &dewPoints, &noDewPoints, &lowered})
        repair->Tell(m_repairs);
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
    int line = 0; ///< of the label, from 1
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
            block->line = int(i) + 1;
            if (!ReadStatBlock(lines, i, *block)) {
                m_errorPlace = PlaceInFile(kStatFileName, block->line);
                return ClimateFileError::MissingFields;
            }
        }

    m_year.m_hasMonthlyDesignTables = blocks[3].found;
    const bool opticalDepths = blocks[0].found && blocks[1].found;
    for (const StatBlock& tau : std::span(blocks).first(2))
        if (!tau.found)
            tau.rows.front().table->fill(-1.0f);
    TakeMonthlyOpticalDepths();
    if (!opticalDepths)
        return ClimateFileError::NoOpticalDepths;
    // The clear sky of a month with an optical depth of 0 or below would let the whole sun through.
    for (const StatBlock& tau : std::span(blocks).first(2))
        if (std::any_of(tau.rows.front().table->begin(), tau.rows.front().table->end(),
                        [](float depth) { return !(depth > 0.0f); })) {
            m_errorPlace = PlaceInFile(kStatFileName, tau.line);
            return ClimateFileError::InvalidOpticalDepths;
        }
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
