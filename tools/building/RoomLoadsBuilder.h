#pragma once
// Loads entered into a room's five lists, with figures of the catalogue (catalogue-values, sections
// 1 to 3): a person at office work gives 75 W sensible (60 % radiant) and 79 g/h of vapour.

#include "records/RoomLoads.h"

#include <string>

struct Appliance
{
    std::string name;
    float watts = 0.0f;       ///< sensible, per unit
    int radiantPercent = 0;   ///< of the sensible load
    float vapourGrams = 0.0f; ///< g/h per unit
};

class RoomLoadsBuilder
{
public:
    explicit RoomLoadsBuilder(RoomLoads& loads) : m_loads(loads) {}

    /// People at office work ("Büroarbeit"), on the profile given or the building's.
    CInternalHeatLoad& AddOfficeWorkers(float count, const operatingTime* profile = nullptr);
    /// Lighting of W/m² of floor, with the LED panel's radiant share (37 %).
    CInternalHeatLoad& AddLighting(std::string name, float wattsPerSquareMetre,
                                   const operatingTime* profile = nullptr);
    /// Devices of one kind; a load id shares the load with the other rooms of a room group.
    CInternalHeatLoad& AddMachines(const Appliance& appliance, float count, unsigned id = 0);
    /// Outside air through the envelope, all day.
    CInternalInfLoad& AddInfiltration(float airChanges);
    /// Supply air at its own temperature, on the building's profile.
    CInternalInfLoad& AddSupplyAir(std::string name, float volumeFlow, float supplyTemperature);
    /// Air that flows over from another space, from its entry to its exit temperature.
    CInternalInfMassLoad& AddTransferAir(std::string name, float massFlow, double entry, double exit);

private:
    RoomLoads& m_loads;
};
