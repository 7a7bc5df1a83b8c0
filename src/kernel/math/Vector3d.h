#pragma once
// A 3-D vector of doubles. The kernel's frame is right-handed: x towards east, y towards north, z up.

class WdGeVector3d
{
public:
    double x = 0;
    double y = 0;
    double z = 0;

    WdGeVector3d() = default;
    WdGeVector3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    void Set(double x_, double y_, double z_);

    double Length() const;
    double Dot(const WdGeVector3d& other) const;
    WdGeVector3d Cross(const WdGeVector3d& other) const;

    WdGeVector3d operator+(const WdGeVector3d& other) const;
    WdGeVector3d operator-(const WdGeVector3d& other) const;
    WdGeVector3d operator*(double factor) const;
    WdGeVector3d operator/(double divisor) const;
    WdGeVector3d& operator+=(const WdGeVector3d& other);
    WdGeVector3d& AddAssign(const WdGeVector3d& other) { return *this += other; }
    WdGeVector3d& operator*=(double factor);
    WdGeVector3d& operator/=(double divisor);
    /// Multiplies component by component, in place.
    WdGeVector3d& MultiplyComponents(const WdGeVector3d& other);

    /// Whether each component differs from the other's by at most the tolerance.
    bool IsEqual(const WdGeVector3d& other, double tolerance) const;

    /// The unit vector of this direction; the zero vector stays zero.
    WdGeVector3d GetNormalized() const;
    void Normalize();

    /// Angle in radians between the two directions, 0..pi.
    double AngleTo(const WdGeVector3d& other) const;

    /// Rotates in place about an axis through the origin, right-handed (Rodrigues' formula). The axis
    /// need not be a unit vector; a zero axis or angle leaves the vector as it is.
    void RotateAboutAxis(double angle, const WdGeVector3d& axis);
    WdGeVector3d RotatedCopy(double angle, const WdGeVector3d& axis) const;
};

/// Scalar times vector.
WdGeVector3d operator*(double factor, const WdGeVector3d& vector);
