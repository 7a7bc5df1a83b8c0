#pragma once
// The convective heat-transfer coefficients of the surfaces, W/(m²K), for the whole project
// (attribute KX_BUILDING_RESIST): one pair of inside and outside values for each direction of the
// heat flow, upward, horizontal and downward.

#include "HostTypes.h"
#include "settings/StoredFields.h"

#include <string_view>

class CProNodeBase;

class ConvectionCoefficientSet
{
public:
    float insideUpward = 1.7f;
    float outsideUpward = 20.0f;
    float insideHorizontal = 2.7f;
    float outsideHorizontal = 20.0f;
    float insideDownward = 1.7f;
    float outsideDownward = 20.0f;

    /// What each coefficient may be, W/(m²K).
    static constexpr double kLowest = 0.001;
    static constexpr double kHighest = 1000.0;

    /// The "VDI 6007" preset.
    ConvectionCoefficientSet() = default;

    /// True loads the "VDI 6007" preset, false the "ASHRAE" preset.
    void SetPreset(bool vdi6007);
    /// Every value exactly that of the "VDI 6007" preset.
    bool IsVdi6007Preset() const;
    /// Every value, rounded to 3 decimals, that of the "ASHRAE" preset rounded alike.
    bool IsAshraePreset() const;

    /// The stored fields in their stored order: the three inside values, then the three outside ones.
    template <class Self, class Visit> static decltype(auto) VisitStoredFields(Self& self, Visit&& visit)
    {
        return visit(self.insideUpward, self.insideDownward, self.insideHorizontal, self.outsideUpward,
                     self.outsideDownward, self.outsideHorizontal);
    }

    bool operator==(const ConvectionCoefficientSet& other) const
    {
        return TieStoredFields(*this) == TieStoredFields(other);
    }
    bool operator!=(const ConvectionCoefficientSet& other) const { return !(*this == other); }
    /// Whether every value lies in the range that the dialog takes.
    bool HoldsPossibleValues() const
    {
        return VisitStoredFields(
            *this, [](auto... values) { return ((values >= kLowest && values <= kHighest) && ...); });
    }

    /// Adds the attribute with the six floats in the stored order.
    void WriteToNode(CProNodeBase& node, std::string_view attributeName) const;
    /// Reads the six floats; what is missing or damaged keeps its value.
    void ReadFromText(std::string_view value);

    /// The inside and outside coefficient of a component of this type against this medium; a type
    /// outside 1..13 leaves both as they are.
    void GetForComponent(ComponentType type, Medium medium, float& inside, float& outside) const;
};
