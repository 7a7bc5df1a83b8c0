// How a level finds the setting it uses: one step to the level that its source names, or along the
// chain of sources until a level refers to itself.

#include "records/KXGebDaten.h"
#include "records/KXZoneDaten.h"

#include "elements/Ancestors.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "Checks.h"

namespace {

// Guards the index into kZoneLevels: sources 1 to 4 pass, 5 and 6 do not.
bool NamesALevel(int source)
{
    return source >= int(SettingSource::Section) && source <= int(SettingSource::Room);
}

} // namespace

KXZoneDaten* FindSourceLevel(const CProElement* element, int source)
{
    if (!NamesALevel(source))
        return nullptr;
    // Sources count from 1 and the table from 0, so source 1 takes entry 0 and source 4 entry 3.
    // The cast below turns a record that is no zone record into null, as if the level were
    // missing.
    const ZoneLevel& level = kZoneLevels[std::size_t(source - 1)];
    return dynamic_cast<KXZoneDaten*>(GetAncestorData(element, level.type, level.key));
}

/// Where one step from a source leads.
struct KXZoneDaten::Step
{
    enum class Kind
    {
        Building,   ///< the building (null when it has no record; reported)
        Level,      ///< the level that the source names
        Missing,    ///< a source 1 to 4 without that level above
        Individual, ///< source 5, not expected in a zone
        Other,      ///< any other source
    };
    // Level comes with a non-null `level`, whereas Building can come with a null `building`, which
    // has to be tested before use. For the other kinds both pointers are null.
    Kind kind;
    KXGebDaten* building = nullptr;
    KXZoneDaten* level = nullptr;
};

// Looks only at the given source and never at the source of the level it finds; FollowChain is the
// one that goes on. Source 6 has no kind of its own here and comes out as Other.
KXZoneDaten::Step KXZoneDaten::StepTo(int source) const
{
    if (source == int(SettingSource::Building))
        return {Step::Kind::Building, Building(), nullptr};
    if (NamesALevel(source)) {
        KXZoneDaten* level = FindSourceLevel(GetElement(), source);
        return {level ? Step::Kind::Level : Step::Kind::Missing, nullptr, level};
    }
    return {source == int(SettingSource::Individual) ? Step::Kind::Individual : Step::Kind::Other};
}

/// Where the chain of sources ends.
struct KXZoneDaten::ChainEnd
{
    enum class Kind
    {
        Building,
        Level,      ///< a level that refers to itself
        NoLevel,    ///< a source names a level that does not exist
        Individual, ///< source 5 at `level`
        OutsideAir, ///< source 6 at `level`
        Other,      ///< another source at `level`
    };
    // `level` is null for Building and NoLevel and set for the other kinds, so a caller may use it
    // there without a test.
    Kind kind;
    KXZoneDaten* level = nullptr;
};

// The member pointer picks which source is followed, so one walk serves both the usage profile and
// the set points. A room that names its storey, which in turn names the building, ends at
// Building.
KXZoneDaten::ChainEnd KXZoneDaten::FollowChain(int KXZoneDaten::*source) const
{
    // The walk can end at this very record, and SetHeatingSetpointActive writes through the level
    // it gets back, so the constness is dropped here.
    auto* current = const_cast<KXZoneDaten*>(this);
    // Every step goes to an ancestor, so the chain is never longer than the tree is deep.
    for (;;) {
        const int mode = current->*source;
        if (mode == int(SettingSource::Building))
            return {ChainEnd::Kind::Building, nullptr};
        if (mode == int(SettingSource::Individual))
            return {ChainEnd::Kind::Individual, current};
        if (mode == int(SettingSource::OutsideAir))
            return {ChainEnd::Kind::OutsideAir, current};
        if (!NamesALevel(mode))
            return {ChainEnd::Kind::Other, current};
        KXZoneDaten* found = FindSourceLevel(current->GetElement(), mode);
        if (!found)
            return {ChainEnd::Kind::NoLevel, nullptr};
        // A level that names itself, or a level of its own kind, is the normal end of a chain.
        // Without this test such a level would be found again and again and the loop would not
        // end.
        if (found == current || found->GetKey() == current->GetKey())
            return {ChainEnd::Kind::Level, current};
        current = found;
    }
}

// One step: the usage profile

operatingTime& KXZoneDaten::GetUsageProfile()
{
    // The result refers to the stored profile of the level one step away, so an edit through it
    // reaches the other levels that take their profile from there.
    const Step step = StepTo(m_usageSource);
    if (step.kind == Step::Kind::Building && step.building)
        return step.building->GetUsageProfile();
    if (step.kind == Step::Kind::Level)
        return step.level->m_usageProfile;
    // The call reports when its argument is false, so a missing level and the sources 5 and 6 are
    // reported here. All of them, and a missing building record, fall back to the own profile.
    ReportUnintendedRoutine(step.kind == Step::Kind::Building); // a missing building is reported already
    return m_usageProfile;
}

// Writes where GetUsageProfile reads, but without its fallback: if the building record or the
// named level is missing, the profile is dropped and the own one stays unchanged. Source 5 is
// reported and still stored in the own record; source 6 is reported and dropped.
void KXZoneDaten::SetUsageProfile(const operatingTime& profile)
{
    const Step step = StepTo(m_usageSource);
    if (step.kind == Step::Kind::Building && step.building)
        step.building->SetUsageProfile(profile);
    else if (step.kind == Step::Kind::Level)
        step.level->m_usageProfile = profile;
    else if (step.kind == Step::Kind::Individual || step.kind == Step::Kind::Other) {
        ReportUnintendedRoutine(false);
        if (step.kind == Step::Kind::Individual)
            m_usageProfile = profile;
    }
}

int KXZoneDaten::IsUsageProfileEditable() const
{
    // The building record is fetched here from the project element instead of through StepTo. A
    // zone without an element, or a project without the record, counts as not editable.
    if (m_usageSource == int(SettingSource::Building)) {
        const CProElement* element = GetElement();
        const auto* building = element
                                   ? dynamic_cast<const KXGebDaten*>(
                                         element->GetDocument().GetProjectElement().GetRecord(KX_BUILDING))
                                   : nullptr;
        return building ? building->m_usageProfileEditableBelow : 0;
    }
    const Step step = StepTo(m_usageSource);
    // The flag belongs to the level that owns the profile and speaks for the levels that take it
    // from there. A room using its storey's profile is editable only if the storey's flag is set.
    if (step.kind == Step::Kind::Level)
        return step.level->m_usageProfileEditableBelow;
    if (step.kind == Step::Kind::Individual) {
        ReportUnintendedRoutine(false);
        return m_usageProfileEditableBelow;
    }
    // A missing level and other sources such as 6 give 0 without a report.
    return 0;
}

// One step: the set points and their flags

namespace {

/// A flag of the level that a step leads to; 0 without one, and the own flag (reported) for an
/// individual source.
template <class Step, class Building, class Zone>
int StepFlag(const Step& step, const KXZoneDaten& own, int Building::*buildingFlag, int Zone::*levelFlag)
{
    // The two member pointers name the same flag in the two record classes, so one switch serves
    // the flags of both. A missing building or level gives 0 silently; only sources that a set
    // point should not have here are reported.
    switch (step.kind) {
    case Step::Kind::Building:
        return step.building ? step.building->*buildingFlag : 0;
    case Step::Kind::Level:
        return step.level->*levelFlag;
    case Step::Kind::Missing:
        return 0;
    case Step::Kind::Individual:
        ReportUnintendedRoutine(false);
        return own.*levelFlag;
    case Step::Kind::Other:
        break;
    }
    // Reached for Other alone, as the other cases return.
    ReportUnintendedRoutine(false);
    return 0;
}

} // namespace

// Read one step away, at the level whose set point is used, so that flag and set point belong
// together. The stored number is returned as it is, and ZoneLevelSettings compares it with 0.
int KXZoneDaten::IsCoolingSetpointExtended() const
{
    return StepFlag(StepTo(m_setpointSource), *this, &KXGebDaten::m_coolingLimitExtended,
                    &KXZoneDaten::m_coolingLimitExtended);
}

int KXZoneDaten::IsHeatingSetpointExtended() const
{
    return StepFlag(StepTo(m_setpointSource), *this, &KXGebDaten::m_heatingLimitExtended,
                    &KXZoneDaten::m_heatingLimitExtended);
}

int KXZoneDaten::IsSetpointEditable() const
{
    return StepFlag(StepTo(m_setpointSource), *this, &KXGebDaten::m_setpointsEditableBelow,
                    &KXZoneDaten::m_setpointsEditableBelow);
}

namespace {

// The writing counterpart of StepFlag, with the same target for each kind, so a value that was
// stored is the one read back. Without a building record or the named level the value is dropped
// silently; for Other it is dropped with a report.
template <class Step, class Building, class Zone>
void SetStepFlag(const Step& step, KXZoneDaten& own, int value, int Building::*buildingFlag,
                 int Zone::*levelFlag)
{
    switch (step.kind) {
    case Step::Kind::Building:
        if (step.building)
            step.building->*buildingFlag = value;
        return;
    case Step::Kind::Level:
        step.level->*levelFlag = value;
        return;
    case Step::Kind::Missing:
        return;
    case Step::Kind::Individual:
        ReportUnintendedRoutine(false);
        own.*levelFlag = value;
        return;
    case Step::Kind::Other:
        ReportUnintendedRoutine(false);
        return;
    }
}

} // namespace

// The flag is written where IsCoolingSetpointExtended reads it: following the chain instead would let
// a room wipe the hourly set points of the level that it takes them from.
void KXZoneDaten::SetCoolingSetpointExtended(int extended)
{
    SetStepFlag(StepTo(m_setpointSource), *this, extended, &KXGebDaten::m_coolingLimitExtended,
                &KXZoneDaten::m_coolingLimitExtended);
}

void KXZoneDaten::SetHeatingSetpointExtended(int extended)
{
    SetStepFlag(StepTo(m_setpointSource), *this, extended, &KXGebDaten::m_heatingLimitExtended,
                &KXZoneDaten::m_heatingLimitExtended);
}

namespace {

/// The set point that a step leads to, as a getter gives it: constant while its limit is not
/// extended, except for an individual source (reported), which gives the own set point as it is.
template <class Step, class Building>
temperature StepSetpoint(const Step& step, const KXZoneDaten& own, temperature (Building::*building)() const,
                         temperature KXZoneDaten::*member, int (KXZoneDaten::*extended)() const)
{
    // The building's getter gives its finished answer, so nothing is made constant here. Without a
    // building record the code goes on with the own set point.
    if (step.kind == Step::Kind::Building && step.building)
        return (step.building->*building)();
    // This is a copy: MakeConstant below must not touch the hourly values stored in the record.
    temperature setpoint = step.kind == Step::Kind::Level ? step.level->*member : own.*member;
    if (step.kind == Step::Kind::Individual) {
        ReportUnintendedRoutine(false);
        return setpoint;
    }
    // Only Other is reported at this point; a missing level passes silently.
    ReportUnintendedRoutine(step.kind != Step::Kind::Other);
    // The getter follows the same source again, so the flag comes from the level that gave the set
    // point. Where the step led to no level the flag is 0, and the own set point is returned as a
    // constant.
    if (!(own.*extended)())
        setpoint.MakeConstant();
    return setpoint;
}

// Gives the stored set point itself, hourly values included, whether or not the limit is extended.
// When the step leads to no building or level, the own set point is handed out without a report,
// so an edit then changes this record.
template <class Step, class Building>
temperature& StepTarget(const Step& step, KXZoneDaten& own, temperature& (Building::*building)(),
                        temperature KXZoneDaten::*member)
{
    if (step.kind == Step::Kind::Building && step.building)
        return (step.building->*building)();
    return step.kind == Step::Kind::Level ? step.level->*member : own.*member;
}

} // namespace

temperature KXZoneDaten::GetCoolingSetpoint() const
{
    return StepSetpoint(StepTo(m_setpointSource), *this, &KXGebDaten::GetEffectiveCoolingSetpoint,
                        &KXZoneDaten::m_coolingSetpoint, &KXZoneDaten::IsCoolingSetpointExtended);
}

temperature KXZoneDaten::GetHeatingSetpoint() const
{
    return StepSetpoint(StepTo(m_setpointSource), *this, &KXGebDaten::GetHeatingSetpoint,
                        &KXZoneDaten::m_heatingSetpoint, &KXZoneDaten::IsHeatingSetpointExtended);
}

temperature& KXZoneDaten::EditCoolingSetpoint()
{
    return StepTarget(StepTo(m_setpointSource), *this, &KXGebDaten::EditCoolingSetpoint,
                      &KXZoneDaten::m_coolingSetpoint);
}

temperature& KXZoneDaten::EditHeatingSetpoint()
{
    return StepTarget(StepTo(m_setpointSource), *this, &KXGebDaten::EditHeatingSetpoint,
                      &KXZoneDaten::m_heatingSetpoint);
}

namespace {

// Unlike StepTarget, this does not fall back to the own set point when the building record or the
// level is missing: the new value is dropped. The building takes it through its own setter, a zone
// level by plain assignment.
template <class Step>
void CopySetpoint(const Step& step, temperature& own, const temperature& setpoint,
                  temperature KXZoneDaten::*member, void (KXGebDaten::*setBuilding)(const temperature&))
{
    switch (step.kind) {
    case Step::Kind::Building:
        if (step.building)
            (step.building->*setBuilding)(setpoint);
        return;
    case Step::Kind::Level:
        step.level->*member = setpoint;
        return;
    case Step::Kind::Missing:
        return;
    case Step::Kind::Individual:
        ReportUnintendedRoutine(false);
        own = setpoint;
        return;
    case Step::Kind::Other:
        ReportUnintendedRoutine(false);
        return;
    }
}

} // namespace

void KXZoneDaten::SetCoolingSetpoint(const temperature& setpoint)
{
    CopySetpoint(StepTo(m_setpointSource), m_coolingSetpoint, setpoint, &KXZoneDaten::m_coolingSetpoint,
                 &KXGebDaten::SetCoolingSetpoint);
}

void KXZoneDaten::SetHeatingSetpoint(const temperature& setpoint)
{
    CopySetpoint(StepTo(m_setpointSource), m_heatingSetpoint, setpoint, &KXZoneDaten::m_heatingSetpoint,
                 &KXGebDaten::SetHeatingSetpoint);
}

// Along the chain

int KXZoneDaten::IsHeatingSetpointActive() const
{
    // This flag is read at the end of the chain, not one step away. For a room that names its
    // storey, which names the building, the building's flag counts here, while
    // IsHeatingSetpointExtended reads the storey's.
    const ChainEnd end = FollowChain(&KXZoneDaten::m_setpointSource);
    switch (end.kind) {
    case ChainEnd::Kind::Building: {
        const KXGebDaten* building = Building();
        return building ? building->m_heatingLimitActive : 0;
    }
    case ChainEnd::Kind::Level:
        return end.level->m_heatingLimitActive;
    case ChainEnd::Kind::NoLevel:
        return 0;
    // Source 5 or 6 may stand at this record or at a level further up the chain; the flag is taken
    // from the level where it stands.
    case ChainEnd::Kind::Individual:
    case ChainEnd::Kind::OutsideAir:
        ReportUnintendedRoutine(false);
        return end.level->m_heatingLimitActive;
    case ChainEnd::Kind::Other:
        break;
    }
    ReportUnintendedRoutine(false);
    return 0;
}

// Follows the same chain as IsHeatingSetpointActive and writes where that reads. Switching it in a
// room can therefore switch it for the other levels whose chains end at the same place. Without a
// building record or a named level nothing is written.
void KXZoneDaten::SetHeatingSetpointActive(int active)
{
    const ChainEnd end = FollowChain(&KXZoneDaten::m_setpointSource);
    switch (end.kind) {
    case ChainEnd::Kind::Building:
        if (KXGebDaten* building = Building())
            building->m_heatingLimitActive = active;
        return;
    case ChainEnd::Kind::Level:
        end.level->m_heatingLimitActive = active;
        return;
    case ChainEnd::Kind::NoLevel:
        return;
    case ChainEnd::Kind::Individual:
    case ChainEnd::Kind::OutsideAir:
        ReportUnintendedRoutine(false);
        end.level->m_heatingLimitActive = active;
        return;
    case ChainEnd::Kind::Other:
        ReportUnintendedRoutine(false);
        return;
    }
}

bool KXZoneDaten::ResolvesUsageSourceTo(int source) const
{
    const ChainEnd end = FollowChain(&KXZoneDaten::m_usageSource);
    switch (end.kind) {
    case ChainEnd::Kind::Building:
        return source == int(SettingSource::Building);
    case ChainEnd::Kind::Level:
        // The end level names itself, so its source is its own number. A room that names its
        // dwelling, which names itself, matches the dwelling's number and not the room's.
        return source == end.level->m_usageSource;
    case ChainEnd::Kind::Individual:
        ReportUnintendedRoutine(false);
        return source == int(SettingSource::Individual);
    // A missing level, source 6 and unknown numbers match nothing, even when asked for by their
    // own number, and are not reported.
    default:
        return false;
    }
}

bool KXZoneDaten::ResolvesSetpointSourceTo(int source) const
{
    const ChainEnd end = FollowChain(&KXZoneDaten::m_setpointSource);
    switch (end.kind) {
    case ChainEnd::Kind::Building:
        return source == int(SettingSource::Building);
    case ChainEnd::Kind::Level:
        return source == end.level->m_setpointSource;
    case ChainEnd::Kind::NoLevel:
        return false;
    case ChainEnd::Kind::Individual:
        ReportUnintendedRoutine(false);
        return source == int(SettingSource::Individual);
    // For set points, source 6 is a regular end of the chain: it matches when 6 is asked for and
    // is not reported, unlike source 5, which matches its number but is reported.
    case ChainEnd::Kind::OutsideAir:
        return source == int(SettingSource::OutsideAir);
    case ChainEnd::Kind::Other:
        break;
    }
    // Only a source outside the known ones comes this far, and it matches nothing.
    ReportUnintendedRoutine(false);
    return false;
}
