#pragma once
// One internal load of a room: a group of people, lighting, machines, an air flow or a mass flow of
// material. The load belongs to one of the room's five lists (CInternalLoads), which gives it its
// type and its room, and is stored as one attribute of the room's node. It gives the calculation its
// hourly gains and checks its inputs before each calculation.

#include "loads/LoadSettingLevels.h"
#include "settings/operatingTime.h"

#include "HostTypes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CInternalLoads;
class CProAttBase;

/// The five load lists of a room (the stored number is the enumerator's value).
enum class LoadType : int
{
    People = 0,
    Lighting = 1,
    Machines = 2,
    Infiltration = 3,
    MassFlows = 4,
};
inline constexpr int kLoadTypeCount = 5;

/// 24 hourly values that a load adds into, in W.
using HourlyGains = std::span<float, 24>;

/// One finding of a load's check: posted as a message with the load's grid cell.
struct LoadFinding
{
    MessageKind kind = MessageKind::Error;
    int column = 0; ///< of the load's grid
    std::string text;
};

class CInternalLoad
{
public:
    explicit CInternalLoad(CInternalLoads* owner);
    virtual ~CInternalLoad() = default;
    /// Copies name, count, usage factor, convective share, usage source and own usage profile; never
    /// the id or the owner list.
    CInternalLoad& operator=(const CInternalLoad& other);

    virtual void ResetDefaults();
    virtual std::string GetName() const; ///< the translated "<Unbenannt>" while empty
    virtual void SetName(std::string name) { m_name = std::move(name); }

    // Stored form: the caller resets the attribute's reader or writer and flushes it.
    virtual void ReadFromText(CProAttBase& attribute);
    virtual void WriteToText(CProAttBase& attribute) const;

    /// The text of a usage source; -1 stands for the load's own source.
    virtual std::string GetUsageSourceText(int source = -1) const;
    virtual bool SetUsageSourceFromText(std::string_view text);
    virtual std::string GetTemperatureSourceText(int source = -1) const;
    virtual bool SetTemperatureSourceFromText(std::string_view text);

    /// Adds the load's 24 hourly sensible gains: long-wave radiant, short-wave radiant (lighting
    /// only) and convective, in W.
    virtual void GetHourlyGains(float floorArea, HourlyGains longWave, HourlyGains shortWave,
                                HourlyGains convective) const = 0;
    /// Adds the load's 24 hourly vapour releases in kg/h.
    virtual void GetHourlyLatentGains(double floorArea, HourlyGains vapour) const = 0;

    /// The owner list's type; -1 without owner.
    virtual int GetType() const;

    /// The load's findings, without posting them (the lists show them at every repaint).
    virtual std::vector<LoadFinding> Check() const;
    /// The findings about stored values that the dialogs cannot enter: a usage factor or a convective
    /// share outside 0..100 %, a whole-number field that held none, an own usage profile that cannot
    /// be right.
    std::vector<LoadFinding> CheckStoredValues() const;
    /// What the percent columns may hold, %.
    static bool IsStoredPercent(int percent) { return percent >= 0 && percent <= 100; }
    /// Posts the findings of both checks on the room element; true when one of them is an error.
    /// `row` is the load's index in its list.
    bool Validate(int row) const;

    // The usage profile that applies, by the usage source.
    const operatingTime& GetUsageProfile() const;
    const operatingTime& GetUsageProfileConst() const { return GetUsageProfile(); }
    void SetUsageProfile(const operatingTime& profile);
    bool IsUsageProfileEditable() const;
    bool ResolvesUsageSourceTo(int mode) const;
    /// The applying profile's share of hour h, 0..1.
    double UsageShare(int hour) const;

    CInternalLoads* GetOwner() const { return m_owner; }
    /// The owner list's room; null without owner or room.
    LoadRoom* GetRoom() const;

    std::string m_name;
    unsigned m_id = 0; ///< unique per type in the project; 0 for none; shared within a room group
    float m_count = 1.0f;
    int m_usageFactor = 100;     ///< %
    int m_convectiveShare = 100; ///< % of the sensible load; the rest is radiant
    int m_usageSource = int(SettingSource::Building);
    operatingTime m_usageProfile; ///< own, constant 100 %
    bool m_unreadFields = false;  ///< the stored text held a field that is no whole number

protected:
    CInternalLoad(const CInternalLoad&) = delete;
    void SetOwner(CInternalLoads* owner) { m_owner = owner; }
    /// The usage source, or 5 (the own profile) after a report when it names none.
    int CheckedUsageSource() const;
    /// The translated text with the load's name in "1!%s".
    std::string NamedText(std::string_view key) const;

private:
    CInternalLoads* m_owner;
};

/// Adds a product to a gain, rounded to float first as the hourly sums are.
inline void AddRounded(float& sum, double value)
{
    sum += static_cast<float>(value);
}
