/*
 * Tests the chart control by its pictures: a test fills a chart through its interface, renders it
 * into an image and looks for pixels near a known colour. Find reduces an image to a pixel count
 * and a bounding box, and the tests compare those boxes instead of exact coordinates, so they do
 * not depend on the layout's margins. The fixture makes a new chart for each test and offers short
 * ways to add a level curve and to set both axes. The last test shows the widget in a window,
 * because it needs real mouse moves.
 */
#include "ChartControl.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace chart;

namespace {

constexpr unsigned kRed = 0x0000FF; // 0xBBGGRR
constexpr unsigned kBlue = 0xFF0000;
constexpr unsigned kGreen = 0x00C000;
constexpr unsigned kBand = 0x80E0FF; // a strong yellow, unlike any blend of the others
constexpr QSize kSize(640, 360);

// The lowest byte is red, the reverse of the usual RGB notation: 0x0000FF becomes (255, 0, 0), and
// 0x80E0FF becomes (255, 224, 128).
QColor Colour(unsigned colourRef)
{
    return QColor(int(colourRef & 0xFF), int((colourRef >> 8) & 0xFF), int((colourRef >> 16) & 0xFF));
}

// Adds up the differences of the three channels, which lets slightly blended edge pixels count.
// The limit has to stay well below the distance between the test colours and the background: kBand
// differs from white by 0 + 31 + 127 = 158.
bool IsNear(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

/// The rows and columns that hold a colour, and how many pixels.
struct Found
{
    // The box starts inside out, so the first matching pixel sets all four sides. Without a match
    // the count stays 0 and the sides mean nothing, so check the count before using them.
    int count = 0;
    int top = 1 << 30;
    int bottom = -1;
    int left = 1 << 30;
    int right = -1;
};

// Looks at the columns from fromX up to but not including toX, cut to the image, so two calls that
// share a border column never count a pixel twice.
Found Find(const QImage& image, unsigned colourRef, int fromX = 0, int toX = 1 << 30)
{
    Found found;
    const QColor wanted = Colour(colourRef);
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(0, fromX); x < std::min(image.width(), toX); ++x)
            if (IsNear(image.pixelColor(x, y), wanted)) {
                ++found.count;
                found.top = std::min(found.top, y);
                found.bottom = std::max(found.bottom, y);
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x);
            }
    return found;
}

/// A chart as a page makes it: a child of a widget.
class ChartControlTest : public ::testing::Test
{
protected:
    ChartControlTest() : chart(CreateChartControl(&parent)) { chart->Widget()->resize(kSize); }

    // Adds one point per hour from 1 on, all at the same height, and returns the number the chart
    // gave the series. The points carry the colour of the line, so both are found as one.
    int AddFlatSeries(double y, unsigned colour, unsigned band = kNoBand, int hours = 24)
    {
        const int series = chart->AddDataSeries("Kurve", colour, SeriesLine::Bold, band);
        for (int hour = 1; hour <= hours; ++hour)
            chart->AddDataPoint({double(hour), y, colour}, series);
        return series;
    }

    void Scale(double yLow, double yHigh)
    {
        // Hours 1 to 24 match the default length of AddFlatSeries, so its curve spans the whole
        // width.
        chart->SetAxisScale(kAxisX, 1.0, 24.0);
        chart->SetAxisScale(kAxisY, yLow, yHigh);
    }

    QImage Image() const { return chart->RenderToImage(kSize); }

    // Must stay declared before the chart: members are built in this order, and the chart's
    // constructor call takes the address of a finished parent.
    QWidget parent;
    ChartControl* chart; ///< owned by the parent
};

} // namespace

TEST_F(ChartControlTest, IsAChildOfItsParentAndPaintsOnScreenAsIntoAnImage)
{
    EXPECT_EQ(chart->Widget()->parentWidget(), &parent);
    AddFlatSeries(20.0, kRed);
    chart->AddLegendItem("Lufttemp.", kRed);
    chart->SetHeaderText(TextPosition::Top, "Temperaturverlauf");
    Scale(15.0, 30.0);
    // Its paint, at one image pixel per point as the export makes it, whatever the screen's scale.
    QImage painted(chart->Widget()->size(), QImage::Format_RGB32);
    chart->Widget()->render(&painted);
    EXPECT_EQ(painted, Image());
}

TEST_F(ChartControlTest, NumbersItsSeriesFromZeroAgainAfterAPurge)
{
    EXPECT_EQ(AddFlatSeries(1.0, kRed), 0);
    EXPECT_EQ(AddFlatSeries(2.0, kRed), 1);
    chart->PurgeSeries();
    EXPECT_EQ(AddFlatSeries(3.0, kRed), 0);
    EXPECT_EQ(chart->GetExtents().maxY, 3.0);
    EXPECT_EQ(chart->AddDataSeries("Kurve", kRed, SeriesLine::Thin, kNoBand), 1);
}

TEST_F(ChartControlTest, APurgedAndRebuiltChartShowsOnlyTheNewCurvesAndLegend)
{
    AddFlatSeries(20.0, kRed);
    chart->AddLegendItem("Alt", kRed);
    chart->PurgeSeries();
    chart->PurgeLegend();
    AddFlatSeries(20.0, kBlue);
    chart->AddLegendItem("Neu", kBlue);
    Scale(15.0, 30.0);
    const QImage image = Image();
    // The old curve and the old legend entry share one colour, so a count of zero needs both
    // purges to have worked.
    EXPECT_EQ(Find(image, kRed).count, 0);
    EXPECT_GT(Find(image, kBlue).count, 100);
}

TEST_F(ChartControlTest, KeepsTheExtentsOfItsPointsThatAreNumbers)
{
    const DataExtents empty = chart->GetExtents();
    // With no points the extents are reversed, the largest double as minimum and its negative as
    // maximum, so any ordinary value replaces both.
    EXPECT_EQ(empty.minX, 1.7976931348623157e308);
    EXPECT_EQ(empty.maxY, -1.7976931348623157e308);

    const int series = chart->AddDataSeries("Kurve", kRed, SeriesLine::Bold, kNoBand);
    DataPoint point{3.0, -4.0, kRed};
    chart->AddDataPoint(point, series);
    point = {7.0, 12.5, kRed}; // the chart holds a copy: a page reuses one point object
    chart->AddDataPoint(point, series);
    // A point whose y is not a number is left out with its x as well, which is why maxX stays 7
    // and does not become 8.
    chart->AddDataPoint({8.0, std::numeric_limits<double>::quiet_NaN(), kRed}, series);
    chart->AddDataPoint({99.0, 99.0, kRed}, 5); // no such series
    const DataExtents extents = chart->GetExtents();
    EXPECT_EQ(extents.minX, 3.0);
    EXPECT_EQ(extents.maxX, 7.0);
    EXPECT_EQ(extents.minY, -4.0);
    EXPECT_EQ(extents.maxY, 12.5);
}

TEST_F(ChartControlTest, AxesFollowTheLastScaleSet)
{
    AddFlatSeries(50.0, kRed);
    Scale(0.0, 10.0);
    // The curve at 50 lies outside 0 to 10 and must be cut off, not pressed against the edge of
    // the plot.
    EXPECT_EQ(Find(Image(), kRed).count, 0);
    Scale(0.0, 100.0);
    const Found middle = Find(Image(), kRed);
    Scale(0.0, 60.0);
    const Found high = Find(Image(), kRed);
    EXPECT_GT(middle.count, 100);
    EXPECT_GT(middle.top, high.top); // 50 of 100 lies lower than 50 of 60
    EXPECT_EQ(chart->GetAxisScale(kAxisY).maximum, 60.0);
}

TEST_F(ChartControlTest, BarsOfNegativeValuesHangFromTheZeroLine)
{
    chart->SetChartType(ChartType::Bars);
    chart->SetAxisStyle(kAxisY | kAxisZeroLine);
    const int series = chart->AddDataSeries("Last", kRed, SeriesLine::Bold, kNoBand);
    chart->AddDataPoint({1.0, 5.0, kRed}, series);
    chart->AddDataPoint({2.0, -5.0, kRed}, series);
    chart->SetAxisScale(kAxisX, 1.0, 2.0);
    chart->SetAxisScale(kAxisY, -10.0, 10.0);
    const QImage image = Image();
    const Found both = Find(image, kRed);
    // Both bars have the same colour, so the picture is split halfway between their outer edges:
    // the bar of 5 is on the left, the bar of -5 on the right.
    const int middle = (both.left + both.right) / 2;
    const Found up = Find(image, kRed, 0, middle);
    const Found down = Find(image, kRed, middle, image.width());
    ASSERT_GT(up.count, 100);
    ASSERT_GT(down.count, 100);
    // Rows count downwards, so the lowest row of the upper bar must come before the top row of the
    // hanging one.
    EXPECT_LT(up.bottom, down.top);
    EXPECT_LE(down.top - up.bottom, 3); // the zero line between them
    // 5 and -5 are equally far from zero, so the bars are equally long, give or take one pixel of
    // rounding.
    EXPECT_NEAR(up.bottom - up.top, down.bottom - down.top, 1);
}

TEST_F(ChartControlTest, GroupedBarsStandSideBySideInTheOrderOfTheirSeries)
{
    chart->SetChartType(ChartType::Bars);
    // One hour per series gives a single group of two bars, so each colour's box is exactly one
    // bar.
    AddFlatSeries(10.0, kRed, kNoBand, 1);
    AddFlatSeries(10.0, kBlue, kNoBand, 1);
    chart->SetAxisScale(kAxisY, 0.0, 20.0);
    const QImage image = Image();
    const Found red = Find(image, kRed);
    const Found blue = Find(image, kBlue);
    EXPECT_LT(red.right, blue.left);
    EXPECT_EQ(red.top, blue.top);
}

TEST_F(ChartControlTest, ABandFillsTheAreaBetweenItsSeriesAndTheNext)
{
    // The band colour belongs to the upper series and fills down to the series added after it,
    // here from 26 to 20. The order of these two calls therefore matters.
    AddFlatSeries(26.0, kRed, kBand);
    AddFlatSeries(20.0, kBlue);
    Scale(15.0, 30.0);
    const QImage image = Image();
    const Found band = Find(image, kBand);
    EXPECT_GT(band.count, 1000);
    EXPECT_GT(band.top, Find(image, kRed).top);
    EXPECT_LT(band.bottom, Find(image, kBlue).bottom);

    chart->PurgeSeries();
    AddFlatSeries(26.0, kRed);
    AddFlatSeries(20.0, kBlue);
    // The same two curves without a band colour leave none of it behind, so a band goes away with
    // the purged series.
    EXPECT_EQ(Find(Image(), kBand).count, 0);
}

TEST_F(ChartControlTest, PointsTakeTheirOwnColourOverTheSeriesLine)
{
    const int series = chart->AddDataSeries("Kurve", kBlue, SeriesLine::Bold, kNoBand);
    for (int hour = 1; hour <= 24; ++hour)
        chart->AddDataPoint({double(hour), 20.0, kGreen}, series);
    Scale(15.0, 30.0);
    // The default chart type draws the line alone, so the points' own green must not show yet.
    EXPECT_EQ(Find(Image(), kGreen).count, 0);
    chart->SetChartType(ChartType::PointsWithLines);
    // 24 markers of more than 9 pixels each on average. The blue line must still be there beside
    // them.
    EXPECT_GT(Find(Image(), kGreen).count, 24 * 9);
    EXPECT_GT(Find(Image(), kBlue).count, 0);
}

TEST_F(ChartControlTest, TheLegendHidesWhereItWouldTakeMoreThanItsShare)
{
    chart->AddLegendItem("Kühllast trocken", kGreen);
    // No series has been added, so green can only come from the legend.
    EXPECT_GT(Find(Image(), kGreen).count, 0);
    chart->SetLegendAutoHide(50, 80);
    EXPECT_GT(Find(Image(), kGreen).count, 0);
    // The same limits that let the legend show at 640 px wide hide it at 150 px, where its text
    // would take too large a part of the width.
    EXPECT_EQ(Find(chart->RenderToImage({150, 360}), kGreen).count, 0);
    chart->SetLegendAutoHide(0, 0);
    chart->SetLegendVisible(false);
    EXPECT_EQ(Find(Image(), kGreen).count, 0);
}

TEST_F(ChartControlTest, AStyleNamesItsAxisByItsCode)
{
    chart->SetAxisStyle(kAxisX | kAxisGridLines | kAxisTickMarks);
    chart->SetAxisStyle(kAxisZeroLine); // no axis: nothing changes
    // The stored style includes the axis code itself, and the vertical axis, never set here,
    // reports its bare code.
    EXPECT_EQ(chart->GetAxisStyle(kAxisX), kAxisX | kAxisGridLines | kAxisTickMarks);
    EXPECT_EQ(chart->GetAxisStyle(kAxisY), kAxisY);
}

TEST_F(ChartControlTest, NamesThePointUnderTheMouseOnTheInfoColour)
{
    constexpr unsigned kInfo = 0x80E0FF;
    chart->SetInfoColor(kInfo);
    chart->SetChartType(ChartType::PointsWithLines);
    const int series = chart->AddDataSeries("Lufttemp.", kBlue, SeriesLine::Bold, kNoBand);
    chart->AddDataPoint({12.0, 22.0, kGreen}, series);
    Scale(15.0, 30.0);
    // The marker is located in an image of the widget's own size, so the centre of its box can
    // serve as a mouse position in the widget.
    const Found marker = Find(Image(), kGreen);
    ASSERT_GT(marker.count, 0);
    const QPoint point((marker.left + marker.right) / 2, (marker.top + marker.bottom) / 2);

    parent.resize(kSize);
    parent.show();
    // Mouse moves need a window that is really on screen, hence the wait before the first one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QWidget* widget = chart->Widget();
    // 40 px away in both directions is out of reach of the point and must bring up no info box.
    // The second move ends 2 px and 1 px off, so the pointer need not hit the centre.
    QTest::mouseMove(widget, point + QPoint(40, 40));
    EXPECT_EQ(Find(widget->grab().toImage(), kInfo).count, 0);
    QTest::mouseMove(widget, point + QPoint(2, 1));
    EXPECT_GT(Find(widget->grab().toImage(), kInfo).count, 500);
}
