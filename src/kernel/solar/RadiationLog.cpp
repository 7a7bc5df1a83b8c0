// Diagnostic output of the solar calculator, written only with debug on, to the log named by the
// calculator's channel.

#include "solar/WdRadiation.h"

#include "solar/SurfaceIrradiance.h"

#include "LogRegistry.h"

#include <cstdarg>
#include <cstdio>
#include <numeric>

namespace {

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
constexpr std::array<const char*, 2> kModelTexts{"Modell nach ASHRAE 2013 (tau-Modell)",
                                                 "Modell nach ASHRAE 2005"};

/// Integer digits and decimals of a row's numbers.
struct RowFormat
{
    int digits;
    int decimals;
};
constexpr RowFormat kHourFormat{5, 0};
constexpr RowFormat kStepTimeFormat{3, 2};
constexpr RowFormat kDegreeFormat{4, 1};
constexpr RowFormat kRadianFormat{2, 3};
constexpr RowFormat kIrradianceFormat{5, 0};

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

/// Every value right-aligned in digits + 1 + decimals characters and followed by a tab.
std::string FormatRow(const std::vector<double>& values, RowFormat format)
{
    std::string row;
    for (double value : values)
        row += Format("%*.*f\t", format.digits + 1 + format.decimals, format.decimals, value);
    return row;
}

std::vector<double> Scaled(const std::vector<double>& values, double factor)
{
    std::vector<double> scaled(values);
    for (double& value : scaled)
        value *= factor;
    return scaled;
}

std::vector<double> ClockHours()
{
    std::vector<double> hours(kHoursPerDay);
    std::iota(hours.begin(), hours.end(), 1.0);
    return hours;
}

/// Mean of each hour's steps.
std::vector<double> HourlyMeans(const std::vector<double>& steps, int stepsPerHour)
{
    std::vector<double> means(kHoursPerDay);
    for (std::size_t h = 0; h < means.size(); ++h) {
        const auto first = steps.begin() + static_cast<std::ptrdiff_t>(h * stepsPerHour);
        means[h] = std::accumulate(first, first + stepsPerHour, 0.0) / stepsPerHour;
    }
    return means;
}

/// The five rows of times and positions, in degrees and radians.
std::string PositionRows(const std::vector<double>& times, RowFormat timeFormat,
                         const std::vector<double>& altitude, const std::vector<double>& azimuth)
{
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
    return degrees < 180 ? degrees + 180 : degrees - 180;
}

std::vector<double> ToVector(const HourlyDoubles& hourly, double factor = 1)
{
    return Scaled(std::vector<double>(hourly.begin(), hourly.end()), factor);
}

} // namespace

void WdRadiation::WriteLog(const std::string& text) const
{
    LogRegistry().Write(m_channelName, text);
}

void WdRadiation::SetDebugOutput(bool on, bool detailed, std::string channel, std::filesystem::path file)
{
    m_debugOn = on;
    m_debugDetailed = detailed;
    m_channelName = std::move(channel);
    if (on && !file.empty())
        LogRegistry().OpenLog(m_channelName, file);
}

void WdRadiation::LogConfig() const
{
    std::string text = "Radiation Calculation Config:";
    if (IsKnownTimeMode())
        text += std::string("\n\t") + kTimeModeTexts[static_cast<std::size_t>(m_timeMode)];
    if (IsAveragingMode())
        text += "\n" + Format("Verwendete Anzahl Rechenschritte: %d", m_subSteps);
    text += "\nSolares Modell:\n\t";
    if (m_solarModel == SolarModel::Ashrae2013Tau || m_solarModel == SolarModel::Ashrae2005)
        text += std::string(kModelTexts[static_cast<std::size_t>(m_solarModel)]) + "\n";
    WriteLog(text);
}

void WdRadiation::LogPreparedDay() const
{
    const radiationData* entry = GetPreparedDay(m_dayOfYear);
    if (!entry)
        return WriteLog("\nPrepareData-Error");
    std::string text =
        "\n" + std::string(74, '/') + "\nZeit:" + Format("\nJahrestag:    \t%d", m_dayOfYear) +
        Format("\nZeitzone:     \t%.2f", m_timeZone) + Format("\nLSM (UTC*15°):\t%.2f", m_standardMeridian) +
        "\nOrt:" +
        Format("\nLatitude:     \t%9.4f\t in Rad: \t%9.4f", RadiansToDegrees(m_latitude), m_latitude) +
        Format("\nLongitude:    \t%9.4f\t in Rad: \t%9.4f", RadiansToDegrees(m_longitude), m_longitude) +
        Format("\ntaub (beam):  \t%.2f", entry->tauBeam) +
        Format("\ntaud (diff):  \t%.2f", entry->tauDiffuse) +
        Format("\nrhoG:         \t%.2f", entry->groundReflectance);
    const int steps = StepsPerHour();
    if (IsAveragingMode())
        text += PositionRows(entry->time, kStepTimeFormat, entry->altitude, entry->azimuth) + "\n";
    text += PositionRows(ClockHours(), kHourFormat, HourlyMeans(entry->altitude, steps),
                         HourlyMeans(entry->azimuth, steps));
    WriteLog(text);
}

void WdRadiation::LogClearSky(double e0, double ab, double ad, double airMass) const
{
    WriteLog(Format("\nOrbitale Solarstrahlungsdichte: \t%.4f\t", e0) +
             Format("\nLuftmassenexponenten: ab: \t%10.5f\t ad: \t%10.5f\t", ab, ad) +
             Format("\nLuftmasse:                \t%10.5f\t", airMass));
}

void WdRadiation::LogSurfaceHeader(double azimuth, double tilt) const
{
    if (trackTheSun)
        return WriteLog("\nFläche:\nOrientierung: Immer zur Sonne\nNeigung:      variabel");
    WriteLog("\nFläche:" +
             Format("\nOrientierung:\t%6.1f\t\t(Anmerkung: Orientierung 0° == Norden)",
                    NorthBasedDegrees(azimuth)) +
             Format("\nNeigung:     \t%6.1f", RadiansToDegrees(tilt)));
}

void WdRadiation::LogStep(double time, double altitude, double azimuth, double incidence) const
{
    std::string text =
        "\n" + std::string(36, '-') + Format(IsAveragingMode() ? "\n\t%.1fUhr" : "\n\t%.0fUhr", time);
    const double toDegrees = RadiansToDegrees(1);
    if (altitude <= 0) {
        text += Format("\nSol Altitude:    \t%12.8f\t in Rad: \t%12.8f", altitude * toDegrees, altitude) +
                Format("\nSol Azimuth:     \t%12.8f\t in Rad: \t%12.8f", azimuth * toDegrees, azimuth) +
                "\nSolare Altitude unter Null. Keine weitere Berechnung der Sonneneinstrahlung.";
        return WriteLog(text);
    }
    text += Format("\nLSM (UTC*15°):   \t%12.8f\t, in Rad: \t%12.8f", m_standardMeridian * toDegrees,
                   m_standardMeridian) +
            Format("\nSol Altitude:    \t%12.8f\t, in Rad: \t%12.8f", altitude * toDegrees, altitude) +
            Format("\nSol Azimuth:     \t%12.8f\t, in Rad: \t%12.8f\t (Süden über West)", azimuth * toDegrees,
                   azimuth) +
            Format("\nSol Azimuth:     \t%12.8f\t          \t        \t (Norden über Ost)",
                   NorthBasedDegrees(azimuth)) +
            Format("\nEinstrahlwinkel: \t%12.8f\t, in Rad: \t%12.8f", incidence * toDegrees, incidence);
    WriteLog(text);
}

void WdRadiation::LogStepTau(double beamNormal, double diffuseHorizontal, double y,
                             const StepIrradiance& step) const
{
    WriteLog(Format("\nI Direkt (vor):           \t%10.5f\t", beamNormal) +
             Format("\nI Direkt (auf):           \t%10.5f\t (= I_Dir*cos(Einfallswinkel))", step.direct) +
             Format("\nI Diff (vor):             \t%10.5f\t", diffuseHorizontal) +
             Format("\nI Diff (auf):             \t%10.5f\t", step.diffuse) +
             Format("\ngetY:                     \t%10.5f\t", y) +
             Format("\nI Ground:                 \t%10.5f\t", step.ground));
}

void WdRadiation::LogStep2005(const Ashrae2005Coefficients& c, double y, double beamNormal,
                              const StepIrradiance& step) const
{
    WriteLog(
        Format("\nA: apparent solar constant:      \t%.4f\t", c.A) +
        Format("\nB: atmospheric extinction coeff: \t%10.5f\t", c.B) +
        Format("\nC: sky diffuse factor:           \t%10.5f\t", c.C) +
        Format("\nCN: clearness number multiplier: \t%10.5f\t", 1.0) +
        Format("\ngetY:                            \t%10.5f\t", y) +
        Format("\nI Direkt (vor):                  \t%10.5f\t", beamNormal) +
        Format("\nI Direkt (auf):                  \t%10.5f\t (= I_Dir*cos(Einfallswinkel))", step.direct) +
        Format("\nI Diff:                          \t%10.5f\t", step.diffuse) +
        Format("\nI Ground:                        \t%10.5f\t", step.ground));
}

void WdRadiation::LogSurfaceIrradiance(const HourlyDoubles& direct, const HourlyDoubles& diffuse,
                                       const HourlyDoubles& ground, const HourlyDoubles& incidence) const
{
    if (!GetPreparedDay(m_dayOfYear))
        return WriteLog("\nPrepareData-Error");
    std::string text = m_debugDetailed ? "\n" + std::string(74, '-') + "\n" : std::string();
    text += "\nZeit/h:             \t" + FormatRow(ClockHours(), kHourFormat) + "\n" +
            "I direkt:           \t" + FormatRow(ToVector(direct), kIrradianceFormat) + "\n" +
            "I diffus:           \t" + FormatRow(ToVector(diffuse), kIrradianceFormat) + "\n" +
            "I Bodenrefl.:       \t" + FormatRow(ToVector(ground), kIrradianceFormat) + "\n" +
            "sol. Einfallswinkel:\t" + FormatRow(ToVector(incidence, RadiansToDegrees(1)), kDegreeFormat) +
            "\n";
    WriteLog(text);
}
