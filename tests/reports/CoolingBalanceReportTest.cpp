// The cooling balance: which modules offer it, and each room's load against the capacities that the
// host keeps with the room.

#include "ReportProject.h"

#include "CoolingBalanceReport.h"

#include <gtest/gtest.h>

namespace {

using R = ResultArray;

// A project with one storey and one room. A test sets the room's capacities, gives it a load with
// Load and then has Rows build the report; values set after Rows wouldn't be in the tree it
// returned.
class CoolingBalanceOfRooms : public testing::Test
{
protected:
    CoolingBalanceOfRooms() : room(project.AddRoom(project.Dwelling()))
    {
        project.Storey().SetName("Erdgeschoss");
    }

    /// The room's results with its peak load (and the cleaned load) at calculation hour 15.
    void Load(float watts)
    {
        HourlyLoadResults& r = project.Results(room);
        r[R::CoolingLoad][15] = watts;
        r[R::AdjustedCoolingLoad][15] = watts;
        // All hours get 24 before hour 15 is raised to 26.4; in reverse order the peak would be
        // lost. The report shows the span as whole degrees, 24 - 26.
        r[R::AirTemperature].fill(24.0f);
        r[R::AirTemperature][15] = 26.4f;
    }
    // Steps past the outermost node of the first tree. Below the result come the storeys, then one
    // level in between, then the room rows, hence the chains of GetChild(0) in the tests.
    const CDataTree& Rows()
    {
        return project.Build(PrintCoolingBalanceReport).GetDataTrees().front()->GetChild(0);
    }

    // Must stay above room: members are initialised in the order of declaration, and the room is
    // created by a call on the project.
    ReportProject project;
    Raum& room;
};

TEST_F(CoolingBalanceOfRooms, ShowsTheRemainingLoadAndTheCoveredShare)
{
    room.SetNumber("0.01");
    room.SetName("Büro");
    room.SetCoolingCeilingCapacity(600.0);
    room.SetSurfaceCoolingCapacity(300.0);
    Load(1000.0f);

    const CDataTree& storey = Rows().GetChild(0);

    // The plain label ends in a blank here; the variant without number has none.
    EXPECT_EQ(*storey.FindValue("GESCHOSSBEZ"), "Erdgeschoss ");
    EXPECT_EQ(*storey.FindValue("GESCHOSSBEZ_OHNE_NR"), "Erdgeschoss");
    const CDataTree& row = storey.GetChild(0).GetChild(0);
    EXPECT_EQ(*row.FindValue("RAUMBEZ"), "\"0.01\" / \"Büro\"");
    EXPECT_EQ(*row.FindValue("INNENTEMP"), "24 - 26");
    EXPECT_EQ(*row.FindValue("NORMKL"), "1000");
    EXPECT_EQ(*row.FindValue("BER_NORMKL"), "1000");
    EXPECT_EQ(*row.FindValue("LEISTUNG_KK"), "600");
    EXPECT_EQ(*row.FindValue("LEISTUNG_FLK"), "300");
    // 1000 - 600 - 300 = 100 W remain, and 900 of 1000 W are covered, which makes 90 percent.
    EXPECT_EQ(*row.FindValue("RESTLEISTUNG"), "100");
    EXPECT_EQ(*row.FindValue("GEDECKT"), "90");
}

// The two columns treat the same -50 differently: the ceiling prints it, the surface column has
// its key but an empty text.
TEST_F(CoolingBalanceOfRooms, ANegativeSurfaceCapacityIsLeftEmptyButANegativeCeilingIsShown)
{
    room.SetCoolingCeilingCapacity(-50.0);
    room.SetSurfaceCoolingCapacity(-50.0);
    Load(1000.0f);
    const CDataTree& row = Rows().GetChild(0).GetChild(0).GetChild(0);
    EXPECT_EQ(*row.FindValue("LEISTUNG_KK"), "-50");
    EXPECT_EQ(*row.FindValue("LEISTUNG_FLK"), "");
}

TEST_F(CoolingBalanceOfRooms, ARoomWithoutResultsAndCapacitiesGetsNoRowWhenAnotherHasALoad)
{
    // Gets neither a load nor a capacity, so the single row must be that of the fixture's room,
    // recognised by its 800 W.
    Raum& other = project.AddRoom(project.Dwelling());
    other.SetName("ohne Ergebnis");
    Load(800.0f);
    const CDataTree& rooms = Rows().GetChild(0).GetChild(0);
    ASSERT_EQ(rooms.GetChildCount(), 1u);
    EXPECT_EQ(*rooms.GetChild(0).FindValue("NORMKL"), "800");
}

TEST_F(CoolingBalanceOfRooms, IsOfferedByTheModulesWhoseValuesItShows)
{
    Load(0.0f); // a load of exactly 0 W counts
    EXPECT_TRUE(PrintCoolingBalanceReport(0, nullptr, nullptr));
    // The project's only room is now out of the print selection, so nothing is left to show and
    // the report isn't offered.
    room.SetMarkedForPrint(false);
    EXPECT_FALSE(PrintCoolingBalanceReport(0, nullptr, nullptr));
}

// Either cooling module alone is enough. Once the heating load module is present, ceiling and
// surface modules no longer suffice and the cooling load module is needed.
TEST(CoolingBalanceOffer, NeedsThisModuleBesideTheHeatingLoadModule)
{
    struct Case
    {
        std::vector<int> modules;
        bool offered;
    };
    for (const Case& c :
         {Case{{kCoolingLoadModuleId}, true}, Case{{kCoolingCeilingModuleId}, true},
          Case{{kHeatingLoadModuleId, kCoolingCeilingModuleId, kSurfaceCoolingModuleId}, false},
          Case{{kHeatingLoadModuleId, kCoolingLoadModuleId}, true}, Case{{0x42}, false}}) {
        ReportProject project({}, c.modules);
        Raum& room = project.AddRoom(project.Dwelling());
        // The capacity gives every case something to print, so a refusal comes from the modules
        // and not from an empty room.
        room.SetCoolingCeilingCapacity(500.0);
        EXPECT_EQ(PrintCoolingBalanceReport(0, nullptr, nullptr), c.offered) << c.modules.size();
    }
}

} // namespace
