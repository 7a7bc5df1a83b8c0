// What lies behind a component: its adjacent-temperature mode, resolved through the levels above it.

#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXZoneDaten.h"
#include "settings/TemperatureSourceTexts.h"

#include "CProElement.h"
#include "Checks.h"
#include "ModuleTranslation.h"
#include "NumberText.h"

#include <algorithm>
#include <array>

namespace {

using Mode = AdjacentTemperatureMode;

// Modes index the text table directly, so a new mode needs its text at the same position.
static_assert(kTemperatureSourceTexts.size() == kAdjacentTemperatureModeCount);

constexpr double kLowestTemperature = -273.15; // °C; the own temperature is accepted up to +273.15

// Relies on adjacent values from Section to Room. The project is not among them, because the
// building record answers for it instead of a zone record.
bool NamesALevel(int mode)
{
    return mode >= int(Mode::Section) && mode <= int(Mode::Room);
}

bool IsAdiabatic(int mode)
{
    return mode == int(Mode::AdiabaticBack) || mode == int(Mode::AdiabaticSymmetric);
}

/// Media behind which the outside temperature is offered: unheated spaces and the ground.
bool OffersOutsideTemperature(int medium)
{
    return medium == 1 || medium == 2 || medium == 5 || medium == 6 || (medium >= 7 && medium <= 14);
}

} // namespace

// A negative argument asks for the text of the stored mode. A mode past the last one is reported
// and gives an empty text.
std::string KXBauteilDaten::GetAdjacentTemperatureModeText(int mode) const
{
    if (mode < 0)
        mode = m_adjacentMode;
    if (mode >= kAdjacentTemperatureModeCount) {
        ReportUnintendedRoutine(false);
        return {};
    }
    return TranslateText(kTemperatureSourceTexts[std::size_t(mode)]);
}

// An inserted component has no say of its own: the call climbs from holder to holder until a
// component without one answers with its stored mode.
int KXBauteilDaten::GetEffectiveAdjacentTemperatureMode() const
{
    const KXBauteilDaten* holder = HoldingRecord();
    return holder ? holder->GetEffectiveAdjacentTemperatureMode() : m_adjacentMode;
}

// Builds the design day's dry-bulb temperatures as a profile with their extremes as bounds.
// Without a building or without climate data the result is a constant 0 °C. A missing room or room
// record is only reported.
temperature KXBauteilDaten::OutsideTemperature() const
{
    const KXGebDaten* building = Building();
    const Raum* room = GetRoomElement();
    ReportNullPointer(room);
    ReportNullPointer(room ? room->GetRecord(KX_RAUM) : nullptr);
    temperature outside = m_ownAdjacentTemperature;
    outside.SetConstant(0.0f);
    if (!building)
        return outside;
    const ClimateDay day = building->GetClimateSetting().m_designDay;
    if (!day.HasDryBulbs())
        return outside;
    // The loop below reads 24 hours, so the climate day has to supply that many values once
    // HasDryBulbs is true.
    const std::vector<float>& dryBulbs = day.GetDryBulbs();
    for (int hour = 0; hour < 24; ++hour)
        outside.SetHour(hour, dryBulbs[std::size_t(hour)]);
    const auto [lowest, highest] = std::minmax_element(dryBulbs.begin(), dryBulbs.end());
    outside.SetUpperBound(CTemperatur(*highest));
    outside.SetLowerBound(CTemperatur(*lowest));
    // A swing below 0.001 K counts as no swing: 12.0 to 12.0005 °C becomes a constant at the
    // higher value.
    if (*highest - *lowest < 0.001f)
        outside.SetConstant(*highest);
    return outside;
}

// Follows the mode to the record that owns the temperature: the cooling set point of the building
// or of a level, the outside air, or the component's own value. Where the building or level is
// missing, the own temperature stands in.
temperature KXBauteilDaten::GetAdjacentTemperatureProfile() const
{
    // An inserted component takes what lies behind the component it sits in.
    if (const KXBauteilDaten* holder = HoldingRecord())
        return holder->GetAdjacentTemperatureProfile();
    const int mode = m_adjacentMode;
    if (mode == int(Mode::Project)) {
        const KXGebDaten* building = Building();
        return building ? building->GetEffectiveCoolingSetpoint() : m_ownAdjacentTemperature;
    }
    if (NamesALevel(mode)) {
        const KXZoneDaten* level = FindSourceLevel(GetElement(), mode);
        return level ? level->GetCoolingSetpoint() : m_ownAdjacentTemperature;
    }
    if (mode == int(Mode::OutsideAir))
        return OutsideTemperature();
    if (mode != int(Mode::Individual) && !IsAdiabatic(mode))
        ReportUnintendedRoutine(false); // another mode counts as the own temperature
    // Flattening works on a copy, so the stored hours survive while the extended flag is off and
    // show again when it is switched on. Adiabatic modes return the stored profile unflattened.
    temperature own = m_ownAdjacentTemperature;
    if (!IsAdiabatic(mode) && !m_ownExtended)
        own.MakeConstant();
    return own;
}

// Returns the stored object itself, so an edit under the project or a level mode changes the set
// point of that record and with it whatever else takes its value from there.
temperature& KXBauteilDaten::EditAdjacentTemperatureProfile()
{
    if (KXBauteilDaten* holder = HoldingRecord())
        return holder->EditAdjacentTemperatureProfile();
    const int mode = m_adjacentMode;
    if (mode == int(Mode::Project)) {
        KXGebDaten* building = Building();
        return building ? building->EditCoolingSetpoint() : m_ownAdjacentTemperature;
    }
    if (NamesALevel(mode)) {
        KXZoneDaten* level = FindSourceLevel(GetElement(), mode);
        return level ? level->EditCoolingSetpoint() : m_ownAdjacentTemperature;
    }
    // Unlike the getter, this changes the stored value: outside air overwrites the own temperature
    // with the current climate data, and a profile that is not extended loses its separate hours.
    if (mode == int(Mode::OutsideAir))
        m_ownAdjacentTemperature = OutsideTemperature();
    else if (!IsAdiabatic(mode) && !m_ownExtended)
        m_ownAdjacentTemperature.MakeConstant();
    return m_ownAdjacentTemperature;
}

// Writes to the record that the mode names. If that building or level is missing, the profile is
// discarded and the own temperature stays as it was.
void KXBauteilDaten::SetAdjacentTemperatureProfile(const temperature& profile)
{
    const int mode = m_adjacentMode;
    if (mode == int(Mode::Project)) {
        if (KXGebDaten* building = Building())
            building->SetCoolingSetpoint(profile);
    } else if (NamesALevel(mode)) {
        if (KXZoneDaten* level = FindSourceLevel(GetElement(), mode))
            level->SetCoolingSetpoint(profile);
    } else if (mode == int(Mode::Individual) || mode == int(Mode::OutsideAir)) {
        // A profile set under outside air is reported but still stored.
        ReportUnintendedRoutine(mode == int(Mode::Individual));
        m_ownAdjacentTemperature = profile;
    } else
        ReportUnintendedRoutine(false);
}

bool KXBauteilDaten::IsAdjacentTemperatureEditable() const
{
    const int mode = m_adjacentMode;
    if (mode == int(Mode::Project)) {
        const KXGebDaten* building = Building();
        return building && building->m_setpointsEditableBelow;
    }
    if (NamesALevel(mode)) {
        const KXZoneDaten* level = FindSourceLevel(GetElement(), mode);
        // Without the level the own temperature applies, and that may be edited. A missing
        // building, by contrast, counts as not editable.
        return !level || level->IsSetpointEditable();
    }
    if (mode == int(Mode::Individual))
        return true;
    if (mode == int(Mode::OutsideAir))
        return false;
    ReportUnintendedRoutine(false);
    return IsAdiabatic(mode);
}

// A level may pass the question on to its own source, so a component set to the storey can resolve
// to the building if its storey does. The other modes match only themselves, and a missing level
// matches nothing.
bool KXBauteilDaten::ResolvesAdjacentTemperatureSourceTo(int source) const
{
    const int mode = m_adjacentMode;
    if (NamesALevel(mode)) {
        const KXZoneDaten* level = FindSourceLevel(GetElement(), mode);
        return level && level->ResolvesSetpointSourceTo(source);
    }
    if (mode >= 0 && mode < kAdjacentTemperatureModeCount)
        return source == mode;
    ReportUnintendedRoutine(false);
    return false;
}

bool KXBauteilDaten::IsAdjacentTemperatureExtended() const
{
    const CQnBauteil* component = GetElement();
    // An inserted component is expected to be asked through the component that holds it; the call
    // is reported but still answered from its own mode.
    ReportUnintendedRoutine(!component || component->GetKind() != ComponentKind::Inserted);
    const int mode = m_adjacentMode;
    if (mode == int(Mode::Project)) {
        const KXGebDaten* building = Building();
        return building && building->m_coolingLimitExtended;
    }
    if (NamesALevel(mode)) {
        const KXZoneDaten* level = FindSourceLevel(component, mode);
        return level && level->IsCoolingSetpointExtended();
    }
    if (mode == int(Mode::Individual))
        return m_ownExtended != 0;
    ReportUnintendedRoutine(false);
    return false;
}

// Under the project or a level mode the flag belongs to that record, so the change reaches beyond
// this component. For the own temperature only the flag changes here; the hours are left alone.
void KXBauteilDaten::SetAdjacentTemperatureExtended(int extended)
{
    const int mode = m_adjacentMode;
    if (mode == int(Mode::Project)) {
        if (KXGebDaten* building = Building())
            building->m_coolingLimitExtended = extended;
    } else if (NamesALevel(mode)) {
        if (KXZoneDaten* level = FindSourceLevel(GetElement(), mode))
            level->SetCoolingSetpointExtended(extended);
    } else if (mode == int(Mode::Individual))
        m_ownExtended = extended;
    else
        ReportUnintendedRoutine(false);
}

// Compares with the translated texts, so the text must be in the language currently in use.
// Without a match nothing changes.
bool KXBauteilDaten::SetAdjacentTemperatureModeFromText(const std::string& text)
{
    for (int mode = 0; mode < kAdjacentTemperatureModeCount; ++mode)
        if (text == GetAdjacentTemperatureModeText(mode)) {
            m_adjacentMode = mode;
            if (mode == int(Mode::OutsideAir)) {
                // The outside temperature varies by the hour, so the own profile is marked as
                // extended. If the mode later becomes the own temperature, these hours are kept as
                // its starting point.
                m_ownExtended = 1;
                m_ownAdjacentTemperature = OutsideTemperature();
            }
            return true;
        }
    return false;
}

// A mode text takes precedence over a number. "20" switches to the own temperature at a constant
// 20 °C, while "300" lies outside the range and leaves both mode and temperature unchanged.
void KXBauteilDaten::SetAdjacentTemperatureFromText(const std::string& text)
{
    if (SetAdjacentTemperatureModeFromText(text))
        return;
    const double celsius = ParseEditNumber(text).value_or(0.0); // a text that is no number reads as 0
    if (celsius < kLowestTemperature || celsius > -kLowestTemperature)
        return;
    // The mode has to change as well, otherwise the number would be stored but the project or
    // level would still supply the temperature.
    m_adjacentMode = int(Mode::Individual);
    m_ownAdjacentTemperature.SetConstant(float(celsius));
}

// Builds a list separated by "|" whose first entry shows what applies now and whose others are
// mode texts that SetAdjacentTemperatureFromText can read back. Deductions get no list, inserted
// components that of their holder, and a component within the same room a single fixed text.
std::string KXBauteilDaten::GetAdjacentTemperatureChoices() const
{
    const CQnBauteil* component = GetElement();
    if (!component || component->GetComponentType() == ComponentType::Deduction)
        return {};
    if (const KXBauteilDaten* holder = HoldingRecord())
        return holder->GetAdjacentTemperatureChoices();
    const int medium = component->GetMedium();
    if (medium == int(Medium::SameRoom))
        return TranslateText("Raumtemperatur");
    std::string choices;
    if (medium == int(Medium::OutsideAir))
        choices = TranslateText("Außentemperatur");
    else if (m_adjacentMode == int(Mode::OutsideAir) || IsAdiabatic(m_adjacentMode))
        choices = GetAdjacentTemperatureModeText();
    else
        choices = GetAdjacentTemperatureProfile().Describe(true, false);
    // Puts the separator in front of each entry, so the first entry must be in place before any
    // offer.
    const auto offer = [&](Mode mode) { choices += "|" + GetAdjacentTemperatureModeText(int(mode)); };
    offer(Mode::Individual);
    if (medium != int(Medium::Ground)) {
        offer(Mode::AdiabaticSymmetric);
        offer(Mode::AdiabaticBack);
    }
    offer(Mode::Room);
    for (const Mode level : {Mode::Dwelling, Mode::Storey, Mode::Section}) {
        const KXZoneDaten* record = FindSourceLevel(component, int(level));
        // A level that takes its set point from the building would only repeat the project's entry
        // and is left out. A level without a record is still offered.
        if (!(record && record->m_setpointSource == int(SettingSource::Building)))
            offer(level);
    }
    offer(Mode::Project);
    if (OffersOutsideTemperature(medium))
        offer(Mode::OutsideAir);
    return choices;
}
