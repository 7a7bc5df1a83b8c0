#pragma once
// The solar optics of a glazing: for the solar heat gain coefficient (SHGC, g-value), the solar
// transmittance T and the front (outer) and back (inner) reflectances Rf, Rb one value for diffuse
// radiation and a curve over the beam's angle of incidence; per glass layer, from the outside in, a
// diffuse absorptance and an absorptance curve. All values are percent, angles in degrees.

#include "CLinearInterpolation.h"

#include <string>
#include <vector>

class CProNodeBase;

using SHGCCurve = CLinearInterpolation;

/// One glass layer's absorptance, percent.
struct GlassLayer
{
    int diffuseAbsorptance = 0;
    SHGCCurve absorptance;

    bool operator==(const GlassLayer&) const = default;
};

class SHGCData
{
public:
    static constexpr int kVersion = 2;

    SHGCData();

    /// Empties the name and sets every quantity to 100 % for diffuse radiation and at 0 to 80°. Keeps
    /// the version and the layers.
    void Reset();

    /// Resets, then sets the SHGC to that percent (limited to 0..100) for diffuse radiation and at
    /// every angle.
    void SetConstantSHGC(int percent);

    /// "lower...upper" over the diffuse value and the curve's ends, or the one value: "20...75", "100".
    std::string GetSHGCRangeText() const;

    /// The quantities at an angle of incidence in degrees: 0 at 90° and above; a negative angle
    /// counts by its magnitude, at most 90°. Beyond the curve's last point its end value holds.
    double GetSHGC(double angle) const;
    double GetT(double angle) const;
    double GetRf(double angle) const;
    double GetRb(double angle) const;
    /// Absorptance of layer i; the lowest double for a layer that the record does not have.
    double GetAf(double angle, int layer) const;

    /// The stored form: a child node "SHGC_DATA" of the component's node (SHGCDataStore.cpp).
    void WriteToNode(CProNodeBase& parent) const;
    /// Reads the child "SHGC_DATA"; without it nothing changes, and a missing "D", "SHGC", "T", "Rf"
    /// or "Rb" ends the reading there. A stored curve yields at most its first 101 points.
    void ReadFromNode(const CProNodeBase& parent);

    std::string name;
    int version = kVersion;
    int shgcDiffuse = 100;
    SHGCCurve shgcCurve;
    int tDiffuse = 100;
    SHGCCurve tCurve;
    int rfDiffuse = 100;
    SHGCCurve rfCurve;
    int rbDiffuse = 100;
    SHGCCurve rbCurve;
    std::vector<GlassLayer> layers;

    bool operator==(const SHGCData&) const = default;
};
