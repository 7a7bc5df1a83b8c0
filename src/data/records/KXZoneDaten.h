#pragma once
// The base of the records below the building: section, storey, dwelling and room. Each level holds
// its own set points and usage profile, names for each the level whose setting it uses (its source),
// and holds its hourly results: a room its own, the other levels the sum of their children.
//
// Resolving is one step: a getter or setter acts at the level that the source names, without
// following that level's own source further. Only the heating limit's active flag and the tests at
// which level a setting ends follow the sources until a level refers to itself.

#include "records/HourlyLoadResults.h"
#include "records/StoredFields.h"
#include "settings/RecordKeys.h"

#include "settings/SettingSources.h"

#include "settings/CalculationKonfigData.h"
#include "settings/operatingTime.h"
#include "settings/temperature.h"

#include "CProElex.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class KXGebDaten;
class Raum;

/// The record of the level that a source 1 to 4 names, from an element upwards (the element itself
/// included); null for another source or when there is no such level.
class KXZoneDaten;
KXZoneDaten* FindSourceLevel(const CProElement* element, int source);

class KXZoneDaten : public CProElex
{
public:
    KXZoneDaten();
    ~KXZoneDaten() override;

    static std::unique_ptr<CProElex> CreateObject() { return std::make_unique<KXZoneDaten>(); }

    // Stored form
    bool ReadAttribute(const std::string& name, const std::string& value, int version) override;
    bool ReadFromNode(CProNodeBase& node, int version) override;
    std::unique_ptr<CProNodeBase> WriteToNode() const override;
    const std::string& GetActivationPrompt() const override;
    /// The record's element when it is a room, else null.
    Raum* GetRoomElement() const;

    /// Phase 0 clears the results; phase 2 adds the children's (a dwelling only its active rooms
    /// with results).
    bool Calculate(CalculationPhase phase) override;

    // One-step resolvers of the set points and the usage profile. A getter gives the set point that
    // applies (constant while its limit is not extended) and changes nothing; an editor changes the
    // stored set point of the level that the source names through its Edit accessor and then, where
    // a setter is needed, calls it.
    virtual temperature GetCoolingSetpoint() const;
    temperature GetCoolingSetpointRef() const { return GetCoolingSetpoint(); }
    virtual void SetCoolingSetpoint(const temperature& setpoint);
    virtual temperature GetHeatingSetpoint() const;
    temperature GetHeatingSetpointRef() const { return GetHeatingSetpoint(); }
    virtual void SetHeatingSetpoint(const temperature& setpoint);
    /// The stored set point of the level that the source names (the own one where none is found).
    virtual temperature& EditCoolingSetpoint();
    virtual temperature& EditHeatingSetpoint();
    virtual CalculationKonfigData& GetCalculationKonfig();
    virtual const CalculationKonfigData& GetCalculationKonfigConst() const;
    /// The number of internal loads of a type below this level.
    virtual float GetInternalLoadCount(int loadType) const;

    operatingTime& GetUsageProfile();
    void SetUsageProfile(const operatingTime& profile);
    int IsUsageProfileEditable() const;
    int IsCoolingSetpointExtended() const;
    int IsHeatingSetpointExtended() const;
    int IsSetpointEditable() const;
    /// Sets the extended flag at the level from which IsCoolingSetpointExtended reads it.
    void SetCoolingSetpointExtended(int extended);
    void SetHeatingSetpointExtended(int extended);

    // Chain resolvers.
    int IsHeatingSetpointActive() const;
    void SetHeatingSetpointActive(int active);
    bool ResolvesUsageSourceTo(int source) const;
    bool ResolvesSetpointSourceTo(int source) const;

    /// The stored fields of the attribute KX_ZONE in their order.
    template <class Self, class Fields> static void VisitStoredFields(Self& self, Fields& fields);

    int m_childType = 0;    ///< element type of the children whose results are summed
    std::string m_childKey; ///< their records' key
    std::string m_usageKey; ///< attribute names of the usage profile and the set points
    std::string m_coolingKey;
    std::string m_heatingKey;
    HourlyLoadResults m_results;
    bool m_diagnostic;
    int m_setpointSource = int(SettingSource::Building);
    int m_setpointsEditableBelow = 0;
    int m_heatingLimitActive = 0;
    temperature m_coolingSetpoint; ///< this level's own upper temperature limit
    int m_coolingLimitExtended = 0;
    temperature m_heatingSetpoint; ///< this level's own lower temperature limit
    int m_heatingLimitExtended = 0;
    int m_usageSource = int(SettingSource::Building);
    int m_usageProfileEditableBelow = 0;
    operatingTime m_usageProfile; ///< this level's own "Nutzungsprofil"

protected:
    /// Sets the keys of a level: its node, its three attributes and its children's records.
    void SetLevelKeys(std::string_view key, std::string_view usageKey, std::string_view coolingKey,
                      std::string_view heatingKey, ElementType childType, std::string_view childKey);
    /// Keeps a translated prompt alive after the call returns.
    const std::string& KeepPrompt(std::string_view german) const;
    KXGebDaten* Building() const;

private:
    struct Step;
    Step StepTo(int source) const;
    struct ChainEnd;
    ChainEnd FollowChain(int KXZoneDaten::*source) const;

    mutable std::string m_prompt;
};

/// The name of the zone attribute with the sources and flags.
inline constexpr std::string_view kZoneFieldsAttribute = KX_ZONE;

template <class Self, class Fields> void KXZoneDaten::VisitStoredFields(Self& self, Fields& fields)
{
    constexpr Bounds<int> sources{0, 6};
    fields(self.m_setpointSource, sources)(self.m_usageSource, sources);
    fields(self.m_setpointsEditableBelow, kSwitch)(self.m_usageProfileEditableBelow, kSwitch);
    fields(self.m_coolingLimitExtended, kSwitch)(self.m_heatingLimitActive, kSwitch);
    fields(self.m_heatingLimitExtended, kSwitch);
}
