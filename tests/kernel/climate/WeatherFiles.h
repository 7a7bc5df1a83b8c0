#pragma once
// Small weather and statistics files written by the tests, with values that follow simple rules so
// that every value read can be checked.

#include <filesystem>
#include <string>
#include <vector>

struct WeatherFiles
{
    /// A complete pair for one year; a leap year has 29 February.
    static WeatherFiles Year(bool leapYear = false);

    /// Dry bulb and dew point of the hourly records in °C, one decimal (hour 1..24).
    static double DryBulb(int month, int day, int hour);
    static double DewPoint(int month, int day, int hour);
    /// Monthly figures of the statistics file (month 1..12, level 0..3 for 0.4, 2, 5 and 10 %).
    static double TauBeam(int month) { return 0.300 + 0.01 * month; }
    static double TauDiffuse(int month) { return 2.000 + 0.02 * month; }
    static double DailyRange(int month) { return 8.0 + 0.1 * month; }
    static double WetBulbRange(int month) { return 5.0 + 0.2 * month; }
    static double DesignDryBulb(int level, int month) { return 20.0 + month - 1.5 * level; }
    static double CoincidentWetBulb(int level, int month) { return 15.0 + 0.5 * month - level; }

    /// Index of the first hourly record of a day in `epw`.
    int RecordIndex(int month, int day, int hour) const;
    /// Replaces a field (numbered from 1) of a record line.
    static void SetField(std::string& record, int field, const std::string& value);
    /// Removes the lines that start with the text, and the given number of lines after each.
    static void RemoveLines(std::vector<std::string>& lines, const std::string& start, int following = 0);

    std::vector<std::string> epw;
    std::vector<std::string> stat;
};

/// An empty folder for one test, removed when the fixture goes.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    /// Writes the lines, each followed by the line end; returns the file's path.
    std::filesystem::path Write(const std::string& name, const std::vector<std::string>& lines,
                                const std::string& lineEnd = "\n") const;
    std::filesystem::path WriteBytes(const std::string& name, const std::string& bytes) const;
    /// Writes name.epw and name.stat; returns the path of the weather file.
    std::filesystem::path WritePair(const std::string& name, const WeatherFiles& files,
                                    const std::string& lineEnd = "\n") const;

private:
    std::filesystem::path m_path;
};
