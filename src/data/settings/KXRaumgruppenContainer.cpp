/*
 * Keeps the room groups in a list, stores them as attributes of one node and finds the rooms that
 * a group stands for. Groups are addressed by their position, and the lookups by index go through
 * GetGroup, whose null result becomes false or -1 in the callers. A group holds ids only, which
 * CollectGroupRooms matches against the host's rooms at the time of the call.
 */
#include "settings/KXRaumgruppenContainer.h"

#include "CProElement.h"
#include "DataTree.h"
#include "HostTypes.h"
#include "settings/RecordKeys.h"

#include <algorithm>
#include <unordered_set>

void Raumgruppe::SetRooms(const std::vector<const CProElement*>& elements)
{
    m_rooms.clear();
    // Null elements are skipped; an id given twice is kept twice here, whereas reading drops the
    // repeat.
    for (const CProElement* element : elements)
        if (element)
            m_rooms.push_back(element->GetId());
}

bool Raumgruppe::ReadFromAttribute(const CProAttBase& attribute)
{
    // The name is checked before anything is changed, so another attribute leaves the group as it
    // was.
    if (attribute.GetName() != KXRaumgruppenContainer::kGroupAttribute)
        return false;
    SubStringReader reader(attribute.GetValue());
    reader.Get(m_name, true);
    reader.Get(m_selectionLocked, true);
    m_rooms.clear();
    std::unordered_set<int> held; // a damaged attribute may hold very many ids
    // The ids 5, 7, 5, 0, 9 give the rooms 5 and 7: the second 5 is already held, and the 0 ends
    // the list before the 9.
    for (int id = 0; reader.Get(id, true) && id > 0;)
        if (held.insert(id).second)
            m_rooms.push_back(id);
    return true;
}

void Raumgruppe::WriteToAttribute(CProAttBase& attribute) const
{
    // The sub-strings go out in the order that ReadFromAttribute takes them: name, lock flag, ids.
    // They are written between the reset and the flush.
    attribute.setSubStringReset();
    attribute.setSubString(m_name);
    attribute.setSubString(m_selectionLocked);
    for (const int id : m_rooms)
        attribute.setSubString(id);
    attribute.setSubStringFlush();
}

Raumgruppe* KXRaumgruppenContainer::GetGroup(std::size_t index) const
{
    // The container keeps ownership. The pointer stays good when groups are added, since each
    // group has its own allocation, but not after its group is removed or the container is read
    // anew.
    return index < m_groups.size() ? m_groups[index].get() : nullptr;
}

std::size_t KXRaumgruppenContainer::AddGroup(const std::vector<const CProElement*>& elements,
                                             std::string name)
{
    auto group = std::make_unique<Raumgruppe>();
    group->SetName(std::move(name));
    group->SetRooms(elements);
    m_groups.push_back(std::move(group));
    return m_groups.size() - 1;
}

bool KXRaumgruppenContainer::RenameGroup(std::size_t index, std::string name)
{
    Raumgruppe* group = GetGroup(index);
    if (group)
        group->SetName(std::move(name));
    return group != nullptr;
}

bool KXRaumgruppenContainer::SetGroupRooms(const std::vector<const CProElement*>& elements, std::size_t index)
{
    Raumgruppe* group = GetGroup(index);
    if (group)
        group->SetRooms(elements);
    return group != nullptr;
}

bool KXRaumgruppenContainer::GetGroupName(std::size_t index, std::string& name) const
{
    const Raumgruppe* group = GetGroup(index);
    if (group)
        name = group->GetName();
    return group != nullptr;
}

void KXRaumgruppenContainer::RemoveGroupAt(std::size_t index)
{
    // The groups behind the removed one move down by one, so indexes that a caller kept for them
    // no longer fit.
    if (index < m_groups.size())
        m_groups.erase(m_groups.begin() + static_cast<std::ptrdiff_t>(index));
}

void KXRaumgruppenContainer::RemoveAll()
{
    m_groups.clear();
}

int KXRaumgruppenContainer::CollectGroupRooms(std::vector<CProElement*>& rooms, std::size_t index,
                                              const CProElement& start) const
{
    // Cleared before the index is checked, so the list is empty on -1 too. A result of 0 means
    // that the group exists but none of its rooms take part.
    rooms.clear();
    const Raumgruppe* group = GetGroup(index);
    if (!group)
        return -1;
    const std::unordered_set<int> members(group->GetRooms().begin(), group->GetRooms().end());
    // Walking the host's rooms rather than the ids gives the host's order, and an id without a
    // room below the start element is passed over.
    for (CProElement* room : start.GetDescendantsOfType(ElementType::Room)) {
        const CProElex* record = room->GetRecord(KX_RAUM);
        if (record && record->IsActiveFor(kCoolingLoadModuleId) && members.contains(room->GetId()))
            rooms.push_back(room);
    }
    return static_cast<int>(rooms.size());
}

bool KXRaumgruppenContainer::ReadAttribute(const std::string&, const std::string&, int)
{
    return false;
}

bool KXRaumgruppenContainer::ReadFromNode(const CProNodeBase& node, int)
{
    // Emptied before the search, so a node without stored groups leaves no groups of an earlier
    // read behind.
    RemoveAll();
    const CProNodeBase* groups = node.GetName() == kNodeName ? &node : node.findChild(kNodeName);
    if (!groups)
        return false;
    for (std::size_t i = 0; i < groups->GetAttrCount(); ++i) {
        auto group = std::make_unique<Raumgruppe>();
        // An attribute of another name is dropped and takes up no index.
        if (group->ReadFromAttribute(groups->GetAttr(i)))
            m_groups.push_back(std::move(group));
    }
    return true;
}

std::unique_ptr<CProNodeBase> KXRaumgruppenContainer::WriteToNode() const
{
    // The null result keeps AddToNode from adding an empty node.
    if (m_groups.empty())
        return nullptr;
    auto node = std::make_unique<CProNodeBase>(std::string(kNodeName));
    for (const auto& group : m_groups)
        group->WriteToAttribute(node->AddAttr(std::string(kGroupAttribute)));
    return node;
}

void KXRaumgruppenContainer::AddToNode(CProNodeBase& node) const
{
    if (std::unique_ptr<CProNodeBase> groups = WriteToNode())
        node.AddChild(std::move(groups));
}
