/*
 * Runs the dry cooling load of rooms from their elements to results, messages and logs, mostly
 * against loads worked out by hand. WallRoom gives a steady state: a constant day, no sun and a
 * fixed set point, so that the load is U times area times temperature difference. Calculations go
 * through the phases Prepare, Rooms and Sums in this order. Some tests drive RoomCalculation
 * directly, others the room's record or the whole document, which adds the stored transfer
 * functions and the threads. The host's settings are shared by the process, so whoever changes
 * them puts them back.
 */
#include "calculation/RoomCalculation.h"

#include "records/RoomLoads.h"
#include "settings/KXAusPageInfo.h"

#include "ShadowConfig.h"
#include "calculation/WindowShading.h"
#include "calculation/ZoneSetup.h"

#include "../records/ConstantDesignDay.h"
#include "../records/RecordBuilding.h"
#include "elements/ModuleFolders.h"

#include "LogRegistry.h"
#include "QnHost.h"
#include "zone/WdZone.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

namespace {

/// A room whose only component faces a design day of constant temperature, without sun and without
/// long-wave exchange, held at 22 °C.
struct WallRoom
{
    // The later members hold on to the earlier ones: the record belongs to the element, the loads
    // to the record and the calculation to both. Their order of declaration is therefore the order
    // of construction.
    WallRoom() : element(project.AddRoom(17.5)), room(RecordBuilding::RoomRecord(element)), loads(room)
    {
        SetConstantDesignDay(project.Building());
        element.CoolingDesignTemperature() = CTemperatur(22.0); // the room's own set point
        project.Document().Constructions().push_back(HeavyOuterWall("S Außenwand"));
    }

    CQnBauteil& AddWall(ComponentType type, int medium) { return AddWallTo(element, type, medium); }
    CQnBauteil& AddWallTo(Raum& to, ComponentType type, int medium)
    {
        CQnBauteil& wall = project.AddComponent(to, type, 1.0, 1.0);
        // Replaces the 1 m² of the 1 x 1 m component, so that the expected loads are U x 10 m² x
        // the temperature difference.
        wall.SetArea(10.0);
        wall.SetOrientation(180.0);
        wall.SetTilt(90.0);
        wall.SetMedium(medium);
        // The text names the construction added in the constructor; the layers are found by this
        // name.
        wall.SetUValueText("S Außenwand");
        RadiationFactors& factors = RecordBuilding::ComponentRecord(wall).m_glazing.m_radiation;
        // Without radiation factors the wall exchanges no long-wave heat, which would shift the
        // load away from the plain U value.
        factors.SetAll(0.0f);
        return wall;
    }

    // Takes one room through the phases as a project does: in each phase first the part that may
    // run beside other rooms, then the part that runs in the order of the tree. The return values
    // are dropped; tests look at the results and messages.
    void Calculate()
    {
        for (const auto phase :
             {CalculationPhase::Prepare, CalculationPhase::Rooms, CalculationPhase::Sums}) {
            calculation.Calculate(phase);
            calculation.CalculateInTreeOrder(phase);
        }
    }

    RecordBuilding project;
    Raum& element;
    KXRaumDaten& room;
    RoomLoads loads;
    RoomCalculation calculation{room, loads};
};

} // namespace

TEST(RoomCalculation, ConductsThroughAnOuterWallAsItsUValueSays)
{
    // U = 1 / (1/2.7 + 0.24/2.035 + 0.062/0.047 + 0.025/0.45 + 1/20) = 0.5228 W/(m²K), over 10 m² and 10 K.
    WallRoom test;
    test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    test.Calculate();
    EXPECT_TRUE(test.project.Document().Messages().Entries().empty());
    ASSERT_TRUE(test.room.m_hasResults);
    // With constant temperatures the wall's storage no longer matters, so the load is 0.5228 x 10
    // x 10 = 52.28 W in each of the 24 hours.
    for (int h = 0; h < 24; ++h)
        EXPECT_NEAR(test.room.m_results[ResultArray::CoolingLoad][h], 52.3, 0.05) << h;
}

TEST(RoomCalculation, RecalculatesAnEditedConstructionWithItsNewLayersAndTheOldOnesAgain)
{
    // The document keeps the transfer functions of its constructions between calculations: doubling
    // the insulation gives U = 1 / (1/2.7 + 0.24/2.035 + 0.124/0.047 + 0.025/0.45 + 1/20) = 0.3094
    // W/(m²K), and undoing it the first construction's 0.5228 W/(m²K) again, over 10 m² and 10 K.
    WallRoom test;
    test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    CQnDocument& document = test.project.Document();
    // Refers to the stored layer itself, so the loop edits the construction as the document holds
    // it.
    double& insulation = document.Constructions().back().layers[1].thickness;
    for (const auto& [thickness, load] : {std::pair{0.062, 52.28}, {0.124, 30.94}, {0.062, 52.28}}) {
        insulation = thickness;
        // Calculated through the document, because that is where the transfer functions are kept.
        // Functions found again by name alone would give 52.28 W for the thicker insulation too.
        ASSERT_TRUE(document.Calculate());
        ASSERT_TRUE(test.room.m_hasResults);
        for (int h = 0; h < 24; ++h)
            EXPECT_NEAR(test.room.m_results[ResultArray::CoolingLoad][h], load, 0.05)
                << thickness << " m at " << h << " h";
    }
}

// The same inner wall is calculated with two kinds of neighbour. The symmetric one has the room's
// own temperature, so nothing flows; the individual one is at 30 °C against 26 °C, which gives
// 0.4478 x 10 x 4 = 17.91 W.
TEST(RoomCalculation, TakesTheHeatOfAWarmerNeighbour)
{
    // The neighbour's wall conducts 1 / (1/2.7 + 1.4926 + 1/2.7) = 0.4478 W/(m²K) over 10 m² and 4 K.
    double loads[2] = {};
    for (const int mode :
         {int(AdjacentTemperatureMode::AdiabaticSymmetric), int(AdjacentTemperatureMode::Individual)}) {
        WallRoom test;
        test.element.CoolingDesignTemperature() = CTemperatur(26.0);
        CQnBauteil& wall = test.AddWall(ComponentType::InnerWall, int(Medium::OtherRoom));
        KXBauteilDaten& record = RecordBuilding::ComponentRecord(wall);
        record.m_adjacentMode = mode;
        record.m_ownAdjacentTemperature.SetConstant(30.0f);
        test.Calculate();
        ASSERT_TRUE(test.room.m_hasResults);
        // The comparison serves as the index: 0 for the symmetric neighbour, 1 for the individual
        // one.
        loads[mode == int(AdjacentTemperatureMode::Individual)] =
            test.room.m_results[ResultArray::CoolingLoad][12];
    }
    EXPECT_NEAR(loads[0], 0.0, 0.05);
    EXPECT_NEAR(loads[1], 17.91, 0.05);
}

TEST(RoomCalculation, StopsAtSetPointsThatCross)
{
    WallRoom test;
    test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    // The room's own profiles must be in force, with heating and extended cooling limits switched
    // on, or the two set points would not be compared.
    test.room.m_setpointSource = int(SettingSource::Room);
    test.room.m_heatingLimitActive = 1;
    test.room.m_coolingLimitExtended = 1;
    test.room.m_coolingSetpoint.SetConstant(22.0f);
    test.room.m_heatingSetpoint.SetConstant(20.0f);
    // One hour is enough: at hour 9 cooling would start at 19.9 °C, below the 20 °C up to which
    // the room is heated.
    test.room.m_coolingSetpoint.SetHour(9, 19.9f);
    test.calculation.Calculate(CalculationPhase::Prepare);
    // The preparation lets the crossing pass; the room phase reports it, returns false and leaves
    // no results.
    EXPECT_FALSE(test.calculation.Calculate(CalculationPhase::Rooms));
    const auto& entries = test.project.Document().Messages().Entries();
    ASSERT_EQ(entries.size(), 1u);
    // The message carries its topic, which leads to the page where the temperatures are set.
    EXPECT_EQ(dynamic_cast<const KXAusPageInfo&>(*entries[0].info).GetTopic(),
              KXAusPageInfo::Topic::SetTemperatures);
    EXPECT_FALSE(test.room.m_hasResults);
}

// Under this procedure the people's gain and its convective half are still stored along with the
// floor area, but no cooling load follows and the room counts as without results.
TEST(RoomCalculation, UnderVdi2078KeepsTheInternalGainsOnly)
{
    WallRoom test;
    test.project.Building().m_procedure = int(CalculationProcedure::Vdi2078);
    test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    CInternalHeatLoad& people = *test.loads.Get(LoadType::People).AddHeatLoad(0);
    people.SetName("Büro");
    people.m_count = 2;
    people.m_loadPerUnit = 70;
    // Per person 70 W + 2 W/m² x 17.5 m² = 105 W, for two persons 210 W, of which 50 % is
    // convective: 105 W.
    people.m_loadPerArea = 2; // W/m², as the heat balance takes it: (70 + 17.5 x 2) x 2 persons
    people.m_convectiveShare = 50;
    test.Calculate();
    const HourlyLoadResults& results = test.room.m_results;
    EXPECT_FLOAT_EQ(results[ResultArray::PeopleGain][10], 210.0f);
    EXPECT_FLOAT_EQ(results[ResultArray::PeopleConvective][10], 105.0f);
    EXPECT_EQ(results[ResultArray::CoolingLoad][10], 0.0f);
    EXPECT_DOUBLE_EQ(results.m_floorArea, 17.5);
    EXPECT_FALSE(test.room.m_hasResults);
}

/// A data folder of the test's own, for the diagnostic logs.
struct LogFolder
{
    LogFolder()
    {
        // Clears what an earlier run with the same process id may have left; a test that counts
        // files would count those too.
        std::filesystem::remove_all(root);
        QnHost::Instance().Settings().dataFolder = root / "data";
        std::filesystem::create_directories(GetUserStandardsFolder());
    }
    ~LogFolder()
    {
        // The saved path was read by a member initialiser, before the constructor's body replaced
        // the setting, so this restores the host's former folder.
        QnHost::Instance().Settings().dataFolder = saved;
        std::filesystem::remove_all(root);
    }

    /// The text of the log whose file name ends with the title.
    std::string Read(std::string_view title) const
    {
        // Takes the first file that fits, in no fixed order, so the title must single out one log.
        // Without a match the text is empty.
        for (const auto& entry : std::filesystem::directory_iterator(GetUserStandardsFolder()))
            if (entry.path().string().ends_with(title)) {
                std::ifstream file(entry.path());
                return {std::istreambuf_iterator<char>(file), {}};
            }
        return {};
    }

    const std::filesystem::path saved = QnHost::Instance().Settings().dataFolder;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("coolload-logs-" + std::to_string(::getpid()));
};

// Room names become part of the log's file name and of its text. Separators or a parent folder in
// a name must not lead the file elsewhere, and a percent sign must not act as a format.
TEST(RoomCalculation, WritesTheLogsOfAnyRoomNameInsideTheUserStandards)
{
    namespace fs = std::filesystem;
    const LogFolder folder;
    {
        // The block ends the room's life before the files are looked at.
        WallRoom test;
        test.element.SetName("../x%s");
        test.element.SetShortName("a/b");
        test.room.m_diagnostic = true;
        test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
        test.Calculate();
        EXPECT_TRUE(test.room.m_hasResults);
    }
    int logs = 0;
    // Searches the whole root and not just the logs' folder, so that a file which slipped one
    // level up is found and fails the check.
    for (const auto& entry : fs::recursive_directory_iterator(folder.root))
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().parent_path(), fs::path(GetUserStandardsFolder()).parent_path())
                << entry.path();
            ++logs;
        }
    EXPECT_GE(logs, 4); // preparation, iteration, solar radiation, humid cooling load
    EXPECT_FALSE(folder.Read("Ausgabe Berechnungsvorgang detailliert.txt").empty());
    const std::string preparation = folder.Read(kPreparationLogTitle);
    EXPECT_NE(preparation.find("Übernommene Orts-/Klimadaten:"), std::string::npos);
    EXPECT_NE(preparation.find("Berechnungsmethode: "), std::string::npos); // the room's settings
}

TEST(RoomCalculation, ClosesTheSolarLogOfEveryRoomWhenItsResultsAreStored)
{
    // The project runs the zones of all rooms before the first room stores its results, as here.
    const LogFolder folder;
    WallRoom first;
    Raum& element = first.project.AddRoom(17.5);
    element.CoolingDesignTemperature() = CTemperatur(22.0);
    KXRaumDaten& room = RecordBuilding::RoomRecord(element);
    RoomLoads loads(room);
    RoomCalculation second(room, loads);
    first.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    first.AddWallTo(element, ComponentType::OuterWall, int(Medium::OutsideAir));
    first.room.m_diagnostic = room.m_diagnostic = true;
    // The calls of both rooms alternate: in the room phase each zone has run, with its solar log
    // open, before the first room stores its results. Calculating one room after the other would
    // not show a log left open by the second.
    for (const auto phase : {CalculationPhase::Prepare, CalculationPhase::Rooms, CalculationPhase::Sums}) {
        first.calculation.Calculate(phase);
        second.Calculate(phase);
        first.calculation.CalculateInTreeOrder(phase);
        second.CalculateInTreeOrder(phase);
    }
    // With a shared channel, closing one room's log would close the other's too, and the checks
    // below would say nothing.
    ASSERT_NE(first.room.m_logChannel, room.m_logChannel);
    for (const KXRaumDaten* each : {&first.room, &room}) {
        EXPECT_TRUE(each->m_hasResults);
        EXPECT_FALSE(LogRegistry().HasLog(SolarLogChannel(*each))) << SolarLogChannel(*each);
        EXPECT_FALSE(LogRegistry().HasLog(each->m_logChannel));
    }
}

// A room that has results starts from them. If that start fails, it tries once more from initial
// values; a room that started from those in the first place has nothing else to try. Either way
// one message is posted.
TEST(RoomCalculation, RetriesOnceFromInitialValuesOnlyAfterAWarmStartFails)
{
    const LogFolder folder;
    const std::string retry = "Berechnung des Raums nicht erfolgreich beim ersten Versuch.";
    for (const bool warm : {true, false}) {
        SCOPED_TRACE(warm);
        WallRoom test;
        test.room.m_diagnostic = true;
        test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
        if (warm) {
            test.Calculate();
            ASSERT_TRUE(test.room.m_hasResults);
        }
        // The limit sits in the zone, which the calculation keeps, so it holds for the second
        // attempt as well.
        test.calculation.GetZone().m_maxDays = 1; // too few to converge
        test.Calculate();
        EXPECT_FALSE(test.room.m_hasResults);
        const std::string log = folder.Read(kPreparationLogTitle);
        const std::size_t first = log.find(retry);
        EXPECT_EQ(first != std::string::npos, warm);
        // Looks for a second entry behind the first. In the cold case there is no first, and the
        // search covers the log from its start.
        EXPECT_EQ(log.find(retry, first == std::string::npos ? 0 : first + 1), std::string::npos);
        const auto& entries = test.project.Document().Messages().Entries();
        // The successful warm-up run posted nothing, and the two failed attempts together post a
        // single message, counted once at the room.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_TRUE(entries[0].text.starts_with("Die Berechnung führt nicht zu einer Lösung.\n"))
            << entries[0].text;
        EXPECT_EQ(test.element.GetErrorCount(), 1);
    }
}

// The second run begins with the surface temperatures that the first one stored, so it settles in
// at most 3 days where the cold start needs more, and it must reach the same peak to within 1 W.
TEST(RoomCalculation, StartsAgainFromItsLastResultsAndRepeatsThem)
{
    // Through the room's record, as the host calculates; the wall towards an identical room takes
    // the air of the last results as its back side.
    WallRoom test;
    test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    Construction concrete;
    concrete.id = 2;
    concrete.name = "Innenwand";
    concrete.layers = {{"Beton", 0.24, 2.035, 2100, 0.92 / 3.6, false}};
    test.project.Document().Constructions().push_back(concrete);
    CQnBauteil& inner = test.AddWall(ComponentType::InnerWall, int(Medium::OtherRoom));
    inner.SetUValueText("Innenwand");
    RecordBuilding::ComponentRecord(inner).m_adjacentMode = int(AdjacentTemperatureMode::AdiabaticSymmetric);
    // These phases run in the record's own calculation, whose zone is read below; the fixture's
    // separate calculation is not involved.
    const auto calculate = [&test] {
        for (const auto phase : {CalculationPhase::Prepare, CalculationPhase::Rooms, CalculationPhase::Sums})
            test.room.Calculate(phase);
    };
    calculate();
    ASSERT_TRUE(test.room.m_hasResults);
    const float peak = test.room.m_results.GetPeakCoolingLoad();
    // Component 0 is the outer wall, the first one added.
    const auto& stored = RecordBuilding::ComponentRecord(*test.element.GetComponents()[0]).m_surfaceResults;
    EXPECT_TRUE(stored.HasSurfaceTemperatures());
    const int coldDays = test.room.GetZone().m_daysComputed;
    calculate();
    EXPECT_TRUE(test.room.m_hasResults);
    EXPECT_NEAR(test.room.m_results.GetPeakCoolingLoad(), peak, 1.0);
    // Started from its converged faces, the heavy walls need no second settling.
    EXPECT_LE(test.room.GetZone().m_daysComputed, 3) << "cold start took " << coldDays;
    // Guards the check above: if a cold start were just as short, it would not show that the
    // stored temperatures were used.
    EXPECT_GT(coldDays, 3);
}

TEST(RoomCalculation, ShadesConfiguredWindowsAndWarnsOfShadingInAFlatRoof)
{
    WallRoom test;
    verschattungsKonfig& louvres = test.project.Building().m_shadingConfigs.AddNew();
    CQnBauteil& roof = test.AddWall(ComponentType::Roof, int(Medium::OutsideAir));
    // In a flat roof the skylights have no direction of their own, which is what the warning about
    // the assumed 180° refers to.
    roof.SetKind(ComponentKind::Horizontal);
    CQnBauteil& skylight = test.project.AddComponent(roof, ComponentType::RoofWindow, 1.0, 1.0);
    CQnBauteil& plain = test.project.AddComponent(roof, ComponentType::RoofWindow, 1.0, 1.0);
    for (CQnBauteil* window : {&skylight, &plain}) {
        KXBauteilDaten& record = RecordBuilding::ComponentRecord(*window);
        // Filled with old values, so that the test can tell them from new ones: the configured
        // window gets its fractions calculated afresh, the other loses them.
        record.m_hourlyShading.assign(24, 0.5f);
        // No configuration has the number 77; the transfer resets such a reference to -1, meaning
        // no shading.
        record.m_glazing.m_shadingConfigNumber = window == &skylight ? louvres.number : 77;
    }
    test.calculation.TransferComponents(test.element);
    const KXBauteilDaten& shaded = RecordBuilding::ComponentRecord(skylight);
    const KXBauteilDaten& unshaded = RecordBuilding::ComponentRecord(plain);
    EXPECT_EQ(shaded.m_glazing.m_shadingConfigNumber, louvres.number);
    ASSERT_EQ(shaded.m_hourlyShading.size(), 24u);
    for (float fraction : shaded.m_hourlyShading)
        EXPECT_TRUE(fraction >= 0.0f && fraction <= 1.0f) << fraction;
    EXPECT_EQ(unshaded.m_glazing.m_shadingConfigNumber, -1);
    EXPECT_TRUE(unshaded.m_hourlyShading.empty());
    const auto& entries = test.project.Document().Messages().Entries();
    // The plain window has no shading left after the transfer and so causes no warning. The one
    // message names the skylight and is also counted at its room.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, MessageKind::Warning);
    EXPECT_EQ(entries[0].elementId, skylight.GetId());
    EXPECT_NE(entries[0].text.find("Ausrichtungswinkel von 180°"), std::string::npos);
    EXPECT_EQ(test.element.GetWarningCount(), 1);
}

// The calculation reads the shading elements as the user stored them: elements that the scene must
// normalise shade as their normalised form does, and the project does not change.
TEST(RoomCalculation, ShadesAsTheNormalisedElementsWithoutChangingTheStoredOnes)
{
    // Builds the same window with the elements either as a user might store them or already
    // normalised, and returns the 24 shaded fractions. The two forms must shade alike.
    const auto shaded = [](bool normalised) {
        WallRoom test;
        verschattungsKonfig& fins = test.project.Building().m_shadingConfigs.AddNew();
        fins.revealDepth = 0.2f;
        fins.elements.assign(2, verschattungsElement());
        // Depths below zero are moved up by twice the amount that the lowest lies below it: -0.1
        // becomes 0.1 here; in the second element 0.3 and -0.05 both rise by 0.1, to 0.4 and 0.05.
        fins.elements[0].depth1 = fins.elements[0].depth2 = normalised ? 0.1f : -0.1f;
        // The distance is held to the reveal's depth of 0.2, so -0.5 becomes -0.2.
        fins.elements[0].wallDistance = normalised ? -0.2f : -0.5f;
        fins.elements[1].depth1 = normalised ? 0.4f : 0.3f;
        fins.elements[1].depth2 = normalised ? 0.05f : -0.05f;
        fins.elements[1].wallDistance = 0.1f;
        CQnBauteil& wall = test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
        CQnBauteil& window = test.project.AddComponent(wall, ComponentType::OuterWindow, 2.0, 1.5);
        RecordBuilding::ComponentRecord(window).m_glazing.m_shadingConfigNumber = fins.number;

        ShadowConfig key;
        FillFromWindow(key, window);
        // The shading is looked up by size, tilt, orientation and configuration number; tilt 90
        // and orientation 180 are those set on the wall.
        EXPECT_TRUE(key.Matches({2.0, 1.5, 90.0, 180.0, fins.number, {}}));
        // A copy taken before the transfer; the normalising must happen on the scene's own
        // elements and leave these as they were.
        const std::vector<verschattungsElement> stored = fins.elements;
        test.calculation.TransferComponents(test.element);
        EXPECT_EQ(fins.elements, stored);
        return RecordBuilding::ComponentRecord(window).m_hourlyShading;
    };
    const std::vector<float> asStored = shaded(false);
    ASSERT_EQ(asStored.size(), 24u);
    // Without shade in at least one hour the comparison would hold for two empty results too.
    EXPECT_GT(*std::max_element(asStored.begin(), asStored.end()), 0.0f);
    const std::vector<float> normalised = shaded(true);
    ASSERT_EQ(normalised.size(), 24u);
    for (std::size_t h = 0; h < 24; ++h)
        EXPECT_NEAR(asStored[h], normalised[h], 1e-6f) << h;
}

// Each result code is turned into the place where the user can mend it: an element, a control and
// a topic of its page, with a topic of -1 where there is none to show.
TEST(RoomCalculation, ShowsEachFailureWhereItIsMended)
{
    struct Case
    {
        ResultCode code;
        int controlId, topic;
    };
    const Case cases[] = {
        {ResultCode::NoSurfaces, 1086, 11},
        {ResultCode::InvalidOutsideTemperature, 0, 4},
        {ResultCode::InvalidTargetTemperature, 0, 9},
        {ResultCode::InvalidGroundReflectance, 0, 3},
        {ResultCode::InvalidTurbidity, 0, 4},
        {ResultCode::NoConvergence, 0, -1},
        {ResultCode::NoArea, 0, -1}, // no component without area: the room alone
    };
    WallRoom test;
    test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        const ResultTarget target = test.calculation.ReportResultCode(c.code);
        EXPECT_EQ(target.element, &test.element);
        EXPECT_EQ(target.controlId, c.controlId);
        EXPECT_EQ(target.topic, c.topic);
    }
    CQnBauteil& empty = test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    // 0.0005 m² counts as no area, so the target moves from the room to this component. Rows count
    // from 0, and as the second wall it stands in row 1.
    empty.SetArea(0.0005);
    const ResultTarget target = test.calculation.ReportResultCode(ResultCode::NoArea);
    EXPECT_EQ(target.element, &empty);
    EXPECT_EQ(target.column, 11);
    EXPECT_EQ(target.row, 1);
}

// One wall that cannot be calculated leaves the whole room without results. The message ends with
// the construction's name in brackets and points to the wall that uses it, not to the sound one
// beside it; the error counts at the wall and at the room.
TEST(RoomCalculation, NamesTheConstructionThatHasNoTransferFunctions)
{
    WallRoom test;
    Construction bunker;
    bunker.id = 2;
    bunker.name = "Bunkerwand";
    bunker.shortDesignation = "AW9";
    bunker.layers = {{"Beton", 5.0, 2.035, 2100, 0.92 / 3.6, false}}; // too thick for its nodes
    test.project.Document().Constructions().push_back(bunker);
    test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    CQnBauteil& thick = test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    thick.SetUValueText("Bunkerwand");
    test.Calculate();
    EXPECT_FALSE(test.room.m_hasResults);
    const auto& entries = test.project.Document().Messages().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].text.ends_with(" (Bunkerwand)")) << entries[0].text;
    EXPECT_EQ(entries[0].elementId, thick.GetId());
    EXPECT_EQ(entries[0].controlId, 1086);
    EXPECT_EQ(dynamic_cast<const KXAusPageInfo&>(*entries[0].info).GetTopic(),
              KXAusPageInfo::Topic::EnvelopeFaces);
    EXPECT_EQ(entries[0].column, 12);
    EXPECT_EQ(entries[0].row, 1);
    EXPECT_EQ(thick.GetErrorCount(), 1);
    EXPECT_EQ(test.element.GetErrorCount(), 1);
}

namespace {

float PeakWithSouthWindow(bool withOverhang)
{
    WallRoom test;
    // WallRoom's day has no sun, and an overhang would change nothing without it.
    test.project.Building().m_solarRadiationOff = 0;
    verschattungsKonfig& overhang = test.project.Building().m_shadingConfigs.AddNew();
    // Drops whatever elements a new configuration starts with, so that the overhang of 1 m is the
    // only one.
    overhang.elements.clear();
    overhang.elements.emplace_back();
    overhang.elements.back().relativeLength = 1.0f;
    overhang.elements.back().depth1 = overhang.elements.back().depth2 = 1.0f;
    CQnBauteil& wall = test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    CQnBauteil& window = test.project.AddComponent(wall, ComponentType::OuterWindow, 2.0, 1.5);
    // A number in this field is the U value itself, where the walls give a construction's name.
    window.SetUValueText("1.3");
    window.SetGlassShare(0.7);
    // The overhang exists in both runs; they differ just in whether the window refers to it.
    RecordBuilding::ComponentRecord(window).m_glazing.m_shadingConfigNumber =
        withOverhang ? overhang.number : -1;
    test.Calculate();
    EXPECT_TRUE(test.room.m_hasResults);
    return test.room.m_results.GetPeakCoolingLoad();
}

} // namespace

TEST(RoomCalculation, AnOverhangLowersTheCoolingLoadOfASouthWindow)
{
    // Asks for a gap of more than 1 W, so that rounding cannot pass for the effect of the shade.
    EXPECT_LT(PeakWithSouthWindow(true), PeakWithSouthWindow(false) - 1.0f);
}

TEST(RoomCalculation, GivesTheSameResultsAndMessagesOnOneThreadAsOnMany)
{
    // Rooms of several walls, set points and areas, one without a floor area, which is posted.
    const auto build = [](WallRoom& test) {
        // The fixture's room and the nine added here make the ten peaks expected below. The added
        // ones have one to three walls at 0, 90 and 180 degrees and set points from 21 to 25 °C,
        // so swapped rooms would show in the peaks.
        test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
        for (int i = 0; i < 9; ++i) {
            Raum& element = test.project.AddRoom(i == 4 ? 0.0 : 10.0 + i);
            element.CoolingDesignTemperature() = CTemperatur(21.0 + 0.5 * i);
            for (int wall = 0; wall <= i % 3; ++wall)
                test.AddWallTo(element, ComponentType::OuterWall, int(Medium::OutsideAir))
                    .SetOrientation(90.0 * wall);
        }
    };
    struct Outcome
    {
        std::vector<float> peaks;
        std::vector<std::string> messages;
    };
    const auto calculate = [&](int threads) {
        WallRoom test;
        build(test);
        QnHost::Instance().Settings().threads = threads;
        test.project.Document().Calculate();
        // The setting belongs to the whole process; 0 puts it back for the tests that follow.
        QnHost::Instance().Settings().threads = 0;
        Outcome outcome;
        for (CProElement* room : test.project.Document().GetElementsOfType(ElementType::Room))
            outcome.peaks.push_back(
                RecordBuilding::RoomRecord(static_cast<Raum&>(*room)).m_results.GetPeakCoolingLoad());
        for (const MessageEntry& entry : test.project.Document().Messages().Entries())
            outcome.messages.push_back(std::to_string(entry.elementId) + " " + entry.text);
        return outcome;
    };
    const Outcome one = calculate(1);
    ASSERT_EQ(one.peaks.size(), 10u);
    // Peaks and messages must exist, or the comparisons below would hold between empty runs. The
    // room without a floor area has a load as well.
    EXPECT_GT(*std::min_element(one.peaks.begin(), one.peaks.end()), 0.0f);
    ASSERT_FALSE(one.messages.empty());
    for (const int threads : {2, 4, 16}) {
        const Outcome many = calculate(threads);
        // Compared exactly, without a tolerance: the number of threads may not change even the
        // last digit, so no sum may depend on the order in which rooms finish.
        EXPECT_EQ(many.peaks, one.peaks) << threads << " threads";
        EXPECT_EQ(many.messages, one.messages) << threads << " threads";
    }
}

TEST(RoomCalculation, PostsThePreparationsMessagesInTheTreesOrderOnAnyNumberOfThreads)
{
    // Two dwellings; rooms without a floor area or with an impossible profile post in their
    // preparation, and so does the first dwelling, after its rooms and before the next dwelling's.
    struct Posted
    {
        std::vector<int> elements;
        std::vector<std::string> texts;
    };
    const auto calculate = [](int threads) {
        WallRoom test;
        test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
        CProElement& first = test.project.Dwelling();
        CProElement& second = test.project.Add(test.project.Storey(), ElementType::Dwelling);
        std::vector<int> expected;
        for (int i = 0; i < 8; ++i) {
            // Rooms 0 to 4 go into the first dwelling, 5 to 7 into the second; the even ones have
            // no floor area and post for it.
            Raum& room = test.project.AddRoomTo(i < 5 ? first : second, i % 2 ? 12.0 : 0.0);
            test.AddWallTo(room, ComponentType::OuterWall, int(Medium::OutsideAir));
            if (i % 2 == 0)
                expected.push_back(room.GetId());
            if (i % 3 == 0) {
                // Rooms 0, 3 and 6 get the impossible profile, so 0 and 6 post twice. In all eight
                // messages are expected: room 0 twice, 2, 3, 4, the first dwelling, then 6 twice.
                RecordBuilding::RoomRecord(room).m_usageProfile.Reset(-20);
                expected.push_back(room.GetId());
            }
            // Room 4 is the last of the first dwelling, so the dwelling's own message belongs
            // right here.
            if (i == 4) {
                test.project.DwellingRecord().m_usageProfile.Reset(-20);
                expected.push_back(first.GetId());
            }
        }
        QnHost::Instance().Settings().threads = threads;
        test.project.Document().Calculate();
        QnHost::Instance().Settings().threads = 0;
        Posted posted;
        for (const MessageEntry& entry : test.project.Document().Messages().Entries()) {
            posted.elements.push_back(entry.elementId);
            posted.texts.push_back(entry.text);
        }
        EXPECT_EQ(posted.elements, expected) << threads << " threads";
        return posted;
    };
    const Posted one = calculate(1);
    for (const int threads : {2, 8})
        EXPECT_EQ(calculate(threads).texts, one.texts) << threads << " threads";
}
