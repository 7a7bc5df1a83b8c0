/*
 * Checks how the text items of a catalogue set become numbers in the program's own structures,
 * from the parsing of a single number up to whole loads and glazings. Sets are either built in
 * memory with MakeSet or taken from the shipped glazing catalogue. Most tests fill the target with
 * other values first, so that they can tell a field that is kept from one that is replaced or
 * reset. Where an item is missing, the number of reports in Dialogs() is part of the expected
 * result.
 */
#include "catalogues/CatalogueSetValues.h"
#include "catalogues/ExtData.h"
#include "catalogues/LeadingNumbers.h"

#include "TestDialogs.h"
#include "solar/SHGCData.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

namespace {

using Items = std::initializer_list<std::pair<const char*, const char*>>;

/// A data set as read from a catalogue of that layout version.
DATA_SET MakeSet(const char* name, int version, Items items)
{
    // The version tells the reader which item names to expect: the tests give glazings of version
    // 1 one item per angle, and those of version 2 whole curves as "angle:value" pairs.
    DATA_SET set(name);
    set.version = version;
    for (const auto& [key, value] : items)
        set.Add(std::make_unique<DATA_ITEM>(key, value));
    return set;
}

/// The shipped catalogue of glazing optics.
const DATA_SET& ShippedGlazing(const char* name)
{
    // Loaded once, at the first call, and kept until the program ends, so the references returned
    // stay valid across tests.
    static const DATA_CONTAINER catalogue = [] {
        DATA_CONTAINER loaded;
        loaded.LoadFromFiles(COOLLOAD_SOURCE_DIR "/resources/catalogues/SHGC.cld", "/nonexistent/SHGC.cld");
        return loaded;
    }();
    for (const DATA_SET* set : catalogue.GetAllSets())
        if (set->name == name)
            return *set;
    // There is no set to refer to, so an unknown name ends the test by an exception.
    throw std::runtime_error(std::string("no glazing ") + name);
}

TEST(LeadingNumbers, ReadTheNumberAtTheStartAsTheCLibraryDoes)
{
    // Leading blanks and one sign are accepted, a second sign gives 0, reading stops at the first
    // character that does not fit, and a number too large is held at INT_MAX.
    const std::pair<const char*, int> integers[] = {
        {" 12abc", 12}, {"+4", 4}, {"-3 (Süd)", -3}, {"+-3", 0},
        {"x1", 0},      {"", 0},   {"76.9", 76},     {"99999999999", INT_MAX},
    };
    for (const auto& [text, value] : integers)
        EXPECT_EQ(LeadingInteger(text), value) << text;
    // A comma ends the number, so "76,1" gives 76. The words "inf" and "nan" count as no number
    // and give 0, although strtod would accept them.
    const std::pair<const char*, double> numbers[] = {
        {"76.1", 76.1}, {" 0.07", 0.07}, {"76,1", 76}, {"1e2x", 100}, {"inf", 0}, {"nan", 0}, {"-", 0},
    };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(LeadingNumber(text), value) << text;
}

TEST(CopyInternalLoad, TakesEitherCountAndEitherLoadAndLeavesTheOtherLoadAlone)
{
    struct Case
    {
        const char* what;
        Items items;
        InternalLoadValues expected;
    };
    // Before: 3 units, 0.5 per m², 10 W each, 7 W/m², 30 % convective, 50 % used, 99 g/h.
    const InternalLoadValues before{"alt", 3.0f, 0.5f, 30, 10.0f, 7.0f, 50, 99.0f};
    // A count of one kind sets the other kind to 0. A load per unit leaves the load per area at 7,
    // whereas a load per area sets the load per unit to 0. CNT_ABS goes before CNT_SPZ and FRAC_R
    // before FRAC_C: 60 % radiant gives 40 % convective and the 90 is ignored. Without any items
    // the counts and loads stay, but the shares become 100 and the vapour 0.
    const Case cases[] = {
        {"people per m², watts each",
         {{"CNT_SPZ", "0.1"}, {"HEAT_S", "75"}},
         {"Satz", 0.0f, 0.1f, 100, 75.0f, 7.0f, 100, 0.0f}},
        {"a count and watts per m²",
         {{"CNT_ABS", "2"}, {"HEAT_M", "12.5"}, {"FRAC_C", "40"}, {"FRAC_U", "80"}, {"VAP", "65"}},
         {"Satz", 2.0f, 0.0f, 40, 0.0f, 12.5f, 80, 65.0f}},
        {"a radiant share before a convective one",
         {{"CNT_ABS", "1"}, {"CNT_SPZ", "9"}, {"FRAC_R", "60"}, {"FRAC_C", "90"}},
         {"Satz", 1.0f, 0.0f, 40, 10.0f, 7.0f, 100, 0.0f}},
        {"no values at all", {}, {"Satz", 3.0f, 0.5f, 100, 10.0f, 7.0f, 100, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new copy, so nothing carries over from the one before.
        InternalLoadValues values = before;
        CopyInternalLoad(MakeSet("Satz", 1, c.items), values);
        EXPECT_EQ(values.name, c.expected.name);
        EXPECT_EQ(values.count, c.expected.count);
        EXPECT_EQ(values.countPerArea, c.expected.countPerArea);
        EXPECT_EQ(values.convectiveShare, c.expected.convectiveShare);
        EXPECT_EQ(values.loadPerUnit, c.expected.loadPerUnit);
        EXPECT_EQ(values.loadPerArea, c.expected.loadPerArea);
        EXPECT_EQ(values.usageFactor, c.expected.usageFactor);
        EXPECT_EQ(values.vapourRelease, c.expected.vapourRelease);
    }
    EXPECT_TRUE(Dialogs().reports.empty()); // every key of a load has an alternative or a default
}

TEST(CopyWindowShgc, TakesAShippedGlazingWithItsFullOptics)
{
    SHGCData optics;
    CopyWindowShgc(ShippedGlazing("Isolierglas 4/12/4"), optics);
    // The figures of the catalogue file.
    EXPECT_EQ(optics.name, "Isolierglas 4/12/4");
    EXPECT_DOUBLE_EQ(optics.GetSHGC(0), 78);
    // Between two points of the curve the value is interpolated linearly; 45° lies midway, which
    // gives 74.65.
    EXPECT_DOUBLE_EQ(optics.GetSHGC(45), (76.1 + 73.2) / 2);
    EXPECT_DOUBLE_EQ(optics.GetT(50), 66.5);
    EXPECT_DOUBLE_EQ(optics.GetRf(60), 23.6);
    EXPECT_DOUBLE_EQ(optics.GetRb(80), 62.5);
    EXPECT_EQ(optics.shgcDiffuse, 68);
    EXPECT_EQ(optics.tDiffuse, 62);
    EXPECT_EQ(optics.rbDiffuse, 21);
    ASSERT_EQ(optics.layers.size(), 2u);
    EXPECT_EQ(optics.layers[1].diffuseAbsorptance, 6);
    // The second argument is the layer, counted from 0, so this asks for the second pane at 70°.
    EXPECT_DOUBLE_EQ(optics.GetAf(70, 1), 6.1);
}

TEST(CopyWindowShgc, ReplacesTheLayersAndCurvesOfTheGlazingBefore)
{
    SHGCData optics;
    CopyWindowShgc(ShippedGlazing("Dreifach-Wärmeschutzglas 6/16/6/16/6"), optics);
    ASSERT_EQ(optics.layers.size(), 3u);

    // The same object is filled again: three layers have to shrink to two.
    CopyWindowShgc(ShippedGlazing("Isolierglas 4/12/4"), optics);
    EXPECT_EQ(optics.layers.size(), 2u);
    EXPECT_DOUBLE_EQ(optics.GetAf(0, 0), 8.2);

    // Only a g-value curve of two points: no layers, and the other curves back at 100 %.
    CopyWindowShgc(MakeSet("Eigenes Glas", 2, {{"SHGC_DIR", "0:70:80:20"}, {"SHGC_Diff", "60"}}), optics);
    EXPECT_TRUE(optics.layers.empty());
    EXPECT_EQ(optics.shgcCurve.getSize(), 2u);
    EXPECT_DOUBLE_EQ(optics.GetSHGC(40), 45); // halfway between 70 at 0° and 20 at 80°
    EXPECT_DOUBLE_EQ(optics.GetT(40), 100);
    EXPECT_DOUBLE_EQ(optics.GetRf(60), 100);
    EXPECT_EQ(optics.tDiffuse, 100);
    EXPECT_TRUE(Dialogs().reports.empty());
}

TEST(CopyWindowShgc, DropsALayerWithoutItsAngleCurve)
{
    ExpectSupportReports expected;
    SHGCData optics;
    CopyWindowShgc(MakeSet("Zwei Scheiben", 2,
                           {{"SHGC_DIR", "0:60:80:30"},
                            {"SHGC_Diff", "50"},
                            {"AF1_DIFF", "9"},
                            {"AF1_DIR", "0:8:80:12"},
                            {"AF2_DIFF", "6"}}),
                   optics);
    // The second layer has a diffuse value but no AF2_DIR, so it is left out and reported, while
    // the complete first one stays.
    ASSERT_EQ(optics.layers.size(), 1u);
    EXPECT_EQ(optics.layers[0].diffuseAbsorptance, 9);
    // 40° is halfway along the curve from 8 at 0° to 12 at 80°.
    EXPECT_DOUBLE_EQ(optics.GetAf(40, 0), 10);
    EXPECT_EQ(Dialogs().reports.size(), 1u); // the catalogue's fault, not the end of the list
}

TEST(CopyWindowShgc, ReadsTheSixAnglesOfTheFirstLayout)
{
    ExpectSupportReports expected;
    SHGCData optics;
    // An old layer, there to be cleared: this set brings none.
    optics.layers.emplace_back();
    CopyWindowShgc(MakeSet("Zweifach", 1,
                           {{"SHGC_0°", "76"},
                            {"SHGC_40°", "74"},
                            {"SHGC_50°", "71"},
                            {"SHGC_60°", "64"},
                            {"SHGC_70°", "50"},
                            {"SHGC_Diff", "66"}}),
                   optics);
    EXPECT_TRUE(optics.layers.empty());
    EXPECT_EQ(optics.shgcCurve.getSize(), 5u); // "SHGC_80°" is missing
    // Midway between 74 at 40° and 71 at 50°; the missing 80° point does not disturb the rest of
    // the curve.
    EXPECT_DOUBLE_EQ(optics.GetSHGC(45), 72.5);
    EXPECT_EQ(optics.shgcDiffuse, 66);
    EXPECT_EQ(Dialogs().reports.size(), 1u);
}

TEST(CopyNumber, ReportsAMissingItemAndKeepsTheField)
{
    const DATA_SET set = MakeSet("Rasen", 1, {{"RHOG", "0.26"}, {"AKON", "46"}});
    float reflectance = 0.2f;
    int percent = 7;
    CopyNumber(set, "RHOG", reflectance);
    CopyInteger(set, "AKON", percent);
    EXPECT_EQ(reflectance, 0.26f);
    EXPECT_EQ(percent, 46);

    ExpectSupportReports expected;
    CopyInteger(set, "IAC", percent);
    // Item names are case-sensitive: "rhog" does not find "RHOG", so it is reported as missing and
    // the 0.26 stays.
    CopyNumber(set, "rhog", reflectance);
    EXPECT_EQ(percent, 46);
    EXPECT_EQ(reflectance, 0.26f);
    EXPECT_EQ(Dialogs().reports.size(), 2u);
}

} // namespace
