// What every report shares: asking with mode 0 builds nothing, and the project test.

#include "ReportProject.h"

#include "CoolingBalanceReport.h"
#include "LevelLoadsReport.h"
#include "ReportFrame.h"
#include "RoomListReport.h"

#include "ModuleTranslation.h"
#include "QnHost.h"

#include <gtest/gtest.h>

namespace {

// A report listed here gets the availability check below; it needs a project in which it has
// something to print.
constexpr PrintCallback kCallbacks[] = {PrintSectionsReport, PrintRoomListReport, PrintCoolingBalanceReport};

TEST(ReportFrame, AskingWhetherAReportIsAvailableLeavesTheEngineAlone)
{
    ReportProject project;
    project.AddRoom(project.Dwelling()).SetCoolingCeilingCapacity(400.0); // for the balance
    const CDataTree tree;
    for (const PrintCallback callback : kCallbacks) {
        auto engine = CPrintEngine::newInstance(ModuleTranslation());
        // The engine is given a layout and a tree beforehand, so that a callback which replaced or
        // cleared either of them would show.
        engine->SetMaskFilePath("Vorlage.prx");
        engine->SetDataPtr(&tree);
        EXPECT_TRUE(callback(kAvailabilityMode, nullptr, engine.get()));
        EXPECT_EQ(engine->GetMaskFilePath(), "Vorlage.prx");
        EXPECT_EQ(engine->GetDataTrees(), std::vector<const CDataTree*>{&tree});
    }
}

TEST(ReportFrame, TheProjectMustTakePartInTheCalculation)
{
    {
        ReportProject project;
        EXPECT_TRUE(ProjectTest());
        project.Project().SetActiveFor(kCoolingLoadModuleId, false);
        // With no engine passed, the answer has to come from the project alone.
        EXPECT_FALSE(PrintSectionsReport(kAvailabilityMode, nullptr, nullptr));
        EXPECT_FALSE(PrintRoomListReport(kAvailabilityMode, nullptr, nullptr));
    }
    // The fixture's destructor has taken the document out of the host at the end of the block
    // above.
    EXPECT_FALSE(ProjectTest()); // no document
}

TEST(ReportFrame, ALayoutIsLookedForInTheUsersPrintLayouts)
{
    ReportProject project;
    // The path depends on the host's data folder, which the fixture sets and fills in its
    // constructor, so the project must exist first.
    const std::filesystem::path path = ReportLayoutPath(kRoomListLayout);
    EXPECT_EQ(path.parent_path().filename(), "PrintLayouts");
    EXPECT_EQ(path.parent_path().parent_path().filename(), "User-Standards");
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path; // the host copied it there
}

} // namespace
