#pragma once
// A project with a site, a sub-step count and shading configurations by number.

#include "ShadingProject.h"

#include <map>

class ShadingTestProject : public ShadingProject
{
public:
    ShadingSite site;
    int subSteps = 6;
    mutable std::map<int, ShadingConfiguration> configurations;

    ShadingSite GetSite() const override { return site; }
    int GetSubSteps() const override { return subSteps; }
    const ShadingConfiguration* FindConfiguration(int number) const override
    {
        const auto found = configurations.find(number);
        return found == configurations.end() ? nullptr : &found->second;
    }
};

/// 50° N, 10° E, UTC+1, 21 July.
inline ShadingSite CentralEuropeInJuly()
{
    return {50.0, 10.0, 1.0, 7, 21};
}

/// A top element as wide as the window.
inline ShadingElement FullWidthSlat(double lateral, double depth, double tilt, double thickness)
{
    ShadingElement slat;
    slat.position = ShadingElement::kTop;
    slat.lateralDistance = lateral;
    slat.relativeLength = 1.0;
    slat.depth1 = depth;
    slat.depth2 = depth;
    slat.tilt = tilt;
    slat.thickness = thickness;
    return slat;
}
