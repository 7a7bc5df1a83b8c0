/*
 * Checks the order in which ProcessPrintTree() hands nodes to the host's print routine, by
 * recording the name of each node and comparing the list.
 */
#include "PrintTree.h"

#include "CDataTree.h"
#include "QnHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Records the names of the nodes that the host's print routine is given.
class RecordedPrintNodes : public testing::Test
{
protected:
    void SetUp() override
    {
        QnHost::Instance().SetPrintNodeRoutine(
            [this](CDataTree& node) { names.push_back(*node.FindValue("name")); });
    }
    // The host is a singleton that outlives the test, and the routine holds this fixture's
    // pointer, so it must be taken out again.
    void TearDown() override { QnHost::Instance().SetPrintNodeRoutine(nullptr); }

    // Returns the node it was given, so that naming a child and adding a grandchild fit in one
    // expression.
    static CDataTree& Named(CDataTree& node, const char* name)
    {
        node.AddValue("name", name);
        return node;
    }

    std::vector<std::string> names;
};

TEST_F(RecordedPrintNodes, EachNodeComesBeforeItsChildrenAndEachSubtreeBeforeTheNext)
{
    CDataTree root;
    Named(root, "root");
    Named(Named(root.AddChild(), "child 1").AddChild(), "grandchild 1");
    Named(Named(root.AddChild(), "child 2").AddChild(), "grandchild 2");

    ProcessPrintTree(&root);

    const std::vector<std::string> expected = {"root", "child 1", "grandchild 1", "child 2", "grandchild 2"};
    EXPECT_EQ(names, expected);
}

TEST_F(RecordedPrintNodes, NoTreeGivesNothing)
{
    ProcessPrintTree(nullptr);
    EXPECT_TRUE(names.empty());
}

} // namespace
