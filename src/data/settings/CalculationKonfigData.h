#pragma once
// The calculation method of the building (attribute KX_BUILDING_KONF) or of a room that has its own
// (KX_RAUM_KONF): what is calculated, which temperature is held, and the limits of the plant.

#include "settings/StoredFields.h"

#include <limits>
#include <string>
#include <string_view>

class CProNodeBase;

class CalculationKonfigData
{
public:
    enum class Method : int
    {
        LoadCalculation = 0, ///< "Kühllastberechnung"
        LimitedPower = 1,    ///< "Kühllastberechnung mit beschränkter Leistung"
        FreeFloating = 2,    ///< "Freischwingende Temperaturermittlung"
    };
    enum class Target : int
    {
        AirTemperature = 0,       ///< "Raumlufttemperatur"
        OperativeTemperature = 1, ///< "Operative Temperatur"
    };

    /// A specific limit that is not set: the most negative float.
    static constexpr float kUnsetLimit = std::numeric_limits<float>::lowest();

    Method method = Method::LoadCalculation;
    Target target = Target::AirTemperature;
    int airTemperatureWeight = 50;            ///< % of the air temperature in the operative target
    float heatingLimit = 0.0f;                ///< W; used when 0 or more
    float heatingLimitSpecific = kUnsetLimit; ///< W/m²; used when heatingLimit < 0 and this >= 0
    float coolingLimit = 0.0f;                ///< W; used when 0 or more
    float coolingLimitSpecific = kUnsetLimit; ///< W/m²; used when coolingLimit < 0 and this >= 0
    // Stored, read, copied and compared; no other use.
    float spare1 = 1.0f;
    float spare2 = 0.0f;
    float spare3 = 1.0f;
    float spare4 = 0.0f;

    /// The stored fields in their stored order.
    template <class Self, class Visit> static decltype(auto) VisitStoredFields(Self& self, Visit&& visit)
    {
        return visit(self.method, self.target, self.airTemperatureWeight, self.heatingLimit, self.spare1,
                     self.spare2, self.coolingLimit, self.spare3, self.spare4, self.heatingLimitSpecific,
                     self.coolingLimitSpecific);
    }

    /// Every field equal, floats exactly (NaN is unequal).
    bool operator==(const CalculationKonfigData& other) const
    {
        return TieStoredFields(*this) == TieStoredFields(other);
    }
    bool operator!=(const CalculationKonfigData& other) const { return !(*this == other); }

    /// Adds the attribute with its eleven sub-strings.
    void WriteToNode(CProNodeBase& node, std::string_view attributeName) const;
    /// Reads the eleven sub-strings; what is missing or damaged keeps its value.
    void ReadFromText(std::string_view value);

    /// The method (and, unless free-floating, the target) for the room's diagnostic log.
    void GetDescription(std::string& text) const;
};

template <> struct StoredEnumRange<CalculationKonfigData::Method>
{
    static constexpr int first = 0;
    static constexpr int last = 2;
};
template <> struct StoredEnumRange<CalculationKonfigData::Target>
{
    static constexpr int first = 0;
    static constexpr int last = 1;
};
