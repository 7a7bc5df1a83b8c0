/*
 * Adds the room's own settings, loads and stored attributes to what the zone record already does.
 * Settings are resolved on each access: the room's own value applies when its switch says so or no
 * building is found, otherwise the building's or the zone's. While the room is the source of a set
 * point that is not extended, the host's design temperature is the leading value, and the getters
 * and setters translate between the two. Storage runs through one table, written in order but read
 * by name.
 */
#include "records/KXRaumDaten.h"

#include "records/KXGebDaten.h"
#include "records/NodeAttributes.h"

#include "elements/ModuleFolders.h"

#include "CProElement.h"
#include "Checks.h"
#include "DataTree.h"
#include "FileNames.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "Rounding.h"

#include <cmath>

namespace {

/// The peak as a whole number of watts, half away from zero: the integer part of the value plus 0.5
/// with its sign. A peak that is no number, or beyond any building's, gives 0.
long long WholeWatts(float peak)
{
    constexpr float kLargest = 1e15f; // W
    // Written as a negation so that NaN, which fails every comparison, is caught too. The bound
    // also keeps the cast below within the range of long long.
    if (!(std::fabs(peak) < kLargest))
        return 0;
    // The cast drops the fraction: 1234.5 becomes 1235.0 and gives 1235, while -2.5 becomes -3.0
    // and gives -3.
    return static_cast<long long>(peak + std::copysign(0.5f, peak));
}

} // namespace

KXRaumDaten::KXRaumDaten()
{
    SetLevelKeys(KX_RAUM, "KX_RAUM_TIME", "KX_RAUM_TEMP", "KX_RAUM_TEMP_HEAT", ElementType::Component,
                 KX_BT_DATEN);
    m_childType = 12; // stored oddity: read by nothing, the sums skip a room
    m_setpointSource = int(SettingSource::Room);
}

KXRaumDaten::~KXRaumDaten() = default;

const std::string& KXRaumDaten::GetActivationPrompt() const
{
    return KeepPrompt("Möchten Sie die Kühllast dieses Raumes aktivieren oder deaktivieren?");
}

bool KXRaumDaten::IsActive() const
{
    return IsActiveFor(kCoolingLoadModuleId);
}

CInternalLoads& KXRaumDaten::GetInternalLoads(int type)
{
    const bool known = type >= 0 && type < kLoadTypeCount;
    // An unknown type is reported, but a reference has to be returned, so the caller then gets the
    // list of the people.
    ReportUnintendedRoutine(known);
    return m_loads.Get(known ? LoadType(type) : LoadType::People);
}

float KXRaumDaten::GetInternalLoadCount(int loadType) const
{
    const bool known = loadType >= 0 && loadType < kLoadTypeCount;
    ReportUnintendedRoutine(known);
    return m_loads.Get(known ? LoadType(loadType) : LoadType::People).GetTotalCount();
}

// Stored form

namespace {

using namespace RoomAttributes;

/// One of the room's own attributes, in their stored order, after the zone's.
struct StoredItem
{
    std::string_view name;
    void (*write)(const KXRaumDaten&, CProNodeBase&);
    void (*read)(KXRaumDaten&, const std::string& value); ///< null: taken off and ignored
};

// The order matters for writing only; ReadAttribute looks items up by name.
const StoredItem kStoredItems[] = {
    {kFields,
     [](const KXRaumDaten& r, CProNodeBase& n) {
         WriteFieldsAttribute(n, kFields,
                              [&r](StoredFieldWriter& fields) { KXRaumDaten::VisitStoredFields(r, fields); });
     },
     [](KXRaumDaten& r, const std::string& value) {
         ReadFieldsAttribute(value,
                             [&r](StoredFieldReader& fields) { KXRaumDaten::VisitStoredFields(r, fields); });
     }},
    // The peak loads are written for other programs; the room does not read them.
    {kPeakCoolingLoad,
     [](const KXRaumDaten& r, CProNodeBase& n) {
         // Rounded first and tested afterwards: 0.4 W gives 0 and leaves the field empty, 0.5 W is
         // stored as 1. An inactive room also stores an empty field, whatever its last result.
         const long long peak = WholeWatts(r.m_results.GetPeakCoolingLoad());
         WriteFieldsAttribute(n, kPeakCoolingLoad, [&](StoredFieldWriter& fields) {
             fields(r.IsActive() && peak > 0 ? FormatNumber(peak) : std::string());
         });
     },
     nullptr},
    {kPeakHeatingLoad,
     [](const KXRaumDaten&, CProNodeBase& n) {
         WriteFieldsAttribute(n, kPeakHeatingLoad, [](StoredFieldWriter& fields) { fields(kEmptyPosition); });
     },
     nullptr},
    {kCalculation,
     [](const KXRaumDaten& r, CProNodeBase& n) { r.m_ownCalculationKonfig.WriteToNode(n, kCalculation); },
     [](KXRaumDaten& r, const std::string& value) { r.m_ownCalculationKonfig.ReadFromText(value); }},
    {kOperatingProfile,
     [](const KXRaumDaten& r, CProNodeBase& n) { r.m_ownOperatingProfile.WriteAttr(n, kOperatingProfile); },
     [](KXRaumDaten& r, const std::string& value) { r.m_ownOperatingProfile.ReadAttr(value); }},
    {HumidityKonfigData::kAttributeName,
     [](const KXRaumDaten& r, CProNodeBase& n) { r.m_ownHumidityKonfig.WriteToNode(&n); },
     [](KXRaumDaten& r, const std::string& value) { r.m_ownHumidityKonfig.ReadFromText(value); }},
};

} // namespace

std::unique_ptr<CProNodeBase> KXRaumDaten::WriteToNode() const
{
    // The zone creates the node and its attributes come first; the room's own and then the loads
    // follow.
    std::unique_ptr<CProNodeBase> node = KXZoneDaten::WriteToNode();
    for (const StoredItem& item : kStoredItems)
        item.write(*this, *node);
    m_loads.WriteToNode(*node);
    return node;
}

bool KXRaumDaten::ReadAttribute(const std::string& name, const std::string& value, int version)
{
    // The zone has first claim on a name; an attribute it takes does not reach the table below.
    if (KXZoneDaten::ReadAttribute(name, value, version))
        return true;
    for (const StoredItem& item : kStoredItems)
        if (name == item.name) {
            // A name without a reader still counts as known and returns true, so the stored peaks
            // are taken off the node instead of being left over for the loads.
            if (item.read)
                item.read(*this, value);
            return true;
        }
    return false;
}

bool KXRaumDaten::ReadFromNode(CProNodeBase& node, int version)
{
    // The zone's and the room's readers leave the loads' attributes on the node for the lists.
    OfferNodeAttributes(*this, node, version);
    // Comes last, when only attributes that neither zone nor room claimed are left on the node.
    m_loads.ReadFromNode(node);
    return true;
}

bool KXRaumDaten::GetValue(int id, double& value) const
{
    // Without results, or with the room switched off, the values below are -1, which can be told
    // from a true load of 0 W. The return value stays true, as the id itself is known.
    const bool withResults = IsActive() && m_hasResults;
    switch (RoomValueId(id)) {
    case RoomValueId::AdjustedCoolingLoad:
        value = withResults ? RoundToDecimalsFloat(m_results.GetPeakAdjustedCoolingLoad(), 0) : -1.0;
        return true;
    case RoomValueId::PeakCoolingLoad:
        value = withResults ? RoundToDecimalsFloat(m_results.GetPeakCoolingLoad(), 0) : -1.0;
        return true;
    case RoomValueId::People:
        // The count does not depend on a calculation, yet it is withheld like the loads.
        value = withResults ? GetInternalLoadCount(0) : -1.0;
        return true;
    }
    // For an unknown id, value is left untouched.
    return false;
}

// Set points

bool KXRaumDaten::MirrorsDesignTemperature(int extended) const
{
    // An extended set point may differ from hour to hour, which the host's single design
    // temperature cannot hold. A set point taken from another level, or a record without a room
    // element, is left to the zone as well.
    return m_setpointSource == int(SettingSource::Room) && !extended && GetRoomElement();
}

temperature KXRaumDaten::MirroredSetpoint(temperature own, const CTemperatur& design)
{
    // Works on a copy, so reading does not alter the stored set point.
    own.SetConstantFromUnit(design);
    return own;
}

void KXRaumDaten::StoreMirroredSetpoint(temperature& own, const temperature& setpoint, CTemperatur& design)
{
    // The own set point is only as fresh as the last edit: the given one is what goes to the host.
    if (&own != &setpoint)
        own = setpoint;
    // The host takes a single value, so a varying set point is reported and flattened before it is
    // passed on.
    if (!own.IsConstant()) {
        ReportUnintendedRoutine(false);
        own.MakeConstant();
    }
    own.GetConstantUnit(design);
}

temperature KXRaumDaten::GetCoolingSetpoint() const
{
    // Asks the host on every call, so a design temperature changed there applies at once.
    if (MirrorsDesignTemperature(m_coolingLimitExtended))
        return MirroredSetpoint(m_coolingSetpoint, GetRoomElement()->CoolingDesignTemperature());
    return KXZoneDaten::GetCoolingSetpoint();
}

temperature& KXRaumDaten::EditCoolingSetpoint()
{
    // Brings the stored set point up to date before the editor sees it. Changes made through the
    // returned reference reach the host only when SetCoolingSetpoint is called afterwards.
    if (MirrorsDesignTemperature(m_coolingLimitExtended))
        m_coolingSetpoint.SetConstantFromUnit(GetRoomElement()->CoolingDesignTemperature());
    return KXZoneDaten::EditCoolingSetpoint();
}

void KXRaumDaten::SetCoolingSetpoint(const temperature& setpoint)
{
    if (MirrorsDesignTemperature(m_coolingLimitExtended))
        StoreMirroredSetpoint(m_coolingSetpoint, setpoint, GetRoomElement()->CoolingDesignTemperature());
    else
        KXZoneDaten::SetCoolingSetpoint(setpoint);
}

temperature KXRaumDaten::GetHeatingSetpoint() const
{
    // Heating follows its own extended switch, so one set point can mirror the host while the
    // other does not.
    if (MirrorsDesignTemperature(m_heatingLimitExtended))
        return MirroredSetpoint(m_heatingSetpoint, GetRoomElement()->HeatingDesignTemperature());
    return KXZoneDaten::GetHeatingSetpoint();
}

temperature& KXRaumDaten::EditHeatingSetpoint()
{
    // As with cooling, an edit has to be completed with SetHeatingSetpoint to reach the host.
    if (MirrorsDesignTemperature(m_heatingLimitExtended))
        m_heatingSetpoint.SetConstantFromUnit(GetRoomElement()->HeatingDesignTemperature());
    return KXZoneDaten::EditHeatingSetpoint();
}

void KXRaumDaten::SetHeatingSetpoint(const temperature& setpoint)
{
    if (MirrorsDesignTemperature(m_heatingLimitExtended))
        StoreMirroredSetpoint(m_heatingSetpoint, setpoint, GetRoomElement()->HeatingDesignTemperature());
    else
        KXZoneDaten::SetHeatingSetpoint(setpoint);
}

// Effective settings

CalculationKonfigData& KXRaumDaten::GetCalculationKonfig()
{
    // The reference leads to the settings in force, so a change made through it can affect more
    // than this room when they are inherited.
    return m_ownMethod != 0 ? m_ownCalculationKonfig : KXZoneDaten::GetCalculationKonfig();
}

const CalculationKonfigData& KXRaumDaten::GetCalculationKonfigConst() const
{
    return m_ownMethod != 0 ? m_ownCalculationKonfig : KXZoneDaten::GetCalculationKonfigConst();
}

operatingTime& KXRaumDaten::GetOperatingProfile()
{
    KXGebDaten* building = m_ownMethod == 1 ? nullptr : Building();
    // Also falls back to the room's own profile when no building is found, so the reference is
    // always valid.
    return building ? building->m_operatingProfile : m_ownOperatingProfile;
}

const operatingTime& KXRaumDaten::GetOperatingProfileConst() const
{
    // The lookup changes nothing, so casting const away only spares a second version of it.
    return const_cast<KXRaumDaten*>(this)->GetOperatingProfile();
}

void KXRaumDaten::SetOperatingProfile(const operatingTime& profile)
{
    // Writes to wherever the getter reads. While the room inherits, this replaces the building's
    // profile and thus that of every other room inheriting it.
    GetOperatingProfile() = profile;
}

int KXRaumDaten::GetUseOperatingProfile() const
{
    const KXGebDaten* building = m_ownMethod == 1 ? nullptr : Building();
    return building ? building->m_useOperatingProfile : m_useOperatingProfile;
}

void KXRaumDaten::SetUseOperatingProfile(int use)
{
    // Must choose the same target as GetUseOperatingProfile, or a value just set would not be read
    // back.
    KXGebDaten* building = m_ownMethod == 1 ? nullptr : Building();
    (building ? building->m_useOperatingProfile : m_useOperatingProfile) = use;
}

const HumidityKonfigData& KXRaumDaten::GetHumidityKonfig() const
{
    // The humidity has a switch of its own, independent of m_ownMethod.
    const KXGebDaten* building = m_ownHumidity != 0 ? nullptr : Building();
    return building ? building->m_humidityKonfig : m_ownHumidityKonfig;
}

int KXRaumDaten::IsHumidityBalanceEnabled() const
{
    return GetHumidityKonfig().enabled;
}

void KXRaumDaten::GetOperatingHours(std::vector<int>& hours) const
{
    constexpr int kFullOperation = 100; // %; only a full hour counts
    const operatingTime& profile = GetOperatingProfileConst();
    hours.resize(24);
    // An hour at 99 % gives 0, just like one at 0 %. All 24 entries are overwritten, whatever the
    // vector held before.
    for (int hour = 0; hour < 24; ++hour)
        hours[std::size_t(hour)] = profile.GetHour(hour) == kFullOperation ? 1 : 0;
}

std::filesystem::path KXRaumDaten::MakeLogFileName(std::string_view title) const
{
    const CProElement* room = GetElement();
    ReportNullPointer(room);
    // Callers have to expect an empty path.
    if (!room)
        return {};
    // Only the host's texts are bounded, so that a long name cannot cut off the title and let two
    // logs of the room share one file.
    const std::string names =
        FormatText("%d - %s - %s - ", {room->GetId(), room->GetShortName(), room->GetName()});
    // Only the host's texts are made fit for a file name; the title is appended as given and must
    // not contain forbidden characters. A room with id 12, short name "W1" and name "Bad" gives
    // "12 - W1 - Bad - " plus the title, if nothing needs replacing.
    return GetUserStandardsFolder() / (MakeFileNameSafe(names) + std::string(title));
}
