/*
 * Exercises the record attached to a building component: its stored form, the temperature assumed
 * on its far side, its radiation factors, its checks before a calculation and its U-values. Most
 * of the behaviour depends on the host component's type and medium and on the set points of the
 * levels above, so the tests build a small project and fetch the record from the component. The
 * adjacent mode is the central state: it decides which level's profile is read, edited or marked
 * as extended. Messages collect in the project's document, while support reports go to the test
 * dialogs.
 */
#include "RecordBuilding.h"

#include "TestDialogs.h"

#include "settings/KXAusPageInfo.h"

#include "conduction/WdWallContainer.h"

#include <gtest/gtest.h>

namespace {

// One project with one room, to which a test adds components. The building has to be declared
// before the room, because members are initialised in that order and AddRoom needs a finished
// building.
struct Project
{
    RecordBuilding building;
    Raum& room = building.AddRoom();

    CQnBauteil& Add(ComponentType type, int medium = int(Medium::OutsideAir))
    {
        CQnBauteil& component = building.AddComponent(room, type);
        component.SetMedium(medium);
        return component;
    }
    static KXBauteilDaten& Record(CQnBauteil& component)
    {
        return RecordBuilding::ComponentRecord(component);
    }
};

float Constant(const temperature& setpoint)
{
    // A value no test expects, so a set point that is not constant also shows up in the caller's
    // comparison. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    float value = -999.0f;
    EXPECT_TRUE(setpoint.GetConstant(value));
    return value;
}

/// The texts of the messages posted, in their order.
std::vector<std::string> MessageTexts(const CQnDocument& document)
{
    // Only the first line of each text is kept. Without a line break find returns npos, and substr
    // then yields the whole text.
    std::vector<std::string> texts;
    for (const MessageEntry& entry : document.Messages().Entries())
        texts.push_back(entry.text.substr(0, entry.text.find('\n')));
    return texts;
}

} // namespace

TEST(KXBauteilDaten, NewRecordIsSymmetricWithNothingSet)
{
    KXBauteilDaten record;
    EXPECT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::AdiabaticSymmetric));
    EXPECT_EQ(Constant(record.m_ownAdjacentTemperature), 30.0f);
    // -1 stands for a factor not yet set; 0 would be a real value. For the shading configuration
    // -1 means none, since 0 is a usable number.
    EXPECT_EQ(record.m_glazing.m_radiation.solarInside, -1.0f);
    EXPECT_EQ(record.m_glazing.m_shadingConfigNumber, -1);
    const std::unique_ptr<CProNodeBase> node = record.WriteToNode();
    EXPECT_EQ(node->findAttr("GD1")->GetValue(), "::-1:-1:-1:-1::0:-1:0:");
    EXPECT_EQ(node->findAttr("GD2")->GetValue(), "8:0:0:");
    EXPECT_NE(node->findChild("SHGC_DATA"), nullptr);
}

TEST(KXBauteilDaten, ReadsBackEveryFieldAndIgnoresDamage)
{
    Project project;
    CQnBauteil& window = project.Add(ComponentType::OuterWindow);
    KXBauteilDaten& record = Project::Record(window);
    // The stored order differs from the order in memory: 0.1, 0.2, 0.9, 0.85 is written to GD1 as
    // 0.2, 0.1, 0.85, 0.9. Changing the written order would swap factors when existing nodes are
    // read.
    record.m_glazing.m_radiation = {0.1f, 0.2f, 0.9f, 0.85f};
    record.m_glazing.m_shadingConfigNumber = 3;
    record.m_glazing.m_iac = 45;
    record.m_glazing.m_convectiveShare = 30;
    record.m_glazing.SetConstantSHGC(62);
    record.m_adjacentMode = int(AdjacentTemperatureMode::Individual);
    record.m_ownExtended = 1;
    record.m_ownAdjacentTemperature.SetHour(4, 12.5f);
    const std::unique_ptr<CProNodeBase> node = record.WriteToNode();
    EXPECT_EQ(node->findAttr("GD1")->GetValue(), "::0.2:0.1:0.85:0.9::45:3:30:");
    EXPECT_EQ(node->findAttr("GD2")->GetValue(), "5:1:0:");

    KXBauteilDaten fresh;
    fresh.ReadFromNode(*node, 0);
    // Comparing the whole node text also covers what GD1 and GD2 do not show, such as the changed
    // hour of the own temperature.
    EXPECT_EQ(fresh.WriteToNode()->WriteToString(), node->WriteToString());
    EXPECT_EQ(fresh.m_glazing, record.m_glazing);

    // Each string is given to both attributes. Read as GD1, the long one puts 2, -7, nan and 1e40
    // where the four factors stand, and 101, -2 and 999999999999 where 45, 3 and 30 stood above.
    // None of them may replace a default.
    for (const char* damaged : {"", "x:", "::2:-7:nan:1e40::101:-2:999999999999:", "9:"}) {
        SCOPED_TRACE(damaged);
        CProNodeBase broken{std::string(KX_BT_DATEN)};
        broken.AddAttr("GD1", damaged);
        broken.AddAttr("GD2", damaged);
        KXBauteilDaten defaults;
        defaults.ReadFromNode(broken, 0);
        EXPECT_EQ(defaults.WriteToNode()->WriteToString(), KXBauteilDaten().WriteToNode()->WriteToString());
    }
}

// CheckAdjacency corrects a mode that does not suit the type and medium and leaves a suitable one
// alone. On medium 2, an outer wall goes from 7 to 6 but keeps 1, while an inner wall goes from 8
// to 5.
TEST(KXBauteilDaten, AdjacencyFollowsTheHostsMedium)
{
    struct Case
    {
        ComponentType type;
        int medium;
        int modeBefore;
        int modeAfter;
    };
    const Case cases[] = {
        {ComponentType::OuterWindow, 0, 8, 6}, {ComponentType::OuterWall, 2, 7, 6},
        {ComponentType::InnerWall, 2, 8, 5},   {ComponentType::OuterWall, 2, 1, 1},
        {ComponentType::InnerWall, 20, 0, 5},  {ComponentType::Floor, 21, 8, 4},
        {ComponentType::InnerWall, 3, 7, 7},   {ComponentType::Other, 0, 8, 8},
        {ComponentType::None, 0, 8, 8}, // a new row of the faces list: no report, no change
    };
    for (const Case& c : cases) {
        // Packs type and medium into one number for the failure output; the media used are below
        // 100, so the two parts stay apart.
        SCOPED_TRACE(int(c.type) * 100 + c.medium);
        // A new project for each case keeps earlier components and messages from influencing the
        // next.
        Project project;
        KXBauteilDaten& record = Project::Record(project.Add(c.type, c.medium));
        record.m_adjacentMode = c.modeBefore;
        EXPECT_TRUE(record.CheckAdjacency());
        EXPECT_EQ(record.m_adjacentMode, c.modeAfter);
    }
}

TEST(KXBauteilDaten, UnsetRadiationFactorsGetTheirTypesDefaults)
{
    Project project;
    KXBauteilDaten& window = Project::Record(project.Add(ComponentType::OuterWindow));
    // The check of the adjacency also fills in unset radiation factors, so no separate call is
    // made for the window.
    window.CheckAdjacency();
    const RadiationFactors& glass = window.m_glazing.m_radiation;
    EXPECT_EQ(std::vector<float>(
                  {glass.solarInside, glass.solarOutside, glass.longWaveInside, glass.longWaveOutside}),
              std::vector<float>({0.0f, 0.0f, 0.92f, 0.92f}));

    KXBauteilDaten& wall = Project::Record(project.Add(ComponentType::OuterWall));
    // Zero counts as set, so the defaults must leave it alone; solarInside is still -1 and
    // receives the wall's 0.8.
    wall.m_glazing.m_radiation.solarOutside = 0.0f;
    wall.ApplyDefaultRadiationFactors();
    EXPECT_EQ(wall.m_glazing.m_radiation.solarOutside, 0.0f);
    EXPECT_EQ(wall.m_glazing.m_radiation.solarInside, 0.8f);
}

TEST(KXBauteilDaten, AFaceOfATypeThatCannotFaceOutsideIsReported)
{
    Project project;
    KXBauteilDaten& record = Project::Record(project.Add(ComponentType::InnerWall, 0));
    // Has to exist before the call that raises the report.
    ExpectSupportReports expected;
    record.CheckAdjacency();
    EXPECT_EQ(Dialogs().reports.size(), 1u);
    // The report does not stop the correction: the mode still follows the medium to the outside
    // air.
    EXPECT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::OutsideAir));
}

// The text may be the name of a mode or a number. A name selects that mode; anything else selects
// Individual and is read as a temperature.
TEST(KXBauteilDaten, AdjacentTemperatureFromText)
{
    Project project;
    KXBauteilDaten& record = Project::Record(project.Add(ComponentType::InnerWall, 3));
    record.SetAdjacentTemperatureFromText("273.15");
    EXPECT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::Individual));
    EXPECT_EQ(Constant(record.m_ownAdjacentTemperature), 273.15f);
    // 300 is out of range and leaves the previous 273.15 in place.
    record.SetAdjacentTemperatureFromText("300");
    EXPECT_EQ(Constant(record.m_ownAdjacentTemperature), 273.15f);
    record.m_adjacentMode = int(AdjacentTemperatureMode::AdiabaticBack);
    // Text that is neither a mode nor a number reads as 0, and the mode still changes from
    // AdiabaticBack to Individual.
    record.SetAdjacentTemperatureFromText("warm");
    EXPECT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::Individual));
    EXPECT_EQ(Constant(record.m_ownAdjacentTemperature), 0.0f);
    record.SetAdjacentTemperatureFromText("Adiabat (Rückseite)");
    EXPECT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::AdiabaticBack));
    // The full name is required; the beginning shared by two adiabatic modes is refused.
    EXPECT_FALSE(record.SetAdjacentTemperatureModeFromText("Adiabat"));
}

TEST(KXBauteilDaten, OutsideTemperatureIsTheDesignDaysOrZeroWithoutOne)
{
    Project project;
    KXBauteilDaten& record = Project::Record(project.Add(ComponentType::InnerWall, 5));
    ASSERT_TRUE(record.SetAdjacentTemperatureModeFromText("Außentemperatur"));
    // Choosing this mode by its text also switches on the record's own extended flag.
    EXPECT_EQ(record.m_ownExtended, 1);
    // This project has no design day, so the profile falls back to zero in all hours instead of
    // failing.
    EXPECT_EQ(Constant(record.GetAdjacentTemperatureProfile()), 0.0f);
}

TEST(KXBauteilDaten, AdjacentTemperatureOfALevelIsThatLevelsSetPoint)
{
    Project project;
    CQnBauteil& wall = project.Add(ComponentType::InnerWall, 3);
    KXBauteilDaten& record = Project::Record(wall);
    // The mode names a level, but that level may pass the question on to its own source. The tests
    // compare addresses because the edit method hands out the source's own object: a change
    // through it affects everything that uses that set point.
    record.m_adjacentMode = int(AdjacentTemperatureMode::Storey);
    // The storey answers with the set point of its own source, the project's.
    EXPECT_EQ(&record.EditAdjacentTemperatureProfile(), &project.building.Building().m_coolingSetpoint);
    EXPECT_FALSE(record.ResolvesAdjacentTemperatureSourceTo(int(SettingSource::Storey)));
    // Once the storey is its own source, the same mode resolves to the storey's 22 degrees without
    // any change to the record.
    project.building.StoreyRecord().m_setpointSource = int(SettingSource::Storey);
    project.building.StoreyRecord().m_coolingSetpoint.SetConstant(22.0f);
    EXPECT_EQ(Constant(record.GetAdjacentTemperatureProfile()), 22.0f);
    EXPECT_TRUE(record.ResolvesAdjacentTemperatureSourceTo(int(SettingSource::Storey)));

    // An inserted door takes what lies behind its wall.
    CQnBauteil& door = project.building.AddComponent(wall, ComponentType::InnerDoor);
    // The door keeps Individual in its own field, yet both the profile and the effective mode come
    // from the wall it sits in. Code that needs the mode in force must ask for the effective one.
    Project::Record(door).m_adjacentMode = int(AdjacentTemperatureMode::Individual);
    EXPECT_EQ(&Project::Record(door).EditAdjacentTemperatureProfile(),
              &project.building.StoreyRecord().m_coolingSetpoint);
    EXPECT_EQ(Project::Record(door).GetEffectiveAdjacentTemperatureMode(),
              int(AdjacentTemperatureMode::Storey));
}

// Hourly shares are shown as percentages, lowest to highest, and as one number when they agree:
// 0.25 all day gives "25", while 0.1 and 0.6 among them give "10-60".
TEST(KXBauteilDaten, ShadingRangeInPercent)
{
    KXBauteilDaten record;
    EXPECT_EQ(record.GetExternalShadingRangeText(), "");
    record.m_hourlyShading.assign(24, 0.25f);
    EXPECT_EQ(record.GetExternalShadingRangeText(), "25");
    record.m_hourlyShading[3] = 0.1f;
    record.m_hourlyShading[15] = 0.6f;
    EXPECT_EQ(record.GetExternalShadingRangeText(), "10-60");
    // With 23 values the day is incomplete, and the text is empty just as for a record with no
    // hours.
    record.m_hourlyShading.resize(23);
    EXPECT_EQ(record.GetExternalShadingRangeText(), "");
}

// Rows follow the order in which the components were added, from 0: the sound wall is row 0, the
// one without width row 1 and the one with count zero row 2. The column tells which input is at
// fault, 11 for the width and 3 for the count.
TEST(KXBauteilDaten, UnusableComponentsAreReportedInTheirCells)
{
    Project project;
    CQnBauteil& wall = project.Add(ComponentType::OuterWall);
    CQnBauteil& empty = project.Add(ComponentType::OuterWall);
    empty.SetWidth(0.0);
    CQnBauteil& none = project.Add(ComponentType::OuterWall);
    none.SetCount(0.0);
    EXPECT_TRUE(Project::Record(wall).ValidateForCalculation());
    EXPECT_FALSE(Project::Record(empty).ValidateForCalculation());
    EXPECT_FALSE(Project::Record(none).ValidateForCalculation());
    const auto& entries = project.building.Document().Messages().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].column, 11);
    EXPECT_EQ(entries[0].row, 1);
    EXPECT_EQ(entries[1].column, 3);
    EXPECT_EQ(entries[1].row, 2);
    EXPECT_EQ(entries[1].controlId, kFirstGridControl);
    EXPECT_EQ(none.GetErrorCount(), 1);
}

TEST(KXBauteilDaten, AShadedWindowNeedsItsWidthAndHeight)
{
    Project project;
    CQnBauteil& window = project.Add(ComponentType::OuterWindow);
    KXBauteilDaten& record = Project::Record(window);
    record.m_glazing.m_shadingConfigNumber = 0;
    // An area alone is enough for the component itself, so validation returns true throughout; the
    // missing dimensions matter to the shading and yield messages only.
    window.SetArea(2.0);
    window.SetWidth(0.0);
    window.SetHeight(0.0);
    EXPECT_TRUE(record.ValidateForCalculation());
    window.SetWidth(1.0);
    EXPECT_TRUE(record.ValidateForCalculation());
    window.SetHeight(2.0);
    EXPECT_TRUE(record.ValidateForCalculation());
    // Three calls leave two texts: the height is missing in the first and second call but is
    // reported once, and the third call finds nothing.
    EXPECT_EQ(MessageTexts(project.building.Document()),
              (std::vector<std::string>{
                  "Bauteil mit externer Verschattung ohne Definition der Bauteilbreite gefunden.",
                  "Bauteil mit externer Verschattung ohne Definition der Bauteilhöhe gefunden."}));
}

TEST(KXBauteilDaten, UValuesOfTheLayersWithFilmsAndWithSurfaceResistances)
{
    Project project;
    // The construction goes into the document first, because the components refer to it by its
    // name through their U-value text.
    Construction brick;
    brick.name = "Ziegel";
    brick.layers.push_back({"Ziegel", 0.2, 0.5, 1600.0, 0.25, false}); // R = 0.4 m²K/W
    project.building.Document().Constructions().push_back(brick);
    CQnBauteil& wall = project.Add(ComponentType::OuterWall);
    CQnBauteil& window = project.Add(ComponentType::OuterWindow);
    for (CQnBauteil* component : {&wall, &window})
        component->SetUValueText("Ziegel");

    struct Case
    {
        CQnBauteil* component;
        double withResistances;
    };
    // Convective coefficients of the "VDI 6007" set for a vertical face: 2.7 inside, 20 outside.
    const double withFilms = 1.0 / (0.4 + 1.0 / 2.7 + 1.0 / 20.0);
    // The third value adds surface resistances for the window only: 1 / 0.57 is about 1.754. For
    // the wall it stays at the bare layers' 1 / 0.4 = 2.5.
    for (const Case c : {Case{&wall, 2.5}, Case{&window, 1.0 / (0.4 + 0.13 + 0.04)}}) {
        // Negative starting values reveal an output that was never written.
        double u0 = -1.0;
        double u1 = -1.0;
        double u2 = -1.0;
        Project::Record(*c.component).ComputeUValues(u0, u1, u2);
        EXPECT_NEAR(u0, 2.5, 1e-9);
        EXPECT_NEAR(u1, withFilms, 1e-6);
        EXPECT_NEAR(u2, c.withResistances, 1e-9);
    }
    EXPECT_TRUE(project.building.Document().Messages().Entries().empty());
}

TEST(KXBauteilDaten, InputsOfEachComponentType)
{
    // Per type 1..13 on outside air: orientation and U-value, face values, tilt, dimensions, glazing
    // values, outer solar absorption, inner long-wave exchange, can face outside.
    struct Row
    {
        ComponentType type;
        const char* inputs; ///< one digit per predicate above
    };
    const Row rows[] = {
        {ComponentType::OuterWindow, "11111111"}, {ComponentType::OuterDoor, "11111111"},
        {ComponentType::OuterWall, "11110111"},   {ComponentType::Roof, "11110111"},
        {ComponentType::InnerWindow, "11010010"}, {ComponentType::InnerWall, "11010010"},
        {ComponentType::Floor, "11010111"},       {ComponentType::Ceiling, "11010111"},
        {ComponentType::Other, "01000000"},       {ComponentType::Conservatory, "00000001"},
        {ComponentType::RoofWindow, "11111101"},  {ComponentType::Deduction, "01010000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.type));
        Project project;
        const KXBauteilDaten& record = Project::Record(project.Add(row.type));
        // Each predicate adds 0 or 1 to the character '0', in the order given above Row; a new
        // predicate must take the same position in both. An inner window's "11010010" means
        // orientation, face values, dimensions and inner long-wave exchange, but no tilt, glazing
        // values, outer absorption or outside air.
        const std::string inputs = {char('0' + record.HasOrientationAndUValue()),
                                    char('0' + record.ShowsFaceValues()),
                                    char('0' + record.HasTilt()),
                                    char('0' + record.HasDimensions()),
                                    char('0' + record.HasGlazingValues()),
                                    char('0' + record.HasOuterSolarAbsorption()),
                                    char('0' + record.HasInnerLongWaveExchange()),
                                    char('0' + record.CanFaceOutside())};
        EXPECT_EQ(inputs, row.inputs);
    }
}

TEST(KXBauteilDaten, ChoicesOfTheAdjacentTemperature)
{
    Project project;
    CQnBauteil& wall = project.Add(ComponentType::InnerWall, int(Medium::OtherRoom));
    KXBauteilDaten& record = Project::Record(wall);
    EXPECT_TRUE(record.HasSelectableAdjacentTemperature());
    // The storey, section and dwelling take their set points from the project, so they are not offered.
    EXPECT_EQ(record.GetAdjacentTemperatureChoices(),
              "Adiabat (symmetrisch belastet)|Temperaturvorgabe (Individuell)|Adiabat (symmetrisch belastet)"
              "|Adiabat (Rückseite)|Temperaturvorgabe (Raum)|Temperaturvorgabe (Projekt)");
    project.building.StoreyRecord().m_setpointSource = int(SettingSource::Storey);
    // With an individual temperature the first entry shows its value instead of the mode's name.
    record.m_adjacentMode = int(AdjacentTemperatureMode::Individual);
    EXPECT_EQ(
        record.GetAdjacentTemperatureChoices(),
        "24h (30.0°C)|Temperaturvorgabe (Individuell)|Adiabat (symmetrisch belastet)|Adiabat (Rückseite)"
        "|Temperaturvorgabe (Raum)|Temperaturvorgabe (Geschoss)|Temperaturvorgabe (Projekt)");

    CQnBauteil& sameRoom = project.Add(ComponentType::InnerWall, int(Medium::SameRoom));
    // Within the same room there is nothing to choose.
    EXPECT_EQ(Project::Record(sameRoom).GetAdjacentTemperatureChoices(), "Raumtemperatur");
    CQnBauteil& cellar = project.Add(ComponentType::Floor, int(Medium::Ground));
    Project::Record(cellar).CheckAdjacency(); // a floor on the ground faces the outside temperature
    const std::string ground = Project::Record(cellar).GetAdjacentTemperatureChoices();
    EXPECT_EQ(ground.substr(0, ground.find('|')), "Außentemperatur");
    // The adiabatic modes are not offered for this floor, so the search finds none in the whole
    // list.
    EXPECT_EQ(ground.find("Adiabat"), std::string::npos);
    EXPECT_NE(ground.find("|Außentemperatur"), std::string::npos);
}

TEST(KXBauteilDaten, EditableAndExtendedFollowTheLevelOfTheMode)
{
    Project project;
    KXBauteilDaten& record = Project::Record(project.Add(ComponentType::InnerWall, int(Medium::OtherRoom)));
    record.m_adjacentMode = int(AdjacentTemperatureMode::Project);
    EXPECT_FALSE(record.IsAdjacentTemperatureEditable());
    // In Project mode the building's own switch decides whether its set point may be changed from
    // the component.
    project.building.Building().m_setpointsEditableBelow = 1;
    EXPECT_TRUE(record.IsAdjacentTemperatureEditable());
    // The flag is written to the level the mode points to, here the building, and not to the
    // record.
    record.SetAdjacentTemperatureExtended(1);
    EXPECT_EQ(project.building.Building().m_coolingLimitExtended, 1);
    EXPECT_TRUE(record.IsAdjacentTemperatureExtended());

    record.m_adjacentMode = int(AdjacentTemperatureMode::Individual);
    EXPECT_TRUE(record.IsAdjacentTemperatureEditable());
    // Back on Individual the record's own flag counts, which is still off although the building's
    // is on.
    EXPECT_FALSE(record.IsAdjacentTemperatureExtended());
    record.m_adjacentMode = int(AdjacentTemperatureMode::OutsideAir);
    EXPECT_FALSE(record.IsAdjacentTemperatureEditable());
    // The outside air has no extended flag to ask for: the answer is false, together with a
    // support report.
    ExpectSupportReports expected;
    EXPECT_FALSE(record.IsAdjacentTemperatureExtended());
    EXPECT_EQ(Dialogs().reports.size(), 1u);
}
