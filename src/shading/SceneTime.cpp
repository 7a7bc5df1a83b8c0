// The time of day of the view's scene: stepped by hand or run by the clock, shown with the project's
// daylight saving, and the sun's shadows at that time.
#include "CEnvironment.h"
#include "Hourly.h"
#include "Hours.h"

#include <chrono>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kDegreesPerTimeZone = 15.0;

/// The steady clock in whole milliseconds as an unsigned 32-bit count, in seconds; it wraps after
/// about 49.7 days, which UpdateClock takes as a pause.
double ClockSeconds()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms) / 1000.0;
}

} // namespace

void CEnvironment::AdvanceTime(double dt)
{
    m_timeOfDay += dt;
    if (m_timeOfDay > kHoursPerDay) {
        m_timeOfDay -= kHoursPerDay;
    }
}

void CEnvironment::StepBackTime(double dt)
{
    m_timeOfDay -= dt;
    if (m_timeOfDay < 0.0) {
        m_timeOfDay += kHoursPerDay;
    }
}

void CEnvironment::UpdateClock(bool advance)
{
    UpdateClock(advance, ClockSeconds());
}

void CEnvironment::UpdateClock(bool advance, double readingSeconds)
{
    m_elapsedTime = readingSeconds > m_lastReading ? readingSeconds - m_lastReading : 0.0;
    m_lastReading = readingSeconds;
    if (advance) {
        AdvanceTime(m_elapsedTime);
    }
}

double CEnvironment::GetDisplayTime() const
{
    const ShadingHourShift shift = m_project != nullptr ? m_project->GetHourShift() : ShadingHourShift();
    return CalcTimeToDisplayTime(shift.daylightSaving, shift.offset, m_timeOfDay);
}

// The time of day is local standard time, as the sun's position wants it; the shown time only
// labels it. (Taken at the shown time, the sun would stand an hour late while daylight saving is on.)
void CEnvironment::SetSunFromSceneTime()
{
    SetSunTime(m_timeOfDay, m_site.latitude * kRadians, m_site.longitude * kRadians, m_site.month, m_site.day,
               kDegreesPerTimeZone * m_site.timeZone * kRadians);
}
