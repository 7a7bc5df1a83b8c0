/*
 * Models an air flow into a room: how much air, and at which temperature it arrives. The
 * temperature source decides between the design day's outside air, the cooling setpoint of a level
 * such as the building, and the load's own hourly temperature. GetSupplyTemperature evaluates that
 * choice without changing the load, while ResolveOwnTemperature writes the outcome into the load
 * where it can. Level and climate data are reached through the room, so a load without one falls
 * back to its own temperature or to 0 °C outside air. The text methods serve the choice cell and
 * storage.
 */
#include "loads/CInternalInfLoad.h"

#include "loads/CInternalLoads.h"

#include "elements/Ancestors.h"
#include "settings/RecordKeys.h"
#include "settings/TemperatureSourceTexts.h"

#include "CProElement.h"
#include "Checks.h"
#include "DataTree.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "climate/ClimateDay.h"
#include "climate/TextFields.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kNoCount = 1e-5;
constexpr float kNoValue = 1e-6f;
constexpr float kAbsoluteZero = -273.15f; // °C, and its mirror as the upper limit of an entry

// Valid sources double as indexes into kTemperatureSourceTexts, so this range also guards the
// table.
bool IsTemperatureSource(int source)
{
    return source >= 0 && source < int(kSupplyTemperatureSourceCount);
}

} // namespace

CInternalInfLoad::CInternalInfLoad(CInternalLoads* owner) : CInternalLoad(owner)
{
    CInternalInfLoad::ResetDefaults();
}

CInternalInfLoad& CInternalInfLoad::operator=(const CInternalInfLoad& other)
{
    CInternalLoad::operator=(other);
    m_volumeFlow = other.m_volumeFlow;
    m_volumeFlowPerArea = other.m_volumeFlowPerArea;
    m_airChanges = other.m_airChanges;
    m_density = other.m_density;
    m_heatCapacity = other.m_heatCapacity;
    m_relativeHumidity = other.m_relativeHumidity;
    m_temperatureSource = other.m_temperatureSource;
    m_temperatureExtended = other.m_temperatureExtended;
    m_ownTemperature = other.m_ownTemperature;
    return *this;
}

void CInternalInfLoad::ResetDefaults()
{
    CInternalLoad::ResetDefaults();
    m_name = TranslateText("Luftvolumenstrom");
    m_volumeFlow = m_volumeFlowPerArea = m_airChanges = 0.0f;
    m_relativeHumidity = -1;
    m_temperatureSource = int(SettingSource::OutsideAir);
    m_temperatureExtended = 0;
    m_density = 1.2f;
    m_heatCapacity = 0.2788f;
    // Must come last: it reads the source and the extended flag set above, and fills the own
    // temperature from the outside air.
    ResolveOwnTemperature();
}

// Fields are read by position and must follow the order of WriteToText. The own temperature is
// parsed only after all fields have been taken.
void CInternalInfLoad::ReadFromText(CProAttBase& attribute)
{
    CInternalLoad::ReadFromText(attribute);
    std::string ownTemperature;
    attribute.getSubString(m_volumeFlow);
    attribute.getSubString(m_density);
    attribute.getSubString(m_heatCapacity);
    attribute.getSubString(m_volumeFlowPerArea);
    attribute.getSubString(ownTemperature);
    // An absent or out-of-range source leaves the previous one in place, so a bad number never
    // reaches the member.
    if (int source = m_temperatureSource; attribute.getSubString(source) && IsTemperatureSource(source))
        m_temperatureSource = source;
    attribute.getSubString(m_airChanges);
    attribute.getSubString(m_relativeHumidity);
    attribute.getSubString(m_temperatureExtended);
    attribute.getSubString(m_id);
    m_ownTemperature.FromString(ownTemperature);
    // The stored form has no bounds: widen them to hold the hours read, so that the next edit does
    // not pull the hours into the bounds of whatever the temperature held before.
    std::vector<float> hours;
    m_ownTemperature.GetHourlyValues(hours);
    // Bounds are only ever widened here: hours from 18 to 26 with bounds of 20 and 24 end with 18
    // and 26.
    for (const float hour : hours) {
        if (CTemperatur(hour) < m_ownTemperature.GetLowerBound())
            m_ownTemperature.SetLowerBound(CTemperatur(hour));
        if (CTemperatur(hour) > m_ownTemperature.GetUpperBound())
            m_ownTemperature.SetUpperBound(CTemperatur(hour));
    }
}

void CInternalInfLoad::WriteToText(CProAttBase& attribute) const
{
    CInternalLoad::WriteToText(attribute);
    attribute.setSubString(m_volumeFlow);
    attribute.setSubString(m_density);
    attribute.setSubString(m_heatCapacity);
    attribute.setSubString(m_volumeFlowPerArea);
    // Compacts a copy, because saving must not alter the load's own hours.
    temperature compacted(m_ownTemperature);
    compacted.Compact();
    attribute.setSubString(compacted.ToString());
    attribute.setSubString(m_temperatureSource);
    attribute.setSubString(m_airChanges);
    attribute.setSubString(m_relativeHumidity);
    attribute.setSubString(m_temperatureExtended);
    attribute.setSubString(m_id);
}

std::string CInternalInfLoad::GetTemperatureSourceText(int source) const
{
    // -1 asks for the current source. If that is the individual one, its values are described;
    // asking for the individual source by number gives the fixed table text instead.
    if (source == -1) {
        source = m_temperatureSource;
        if (source == int(SettingSource::Individual))
            return m_ownTemperature.Describe(true, true);
    }
    // Also catches a stored source that is out of range, since -1 has been replaced by then.
    if (source < 0 || source >= int(kSupplyTemperatureSourceCount)) {
        ReportUnintendedRoutine(false);
        return {};
    }
    return TranslateText(kTemperatureSourceTexts[source]);
}

// Compares with the translated texts, so it matches what GetTemperatureSourceText showed in the
// same language. The source stays unchanged when nothing matches.
bool CInternalInfLoad::SetTemperatureSourceFromText(std::string_view text)
{
    for (std::size_t source = 0; source < kSupplyTemperatureSourceCount; ++source)
        if (text == TranslateText(kTemperatureSourceTexts[source])) {
            m_temperatureSource = int(source);
            return true;
        }
    return false;
}

// An air flow has no hourly gains of this form; the call is reported and the arrays stay
// untouched.
void CInternalInfLoad::GetHourlyGains(float, HourlyGains, HourlyGains, HourlyGains) const
{
    ReportUnintendedRoutine(false);
}

void CInternalInfLoad::GetHourlyLatentGains(double, HourlyGains) const
{
    ReportUnintendedRoutine(false);
}

float CInternalInfLoad::GetVolumeFlow(float floorArea, float volume) const
{
    return static_cast<float>(GetVolumeFlowD(floorArea, volume));
}

// The first positive input wins, in the order total flow, flow per area, air changes. With no
// total flow, 1.5 per m² on 20 m² gives 30, and the air changes are then ignored.
double CInternalInfLoad::GetVolumeFlowD(double floorArea, double volume) const
{
    if (m_volumeFlow > 0.0f)
        return m_volumeFlow;
    if (floorArea * m_volumeFlowPerArea > 0.0)
        return floorArea * m_volumeFlowPerArea;
    if (volume * m_airChanges > 0.0)
        return volume * m_airChanges;
    return 0.0;
}

// An unknown source is reported and treated as individual, so callers can go on with the load's
// own temperature.
int CInternalInfLoad::CheckedTemperatureSource() const
{
    const bool known = IsTemperatureSource(m_temperatureSource);
    ReportUnintendedRoutine(known);
    return known ? m_temperatureSource : int(SettingSource::Individual);
}

// Null when the load has no room, the source is not a level, or the room has no such level;
// callers must handle all three.
LoadSettingLevel* CInternalInfLoad::SourceLevel(int source) const
{
    LoadRoom* room = GetRoom();
    return room && IsLevelSource(source) ? room->GetSettingLevel(SettingSource(source)) : nullptr;
}

temperature CInternalInfLoad::GetSupplyTemperature() const
{
    const int source = CheckedTemperatureSource();
    if (source == int(SettingSource::OutsideAir))
        return OutsideAirTemperature();
    // A missing level falls through to the own temperature below.
    if (IsLevelSource(source)) {
        if (LoadSettingLevel* level = SourceLevel(source))
            return level->GetCoolingSetpoint();
        // Without its building record the project is damaged; a missing level is not.
        if (source == int(SettingSource::Building) && GetRoom())
            ReportNullPointer(nullptr);
    }
    temperature own = m_ownTemperature;
    // Without the extended flag the temperature counts as one constant value; flattening a copy
    // keeps the stored hours.
    if (!m_temperatureExtended)
        own.MakeConstant();
    return own;
}

// The writing counterpart of GetSupplyTemperature: it corrects an unknown source for good and
// overwrites the own temperature with the outside air.
void CInternalInfLoad::ResolveOwnTemperature()
{
    m_temperatureSource = CheckedTemperatureSource();
    if (m_temperatureSource == int(SettingSource::OutsideAir)) {
        m_ownTemperature = OutsideAirTemperature();
        return;
    }
    // With its level present the source is read live from there, so the own temperature is left as
    // it is.
    if (IsLevelSource(m_temperatureSource) && SourceLevel(m_temperatureSource))
        return;
    if (!m_temperatureExtended)
        m_ownTemperature.MakeConstant();
}

temperature CInternalInfLoad::OutsideAirTemperature() const
{
    LoadRoom* room = GetRoom();
    const ClimateDay* day = room ? room->GetDesignDay() : nullptr;
    // A load without a room has no design day by nature; only a room without one is reported.
    if (room)
        ReportNullPointer(day);
    // Without a day or its dry bulbs every hour is 0 °C, and both bounds then end at 0.
    const auto dryBulb = [day](int hour) { return day && day->HasDryBulbs() ? day->GetDryBulb(hour) : 0.0f; };
    // Bounds that just hold the day: start them crossed, then let each hour widen them.
    CTemperatur lower(-kAbsoluteZero);
    CTemperatur upper(kAbsoluteZero);
    // Starts from the own temperature, so whatever is not set below is carried over from it.
    temperature outside = m_ownTemperature;
    outside.SetAllHours(dryBulb(0));
    for (int h = 0; h < temperature::kHours; ++h) {
        const CTemperatur t(dryBulb(h));
        outside.SetHour(h, dryBulb(h));
        upper = std::max(upper, t);
        lower = std::min(lower, t);
    }
    outside.SetLowerBound(lower);
    outside.SetUpperBound(upper);
    return outside;
}

// The current choice leads the list, followed by the sources counted down from outside air to the
// building; the current source can therefore appear a second time.
std::string CInternalInfLoad::BuildTemperatureSourceList(const Raum* roomElement) const
{
    std::string list = GetTemperatureSourceText(-1);
    for (int source = int(SettingSource::OutsideAir); source >= int(SettingSource::Building); --source) {
        // A level whose setpoint itself comes from the building is left out, since the building is
        // offered anyway. A level that is missing stays in the list.
        bool passesBuildingOn = false;
        for (const ZoneLevel& level : kLevelsAboveRooms)
            if (int(level.source) == source && FindAncestorElementOfType(roomElement, level.type))
                if (LoadSettingLevel* setting = SourceLevel(source))
                    passesBuildingOn = setting->GetSetpointSource() == int(SettingSource::Building);
        if (!passesBuildingOn)
            list += "|" + GetTemperatureSourceText(source);
    }
    return list;
}

// Source names are tried before numbers. "21,5" becomes 21.5 and switches the load to its
// individual temperature; rejected text changes nothing.
bool CInternalInfLoad::SetTemperatureFromText(std::string_view text)
{
    if (SetTemperatureSourceFromText(text))
        return true;
    std::string typed(text);
    std::replace(typed.begin(), typed.end(), ',', '.');
    const std::optional<double> number = ReadLeadingNumber(typed);
    // Narrowed before the comparison, so that an entry of exactly -273.15 equals the float limit
    // instead of falling just outside it.
    const float celsius = static_cast<float>(number.value_or(0.0)); // stored as a float
    // Written as a negated range so that a value that is not a number is refused as well.
    if (!number || !(celsius >= kAbsoluteZero && celsius <= -kAbsoluteZero))
        return false;
    m_temperatureSource = int(SettingSource::Individual);
    m_ownTemperature.SetConstant(celsius);
    return true;
}

// For a level source the answer comes from the level, as the setpoint shown belongs to it. If the
// level is missing the own temperature applies, which can be edited.
bool CInternalInfLoad::IsTemperatureEditable() const
{
    switch (SettingSource(m_temperatureSource)) {
    case SettingSource::Individual:
        return true;
    case SettingSource::OutsideAir:
        return false;
    default:
        break;
    }
    if (!IsLevelSource(m_temperatureSource)) {
        ReportUnintendedRoutine(false);
        return true;
    }
    LoadSettingLevel* level = SourceLevel(m_temperatureSource);
    if (!level && m_temperatureSource == int(SettingSource::Building))
        ReportNullPointer(level);
    return level ? level->IsSetpointEditable() : true;
}

// Building, individual and outside air are final and compared directly. Other sources ask their
// level, which may itself refer to another source; a missing level resolves to nothing.
bool CInternalInfLoad::ResolvesTemperatureSourceTo(int mode) const
{
    const int source = m_temperatureSource;
    if (source == int(SettingSource::Building) || source == int(SettingSource::Individual) ||
        source == int(SettingSource::OutsideAir))
        return mode == source;
    LoadSettingLevel* level = SourceLevel(source);
    return level && level->ResolvesSetpointSourceTo(mode);
}

// Outside air always varies by the hour, an individual temperature follows the stored flag, and a
// level source follows its level.
bool CInternalInfLoad::IsTemperatureExtended() const
{
    switch (SettingSource(m_temperatureSource)) {
    case SettingSource::Individual:
        return m_temperatureExtended != 0;
    case SettingSource::OutsideAir:
        return true;
    default:
        break;
    }
    if (!IsLevelSource(m_temperatureSource)) {
        ReportUnintendedRoutine(false);
        return false;
    }
    LoadSettingLevel* level = SourceLevel(m_temperatureSource);
    if (!level && m_temperatureSource == int(SettingSource::Building))
        ReportNullPointer(level);
    return level && level->IsCoolingSetpointExtended();
}

// With a level source this changes the level's setting and not the load's flag, so other users of
// that level see it too. For outside air the call has no effect.
void CInternalInfLoad::SetTemperatureExtended(bool extended)
{
    if (m_temperatureSource == int(SettingSource::Individual))
        m_temperatureExtended = extended ? 1 : 0;
    else if (m_temperatureSource == int(SettingSource::OutsideAir))
        return;
    else if (!IsLevelSource(m_temperatureSource))
        ReportUnintendedRoutine(false);
    else if (LoadSettingLevel* level = SourceLevel(m_temperatureSource))
        level->SetCoolingSetpointExtended(extended);
    else if (m_temperatureSource == int(SettingSource::Building))
        ReportNullPointer(level);
}

// Name and count are tested independently, but of flow, heat capacity and density only the first
// failure is reported.
std::vector<LoadFinding> CInternalInfLoad::Check() const
{
    std::vector<LoadFinding> findings;
    const auto error = [&](int column, std::string_view key) {
        findings.push_back({MessageKind::Error, column, NamedText(key)});
    };
    if (m_name.empty())
        findings.push_back({MessageKind::Warning, 3, TranslateText("Infiltrationslast hat keinen Namen.")});
    if (std::abs(m_count) <= kNoCount)
        error(0, "Infiltrationslast \"1!%s\" hat eine Anzahl von 0.");
    if (m_count < 0.0f)
        error(0, "Infiltrationslast \"1!%s\" hat eine negative Anzahl.");
    // One valid input of the three is enough; negative values count as missing.
    if (m_volumeFlow < kNoValue && m_volumeFlowPerArea < kNoValue && m_airChanges < kNoValue)
        error(4, "Infiltrationslast \"1!%s\" hat keinen gültigen Volumenstrom.");
    else if (m_heatCapacity < kNoValue)
        error(8, "Infiltrationslast \"1!%s\" hat keine gültige Wärmekapazität.");
    else if (m_density < kNoValue)
        error(7, "Infiltrationslast \"1!%s\" hat keine gültige Dichte.");
    return findings;
}
