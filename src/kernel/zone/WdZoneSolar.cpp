// The solar gains of the outside surfaces: the irradiance on each (from the sun, or prescribed by a
// test example), what an opaque face absorbs, and what a window lets in.

#include "zone/WdZone.h"

#include "Checks.h"
#include "solar/WdRadiation.h"
#include "zone/TestExampleIrradiance.h"

#include <cstdlib>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

/// The host's azimuth (degrees) turned by half a turn, for the radiation calculator.
double TurnedAzimuth(double azimuth)
{
    return azimuth < 180 ? azimuth + 180 : azimuth - 180;
}

/// The example number in the last two characters of a designation, read as a C library reads an
/// integer.
int ExampleNumber(const std::string& designation)
{
    const std::string tail =
        designation.size() >= 2 ? designation.substr(designation.size() - 2) : designation;
    return std::atoi(tail.c_str());
}

} // namespace

void WdZone::FillIrradiance(WdSurface& s)
{
    s.irradianceDirect.fill(0);
    s.irradianceDiffuse.fill(0);
    s.irradianceGround.fill(0);
    s.incidenceAngle.fill(0);
    if (m_excluded.solar)
        return;
    const bool testExample = m_diagnostic && m_roomText.find("Testbeispiel") != std::string::npos;
    if (testExample) {
        const int example = ExampleNumber(m_roomText);
        if (s.IsType(KernelType::Fenestration))
            GetTestExampleWindowIrradiance(example, s.FacingAngle, s.irradianceDirect, s.irradianceDiffuse);
        else
            GetTestExampleWallIrradiance(example, s.FacingAngle, s.irradianceDirect, s.irradianceDiffuse);
        return;
    }
    if (m_diagnostic && m_roomText.find("EN15255") != std::string::npos) {
        ReportUnintendedRoutine(s.FacingAngle == 270);
        GetEN15255Irradiance(s.irradianceDirect);
        return;
    }
    GetSurfaceIrradiance(Sun(), m_month, m_day, TurnedAzimuth(s.FacingAngle) * kDegree,
                         double(s.TiltAngle) * kDegree, s.irradianceDirect, s.irradianceDiffuse,
                         s.irradianceGround, s.incidenceAngle);
}

void WdZone::CalcSurfaceSolarGain(WdSurface& s)
{
    if (s.IsType(KernelType::Fenestration)) {
        CalcWindowSolarGain(s);
        return;
    }
    if (!s.IsType(KernelType::Surface)) {
        ReportUnintendedRoutine(false);
        return;
    }
    for (std::size_t h = 0; h < 24; ++h)
        s.absorbedSolarOutside[h] =
            (s.irradianceDirect[h] + s.irradianceDiffuse[h] + s.irradianceGround[h]) * s.alphaO;
}
