#pragma once
// The component record: what the heat balance needs of a wall, window, door, roof, floor or ceiling
// beyond the host's geometry and layers. Its glazing record, what lies behind it (the adjacent
// temperature, resolved through the levels), the hourly shading of the current calculation and the
// surface results of the last one; and which inputs its type has, and whether it can be calculated.

#include "records/StoredFields.h"
#include "settings/RecordKeys.h"

#include "settings/temperature.h"
#include "solar/SHGCData.h"

#include "CProElex.h"
#include "HostTypes.h"

#include <memory>
#include <string>
#include <vector>

class CQnBauteil;
class KXGebDaten;
class Raum;

/// What lies behind a component. The stored value is the enumerator's.
enum class AdjacentTemperatureMode : int
{
    Project = 0,            ///< the project's cooling set point
    Section = 1,            ///< that of the section above
    Storey = 2,             ///< that of the storey above
    Dwelling = 3,           ///< that of the dwelling above
    Room = 4,               ///< that of the component's room
    Individual = 5,         ///< the component's own adjacent temperature
    OutsideAir = 6,         ///< the design day's outside temperature
    AdiabaticBack = 7,      ///< "Adiabat (Rückseite)"
    AdiabaticSymmetric = 8, ///< "Adiabat (symmetrisch belastet)": both sides loaded alike
};
inline constexpr int kAdjacentTemperatureModeCount = 9;

/// Solar absorption and long-wave emission of both faces, as fractions; -1 while not set.
struct RadiationFactors
{
    static constexpr float kNotSet = -1.0f;
    float solarInside = kNotSet;
    float solarOutside = kNotSet;
    float longWaveInside = kNotSet;
    float longWaveOutside = kNotSet;

    void SetAll(float value) { solarInside = solarOutside = longWaveInside = longWaveOutside = value; }
    void SetDefault() { SetAll(0.8f); }
};

/// The glazing and solar record of a component: the window optics and the values of its shading.
class BtElementData : public SHGCData
{
public:
    RadiationFactors m_radiation;
    int m_shadingConfigNumber = -1; ///< one of the project's shading configurations; -1 none
    int m_convectiveShare = 0;      ///< a(konv), % of the transmitted solar radiation
    int m_iac = 0;                  ///< internal shading factor IAC, %

    /// IAC as a fraction: the project's global one where the project overrides, else the own.
    float GetEffectiveIAC(const KXGebDaten* building) const;
    /// a(konv) as a fraction, by the same rule.
    float GetEffectiveConvectiveShare(const KXGebDaten* building) const;
};

/// The hourly surface results of the last calculation: °C and W/m², 24 values each.
struct SurfaceResultSeries
{
    std::vector<float> insideTemperature;
    std::vector<float> outsideTemperature;
    std::vector<float> insideHeatFlux;
    std::vector<float> outsideHeatFlux;

    /// All four series 24 zeros.
    void Clear();
    /// Both temperature series hold 24 values, and in some hour both differ from 0.
    bool HasSurfaceTemperatures() const;
};

class KXBauteilDaten : public CProElex
{
public:
    KXBauteilDaten();
    ~KXBauteilDaten() override;

    static std::unique_ptr<CProElex> CreateObject() { return std::make_unique<KXBauteilDaten>(); }

    // Stored form and host calls
    bool ReadFromNode(CProNodeBase& node, int version) override;
    std::unique_ptr<CProNodeBase> WriteToNode() const override;
    bool Check() override { return CheckAdjacency(); }

    /// The component element; null is reported.
    CQnBauteil* GetElement() const;
    Raum* GetRoomElement() const;

    /// Brings the adjacent-temperature mode in line with the host's adjacent medium and sets the
    /// radiation factors that are not set. Always true.
    bool CheckAdjacency();
    /// Posts every finding that keeps the component from the calculation, or that the user should
    /// mend; false when the component cannot be calculated.
    bool ValidateForCalculation();
    /// Radiation factors not set yet get their type's default.
    void ApplyDefaultRadiationFactors();

    // Which inputs the component's type has (the cells of the faces list).
    bool HasOrientationAndUValue() const;
    bool ShowsFaceValues() const;
    bool HasTilt() const;
    bool HasDimensions() const;
    bool HasSelectableAdjacentTemperature() const;
    bool HasGlazingValues() const;
    bool HasOuterSolarAbsorption() const;
    bool HasInnerLongWaveExchange() const;
    bool HasOuterLongWaveExchange() const;
    bool CanFaceOutside() const;

    // The adjacent temperature
    /// The translated text of a mode; a negative mode means the own.
    std::string GetAdjacentTemperatureModeText(int mode = -1) const;
    /// The mode that applies: an inserted component takes that of the component it sits in.
    int GetEffectiveAdjacentTemperatureMode() const;
    bool IsAdjacentTemperatureMode(int mode) const { return GetEffectiveAdjacentTemperatureMode() == mode; }
    /// The temperature behind the component, resolved through the levels, without changing a record:
    /// the outside air's for that mode, the own constant while it is not extended.
    temperature GetAdjacentTemperatureProfile() const;
    /// The stored temperature behind it, for an editor: the level's set point, or the own one,
    /// brought up to the outside air or made constant as the getter would give it.
    temperature& EditAdjacentTemperatureProfile();
    void SetAdjacentTemperatureProfile(const temperature& profile);
    bool IsAdjacentTemperatureEditable() const;
    bool ResolvesAdjacentTemperatureSourceTo(int source) const;
    bool IsAdjacentTemperatureExtended() const;
    void SetAdjacentTemperatureExtended(int extended);
    /// A mode by its translated text; false when no mode has it.
    bool SetAdjacentTemperatureModeFromText(const std::string& text);
    /// A mode text, or a temperature in °C (-273.15 to 273.15) as the own constant.
    void SetAdjacentTemperatureFromText(const std::string& text);
    /// The current value and, each after "|", the modes offered in the faces list.
    std::string GetAdjacentTemperatureChoices() const;

    /// The component's U-values in W/(m²K): of the layers alone, with the project's convection
    /// coefficients, and with the project's surface resistances. Left as they are when the component
    /// has no room or no surface of its type; all 0 when its build-up cannot be used.
    void ComputeUValues(double& layersOnly, double& withConvection, double& withResistances);

    /// The range of the hourly external shading in %: "25", "10-60"; empty without 24 values.
    std::string GetExternalShadingRangeText() const;

    /// The stored fields of "GD1" and "GD2" in their order.
    template <class Self, class Fields> static void VisitGlazingFields(Self& self, Fields& fields);
    template <class Self, class Fields> static void VisitAdjacencyFields(Self& self, Fields& fields);

    BtElementData m_glazing;
    SurfaceResultSeries m_surfaceResults;
    int m_adjacentMode = int(AdjacentTemperatureMode::AdiabaticSymmetric);
    temperature m_ownAdjacentTemperature;       ///< mode 5, and the store of the outside temperature (mode 6)
    int m_ownExtended = 0;                      ///< the own adjacent temperature may hold 24 hourly values
    std::vector<float> m_hourlyShading;         ///< fraction of the area shaded from outside, hours 0..23
    std::vector<double> m_adjacentTemperatures; ///< °C behind the component in the last calculation

private:
    /// The record of the component that an inserted component sits in; null when it sits in none.
    KXBauteilDaten* HoldingRecord() const;
    KXGebDaten* Building() const;
    /// The design day's dry bulbs as an own temperature, with bounds that hold them.
    temperature OutsideTemperature() const;
};

/// Names of the component's stored attributes.
namespace ComponentAttributes {
inline constexpr std::string_view kGlazing = "GD1";
inline constexpr std::string_view kAdjacency = "GD2";
inline constexpr std::string_view kAdjacentTemperature = "KX_BT_DATEN_TEMP";
} // namespace ComponentAttributes

template <class Self, class Fields> void KXBauteilDaten::VisitGlazingFields(Self& self, Fields& fields)
{
    constexpr Bounds<float> factor{RadiationFactors::kNotSet, 1.0f};
    constexpr Bounds<int> configuration{-1, 1 << 30};
    auto& glazing = self.m_glazing;
    fields(kEmptyPosition)(kEmptyPosition);
    fields(glazing.m_radiation.solarOutside, factor)(glazing.m_radiation.solarInside, factor);
    fields(glazing.m_radiation.longWaveOutside, factor)(glazing.m_radiation.longWaveInside, factor);
    fields(kEmptyPosition)(glazing.m_iac, kPercent)(glazing.m_shadingConfigNumber, configuration);
    fields(glazing.m_convectiveShare, kPercent);
}

template <class Self, class Fields> void KXBauteilDaten::VisitAdjacencyFields(Self& self, Fields& fields)
{
    constexpr Bounds<int> modes{0, kAdjacentTemperatureModeCount - 1};
    fields(self.m_adjacentMode, modes)(self.m_ownExtended, kSwitch)(kZeroPosition);
}
