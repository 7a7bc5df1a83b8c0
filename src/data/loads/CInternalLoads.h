#pragma once
// One of a room's five load lists (people, lighting, machines, air flows, mass flows). The list owns
// its loads, stores each as an attribute of the room's node named by the type's key, checks them
// before a calculation and adds their hourly gains, vapour and air-flow heat transfer into the
// calculation's arrays.

#include "loads/CInternalHeatLoad.h"
#include "loads/CInternalInfLoad.h"
#include "loads/CInternalInfMassLoad.h"

#include <memory>
#include <string>
#include <vector>

class CProNodeBase;

class CInternalLoads
{
public:
    CInternalLoads() = default;
    CInternalLoads(LoadRoom* room, LoadType type) : m_room(room), m_type(int(type)) {}
    virtual ~CInternalLoads();
    CInternalLoads(const CInternalLoads&) = delete;
    CInternalLoads& operator=(const CInternalLoads&) = delete;

    void SetRoom(LoadRoom* room) { m_room = room; }
    void SetType(LoadType type) { m_type = int(type); }
    LoadRoom* GetRoom() const { return m_room; }
    int GetType() const { return m_type; }

    /// "PERS", "LIGHT", "EQUIP", "INF", "INFM"; another type is reported and gives "".
    static std::string GetTypeKey(int type);
    std::string GetTypeKey() const { return GetTypeKey(m_type); }
    /// The catalogue of predefined loads: people, lighting and machines only.
    static std::string GetCatalogueFile(int type);

    // Loads. A new load has its kind's reset values and the given id (0 for a room's own load).
    CInternalHeatLoad* AddHeatLoad(unsigned id);
    CInternalInfLoad* AddInfiltrationLoad(unsigned id);
    CInternalInfMassLoad* AddMassFlowLoad(unsigned id);
    /// A load read from its attribute, merged into an earlier imported one of the same name.
    CInternalHeatLoad* AddHeatLoadFromText(CProAttBase& attribute);
    CInternalInfLoad* AddInfiltrationLoadFromText(CProAttBase& attribute);
    CInternalInfMassLoad* AddMassFlowLoadFromText(CProAttBase& attribute);
    /// Destroys the load at the index; its id stays registered (the editors release it).
    bool RemoveAt(int index);
    virtual void RemoveAll();
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }
    int IndexOf(const CInternalLoad* load) const;
    int GetCount() const { return static_cast<int>(m_loads.size()); }
    CInternalLoad* GetAt(int index) const { return IsValidIndex(index) ? m_loads[index].get() : nullptr; }

    // Stored form.
    void WriteToNode(CProNodeBase& node) const;
    /// Reads every attribute of the type's key and takes it off the node; false without a node.
    bool ReadFromNode(CProNodeBase* node);
    bool ReadLoadAttribute(CProAttBase& attribute);

    // Checks: every load posts its findings; true when one was an error.
    bool Validate() const;
    /// Posts one finding of the load in a row of the list's grid on the room element.
    void PostFinding(const LoadFinding& finding, int row) const;

    // Sums that the room page shows: no usage profile applied.
    float GetTotalCount() const;
    void GetTotalVolumeFlow(double& volumeFlow) const;
    void GetHeatSplit(int type, double& convective, double& radiant) const;

    // Hourly values of the calculation.
    void AddHourlyGains(float floorArea, HourlyGains longWave, HourlyGains shortWave,
                        HourlyGains convective) const;
    /// The air flows' mean supply temperature (°C) and heat transfer (W/K) of each hour; an hour
    /// without flow keeps what the arrays held.
    void AddHourlyInfiltrationGains(float floorArea, float volume, HourlyGains supplyTemperature,
                                    HourlyGains heatTransfer) const;
    /// Adds the vapour of people or machines in kg/h; an array not of 24 values becomes 24 zeros.
    void AddHourlyVapour(double floorArea, double volume, std::vector<float>& vapour) const;

    /// The host room's floor area (m²) and volume (m³); 0 without a room.
    double GetFloorArea() const;
    double GetVolume() const;

private:
    template <class Load> Load* Append(unsigned id);
    template <class Load> Load* AddFromText(CProAttBase& attribute);
    void Hold(unsigned id) const;
    void Drop(unsigned id) const;

    LoadRoom* m_room = nullptr;
    int m_type = -1;
    std::vector<std::unique_ptr<CInternalLoad>> m_loads;
};
