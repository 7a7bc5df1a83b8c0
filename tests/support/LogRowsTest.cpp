/*
 * Formats rows of numbers from a table of cases and expects the double and the float function to
 * give identical text.
 */
#include "LogRows.h"

#include <gtest/gtest.h>

TEST(LogRows, AFittedFieldHoldsSignDigitsPointAndDecimals)
{
    struct Case
    {
        // A width of -1 fits the field to the largest magnitude in the row; other negative widths
        // count as 0.
        std::vector<double> values;
        int width, decimals;
        const char* separator;
        const char* row;
    };
    const Case cases[] = {
        {{12.5, -3}, -1, 1, ";", " 12.5; -3.0;"},           // 1 + 2 + 1 + 1 = 5
        {{0.25, 1.0}, -1, 2, "|", "0.25|1.00|"},            // magnitudes up to 1 take one digit
        {{999.96}, -1, 1, " ", "1000.0 "},                  // 3 digits fitted, rounding needs 4
        {{1234.0, -0.5}, 6, 0, "\t", "   1234\t     -0\t"}, // 6 + 1 + 0
        {{3.14159}, 2, -3, ",", "  3,"},                    // decimals below 0 count as 0
        {{7}, -5, 0, ",", "7,"},                            // a field width below 0 counts as 0
        {{}, -1, 2, ";", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(FormatDoubleArrayRow(c.values, c.width, c.decimals, c.separator), c.row);
        // Narrowing must not move a value across a rounding step: 999.96f is about 999.96002 and
        // still prints as 1000.0.
        const std::vector<float> floats(c.values.begin(), c.values.end());
        EXPECT_EQ(FormatFloatValuesRow(floats, c.width, c.decimals, c.separator), c.row);
    }
}
