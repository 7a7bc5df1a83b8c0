/*
 * Writes and reads the four resistances through the field list they share, so both directions keep
 * one order, and picks the pair that suits a component's type.
 */
#include "settings/SurfaceResistanceSet.h"

void SurfaceResistanceSet::WriteToNode(CProNodeBase& node, std::string_view attributeName) const
{
    WriteRecordFields(*this, node, attributeName);
}

void SurfaceResistanceSet::ReadFromText(std::string_view value)
{
    ReadRecordFields(*this, value);
}

void SurfaceResistanceSet::GetForComponent(ComponentType type, double& inside, double& outside) const
{
    switch (type) {
    case ComponentType::OuterWindow:
    case ComponentType::OuterDoor:
    case ComponentType::RoofWindow:
        inside = outerInside;
        outside = outerOutside;
        return;
    case ComponentType::InnerWindow:
    case ComponentType::InnerDoor:
        inside = innerInside;
        outside = innerOther;
        return;
    // Both outputs are set here too, so the caller's former values do not survive.
    default:
        inside = outside = 0.0;
    }
}
