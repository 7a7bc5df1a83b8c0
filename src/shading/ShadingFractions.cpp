// The shadows of the scene's bodies on the pane at one instant, and the hourly shaded fractions of
// the design day.
#include "CEnvironment.h"
#include "ShadowGeometry.h"
#include "math/VectorGeometry.h"
#include "solar/SolarGeometry.h"

#include <algorithm>
#include <numbers>

namespace {

// Keeps the sun calculation going on an input that is still out of range after one day has been
// taken off.
constexpr double kFallbackTime = 10.0;     ///< h, in place of a time outside the day
constexpr double kShadowLift = 0.001;      ///< m, drawn shadows lie this far in front of the pane
constexpr double kSmallestPaneArea = 1e-5; ///< m²
constexpr double kRadians = std::numbers::pi / 180.0;

} // namespace

// Rebuilds m_shadows for one instant; latitude, longitude and meridian are in radians. The old
// shadows go before the first early return, so with the sun down or no pane the container stays
// empty and the shaded percentage is 0.
void CEnvironment::SetSunTime(double time, double latitude, double longitude, int month, int day,
                              double meridian)
{
    // One day at most is taken off: 24.3 becomes 0.3, while 49 becomes 25, is still outside the
    // day and falls back to 10.
    if (time > kHoursPerDay) {
        time -= kHoursPerDay;
    }
    if (time < 0 || time > kHoursPerDay) {
        time = kFallbackTime;
    }
    const int dayOfYear = CalcDayOfYear(month, day);
    m_shadows.RemoveAllOwned();
    const double altitude = CalcSolarAltitude(latitude, longitude, dayOfYear, meridian, time);
    // Written as a negation so that a NaN altitude ends here too.
    if (!(altitude > 0)) {
        return;
    }
    const double azimuth = CalcSolarAzimuth(altitude, latitude, longitude, dayOfYear, meridian, time);
    const WdGeVector3d sunRay = IncidentDirectionFromAngles(azimuth, altitude);
    const tagOGLOBJECT* paneObject = m_windows.FindObject(kWindowPaneId);
    if (paneObject == nullptr || paneObject->primitives.empty() ||
        paneObject->primitives.front()->vertices.empty()) {
        return;
    }
    // A copy, because the manipulations are worked into the vertices and the stored pane must keep
    // its own.
    tagPRIMITIVE pane;
    pane.CopyFrom(*paneObject->primitives.front());
    ApplyManipulations(pane, paneObject->manipulations);
    for (std::size_t i = 0; i < m_bodies.GetCount(); ++i) {
        const tagOGLOBJECT& body = m_bodies.GetAt(i);
        if (body.id >= kFirstShadingBodyId && body.id <= kLastRevealFaceId) {
            CastShadow(body, pane, sunRay);
        }
    }
    // Cutting has to come first: the removal judges a piece by its centre alone, which suffices
    // only when no piece straddles the edge of a later shadow.
    SplitOverlappingShadows(m_shadows);
    RemoveCoveredPieces(m_shadows);
}

void CEnvironment::CastShadow(const tagOGLOBJECT& body, const tagPRIMITIVE& pane, const WdGeVector3d& sunRay)
{
    tagOGLOBJECT& shadow = m_shadows.AddObject(body.id);
    const WdGeVector3d& normal = pane.vertices.front().normal;
    // The lift stays a manipulation and is not added to the vertices, so cutting and area sums
    // still work in the pane's own plane.
    shadow.AddTranslate(kShadowLift * normal.x, kShadowLift * normal.y, kShadowLift * normal.z);
    tagOGLOBJECT faces;
    for (const auto& primitive : body.primitives) {
        SplitIntoObjectPolygons(*primitive, faces);
    }
    tagPRIMITIVE projected;
    for (const auto& face : faces.primitives) {
        ApplyManipulations(*face, body.manipulations);
        if (!FacesSun(*face, sunRay)) {
            continue;
        }
        // Parts behind the pane would otherwise be projected back onto it against the direction of
        // the ray.
        ClipByPlane(*face, pane);
        projected.CopyMaterial(m_shadowMaterial);
        projected.vertices.clear();
        ProjectOntoPlane(*face, sunRay, projected, pane);
        if (projected.vertices.size() > 2) {
            shadow.InsertPrimitiveCopy(projected, -1);
        }
    }
    if (!shadow.primitives.empty()) {
        tagPRIMITIVE outline;
        MergeObjectFaces(shadow, outline);
        ClipToPolygon(outline, pane);
        if (outline.vertices.size() > 2) {
            shadow.Clear(false);
            shadow.InsertPrimitiveCopy(outline, -1);
            return;
        }
    }
    // The object added above is still the last one, so this takes out the entry of a body that
    // throws nothing on the pane.
    m_shadows.RemoveAt(m_shadows.GetCount() - 1);
}

double CEnvironment::GetShadowArea() const
{
    double area = 0;
    for (std::size_t i = 0; i < m_shadows.GetCount(); ++i) {
        area += ObjectArea(m_shadows.GetAt(i));
    }
    return area;
}

double CEnvironment::GetShadedPercent() const
{
    const tagOGLOBJECT* pane = m_windows.FindObject(kWindowPaneId);
    if (pane == nullptr || pane->primitives.empty()) {
        return 0.0;
    }
    const double paneArea = PrimitiveArea(*pane->primitives.front());
    if (paneArea < kSmallestPaneArea) {
        return 0.0;
    }
    return std::min(100.0, 100.0 * GetShadowArea() / paneArea);
}

// Each sample rebuilds m_shadows, so afterwards the container holds the shadows of the last
// sample, not those of the scene's time.
void CEnvironment::CalcHourlyShading(std::vector<float>& series, int n)
{
    series.assign(kHoursPerDay, 0.0f);
    if (m_site.month < 0) {
        return;
    }
    // The settings allow 1 to 60; a damaged file may hold less.
    n = std::max(n, 1);
    const double meridian = 15.0 * m_site.timeZone * kRadians;
    for (int h = 0; h < kHoursPerDay; ++h) {
        double sum = 0;
        for (int k = 0; k < n; ++k) {
            // Samples sit at the middles of n equal parts of the hour that starts at h + 0.5. With
            // n = 6, index 0 runs from 0.583 to 1.417; index 23 ends at 24.417, which SetSunTime
            // wraps to 0.417.
            const double t = h + 0.5 + (k + 0.5) / n;
            SetSunTime(t, m_site.latitude * kRadians, m_site.longitude * kRadians, m_site.month, m_site.day,
                       meridian);
            sum += GetShadedPercent();
        }
        series[static_cast<std::size_t>(h)] = static_cast<float>(sum / n * 0.01);
    }
}
