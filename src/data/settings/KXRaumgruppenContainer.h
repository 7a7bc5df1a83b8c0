#pragma once
// Room groups: named selections of the project's rooms, so that internal loads can be assigned to
// all rooms of a group at once. A group names its rooms by the host elements' ids, so it survives
// renaming and reordering. Stored as the building's child node KX_RGC, one attribute "RG" a group.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CProAttBase;
class CProElement;
class CProNodeBase;

class Raumgruppe
{
public:
    virtual ~Raumgruppe() = default;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// Ids of the host room elements, in the order given.
    const std::vector<int>& GetRooms() const { return m_rooms; }
    bool IsSelectionLocked() const { return m_selectionLocked != 0; }
    void SetSelectionLocked(bool locked) { m_selectionLocked = locked ? 1 : 0; }

    /// The rooms become the ids of these elements, in list order.
    void SetRooms(const std::vector<const CProElement*>& elements);

    /// Reads an "RG" attribute: name, lock flag, then room ids up to the first id that is not
    /// above 0; an id already held is not added again. False for another attribute.
    bool ReadFromAttribute(const CProAttBase& attribute);
    void WriteToAttribute(CProAttBase& attribute) const;

private:
    std::string m_name;
    std::vector<int> m_rooms;
    int m_selectionLocked = 0; ///< not 0: the dialog blocks changes of the room selection
};

class KXRaumgruppenContainer
{
public:
    static constexpr std::string_view kNodeName = "KX_RGC";
    static constexpr std::string_view kGroupAttribute = "RG";

    KXRaumgruppenContainer() = default;
    KXRaumgruppenContainer(const KXRaumgruppenContainer&) = delete;
    KXRaumgruppenContainer& operator=(const KXRaumgruppenContainer&) = delete;
    virtual ~KXRaumgruppenContainer() { RemoveAll(); }

    std::size_t GetCount() const { return m_groups.size(); }
    /// The group at an index; null past the end.
    Raumgruppe* GetGroup(std::size_t index) const;

    /// Appends a group of these rooms; returns its index.
    std::size_t AddGroup(const std::vector<const CProElement*>& elements, std::string name);
    bool RenameGroup(std::size_t index, std::string name);
    /// Replaces the rooms of a group; false past the end.
    bool SetGroupRooms(const std::vector<const CProElement*>& elements, std::size_t index);
    /// Copies a group's name; false past the end.
    bool GetGroupName(std::size_t index, std::string& name) const;
    /// Removes a group; an index past the end does nothing.
    void RemoveGroupAt(std::size_t index);
    void RemoveAll();

    /// The rooms below `start` that take part in the calculation and belong to the group, in the
    /// host's order; -1 for an index past the end.
    int CollectGroupRooms(std::vector<CProElement*>& rooms, std::size_t index,
                          const CProElement& start) const;

    /// The container takes no single attribute.
    virtual bool ReadAttribute(const std::string& name, const std::string& value, int version);
    /// Empties the container and reads KX_RGC (the node itself or its child); false without it.
    virtual bool ReadFromNode(const CProNodeBase& node, int version);
    /// KX_RGC with one "RG" per group; none while there is no group.
    virtual std::unique_ptr<CProNodeBase> WriteToNode() const;
    /// Adds the node of WriteToNode to the building's node when there is one.
    void AddToNode(CProNodeBase& node) const;

private:
    std::vector<std::unique_ptr<Raumgruppe>> m_groups;
};
