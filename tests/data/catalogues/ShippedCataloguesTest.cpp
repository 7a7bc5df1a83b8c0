// The catalogues that the program ships, against the published figures they were taken from.

#include "catalogues/CatalogueFiles.h"
#include "catalogues/CatalogueItems.h"
#include "catalogues/ExtData.h"

#include "NumberText.h"
#include "SubString.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

namespace fs = std::filesystem;

// Loads one catalogue straight from the source tree, independent of the host's data folder. The
// user path names a folder that is not meant to exist, so the result holds the program's entries
// alone.
DATA_CONTAINER Shipped(std::string_view file)
{
    DATA_CONTAINER catalogue;
    const fs::path folder = fs::path(COOLLOAD_SOURCE_DIR) / "resources" / "catalogues";
    EXPECT_TRUE(catalogue.LoadFromFiles(folder / file, folder / "no user catalogue" / file)) << file;
    return catalogue;
}

// Finds the first set of that name at any depth of the themes. The reference points into the
// catalogue, which must therefore live at least as long as the reference is used.
const DATA_SET& Set(const DATA_CONTAINER& catalogue, std::string_view name)
{
    for (const DATA_SET* set : catalogue.GetAllSets())
        if (set->name == name)
            return *set;
    ADD_FAILURE() << "no set " << name;
    // Static, so that the returned reference stays valid; ADD_FAILURE does not stop the test, and
    // the caller goes on with this empty set.
    static const DATA_SET none;
    return none;
}

double Number(const DATA_SET& set, std::string_view key)
{
    const std::string* value = set.FindValue(key);
    // NaN equals nothing, so a missing key also fails the comparison in the caller instead of
    // passing as 0.
    double number = std::nan("");
    EXPECT_TRUE(value && ParseNumber(*value, number)) << set.name << " " << key;
    return number;
}

/// The points of a list of angle:value pairs.
std::map<double, double> Curve(const DATA_SET& set, std::string_view key)
{
    // A missing key gives an empty map without a failure; callers that need the curve check its
    // size.
    const std::string* value = set.FindValue(key);
    std::map<double, double> points;
    if (!value)
        return points;
    const std::vector<std::string> fields = tevSubStrUtil::Split(*value);
    // Takes the fields in pairs: "0:70:80:20" becomes {0: 70, 80: 20}. A last field without a
    // partner is ignored. The map sorts by angle, which the comparison of neighbouring points
    // relies on.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        double angle = 0, y = 0;
        EXPECT_TRUE(ParseNumber(fields[i], angle) && ParseNumber(fields[i + 1], y)) << *value;
        points[angle] = y;
    }
    return points;
}

TEST(ShippedCatalogues, ReadWithoutReportAndHoldOnlyKnownItems)
{
    for (const std::string_view file : kCatalogueFiles) {
        SCOPED_TRACE(file);
        const DATA_CONTAINER catalogue = Shipped(file);
        EXPECT_FALSE(catalogue.name.empty());
        EXPECT_GE(catalogue.GetAllSets().size(), 6u);
        for (const DATA_SET* set : catalogue.GetAllSets())
            for (std::size_t i = 0; i < set->GetSize(); ++i) {
                // The results are dropped on purpose: an unknown key files a support report, and
                // the check after the loops finds it.
                GetItemCaption(set->GetAt(i)->name);
                GetItemUnit(set->GetAt(i)->name);
            }
    }
    EXPECT_TRUE(Dialogs().reports.empty());
}

// Some quantities may be given in either of two forms, so a set needs one key of each such pair,
// while FRAC_U and VAP have no substitute.
TEST(ShippedCatalogues, InternalLoadsHoldEveryValueThatThePickerTakes)
{
    for (const std::string_view file : {kPeopleCatalogue, kLightingCatalogue, kEquipmentCatalogue}) {
        const DATA_CONTAINER catalogue = Shipped(file);
        for (const DATA_SET* set : catalogue.GetAllSets()) {
            SCOPED_TRACE(set->name);
            // A count, either absolute or specific.
            EXPECT_TRUE(set->FindItem("CNT_ABS") || set->FindItem("CNT_SPZ"));
            // Heat, either in W or in W/m².
            EXPECT_TRUE(set->FindItem("HEAT_S") || set->FindItem("HEAT_M"));
            EXPECT_TRUE(set->FindItem("FRAC_R") || set->FindItem("FRAC_C"));
            EXPECT_TRUE(set->FindItem("FRAC_U"));
            EXPECT_TRUE(set->FindItem("VAP"));
        }
    }
}

TEST(ShippedCatalogues, PeopleReleaseTheVapourOfTheirLatentHeat)
{
    struct Person
    {
        const char* name;
        double sensible, latent, radiant; // W, W, %
    };
    const Person people[] = {
        {"Ruhig sitzend", 70, 35, 60}, {"Büroarbeit", 75, 55, 60},       {"Restaurantgast", 80, 80, 58},
        {"Tanzen", 90, 160, 49},       {"Schwere Arbeit", 170, 255, 54}, {"Sport", 210, 315, 54},
    };
    const DATA_CONTAINER catalogue = Shipped(kPeopleCatalogue);
    // Watts are J/s, so W × 3600 s/h ÷ J/g gives g/h. For "Ruhig sitzend" that is 35 × 3600 / 2500
    // = 50.4, and the tolerance of 0.5 below accepts the whole number 50.
    constexpr double kLatentHeat = 2500.0; // J/g at about 0 °C
    for (const Person& person : people) {
        SCOPED_TRACE(person.name);
        const DATA_SET& set = Set(catalogue, person.name);
        EXPECT_EQ(Number(set, "HEAT_S"), person.sensible);
        EXPECT_EQ(Number(set, "FRAC_R"), person.radiant);
        EXPECT_NEAR(Number(set, "VAP"), person.latent * 3600.0 / kLatentHeat, 0.5); // g/h
    }
}

// Spot checks over several catalogues; a set name must match to the letter, including commas and
// the text in brackets.
TEST(ShippedCatalogues, HoldThePublishedFigures)
{
    struct Figure
    {
        std::string_view file;
        const char* set;
        const char* key;
        double value;
    };
    const Figure figures[] = {
        {kLightingCatalogue, "Einzelbüro", "HEAT_M", 12.0},
        {kLightingCatalogue, "Labor", "HEAT_M", 19.5},
        {kLightingCatalogue, "LED-Einbaustrahler", "FRAC_R", 17},
        {kLightingCatalogue, "Glühlampen-Einbaustrahler", "FRAC_R", 98},
        {kEquipmentCatalogue, "Arbeitsplatzrechner", "HEAT_S", 82},
        {kEquipmentCatalogue, "Untertischspüler, Betrieb", "VAP", 2912},
        {kEquipmentCatalogue, "Gewerbemikrowelle, Betrieb", "FRAC_R", 0},
        {kEquipmentCatalogue, "PC-Büro, Volllast, drei Bildschirme (7,9 m² je Arbeitsplatz)", "HEAT_M",
         16.48},
        {kGroundReflectanceCatalogue, "Schnee, freies Land", "RHOG", 0.7},
        {kGroundReflectanceCatalogue, "Asphalt, neu", "RHOG", 0.05},
        {kWindowCatalogue, "Helle Innenjalousie, geschlossen", "AKON", 54},
        {kWindowCatalogue, "Ohne Innenbehang, allgemein", "AKON", 0},
    };
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.set);
        // The catalogue is a temporary that lives until the end of this statement. That suffices
        // because Number returns a double; keeping the reference from Set would leave it dangling.
        EXPECT_EQ(Number(Set(Shipped(figure.file), figure.set), figure.key), figure.value);
    }
}

// The table holds the share of the heat gain that remains, the catalogue the percentage taken
// away: 0.72 becomes 100 × (1 − 0.72) = 28.
TEST(ShippedCatalogues, InteriorShadingStoresThePercentThatItRemoves)
{
    const std::pair<const char*, double> coefficients[] = {
        {"Vorhang hell, locker", 0.72},         {"Rollo weiß, lichtdicht", 0.48},
        {"Jalousie mittelhell", 0.82},          {"Jalousie weiß, Wärmeschutzglas", 0.79},
        {"Rollo weiß, Sonnenschutzglas", 0.60},
    };
    const DATA_CONTAINER catalogue = Shipped(kInteriorShadingCatalogue);
    EXPECT_EQ(catalogue.GetAllSets().size(), 12u);
    // Rounding removes the binary error of the subtraction, so the exact comparison with a whole
    // percentage works.
    for (const auto& [name, coefficient] : coefficients)
        EXPECT_EQ(Number(Set(catalogue, name), "IAC"), std::round(100.0 * (1.0 - coefficient))) << name;
}

TEST(ShippedCatalogues, GlazingsWithGValuesOnlyHoldTheirCurveAndTheDiffuseValue)
{
    const DATA_CONTAINER catalogue = Shipped(kGlazingOpticsCatalogue);
    EXPECT_EQ(catalogue.GetVersion(), 2);
    const DATA_SET& doubleClear = Set(catalogue, "Zweifachglas 3 mm (5a)");
    // Just the curve and the diffuse value; the count of such sets below relies on this size.
    EXPECT_EQ(doubleClear.GetSize(), 2u);
    EXPECT_EQ(Number(doubleClear, "SHGC_Diff"), 66);
    EXPECT_EQ(Curve(doubleClear, "SHGC_DIR"),
              (std::map<double, double>{{0, 76}, {40, 74}, {50, 71}, {60, 64}, {70, 50}, {80, 26}}));

    // Counts the sets that hold two items, that is, no optics beyond the g-values.
    int gOnly = 0;
    for (const DATA_SET* set : catalogue.GetAllSets()) {
        SCOPED_TRACE(set->name);
        const std::map<double, double> curve = Curve(*set, "SHGC_DIR");
        // Must stop the test on failure: the loop below calls std::next on begin(), which an empty
        // map does not allow. Sets with full optics need this curve too.
        ASSERT_EQ(curve.size(), 6u);
        // Compares each point with the next larger angle and ends one before the last; equal
        // neighbours are allowed.
        for (auto point = curve.begin(); std::next(point) != curve.end(); ++point)
            EXPECT_GE(point->second, std::next(point)->second); // less gain at flatter incidence
        gOnly += set->GetSize() == 2 ? 1 : 0;
    }
    EXPECT_EQ(gOnly, 11);
}

// At each angle the transmitted, the reflected and the absorbed share of every pane must add up to
// the whole incident radiation.
TEST(ShippedCatalogues, FullOpticsConserveTheIncidentRadiation)
{
    const DATA_CONTAINER catalogue = Shipped(kGlazingOpticsCatalogue);
    const std::pair<const char*, int> glazings[] = {
        {"Klarglas einfach", 1}, {"Isolierglas 4/12/4", 2}, {"Dreifach-Wärmeschutzglas 6/16/6/16/6", 3}};
    for (const auto& [name, panes] : glazings) {
        SCOPED_TRACE(name);
        const DATA_SET& set = Set(catalogue, name);
        const std::map<double, double> transmitted = Curve(set, "T_DIR");
        const std::map<double, double> reflected = Curve(set, "RF_DIR");
        std::vector<std::map<double, double>> absorbed;
        // Counts the panes by probing AF1_DIFF, AF2_DIFF and so on until a key is missing. A
        // triple glazing stops at AF4_DIFF with three curves collected.
        for (int pane = 1; set.FindItem("AF" + std::to_string(pane) + "_DIFF"); ++pane)
            absorbed.push_back(Curve(set, "AF" + std::to_string(pane) + "_DIR"));
        // The number of curves found is checked first, since a pane left out would otherwise show
        // only as a sum that is too small.
        ASSERT_EQ(absorbed.size(), static_cast<std::size_t>(panes));
        ASSERT_EQ(transmitted.size(), 6u);
        for (const auto& [angle, t] : transmitted) {
            // at() throws if a curve lacks the angle, so all curves of a glazing must use the same
            // angles as T_DIR.
            double sum = t + reflected.at(angle);
            for (const auto& pane : absorbed)
                sum += pane.at(angle);
            EXPECT_NEAR(sum, 100.0, 0.15) << angle << "°"; // %
        }
        EXPECT_GT(Number(set, "SHGC_Diff"), Number(set, "T_Diff")); // the panes pass on part of their heat
    }
}

} // namespace
