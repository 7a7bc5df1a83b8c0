/*
 * Keeps the text of each view in three in-memory tree nodes, one per level, as an attribute named
 * by the view's key. Reads and writes of single views both pass through LevelNode, which turns the
 * level number into a node or reports it. Saving copies the three nodes under one store node, and
 * loading replaces them whole.
 */
#include "settings/CViewStatesData.h"

#include "Checks.h"

namespace {

constexpr std::array<std::string_view, 3> kLevelNames = {"KX_VS_GEB", "KX_VS_EBENE", "KX_VS_RAUM"};

} // namespace

CViewStatesData::CViewStatesData()
{
    for (std::size_t i = 0; i < m_levels.size(); ++i)
        m_levels[i].SetName(std::string(kLevelNames[i]));
}

const CProNodeBase* CViewStatesData::LevelNode(int level) const
{
    // The level arrives as a plain int and becomes an array index, so it is checked first: 2 gives
    // the room node, while 3 or -1 gives null.
    const bool known = level >= Building && level <= Room;
    ReportUnintendedRoutine(known);
    return known ? &m_levels[static_cast<std::size_t>(level)] : nullptr;
}

void CViewStatesData::SetViewState(int level, std::string_view key, std::string_view text)
{
    if (!LevelNode(level))
        return;
    // LevelNode hands out a const node, so the writable one is taken from the array once the level
    // is known to be good.
    CProNodeBase& node = m_levels[static_cast<std::size_t>(level)];
    if (CProAttBase* attribute = node.findAttr(key))
        attribute->SetValue(std::string(text));
    else
        node.AddAttr(std::string(key), std::string(text));
}

std::string CViewStatesData::GetViewState(int level, std::string_view key) const
{
    const CProNodeBase* node = LevelNode(level);
    const CProAttBase* attribute = node ? node->findAttr(key) : nullptr;
    return attribute ? attribute->GetValue() : std::string();
}

void CViewStatesData::WriteToNode(CProNodeBase& node) const
{
    CProNodeBase& store = node.AddChild(std::string(kNodeName));
    for (const CProNodeBase& level : m_levels)
        store.AddChild(std::make_unique<CProNodeBase>(level));
}

void CViewStatesData::ReadFromNode(const CProNodeBase& node)
{
    const CProNodeBase* store = node.GetName() == kNodeName ? &node : node.findChild(kNodeName);
    if (!store)
        return;
    // Each search continues after the node found last, so the levels are expected in the order
    // that WriteToNode gives them. A missing level leaves this position unchanged.
    const CProNodeBase* after = nullptr;
    for (std::size_t i = 0; i < m_levels.size(); ++i)
        if (const CProNodeBase* found = store->findChild(kLevelNames[i], after)) {
            m_levels[i] = *found;
            after = found;
        }
}
