/*
 * Turns a stream's mass flow, heat capacity and two temperatures into 24 hourly sensible gains,
 * split into a convective and a long-wave part. One load in W is computed per call and then scaled
 * by count, usage factor and the usage profile that the base class resolves. The stored form
 * appends this class's fields to those of the base, and Check supplies the findings that the
 * base's Validate posts.
 */
#include "loads/CInternalInfMassLoad.h"

#include "Checks.h"
#include "DataTree.h"
#include "ModuleTranslation.h"

#include <cmath>

namespace {

constexpr double kNoCount = 1e-5;
constexpr double kLowestTemperature = -273.15;  // °C
constexpr double kHighestTemperature = 10000.0; // °C

} // namespace

CInternalInfMassLoad::CInternalInfMassLoad(CInternalLoads* owner) : CInternalLoad(owner)
{
    // The base constructor can only run its own ResetDefaults, so the fields of this class are set
    // by a second call here.
    CInternalInfMassLoad::ResetDefaults();
}

CInternalInfMassLoad& CInternalInfMassLoad::operator=(const CInternalInfMassLoad& other)
{
    CInternalLoad::operator=(other);
    m_massFlow = other.m_massFlow;
    m_heatCapacity = other.m_heatCapacity;
    m_entryTemperature = other.m_entryTemperature;
    m_exitTemperature = other.m_exitTemperature;
    m_vapourRelease = other.m_vapourRelease;
    return *this;
}

void CInternalInfMassLoad::ResetDefaults()
{
    CInternalLoad::ResetDefaults();
    // The base reset leaves the name alone, so each reset puts the translated default name back
    // here.
    m_name = TranslateText("Massenstrom");
    m_massFlow = 0.0f;
    m_heatCapacity = 0.2788f;
    m_entryTemperature = CTemperatur(22.0);
    m_exitTemperature = CTemperatur(22.0);
    m_vapourRelease = 0.0f;
}

void CInternalInfMassLoad::ReadFromText(CProAttBase& attribute)
{
    // Fields are read by position: the base's six come first, then these in the order of
    // WriteToText, with the id last. A change of order in only one of the two methods would shift
    // values between fields.
    CInternalLoad::ReadFromText(attribute);
    attribute.getSubString(m_massFlow);
    attribute.getSubString(m_heatCapacity);
    m_entryTemperature.ReadSubString(attribute);
    m_exitTemperature.ReadSubString(attribute);
    attribute.getSubString(m_vapourRelease);
    attribute.getSubString(m_id);
}

void CInternalInfMassLoad::WriteToText(CProAttBase& attribute) const
{
    CInternalLoad::WriteToText(attribute);
    attribute.setSubString(m_massFlow);
    attribute.setSubString(m_heatCapacity);
    m_entryTemperature.WriteSubString(attribute);
    m_exitTemperature.WriteSubString(attribute);
    attribute.setSubString(m_vapourRelease);
    attribute.setSubString(m_id);
}

double CInternalInfMassLoad::GetSensibleLoad() const
{
    // Negative when the material leaves warmer than it entered; the load then takes heat from the
    // room.
    const double drop = m_entryTemperature.GetCelsius() - m_exitTemperature.GetCelsius(); // K
    return m_heatCapacity * m_massFlow * drop;
}

void CInternalInfMassLoad::GetHourlyGains(float, HourlyGains longWave, HourlyGains,
                                          HourlyGains convective) const
{
    const double convectiveShare = m_convectiveShare / 100.0;
    // x and y are the convective and radiant factors. With 278.8 W, count 1, usage factor 100 and
    // convective share 60, x is 0.6 and y is 0.4; a profile hour of 50 % then adds 83.64 W and
    // 55.76 W.
    const double x = m_count * m_usageFactor * convectiveShare / 100.0;
    const double y = m_count * m_usageFactor * (1.0 - convectiveShare) / 100.0;
    const double load = GetSensibleLoad();
    const operatingTime& profile = GetUsageProfile();
    for (int h = 0; h < 24; ++h) {
        const double p = profile.GetHour(h) * 0.01;
        AddRounded(convective[h], load * x * p);
        AddRounded(longWave[h], load * y * p);
    }
}

void CInternalInfMassLoad::GetHourlyLatentGains(double, HourlyGains) const
{
    // Adds nothing to the vapour sums and reports the call.
    ReportUnintendedRoutine(false);
}

std::vector<LoadFinding> CInternalInfMassLoad::Check() const
{
    std::vector<LoadFinding> findings;
    const auto error = [&](int column, std::string_view key) {
        findings.push_back({MessageKind::Error, column, NamedText(key)});
    };
    // Both limits themselves are still accepted.
    const auto outOfRange = [](const CTemperatur& t) {
        return t < CTemperatur(kLowestTemperature) || t > CTemperatur(kHighestTemperature);
    };
    if (m_name.empty())
        findings.push_back({MessageKind::Warning, 0, TranslateText("Stoffdurchsatz hat keinen Namen.")});
    if (std::abs(m_count) <= kNoCount)
        error(0, "Stoffdurchsatz \"1!%s\" hat eine Anzahl von 0.");
    if (m_count < 0.0f)
        error(0, "Stoffdurchsatz \"1!%s\" hat eine negative Anzahl.");
    if (m_massFlow < 0.0f)
        error(4, "Stoffdurchsatz \"1!%s\" hat einen negativen Volumenstrom.");
    if (std::abs(m_massFlow) <= kNoCount)
        error(4, "Stoffdurchsatz \"1!%s\" hat keinen definierten Volumenstrom.");
    // Checked only for a positive flow, so a zero or negative flow gets its own finding without
    // this one.
    if (m_massFlow > 0.0f && m_heatCapacity <= 0.0f)
        error(5, "Stoffdurchsatz \"1!%s\" hat keine definierte Wärmekapazität.");
    if (outOfRange(m_entryTemperature) || outOfRange(m_exitTemperature))
        error(6, "Stoffdurchsatz \"1!%s\": Bitte Temperaturen prüfen.");
    return findings;
}
