/*
 * Computes hourly direct, sky-diffuse and ground-reflected irradiance and the incidence angle on a
 * surface for a clear day. SetConfig chooses the time mode and the model, PrepareData stores a
 * day's sun positions and sky parameters in a per-day cache, and CalcSurfaceIrradiance then reads
 * that entry, so the day must be prepared first. Each hour is a mean over one or more steps, each
 * step going through the chosen model. Several WdRadiation objects can share sun positions through
 * one SolarDayPositions, while the sky parameters stay with each object's own entries.
 */
#include "solar/WdRadiation.h"

#include "solar/SurfaceIrradiance.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

void radiationData::SetStepCount(int count)
{
    // A negative count gives empty series; otherwise all old values are replaced by zeros.
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    for (std::vector<double>* series : {&altitude, &azimuth, &time})
        series->assign(size, 0.0);
}

void SolarDayPositions::Fill(const Key& key, radiationData& entry,
                             const std::function<void(radiationData&)>& compute)
{
    // The lock is held during the computation too, so threads asking for the same day compute it
    // once and the others copy the result. Callers with other keys wait as well.
    const std::lock_guard lock(m_mutex);
    if (const auto known = m_days.find(key); known != m_days.end()) {
        entry.altitude = known->second.altitude;
        entry.azimuth = known->second.azimuth;
        entry.time = known->second.time;
        return;
    }
    // Nothing is stored if this throws, so a later call with the key computes afresh.
    compute(entry);
    m_days.emplace(key, Positions{entry.altitude, entry.azimuth, entry.time});
}

WdRadiation::WdRadiation(std::shared_ptr<SolarDayPositions> sharedDays) : m_sharedDays(std::move(sharedDays))
{}

WdRadiation::~WdRadiation()
{
    ClearDayCache();
}

void WdRadiation::SetConfig(int timeMode, int solarModel, int subSteps)
{
    const auto mode = static_cast<SolarTimeMode>(timeMode);
    const auto model = static_cast<SolarModel>(solarModel);
    // Compared before the members are overwritten. Cached series have a length and step times that
    // fit the old mode and step count, so a change drops them, and each day must be prepared again
    // before use.
    if (mode != m_timeMode || model != m_solarModel || subSteps != m_subSteps)
        ClearDayCache();
    m_timeMode = mode;
    m_solarModel = model;
    m_subSteps = subSteps;
    if (m_debugOn)
        LogConfig();
}

void WdRadiation::ClearDayCache()
{
    for (std::unique_ptr<radiationData>& entry : m_dayCache)
        entry.reset();
}

const radiationData* WdRadiation::GetPreparedDay(int dayOfYear) const
{
    // The pointer belongs to the cache: it is null for a day not prepared and dangles once the
    // cache is cleared, which a changed configuration or place also does.
    if (dayOfYear < 1 || dayOfYear > kDaysPerYear)
        return nullptr;
    return m_dayCache[dayOfYear - 1].get();
}

bool WdRadiation::IsKnownTimeMode() const
{
    // SetConfig casts any integer to the enumeration, so this range check catches unknown modes.
    // It relies on these two being the lowest and highest enumerators.
    return m_timeMode >= SolarTimeMode::AtHourEnd && m_timeMode <= SolarTimeMode::MeanAroundHourEnd;
}

bool WdRadiation::IsAveragingMode() const
{
    return m_timeMode == SolarTimeMode::MeanOfHourBefore || m_timeMode == SolarTimeMode::MeanAroundHourEnd;
}

int WdRadiation::StepsPerHour() const
{
    // Fewer than one step would divide by zero or size the series negatively.
    return IsAveragingMode() ? std::max(m_subSteps, 1) : 1;
}

double WdRadiation::StepTime(int hour, int subStep) const
{
    // The middle of the sub-step as a fraction of an hour. With 4 steps, hour 9 and subStep 0 it
    // is 0.125, giving 9.125 for the hour before and 9.625 around the hour's end; subStep 3 gives
    // 9.875 and 10.375.
    const double fraction = (subStep + 0.5) / StepsPerHour();
    switch (m_timeMode) {
    case SolarTimeMode::AtHourEnd:
        return hour + 1.0;
    case SolarTimeMode::HalfHourBefore:
        return hour + 0.5;
    case SolarTimeMode::MeanOfHourBefore:
        return std::fmod(hour + fraction, kHoursPerDay);
    case SolarTimeMode::MeanAroundHourEnd:
        // In the last hour the later half passes midnight, 24.375 becoming 0.375; the day number
        // stays that of the current day.
        return std::fmod(hour + 0.5 + fraction, kHoursPerDay);
    }
    return 0;
}

void WdRadiation::ComputePositions(radiationData& entry) const
{
    if (!IsKnownTimeMode())
        return;
    const int steps = StepsPerHour();
    // The other modes use the 24 places that PrepareData has allocated.
    if (IsAveragingMode())
        entry.SetStepCount(kHoursPerDay * steps);
    for (int hour = 0; hour < kHoursPerDay; ++hour)
        for (int k = 0; k < steps; ++k) {
            // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): at most 24 * 60 steps a day
            const std::size_t j = static_cast<std::size_t>(hour * steps + k);
            entry.time[j] = StepTime(hour, k);
            entry.altitude[j] =
                CalcSolarAltitude(m_latitude, m_longitude, m_dayOfYear, m_standardMeridian, entry.time[j]);
            // Uses the altitude stored just before, so the order of these two assignments matters.
            entry.azimuth[j] = CalcSolarAzimuth(entry.altitude[j], m_latitude, m_longitude, m_dayOfYear,
                                                m_standardMeridian, entry.time[j]);
        }
}

void WdRadiation::SetDay(int month, int day)
{
    m_dayOfYear = CalcDayOfYear(month, day);
    m_dayIndex = m_dayOfYear - 1;
}

// The diffuse tau comes before the beam tau here, the reverse of CalcClearSkyIrradiance; both are
// doubles, so the compiler would not notice a swap.
void WdRadiation::PrepareData(double latitude, double longitude, int month, int day, double timeZone,
                              double tauDiffuse, double tauBeam, double groundReflectance)
{
    // Every cached day was computed for the old place, so an exact difference in any of the three
    // discards them all.
    if (latitude != m_latitude || longitude != m_longitude || timeZone != m_timeZone) {
        ClearDayCache();
        m_latitude = latitude;
        m_longitude = longitude;
        m_timeZone = timeZone;
        // 15° per hour of time zone, in radians: zone 1 gives 15° or about 0.262.
        m_standardMeridian = timeZone * 15 * std::numbers::pi / 180;
    }
    SetDay(month, day);
    std::unique_ptr<radiationData>& entry = m_dayCache.at(static_cast<std::size_t>(m_dayIndex));
    // Place and configuration need no check here, because changing them has already emptied the
    // cache.
    const bool unchanged = entry && entry->tauDiffuse == tauDiffuse && entry->tauBeam == tauBeam &&
                           entry->groundReflectance == groundReflectance;
    if (!unchanged) {
        if (!entry) {
            entry = std::make_unique<radiationData>();
            entry->SetStepCount(kHoursPerDay);
        }
        entry->tauDiffuse = tauDiffuse;
        entry->tauBeam = tauBeam;
        entry->groundReflectance = groundReflectance;
        // The key holds all that the positions depend on. Taus and reflectance are left out, so
        // objects with different skies still share a day. Doubles enter by their bit patterns,
        // which makes the match exact.
        if (m_sharedDays)
            m_sharedDays->Fill({std::bit_cast<std::uint64_t>(m_latitude),
                                std::bit_cast<std::uint64_t>(m_longitude),
                                std::bit_cast<std::uint64_t>(m_timeZone), std::uint64_t(m_dayOfYear),
                                std::uint64_t(m_timeMode), std::uint64_t(m_subSteps)},
                               *entry, [this](radiationData& day) { ComputePositions(day); });
        else
            ComputePositions(*entry);
    }
    if (m_debugOn)
        LogPreparedDay();
}

void WdRadiation::CalcClearSkyIrradiance(int dayOfYear, double altitude, double tauBeam, double tauDiffuse,
                                         double& Eb, double& Ed, bool detail) const
{
    const double e0 = CalcExtraterrestrialIrradiance(dayOfYear);
    const double ab = CalcBeamAirMassExponent(tauBeam, tauDiffuse);
    const double ad = CalcDiffuseAirMassExponent(tauBeam, tauDiffuse);
    const double airMass = CalcAirMass(altitude);
    // At air mass 1 the exponent has no effect: a tauBeam of 0.4 leaves exp(-0.4), about 67 %, of
    // the extraterrestrial value. The altitude must be above the horizon, which SumHour ensures.
    Eb = e0 * std::exp(-tauBeam * std::pow(airMass, ab));
    Ed = e0 * std::exp(-tauDiffuse * std::pow(airMass, ad));
    if (detail)
        LogClearSky(e0, ab, ad, airMass);
}

StepIrradiance WdRadiation::CalcStepIrradianceTau(int dayOfYear, double altitude, double incidence,
                                                  double tilt, double groundReflectance, double tauBeam,
                                                  double tauDiffuse, bool detail) const
{
    double beamNormal = 0;
    double diffuseHorizontal = 0;
    CalcClearSkyIrradiance(dayOfYear, altitude, tauBeam, tauDiffuse, beamNormal, diffuseHorizontal, detail);
    const double cosine = std::cos(incidence);
    StepIrradiance step;
    // With the sun behind the surface the beam is cut to 0 instead of going negative; sky and
    // ground still contribute.
    step.direct = cosine > 0 ? beamNormal * cosine : 0;
    step.diffuse = CalcSkyDiffuseOnSurface(diffuseHorizontal, incidence, tilt);
    step.ground =
        CalcGroundReflectedIrradiance(beamNormal, diffuseHorizontal, altitude, tilt, groundReflectance);
    if (detail)
        LogStepTau(beamNormal, diffuseHorizontal, getY(incidence), step);
    return step;
}

StepIrradiance WdRadiation::CalcStepIrradiance2005(int dayOfYear, double altitude, double incidence,
                                                   double tilt, double groundReflectance, bool detail) const
{
    const Ashrae2005Coefficients c = GetASHRAE2005CoefficientsForDay(dayOfYear);
    // Needs a positive altitude. On 21 July at 30° this is 1093 * exp(-0.186 / 0.5), about 753
    // W/m².
    const double beamNormal = c.A * std::exp(-c.B / std::sin(altitude)); // clearness number 1
    const double cosine = std::cos(incidence);
    const double y = getY(incidence);
    StepIrradiance step;
    step.direct = cosine > 0 ? beamNormal * cosine : 0;
    // Only the vertical case uses the ratio Y; other tilts take the visible share of a uniform
    // sky, 1 for tilt 0 and 0 when facing down.
    step.diffuse = IsVerticalTilt(tilt) ? c.C * y * beamNormal : c.C * beamNormal * (1 + std::cos(tilt)) / 2;
    step.ground = beamNormal * (c.C + std::sin(altitude)) * groundReflectance * (1 - std::cos(tilt)) / 2;
    if (detail)
        LogStep2005(c, y, beamNormal, step);
    return step;
}

StepIrradiance WdRadiation::CalcStep(double altitude, double incidence, double tilt,
                                     const radiationData& entry, bool detail) const
{
    // The day comes from m_dayOfYear, not from the entry, so the two must belong together. An
    // unknown model falls through to the value-initialised result.
    switch (m_solarModel) {
    case SolarModel::Ashrae2013Tau:
        return CalcStepIrradianceTau(m_dayOfYear, altitude, incidence, tilt, entry.groundReflectance,
                                     entry.tauBeam, entry.tauDiffuse, detail);
    case SolarModel::Ashrae2005:
        return CalcStepIrradiance2005(m_dayOfYear, altitude, incidence, tilt, entry.groundReflectance,
                                      detail);
    }
    return {};
}

void WdRadiation::CalcSurfaceIrradiance(int month, int day, double azimuth, double tilt,
                                        HourlyDoubles& direct, HourlyDoubles& diffuse, HourlyDoubles& ground,
                                        HourlyDoubles& incidence)
{
    // Set again because another day may have been prepared since, and CalcStep reads m_dayOfYear.
    SetDay(month, day);
    const radiationData* entry = m_dayCache.at(static_cast<std::size_t>(m_dayIndex)).get();
    // Without a prepared entry the outputs keep what the caller had in them; an unknown time mode
    // leaves them alike.
    if (!entry)
        return;
    if (m_debugOn)
        LogSurfaceHeader(azimuth, tilt);
    if (IsKnownTimeMode())
        SumSurfaceIrradiance(*entry, azimuth, tilt, direct, diffuse, ground, incidence);
    if (m_debugOn)
        LogSurfaceIrradiance(direct, diffuse, ground, incidence);
}

StepIrradiance WdRadiation::SumHour(const radiationData& entry, int hour, double azimuth, double tilt,
                                    double& angleSum) const
{
    const bool detail = m_debugOn && m_debugDetailed;
    const int steps = StepsPerHour();
    StepIrradiance sum;
    angleSum = 0;
    for (int k = 0; k < steps; ++k) {
        // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): at most 24 * 60 steps a day
        const std::size_t j = static_cast<std::size_t>(hour * steps + k);
        const double altitude = entry.altitude[j];
        // A tracking surface faces the sun, so its incidence angle is 0 and the given azimuth and
        // tilt are ignored: altitude 30° gives a tilt of 60°.
        const double stepTilt = trackTheSun ? std::numbers::pi / 2 - altitude : tilt;
        const double angle =
            trackTheSun ? 0.0 : CalcIncidenceAngle(altitude, entry.azimuth[j], stepTilt, azimuth);
        if (detail)
            LogStep(entry.time[j], altitude, entry.azimuth[j], angle);
        // One step per hour keeps the geometric angle at night; the means count night steps as 0.
        if (!IsAveragingMode() || altitude > 0)
            angleSum += angle;
        // Night steps add no irradiance, and the models below could not take them: one divides by
        // the sine of the altitude.
        if (altitude <= 0)
            continue;
        const StepIrradiance step = CalcStep(altitude, angle, stepTilt, entry, detail);
        sum.direct += step.direct;
        sum.diffuse += step.diffuse;
        sum.ground += step.ground;
    }
    return sum;
}

void WdRadiation::SumSurfaceIrradiance(const radiationData& entry, double azimuth, double tilt,
                                       HourlyDoubles& direct, HourlyDoubles& diffuse, HourlyDoubles& ground,
                                       HourlyDoubles& incidence) const
{
    const double steps = StepsPerHour();
    for (std::size_t h = 0; h < kHoursPerDay; ++h) {
        double angleSum = 0;
        const StepIrradiance sum = SumHour(entry, static_cast<int>(h), azimuth, tilt, angleSum);
        // Divided by all steps, not just the sunlit ones: one step of 100 W/m² out of 4 gives an
        // hourly mean of 25.
        direct[h] = sum.direct / steps;
        diffuse[h] = sum.diffuse / steps;
        ground[h] = sum.ground / steps;
        incidence[h] = angleSum / steps;
    }
}

void GetSurfaceIrradiance(WdRadiation& sun, int month, int day, double azimuth, double tilt,
                          HourlyFloats& direct, HourlyFloats& diffuse, HourlyFloats& ground,
                          HourlyFloats& incidence)
{
    // Zeroed first, so an unprepared day yields zeros here, whereas CalcSurfaceIrradiance leaves
    // its outputs untouched.
    HourlyDoubles values[4] = {};
    sun.CalcSurfaceIrradiance(month, day, azimuth, tilt, values[0], values[1], values[2], values[3]);
    // Must list the outputs in the order in which the values were passed above.
    HourlyFloats* outputs[4] = {&direct, &diffuse, &ground, &incidence};
    for (int series = 0; series < 4; ++series)
        std::transform(values[series].begin(), values[series].end(), outputs[series]->begin(),
                       [](double value) { return static_cast<float>(value); });
}
