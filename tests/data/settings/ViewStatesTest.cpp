/*
 * Checks a store that keeps a text for each view name at the levels Building, Zone and Room. The
 * store writes itself into a node as a KX_VIEWSTATES child with one child per level, and reads
 * back from either of these two nodes. Reading merges: a level that the node lacks keeps the texts
 * it had.
 */
#include "settings/CViewStatesData.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(CViewStatesData, KeepsOneTextPerViewAndLevel)
{
    CViewStatesData store;
    store.SetViewState(CViewStatesData::Room, "VS_CHARTLOADS", "1:0:");
    // The second text for the same view and level replaces the first, which is why the room's node
    // below has one attribute and not two.
    store.SetViewState(CViewStatesData::Room, "VS_CHARTLOADS", "2:1:");
    store.SetViewState(CViewStatesData::Building, "VS_CHARTLOADS", "9:");
    EXPECT_EQ(store.GetViewState(CViewStatesData::Room, "VS_CHARTLOADS"), "2:1:");
    EXPECT_EQ(store.GetViewState(CViewStatesData::Building, "VS_CHARTLOADS"), "9:");
    EXPECT_EQ(store.GetViewState(CViewStatesData::Zone, "VS_CHARTLOADS"), "");
    EXPECT_EQ(store.GetViewState(CViewStatesData::Room, "VS_CHARTTEMPS"), "");

    CProNodeBase node("KX_BUILDING");
    store.WriteToNode(node);
    const CProNodeBase* stored = node.findChild("KX_VIEWSTATES");
    ASSERT_NE(stored, nullptr);
    // Zone holds no text, yet it still gets its child, so the room's stays at index 2.
    ASSERT_EQ(stored->GetChildCount(), 3u);
    EXPECT_EQ(stored->GetChild(2).GetName(), "KX_VS_RAUM");
    EXPECT_EQ(stored->GetChild(2).GetAttrCount(), 1u);
}

TEST(CViewStatesData, OtherLevelsAreReportedAndStoreNothing)
{
    ExpectSupportReports expected;
    CViewStatesData store;
    store.SetViewState(3, "VS_CHARTLOADS", "x");
    EXPECT_EQ(store.GetViewState(3, "VS_CHARTLOADS"), "");
    EXPECT_EQ(store.GetViewState(-1, "VS_CHARTLOADS"), "");
    // One report for each of the three calls: the refused write and both reads.
    EXPECT_EQ(Dialogs().reports.size(), 3u);
}

TEST(CViewStatesData, ReadsFromTheBuildingNodeOrItsOwnAndKeepsMissingLevels)
{
    CViewStatesData written;
    written.SetViewState(CViewStatesData::Building, "VS_A", "a");
    written.SetViewState(CViewStatesData::Room, "VS_B", "b");
    CProNodeBase building("KX_BUILDING");
    written.WriteToNode(building);
    CProNodeBase& own = *building.findChild("KX_VIEWSTATES");
    // own refers to the child inside building, so the level is missing from both nodes that the
    // loop reads. Zone must then keep its text.
    own.RemoveChild(own.findChild("KX_VS_EBENE"));

    for (const CProNodeBase* node :
         {static_cast<const CProNodeBase*>(&building), static_cast<const CProNodeBase*>(&own)}) {
        CViewStatesData read;
        read.SetViewState(CViewStatesData::Zone, "VS_C", "kept");
        read.ReadFromNode(*node);
        EXPECT_EQ(read.GetViewState(CViewStatesData::Building, "VS_A"), "a");
        EXPECT_EQ(read.GetViewState(CViewStatesData::Room, "VS_B"), "b");
        EXPECT_EQ(read.GetViewState(CViewStatesData::Zone, "VS_C"), "kept");
    }

    CViewStatesData untouched;
    untouched.SetViewState(CViewStatesData::Room, "VS_B", "mine");
    // A node without stored view states leaves the store as it was.
    untouched.ReadFromNode(CProNodeBase("KX_BUILDING"));
    EXPECT_EQ(untouched.GetViewState(CViewStatesData::Room, "VS_B"), "mine");
}

} // namespace
