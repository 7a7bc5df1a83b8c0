/*
 * Does the arithmetic of a single layer: plausibility checks, merging in series, and the choice of
 * its nodes. Discretise derives dx and nodeCount from the current thickness and capacity, so it
 * has to run again after Merge or CopyProperties, which leave both as they were.
 */
#include "conduction/WdSlab.h"

#include <algorithm>
#include <cmath>

namespace {

/// Below this a target spacing (m) is taken as this for the node count.
constexpr double kSmallestSpacing = 1e-6;
// Fits an int with room to spare, so neither the conversion nor the later n + 1 overflows.
constexpr double kMostNodes = 1e9;

} // namespace

WdSlab::WdSlab(double thickness_, double conductivity_, double specificHeat_, double density_) : WdSlab()
{
    thickness = thickness_;
    conductivity = conductivity_;
    specificHeat = specificHeat_;
    density = density_;
}

void WdSlab::CopyProperties(const WdSlab& other)
{
    thickness = other.thickness;
    specificHeat = other.specificHeat;
    conductivity = other.conductivity;
    density = other.density;
    depthOffset = other.depthOffset;
}

bool WdSlab::IsEqual(const WdSlab& other) const
{
    return std::abs(thickness - other.thickness) < kMaterialEpsilon &&
           std::abs(density - other.density) < kMaterialEpsilon &&
           std::abs(conductivity - other.conductivity) < kMaterialEpsilon &&
           std::abs(specificHeat - other.specificHeat) < kMaterialEpsilon;
}

double WdSlab::GetDiffusivity() const
{
    const double capacity = specificHeat * density;
    // A massless layer gives 0 instead of a division by zero.
    return capacity >= kMaterialEpsilon ? conductivity / capacity : 0.0;
}

ResultCode WdSlab::CheckGeometry() const
{
    if (thickness < kMaterialEpsilon)
        return ResultCode::ZeroThickness;
    if (conductivity < kMaterialEpsilon)
        return ResultCode::ZeroConductivity;
    return ResultCode::Success;
}

ResultCode WdSlab::CheckCapacity() const
{
    return specificHeat > kMaterialEpsilon && density > kMaterialEpsilon ? ResultCode::Success
                                                                         : ResultCode::NoCapacity;
}

void WdSlab::Merge(double thickness2, double specificHeat2, double conductivity2, double density2)
{
    // The old thickness feeds the share and the resistance, so it is overwritten last. With 0.1 m
    // at 0.5 W/(m K) and 0.3 m at 1.0, the share is 0.25 and the conductivity 0.4 / (0.2 + 0.3) =
    // 0.8.
    const double total = thickness + thickness2;
    const double share = thickness / total;
    specificHeat = share * specificHeat + (1 - share) * specificHeat2;
    density = share * density + (1 - share) * density2;
    conductivity = total / (thickness / conductivity + thickness2 / conductivity2);
    thickness = total;
}

void WdSlab::MergeWith(const WdSlab& other)
{
    Merge(other.thickness, other.specificHeat, other.conductivity, other.density);
}

int WdSlab::Discretise(double targetSpacing, bool isFirst, bool isLast)
{
    const double spacing = std::max(targetSpacing, kSmallestSpacing);
    // Bounded before the conversion, so that a thickness typed in the wrong unit (or not a number) stays
    // a count that the transfer functions can refuse.
    const double count = std::round(thickness / spacing);
    // The comparison is false for NaN, which therefore also ends at 2. At least 2 keeps n - 1 and
    // n - 0.5 positive below.
    const int n = count > 2 ? int(std::min(count, kMostNodes)) : 2;
    nodeCount = n;
    if (IsLight()) {
        dx = thickness;
        // A 0 here makes layer_stack::DiscretiseLayers return 0 for the whole stack.
        nodeCount = isFirst || isLast ? 0 : 1;
        return nodeCount;
    }
    // A first layer spans nodeCount + 0.5 spacings, a last one nodeCount - 0.5. The coarser split
    // is taken while it stays within the target: 0.01 m at 0.01 gives n = 2 and dx = 0.00667, with
    // 1 node if first, 2 if last. For 0.1 m at 0.03, 0.1 / 2.5 = 0.04 is too wide, so dx = 0.1 /
    // 3.5 = 0.0286 with 3 or 4 nodes.
    const double halfShort = thickness / (n - 0.5);
    if (isFirst && !isLast) {
        if (halfShort - targetSpacing <= kSmallestSpacing) {
            dx = halfShort;
            nodeCount = n - 1;
        } else {
            dx = thickness / (n + 0.5);
        }
    } else if (isLast && !isFirst) {
        if (halfShort - targetSpacing <= kSmallestSpacing) {
            dx = halfShort;
        } else {
            nodeCount = n + 1;
            dx = thickness / (n + 0.5);
        }
    } else {
        // Inner layers, and a layer alone in its stack, take n whole spacings and n nodes.
        dx = thickness / n;
    }
    return nodeCount;
}
