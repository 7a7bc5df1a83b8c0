/*
 * Checks how the key of a catalogue item is turned into a caption, a unit and a display line, and
 * which keys a list leaves out.
 */
#include "catalogues/CatalogueItems.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(CatalogueItems, ShowEachKeyWithItsCaptionAndUnit)
{
    struct Case
    {
        const char* key;
        const char* line;
    };
    // GetItemLine joins caption, ": ", value, a blank and the unit, so a line without a unit still
    // ends in that blank, as in "tau_e: x ".
    const Case cases[] = {
        {"NAME", "Bezeichnung: x "},
        {"CNT_SPZ", "Anzahl spezifisch: x "},
        {"HEAT_M", "Spezifische Last: x W/m²"},
        {"HEAT_C", "Konvektive Last: x W"},
        {"FRAC_U", "Nutzungsfaktor: x %"},
        {"VAP", "Wasserdampfabgabe: x g/h"},
        {"SHGC_40°", "g-Wert bei 40°: x %"},
        {"SHGC_Diff", "g-Wert diffus: x %"},
        {"RHOG", "Reflexionskoeffizient ρg: x "},
        {"TAUE", "tau_e: x "},
        {"IAC", "Verschattungskoeffizient: x %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetItemLine(c.key, "x"), c.line);
}

TEST(CatalogueItems, ListNeitherRawOpticsNorAngleCurves)
{
    for (const char* key : {"GTOT", "TDIF", "RHOE", "SHGC_DIR", "T_Diff", "RB_DIR", "AF2_DIFF", "AF2_DIR"})
        EXPECT_FALSE(IsItemShown(key)) << key;
    // SHGC_Diff is listed while T_Diff is not, so the ending of a key does not decide.
    for (const char* key : {"SHGC_Diff", "SHGC_0°", "HEAT_S", "AKON"})
        EXPECT_TRUE(IsItemShown(key)) << key;
    EXPECT_EQ(GetItemUnit("AF1_DIR"), "%");
}

TEST(CatalogueItems, AnUnknownKeyIsReportedAndShownAsItStands)
{
    ExpectSupportReports expected;
    // Differs from RHOG in case alone and is still unknown.
    EXPECT_EQ(GetItemCaption("rhog"), "rhog");
    EXPECT_EQ(GetItemUnit("XYZ"), "XYZ");
    // One report for each of the two lookups.
    EXPECT_EQ(Dialogs().reports.size(), 2u);
}

} // namespace
