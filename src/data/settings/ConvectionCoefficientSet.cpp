/*
 * Holds the two presets of the coefficients, recognises them again and picks the pair for a
 * component. Values and Assign turn the named fields into an array and back in the order of
 * VisitStoredFields, so presets can be loaded and compared as arrays. That order must match the
 * preset arrays as well as the stored attribute.
 */
#include "settings/ConvectionCoefficientSet.h"

#include "Rounding.h"

#include <array>

namespace {

// The presets in the order of VisitStoredFields: inside up, down, horizontal; outside up, down,
// horizontal. The ASHRAE values are the reciprocals of its surface resistances 0.11, 0.16, 0.12 and
// 0.044 m²K/W, written as float constants.
constexpr std::array<float, 6> kVdi6007 = {1.7f, 1.7f, 2.7f, 20.0f, 20.0f, 20.0f};
constexpr std::array<float, 6> kAshrae = {9.090909f, 6.25f, 8.333333f, 22.727272f, 22.727272f, 22.727272f};

constexpr int kAshraeDecimals = 3;

std::array<float, 6> Values(const ConvectionCoefficientSet& set)
{
    return ConvectionCoefficientSet::VisitStoredFields(
        set, [](const auto&... values) { return std::array<float, 6>{values...}; });
}

void Assign(ConvectionCoefficientSet& set, const std::array<float, 6>& values)
{
    ConvectionCoefficientSet::VisitStoredFields(set, [&values](auto&... fields) {
        // The comma fold runs from left to right, so the index moves in step with the visited
        // fields. The array must have a value for each of them.
        std::size_t i = 0;
        ((fields = values[i++]), ...);
    });
}

} // namespace

void ConvectionCoefficientSet::SetPreset(bool vdi6007)
{
    Assign(*this, vdi6007 ? kVdi6007 : kAshrae);
}

bool ConvectionCoefficientSet::IsVdi6007Preset() const
{
    // Exact comparison works because SetPreset and the default member values use the same float
    // constants; 1.701 in place of 1.7 is no longer the preset.
    return Values(*this) == kVdi6007;
}

bool ConvectionCoefficientSet::IsAshraePreset() const
{
    const std::array<float, 6> values = Values(*this);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (RoundToDecimalsFloat(values[i], kAshraeDecimals) !=
            RoundToDecimalsFloat(kAshrae[i], kAshraeDecimals))
            return false;
    return true;
}

void ConvectionCoefficientSet::WriteToNode(CProNodeBase& node, std::string_view attributeName) const
{
    WriteRecordFields(*this, node, attributeName);
}

void ConvectionCoefficientSet::ReadFromText(std::string_view value)
{
    ReadRecordFields(*this, value);
}

void ConvectionCoefficientSet::GetForComponent(ComponentType type, Medium medium, float& inside,
                                               float& outside) const
{
    // Only floors and ceilings look at the medium; for the other types the component type alone
    // decides.
    const bool againstOutside = medium == Medium::OutsideAir || medium == Medium::Ground;
    switch (type) {
    case ComponentType::OuterWindow:
    case ComponentType::OuterDoor:
    case ComponentType::OuterWall:
    case ComponentType::Conservatory:
        inside = insideHorizontal;
        outside = outsideHorizontal;
        return;
    case ComponentType::Roof:
    case ComponentType::RoofWindow:
        inside = insideUpward;
        outside = outsideDownward;
        return;
    case ComponentType::InnerWindow:
    case ComponentType::InnerDoor:
    case ComponentType::InnerWall:
    case ComponentType::Other:
    case ComponentType::Deduction:
        // Both sides of an inner component face a room, so the outside value is an inside one too.
        inside = outside = insideHorizontal;
        return;
    case ComponentType::Floor:
        inside = insideDownward;
        // With the VDI 6007 preset a floor against the ground gets 1.7 and 20, and a floor against
        // another medium that is not outside air gets 1.7 on both sides.
        outside = againstOutside ? outsideDownward : insideDownward;
        return;
    case ComponentType::Ceiling:
        inside = insideUpward;
        outside = againstOutside ? outsideUpward : insideUpward;
        return;
    case ComponentType::None:
        return;
    }
}
