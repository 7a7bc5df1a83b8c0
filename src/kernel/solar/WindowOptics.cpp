/*
 * Turns the percent values of a glazing record into fractions: the diffuse ones once, the
 * angle-dependent ones anew for each hour's angle of incidence.
 */
#include "solar/WindowOptics.h"

#include "solar/SolarGeometry.h"

namespace {

float Fraction(double percent)
{
    return static_cast<float>(percent / 100);
}

} // namespace

void WindowOptics::FillHourlyOptics(const SHGCData& glazing, const HourlyFraction& incidence)
{
    shgcDiffuse = Fraction(glazing.shgcDiffuse);
    tDiffuse = Fraction(glazing.tDiffuse);
    rfDiffuse = Fraction(glazing.rfDiffuse);
    rbDiffuse = Fraction(glazing.rbDiffuse);
    layerDiffuseAbsorptance.clear();
    for (const GlassLayer& layer : glazing.layers)
        layerDiffuseAbsorptance.push_back(Fraction(layer.diffuseAbsorptance));
    // The hours below write by layer index, so the layers must exist first; a layer kept from an
    // earlier run has all its hours overwritten.
    layerAbsorptance.resize(glazing.layers.size());

    for (std::size_t h = 0; h < incidence.size(); ++h) {
        // The lookups take degrees: π/3 becomes 60.
        const double angle = RadiansToDegrees(incidence[h]);
        shgcDirect[h] = Fraction(glazing.GetSHGC(angle));
        tDirect[h] = Fraction(glazing.GetT(angle));
        rfDirect[h] = Fraction(glazing.GetRf(angle));
        rbDirect[h] = Fraction(glazing.GetRb(angle));
        for (std::size_t i = 0; i < layerAbsorptance.size(); ++i)
            layerAbsorptance[i][h] = Fraction(glazing.GetAf(angle, static_cast<int>(i)));
    }
}
