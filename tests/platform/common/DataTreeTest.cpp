/*
 * Tests the tree of named nodes and attributes in memory, without its text form. Attributes and
 * children are found by name, and a search continues from the item found before. Items are told
 * apart by their address, so pointers into a node must stay valid while more items are added.
 * Taking an item out of the tree hands its ownership to the caller.
 */
#include "DataTree.h"

#include <gtest/gtest.h>

TEST(DataTree, SearchesGoOnAfterAnItemWithoutWrapping)
{
    CProNodeBase node("DATA_SET");
    const CProAttBase& first = node.AddAttr("D", "a:");
    node.AddAttr("NAME", "x:");
    const CProAttBase& second = node.AddAttr("D", "b:");
    const CProNodeBase& child = node.AddChild("DATA_SET");
    node.AddChild("DATA_THEME");

    EXPECT_EQ(node.findAttr("D"), &first);
    EXPECT_EQ(node.findAttr("D", &first), &second);
    EXPECT_EQ(node.findAttr("D", &second), nullptr);
    EXPECT_EQ(node.findAttr("d"), nullptr) << "names match exactly";
    const CProAttBase stranger("D", "c:");
    // An attribute that is not in this node is no place to go on from, so the search ends and does
    // not start again at the front.
    EXPECT_EQ(node.findAttr("D", &stranger), nullptr);
    EXPECT_EQ(node.findChild("DATA_SET"), &child);
    EXPECT_EQ(node.findChild("DATA_SET", &child), nullptr);
}

TEST(DataTree, AttributesTakenOffTheFrontAndAppendedAgainKeepTheirOrder)
{
    CProNodeBase node("KX_GESCH");
    node.AddAttr("UNKNOWN_1", "1:");
    node.AddAttr("KX_ZONE", "2:");
    node.AddAttr("UNKNOWN_2", "3:");
    std::vector<std::unique_ptr<CProAttBase>> kept;
    // An empty node returns null, which ends the loop. Each attribute belongs to the loop body, so
    // the one not kept is destroyed there.
    while (auto attribute = node.TakeFirstAttr())
        if (attribute->GetName() != "KX_ZONE")
            kept.push_back(std::move(attribute));
    EXPECT_EQ(node.GetAttrCount(), 0u);
    for (auto& attribute : kept)
        node.AppendAttr(std::move(attribute));
    ASSERT_EQ(node.GetAttrCount(), 2u);
    EXPECT_EQ(node.GetAttr(0).GetName(), "UNKNOWN_1");
    EXPECT_EQ(node.GetAttr(1).GetValue(), "3:");

    EXPECT_TRUE(node.DeleteAttr(&node.GetAttr(0)));
    EXPECT_FALSE(node.DeleteAttr(nullptr));
    // The attributes behind a deleted one move up, so index 0 now names the next one, and
    // references to the deleted attribute are dead.
    EXPECT_EQ(node.GetAttr(0).GetName(), "UNKNOWN_2");
}

TEST(DataTree, ACopyIsDeepAndEqualUntilChanged)
{
    CProNodeBase tree("KX_BUILDING");
    tree.AddAttr("GD", "1:");
    tree.AddChild("KX_RGC").AddAttr("R", "Büro\\: Nord:");
    CProNodeBase copy = tree;
    EXPECT_EQ(copy, tree);
    // Changing a grandchild of the copy must show in the comparison and leave the source alone, so
    // both copying and comparing go down through all levels.
    copy.GetChild(0).GetAttr(0).SetValue("x:");
    EXPECT_FALSE(copy == tree);
    EXPECT_EQ(tree.GetChild(0).GetAttr(0).GetValue(), "Büro\\: Nord:");

    std::unique_ptr<CProNodeBase> removed = copy.RemoveChild(&copy.GetChild(0));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->GetName(), "KX_RGC");
    EXPECT_EQ(copy.GetChildCount(), 0u);
    EXPECT_EQ(copy.RemoveChild(&tree.GetChild(0)), nullptr);
}
