/*
 * Checks how the building record stores its switches and set points, what it falls back to when
 * they are damaged, and which values it hands to a calculation. The switches lie in one
 * colon-separated attribute whose positions are fixed, so most storage tests compare that string
 * as a whole. Set points and the wall container of a calculation are tested on the record itself.
 */
#include "RecordBuilding.h"

#include "records/CalculationContext.h"

#include "TestDialogs.h"

#include "conduction/WdWall.h"
#include "conduction/WdWallContainer.h"

#include <gtest/gtest.h>

namespace {

std::string StoredFields(const KXGebDaten& building)
{
    const std::unique_ptr<CProNodeBase> node = building.WriteToNode();
    const CProAttBase* fields = node->findAttr(BuildingAttributes::kFields);
    // A missing attribute gives a text of its own, so that it cannot be mistaken for an empty one.
    return fields ? fields->GetValue() : "(none)";
}

/// A node with only the attribute "GD".
CProNodeBase NodeWithFields(std::string value)
{
    CProNodeBase node{std::string(KX_BUILDING)};
    node.AddAttr(std::string(BuildingAttributes::kFields), std::move(value));
    return node;
}

/// Gives every stored field another admissible value than it has.
struct ChangeEveryField
{
    // Takes the upper bound, or the lower one if the field is already there, so the result is both
    // different and admissible.
    template <class T> ChangeEveryField& operator()(T& field, Bounds<T> bounds)
    {
        field = field == bounds.high ? bounds.low : bounds.high;
        // Floating-point fields with a very large upper bound get 0.3 instead; for integer fields
        // this branch is not compiled.
        if constexpr (std::is_floating_point_v<T>)
            field = field > 1000 ? T(0.3) : field;
        return *this;
    }
    // Fields without bounds need only differ from before.
    template <class T> ChangeEveryField& operator()(T& field)
    {
        field += 2;
        return *this;
    }
    // A spare position takes up a place in the stored list but has no field to change.
    ChangeEveryField& operator()(SparePosition) { return *this; }
};

constexpr const char* kNewProjectFields =
    "1:0:1:6:0.2:0:0:3:0:0:0:0:0:0:0:0:0:0:0:0:0:1:1:0:100:0:100:0:0:0:0:0:0:6:";

} // namespace

TEST(KXGebDaten, NewProjectStoresTheDefaultSwitchesAndNumbers)
{
    RecordBuilding project;
    EXPECT_EQ(StoredFields(project.Building()), kNewProjectFields);
    const std::unique_ptr<CProNodeBase> node = project.Building().WriteToNode();
    std::vector<std::string> names;
    // The order of the attributes is compared as well as their names.
    for (std::size_t i = 0; i < node->GetAttrCount(); ++i)
        names.push_back(node->GetAttr(i).GetName());
    EXPECT_EQ(names,
              (std::vector<std::string>{"GD", "KX_BUILDING_KONF", "KX_BUILDING_TIME", "KX_BUILDING_TEMP",
                                        "KX_BUILDING_TEMP_HEAT", "KX_BUILDING_RESIST",
                                        "KX_BUILDING_RESIST_RES", "KX_BUILDING_BP", "KX_FB_KONF"}));
}

TEST(KXGebDaten, ReadsBackEveryFieldAsWritten)
{
    RecordBuilding project;
    KXGebDaten& building = project.Building();
    ChangeEveryField change;
    // The record itself supplies the list of fields, so one added there is covered here without
    // further work.
    KXGebDaten::VisitStoredFields(building, change);
    building.m_coolingSetpoint.SetHour(5, 30.5f);
    building.m_heatingSetpoint.SetConstant(18.0f);
    building.m_usageProfile.SetRange(7, 16, 80);
    building.m_operatingProfile.Reset(60);
    building.m_calculationKonfig.airTemperatureWeight = 70;
    building.m_convectionCoefficients.SetPreset(false);
    building.m_surfaceResistances.outerOutside = 0.044;
    building.m_humidityKonfig.enabled = 1;
    // Colons and backslashes in the path would break a colon-separated value if they were not
    // escaped.
    building.m_climateSetting.m_path = "C:\\Klima\\Köln: Wahn.epw";
    CreateDefaultShadingConfigs(building.m_shadingConfigs);
    building.m_viewStates.SetViewState(CViewStatesData::Building, "Chart", "1:2:");

    KXGebDaten fresh;
    const std::unique_ptr<CProNodeBase> original = building.WriteToNode();
    // Makes sure that the changes reached the stored string; comparing two default records would
    // prove nothing.
    EXPECT_NE(StoredFields(building), kNewProjectFields);
    EXPECT_EQ(*RewrittenNode(building, fresh), *original);
    EXPECT_EQ(fresh.m_coolingSetpoint, building.m_coolingSetpoint);
    EXPECT_EQ(fresh.m_climateSetting, building.m_climateSetting);
    EXPECT_EQ(fresh.m_shadingConfigs.GetCount(), 2u);
}

TEST(KXGebDaten, DamagedSwitchesKeepTheDefaults)
{
    const std::string huge(200000, ':');
    // Every position that is readable and in range repeats its default, so the result must equal
    // the default string. A bad position is refused by itself: 99 for the transparency leaves 0,
    // whereas the next test shows 30 being accepted.
    for (const std::string& damaged :
         {std::string(), std::string("1:"), std::string("x:y:z:"), std::string("nan:inf:-inf:nan:nan:"), huge,
          std::string("1:99:1:100000:-5:0:0:1000000000:0:0:0:101:"),
          std::string(
              "1:0:1:6:0.2:0:0:3:0:0:0:0:0:0:0:0:0:0:0:0:0:1:99999999999:0:nan:0:-1:7:0:0:0:5:9:0:")}) {
        // Shortened because one of the strings has 200000 characters.
        SCOPED_TRACE(damaged.substr(0, 60));
        CProNodeBase node = NodeWithFields(damaged);
        KXGebDaten building;
        building.ReadFromNode(node, 0);
        EXPECT_EQ(StoredFields(building), kNewProjectFields);
    }
}

TEST(KXGebDaten, ReadsTheSwitchesThatAreGivenAndKeepsTheRest)
{
    // A short list is valid: the five positions given are taken, and the later ones keep their
    // defaults.
    CProNodeBase node = NodeWithFields("0:30:0:12:0.5:");
    KXGebDaten building;
    building.ReadFromNode(node, 0);
    EXPECT_EQ(building.m_dialogsDocked, 0);
    EXPECT_EQ(building.m_dialogTransparency, 30);
    EXPECT_EQ(building.m_shadingStepsPerHour, 12);
    EXPECT_EQ(building.m_groundReflectance, 0.5f);
    EXPECT_EQ(building.m_precision, 3);
    EXPECT_EQ(building.m_daylightSaving, 1);
    EXPECT_EQ(building.m_solarStepsPerHour, 6);
    EXPECT_EQ(building.m_coolingSetpoint, temperature());
}

// Both set points get one deviating hour, but only heating is marked as extended. Cooling
// therefore answers with the constant 24, and the 26 degrees of hour 14 do not show.
TEST(KXGebDaten, SetPointsAreConstantUnlessTheLimitIsExtended)
{
    KXGebDaten building;
    building.m_coolingSetpoint.SetHour(14, 26.0f);
    building.m_heatingSetpoint.SetHour(3, 18.0f);
    building.m_heatingLimitExtended = 1;
    EXPECT_TRUE(building.GetCoolingSetpoint().IsConstant());
    EXPECT_FALSE(building.GetHeatingSetpoint().IsConstant());
    float constant = 0.0f;
    EXPECT_TRUE(building.GetEffectiveCoolingSetpoint().GetConstant(constant));
    EXPECT_EQ(constant, 24.0f);
}

TEST(KXGebDaten, EveryCalculationBeginsWithWallsOfItsOwn)
{
    RecordBuilding project;
    WdWall wall;
    wall.AddLayer(0.2, 0.5, 0.25, 1000.0);
    // Holding a shared pointer keeps the first container alive after BeginCalculation has replaced
    // it; a plain reference into the context would not.
    const std::shared_ptr<WdWallContainer> first = project.Building().GetCalculationContext().walls;
    EXPECT_EQ(first->FindOrAddWall(wall), 0);
    EXPECT_EQ(project.Building().GetCalculationContext().walls, first); // the same calculation
    project.Building().BeginCalculation();
    const std::shared_ptr<WdWallContainer> next = project.Building().GetCalculationContext().walls;
    EXPECT_NE(next, first);
    EXPECT_EQ(next->GetWallCount(), 0);
    EXPECT_EQ(first->GetWallCount(), 1); // a zone that still holds the old walls keeps them
}
