#pragma once
// The room record: the zone record of a room, with what only a room has: its own calculation,
// operating-profile and humidity settings, the memory of its last calculation and the working series
// of its humid cooling load. The room's calculation driver and its load lists build on it.

#include "records/KXZoneDaten.h"

#include "records/RoomLoads.h"
#include "settings/HumidityKonfigData.h"

#include "HostTypes.h"
#include "zone/WdZone.h" // the room owns its zone model through its driver

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

/// The value ids with which the host's room lists ask a room.
enum class RoomValueId : int
{
    AdjustedCoolingLoad = 0x7A7A7AA2, ///< peak of the cleaned cooling load, W
    PeakCoolingLoad = 0x7A7A7AA7,     ///< W
    People = 0x7A7A7AAB,              ///< number of people
};

class KXRaumDaten;
class RoomCalculation;

/// The room's calculation driver: defined with the calculation, which the records do not see.
struct RoomCalculationDeleter
{
    void operator()(RoomCalculation* calculation) const;
};
using RoomCalculationPtr = std::unique_ptr<RoomCalculation, RoomCalculationDeleter>;
RoomCalculationPtr MakeRoomCalculation(KXRaumDaten& room, RoomLoads& loads);

class KXRaumDaten : public KXZoneDaten
{
public:
    KXRaumDaten();
    ~KXRaumDaten() override;

    static std::unique_ptr<CProElex> CreateObject() { return std::make_unique<KXRaumDaten>(); }

    // Stored form and host calls
    bool ReadAttribute(const std::string& name, const std::string& value, int version) override;
    bool ReadFromNode(CProNodeBase& node, int version) override;
    std::unique_ptr<CProNodeBase> WriteToNode() const override;
    /// -1 for an inactive room or one without results.
    bool GetValue(int id, double& value) const override;
    /// Phase 0 clears the results; the room's calculation driver does the rest of each phase.
    bool Calculate(CalculationPhase phase) override;
    /// The windows' shading from the building's cache, in the tree's order before the rooms prepare.
    void BeginCalculation() override;
    /// The walls of the prepared zone, registered in the tree's order.
    void CalculateInTreeOrder(CalculationPhase phase) override;
    /// The room's kernel model, which keeps its temperatures between runs.
    WdZone& GetZone();
    const std::string& GetActivationPrompt() const override;
    bool IsActive() const;

    // Load lists
    RoomLoads& GetLoads() { return m_loads; }
    const RoomLoads& GetLoads() const { return m_loads; }
    /// The list of a type 0..4; another type is reported and gives the people.
    CInternalLoads& GetInternalLoads(int type);
    CInternalLoads& GetInternalLoadsOfType(int type) { return GetInternalLoads(type); }
    /// The total count of the list of the type.
    float GetInternalLoadCount(int loadType) const override;

    // Set points: with the room as its own source and the limit not extended, the set point is the
    // host room's design temperature, and the getters read it there. The room's own set point is
    // then only what an editor edits (brought up to the design temperature when it asks for it); the
    // setter writes the constant of the set point it is given to the host room.
    temperature GetCoolingSetpoint() const override;
    void SetCoolingSetpoint(const temperature& setpoint) override;
    temperature GetHeatingSetpoint() const override;
    void SetHeatingSetpoint(const temperature& setpoint) override;
    temperature& EditCoolingSetpoint() override;
    temperature& EditHeatingSetpoint() override;

    // Effective settings: the room's own or the project's.
    CalculationKonfigData& GetCalculationKonfig() override;
    const CalculationKonfigData& GetCalculationKonfigConst() const override;
    operatingTime& GetOperatingProfile();
    const operatingTime& GetOperatingProfileConst() const;
    void SetOperatingProfile(const operatingTime& profile);
    int GetUseOperatingProfile() const;
    void SetUseOperatingProfile(int use);
    const HumidityKonfigData& GetHumidityKonfig() const;
    int IsHumidityBalanceEnabled() const;
    /// 1 for each hour in which the effective operating profile is exactly 100 %, else 0.
    void GetOperatingHours(std::vector<int>& hours) const;

    /// The room's diagnostic log of a title, in the user-standards folder: "id - short name - name -
    /// title", the host's texts made safe for a file name.
    std::filesystem::path MakeLogFileName(std::string_view title) const;

    /// The room's stored fields of the attribute KX_RAUM in their order.
    template <class Self, class Fields> static void VisitStoredFields(Self& self, Fields& fields);

    bool m_hasResults = false;      ///< the room holds the results of a successful run
    double m_thresholdInside = 0.1; ///< the zone's hour-sweep thresholds at the end of that run
    double m_thresholdOutside = 0.1;
    std::string m_logChannel; ///< the room's diagnostic log channel
    // Hourly series of the humid cooling load.
    std::vector<float> m_humidityRatioHigh; ///< kg/kg, upper end of the band
    std::vector<float> m_humidityRatioLow;
    std::vector<float> m_relativeHumidityHigh; ///< fraction
    std::vector<float> m_relativeHumidityLow;
    std::vector<float> m_humidityRatio;    ///< kg/kg, resulting
    std::vector<float> m_relativeHumidity; ///< %, resulting
    int m_procedure = 0;                   ///< the project's procedure when the room's calculation started
    RoomLoads m_loads{*this};
    RoomCalculationPtr m_calculation = MakeRoomCalculation(*this, m_loads); ///< owner of the zone model
    CalculationKonfigData m_ownCalculationKonfig;
    operatingTime m_ownOperatingProfile; ///< "Betriebsprofil"
    int m_useOperatingProfile = 0;       ///< "Zeitliches Betriebsprofil benutzen"
    HumidityKonfigData m_ownHumidityKonfig;
    int m_ownMethod = 0;   ///< 1: "Raumspezifische Einstellungen"
    int m_ownHumidity = 0; ///< not 0: the room's own humidity settings
    unsigned m_marker = 1; ///< stored and read back; nothing else reads it

private:
    /// Whether the room's set points mirror the host room's design temperatures.
    bool MirrorsDesignTemperature(int extended) const;
    static temperature MirroredSetpoint(temperature own, const CTemperatur& design);
    void StoreMirroredSetpoint(temperature& own, const temperature& setpoint, CTemperatur& design);
};

/// Names of the room's own attributes.
namespace RoomAttributes {
inline constexpr std::string_view kFields = KX_RAUM;
inline constexpr std::string_view kPeakCoolingLoad = "KX_EXP_KL";
inline constexpr std::string_view kPeakHeatingLoad = "KX_EXP_HL";
inline constexpr std::string_view kCalculation = "KX_RAUM_KONF";
inline constexpr std::string_view kOperatingProfile = "KX_RAUM_BP";
} // namespace RoomAttributes

/// Titles of the room's diagnostic logs.
inline constexpr std::string_view kPreparationLogTitle = "Ausgabe Berechnungsvorbereitung detailliert.txt";
inline constexpr std::string_view kHumidityLogTitle = "Ausgabe Log Feuchte Kühllast.txt";

template <class Self, class Fields> void KXRaumDaten::VisitStoredFields(Self& self, Fields& fields)
{
    fields(self.m_ownMethod)(self.m_marker)(self.m_useOperatingProfile, kSwitch);
    fields(self.m_ownHumidity);
}
