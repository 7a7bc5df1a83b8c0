#pragma once
// One homogeneous material layer of a wall, with the node spacing of its finite-difference model.
// Heat capacities are in watt-hours, so that with conductivities in W/(m K) the time unit is the hour.

#include "conduction/WdBaseObject.h"

#include <limits>

/// Zero tolerance of the material tests: the float machine epsilon, 2^-23.
inline constexpr double kMaterialEpsilon = std::numeric_limits<float>::epsilon();
/// A layer whose volumetric capacity lies below this (Wh/(m³K)) counts as massless in the node model.
inline constexpr double kLightLayerCapacity = 3.35;

class WdSlab final : public WdBaseObject
{
public:
    WdSlab() : WdBaseObject(KernelType::Slab) {}
    WdSlab(double thickness, double conductivity, double specificHeat, double density);

    double thickness = 0;    ///< m
    double specificHeat = 0; ///< Wh/(kg K); 1000 J/(kg K) is 0.2777...
    double conductivity = 0; ///< W/(m K)
    double density = 0;      ///< kg/m³
    double depthOffset = 0;  ///< m from the inside face of the stack to this layer's first face
    double dx = 0;           ///< m, node spacing
    int nodeCount = 0;
    bool isAirLayer = false;

    /// Thickness, specific heat, conductivity, density and depth offset; not the nodes or the air flag.
    void CopyProperties(const WdSlab& other);
    /// Thickness, density, conductivity and specific heat each closer than the float epsilon.
    bool IsEqual(const WdSlab& other) const;

    double GetResistance() const { return thickness / conductivity; }                     ///< m²K/W
    double GetResistanceOf(double length) const { return length / conductivity; }         ///< m²K/W
    double GetCapacityOf(double length) const { return specificHeat * length * density; } ///< Wh/(m²K)
    double GetDiffusivity() const;                                                        ///< m²/h
    bool IsLight() const { return specificHeat * density < kLightLayerCapacity; }

    /// Success, ZeroThickness or ZeroConductivity, thickness first.
    ResultCode CheckGeometry() const;
    /// Success when both density and specific heat are there, else NoCapacity.
    ResultCode CheckCapacity() const;

    /// Absorbs a second layer behind this one: thicknesses add, resistances add in series, specific
    /// heat and density are each averaged by thickness. Depth, nodes and air flag stay this layer's.
    void Merge(double thickness2, double specificHeat2, double conductivity2, double density2);
    void MergeWith(const WdSlab& other);

    /// Sets the node spacing and count for a target spacing (m) and returns the count. The first layer
    /// ends half a spacing beyond its first node, the last half a spacing beyond its last node, and
    /// every inner boundary carries a node. A light layer gets one node inside the stack, none at a face.
    int Discretise(double targetSpacing, bool isFirst, bool isLast);
};
