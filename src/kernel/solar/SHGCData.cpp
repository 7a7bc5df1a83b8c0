#include "solar/SHGCData.h"

#include "Checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kFullPercent = 100;
constexpr double kGrazing = 90;                 // degrees
constexpr double kCannot = SHGCCurve::kNoValue; // a look-up that found no value

/// The curve of a new record: six points from 0 to 80°.
constexpr double kDefaultAngles[] = {0, 40, 50, 60, 70, 80};

void SetDefault(int& diffuse, SHGCCurve& curve)
{
    diffuse = static_cast<int>(kFullPercent);
    curve.reset();
    for (const double angle : kDefaultAngles)
        curve.Add(angle, kFullPercent);
}

/// The angle as a look-up takes it, or a negative number for an angle that gives 0.
double LookUpAngle(double angle)
{
    if (angle >= kGrazing)
        return -1;
    if (angle < 0)
        return std::min(-angle, kGrazing);
    return angle;
}

/// A look-up that must succeed: the common failure of a table is reported and answers 100 %.
double Checked(double value, std::source_location where = std::source_location::current())
{
    ReportUnintendedRoutine(value != kCannot, where);
    return value == kCannot ? kFullPercent : value;
}

std::string FormatPercent(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

} // namespace

SHGCData::SHGCData()
{
    Reset();
}

void SHGCData::Reset()
{
    name.clear();
    SetDefault(shgcDiffuse, shgcCurve);
    SetDefault(tDiffuse, tCurve);
    SetDefault(rfDiffuse, rfCurve);
    SetDefault(rbDiffuse, rbCurve);
}

void SHGCData::SetConstantSHGC(int percent)
{
    Reset();
    shgcDiffuse = std::clamp(percent, 0, static_cast<int>(kFullPercent));
    for (std::size_t i = 0; i < shgcCurve.getSize(); ++i)
        shgcCurve.SetAtYArray(i, shgcDiffuse);
}

std::string SHGCData::GetSHGCRangeText() const
{
    const double diffuse = shgcDiffuse;
    const double lower = shgcCurve.isEmpty() ? diffuse : std::min(diffuse, shgcCurve.lastY());
    const double upper = shgcCurve.isEmpty() ? diffuse : std::max(diffuse, shgcCurve.firstY());
    if (lower == upper)
        return FormatPercent(lower);
    return FormatPercent(lower) + "..." + FormatPercent(upper);
}

double SHGCData::GetSHGC(double angle) const
{
    const double a = LookUpAngle(angle);
    if (a < 0)
        return 0;
    if (shgcCurve.isEmpty())
        return kFullPercent;
    const double value = shgcCurve.getSize() == 1 ? shgcCurve.firstY() : shgcCurve.GetY(a, true);
    if (!(value >= 0) || value > kFullPercent)
        return kFullPercent;
    return value;
}

double SHGCData::GetT(double angle) const
{
    const double a = LookUpAngle(angle);
    return a < 0 ? 0 : Checked(tCurve.GetY(a, true));
}

double SHGCData::GetRf(double angle) const
{
    const double a = LookUpAngle(angle);
    return a < 0 ? 0 : Checked(rfCurve.GetY(a, true));
}

double SHGCData::GetRb(double angle) const
{
    const double a = LookUpAngle(angle);
    return a < 0 ? 0 : Checked(rbCurve.GetY(a, true));
}

double SHGCData::GetAf(double angle, int layer) const
{
    const double a = LookUpAngle(angle);
    if (a < 0)
        return 0;
    // A negative index is as much beyond the layers as one past the last.
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers.size())
        return std::numeric_limits<double>::lowest();
    return Checked(layers[static_cast<std::size_t>(layer)].absorptance.GetY(a, true));
}
