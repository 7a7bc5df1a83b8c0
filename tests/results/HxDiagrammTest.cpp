#include "TestDialogs.h"
#include "hx/CHxDiagrammCtrl.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <limits>

#include <gtest/gtest.h>

namespace {

const QRectF kPlot(61, 60, 600, 480);

TEST(HxDiagramm, AStateMapsThroughItsSkewedOrdinate)
{
    CHxDiagrammCtrl chart;
    // 20 °C at x = 0.010: h = 1.006 * 20 + 0.010 * (2500.9 + 1.86 * 20) = 45.50 kJ/kg; the skewed
    // ordinate is h - 2500.9 x. The plot spans 60 kJ/kg over 480 px and 0.025 kg/kg over 600 px.
    const double h = CMoistAir::GetEnthalpy(20.0, 0.010);
    ASSERT_NEAR(h, 45.50, 0.05);
    const QPointF skewed = chart.ToScreen(kPlot, 20.0, 0.010);
    EXPECT_NEAR(skewed.x(), 61 + 0.010 * 600 / 0.025, 1e-9);
    EXPECT_NEAR(skewed.y(), 540 - (h - 25.009 + 20) * 8, 1e-9);
    chart.SetSkewed(0);
    EXPECT_NEAR(chart.ToScreen(kPlot, 20.0, 0.010).y(), 540 - (h + 20) * 8, 1e-9);
}

TEST(HxDiagramm, ClippingMovesTheEndsOntoThePlotsEdges)
{
    QPointF start(100, 0), end(200, 100); // starts 60 px above the plot
    CHxDiagrammCtrl::ClipSegment(kPlot, start, end);
    EXPECT_EQ(start, QPointF(160, 60));
    QPointF from(600, 300), to(800, 500); // leaves through the right edge at x = 661
    CHxDiagrammCtrl::ClipSegment(kPlot, from, to);
    EXPECT_EQ(to, QPointF(661, 361));
}

TEST(HxDiagramm, APointWithTemperatureAndRelativeHumidityGetsItsHumidityRatio)
{
    CHxDiagrammCtrl chart;
    zustandsPunkt& point = chart.AddStatePoint();
    point.temperature = 26.0;
    point.relativeHumidity = 0.5;
    ASSERT_TRUE(chart.IsStatePointDefined(point));
    double ordinate = 0.0;
    ASSERT_TRUE(chart.CompleteStatePoint(point, ordinate));
    // At 101325 Pa: p_s(26 °C) = 3363 Pa, x = 0.622 * 1681.5 / (101325 - 1681.5) = 0.0105 kg/kg.
    EXPECT_NEAR(point.humidityRatio, 0.0105, 0.0002);
}

TEST(HxDiagramm, WhichQuantitiesDefineAPoint)
{
    CHxDiagrammCtrl chart;
    const auto point = [](double phi, double x, double h, double t, double dewPoint) {
        zustandsPunkt p;
        p.relativeHumidity = phi;
        p.humidityRatio = x;
        p.enthalpy = h;
        p.temperature = t;
        p.dewPoint = dewPoint;
        return p;
    };
    const double none = -DBL_MAX;
    EXPECT_TRUE(chart.IsStatePointDefined(point(0.5, 0.01, -1, none, none)));
    EXPECT_TRUE(chart.IsStatePointDefined(point(-1, 0.01, -1, 20, none)));
    EXPECT_TRUE(chart.IsStatePointDefined(point(-1, -1, -1, 20, 12)));
    EXPECT_FALSE(chart.IsStatePointDefined(point(-1, -1, 40, 20, none))); // enthalpy needs phi or x
    EXPECT_FALSE(chart.IsStatePointDefined(point(-1, -1, -1, 20, none)));
    EXPECT_FALSE(chart.IsStatePointDefined(point(-1, -1, -1, -50, 12)));
}

TEST(HxDiagramm, F6SwitchesBetweenSkewedAndOrthogonal)
{
    CHxDiagrammCtrl chart;
    chart.resize(700, 560);
    chart.show();
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_F6);
    EXPECT_EQ(chart.IsSkewed(), 0);
    QTest::keyClick(&chart, Qt::Key_F6);
    EXPECT_EQ(chart.IsSkewed(), 1);
}

QImage Picture(CHxDiagrammCtrl& chart, const QRectF& client = QRectF(0, 0, 900, 700))
{
    QImage image(client.size().toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    chart.Render(painter, client);
    return image;
}

TEST(HxDiagramm, OrthogonalIsenthalpsAboveThePlotLeaveTheStripBesideItEmpty)
{
    // Orthogonal, the isenthalps of 45 to 100 kJ/kg run level above the plot's top, out to
    // humidity ratios beyond its right edge. (Below the plot the last x label, 25, may reach into
    // the strip.)
    CHxDiagrammCtrl chart;
    chart.SetSkewed(0);
    const QImage image = Picture(chart);
    const QRectF plot = chart.ComputeLayout(QRectF(image.rect())).plot;
    int coloured = 0;
    for (int x = int(plot.right()) + 3; x < image.width() - 2; ++x)
        for (int y = 2; y < int(plot.bottom()); ++y)
            coloured += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(coloured, 0);
}

TEST(HxDiagramm, AStateThatCannotBePlacedHasNeitherMarkerNorLegendRow)
{
    // An unbounded temperature gives an unbounded enthalpy: no place on the chart.
    CHxDiagrammCtrl empty;
    CHxDiagrammCtrl unplaceable;
    zustandsPunkt& point = unplaceable.AddStatePoint();
    point.humidityRatio = 0.008;
    point.temperature = std::numeric_limits<double>::infinity();
    point.colour = QColor(0, 128, 0);
    EXPECT_EQ(Picture(unplaceable), Picture(empty));
    EXPECT_TRUE(Dialogs().reports.empty());
}

TEST(HxDiagramm, AStateBeyondTheChartLeavesTheTitleAndLabelsAlone)
{
    // Orthogonal, 22 °C at 50 % lies near 43 kJ/kg, just above the plot's 40, under the title.
    CHxDiagrammCtrl empty;
    CHxDiagrammCtrl beyond;
    for (CHxDiagrammCtrl* chart : {&empty, &beyond})
        chart->SetSkewed(0);
    zustandsPunkt& point = beyond.AddStatePoint();
    point.temperature = 22.0;
    point.relativeHumidity = 0.5;
    point.colour = QColor(0, 128, 0);
    point.size = 20.0f;
    const QImage with = Picture(beyond), without = Picture(empty);
    const QRectF plot = empty.ComputeLayout(QRectF(with.rect())).plot;
    const QRect above(0, 0, with.width(), int(plot.top()) - 1);
    EXPECT_EQ(with.copy(above), without.copy(above));
}

TEST(HxDiagramm, PaintsAFieldAndPointsWithoutAReport)
{
    CHxDiagrammCtrl chart;
    chart.SetHumidityLimits(0.3, 0.65, 0.004, 0.0115);
    chart.SetSetpointRange(20.0, 26.0);
    zustandsPunkt& room = chart.AddStatePoint();
    room.temperature = 24.0;
    room.relativeHumidity = 0.5;
    room.colour = QColor(40, 120, 220);
    room.name = "Raumluft 15 Uhr";
    zustandsPunkt& outside = chart.AddStatePoint();
    outside.temperature = 32.0;
    outside.dewPoint = 18.0;
    outside.colour = QColor(240, 160, 40);
    outside.name = "Außenluft";
    QImage image(900, 700, QImage::Format_RGB32);
    QPainter painter(&image);
    chart.Render(painter, QRectF(0, 0, 900, 700));
    painter.end();
    if (const char* folder = std::getenv("COOLLOAD_PICTURES"))
        image.save(QString(folder) + "/hx-chart.png");
    EXPECT_TRUE(Dialogs().reports.empty());
    EXPECT_GT(outside.humidityRatio, 0.012); // completed from its dew point
}

} // namespace
