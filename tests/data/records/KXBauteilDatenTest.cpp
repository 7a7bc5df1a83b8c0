#include "RecordBuilding.h"

#include "TestDialogs.h"

#include "records/KXAusPageInfo.h"

#include <gtest/gtest.h>

namespace {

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
    float value = -999.0f;
    EXPECT_TRUE(setpoint.GetConstant(value));
    return value;
}

/// The texts of the messages posted, in their order.
std::vector<std::string> MessageTexts(const CQnDocument& document)
{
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
    record.m_glazing.m_radiation = {0.1f, 0.2f, 0.9f, 0.85f};
    record.m_glazing.m_shadingConfigNumber = 3;
    record.m_glazing.m_iac = 45;
    record.m_glazing.m_convectiveShare = 30;
    record.m_glazing.SetConstantSHGC(62);
    record.m_adjacentMode = int(AdjacentTemperatureMode::Individual);
    record.m_ownExtended = 1;
    record.m_ownAdjacentTemperature.SetHour(4, 12.5f);
    const std::unique_ptr<CProNodeBase> node = record.WriteToNode();

    KXBauteilDaten fresh;
    fresh.ReadFromNode(*node, 0);
    EXPECT_EQ(fresh.WriteToNode()->WriteToString(), node->WriteToString());
    EXPECT_EQ(fresh.m_glazing, record.m_glazing);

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type) * 100 + c.medium);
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
    window.CheckAdjacency();
    const RadiationFactors& glass = window.m_glazing.m_radiation;
    EXPECT_EQ(std::vector<float>(
                  {glass.solarInside, glass.solarOutside, glass.longWaveInside, glass.longWaveOutside}),
              std::vector<float>({0.0f, 0.0f, 0.92f, 0.92f}));

    KXBauteilDaten& wall = Project::Record(project.Add(ComponentType::OuterWall));
    wall.m_glazing.m_radiation.solarOutside = 0.0f;
    wall.ApplyDefaultRadiationFactors();
    EXPECT_EQ(wall.m_glazing.m_radiation.solarOutside, 0.0f);
    EXPECT_EQ(wall.m_glazing.m_radiation.solarInside, 0.8f);
}

TEST(KXBauteilDaten, AFaceOfATypeThatCannotFaceOutsideIsReported)
{
    Project project;
    KXBauteilDaten& record = Project::Record(project.Add(ComponentType::InnerWall, 0));
    ExpectSupportReports expected;
    record.CheckAdjacency();
    EXPECT_EQ(Dialogs().reports.size(), 1u);
    EXPECT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::OutsideAir));
}

TEST(KXBauteilDaten, AdjacentTemperatureFromText)
{
    Project project;
    KXBauteilDaten& record = Project::Record(project.Add(ComponentType::InnerWall, 3));
    record.SetAdjacentTemperatureFromText("273.15");
    EXPECT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::Individual));
    EXPECT_EQ(Constant(record.m_ownAdjacentTemperature), 273.15f);
    record.SetAdjacentTemperatureFromText("300");
    EXPECT_EQ(Constant(record.m_ownAdjacentTemperature), 273.15f);
    record.m_adjacentMode = int(AdjacentTemperatureMode::AdiabaticBack);
    record.SetAdjacentTemperatureFromText("warm");
    EXPECT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::Individual));
    EXPECT_EQ(Constant(record.m_ownAdjacentTemperature), 0.0f);
    record.SetAdjacentTemperatureFromText("Adiabat (Rückseite)");
    EXPECT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::AdiabaticBack));
    EXPECT_FALSE(record.SetAdjacentTemperatureModeFromText("Adiabat"));
}

TEST(KXBauteilDaten, OutsideTemperatureIsTheDesignDaysOrZeroWithoutOne)
{
    Project project;
    KXBauteilDaten& record = Project::Record(project.Add(ComponentType::InnerWall, 5));
    ASSERT_TRUE(record.SetAdjacentTemperatureModeFromText("Außentemperatur"));
    EXPECT_EQ(record.m_ownExtended, 1);
    EXPECT_EQ(Constant(record.GetAdjacentTemperatureProfile()), 0.0f);
}

TEST(KXBauteilDaten, AdjacentTemperatureOfALevelIsThatLevelsSetPoint)
{
    Project project;
    CQnBauteil& wall = project.Add(ComponentType::InnerWall, 3);
    KXBauteilDaten& record = Project::Record(wall);
    record.m_adjacentMode = int(AdjacentTemperatureMode::Storey);
    // The storey answers with the set point of its own source, the project's.
    EXPECT_EQ(&record.GetAdjacentTemperatureProfile(), &project.building.Building().m_coolingSetpoint);
    EXPECT_FALSE(record.ResolvesAdjacentTemperatureSourceTo(int(SettingSource::Storey)));
    project.building.StoreyRecord().m_setpointSource = int(SettingSource::Storey);
    project.building.StoreyRecord().m_coolingSetpoint.SetConstant(22.0f);
    EXPECT_EQ(Constant(record.GetAdjacentTemperatureProfile()), 22.0f);
    EXPECT_TRUE(record.ResolvesAdjacentTemperatureSourceTo(int(SettingSource::Storey)));

    // An inserted door takes what lies behind its wall.
    CQnBauteil& door = project.building.AddComponent(wall, ComponentType::InnerDoor);
    Project::Record(door).m_adjacentMode = int(AdjacentTemperatureMode::Individual);
    EXPECT_EQ(&Project::Record(door).GetAdjacentTemperatureProfile(),
              &project.building.StoreyRecord().m_coolingSetpoint);
    EXPECT_EQ(Project::Record(door).GetEffectiveAdjacentTemperatureMode(),
              int(AdjacentTemperatureMode::Storey));
}

TEST(KXBauteilDaten, ShadingRangeInPercent)
{
    KXBauteilDaten record;
    EXPECT_EQ(record.GetExternalShadingRangeText(), "");
    record.m_hourlyShading.assign(24, 0.25f);
    EXPECT_EQ(record.GetExternalShadingRangeText(), "25");
    record.m_hourlyShading[3] = 0.1f;
    record.m_hourlyShading[15] = 0.6f;
    EXPECT_EQ(record.GetExternalShadingRangeText(), "10-60");
    record.m_hourlyShading.resize(23);
    EXPECT_EQ(record.GetExternalShadingRangeText(), "");
}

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
    window.SetArea(2.0);
    window.SetWidth(0.0);
    window.SetHeight(0.0);
    EXPECT_TRUE(record.ValidateForCalculation());
    window.SetWidth(1.0);
    EXPECT_TRUE(record.ValidateForCalculation());
    window.SetHeight(2.0);
    EXPECT_TRUE(record.ValidateForCalculation());
    EXPECT_EQ(MessageTexts(project.building.Document()),
              (std::vector<std::string>{
                  "Bauteil mit externer Verschattung ohne Definition der Bauteilbreite gefunden.",
                  "Bauteil mit externer Verschattung ohne Definition der Bauteilhöhe gefunden."}));
}
