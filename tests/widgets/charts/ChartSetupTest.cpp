/*
 * Drives the chart setup functions against a real chart control and reads the results back through
 * the control's scales, styles, data extents and rendered pictures. The fixture builds a fresh
 * page, chart and building for each test, so no series or axis style carries over from one test to
 * the next. Within a test the chart keeps its state, and tests that draw several times purge it
 * first. Adding an hourly series also scales the axes, so most tests read a scale without asking
 * for one. The last test runs without a chart and covers null pointers.
 */
#include "charts/ChartSetup.h"

#include "LateControls.h"
#include "records/KXGebDaten.h"

#include "TestDialogs.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

using namespace chart;

namespace {

/// A chart from the late-loaded library, as a page gets it.
class ChartSetupTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the chart
    // without checking it again.
    void SetUp() override { ASSERT_NE(chart, nullptr) << "the chart library did not load"; }

    void AddHours(double low, double high)
    {
        // The ramp runs twice over the day: hours 0 and 12 hold low, hours 11 and 23 hold high.
        // With 0 and 1234, hour 1 gets 1234 / 11, about 112.2. Both ends occur in the data, so the
        // y extents are low and high.
        std::array<double, 24> values{};
        for (std::size_t hour = 0; hour < values.size(); ++hour)
            values[hour] = low + (high - low) * double(hour % 12) / 11.0;
        // A failing ASSERT leaves only this helper; the calling test goes on and reports its own
        // mismatches as well.
        ASSERT_TRUE(AddHourlyChartSeries(chart, &building, values, {}, "Kurve", 0xFF0000, false));
    }

    // Members are initialised in the order of declaration, so the page has to stand before the
    // chart that is created on it.
    QWidget page;
    ChartControl* chart = CreateChart(page);
    KXGebDaten building;
};

} // namespace

TEST_F(ChartSetupTest, ScalesTheYAxisToRoundStepsAndTheXAxisToTheHours)
{
    const struct
    {
        const char* what;
        double low, high;        // of the values
        double minimum, maximum; // of the y axis
        double step;
    } cases[] = {
        // 1236 W wide: steps of 250, the lower end down to -250 and back to 0, 5 intervals doubled.
        {"loads of 0 to 1234 W", 0.0, 1234.0, 0.0, 1250.0, 125.0},
        // 17 to 28 °C: steps of 5 give 15 to 30; 3 intervals doubled twice.
        {"temperatures of 18.2 to 26.7 °C", 18.2, 26.7, 15.0, 30.0, 1.25},
        // Heating below zero keeps its negative end: -1001 to 9, steps of 250.
        {"heating loads of -1000 to 0 W", -1000.0, 0.0, -1250.0, 250.0, 125.0},
        // A span of at most 10 keeps its ends: 4 to 11, 7 intervals doubled.
        {"a span of 7", 5.0, 10.0, 4.0, 11.0, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the purge the curves of the earlier cases would still count: the temperatures
        // would be scaled together with loads of up to 1234.
        chart->PurgeSeries();
        AddHours(c.low, c.high);
        const AxisScale y = chart->GetAxisScale(kAxisY);
        // The expected bounds and steps all have exact binary forms, so they can be compared
        // without a tolerance.
        EXPECT_EQ(y.minimum, c.minimum);
        EXPECT_EQ(y.maximum, c.maximum);
        EXPECT_EQ(y.firstStep, c.step);
        EXPECT_EQ(y.secondStep, c.step);
        const AxisScale x = chart->GetAxisScale(kAxisX);
        EXPECT_EQ(x.minimum, 1.0); // the x axis follows the data: hours 1 to 24
        EXPECT_EQ(x.maximum, 24.0);
        EXPECT_EQ(x.firstStep, 1.0);
        EXPECT_EQ(x.secondStep, 1.0);
    }
}

TEST_F(ChartSetupTest, AnEmptyChartRunsFromOneToNineOverTheDay)
{
    // Scaling is called directly here, because no series is added that would trigger it.
    AutoScaleChartAxes(chart);
    const AxisScale y = chart->GetAxisScale(kAxisY);
    EXPECT_EQ(y.minimum, 1.0);
    EXPECT_EQ(y.maximum, 9.0);
    EXPECT_EQ(y.secondStep, 1.0);
    const AxisScale x = chart->GetAxisScale(kAxisX);
    EXPECT_EQ(x.minimum, 0.0);
    EXPECT_EQ(x.maximum, 24.0);
}

TEST_F(ChartSetupTest, AnXAxisReachesOutToFractionsAtBothEnds)
{
    const std::vector<double> y{1.0, 2.0, 3.0};
    const std::vector<double> x{0.5, 40.2, 60.3};
    ASSERT_TRUE(AddHourlyChartSeries(chart, &building, y, x, "Kurve", 0xFF0000, false));
    const AxisScale scale = chart->GetAxisScale(kAxisX);
    EXPECT_EQ(scale.minimum, 0.0); // 0.5 rounds to 1 and reaches down to 0
    EXPECT_EQ(scale.maximum, 61.0);
    EXPECT_EQ(scale.secondStep, 3.0); // 59.8 / 20
}

/// The x at which the series shows the value of the calculation hour: every other hour is no number,
/// which the chart's extents pass over.
double ShownAt(ChartControl* chart, const KXGebDaten& building, int calculationHour)
{
    std::array<float, 24> values;
    values.fill(std::numeric_limits<float>::quiet_NaN());
    values[std::size_t(calculationHour)] = 50.0f;
    // A point left from an earlier call would widen the extents, and minX and maxX would no longer
    // be the same hour.
    chart->PurgeSeries();
    // EXPECT rather than ASSERT, since ASSERT returns without a value and so cannot stand in a
    // function that returns a double.
    EXPECT_TRUE(AddHourlyChartSeries(chart, &building, values, {}, "Kühllast", 0xFF0000, false));
    const DataExtents extents = chart->GetExtents();
    EXPECT_EQ(extents.minX, extents.maxX);
    return extents.minX;
}

TEST_F(ChartSetupTest, AnHourlySeriesStandsInTheBuildingsClockTime)
{
    building.m_daylightSaving = 1;
    building.m_daylightSavingHours = 1;
    // The x is (hour + shift) modulo 24, plus 1. With a shift of 1, hour 23 wraps round to 0 and
    // stands at 1, while hour 22 becomes 23 and stands at 24.
    EXPECT_EQ(ShownAt(chart, building, 23), 1.0);
    EXPECT_EQ(ShownAt(chart, building, 0), 2.0);
    EXPECT_EQ(ShownAt(chart, building, 22), 24.0);
    building.m_daylightSavingHours = -2;
    // A negative shift wraps as well as a positive one: 2 - 2 = 0, shown at 1.
    EXPECT_EQ(ShownAt(chart, building, 2), 1.0);
    // The shift stays at -2, but with the switch off it no longer counts: hour 23 is back at 24.
    building.m_daylightSaving = 0;
    EXPECT_EQ(ShownAt(chart, building, 23), 24.0);
    EXPECT_EQ(ShownAt(chart, building, 0), 1.0);
}

TEST_F(ChartSetupTest, ASeriesOfAnotherCountThanADayIsNotShiftedAndReadsNoFurtherThanItsEnd)
{
    building.m_daylightSaving = 1;
    building.m_daylightSavingHours = 3;
    const std::vector<double> five{1.0, 2.0, 3.0, 4.0, 5.0};
    // With the shift of 3 applied, the five values would stand at 4 to 8; they stay at 1 to 5.
    ASSERT_TRUE(AddHourlyChartSeries(chart, &building, five, {}, "Kurve", 0xFF0000, false));
    const DataExtents extents = chart->GetExtents();
    EXPECT_EQ(extents.minX, 1.0);
    EXPECT_EQ(extents.maxX, 5.0);
    EXPECT_EQ(extents.maxY, 5.0);
}

TEST_F(ChartSetupTest, RefusesMissingValuesAndXValuesOfAnotherCount)
{
    const std::vector<double> y{1.0, 2.0};
    const std::vector<double> x{1.0};
    EXPECT_FALSE(AddHourlyChartSeries(chart, &building, std::span<const double>{}, {}, "Kurve", 0, false));
    EXPECT_FALSE(AddHourlyChartSeries(chart, &building, y, x, "Kurve", 0, false));
    EXPECT_FALSE(AddHourlyChartSeries(nullptr, &building, y, {}, "Kurve", 0, false));
    // Series are numbered from 0, so getting 0 here proves that none of the refused calls left a
    // series behind.
    EXPECT_EQ(chart->AddDataSeries("Kurve", 0, SeriesLine::Thin, kNoBand), 0); // nothing was added
}

TEST_F(ChartSetupTest, APercentageLetsItsYAxisFollowTheDataAfterScaling)
{
    const std::array<double, 24> profile{0,   0,   0,   0,   0,   0,   50, 100, 100, 100, 100, 100,
                                         100, 100, 100, 100, 100, 100, 50, 0,   0,   0,   0,   0};
    // The last argument marks the values as a percentage; the other hourly series in these tests
    // pass false.
    ASSERT_TRUE(AddHourlyChartSeries(chart, &building, profile, {}, "Nutzungsprofil", 0x0000FF, true));
    EXPECT_EQ(chart->GetAxisStyle(kAxisY) & kAxisAutoScale, kAxisAutoScale);
    AutoScaleChartAxes(chart); // scaling again hands the axis back to the scale
    EXPECT_EQ(chart->GetAxisStyle(kAxisY) & kAxisAutoScale, 0u);
}

TEST_F(ChartSetupTest, SetsAndClearsAxisStyleBitsAndKeepsTheAxisCode)
{
    SetChartAxisStyle(chart, kAxisX, kAxisGridLines | kAxisZeroLine | kAxisTickMarks, 0);
    // The style value carries the axis code next to the flags. The kAxisY bit among the flags to
    // set must therefore be dropped, or the x axis would take on the code of the other axis.
    SetChartAxisStyle(chart, kAxisX, kAxisAutoMinimum | kAxisY, kAxisZeroLine);
    EXPECT_EQ(chart->GetAxisStyle(kAxisX), kAxisX | kAxisGridLines | kAxisTickMarks | kAxisAutoMinimum);
    EXPECT_EQ(chart->GetAxisStyle(kAxisY), kAxisY);
    SetChartAxisStyle(chart, 0x40000000, kAxisGridLines, 0); // another code only redraws
    EXPECT_EQ(chart->GetAxisStyle(kAxisY), kAxisY);
}

TEST_F(ChartSetupTest, AReportChartHasItsLegendOnlyWhenAsked)
{
    // Red and blue are both zero, so the colour reads the same whichever of the two comes first in
    // the number.
    constexpr unsigned kGreen = 0x00C000;
    chart->Widget()->resize(743, 398);
    SetupReportChart(chart, ChartType::PointsWithLines, true, 0, 0);
    SetChartTexts(chart, "Zeit/h", "Temperatur/°C", "Temperaturverlauf", "%.0f", "%.0f");
    chart->AddLegendItem("Außentemp.", kGreen);
    const auto greenPixels = [&] {
        const QImage image = chart->RenderToImage({743, 398});
        int count = 0;
        // Only exact matches count. Blended pixels at the edges of the legend's marks are left
        // out, which is why the test below asks for a minimum and not for an exact count.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(0, 0xC0, 0);
        return count;
    };
    EXPECT_GT(greenPixels(), 10);
    // The same chart is set up a second time, so this also shows that a legend from the earlier
    // setup does not remain visible.
    SetupReportChart(chart, ChartType::Bars, false, 0, 0);
    EXPECT_EQ(greenPixels(), 0);
    EXPECT_EQ(chart->GetAxisStyle(kAxisY),
              kAxisY | kAxisGridLines | kAxisZeroLine | kAxisTickMarks | kAxisAutoMinimum);
}

TEST_F(ChartSetupTest, AReportChartWritesItsNumbersWithAPointAsTheReportsTextsDo)
{
    // Draws the same curve each time; -1 keeps the decimal sign that the report setup chose, 1
    // forces the point and 0 the comma.
    const auto picture = [this](int decimalPoint) {
        chart->Widget()->resize(743, 398);
        SetupReportChart(chart, ChartType::PointsWithLines, false, 0, 0);
        // The override has to follow SetupReportChart, whose own choice of sign is what the first
        // picture records.
        if (decimalPoint >= 0)
            chart->SetDisplaySetting(DisplaySetting::DecimalPoint, decimalPoint);
        // Two decimals on the y axis put a decimal sign into its labels; with "%.0f" the pictures
        // could not differ.
        SetChartTexts(chart, "Zeit/h", "abzuführende Feuchtigkeit kg/h", "Feuchte", "%.0f", "%.2f");
        // Curve and legend of the previous picture go first, so that the decimal sign is the only
        // difference left.
        chart->PurgeSeries();
        chart->PurgeLegend();
        AddHours(0.0, 2.2);
        return chart->RenderToImage({743, 398});
    };
    const QImage report = picture(-1);
    EXPECT_TRUE(report == picture(1));
    EXPECT_FALSE(report == picture(0)); // "1,50" is not "1.50"
}

// A plain TEST under its own suite name, as GoogleTest does not allow TEST and TEST_F to share a
// suite. It needs no chart library.
TEST(ChartSetup, DoesNothingWithoutAChart)
{
    SetChartTexts(nullptr, "x", "y", "Kopf", "%g", "%g");
    SetChartAxisStyle(nullptr, kAxisX, kAxisGridLines, 0);
    AutoScaleChartAxes(nullptr);
    SetupReportChart(nullptr, ChartType::Lines, true, 0, 0);
    // 0 is a valid series number, so a refusal is reported as -1.
    EXPECT_EQ(AddChartSeries(nullptr, "Kurve", 0, SeriesLine::Bold), -1);
}
