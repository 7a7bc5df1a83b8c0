// The cache computes each distinct window key once and forgets what it is told to.
#include "CShadowManager.h"
#include "ShadingTestProject.h"

#include <gtest/gtest.h>

namespace {

class ShadowManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        project.site = CentralEuropeInJuly();
        project.configurations[3] = {3, 0.2, {FullWidthSlat(0.15, 0.5, 0.0, 0.02)}};
        project.configurations[4] = {4, 0.1, {}};
    }
    void TearDown() override { CShadowManager::DestroyInstance(); }

    std::vector<float> Assign(double width, double height, int configuration)
    {
        std::vector<float> series;
        EXPECT_TRUE(CShadowManager::GetInstance().AssignWindowShading(
            project, {width, height, 90.0, 180.0, configuration, {}}, &series));
        return series;
    }

    ShadingTestProject project;
};

TEST_F(ShadowManagerTest, EqualWindowsWithinTheToleranceShareOneSeries)
{
    const std::vector<float> first = Assign(1.2, 1.5, 3);
    Assign(1.2, 1.5, 3);
    const std::vector<float> near = Assign(1.2, 1.500004, 3);
    EXPECT_EQ(CShadowManager::GetInstance().GetCount(), 1u);
    EXPECT_EQ(near, first);
    Assign(1.2, 1.5001, 3);
    EXPECT_EQ(CShadowManager::GetInstance().GetCount(), 2u);
    ASSERT_EQ(first.size(), 24u);
    EXPECT_GT(first[12], 0.2f);
}

TEST_F(ShadowManagerTest, ForgetsOneConfigurationOrAll)
{
    Assign(1.2, 1.5, 3);
    Assign(2.0, 1.0, 3);
    Assign(1.2, 1.5, 4);
    CShadowManager::GetInstance().RemoveConfiguration(3);
    EXPECT_EQ(CShadowManager::GetInstance().GetCount(), 1u);
    // A changed configuration is computed anew.
    project.configurations[3].elements.clear();
    project.configurations[3].revealDepth = 0.0;
    EXPECT_EQ(Assign(1.2, 1.5, 3), std::vector<float>(24, 0.0f));
    Assign(1.2, 1.5, 4);
    EXPECT_EQ(CShadowManager::GetInstance().GetCount(), 2u);
    CShadowManager::GetInstance().RemoveAll();
    EXPECT_EQ(CShadowManager::GetInstance().GetCount(), 0u);
}

TEST_F(ShadowManagerTest, WindowWithoutRecordLeavesNoTrace)
{
    EXPECT_FALSE(
        CShadowManager::GetInstance().AssignWindowShading(project, {1.2, 1.5, 90.0, 180.0, 3, {}}, nullptr));
    EXPECT_EQ(CShadowManager::GetInstance().GetCount(), 0u);
}

} // namespace

namespace {

TEST_F(ShadowManagerTest, WindowsOfAbsurdSizeFromADamagedFileStayApart)
{
    // Beyond the index's outermost cell the keys share one cell and are told apart by the key itself.
    const std::vector<float> huge = Assign(1e20, 1.5, 4);
    Assign(2e20, 1.5, 4);
    Assign(1e20, 1.5, 4);
    EXPECT_EQ(CShadowManager::GetInstance().GetCount(), 2u);
    EXPECT_EQ(huge.size(), 24u);
}

} // namespace
