// The cache computes each distinct window key once, and anew for whatever decides a fraction.
#include "CShadowManager.h"
#include "ShadingTestProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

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

    std::vector<float> Assign(double width, double height, int configuration)
    {
        std::vector<float> series;
        EXPECT_TRUE(
            cache.AssignWindowShading(project, {width, height, 90.0, 180.0, configuration, {}}, &series));
        return series;
    }

    ShadingTestProject project;
    CShadowManager cache;
};

TEST_F(ShadowManagerTest, EqualWindowsWithinTheToleranceShareOneSeries)
{
    const std::vector<float> first = Assign(1.2, 1.5, 3);
    Assign(1.2, 1.5, 3);
    const std::vector<float> near = Assign(1.2, 1.500004, 3);
    EXPECT_EQ(cache.GetCount(), 1u);
    EXPECT_EQ(near, first);
    Assign(1.2, 1.5001, 3);
    EXPECT_EQ(cache.GetCount(), 2u);
    ASSERT_EQ(first.size(), 24u);
    EXPECT_GT(first[12], 0.2f);
}

// Every input that decides a series is part of its key: an edit finds a new series without a word
// to the cache, and taking the edit back finds the old one.
TEST_F(ShadowManagerTest, AnEditOfWhatDecidesAFractionComputesAnewAndUndoingItFindsTheOldSeries)
{
    const std::vector<float> first = Assign(1.2, 1.5, 3);
    struct Edit
    {
        const char* what;
        std::function<void(ShadingTestProject&)> apply;
    };
    const Edit edits[] = {
        {"element depth", [](ShadingTestProject& p) { p.configurations[3].elements[0].depth1 = 0.8; }},
        {"element removed", [](ShadingTestProject& p) { p.configurations[3].elements.clear(); }},
        {"reveal", [](ShadingTestProject& p) { p.configurations[3].revealDepth = 0.4; }},
        {"sub-steps", [](ShadingTestProject& p) { p.subSteps = 2; }},
        {"day", [](ShadingTestProject& p) { p.site.day = 1; }},
        {"latitude", [](ShadingTestProject& p) { p.site.latitude = 30.0; }},
        {"configuration removed", [](ShadingTestProject& p) { p.configurations.erase(3); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        const ShadingTestProject before = project;
        edit.apply(project);
        CShadowManager fresh;
        std::vector<float> expected;
        ASSERT_TRUE(fresh.AssignWindowShading(project, {1.2, 1.5, 90.0, 180.0, 3, {}}, &expected));
        const std::size_t count = cache.GetCount();
        EXPECT_EQ(Assign(1.2, 1.5, 3), expected);
        EXPECT_EQ(cache.GetCount(), count + 1);
        project = before;
        EXPECT_EQ(Assign(1.2, 1.5, 3), first);
        EXPECT_EQ(cache.GetCount(), count + 1);
    }
    // An element that the scene must normalise is computed from a copy: the project keeps it.
    project.configurations[3].elements[0].depth1 = -0.1;
    const ShadingConfiguration stored = project.configurations[3];
    Assign(1.2, 1.5, 3);
    EXPECT_EQ(project.configurations[3], stored);
}

// Rooms calculated side by side ask at once; each window gets the series that one thread gives it.
TEST_F(ShadowManagerTest, WindowsAskedFromSeveralThreadsGetTheSeriesOfOneThread)
{
    CShadowManager alone;
    std::vector<std::vector<float>> expected(8);
    for (std::size_t i = 0; i < expected.size(); ++i)
        alone.AssignWindowShading(project, {1.0 + 0.1 * double(i % 4), 1.5, 90.0, 180.0, 3, {}},
                                  &expected[i]);
    std::vector<std::vector<float>> got(expected.size());
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < expected.size(); ++i)
            threads.emplace_back([&, i] {
                const ShadingTestProject own = project; // each room reads the project on its own thread
                cache.AssignWindowShading(own, {1.0 + 0.1 * double(i % 4), 1.5, 90.0, 180.0, 3, {}}, &got[i]);
            });
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(cache.GetCount(), 4u);
}

TEST_F(ShadowManagerTest, WindowWithoutRecordLeavesNoTrace)
{
    EXPECT_FALSE(cache.AssignWindowShading(project, {1.2, 1.5, 90.0, 180.0, 3, {}}, nullptr));
    EXPECT_EQ(cache.GetCount(), 0u);
}

} // namespace

namespace {

TEST_F(ShadowManagerTest, WindowsOfAbsurdSizeFromADamagedFileStayApart)
{
    // Beyond the index's outermost cell the keys share one cell and are told apart by the key itself.
    const std::vector<float> huge = Assign(1e20, 1.5, 4);
    Assign(2e20, 1.5, 4);
    Assign(1e20, 1.5, 4);
    EXPECT_EQ(cache.GetCount(), 2u);
    EXPECT_EQ(huge.size(), 24u);
}

} // namespace
