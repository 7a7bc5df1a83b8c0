#pragma once
// One day of hourly climate: dry-bulb and dew-point temperatures and the clear-sky optical depths of
// its month. A design day holds 24 values of each; hours are indices 0..23. Temperatures in °C.

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Hourly.h"

class CProNodeBase;
class TextFields;

/// The 24 hourly values of a day, hour 0..23.
using DayProfile = Hourly<float>;

/// Base of the climate records: a short name ("D" for a day, "Y" for a year).
struct ClimateBase
{
    explicit ClimateBase(std::string name) : m_name(std::move(name)) {}
    virtual ~ClimateBase() = default;
    ClimateBase(const ClimateBase&) = default;
    ClimateBase& operator=(const ClimateBase&) = default;

    std::string m_name;
};

/// How a user-defined design day was entered; stored with the day, not interpreted by it.
enum class DesignDayKind : int
{
    AshraeProfile = 0, ///< "Temperaturverlauf nach ASHRAE": profiles from maximum and range
    OwnProfile = 1,    ///< "eigener Temperaturverlauf": values given hour by hour
};

/// Which hours of a day a weather file has given so far, and on which of its lines; kept by the
/// reader beside each day.
struct EpwDayHours
{
    std::bitset<std::tuple_size_v<DayProfile>> dryBulb;
    std::bitset<std::tuple_size_v<DayProfile>> dewPoint;    ///< given or derived from the relative humidity
    std::array<int, std::tuple_size_v<DayProfile>> lines{}; ///< line of each hour's record, 0 for none
    int line = 0;                                           ///< line of the record being offered
};

/// A note for the host's message list: a German text with a numbered placeholder (its key for
/// translation) and the value that fills it.
struct ClimateNote
{
    std::string_view key;
    double value;

    /// The text in the module's language, filled.
    std::string Text() const;
};

class ClimateDay : public ClimateBase
{
public:
    static constexpr int kHours = std::tuple_size_v<DayProfile>;
    static constexpr int kNotSet = -1;
    static constexpr float kDefaultTauBeam = 0.48f;
    static constexpr float kDefaultTauDiffuse = 1.9f;

    ClimateDay() : ClimateBase("D") {}
    /// Copies month, day, kind and optical depths, and each profile only when it holds 24 values.
    ClimateDay(const ClimateDay& other);
    ClimateDay& operator=(const ClimateDay& other);
    /// Equal profiles (count and exact values), month, day, optical depths and kind.
    bool operator==(const ClimateDay& other) const;

    int GetMonth() const { return m_month; } ///< 1..12, or kNotSet
    void SetMonth(int month) { m_month = month; }
    int GetDay() const { return m_day; } ///< day of the month, or kNotSet (users then take the 21st)
    void SetDay(int day) { m_day = day; }
    DesignDayKind GetKind() const { return m_kind; }
    void SetKind(DesignDayKind kind) { m_kind = kind; }

    /// Clear-sky optical depths for beam and diffuse irradiance; a negative value reads 0.
    float GetTauBeam() const { return m_tauBeam < 0.0f ? 0.0f : m_tauBeam; }
    float GetTauDiffuse() const { return m_tauDiffuse < 0.0f ? 0.0f : m_tauDiffuse; }
    float GetStoredTauBeam() const { return m_tauBeam; } ///< as stored, -1 when the file had none
    float GetStoredTauDiffuse() const { return m_tauDiffuse; }
    void SetTauBeam(float tau) { m_tauBeam = tau; }
    void SetTauDiffuse(float tau) { m_tauDiffuse = tau; }

    /// The value of hour h; 0 past the stored values.
    float GetDryBulb(int hour) const;
    float GetDewPoint(int hour) const;
    /// Sets hour h; a day without 24 values first takes t for all 24 hours.
    void SetDryBulb(int hour, float t);
    void SetDewPoint(int hour, float t);

    bool HasDryBulbs() const { return m_dryBulbs.size() == kHours; }
    bool HasDewPoints() const { return m_dewPoints.size() == kHours; }
    const std::vector<float>& GetDryBulbs() const { return m_dryBulbs; } ///< empty or 24 values
    const std::vector<float>& GetDewPoints() const { return m_dewPoints; }

    /// Copies the 24 values out; does nothing unless the day holds exactly 24.
    void GetDryBulbProfile(DayProfile& profile) const;
    void GetDewPointProfile(DayProfile& profile) const;
    /// Takes the values; ignored unless there are exactly 24.
    void SetDryBulbProfile(std::span<const float> profile);
    void SetDewPointProfile(std::span<const float> profile);
    void ClearDewPoints() { m_dewPoints.clear(); }

    /// Index of the lowest / highest value; the first wins on ties; 0 without values.
    int GetColdestHour() const;
    int GetWarmestHour() const;
    int GetLowestDewPointHour() const;
    int GetHighestDewPointHour() const;

    /// A profile as 24 values "%.2f" joined by ","; empty without values.
    std::string GetDryBulbText() const;
    std::string GetDewPointText() const;
    /// Parses such a text into 24 values; an empty text changes nothing, a missing or empty item
    /// reads 0 and is reported once.
    void SetDryBulbText(std::string_view text);
    void SetDewPointText(std::string_view text);

    /// The German name of month 1..12 ("Januar"), "?" otherwise: the key of GetMonthName.
    static std::string_view GetMonthKey(int month);
    /// The month's name in the module's language.
    static std::string GetMonthName(int month);
    std::string GetMonthName() const { return GetMonthName(m_month); }

    /// The notes about outside temperatures above 50 °C or below -30 °C, at which the sky
    /// temperature of the long-wave exchange is limited; none without 24 dry bulbs. The project's
    /// climate check posts each as a warning with the climate dialog's topic.
    std::vector<ClimateNote> GetSkyTemperatureNotes() const;

    /// The attributes "CD_DATA", "CD_DBTEMPS" and "CD_DPTEMPS" of the climate setting's node. Reading
    /// takes an older "KX_BUILDING_CLIMDAY" in their place, which leaves the dew points as they are.
    void WriteToNode(CProNodeBase& node) const;
    void ReadFromNode(const CProNodeBase& node);

    /// Offers one hourly record of a weather file to the day. False when it belongs to another day
    /// or is malformed. Missing values (99.9 for temperatures, 999 for the relative humidity, values
    /// outside the format's limits) count as empty; `hours` records which hours got their values.
    bool AddEpwHourRecord(const TextFields& record, EpwDayHours& hours);

private:
    /// Takes the date when the day has none; false for an invalid date or another day.
    bool AcceptsEpwDate(int month, int day);

    int m_month = kNotSet;
    int m_day = kNotSet;
    DesignDayKind m_kind = DesignDayKind::AshraeProfile;
    float m_tauBeam = kDefaultTauBeam;
    float m_tauDiffuse = kDefaultTauDiffuse;
    std::vector<float> m_dryBulbs;
    std::vector<float> m_dewPoints;
};
