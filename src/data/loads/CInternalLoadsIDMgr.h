#pragma once
// The project's registry of internal-load ids, one list per load type. A load added in an editor
// takes the next free id; the loads of a room group that share an id in several rooms are one load.
// The building record holds the registry; it is not stored but rebuilt from the loads when a project
// is read.

#include <array>
#include <map>
#include <utility>
#include <vector>

class CInternalLoadsIDMgr
{
public:
    virtual ~CInternalLoadsIDMgr() = default;

    /// The largest id of the type, taken as at least 1, plus 1; 2 for an unknown type.
    unsigned GetNewID(const int& type) const;
    /// Whether the id is registered; an id of 0 is reported.
    bool IsIdUsed(const int& type, const unsigned& id) const;
    /// Registers the id once; 0 is reported, an unknown type ignored.
    void RegisterID(const int& type, const unsigned& id);
    /// GetNewID, registered.
    unsigned CreateID(const int& type);
    /// Removes the id, unless a room still holds a load of that id: a shared load deleted from one
    /// room of its group keeps its id for the others.
    void ReleaseID(const int& type, const unsigned& id);

    // Holders: the load lists count the loads of each id that they hold.
    void HoldID(int type, unsigned id);
    void DropID(int type, unsigned id);
    int GetHolderCount(int type, unsigned id) const;

private:
    /// The list of a type in the registry's order: people, machines, lighting, air flows, mass flows.
    std::vector<unsigned>* ListOf(int type);
    const std::vector<unsigned>* ListOf(int type) const;

    std::array<std::vector<unsigned>, 5> m_ids;
    std::map<std::pair<int, unsigned>, int> m_holders;
};
