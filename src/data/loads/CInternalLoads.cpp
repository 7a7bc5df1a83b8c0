/*
 * Owns the loads of one type and carries them between the room's node, the project's id registry
 * and the message list. Reading runs from ReadFromNode through ReadLoadAttribute, which picks the
 * load class by type, to AddFromText, which parses and may merge. The type number selects a row of
 * one table that supplies the key, the catalogue and the place of a finding. A load with a nonzero
 * id is counted in the registry while the list holds it, so adding and removing must go through
 * these methods to keep the counts right.
 */
#include "loads/CInternalLoads.h"

#include "loads/CInternalLoadsIDMgr.h"
#include "settings/KXAusPageInfo.h"

#include "CProElement.h"
#include "Checks.h"
#include "DataTree.h"

#include <array>

namespace {

struct TypeInfo
{
    std::string_view key;
    std::string_view catalogue;
    KXAusPageInfo::Topic topic;
    int gridControl;
};

/// The five lists, by type.
constexpr std::array<TypeInfo, kLoadTypeCount> kTypes = {{
    {"PERS", "Personen.cld", KXAusPageInfo::Topic::People, kFirstGridControl},
    {"LIGHT", "Beleuchtung.cld", KXAusPageInfo::Topic::Lighting, kFirstGridControl},
    {"EQUIP", "Geraete.cld", KXAusPageInfo::Topic::Machines, kFirstGridControl},
    {"INF", "", KXAusPageInfo::Topic::Infiltration, kFirstGridControl},
    {"INFM", "", KXAusPageInfo::Topic::MassFlows, kSecondGridControl},
}};

// The type number is the row index, so the rows of kTypes must stay in the order of the LoadType
// values. Anything outside the table, such as the -1 of a list without a type, is reported and
// gives null.
const TypeInfo* InfoOf(int type)
{
    const bool known = type >= 0 && type < kLoadTypeCount;
    ReportUnintendedRoutine(known);
    return known ? &kTypes[type] : nullptr;
}

// Relies on the heat types having adjacent values, from People to Machines.
bool IsHeatType(int type)
{
    return type >= int(LoadType::People) && type <= int(LoadType::Machines);
}

/// Loads of an import from a building model are merged by name when read.
bool IsImportedName(const std::string& name)
{
    return name.find("Imported") != std::string::npos && name.find("Revit") != std::string::npos;
}

} // namespace

CInternalLoads::~CInternalLoads()
{
    // The project goes as a whole: its id registry may already be gone, so the holders stay.
    m_loads.clear();
}

std::string CInternalLoads::GetTypeKey(int type)
{
    const TypeInfo* info = InfoOf(type);
    return info ? std::string(info->key) : std::string();
}

std::string CInternalLoads::GetCatalogueFile(int type)
{
    const TypeInfo* info = InfoOf(type);
    return info ? std::string(info->catalogue) : std::string();
}

// Id 0 marks a room's own load and is not counted; without a room or a registry nothing happens
// either.
void CInternalLoads::Hold(unsigned id) const
{
    if (CInternalLoadsIDMgr* ids = m_room && id ? m_room->GetLoadIds() : nullptr)
        ids->HoldID(m_type, id);
}

void CInternalLoads::Drop(unsigned id) const
{
    if (CInternalLoadsIDMgr* ids = m_room && id ? m_room->GetLoadIds() : nullptr)
        ids->DropID(m_type, id);
}

// Does not count the id: a caller that knows the id calls Hold itself, while a load read from text
// gets its id only during parsing.
template <class Load> Load* CInternalLoads::Append(unsigned id)
{
    auto load = std::make_unique<Load>(this);
    load->m_id = id;
    Load* added = load.get();
    m_loads.push_back(std::move(load));
    return added;
}

CInternalHeatLoad* CInternalLoads::AddHeatLoad(unsigned id)
{
    Hold(id);
    return Append<CInternalHeatLoad>(id);
}

CInternalInfLoad* CInternalLoads::AddInfiltrationLoad(unsigned id)
{
    Hold(id);
    return Append<CInternalInfLoad>(id);
}

CInternalInfMassLoad* CInternalLoads::AddMassFlowLoad(unsigned id)
{
    Hold(id);
    return Append<CInternalInfMassLoad>(id);
}

// The load is appended first, because its name and id are known only after reading. If it is
// merged, the returned pointer is the earlier load and the new one is gone, so callers must use
// the result and not assume the last entry.
template <class Load> Load* CInternalLoads::AddFromText(CProAttBase& attribute)
{
    Load* added = Append<Load>(0);
    added->ReadFromText(attribute);
    if (added->m_name.empty() || m_loads.size() < 2 || !IsImportedName(added->m_name))
        return added;
    // Stops before the last entry, which is the new load itself. The first earlier load of the
    // same class and name takes its values.
    for (std::size_t i = 0; i + 1 < m_loads.size(); ++i) {
        auto* earlier = dynamic_cast<Load*>(m_loads[i].get());
        if (earlier && earlier->m_name == added->m_name) {
            *earlier = *added; // keeps the earlier one's id and owner
            m_loads.pop_back();
            return earlier;
        }
    }
    return added;
}

CInternalHeatLoad* CInternalLoads::AddHeatLoadFromText(CProAttBase& attribute)
{
    return AddFromText<CInternalHeatLoad>(attribute);
}

CInternalInfLoad* CInternalLoads::AddInfiltrationLoadFromText(CProAttBase& attribute)
{
    return AddFromText<CInternalInfLoad>(attribute);
}

CInternalInfMassLoad* CInternalLoads::AddMassFlowLoadFromText(CProAttBase& attribute)
{
    return AddFromText<CInternalInfMassLoad>(attribute);
}

bool CInternalLoads::RemoveAt(int index)
{
    if (!IsValidIndex(index))
        return false;
    // The id is read from the load, so it must be dropped before the erase destroys it. Later
    // loads move down by one index.
    Drop(m_loads[index]->m_id);
    m_loads.erase(m_loads.begin() + index);
    return true;
}

void CInternalLoads::RemoveAll()
{
    for (const auto& load : m_loads)
        Drop(load->m_id);
    m_loads.clear();
}

int CInternalLoads::IndexOf(const CInternalLoad* load) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_loads[i].get() == load)
            return i;
    return -1;
}

void CInternalLoads::WriteToNode(CProNodeBase& node) const
{
    const std::string key = GetTypeKey();
    // One attribute per load, all under the same key, so the order of the list is the order in the
    // node.
    for (const auto& load : m_loads) {
        CProAttBase& attribute = node.AddAttr(key);
        attribute.setSubStringReset();
        load->WriteToText(attribute);
        attribute.setSubStringFlush();
    }
}

bool CInternalLoads::ReadFromNode(CProNodeBase* node)
{
    if (!node)
        return false;
    const std::string key = GetTypeKey();
    for (CProAttBase* attribute = node->findAttr(key); attribute;) {
        ReadLoadAttribute(*attribute);
        // The search continues from the current attribute, so the next one has to be found before
        // this one is deleted.
        CProAttBase* next = node->findAttr(key, attribute);
        node->DeleteAttr(attribute);
        attribute = next;
    }
    return true;
}

// False means only that the attribute has another name; the caller then still has it to handle.
bool CInternalLoads::ReadLoadAttribute(CProAttBase& attribute)
{
    if (attribute.GetName() != GetTypeKey())
        return false;
    attribute.getSubStringReset();
    // The count tells a new load from a merged one: after a merge it is the same as before.
    const int before = GetCount();
    CInternalLoad* load = nullptr;
    if (IsHeatType(m_type))
        load = AddHeatLoadFromText(attribute);
    else if (m_type == int(LoadType::Infiltration))
        load = AddInfiltrationLoadFromText(attribute);
    else if (m_type == int(LoadType::MassFlows))
        load = AddMassFlowLoadFromText(attribute);
    else
        ReportUnintendedRoutine(false);
    // Registering comes for a merged load too, since RegisterID ignores an id it already has.
    if (load && load->m_id > 0) {
        if (CInternalLoadsIDMgr* ids = m_room ? m_room->GetLoadIds() : nullptr)
            ids->RegisterID(m_type, load->m_id);
        if (GetCount() > before) // a merged load was held already
            Hold(load->m_id);
    }
    return true;
}

bool CInternalLoads::Validate() const
{
    bool anyError = false;
    // Validate stands left of the || so that every load is checked and posts its findings even
    // after an earlier error.
    for (int i = 0; i < GetCount(); ++i)
        anyError = m_loads[i]->Validate(i) || anyError;
    return anyError;
}

void CInternalLoads::PostFinding(const LoadFinding& finding, int row) const
{
    Raum* room = m_room ? m_room->GetLoadRoomElement() : nullptr;
    const TypeInfo* info = InfoOf(m_type);
    ReportNullPointer(room);
    if (!room || !info)
        return;
    // The room serves as both elements of the message; the table row adds the topic and the grid,
    // which for mass flows is the second one.
    PostElementMessage(
        {finding.kind, *room, *room, finding.text, info->topic, info->gridControl, finding.column, row});
}

double CInternalLoads::GetFloorArea() const
{
    const Raum* room = m_room ? m_room->GetLoadRoomElement() : nullptr;
    return room ? room->GetFloorArea() : 0.0;
}

double CInternalLoads::GetVolume() const
{
    const Raum* room = m_room ? m_room->GetLoadRoomElement() : nullptr;
    return room ? room->GetVolume() : 0.0;
}
