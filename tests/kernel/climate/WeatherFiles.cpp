/*
 * Builds an EPW weather file and its statistics companion in memory, lets a test alter them, and
 * writes them to a folder of the test's own. Year joins a fixed header, the statistics tables and
 * one record per hour; the numbers come from formulas a test can call too, so expected values need
 * no second table. RecordIndex finds a record, while SetField and RemoveLines edit lines in place.
 * TemporaryFolder writes the bytes exactly as given, which keeps the single-byte degree signs and
 * the chosen line ends, and its destructor deletes them.
 */
#include "WeatherFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string Format(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

/// A statistics row: the label right-aligned after a tab, then a tab before each month's value.
std::string StatRow(const std::string& label, const char* format, double (*value)(int month))
{
    // The min keeps the unsigned padding count from wrapping when a label exceeds 24 characters;
    // such a label goes in whole. "Drybulb 5.0%" has 12 characters and gets 12 spaces.
    std::string row = "\t" + std::string(24 - std::min<size_t>(24, label.size()), ' ') + label;
    for (int month = 1; month <= 12; ++month)
        row += "\t" + Format(format, value(month));
    return row + "\t";
}

// Level and column are template arguments so that an instance has the plain double(int) signature
// StatRow's pointer needs. DesignTable<2, true>(7) is the 5 % dry bulb of July: 20 + 7 - 1.5 * 2 =
// 24.0.
template <int Level, bool DryBulb> double DesignTable(int month)
{
    return DryBulb ? WeatherFiles::DesignDryBulb(Level, month)
                   : WeatherFiles::CoincidentWetBulb(Level, month);
}

const std::string kMonths =
    "\t                        \tJan\tFeb\tMar\tApr\tMay\tJun\tJul\tAug\tSep\tOct\tNov\tDec\t";

std::vector<std::string> StatLines()
{
    return {
        " Statistics for Teststadt",
        "",
        " - Monthly Optical Sky Depth Beam (taub) and Diffuse (taud)",
        kMonths,
        StatRow("taub (beam)", "%.3f", &WeatherFiles::TauBeam),
        StatRow("taud (diffuse)", "%.3f", &WeatherFiles::TauDiffuse),
        "",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the split ends the hex escape before the C
        " - Monthly Drybulb and Mean Coincident Wetbulb Temperatures \xB0"
        "C",
        kMonths,
        StatRow("Drybulb 0.4%", "%5.1f", &DesignTable<0, true>),
        StatRow("Coincident Wetbulb 0.4%", "%5.1f", &DesignTable<0, false>),
        StatRow("Drybulb 2.0%", "%5.1f", &DesignTable<1, true>),
        StatRow("Coincident Wetbulb 2.0%", "%5.1f", &DesignTable<1, false>),
        StatRow("Drybulb 5.0%", "%5.1f", &DesignTable<2, true>),
        StatRow("Coincident Wetbulb 5.0%", "%5.1f", &DesignTable<2, false>),
        StatRow("Drybulb 10.%", "%5.1f", &DesignTable<3, true>),
        StatRow("Coincident Wetbulb 10.%", "%5.1f", &DesignTable<3, false>),
        "",
        " - Monthly Drybulb and Wetbulb Daily Ranges delta\xB0"
        "C",
        kMonths,
        StatRow("Drybulb", "%5.1f", &WeatherFiles::DailyRange),
        StatRow("Drybulb range - DB 5%", "%5.1f", [](int month) { return 9.0 + 0.1 * month; }),
        StatRow("Wetbulb range - DB 5%", "%5.1f", &WeatherFiles::WetBulbRange),
        "",
    };
}

// Exactly eight lines, the index at which RecordIndex starts its search; a line added here must
// move that start too.
std::vector<std::string> EpwHeader()
{
    return {
        "LOCATION,D\xFCsseldorf,NRW,DEU,TMY,104000,51.25,7.15,1.0,150.0",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one long line of the file
        "DESIGN CONDITIONS,1,Climate Design Data 2009 ASHRAE "
        "Handbook,,Heating,1,-10,-8,-15,0.7,-5,-12,0.9,-3,"
        "12,3,10,3,4,90,Cooling,7,11.5,32.0,20.0,30.5,19.5,29.0,19.0,22,28,21,27,20,26,4,250,18,13,24,17,12,"
        "23,16,11,22,60,28,57,27,55,26,800,Extremes,10,9,8,25,-14,35,3,2,-16,36,-18,37,-20,38,-22,39",
        "TYPICAL/EXTREME PERIODS,2,Summer - Week Nearest Max Temperature For Period,Extreme,7/13,7/19,"
        "Winter - Week Nearest Min Temperature For Period,Extreme,1/27,2/ 2",
        "GROUND TEMPERATURES,0",
        "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0",
        "COMMENTS 1,Written by the tests",
        "COMMENTS 2,",
        "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31",
    };
}

// Counted from 1 as in SetField, the dry bulb is field 7 and the dew point field 8.
std::string HourRecord(int year, int month, int day, int hour)
{
    const double dryBulb = WeatherFiles::DryBulb(month, day, hour);
    const double dewPoint = WeatherFiles::DewPoint(month, day, hour);
    char text[300];
    std::snprintf(text, sizeof text,
                  "%d,%d,%d,%d,0,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,%.1f,%.1f,60,99000,0,0,"
                  "292,0,0,0,0,0,0,0,110,1.5,0,0,16.0,77777,9,999999999,150,0.0470,0,88,0.200,0.0,1.0",
                  year, month, day, hour, dryBulb, dewPoint);
    return text;
}

} // namespace

// Sums whole tenths of a degree before dividing, so one printed decimal loses nothing. 21 July,
// hour 14, gives 70 + 1 + 10 = 81, or 8.1. Hours twelve apart give the same value.
double WeatherFiles::DryBulb(int month, int day, int hour)
{
    return (10 * month + day % 10 + 5 * (hour % 12)) / 10.0;
}

// Lies 3.0 to 3.4 K below the dry bulb, depending on the hour, so swapped columns show up. 21
// July, hour 14: 81 - 30 - 4 = 47, or 4.7.
double WeatherFiles::DewPoint(int month, int day, int hour)
{
    return (10 * month + day % 10 + 5 * (hour % 12) - 30 - hour % 5) / 10.0;
}

WeatherFiles WeatherFiles::Year(bool leapYear)
{
    // The braces fill the members in declaration order, epw before stat; both have the same type,
    // so a swap would still compile.
    WeatherFiles files{EpwHeader(), StatLines()};
    // The bool adds a 29th day to February alone, which makes 8784 records instead of 8760.
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= kDaysInMonth[month - 1] + (leapYear && month == 2); ++day)
            for (int hour = 1; hour <= 24; ++hour)
                files.epw.push_back(HourRecord(leapYear ? 2004 : 2002, month, day, hour));
    return files;
}

int WeatherFiles::RecordIndex(int month, int day, int hour) const
{
    const std::string start =
        "," + std::to_string(month) + "," + std::to_string(day) + "," + std::to_string(hour) + ",";
    // The match must sit at position 4, right after the four-digit year; the same digits further
    // along a record do not count.
    for (size_t i = 8; i < epw.size(); ++i)
        if (epw[i].find(start) == 4)
            return int(i);
    ADD_FAILURE() << "no record " << start;
    // The failure above does not end the test, so the caller goes on with index 0, the LOCATION
    // line of a file from Year.
    return 0;
}

void WeatherFiles::SetField(std::string& record, int field, const std::string& value)
{
    size_t start = 0;
    for (int i = 1; i < field; ++i)
        start = record.find(',', start) + 1;
    // The last field has no comma after it and is replaced up to the end of the record.
    const size_t end = record.find(',', start);
    record.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
}

void WeatherFiles::RemoveLines(std::vector<std::string>& lines, const std::string& start, int following)
{
    // Stops at the first match, so "Drybulb" takes out the 0.4% row and leaves the later ones.
    // Leading blanks and tabs are skipped before comparing, and blank lines cannot match.
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t first = lines[i].find_first_not_of(" \t");
        if (first != std::string::npos && lines[i].compare(first, start.size(), start) == 0) {
            // With following = 2 three lines go, the match and two more; the min stops at the end
            // of the list.
            lines.erase(lines.begin() + i, lines.begin() + std::min(lines.size(), i + 1 + following));
            return;
        }
    }
    ADD_FAILURE() << "no line " << start;
}

TemporaryFolder::TemporaryFolder()
{
    // Null unless a test is running, so the folder must be created inside a test or its fixture.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    m_path = std::filesystem::temp_directory_path() / ("coolload-" + std::string(test->test_suite_name()) +
                                                       "-" + test->name() + "-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left. Two folders in one test share
    // this path, and the second would empty the first.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

std::filesystem::path TemporaryFolder::Write(const std::string& name, const std::vector<std::string>& lines,
                                             const std::string& lineEnd) const
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + lineEnd;
    return WriteBytes(name, bytes);
}

std::filesystem::path TemporaryFolder::WriteBytes(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path path = m_path / name;
    // Binary mode keeps "\n" and "\r\n" as passed. The temporary stream closes at the end of this
    // statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::filesystem::path TemporaryFolder::WritePair(const std::string& name, const WeatherFiles& files,
                                                 const std::string& lineEnd) const
{
    Write(name + ".stat", files.stat, lineEnd);
    return Write(name + ".epw", files.epw, lineEnd);
}
