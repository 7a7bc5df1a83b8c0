// Diagnostic output of the solar calculator, written only with debug on, to the log named by the
// calculator's channel.

#include "solar/WdRadiation.h"

#include "solar/SurfaceIrradiance.h"

#include "LogDecimalSeparator.h"
#include "LogRegistry.h"
#include "LogRows.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace {

// LogConfig indexes these texts with the numeric value of the time mode, so their order must
// follow the enumeration.
constexpr std::array<const char*, 4> kTimeModeTexts{
    "Auf die jew. Stunde -> Berechnung zum Zeitpunkt der lokalen Stunde (Stunde 1 (Idx 0) um punkt 1Uhr "
    "berechnet)",
    "Eine Halbe Stunde davor -> Berechnung zur Mitte der Stunde, Zuordnung zum Ende (Stunde 1 (Idx 0) um "
    "0:30Uhr berechnet)",
    "Durchschnitt der letzten Stunde -> Berechnung des Durchschnitts einer Stunde mit angegebener "
    "Schrittweite vor der lok. Stunde (Stunde 1 (Idx 0) um 0 bis 1Uhr berechnet)",
    "Durchschnitt um die aktuelle Stunde -> Berechnung des Durchschnitts einer Stunde mit angegebener "
    "Schrittweite um die lok. Stunde herum (Stunde 1 (Idx 0) um 0:30 bis 1:30Uhr berechnet)",
};
// Indexed by the numeric value of the solar model in LogConfig; reordering either side would log
// the wrong model.
constexpr std::array<const char*, 2> kModelTexts{"Modell nach ASHRAE 2013 (tau-Modell)",
                                                 "Modell nach ASHRAE 2005"};

/// Integer digits and decimals of a row's numbers.
struct RowFormat
{
    int digits;
    int decimals;
};
// All five formats add up to the same width of 6 characters (5+1+0, 3+1+2, 4+1+1, 2+1+3), so the
// columns of different rows stand under each other. Change one and the others must follow.
constexpr RowFormat kHourFormat{5, 0};
constexpr RowFormat kStepTimeFormat{3, 2};
constexpr RowFormat kDegreeFormat{4, 1};
constexpr RowFormat kRadianFormat{2, 3};
constexpr RowFormat kIrradianceFormat{5, 0};

/// A number as printf's "%W.Df" writes it, with the logs' decimal separator, whatever the locale.
std::string Fixed(double value, int decimals, int fieldWidth = 0)
{
    // The largest double has 309 digits before the point, so the buffer also holds the sign, the
    // point and the at most 8 decimals asked for in this code. The result of to_chars is not
    // tested for an error, so a much larger number of decimals needs a larger buffer.
    char digits[400];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals).ptr;
    const std::string number = WithLogDecimalSeparator(std::string(digits, end));
    const auto length = static_cast<int>(number.size());
    // The maximum with 0 keeps a number longer than its field whole, and stops a negative
    // difference from turning into a huge unsigned count. A number of 8 characters in a field of
    // 10 gets two leading spaces.
    return std::string(static_cast<std::size_t>(std::max(fieldWidth - length, 0)), ' ') + number;
}

/// Every value right-aligned in digits + 1 + decimals characters and followed by a tab.
std::string FormatRow(const std::vector<double>& values, RowFormat format)
{
    return FormatDoubleValuesRow(values, format.digits, format.decimals, "\t");
}

std::vector<double> Scaled(const std::vector<double>& values, double factor)
{
    // Works on a copy, because the callers print the same angles again in radians or pass on data
    // of the prepared day.
    std::vector<double> scaled(values);
    for (double& value : scaled)
        value *= factor;
    return scaled;
}

std::vector<double> ClockHours()
{
    std::vector<double> hours(kHoursPerDay);
    // Hours are labelled from 1, so index 0 of an hourly array appears under hour 1.
    std::iota(hours.begin(), hours.end(), 1.0);
    return hours;
}

/// Mean of each hour's steps.
std::vector<double> HourlyMeans(const std::vector<double>& steps, int stepsPerHour)
{
    std::vector<double> means(kHoursPerDay);
    for (std::size_t h = 0; h < means.size(); ++h) {
        // The steps of a day lie one after the other, and the vector must hold at least
        // kHoursPerDay * stepsPerHour of them, as no bound is tested. With 4 steps per hour, h = 2
        // averages the elements 8 to 11; with 1 step the values pass through unchanged.
        const auto first = steps.begin() + static_cast<std::ptrdiff_t>(h * stepsPerHour);
        means[h] = std::accumulate(first, first + stepsPerHour, 0.0) / stepsPerHour;
    }
    return means;
}

/// The five rows of times and positions, in degrees and radians.
std::string PositionRows(const std::vector<double>& times, RowFormat timeFormat,
                         const std::vector<double>& altitude, const std::vector<double>& azimuth)
{
    // The conversion is a pure factor, so converting 1 gives the number by which Scaled multiplies
    // a whole row.
    const double toDegrees = RadiansToDegrees(1);
    return "\nZeit/h:             \t" + FormatRow(times, timeFormat) + "\nSolar Altitude °:   \t" +
           FormatRow(Scaled(altitude, toDegrees), kDegreeFormat) + "\nSolar Azimuth °:    \t" +
           FormatRow(Scaled(azimuth, toDegrees), kDegreeFormat) + "\nSolar Altitude:     \t" +
           FormatRow(altitude, kRadianFormat) + "\nSolar Azimuth:      \t" +
           FormatRow(azimuth, kRadianFormat);
}

/// South-based degrees turned into degrees from north over east.
double NorthBasedDegrees(double azimuth)
{
    const double degrees = RadiansToDegrees(azimuth);
    // Moves the zero from south to north while staying within one turn: south 0 becomes 180, west
    // 90 becomes 270 and east -90 becomes 90. An input of exactly 180 takes the second branch and
    // gives 0, not 360.
    return degrees < 180 ? degrees + 180 : degrees - 180;
}

/// A label, an angle in degrees, a separator and the angle in radians, each "%12.8f".
std::string AngleLine(std::string_view label, double radians, std::string_view separator)
{
    // Takes radians and converts for the first number itself, so callers must not pass degrees.
    return std::string(label) + Fixed(RadiansToDegrees(radians), 8, 12) + std::string(separator) +
           Fixed(radians, 8, 12);
}

/// A label and a value "%10.5f" followed by a tab.
std::string ValueLine(std::string_view label, double value)
{
    return std::string(label) + Fixed(value, 5, 10) + "\t";
}

constexpr const char* kCosineNote = " (= I_Dir*cos(Einfallswinkel))";

std::vector<double> ToVector(const HourlyDoubles& hourly, double factor = 1)
{
    // FormatRow takes a vector, so the hourly values are copied into one; the default factor of 1
    // leaves them as they are.
    return Scaled(std::vector<double>(hourly.begin(), hourly.end()), factor);
}

} // namespace

void WdRadiation::WriteLog(const std::string& text) const
{
    // Every log method here ends in this call. It does not test m_debugOn, so whether to log at
    // all is up to the caller.
    LogRegistry().Write(m_channelName, text);
}

void WdRadiation::SetDebugOutput(bool on, bool detailed, std::string channel, std::filesystem::path file)
{
    m_debugOn = on;
    m_debugDetailed = detailed;
    m_channelName = std::move(channel);
    // The channel name has been moved into the member by now, so the log must be opened with
    // m_channelName and not with the parameter. Without a file, or with debug off, only the
    // settings change and no log is opened.
    if (on && !file.empty())
        LogRegistry().OpenLog(m_channelName, file);
}

void WdRadiation::LogConfig() const
{
    std::string text = "Radiation Calculation Config:";
    // The test guards the index into the text table; an unknown mode writes no line for it.
    if (IsKnownTimeMode())
        text += std::string("\n\t") + kTimeModeTexts[static_cast<std::size_t>(m_timeMode)];
    if (IsAveragingMode())
        text += "\nVerwendete Anzahl Rechenschritte: " + std::to_string(StepsPerHour());
    text += "\nSolares Modell:\n\t";
    // Only these two models have a text. Any other value leaves the heading standing alone instead
    // of reading past the table.
    if (m_solarModel == SolarModel::Ashrae2013Tau || m_solarModel == SolarModel::Ashrae2005)
        text += std::string(kModelTexts[static_cast<std::size_t>(m_solarModel)]) + "\n";
    WriteLog(text);
}

void WdRadiation::LogPreparedDay() const
{
    const radiationData* entry = GetPreparedDay(m_dayOfYear);
    // Without an entry for the current day there is nothing to print, so a single error line takes
    // the place of the whole block.
    if (!entry)
        return WriteLog("\nPrepareData-Error");
    std::string text = "\n" + std::string(74, '/') + "\nZeit:";
    text += "\nJahrestag:    \t" + std::to_string(m_dayOfYear);
    text += "\nZeitzone:     \t" + Fixed(m_timeZone, 2);
    text += "\nLSM (UTC*15°):\t" + Fixed(m_standardMeridian, 2);
    text += "\nOrt:";
    text += "\nLatitude:     \t" + Fixed(RadiansToDegrees(m_latitude), 4, 9) + "\t in Rad: \t" +
            Fixed(m_latitude, 4, 9);
    text += "\nLongitude:    \t" + Fixed(RadiansToDegrees(m_longitude), 4, 9) + "\t in Rad: \t" +
            Fixed(m_longitude, 4, 9);
    text += "\ntaub (beam):  \t" + Fixed(entry->tauBeam, 2);
    text += "\ntaud (diff):  \t" + Fixed(entry->tauDiffuse, 2);
    text += "\nrhoG:         \t" + Fixed(entry->groundReflectance, 2);
    const int steps = StepsPerHour();
    // In an averaging mode the single steps are listed first with their own times, then the hourly
    // means under the clock hours. In the other modes only the hourly rows appear.
    if (IsAveragingMode())
        text += PositionRows(entry->time, kStepTimeFormat, entry->altitude, entry->azimuth) + "\n";
    text += PositionRows(ClockHours(), kHourFormat, HourlyMeans(entry->altitude, steps),
                         HourlyMeans(entry->azimuth, steps));
    WriteLog(text);
}

void WdRadiation::LogClearSky(double e0, double ab, double ad, double airMass) const
{
    std::string text = "\nOrbitale Solarstrahlungsdichte: \t" + Fixed(e0, 4) + "\t";
    text += "\nLuftmassenexponenten: ab: \t" + Fixed(ab, 5, 10) + "\t ad: \t" + Fixed(ad, 5, 10) + "\t";
    text += "\nLuftmasse:                \t" + Fixed(airMass, 5, 10) + "\t";
    WriteLog(text);
}

void WdRadiation::LogSurfaceHeader(double azimuth, double tilt) const
{
    // A surface that follows the sun has no fixed orientation, so the azimuth and tilt passed in
    // are ignored and a fixed text is written.
    if (trackTheSun)
        return WriteLog("\nFläche:\nOrientierung: Immer zur Sonne\nNeigung:      variabel");
    std::string text = "\nFläche:";
    // The azimuth arrives in radians from south and is printed from north, as the note in the line
    // says: a south-facing surface, azimuth 0, shows 180 degrees.
    text += "\nOrientierung:\t" + Fixed(NorthBasedDegrees(azimuth), 1, 6) +
            "\t\t(Anmerkung: Orientierung 0° == Norden)";
    text += "\nNeigung:     \t" + Fixed(RadiansToDegrees(tilt), 1, 6);
    WriteLog(text);
}

void WdRadiation::LogStep(double time, double altitude, double azimuth, double incidence) const
{
    std::string text = "\n" + std::string(36, '-') + "\n\t" + Fixed(time, IsAveragingMode() ? 1 : 0) + "Uhr";
    // An altitude of exactly 0 counts as below the horizon as well. The block then ends after the
    // sun's position, and the incidence angle is not used.
    if (altitude <= 0) {
        text += AngleLine("\nSol Altitude:    \t", altitude, "\t in Rad: \t");
        text += AngleLine("\nSol Azimuth:     \t", azimuth, "\t in Rad: \t");
        text += "\nSolare Altitude unter Null. Keine weitere Berechnung der Sonneneinstrahlung.";
        return WriteLog(text);
    }
    text += AngleLine("\nLSM (UTC*15°):   \t", m_standardMeridian, "\t, in Rad: \t");
    text += AngleLine("\nSol Altitude:    \t", altitude, "\t, in Rad: \t");
    text += AngleLine("\nSol Azimuth:     \t", azimuth, "\t, in Rad: \t") + "\t (Süden über West)";
    // Repeats the azimuth of the line above, counted from north over east. It is given in degrees
    // only; the blanks fill the place of the radians.
    text += "\nSol Azimuth:     \t" + Fixed(NorthBasedDegrees(azimuth), 8, 12) +
            "\t          \t        \t (Norden über Ost)";
    text += AngleLine("\nEinstrahlwinkel: \t", incidence, "\t, in Rad: \t");
    WriteLog(text);
}

void WdRadiation::LogStepTau(double beamNormal, double diffuseHorizontal, double y,
                             const StepIrradiance& step) const
{
    // Each pair shows the irradiance before the surface is considered and then the part on the
    // surface, taken from the step. Nothing is recalculated here, so the log shows the caller's
    // own numbers.
    std::string text = ValueLine("\nI Direkt (vor):           \t", beamNormal);
    text += ValueLine("\nI Direkt (auf):           \t", step.direct) + kCosineNote;
    text += ValueLine("\nI Diff (vor):             \t", diffuseHorizontal);
    text += ValueLine("\nI Diff (auf):             \t", step.diffuse);
    text += ValueLine("\ngetY:                     \t", y);
    text += ValueLine("\nI Ground:                 \t", step.ground);
    WriteLog(text);
}

void WdRadiation::LogStep2005(const Ashrae2005Coefficients& c, double y, double beamNormal,
                              const StepIrradiance& step) const
{
    std::string text = "\nA: apparent solar constant:      \t" + Fixed(c.A, 4) + "\t";
    text += ValueLine("\nB: atmospheric extinction coeff: \t", c.B);
    text += ValueLine("\nC: sky diffuse factor:           \t", c.C);
    // The clearness number is written as a constant 1.0; it does not come from the coefficients.
    text += ValueLine("\nCN: clearness number multiplier: \t", 1.0);
    text += ValueLine("\ngetY:                            \t", y);
    text += ValueLine("\nI Direkt (vor):                  \t", beamNormal);
    text += ValueLine("\nI Direkt (auf):                  \t", step.direct) + kCosineNote;
    // Unlike the tau log, this one has a single diffuse line, the value on the surface.
    text += ValueLine("\nI Diff:                          \t", step.diffuse);
    text += ValueLine("\nI Ground:                        \t", step.ground);
    WriteLog(text);
}

void WdRadiation::LogSurfaceIrradiance(const HourlyDoubles& direct, const HourlyDoubles& diffuse,
                                       const HourlyDoubles& ground, const HourlyDoubles& incidence) const
{
    // The entry itself is not read; its absence only means that the arrays passed in have no
    // prepared day behind them.
    if (!GetPreparedDay(m_dayOfYear))
        return WriteLog("\nPrepareData-Error");
    // In detailed mode a rule of 74 dashes sets the daily table apart from what was logged before
    // it.
    std::string text = m_debugDetailed ? "\n" + std::string(74, '-') + "\n" : std::string();
    text += "\nZeit/h:             \t" + FormatRow(ClockHours(), kHourFormat) + "\n" +
            "I direkt:           \t" + FormatRow(ToVector(direct), kIrradianceFormat) + "\n" +
            "I diffus:           \t" + FormatRow(ToVector(diffuse), kIrradianceFormat) + "\n" +
            "I Bodenrefl.:       \t" + FormatRow(ToVector(ground), kIrradianceFormat) + "\n" +
            "sol. Einfallswinkel:\t" + FormatRow(ToVector(incidence, RadiansToDegrees(1)), kDegreeFormat) +
            "\n";
    WriteLog(text);
}
