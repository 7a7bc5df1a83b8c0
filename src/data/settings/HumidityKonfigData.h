#pragma once
// The humidity balance of the building or of a room that has its own (attribute KX_FB_KONF): whether
// it is calculated, and the band of humidity that the room is held in.

#include "settings/StoredFields.h"

#include <string_view>

class CProAttBase;
class CProNodeBase;

class HumidityKonfigData
{
public:
    /// The name of the attribute, the same for the building and the room.
    static constexpr std::string_view kAttributeName = "KX_FB_KONF";

    /// What the limits may be: relative humidities as fractions, absolute ones in kg/kg.
    static constexpr double kHighestRelative = 1.0;
    static constexpr double kHighestAbsolute = 0.02;

    int enabled = 0;                    ///< "Feuchtebilanz aktivieren"
    double minRelativeHumidity = 0.3;   ///< fraction; shown in %
    double maxRelativeHumidity = 0.6;   ///< fraction; shown in %
    double minAbsoluteHumidity = 0.0;   ///< kg/kg; shown in g/kg
    double maxAbsoluteHumidity = 0.012; ///< kg/kg; shown in g/kg

    /// The stored fields in their stored order.
    template <class Self, class Visit> static decltype(auto) VisitStoredFields(Self& self, Visit&& visit)
    {
        return visit(self.enabled, self.minRelativeHumidity, self.maxRelativeHumidity,
                     self.minAbsoluteHumidity, self.maxAbsoluteHumidity);
    }

    bool operator==(const HumidityKonfigData& other) const
    {
        return TieStoredFields(*this) == TieStoredFields(other);
    }
    bool operator!=(const HumidityKonfigData& other) const { return !(*this == other); }

    /// Whether every limit lies in the range that the dialog takes.
    bool HoldsPossibleValues() const
    {
        const auto within = [](double value, double highest) { return value >= 0.0 && value <= highest; };
        return within(minRelativeHumidity, kHighestRelative) &&
               within(maxRelativeHumidity, kHighestRelative) &&
               within(minAbsoluteHumidity, kHighestAbsolute) && within(maxAbsoluteHumidity, kHighestAbsolute);
    }

    /// Reads the five sub-strings; what is missing or damaged keeps its value.
    void ReadFromText(std::string_view value);
    /// Reads KX_FB_KONF of the node, searched after `after` (from the start when null); a null node
    /// or a node without it leaves the settings as they are.
    void ReadFromNode(const CProNodeBase* node, const CProAttBase* after = nullptr);
    /// Adds KX_FB_KONF to the node; nothing for a null node.
    void WriteToNode(CProNodeBase* node) const;
};
