#pragma once
// The solar calculator of one room's calculation: the timing of the design day's hourly values, the
// clear-sky model, the site, and a cache of the sun's positions for every prepared day. Conventions of
// angles and times: SolarGeometry.h. Each calculator writes to its own log channel, so that the rooms
// of a calculation can each use one of their own at the same time.
//
// Calling order: SetDebugOutput, SetConfig; then PrepareData once for the site and day, then
// CalcSurfaceIrradiance (or GetSurfaceIrradiance) for every surface.

#include "solar/SolarGeometry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// How the 24 hourly values of a day are timed. Hour index h stands for the clock hour h + 1.
enum class SolarTimeMode : int
{
    AtHourEnd = 0,        ///< one step at h + 1
    HalfHourBefore = 1,   ///< one step at h + 0.5
    MeanOfHourBefore = 2, ///< mean of N steps from h to h + 1
    MeanAroundHourEnd = 3 ///< mean of N steps from h + 0.5 to h + 1.5
};

/// The clear-sky model. Other values give no irradiance.
enum class SolarModel : int
{
    Ashrae2013Tau = 0,
    Ashrae2005 = 1
};

using HourlyDoubles = Hourly<double>;
using HourlyFloats = Hourly<float>;

/// The sun's positions of one prepared day and the optical data it was prepared with.
struct radiationData
{
    double tauDiffuse = 0;
    double tauBeam = 0;
    double groundReflectance = 0;
    std::vector<double> altitude; ///< radians, per calculation step
    std::vector<double> azimuth;  ///< radians from south, per calculation step
    std::vector<double> time;     ///< local standard time of each step, hours

    /// Sizes all three series to the count and zeroes them.
    void SetStepCount(int count);
};

/// The sun's positions of the days that the solar calculators of one calculation prepare: the first
/// calculator that prepares a day for a site and a timing computes it, the others get copies of the
/// very same numbers. The rooms of a calculation reach it from several threads: every member locks.
class SolarDayPositions
{
public:
    /// The bits of the latitude, longitude and time zone, the day of the year, the time mode and the
    /// sub-steps: everything that the positions depend on.
    using Key = std::array<std::uint64_t, 6>;

    /// Sets the entry's times, altitudes and azimuths: those of the key's day when it was prepared
    /// before, else those that `compute` sets, which are kept.
    void Fill(const Key& key, radiationData& entry, const std::function<void(radiationData&)>& compute);

private:
    struct Positions
    {
        std::vector<double> altitude;
        std::vector<double> azimuth;
        std::vector<double> time;
    };
    std::mutex m_mutex;
    std::map<Key, Positions> m_days;
};

/// One surface's irradiance of one calculation step, W/m².
struct StepIrradiance
{
    double direct = 0;
    double diffuse = 0;
    double ground = 0;
};

class WdRadiation
{
public:
    /// With shared positions, a day that another calculator of the calculation prepared is copied
    /// from there, not computed again.
    explicit WdRadiation(std::shared_ptr<SolarDayPositions> sharedDays = nullptr);
    virtual ~WdRadiation();
    WdRadiation(const WdRadiation&) = delete;
    WdRadiation& operator=(const WdRadiation&) = delete;

    /// Stores both flags and the channel; when on and a file is named, opens that log. Switching
    /// off closes nothing.
    void SetDebugOutput(bool on, bool detailed, std::string channel, std::filesystem::path file);

    /// Stores the configuration; any change empties the day cache. The values are not checked.
    void SetConfig(int timeMode, int solarModel, int subSteps);

    void ClearDayCache();

    /// Computes the sun's positions of the day for every calculation step, or keeps them when the
    /// day was prepared for the same site and optical data. A new site empties the whole cache.
    /// Latitude and longitude in radians, time zone in hours east of UTC.
    void PrepareData(double latitude, double longitude, int month, int day, double timeZone,
                     double tauDiffuse, double tauBeam, double groundReflectance);

    /// Hourly direct, sky-diffuse and ground-reflected irradiance (W/m²) and the beam's angle of
    /// incidence (radians) on a surface of that azimuth and tilt (radians), on a prepared day. A day
    /// that was not prepared leaves the arrays as they are. Convert a tilt in degrees to radians in
    /// double: 90° converted in float is no longer vertical to the sky-diffuse rule.
    void CalcSurfaceIrradiance(int month, int day, double azimuth, double tilt, HourlyDoubles& direct,
                               HourlyDoubles& diffuse, HourlyDoubles& ground, HourlyDoubles& incidence);

    /// Beam normal (Eb) and diffuse horizontal (Ed) irradiance of the tau model, W/m², for the sun
    /// above the horizon.
    void CalcClearSkyIrradiance(int dayOfYear, double altitude, double tauBeam, double tauDiffuse, double& Eb,
                                double& Ed, bool detail) const;

    /// One calculation step on a surface by the 2013 tau model and by the 2005 model.
    StepIrradiance CalcStepIrradianceTau(int dayOfYear, double altitude, double incidence, double tilt,
                                         double groundReflectance, double tauBeam, double tauDiffuse,
                                         bool detail) const;
    StepIrradiance CalcStepIrradiance2005(int dayOfYear, double altitude, double incidence, double tilt,
                                          double groundReflectance, bool detail) const;

    /// When set, every surface is turned towards the sun at every step (the solar self-tests).
    bool trackTheSun = false;

    SolarTimeMode GetTimeMode() const { return m_timeMode; }
    SolarModel GetSolarModel() const { return m_solarModel; }
    int GetSubSteps() const { return m_subSteps; }
    bool IsDebugOn() const { return m_debugOn; }
    bool IsDebugDetailed() const { return m_debugDetailed; }
    /// The log that the debug output writes to; the room closes it after its calculation.
    const std::string& GetChannelName() const { return m_channelName; }
    int GetDayOfYear() const { return m_dayOfYear; }
    double GetStandardMeridian() const { return m_standardMeridian; }
    /// The cache entry of a day of the year 1..365, or null when that day is not prepared.
    const radiationData* GetPreparedDay(int dayOfYear) const;

private:
    int StepsPerHour() const;
    bool IsKnownTimeMode() const;
    bool IsAveragingMode() const;
    double StepTime(int hour, int subStep) const;
    void ComputePositions(radiationData& entry) const;
    void SetDay(int month, int day);
    /// The sums of an hour's steps; the angles' sum goes to angleSum.
    StepIrradiance SumHour(const radiationData& entry, int hour, double azimuth, double tilt,
                           double& angleSum) const;
    void SumSurfaceIrradiance(const radiationData& entry, double azimuth, double tilt, HourlyDoubles& direct,
                              HourlyDoubles& diffuse, HourlyDoubles& ground, HourlyDoubles& incidence) const;
    StepIrradiance CalcStep(double altitude, double incidence, double tilt, const radiationData& entry,
                            bool detail) const;

    // Diagnostic output (RadiationLog.cpp).
    void WriteLog(const std::string& text) const;
    void LogConfig() const;
    void LogPreparedDay() const;
    void LogSurfaceHeader(double azimuth, double tilt) const;
    void LogStep(double time, double altitude, double azimuth, double incidence) const;
    void LogClearSky(double e0, double ab, double ad, double airMass) const;
    void LogStepTau(double beamNormal, double diffuseHorizontal, double y, const StepIrradiance& step) const;
    void LogStep2005(const Ashrae2005Coefficients& c, double y, double beamNormal,
                     const StepIrradiance& step) const;
    void LogSurfaceIrradiance(const HourlyDoubles& direct, const HourlyDoubles& diffuse,
                              const HourlyDoubles& ground, const HourlyDoubles& incidence) const;

    SolarTimeMode m_timeMode = SolarTimeMode::AtHourEnd;
    SolarModel m_solarModel = SolarModel::Ashrae2013Tau;
    int m_subSteps = 6;
    bool m_debugOn = false;
    bool m_debugDetailed = false;
    std::string m_channelName = "SOL";
    std::array<std::unique_ptr<radiationData>, kDaysPerYear> m_dayCache;
    std::shared_ptr<SolarDayPositions> m_sharedDays;
    double m_latitude = 0;
    double m_longitude = 0;
    int m_dayOfYear = 0;
    int m_dayIndex = 0;
    double m_timeZone = 0;
    double m_standardMeridian = 0;
};

/// The zone's entry: the calculator's CalcSurfaceIrradiance into arrays that start at zero, handed
/// back as floats. A day that was not prepared gives zeros.
void GetSurfaceIrradiance(WdRadiation& sun, int month, int day, double azimuth, double tilt,
                          HourlyFloats& direct, HourlyFloats& diffuse, HourlyFloats& ground,
                          HourlyFloats& incidence);
