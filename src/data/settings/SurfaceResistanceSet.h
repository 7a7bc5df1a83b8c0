#pragma once
// The surface resistances, m²K/W, with which the U-values of windows and doors are corrected
// (attribute KX_BUILDING_RESIST_RES). The defaults are those of DIN EN ISO 6946; the reports also
// know the ASHRAE set 0.12, 0.12, 0.12, 0.044.

#include "HostTypes.h"
#include "settings/StoredFields.h"

#include <string_view>

class CProNodeBase;

class SurfaceResistanceSet
{
public:
    /// What each resistance may be, m²K/W.
    static constexpr double kLowest = 0.01;
    static constexpr double kHighest = 1.0;

    double innerInside = 0.13;  ///< inner windows and doors, room side
    double innerOther = 0.13;   ///< inner windows and doors, the other side
    double outerInside = 0.13;  ///< exterior windows and doors, room side
    double outerOutside = 0.04; ///< exterior windows and doors, outside

    /// The stored fields in their stored order.
    template <class Self, class Visit> static decltype(auto) VisitStoredFields(Self& self, Visit&& visit)
    {
        return visit(self.innerInside, self.innerOther, self.outerInside, self.outerOutside);
    }

    bool operator==(const SurfaceResistanceSet& other) const
    {
        return TieStoredFields(*this) == TieStoredFields(other);
    }
    bool operator!=(const SurfaceResistanceSet& other) const { return !(*this == other); }
    /// Whether every value lies in the range that the dialog takes.
    bool HoldsPossibleValues() const
    {
        return VisitStoredFields(
            *this, [](auto... values) { return ((values >= kLowest && values <= kHighest) && ...); });
    }

    /// Adds the attribute with the four doubles.
    void WriteToNode(CProNodeBase& node, std::string_view attributeName) const;
    /// Reads the four doubles; what is missing or damaged keeps its value.
    void ReadFromText(std::string_view value);

    /// Exterior windows, doors and roof windows take the exterior pair, inner windows and doors the
    /// inner pair, every other type 0 and 0.
    void GetForComponent(ComponentType type, double& inside, double& outside) const;
};
