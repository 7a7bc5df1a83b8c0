#pragma once
// How the user left the module's views (chart settings, colours, page settings), kept with the
// project under three levels. What a view's text holds is the view's own business.

#include "DataTree.h"

#include <array>
#include <string>
#include <string_view>

class CViewStatesData
{
public:
    /// The levels of the store; a caller picks Room for a room's record, Building for the
    /// building's and Zone for any other.
    enum ViewLevel : int
    {
        Building = 0, ///< node KX_VS_GEB
        Zone = 1,     ///< node KX_VS_EBENE: sections, storeys and dwellings
        Room = 2,     ///< node KX_VS_RAUM: all rooms
    };
    static constexpr std::string_view kNodeName = "KX_VIEWSTATES";

    CViewStatesData();
    virtual ~CViewStatesData() = default;
    CViewStatesData(const CViewStatesData&) = default;
    CViewStatesData& operator=(const CViewStatesData&) = default;

    /// Stores the text of a view under its key; another level is reported and stores nothing.
    void SetViewState(int level, std::string_view key, std::string_view text);
    /// The text of a view; empty when none is stored. Another level is reported and gives empty.
    std::string GetViewState(int level, std::string_view key) const;

    /// Adds KX_VIEWSTATES with the three level nodes to the node.
    void WriteToNode(CProNodeBase& node) const;
    /// Reads from the building's node or from KX_VIEWSTATES itself; a level whose node is missing
    /// keeps what it held.
    void ReadFromNode(const CProNodeBase& node);

private:
    const CProNodeBase* LevelNode(int level) const;

    std::array<CProNodeBase, 3> m_levels;
};
