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
/// with its sign.
long long WholeWatts(float peak)
{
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

std::unique_ptr<CProNodeBase> KXRaumDaten::WriteToNode() const
{
    using namespace RoomAttributes;
    std::unique_ptr<CProNodeBase> node = KXZoneDaten::WriteToNode();
    WriteFieldsAttribute(*node, kFields,
                         [this](StoredFieldWriter& fields) { VisitStoredFields(*this, fields); });
    const long long peak = WholeWatts(m_results.GetPeakCoolingLoad());
    WriteFieldsAttribute(*node, kPeakCoolingLoad, [&](StoredFieldWriter& fields) {
        fields(IsActive() && peak > 0 ? FormatNumber(peak) : std::string());
    });
    WriteFieldsAttribute(*node, kPeakHeatingLoad, [](StoredFieldWriter& fields) { fields(kEmptyPosition); });
    m_ownCalculationKonfig.WriteToNode(*node, kCalculation);
    m_ownOperatingProfile.WriteAttr(*node, kOperatingProfile);
    m_ownHumidityKonfig.WriteToNode(node.get());
    m_loads.WriteToNode(*node);
    return node;
}

bool KXRaumDaten::ReadAttribute(const std::string& name, const std::string& value, int version)
{
    using namespace RoomAttributes;
    if (KXZoneDaten::ReadAttribute(name, value, version))
        return true;
    if (name == kFields)
        ReadFieldsAttribute(value, [this](StoredFieldReader& fields) { VisitStoredFields(*this, fields); });
    else if (name == kCalculation)
        m_ownCalculationKonfig.ReadFromText(value);
    else if (name == kOperatingProfile)
        m_ownOperatingProfile.ReadAttr(value);
    else if (name == HumidityKonfigData::kAttributeName)
        m_ownHumidityKonfig.ReadFromText(value);
    else if (name != kPeakCoolingLoad && name != kPeakHeatingLoad) // written for other programs only
        return false;
    return true;
}

bool KXRaumDaten::ReadFromNode(CProNodeBase& node, int version)
{
    // The zone's and the room's readers leave the loads' attributes on the node for the lists.
    OfferNodeAttributes(*this, node, version);
    m_loads.ReadFromNode(node);
    return true;
}

bool KXRaumDaten::GetValue(int id, double& value) const
{
    const bool withResults = IsActive() && m_hasResults;
    switch (RoomValueId(id)) {
    case RoomValueId::AdjustedCoolingLoad:
        value = withResults ? RoundToDecimalsFloat(m_results.GetPeakAdjustedCoolingLoad(), 0) : -1.0;
        return true;
    case RoomValueId::PeakCoolingLoad:
        value = withResults ? RoundToDecimalsFloat(m_results.GetPeakCoolingLoad(), 0) : -1.0;
        return true;
    case RoomValueId::People:
        value = withResults ? GetInternalLoadCount(0) : -1.0;
        return true;
    }
    return false;
}

bool KXRaumDaten::Calculate(CalculationPhase phase)
{
    return KXZoneDaten::Calculate(phase);
}

// Set points

bool KXRaumDaten::MirrorsDesignTemperature(int extended) const
{
    return m_setpointSource == int(SettingSource::Room) && !extended && GetRoomElement();
}

temperature& KXRaumDaten::MirroredSetpoint(temperature& own, const CTemperatur& design)
{
    own.SetConstantFromUnit(design);
    return own;
}

void KXRaumDaten::StoreMirroredSetpoint(temperature& own, CTemperatur& design)
{
    if (!own.IsConstant()) {
        ReportUnintendedRoutine(false);
        own.MakeConstant();
    }
    own.GetConstantUnit(design);
}

temperature& KXRaumDaten::GetCoolingSetpoint()
{
    if (MirrorsDesignTemperature(m_coolingLimitExtended))
        return MirroredSetpoint(m_coolingSetpoint, GetRoomElement()->CoolingDesignTemperature());
    return KXZoneDaten::GetCoolingSetpoint();
}

void KXRaumDaten::SetCoolingSetpoint(const temperature& setpoint)
{
    if (MirrorsDesignTemperature(m_coolingLimitExtended))
        StoreMirroredSetpoint(m_coolingSetpoint, GetRoomElement()->CoolingDesignTemperature());
    else
        KXZoneDaten::SetCoolingSetpoint(setpoint);
}

temperature& KXRaumDaten::GetHeatingSetpoint()
{
    if (MirrorsDesignTemperature(m_heatingLimitExtended))
        return MirroredSetpoint(m_heatingSetpoint, GetRoomElement()->HeatingDesignTemperature());
    return KXZoneDaten::GetHeatingSetpoint();
}

void KXRaumDaten::SetHeatingSetpoint(const temperature& setpoint)
{
    if (MirrorsDesignTemperature(m_heatingLimitExtended))
        StoreMirroredSetpoint(m_heatingSetpoint, GetRoomElement()->HeatingDesignTemperature());
    else
        KXZoneDaten::SetHeatingSetpoint(setpoint);
}

// Effective settings

CalculationKonfigData& KXRaumDaten::GetCalculationKonfig()
{
    return m_ownMethod != 0 ? m_ownCalculationKonfig : KXZoneDaten::GetCalculationKonfig();
}

const CalculationKonfigData& KXRaumDaten::GetCalculationKonfigConst() const
{
    return m_ownMethod != 0 ? m_ownCalculationKonfig : KXZoneDaten::GetCalculationKonfigConst();
}

operatingTime& KXRaumDaten::GetOperatingProfile()
{
    KXGebDaten* building = m_ownMethod == 1 ? nullptr : Building();
    return building ? building->m_operatingProfile : m_ownOperatingProfile;
}

const operatingTime& KXRaumDaten::GetOperatingProfileConst() const
{
    return const_cast<KXRaumDaten*>(this)->GetOperatingProfile();
}

void KXRaumDaten::SetOperatingProfile(const operatingTime& profile)
{
    GetOperatingProfile() = profile;
}

int KXRaumDaten::GetUseOperatingProfile() const
{
    const KXGebDaten* building = m_ownMethod == 1 ? nullptr : Building();
    return building ? building->m_useOperatingProfile : m_useOperatingProfile;
}

void KXRaumDaten::SetUseOperatingProfile(int use)
{
    KXGebDaten* building = m_ownMethod == 1 ? nullptr : Building();
    (building ? building->m_useOperatingProfile : m_useOperatingProfile) = use;
}

const HumidityKonfigData& KXRaumDaten::GetHumidityKonfig() const
{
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
    for (int hour = 0; hour < 24; ++hour)
        hours[std::size_t(hour)] = profile.GetHour(hour) == kFullOperation ? 1 : 0;
}

std::filesystem::path KXRaumDaten::MakeLogFileName(std::string_view title) const
{
    const CProElement* room = GetElement();
    ReportNullPointer(room);
    if (!room)
        return {};
    const std::string name =
        FormatText("%d - %s - %s - %s", {room->GetId(), room->GetShortName(), room->GetName(), title});
    return GetUserStandardsFolder() / MakeFileNameSafe(name);
}
