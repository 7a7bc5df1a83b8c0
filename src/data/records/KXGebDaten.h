#pragma once
// The building record: the module's record of the project element and the root of its data. It holds
// every project-wide setting (switches of the calculation, the solar model, daylight saving, the
// precision, the project's set points and usage profile from which every level may inherit), the
// climate setting and the building's summed hourly results.

#include "records/HourlyLoadResults.h"
#include "records/StoredFields.h"
#include "settings/RecordKeys.h"

#include "loads/CInternalLoadsIDMgr.h"
#include "settings/CViewStatesData.h"
#include "settings/CalculationKonfigData.h"
#include "settings/ConvectionCoefficientSet.h"
#include "settings/HumidityKonfigData.h"
#include "settings/KXRaumgruppenContainer.h"
#include "settings/SurfaceResistanceSet.h"
#include "settings/operatingTime.h"
#include "settings/temperature.h"
#include "settings/veKonfigContainer.h"

#include "CProElex.h"
#include "climate/ClimateSetting.h"
#include "solar/WdRadiation.h" // the solar model and time mode

#include <limits>
#include <memory>
#include <string>
#include <vector>

class CQnDocument;
class CShadowManager;
struct CalculationContext;
class KnownTransferFunctions;

/// The calculation procedure (GD 32).
enum class CalculationProcedure : int
{
    HeatBalance = 0, ///< ASHRAE 2013
    Vdi2078 = 1,     ///< internal gains only
};

class KXGebDaten : public CProElex
{
public:
    KXGebDaten();
    ~KXGebDaten() override;

    static std::unique_ptr<CProElex> CreateObject() { return std::make_unique<KXGebDaten>(); }

    // Stored form
    bool ReadFromNode(CProNodeBase& node, int version) override;
    std::unique_ptr<CProNodeBase> WriteToNode() const override;
    const std::string& GetActivationPrompt() const override;

    // Calculation: phase 0 clears and checks the climate, phase 2 sums the sections.
    bool Calculate(CalculationPhase phase) override;
    /// Makes the context of the calculation that begins.
    void BeginCalculation() override;
    /// The context of the running calculation (made when there is none yet).
    CalculationContext& GetCalculationContext();
    void CheckClimateData();
    /// Names stored settings beyond what their dialogs take.
    void CheckStoredSettings(CProElement& project) const;
    /// The summary that the host shows: a note when the module is switched off, or the six lines of
    /// the last calculation.
    void BuildResultSummary();
    const ResultSummary& GetResultSummary() const { return m_summary; }
    const ResultSummary* GetProjectSummary() const override { return &m_summary; }

    // Accessors
    operatingTime& GetUsageProfile() { return m_usageProfile; }
    void SetUsageProfile(const operatingTime& profile) { m_usageProfile = profile; }
    /// The cooling set point that applies: constant while the cooling limit is not extended. Reading
    /// leaves the stored set point as it is.
    temperature GetCoolingSetpoint() const;
    temperature GetEffectiveCoolingSetpoint() const { return GetCoolingSetpoint(); }
    void SetCoolingSetpoint(const temperature& setpoint) { m_coolingSetpoint = setpoint; }
    /// The stored set point itself, for an editor.
    temperature& EditCoolingSetpoint() { return m_coolingSetpoint; }
    /// The heating set point that applies: constant while the heating limit is not extended.
    temperature GetHeatingSetpoint() const;
    void SetHeatingSetpoint(const temperature& setpoint) { m_heatingSetpoint = setpoint; }
    temperature& EditHeatingSetpoint() { return m_heatingSetpoint; }
    CalculationKonfigData& GetCalculationKonfig() { return m_calculationKonfig; }
    const CalculationKonfigData& GetCalculationKonfig() const { return m_calculationKonfig; }
    /// The registry of the internal loads' ids; rebuilt from the loads as they are read.
    CInternalLoadsIDMgr& GetLoadIds() { return m_loadIds; }
    /// The number of internal loads of a type in the building's sections.
    float GetInternalLoadCount(int loadType) const;
    /// The host's floor areas (m²) and volumes (m³) of the sections, summed.
    double SumSectionAreas() const;
    double SumSectionVolumes() const;
    /// The project's daylight-saving shift between calculation and shown hours.
    HourShift GetHourShift() const { return {m_daylightSaving != 0, m_daylightSavingHours}; }
    ClimateSetting& GetClimateSetting() { return m_climateSetting; }
    const ClimateSetting& GetClimateSetting() const { return m_climateSetting; }
    void SetClimateSetting(const ClimateSetting& setting) { m_climateSetting = setting; }
    int IsCoolingSetpointExtended() const { return m_coolingLimitExtended; }
    void SetCoolingSetpointExtended(int extended) { m_coolingLimitExtended = extended; }
    int IsHeatingSetpointExtended() const { return m_heatingLimitExtended; }
    void SetHeatingSetpointExtended(int extended) { m_heatingLimitExtended = extended; }

    /// The hourly shading fractions of the project's windows. The building record, the module's root
    /// of one document, owns the cache; it is no part of the record's value, and it is safe to use
    /// from the rooms' threads.
    CShadowManager& GetShadingCache() const { return *m_shadingCache; }

    /// The building's record in a document; null (reported) when it has none.
    static KXGebDaten* Of(const CQnDocument& document);

    /// The record's fields in the order of the attribute "GD", with the ranges that the dialogs keep.
    template <class Self, class Fields> static void VisitStoredFields(Self& self, Fields& fields);

    int m_diagnostic;        ///< diagnostic mode: log files of the calculation
    int m_noticePending = 1; ///< the notice of diagnostic mode is still to be shown
    int m_dialogsDocked = 1;
    int m_dialogTransparency = 0; ///< %, of floating tool dialogs
    int m_tooltips = 1;
    int m_createStandardFaces = 0;
    SurfaceResistanceSet m_surfaceResistances;
    ConvectionCoefficientSet m_convectionCoefficients; ///< the "VDI 6007" preset
    ClimateSetting m_climateSetting;
    int m_procedure = int(CalculationProcedure::HeatBalance);
    veKonfigContainer m_shadingConfigs;
    int m_shadingStepsPerHour = 6;
    int m_precision = 3; ///< decimals; the convergence tolerance is 10^-precision K
    int m_solarModel = int(SolarModel::Ashrae2013Tau);
    int m_solarTimeMode = int(SolarTimeMode::AtHourEnd);
    int m_solarStepsPerHour = 6;
    float m_groundReflectance = 0.2f;
    HourlyLoadResults m_results; ///< the sum over the sections; not stored
    int m_useGlobalIac = 0;
    int m_globalIac = 0; ///< %
    int m_useGlobalConvectiveShare = 0;
    int m_globalConvectiveShare = 0; ///< %
    int m_eacThresholdOn = 0;
    float m_eacThreshold = 100.0f; ///< W/m²
    int m_iacThresholdOn = 0;
    float m_iacThreshold = 100.0f; ///< W/m²
    int m_solarRadiationOff = 0;
    int m_peopleOff = 0;
    int m_lightingOff = 0;
    int m_machinesOff = 0;
    int m_infiltrationOff = 0;
    int m_massFlowsOff = 0;
    int m_thermalCapacityOff = 0;
    int m_daylightSaving = 1;
    int m_daylightSavingHours = 1;
    int m_setpointsEditableBelow = 0;
    int m_usageProfileEditableBelow = 0;
    int m_coolingLimitExtended = 0;
    int m_heatingLimitExtended = 0;
    HumidityKonfigData m_humidityKonfig;
    KXRaumgruppenContainer m_roomGroups;
    temperature m_coolingSetpoint; ///< constant 24 °C, bounds 19 and 24 °C
    temperature m_heatingSetpoint;
    int m_heatingLimitActive = 0;
    operatingTime m_usageProfile; ///< constant 100 %
    CalculationKonfigData m_calculationKonfig;
    CViewStatesData m_viewStates;
    operatingTime m_operatingProfile; ///< the plant's, constant 100 %
    int m_useOperatingProfile = 0;
    CInternalLoadsIDMgr m_loadIds; ///< not stored

private:
    std::vector<CProElement*> Sections() const;

    ResultSummary m_summary;
    mutable std::string m_prompt;
    std::unique_ptr<CShadowManager> m_shadingCache;
    std::unique_ptr<CalculationContext> m_context;
    /// The transfer functions of every construction that a calculation of this document computed.
    std::shared_ptr<KnownTransferFunctions> m_transferFunctions;
};

/// Names of the building's stored attributes.
namespace BuildingAttributes {
inline constexpr std::string_view kFields = "GD"; ///< the switches and numbers
inline constexpr std::string_view kCalculation = "KX_BUILDING_KONF";
inline constexpr std::string_view kUsageProfile = "KX_BUILDING_TIME";
inline constexpr std::string_view kCoolingSetpoint = "KX_BUILDING_TEMP";
inline constexpr std::string_view kHeatingSetpoint = "KX_BUILDING_TEMP_HEAT";
inline constexpr std::string_view kConvection = "KX_BUILDING_RESIST";
inline constexpr std::string_view kResistances = "KX_BUILDING_RESIST_RES";
inline constexpr std::string_view kOperatingProfile = "KX_BUILDING_BP";
} // namespace BuildingAttributes

template <class Self, class Fields> void KXGebDaten::VisitStoredFields(Self& self, Fields& fields)
{
    constexpr Bounds<int> transparency{0, 50};
    constexpr Bounds<int> stepsPerHour{1, 60};
    constexpr Bounds<float> fraction{0.0f, 1.0f};
    constexpr Bounds<int> decimals{0, 4};
    constexpr Bounds<int> hourShift{-12, 12};
    constexpr Bounds<float> irradiance{0.0f, std::numeric_limits<float>::max()}; // as the solar tab takes it
    constexpr Bounds<int> solarModels{0, 1};
    constexpr Bounds<int> procedures{0, 1};
    constexpr Bounds<int> solarTimeModes{0, 3};
    fields(self.m_dialogsDocked, kSwitch)(self.m_dialogTransparency, transparency)(self.m_tooltips, kSwitch);
    fields(self.m_shadingStepsPerHour, stepsPerHour)(self.m_groundReflectance, fraction);
    fields(self.m_setpointsEditableBelow, kSwitch)(self.m_usageProfileEditableBelow, kSwitch);
    fields(self.m_precision, decimals)(self.m_coolingLimitExtended, kSwitch)(self.m_createStandardFaces,
                                                                             kSwitch);
    fields(self.m_useGlobalIac, kSwitch)(self.m_globalIac, kPercent)(self.m_solarRadiationOff, kSwitch);
    fields(self.m_peopleOff, kSwitch)(self.m_lightingOff, kSwitch)(self.m_machinesOff, kSwitch);
    fields(self.m_infiltrationOff, kSwitch)(self.m_massFlowsOff, kSwitch);
    fields(self.m_useGlobalConvectiveShare, kSwitch)(self.m_globalConvectiveShare, kPercent);
    fields(self.m_thermalCapacityOff, kSwitch)(self.m_daylightSaving, kSwitch)(self.m_daylightSavingHours,
                                                                               hourShift);
    fields(self.m_eacThresholdOn, kSwitch)(self.m_eacThreshold, irradiance);
    fields(self.m_iacThresholdOn, kSwitch)(self.m_iacThreshold, irradiance);
    fields(self.m_solarModel, solarModels)(self.m_useOperatingProfile, kSwitch)(self.m_heatingLimitActive,
                                                                                kSwitch);
    fields(self.m_heatingLimitExtended, kSwitch)(self.m_procedure, procedures);
    fields(self.m_solarTimeMode, solarTimeModes)(self.m_solarStepsPerHour, stepsPerHour);
}
