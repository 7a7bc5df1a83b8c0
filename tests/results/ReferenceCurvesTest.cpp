/*
 * Checks the lookup of published comparison curves by room name: which names match, how many
 * curves the air and operative switches select, and which hourly values come back. A
 * "Testbeispiel" name must match exactly, while an EN 15255 name is searched for its standard and
 * then for a case number at its end. Names that match neither give an empty list, but an EN name
 * with an unknown case still gives a curve of zeros.
 */
#include "reference/ReferenceCurves.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ReferenceCurves, OnlyExactExampleNamesGetTheirLoads)
{
    // A trailing blank or a small first letter is enough to lose the match.
    EXPECT_EQ(ReferenceLoadCurves("Testbeispiel 6").size(), 2u);
    EXPECT_TRUE(ReferenceLoadCurves("Testbeispiel 6 ").empty());
    EXPECT_TRUE(ReferenceLoadCurves("testbeispiel 6").empty());
    EXPECT_TRUE(ReferenceLoadCurves("Büro 1.01").empty());
    const auto seven = ReferenceLoadCurves("Testbeispiel 7");
    ASSERT_EQ(seven.size(), 2u);
    // Index h - 1 holds hour h.
    EXPECT_EQ(seven[0].values[5], 500.0);  // hour 6
    EXPECT_EQ(seven[0].values[6], 149.0);  // hour 7
    EXPECT_EQ(seven[1].values[17], 400.8); // hour 18
    EXPECT_EQ(seven[1].values[18], 500.0);
}

// " 4" and "04" both read as 4. Case 16 has no load, and neither has "EN15255" alone, whose last
// two characters read as 55; both still return one curve, filled with 0.
TEST(ReferenceCurves, AnEn15255CaseIsReadFromTheNamesLastTwoCharacters)
{
    const struct
    {
        const char* name;
        double load;
    } cases[] = {{"EN15255 4", 3619},
                 {"EN15255 04", 3619},
                 {"EN15255 16", 0},
                 {"EN15255", 0},
                 {"Fall EN15255 15", 2218}};
    for (const auto& c : cases) {
        // Names the failing row, as the checks below are the same for each.
        SCOPED_TRACE(c.name);
        const auto curves = ReferenceLoadCurves(c.name);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_TRUE(std::all_of(curves[0].values.begin(), curves[0].values.end(),
                                [&c](double v) { return v == c.load; }));
    }
    EXPECT_EQ(TrailingCaseNumber("EN15255"), 55);
    EXPECT_EQ(TrailingCaseNumber("EN152557"), 57);
}

TEST(ReferenceCurves, TemperaturesFollowTheSwitches)
{
    // The first switch selects air temperatures, the second operative ones; each brings two curves
    // here.
    EXPECT_EQ(ReferenceTemperatureCurves("Testbeispiel 1", true, true).size(), 4u);
    const auto operative = ReferenceTemperatureCurves("Testbeispiel 1", false, true);
    ASSERT_EQ(operative.size(), 2u);
    EXPECT_EQ(operative[0].name, "Op-T. VDI6007 - 2K-Mod.");
    // The EN cases have an operative curve only, so the air switch alone gives nothing.
    const auto en = ReferenceTemperatureCurves("EN15255 9", false, true);
    ASSERT_EQ(en.size(), 1u);
    EXPECT_EQ(en[0].values[12], 33.3);
    EXPECT_EQ(ReferenceTemperatureCurves("EN15255 99", false, true)[0].values[0], 0.0);
    EXPECT_TRUE(ReferenceTemperatureCurves("EN15255 9", true, false).empty());
}

TEST(ReferenceCurves, EachPublishedCurveHasThePublishedExtremes)
{
    // Smallest and largest value of the published air temperature (two-capacity model) by example.
    const struct
    {
        int example;
        double low, high;
    } extremes[] = {{1, 49.3, 56.2},  {2, 49.5, 51.2},  {3, 47.7, 58.1}, {4, 47.8, 53.2},
                    {5, 44.6, 47.6},  {6, 22.0, 27.0},  {8, 40.2, 44.2}, {9, 40.2, 44.1},
                    {10, 25.1, 28.1}, {11, 25.6, 27.6}, {12, 29.6, 34.9}};
    for (const auto& e : extremes) {
        SCOPED_TRACE(e.example);
        const auto curves =
            ReferenceTemperatureCurves("Testbeispiel " + std::to_string(e.example), true, false);
        ASSERT_FALSE(curves.empty());
        // The comparison is exact: a table value that passed through float, such as 49.3f, would
        // no longer equal 49.3.
        const auto [low, high] = std::minmax_element(curves[0].values.begin(), curves[0].values.end());
        EXPECT_EQ(*low, e.low);
        EXPECT_EQ(*high, e.high);
    }
    EXPECT_TRUE(ReferenceTemperatureCurves("Testbeispiel 7", true, true).empty()); // none published
}

} // namespace
