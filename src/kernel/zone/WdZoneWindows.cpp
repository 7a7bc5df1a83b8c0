// What the windows of a zone let in: the transmitted solar per m² of window, after external and
// internal shading (ASHRAE Handbook of Fundamentals 2013, chapter 15, eq. 38), and its split into the
// radiant part spread over the inside faces and the convective part that reaches the air at once.

#include "zone/WdZone.h"

#include "Checks.h"
#include "solar/WindowOptics.h"
#include "zone/SurfaceFactory.h"

namespace {

/// A shading factor counts only while the irradiance lies above its threshold, when one is set.
bool Applies(const ShadingThreshold& control, double irradiance)
{
    return !control.enabled || irradiance > control.threshold;
}

} // namespace

void WdZone::CalcWindowSolarGain(WdSurface& window)
{
    WindowOptics* optics = GetWindowOptics(window);
    if (!optics) {
        ReportUnintendedRoutine(false);
        return;
    }
    PrepareWindowOptics(window);
    for (std::size_t h = 0; h < 24; ++h) {
        const double direct = window.irradianceDirect[h];
        const double scattered = double(window.irradianceDiffuse[h]) + window.irradianceGround[h];
        const double total = direct + scattered;
        const double unshaded = Applies(m_externalShading, total) ? 1 - window.externalShading[h] : 1.0;
        const bool inside = Applies(m_internalShading, total);
        const double throughDirect = inside ? 1 - optics->iacDirect[h] : 1.0;
        const double throughDiffuse = inside ? 1 - optics->iacDiffuse : 1.0;
        window.solarInside[h] = float(direct * unshaded * optics->shgcDirect[h] * throughDirect +
                                      scattered * optics->shgcDiffuse * throughDiffuse);
        window.absorbedSolarOutside[h] = 0;
    }
}

void WdZone::AddTransmittedSolar(const WdSurface& s)
{
    const WindowOptics* optics = GetWindowOptics(s);
    if (!optics || s.kind != SurfaceKind::Outside)
        return;
    for (std::size_t h = 0; h < 24; ++h) {
        const double through = double(s.solarInside[h]) * s.Area * optics->glazingFraction;
        QSolTrnsRad[h] += float(through * (1 - optics->convectiveShare));
        QSolConv[h] += float(through * optics->convectiveShare);
    }
}
