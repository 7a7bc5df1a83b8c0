/*
 * Checks how four settings records are stored as colon-separated text and read back, and which
 * values they give to a component or to the log. StoredText() writes a record into an empty node
 * and returns the text, which ReadFromText() takes again; the humidity record works on a node
 * directly and has to find its attribute by name. The expected texts fix the order of the fields,
 * so a changed order or default shows up here.
 */
#include "settings/CalculationKonfigData.h"
#include "settings/ConvectionCoefficientSet.h"
#include "settings/HumidityKonfigData.h"
#include "settings/SurfaceResistanceSet.h"

#include "DataTree.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

template <class Record> std::string StoredText(const Record& record)
{
    CProNodeBase node("KX_BUILDING");
    record.WriteToNode(node, "KX_BUILDING_KONF");
    return node.GetAttr(0).GetValue();
}

std::size_t Count(const std::string& text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// Each value ends with a colon, so eleven colons mean eleven fields. rfind() from position 0 can
// match only at the start and so compares the first nine values; the last two are covered by the
// round trip.
TEST(CalculationKonfigData, StoresItsElevenFieldsIntegersFirstAndReadsThemBack)
{
    const CalculationKonfigData defaults;
    const std::string text = StoredText(defaults);
    EXPECT_EQ(text.rfind("0:0:50:0:1:0:0:1:0:", 0), 0u) << text;
    EXPECT_EQ(Count(text, ':'), 11u);

    CalculationKonfigData edited;
    edited.method = CalculationKonfigData::Method::LimitedPower;
    edited.target = CalculationKonfigData::Target::OperativeTemperature;
    edited.airTemperatureWeight = 70;
    edited.heatingLimit = -1.0f;
    edited.heatingLimitSpecific = 35.5f;
    // 0.1f and 0.3f have no exact binary form, so they show whether the text keeps enough digits
    // to give the same float back.
    edited.coolingLimitSpecific = 0.1f;
    edited.spare3 = 0.3f;
    CalculationKonfigData read;
    read.ReadFromText(StoredText(edited));
    EXPECT_EQ(read, edited);
    EXPECT_NE(read, defaults);

    CalculationKonfigData fromDefaults;
    fromDefaults.ReadFromText(text);
    EXPECT_EQ(fromDefaults, defaults);
    EXPECT_EQ(fromDefaults.heatingLimitSpecific, CalculationKonfigData::kUnsetLimit);
}

// The comparison goes by value, where NaN differs from itself. A record holding NaN can't be
// checked for a round trip with EXPECT_EQ.
TEST(CalculationKonfigData, NotANumberIsUnequalToItself)
{
    CalculationKonfigData withNaN;
    withNaN.spare2 = std::nanf("");
    EXPECT_NE(withNaN, withNaN);
}

TEST(CalculationKonfigData, DamagedValuesKeepTheDefaults)
{
    const CalculationKonfigData defaults;
    // Only ranges are checked in this loop, since some of the texts also hold valid fields that
    // may replace a default. 1e999 is too large for a float and must not arrive as infinity.
    for (const char* damaged :
         {"", "1", "7:5:abc:", "-1:2:50:nan:inf:x:", ":::::::::::::::::::::::", "2:1:50:1e999:", "\\:\\"}) {
        SCOPED_TRACE(damaged);
        CalculationKonfigData read;
        read.ReadFromText(damaged);
        EXPECT_GE(static_cast<int>(read.method), 0);
        EXPECT_LE(static_cast<int>(read.method), 2);
        EXPECT_LE(static_cast<int>(read.target), 1);
        EXPECT_TRUE(std::isfinite(read.heatingLimit));
        EXPECT_TRUE(std::isfinite(read.spare1));
    }
    CalculationKonfigData partly;
    // 2 is accepted as the method, 9 is no target and leaves the default, and 40 is still read
    // after it. Fields the text doesn't reach keep their defaults.
    partly.ReadFromText("2:9:40:");
    EXPECT_EQ(partly.method, CalculationKonfigData::Method::FreeFloating);
    EXPECT_EQ(partly.target, defaults.target);
    EXPECT_EQ(partly.airTemperatureWeight, 40);
    EXPECT_EQ(partly.coolingLimit, defaults.coolingLimit);
}

TEST(CalculationKonfigData, DescribesMethodAndTargetForTheLog)
{
    CalculationKonfigData settings;
    std::string text;
    settings.method = CalculationKonfigData::Method::FreeFloating;
    settings.target = CalculationKonfigData::Target::OperativeTemperature;
    settings.GetDescription(text);
    // Free-floating names no target, although one is set. The same string is passed again below
    // without clearing, so each description has to replace the old text.
    EXPECT_EQ(text, "Berechnungsmethode: Freischwingende Temperaturermittlung");

    settings.method = CalculationKonfigData::Method::LoadCalculation;
    settings.GetDescription(text);
    EXPECT_EQ(text, "Berechnungsmethode: Kühllastberechnung\nBerechnungsziel: Operative Temperatur\n"
                    "Gewichtsfaktor Lufttemperatur: 50%\n");

    settings.method = CalculationKonfigData::Method::LimitedPower;
    settings.target = CalculationKonfigData::Target::AirTemperature;
    settings.GetDescription(text);
    EXPECT_EQ(text, "Berechnungsmethode: Kühllastberechnung mit beschränkter Leistung\n"
                    "Berechnungsziel: Raumlufttemperatur");
}

TEST(HumidityKonfigData, ReadsItsAttributeOnlyWhereTheNodeHasIt)
{
    HumidityKonfigData edited;
    edited.enabled = 1;
    edited.minRelativeHumidity = 0.35;
    edited.maxAbsoluteHumidity = 0.0115;
    CProNodeBase node("KX_RAUM");
    // An attribute put in first moves the humidity one to index 1, so reading by position would
    // fail. The 0.6 and 0 in the expected text are defaults that weren't edited.
    node.AddAttr("KX_RAUM_KONF", "0:");
    edited.WriteToNode(&node);
    edited.WriteToNode(nullptr);
    EXPECT_EQ(node.GetAttr(1).GetName(), "KX_FB_KONF");
    EXPECT_EQ(node.GetAttr(1).GetValue(), "1:0.35:0.6:0:0.0115:");

    HumidityKonfigData read;
    read.ReadFromNode(&node);
    EXPECT_EQ(read, edited);

    HumidityKonfigData untouched;
    untouched.ReadFromNode(&node, &node.GetAttr(1)); // searched after the attribute itself
    untouched.ReadFromNode(nullptr);
    untouched.ReadFromNode(&node.AddChild("EMPTY"));
    EXPECT_EQ(untouched, HumidityKonfigData());
}

TEST(ConvectionCoefficientSet, StoresInsideValuesFirstAndKnowsItsPresets)
{
    ConvectionCoefficientSet set;
    EXPECT_EQ(StoredText(set), "1.7:1.7:2.7:20:20:20:");
    EXPECT_TRUE(set.IsVdi6007Preset());
    EXPECT_FALSE(set.IsAshraePreset());

    set.SetPreset(false);
    EXPECT_TRUE(set.IsAshraePreset());
    EXPECT_FALSE(set.IsVdi6007Preset());
    ConvectionCoefficientSet read;
    read.ReadFromText(StoredText(set));
    EXPECT_EQ(read, set);

    // Entered with three decimals, as the dialog shows them.
    ConvectionCoefficientSet entered;
    // 9.091 has to count as the preset and 9.092 not, so the comparison allows for rounding to
    // three decimals but not for a step in the third.
    entered.ReadFromText("9.091:6.25:8.333:22.727:22.727:22.727:");
    EXPECT_TRUE(entered.IsAshraePreset());
    entered.insideUpward = 9.092f;
    EXPECT_FALSE(entered.IsAshraePreset());
}

TEST(ConvectionCoefficientSet, GivesEachComponentTheCoefficientsOfItsHeatFlow)
{
    ConvectionCoefficientSet set;
    // Six different numbers show which coefficient was picked. A floor gives 2 inside and 5
    // outside towards air or ground, but 2 on both sides towards another room. A deduction gives 3
    // twice even with outside air, so the type counts as well as the medium.
    set.ReadFromText("1:2:3:4:5:6:"); // inside up, down, horizontal; outside up, down, horizontal
    struct Case
    {
        ComponentType type;
        Medium medium;
        float inside, outside;
    };
    const Case cases[] = {
        {ComponentType::OuterWall, Medium::OutsideAir, 3, 6},
        {ComponentType::OuterWindow, Medium::OutsideAir, 3, 6},
        {ComponentType::Conservatory, Medium::Ground, 3, 6},
        {ComponentType::Roof, Medium::OutsideAir, 1, 5},
        {ComponentType::RoofWindow, Medium::OutsideAir, 1, 5},
        {ComponentType::InnerWall, Medium::OtherRoom, 3, 3},
        {ComponentType::Deduction, Medium::OutsideAir, 3, 3},
        {ComponentType::Floor, Medium::OutsideAir, 2, 5},
        {ComponentType::Floor, Medium::Ground, 2, 5},
        {ComponentType::Floor, Medium::OtherRoom, 2, 2},
        {ComponentType::Ceiling, Medium::OutsideAir, 1, 4},
        {ComponentType::Ceiling, Medium::OtherRoom, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float inside = -1, outside = -1;
        set.GetForComponent(c.type, c.medium, inside, outside);
        EXPECT_EQ(inside, c.inside);
        EXPECT_EQ(outside, c.outside);
    }
    float inside = -1, outside = -1;
    // For this type the arguments stay untouched, so a caller has to set them beforehand.
    set.GetForComponent(ComponentType::None, Medium::OutsideAir, inside, outside);
    EXPECT_EQ(inside, -1);
    EXPECT_EQ(outside, -1);
}

TEST(SurfaceResistanceSet, StoresFourDoublesAndCorrectsOnlyWindowsAndDoors)
{
    SurfaceResistanceSet set;
    EXPECT_EQ(StoredText(set), "0.13:0.13:0.13:0.04:");
    set.ReadFromText("0.12:0.11:0.1:0.044:");
    double inside = -1, outside = -1;
    set.GetForComponent(ComponentType::OuterDoor, inside, outside);
    EXPECT_EQ(inside, 0.1);
    EXPECT_EQ(outside, 0.044);
    set.GetForComponent(ComponentType::InnerWindow, inside, outside);
    EXPECT_EQ(inside, 0.12);
    EXPECT_EQ(outside, 0.11);
    // Unlike the convection set, this one writes zeros for a type it doesn't correct: the
    // variables held 0.12 and 0.11 before the call.
    set.GetForComponent(ComponentType::OuterWall, inside, outside);
    EXPECT_EQ(inside, 0.0);
    EXPECT_EQ(outside, 0.0);
}

} // namespace
