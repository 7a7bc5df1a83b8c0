/*
 * Writes one file per seed: a made-up year of hourly weather records, a form feed, and the monthly
 * statistics. Every seed starts from the same header and the same 8760 hours, which its damage
 * function then edits before the lines are written. At finds a record by arithmetic alone, so it
 * is right only while the hours are complete and in calendar order.
 */
#include "WeatherSeeds.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// February has 28 days. The loop that builds the hours and At must share this table, or the
// indices no longer match the records.
constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const char* const kHeader[] = {
    "LOCATION,Teststadt,NRW,DEU,TMY,104000,51.25,7.15,1.0,150.0",
    "DESIGN CONDITIONS,1,Climate Design Data 2009 ASHRAE Handbook,,Heating,1,-10,-8,-15,0.7,-5,-12,0.9,-3,12,"
    "3,10,3,4,90,Cooling,7,11.5,32.0,20.0,30.5,19.5,29.0,19.0,22,28,21,27,20,26,4,250,18,13,24,17,12,23,16,"
    "11,22,60,28,57,27,55,26,800,Extremes,10,9,8,25,-14,35,3,2,-16,36,-18,37,-20,38,-22,39",
    "TYPICAL/EXTREME PERIODS,1,Summer - Week Nearest Max Temperature For Period,Extreme,7/13,7/19",
    "GROUND TEMPERATURES,0",
    "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0",
    "COMMENTS 1,",
    "COMMENTS 2,",
    "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31",
};

/// A statistics row: the label, then each month's value in a column of six characters.
std::string StatRow(const char* label, double first, double step, const char* format = "\t%5.1f")
{
    std::string row = std::string(" ") + label;
    // With first 21.0 and step 1.0 the row runs from 21.0 in January to 32.0 in December.
    for (int month = 0; month < 12; ++month) {
        char value[16];
        std::snprintf(value, sizeof value, format, first + step * month);
        row += value;
    }
    return row + "\n";
}

std::string StatText(double tauBeam)
{
    std::string text = " - Monthly Optical Sky Depth Beam (taub) and Diffuse (taud)\n";
    // A beam value of 0 also gets a step of 0, so that all twelve months are 0. The default runs
    // from 0.31 to 0.42.
    text += StatRow("taub (beam)", tauBeam, tauBeam > 0.0 ? 0.01 : 0.0, "\t%5.3f") +
            StatRow("taud (diffuse)", 2.0, 0.02, "\t%5.3f") + "\n";
    text += " - Monthly Drybulb and Mean Coincident Wetbulb Temperatures\n months\n";
    for (int level = 0; level < 4; ++level)
        text += StatRow("Drybulb 0.4%", 21.0 - 1.5 * level, 1.0) +
                StatRow("Coincident Wetbulb 0.4%", 15.5 - level, 0.5);
    text += "\n - Monthly Drybulb and Wetbulb Daily Ranges\n months\n";
    text += StatRow("Drybulb", 8.1, 0.1) + StatRow("Drybulb range - DB 5%", 9.1, 0.1) +
            StatRow("Wetbulb range - DB 5%", 5.2, 0.2);
    return text;
}

/// An hourly record with the ten fields that are read, short so that a year stays small.
std::string HourRecord(int month, int day, int hour)
{
    // 0.26 is close to a 24th of a full circle, so the day has one wave, lowest near hour 3 and
    // highest near hour 15. On a July day that gives 11 and 23.
    const int dryBulb = int(std::lround(10.0 + month + 6.0 * std::sin((hour - 9) * 0.26)));
    char text[64];
    // The dew point lies 4 below the dry bulb, so undamaged hours are possible ones. 21 July, hour
    // 15 becomes 0,7,21,15,,,23,19,, with the dry bulb as field 7 and the dew point as field 8.
    std::snprintf(text, sizeof text, "0,%d,%d,%d,,,%d,%d,,\n", month, day, hour, dryBulb, dryBulb - 4);
    return text;
}

struct Seed
{
    const char* name;
    std::function<void(std::vector<std::string>& header, std::vector<std::string>& hours)> damage;
    double tauBeam = 0.31;
};

// Fields count from 1, and the record needs at least field - 1 commas: a failed find returns npos,
// and adding 1 wraps it to 0. No comma follows the last field, so replacing that one takes the
// rest of the string, including an hour record's line end.
void SetField(std::string& record, int field, const std::string& value)
{
    size_t start = 0;
    for (int i = 1; i < field; ++i)
        start = record.find(',', start) + 1;
    record.replace(start, record.find(',', start) - start, value);
}

/// The index of the record of that hour.
size_t At(int month, int day, int hour)
{
    // For 2 March, hour 5: 59 days make 1416, one more day 24 and four hours 4, so the index is
    // 1444.
    size_t index = 0;
    for (int m = 1; m < month; ++m)
        index += size_t(kDaysInMonth[m - 1]) * 24;
    return index + size_t(day - 1) * 24 + size_t(hour - 1);
}

} // namespace

void WriteWeatherSeeds(const std::filesystem::path& folder)
{
    using Lines = std::vector<std::string>;
    // Positions come from At on the full year. Erasing from At(5, 4, 1) to At(5, 5, 1) drops the
    // 24 hours of 4 May, and At(7, 2, 1) is 4368, so the half year ends with 1 July.
    const std::vector<Seed> seeds = {
        {"year", [](Lines&, Lines&) {}},
        {"year-dry-bulb-missing", [](Lines&, Lines& h) { SetField(h[At(7, 21, 15)], 7, "99.9"); }},
        {"year-dry-bulbs-9999-in-july",
         [](Lines&, Lines& h) {
             for (int day = 1; day <= 31; ++day)
                 SetField(h[At(7, day, 14)], 7, "9999");
         }},
        {"year-dew-point-above-dry-bulb", [](Lines&, Lines& h) { SetField(h[At(7, 21, 15)], 8, "45"); }},
        {"year-dew-point-and-humidity-missing",
         [](Lines&, Lines& h) {
             SetField(h[At(3, 2, 5)], 8, "99.9");
             SetField(h[At(3, 2, 5)], 9, "999");
         }},
        {"year-hour-25", [](Lines&, Lines& h) { SetField(h[At(1, 1, 3)], 4, "25"); }},
        {"year-missing-day",
         [](Lines&, Lines& h) { h.erase(h.begin() + long(At(5, 4, 1)), h.begin() + long(At(5, 5, 1))); }},
        {"half-year", [](Lines&, Lines& h) { h.resize(At(7, 2, 1)); }},
        {"year-latitude-100", [](Lines& header, Lines&) { SetField(header[0], 7, "100"); }},
        {"year-site-without-position",
         [](Lines& header, Lines&) {
             SetField(header[0], 7, "0.0");
             SetField(header[0], 8, "0.0");
             SetField(header[0], 9, "-8.0");
         }},
        {"year-tau-beam-0", [](Lines&, Lines&) {}, 0.0},
    };
    for (const Seed& seed : seeds) {
        // Fresh copies for each seed, since the damage works in place and must not carry over to
        // the next.
        Lines header(std::begin(kHeader), std::end(kHeader));
        Lines hours;
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= kDaysInMonth[month - 1]; ++day)
                for (int hour = 1; hour <= 24; ++hour)
                    hours.push_back(HourRecord(month, day, hour));
        seed.damage(header, hours);
        std::ofstream file(folder / seed.name, std::ios::binary);
        for (const std::string& line : header)
            file << line << "\n";
        // Hour records already end with a line break, unlike the header lines.
        for (const std::string& line : hours)
            file << line;
        // The weather target cuts its input at the first form feed, so none may occur in the lines
        // before.
        file << '\f' << StatText(seed.tauBeam);
    }
}
