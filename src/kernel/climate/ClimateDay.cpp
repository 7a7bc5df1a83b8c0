/*
 * Holds a day's two temperature profiles as vectors and implements copying, comparison, access by
 * hour, text conversion and the notes about the sky temperature. The dry-bulb and dew-point
 * members are thin pairs over the same helpers in the unnamed namespace, so a rule changed in a
 * helper changes for both profiles. Each helper that writes a vector leaves it either untouched or
 * with 24 values, and the readers build on that by testing the size before they trust an index.
 */
#include "climate/ClimateDay.h"

#include "Checks.h"
#include "HourlyArrays.h"
#include "climate/TextFields.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// The German names are also the translation keys that GetMonthName looks up.
constexpr std::array<const char*, 12> kMonthNames = {"Januar",    "Februar", "März",     "April",
                                                     "Mai",       "Juni",    "Juli",     "August",
                                                     "September", "Oktober", "November", "Dezember"};

/// Limits of the air temperature from which the sky temperature of the long-wave exchange is formed.
constexpr float kHighestSkyAirTemperature = 50.0f; // °C
constexpr float kLowestSkyAirTemperature = -30.0f; // °C

// Both placeholders carry the number 1, so the single value of a ClimateNote fills both. The
// wording is itself the translation key, so a changed text no longer matches a translation kept
// under the old one.
constexpr std::string_view kHotSkyNote =
    "Hinweis: Es ist eine Außentemperatur von über 1!%.0f°C vorhanden.\nDie Himmelstemperatur wird bei der "
    "Berechnung des langwelligen Strahlenaustausches von Außenflächen bei Überschreiten dieser Temperatur "
    "auf 1!%.0f°C beschränkt.";
constexpr std::string_view kColdSkyNote =
    "Hinweis: Es ist eine Außentemperatur von unter 1!%.0f°C vorhanden.\nDie Himmelstemperatur wird bei der "
    "Berechnung des langwelligen Strahlenaustausches von Außenflächen bei Unterschreiten dieser Temperatur "
    "auf 1!%.0f°C beschränkt.";

// A negative hour, an hour past the end and an empty profile all read 0, so a result of 0 °C does
// not tell whether a value is stored; HasDryBulbs and HasDewPoints do.
float ValueAt(const std::vector<float>& values, int hour)
{
    return hour >= 0 && hour < int(values.size()) ? values[hour] : 0.0f;
}

void SetValue(std::vector<float>& values, int hour, float t)
{
    // Without 24 values the hour is not looked at: on an empty day, hour 5 with 20° fills all 24
    // hours with 20, and hour 6 with 22° then changes hour 6 alone.
    if (values.size() != kHoursPerDay)
        values.assign(kHoursPerDay, t);
    else if (hour >= 0 && hour < kHoursPerDay)
        values[hour] = t;
}

void CopyOut(const std::vector<float>& values, DayProfile& profile)
{
    // Otherwise the caller's profile keeps what it held, so a caller that needs defined values
    // fills it beforehand.
    if (values.size() == kHoursPerDay)
        std::copy(values.begin(), values.end(), profile.begin());
}

void CopyIn(std::vector<float>& values, std::span<const float> profile)
{
    // A span of another length leaves the old values in place and does not clear them. The span
    // must not view the vector itself, which assign does not allow.
    if (profile.size() == kHoursPerDay)
        values.assign(profile.begin(), profile.end());
}

/// The values as "%.2f" joined by ",", written without the process locale.
std::string ProfileText(const std::vector<float>& values)
{
    ReportUnintendedRoutine(values.empty() || values.size() == kHoursPerDay);
    std::string text;
    // The longest finite float takes 43 characters: a sign, 39 digits, the point and 2 decimals.
    char number[48];
    for (size_t h = 0; h < values.size(); ++h) {
        // Only two decimals survive: 21.456 is written as 21.46. As operator== compares exact
        // values, a day read back from its text can differ from the one written.
        const auto end =
            std::to_chars(number, number + sizeof number, double(values[h]), std::chars_format::fixed, 2).ptr;
        text += (h == 0 ? "" : ",") + std::string(number, end);
    }
    return text;
}

void ParseProfile(std::vector<float>& values, std::string_view text)
{
    if (text.empty())
        return;
    const TextFields items(text);
    bool complete = true;
    // Sets the size before the loop writes by index, so the day ends with 24 values however few
    // items the text holds.
    values.assign(kHoursPerDay, 0.0f);
    for (int h = 0; h < kHoursPerDay; ++h) {
        // Items count from 1 and hours from 0: hour 0 reads item 1 and hour 23 item 24. Further
        // items are ignored.
        const auto value = items.Number(h + 1);
        complete = complete && value.has_value();
        values[h] = float(value.value_or(0.0));
    }
    ReportUnintendedRoutine(complete);
}

} // namespace

// ClimateBase has no default constructor, so it is initialised here, although the assignment
// copies it again with the rest.
ClimateDay::ClimateDay(const ClimateDay& other) : ClimateBase(other)
{
    *this = other;
}

ClimateDay& ClimateDay::operator=(const ClimateDay& other)
{
    // Without this test, assigning a day to itself would lose both profiles, as they are cleared
    // before they are copied.
    if (this == &other)
        return *this;
    ClimateBase::operator=(other);
    m_month = other.m_month;
    m_day = other.m_day;
    m_kind = other.m_kind;
    m_tauBeam = other.m_tauBeam;
    m_tauDiffuse = other.m_tauDiffuse;
    // CopyIn ignores a source without 24 values; clearing first makes the copy empty then, instead
    // of keeping this day's old profile.
    m_dryBulbs.clear();
    m_dewPoints.clear();
    CopyIn(m_dryBulbs, other.m_dryBulbs);
    CopyIn(m_dewPoints, other.m_dewPoints);
    return *this;
}

bool ClimateDay::operator==(const ClimateDay& other) const
{
    // The name in the base is not compared. Optical depths count as stored, so -1 and 0 differ
    // here although GetTauBeam reads 0 for both.
    return m_dryBulbs == other.m_dryBulbs && m_dewPoints == other.m_dewPoints && m_month == other.m_month &&
           m_day == other.m_day && m_tauBeam == other.m_tauBeam && m_tauDiffuse == other.m_tauDiffuse &&
           m_kind == other.m_kind;
}

float ClimateDay::GetDryBulb(int hour) const
{
    return ValueAt(m_dryBulbs, hour);
}

float ClimateDay::GetDewPoint(int hour) const
{
    return ValueAt(m_dewPoints, hour);
}

void ClimateDay::SetDryBulb(int hour, float t)
{
    SetValue(m_dryBulbs, hour, t);
}

void ClimateDay::SetDewPoint(int hour, float t)
{
    SetValue(m_dewPoints, hour, t);
}

void ClimateDay::GetDryBulbProfile(DayProfile& profile) const
{
    CopyOut(m_dryBulbs, profile);
}

void ClimateDay::GetDewPointProfile(DayProfile& profile) const
{
    CopyOut(m_dewPoints, profile);
}

void ClimateDay::SetDryBulbProfile(std::span<const float> profile)
{
    CopyIn(m_dryBulbs, profile);
}

void ClimateDay::SetDewPointProfile(std::span<const float> profile)
{
    CopyIn(m_dewPoints, profile);
}

int ClimateDay::GetColdestHour() const
{
    return ArgMinFloat(m_dryBulbs);
}

int ClimateDay::GetWarmestHour() const
{
    return ArgMaxFloat(m_dryBulbs);
}

int ClimateDay::GetLowestDewPointHour() const
{
    return ArgMinFloat(m_dewPoints);
}

int ClimateDay::GetHighestDewPointHour() const
{
    return ArgMaxFloat(m_dewPoints);
}

std::string ClimateDay::GetDryBulbText() const
{
    return ProfileText(m_dryBulbs);
}

std::string ClimateDay::GetDewPointText() const
{
    return ProfileText(m_dewPoints);
}

void ClimateDay::SetDryBulbText(std::string_view text)
{
    ParseProfile(m_dryBulbs, text);
}

void ClimateDay::SetDewPointText(std::string_view text)
{
    ParseProfile(m_dewPoints, text);
}

std::string_view ClimateDay::GetMonthKey(int month)
{
    // The view refers to a string literal and so stays valid for the whole run.
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "?";
}

std::vector<ClimateNote> ClimateDay::GetSkyTemperatureNotes() const
{
    std::vector<ClimateNote> notes;
    if (!HasDryBulbs())
        return notes;
    // Both iterators are dereferenced below, which needs the non-empty range ensured by the test
    // above.
    const auto [lowest, highest] = std::minmax_element(m_dryBulbs.begin(), m_dryBulbs.end());
    // The limits themselves give no note: exactly 50° passes. A day reaching from -31° to 51° gets
    // both notes, the hot one first.
    if (*highest > kHighestSkyAirTemperature)
        notes.push_back({kHotSkyNote, kHighestSkyAirTemperature});
    if (*lowest < kLowestSkyAirTemperature)
        notes.push_back({kColdSkyNote, kLowestSkyAirTemperature});
    return notes;
}
