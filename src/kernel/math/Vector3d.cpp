/*
 * Does the arithmetic of the 3-D double vector by value: the binary operators return new vectors,
 * and the compound assignments are built on them. Angles and rotations go through the normalised
 * copy, so the lengths of their arguments drop out. Only an exact zero length is handled apart;
 * division by a scalar is not tested.
 */
#include "math/Vector3d.h"

#include <algorithm>
#include <cmath>

void WdGeVector3d::Set(double x_, double y_, double z_)
{
    x = x_;
    y = y_;
    z = z_;
}

double WdGeVector3d::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

double WdGeVector3d::Dot(const WdGeVector3d& other) const
{
    return x * other.x + y * other.y + z * other.z;
}

WdGeVector3d WdGeVector3d::Cross(const WdGeVector3d& other) const
{
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
}

WdGeVector3d WdGeVector3d::operator+(const WdGeVector3d& other) const
{
    return {x + other.x, y + other.y, z + other.z};
}

WdGeVector3d WdGeVector3d::operator-(const WdGeVector3d& other) const
{
    return {x - other.x, y - other.y, z - other.z};
}

WdGeVector3d WdGeVector3d::operator*(double factor) const
{
    return {x * factor, y * factor, z * factor};
}

WdGeVector3d WdGeVector3d::operator/(double divisor) const
{
    return {x / divisor, y / divisor, z / divisor};
}

WdGeVector3d& WdGeVector3d::operator+=(const WdGeVector3d& other)
{
    return *this = *this + other;
}

WdGeVector3d& WdGeVector3d::operator*=(double factor)
{
    return *this = *this * factor;
}

WdGeVector3d& WdGeVector3d::operator/=(double divisor)
{
    return *this = *this / divisor;
}

WdGeVector3d& WdGeVector3d::MultiplyComponents(const WdGeVector3d& other)
{
    // All three products are computed before Set writes any component, so a vector may be
    // multiplied by itself: (1, 2, 3) becomes (1, 4, 9).
    Set(x * other.x, y * other.y, z * other.z);
    return *this;
}

bool WdGeVector3d::IsEqual(const WdGeVector3d& other, double tolerance) const
{
    // A component that is NaN makes the comparison false, even against itself.
    return std::abs(x - other.x) <= tolerance && std::abs(y - other.y) <= tolerance &&
           std::abs(z - other.z) <= tolerance;
}

WdGeVector3d WdGeVector3d::GetNormalized() const
{
    const double length = Length();
    return length == 0 ? WdGeVector3d() : *this / length;
}

void WdGeVector3d::Normalize()
{
    *this = GetNormalized();
}

double WdGeVector3d::AngleTo(const WdGeVector3d& other) const
{
    // A zero vector normalises to zero, so the cosine is 0 and the angle pi/2.
    const double cosine = GetNormalized().Dot(other.GetNormalized());
    // Rounding can carry the product of two unit vectors just past 1, where acos would return NaN.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

void WdGeVector3d::RotateAboutAxis(double angle, const WdGeVector3d& axis)
{
    const WdGeVector3d k = axis.GetNormalized();
    // With a zero axis both k terms vanish and the formula would merely shrink the vector by the
    // cosine, hence the early return.
    if (angle == 0 || k.Length() == 0)
        return;
    // The whole right-hand side is evaluated from the old vector before the assignment. A quarter
    // turn about (0, 0, 1) takes (1, 0, 0) to (0, 1, 0), from east to north.
    const double cosine = std::cos(angle);
    *this = *this * cosine + k.Cross(*this) * std::sin(angle) + k * (k.Dot(*this) * (1 - cosine));
}

WdGeVector3d WdGeVector3d::RotatedCopy(double angle, const WdGeVector3d& axis) const
{
    WdGeVector3d copy = *this;
    copy.RotateAboutAxis(angle, axis);
    return copy;
}

WdGeVector3d operator*(double factor, const WdGeVector3d& vector)
{
    return vector * factor;
}
