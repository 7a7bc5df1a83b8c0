/*
 * Fills a room's load lists with catalogue figures. Each Add method takes the list of one load
 * type from m_loads, lets it create an entry, fills in the fields that matter for this kind of
 * load and returns the entry by reference, so that the caller can go on adjusting it. Fields that
 * a method does not set stay as the list created them. The catalogue gives radiant shares while
 * the entries hold convective ones, so each share is turned round on the way in.
 */
#include "RoomLoadsBuilder.h"

namespace {

// Shares are whole percentages; radiant and convective parts of the sensible load add up to this.
constexpr int kFullPercent = 100;

// catalogue-values.md, section 1: "Büroarbeit".
constexpr float kOfficeWorkSensible = 75.0f; // W
constexpr int kOfficeWorkRadiant = 60;       // %
constexpr float kOfficeWorkVapour = 79.0f;   // g/h
// Section 2: "LED-Einbaupanel", midpoint of the radiant share.
constexpr int kLedPanelRadiant = 37; // %

// The source and the profile are set together: the source marks the load as having a profile of
// its own. A null profile leaves both untouched.
void UseProfile(CInternalLoad& load, const operatingTime* profile)
{
    if (!profile)
        return;
    load.m_usageSource = int(SettingSource::Individual);
    load.m_usageProfile = *profile;
}

} // namespace

CInternalHeatLoad& RoomLoadsBuilder::AddOfficeWorkers(float count, const operatingTime* profile)
{
    CInternalHeatLoad& people = *m_loads.Get(LoadType::People).AddHeatLoad(0);
    people.SetName("Büroarbeit");
    people.m_count = count;
    people.m_loadPerUnit = kOfficeWorkSensible;
    // 100 - 60 gives a convective share of 40 %.
    people.m_convectiveShare = kFullPercent - kOfficeWorkRadiant;
    people.SetVapourRelease(kOfficeWorkVapour);
    UseProfile(people, profile);
    return people;
}

CInternalHeatLoad& RoomLoadsBuilder::AddLighting(std::string name, float wattsPerSquareMetre,
                                                 const operatingTime* profile)
{
    CInternalHeatLoad& lighting = *m_loads.Get(LoadType::Lighting).AddHeatLoad(0);
    lighting.SetName(std::move(name));
    // Given per floor area, so unlike people and machines this load gets no count.
    lighting.m_loadPerArea = wattsPerSquareMetre;
    lighting.m_convectiveShare = kFullPercent - kLedPanelRadiant;
    UseProfile(lighting, profile);
    return lighting;
}

// Passes the caller's load id on to the list; the other methods pass 0.
CInternalHeatLoad& RoomLoadsBuilder::AddMachines(const Appliance& appliance, float count, unsigned id)
{
    CInternalHeatLoad& machines = *m_loads.Get(LoadType::Machines).AddHeatLoad(id);
    machines.SetName(appliance.name);
    machines.m_count = count;
    machines.m_loadPerUnit = appliance.watts;
    machines.m_convectiveShare = kFullPercent - appliance.radiantPercent;
    // A dry appliance leaves the vapour release as the new entry has it.
    if (appliance.vapourGrams > 0.0f)
        machines.SetVapourRelease(appliance.vapourGrams);
    return machines;
}

CInternalInfLoad& RoomLoadsBuilder::AddInfiltration(float airChanges)
{
    CInternalInfLoad& air = *m_loads.Get(LoadType::Infiltration).AddInfiltrationLoad(0);
    air.SetName("Infiltration");
    air.m_airChanges = airChanges;
    // Only the source is switched here; the profile's values are those the new entry came with.
    air.m_usageSource = int(SettingSource::Individual); // its own profile: always 100 %
    return air;
}

CInternalInfLoad& RoomLoadsBuilder::AddSupplyAir(std::string name, float volumeFlow, float supplyTemperature)
{
    CInternalInfLoad& air = *m_loads.Get(LoadType::Infiltration).AddInfiltrationLoad(0);
    air.SetName(std::move(name));
    air.m_volumeFlow = volumeFlow;
    // The constant temperature below belongs to the load's own temperature, so the source has to
    // be switched with it. The usage source is left alone.
    air.m_temperatureSource = int(SettingSource::Individual);
    air.m_ownTemperature.SetConstant(supplyTemperature);
    return air;
}

CInternalInfMassLoad& RoomLoadsBuilder::AddTransferAir(std::string name, float massFlow, double entry,
                                                       double exit)
{
    CInternalInfMassLoad& air = *m_loads.Get(LoadType::MassFlows).AddMassFlowLoad(0);
    air.SetName(std::move(name));
    air.m_massFlow = massFlow;
    air.m_entryTemperature = CTemperatur(entry);
    air.m_exitTemperature = CTemperatur(exit);
    return air;
}
