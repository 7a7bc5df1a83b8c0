/*
 * Computes the hourly sensible and latent gains of people, lighting and machines and stores their
 * inputs as text. The number of units, the usage factor and the hourly profile scale every gain;
 * the convective share then splits the sensible part between air and radiation. The latent load is
 * held in one of three fields, and the getters convert whichever is set into the form asked for.
 * The hourly methods add to arrays that the caller supplies, so several loads can share them.
 */
#include "loads/CInternalHeatLoad.h"

#include "loads/CInternalLoads.h"

#include "Checks.h"
#include "DataTree.h"
#include "ModuleTranslation.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kFloatEpsilon = std::numeric_limits<float>::epsilon(); // 1.1920929e-7
// The same number in J/g, so watts times 3600 divided by it gives g/h: 100 W evaporate about 159
// g/h.
constexpr double kVaporisationHeat = 2260.0;                            // kJ/kg
constexpr double kSecondsPerHour = 3600.0;
constexpr double kNoCount = 1e-5; ///< a count at or below this is none
/// Written after the id and ignored when read.
constexpr int kSparePosition = -1;

} // namespace

CInternalHeatLoad::CInternalHeatLoad(CInternalLoads* owner) : CInternalLoad(owner)
{
    CInternalHeatLoad::ResetDefaults();
}

// The delegated constructor first sets defaults without an owner; the owner comes last, after the
// values have been assigned.
CInternalHeatLoad::CInternalHeatLoad(const CInternalHeatLoad& other) : CInternalHeatLoad(nullptr)
{
    *this = other;
    SetOwner(other.GetOwner());
}

// A new field needs a line here and in ResetDefaults, ReadFromText and WriteToText, or it is lost
// on copying or saving.
CInternalHeatLoad& CInternalHeatLoad::operator=(const CInternalHeatLoad& other)
{
    CInternalLoad::operator=(other);
    m_loadPerUnit = other.m_loadPerUnit;
    m_loadPerArea = other.m_loadPerArea;
    m_personsPerArea = other.m_personsPerArea;
    m_vapourRelease = other.m_vapourRelease;
    m_latentLoad = other.m_latentLoad;
    m_specificLatent = other.m_specificLatent;
    return *this;
}

void CInternalHeatLoad::ResetDefaults()
{
    CInternalLoad::ResetDefaults();
    m_loadPerUnit = m_loadPerArea = m_personsPerArea = 0.0f;
    m_vapourRelease = m_latentLoad = m_specificLatent = 0.0f;
}

// The fields are told apart by position alone, so the order must match WriteToText exactly,
// including the spare position between the id and the latent load.
void CInternalHeatLoad::ReadFromText(CProAttBase& attribute)
{
    CInternalLoad::ReadFromText(attribute);
    int spare = kSparePosition;
    attribute.getSubString(m_loadPerUnit);
    attribute.getSubString(m_loadPerArea);
    attribute.getSubString(m_personsPerArea);
    attribute.getSubString(m_vapourRelease);
    attribute.getSubString(m_id);
    attribute.getSubString(spare);
    attribute.getSubString(m_latentLoad);
    attribute.getSubString(m_specificLatent);
}

void CInternalHeatLoad::WriteToText(CProAttBase& attribute) const
{
    CInternalLoad::WriteToText(attribute);
    attribute.setSubString(m_loadPerUnit);
    attribute.setSubString(m_loadPerArea);
    attribute.setSubString(m_personsPerArea);
    attribute.setSubString(m_vapourRelease);
    attribute.setSubString(m_id);
    attribute.setSubString(kSparePosition);
    attribute.setSubString(m_latentLoad);
    attribute.setSubString(m_specificLatent);
}

double CInternalHeatLoad::GetUnitCount(double floorArea) const
{
    switch (LoadType(GetType())) {
    case LoadType::People:
        // A count wins over the density. Without one, 0.1 persons per m² on 25 m² give 2.5 units;
        // the result is not rounded to whole persons.
        if (m_count > kNoCount)
            return m_count;
        return m_personsPerArea * floorArea > kNoCount ? m_personsPerArea * floorArea : 0.0;
    case LoadType::Lighting:
    case LoadType::Machines:
        return m_count;
    default:
        ReportUnintendedRoutine(false);
        return 0.0;
    }
}

// Usage factor, convective share and profile are percentages. Two persons at 80 W, factor 100,
// share 50 and an hour at 50 give x = y = 1, so 40 W convective and 40 W radiant.
void CInternalHeatLoad::GetHourlyGains(float floorArea, HourlyGains longWave, HourlyGains shortWave,
                                       HourlyGains convective) const
{
    const int type = GetType();
    if (type < int(LoadType::People) || type > int(LoadType::Machines))
        return ReportUnintendedRoutine(false);
    const double units = GetUnitCount(floorArea);
    const double convectiveShare = m_convectiveShare / 100.0;
    const double x = units * m_usageFactor * convectiveShare / 100.0;
    const double y = units * m_usageFactor * (1.0 - convectiveShare) / 100.0;
    // Only lighting radiates short-wave.
    HourlyGains radiant = type == int(LoadType::Lighting) ? shortWave : longWave;
    const operatingTime& profile = GetUsageProfile();
    for (int h = 0; h < 24; ++h) {
        const double p = profile.GetHour(h) * 0.01;
        AddRounded(convective[h], m_loadPerUnit * x * p);
        AddRounded(radiant[h], m_loadPerUnit * y * p);
        // The load per area is multiplied by the units too, as x and y already contain them: two
        // units at 5 W/m² on 20 m² count as 200 W before the profile.
        AddRounded(convective[h], floorArea * m_loadPerArea * x * p);
        AddRounded(radiant[h], floorArea * m_loadPerArea * y * p);
    }
}

void CInternalHeatLoad::GetHourlyLatentGains(double floorArea, HourlyGains vapour) const
{
    double units = 0.0;
    // People may be given by density, so they go through GetUnitCount; machines use the count
    // directly. Lighting has no latent part, and asking for it is reported and adds nothing.
    switch (LoadType(GetType())) {
    case LoadType::People:
        units = m_usageFactor / 100.0 * GetUnitCount(floorArea);
        break;
    case LoadType::Machines:
        units = m_usageFactor * double(m_count) / 100.0;
        break;
    default:
        return ReportUnintendedRoutine(false);
    }
    // Converts g/h to kg/h. With 100 W latent per person, two persons, factor 100 and an hour at
    // 50 %, about 0.159 kg/h is added.
    const double perUnit = GetVapourRelease(floorArea) * 0.001; // kg/h
    const operatingTime& profile = GetUsageProfile();
    for (int h = 0; h < 24; ++h)
        AddRounded(vapour[h], perUnit * units * (profile.GetHour(h) * 0.01));
}

// The order of these tests must be the same in all three getters, or they would describe different
// loads when more than one field is set.
double CInternalHeatLoad::GetVapourRelease(double floorArea) const
{
    if (m_vapourRelease > kFloatEpsilon)
        return m_vapourRelease;
    if (m_latentLoad > kFloatEpsilon)
        return m_latentLoad * kSecondsPerHour / kVaporisationHeat;
    if (m_specificLatent > kFloatEpsilon)
        return m_specificLatent * floorArea * kSecondsPerHour / kVaporisationHeat;
    return 0.0;
}

double CInternalHeatLoad::GetLatentLoad(double floorArea) const
{
    if (m_vapourRelease > kFloatEpsilon)
        return m_vapourRelease * kVaporisationHeat / kSecondsPerHour;
    if (m_latentLoad > kFloatEpsilon)
        return m_latentLoad;
    if (m_specificLatent > kFloatEpsilon)
        return m_specificLatent * floorArea;
    return 0.0;
}

double CInternalHeatLoad::GetSpecificLatentLoad(double floorArea) const
{
    // Dividing by the area needs this guard; without an area the result is 0. A directly entered
    // specific load needs no division and is returned regardless.
    const bool hasArea = floorArea > kFloatEpsilon;
    if (m_vapourRelease > kFloatEpsilon)
        return hasArea ? m_vapourRelease * kVaporisationHeat / kSecondsPerHour / floorArea : 0.0;
    if (m_latentLoad > kFloatEpsilon)
        return hasArea ? m_latentLoad / floorArea : 0.0;
    if (m_specificLatent > kFloatEpsilon)
        return m_specificLatent;
    return 0.0;
}

// Clearing the other two is what makes a new input take effect: an old vapour release would
// otherwise still win over a latent load entered later.
void CInternalHeatLoad::SetVapourRelease(float gramsPerHour)
{
    m_vapourRelease = gramsPerHour;
    m_latentLoad = m_specificLatent = 0.0f;
}

void CInternalHeatLoad::SetLatentLoad(float watts)
{
    m_latentLoad = watts;
    m_vapourRelease = m_specificLatent = 0.0f;
}

void CInternalHeatLoad::SetSpecificLatentLoad(float wattsPerSquareMetre)
{
    m_specificLatent = wattsPerSquareMetre;
    m_vapourRelease = m_latentLoad = 0.0f;
}

// The tests are independent, so one load can yield several findings.
std::vector<LoadFinding> CInternalHeatLoad::Check() const
{
    std::vector<LoadFinding> findings;
    if (m_name.empty())
        findings.push_back({MessageKind::Warning, 4, TranslateText("Innere Last hat keinen Namen.")});
    if (m_loadPerUnit == 0.0f && m_loadPerArea == 0.0f)
        findings.push_back({MessageKind::Error, 6, NamedText("Innere Last \"1!%s\" hat keine Leistung.")});
    // The absolute values keep a negative count out of this finding; it gets its own below. A
    // density alone is enough to pass.
    if (std::abs(m_count) <= kNoCount && std::abs(m_personsPerArea) <= kNoCount)
        findings.push_back({MessageKind::Error, 0, NamedText("Innere Last \"1!%s\" hat eine Anzahl von 0.")});
    if (m_count < 0.0f || m_personsPerArea < 0.0f)
        findings.push_back(
            {MessageKind::Error, 0, NamedText("Innere Last \"1!%s\" hat eine negative Anzahl.")});
    if (m_loadPerUnit < 0.0f || m_loadPerArea < 0.0f) // the load columns store magnitudes
        findings.push_back(
            {MessageKind::Error, 6, NamedText("Innere Last \"1!%s\" hat eine negative Leistung.")});
    return findings;
}
