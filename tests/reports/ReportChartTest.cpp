// A chart of a report through a chart control that draws its curves as plain lines: the bitmap is
// written at three times the window's size, handed to the host's temporary files and named in the
// chart node with its heading and information lines.

#include "ReportProject.h"

#include "LevelLoadsReport.h"
#include "ReportChart.h"
#include "ReportFrame.h"

#include "ModuleTranslation.h"
#include "PrintJob.h"

#include "ChartControl.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

/// Draws each series as a polyline over x 1 … 24, the y axis from 0 to its largest value.
class LineChart final : public QWidget, public chart::ChartControl
{
public:
    // The control needs a parent widget, which deletes it as Qt does with its children, so no code
    // here frees it.
    explicit LineChart(QWidget* parent) : QWidget(parent) {}

    QWidget* Widget() override { return this; }
    void SetChartType(chart::ChartType) override {}
    void SetLineColor1(unsigned) override {}
    void SetLineColor2(unsigned) override {}
    void SetLineWeight1(int) override {}
    void SetLineWeight2(int) override {}
    void SetWindowColor(unsigned) override {}
    void SetInfoColor(unsigned) override {}
    void SetFont(int, const QString&, chart::TextStyle, chart::TextKind) override {}
    // Of all the settings only the header and the series are kept, so a style read back is 0
    // whatever SetAxisStyle received, and extents and scales come back default-made.
    unsigned GetAxisStyle(unsigned) const override { return 0; }
    void SetAxisStyle(unsigned) override {}
    void SetDisplaySetting(chart::DisplaySetting, int) override {}
    void RecalculateLayout() override {}
    void SetAxisText(unsigned, const QString&) override {}
    void SetAxisFormatString(unsigned, const std::string&) override {}
    void SetHeaderText(chart::TextPosition, const QString& text) override { header = text; }
    void AddLegendItem(const QString&, unsigned) override {}
    void SetLegendVisible(bool) override {}
    void SetLegendAutoHide(int, int) override {}
    void PurgeLegend() override {}
    // The index returned is the position in series, which AddDataPoint uses as its subscript: the
    // first series after a purge gets 0, the second 1.
    int AddDataSeries(const QString&, unsigned, chart::SeriesLine, unsigned) override
    {
        series.emplace_back();
        return int(series.size()) - 1;
    }
    void AddDataPoint(const chart::DataPoint& point, int index) override
    {
        // The index is not checked, so it must come from AddDataSeries since the last purge.
        series[std::size_t(index)].push_back(point);
    }
    void PurgeSeries() override { series.clear(); }
    chart::DataExtents GetExtents() const override { return {}; }
    void SetAxisScale(unsigned, double, double) override {}
    void SetScaleStep(unsigned, double, double) override {}
    chart::AxisScale GetAxisScale(unsigned) const override { return {}; }
    // Gives a white image without any curve, since only paintEvent draws them. Curves in a picture
    // must therefore come from painting the widget itself.
    QImage RenderToImage(const QSize& size) const override
    {
        // A new QImage has undefined pixels until it is filled.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    // Holds the text of the last SetHeaderText call, whichever position it was meant for.
    QString header;
    std::vector<std::vector<chart::DataPoint>> series;

protected:
    // The scale is fixed: 30 pixels per hour and 10 units per pixel, upwards from the bottom edge.
    // Hour 24 lies at x 720, within a width of 743, and a load of 2500 lies 250 pixels above the
    // bottom. A series with fewer than two points draws nothing, because each line joins a point
    // to the one before it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawText(10, 20, header);
        for (const auto& points : series)
            for (std::size_t i = 1; i < points.size(); ++i)
                painter.drawLine(QPointF(points[i - 1].x * 30, height() - points[i - 1].y / 10),
                                 QPointF(points[i].x * 30, height() - points[i].y / 10));
    }
};

TEST(ReportChartExport, WritesASharpBitmapAndNamesItInTheChartNode)
{
    ReportProject project;
    LineChart* drawn = nullptr;
    // The factory keeps a second pointer to the control, so the test can read what Export put into
    // it. The pointer is borrowed from the parent widget.
    ReportChart chart([&](QWidget& parent) { return drawn = new LineChart(&parent); });
    ReportChartPlan plan;
    plan.texts.header = "Lastverlauf";
    plan.series.push_back({"Kühllast", 0xFF0000, {}, true});
    // The series starts with no load, so this hour is its only peak. Index 13 is the fourteenth
    // hour, shown as 14 in standard time and as 15 with the hour of summer time, which is position
    // 14 of the points counted from x 1.
    plan.series[0].values[13] = 2500.0f;
    plan.title = "Kühllast: Lastverlauf";
    plan.infoLines = {"max. Kühllast 2500 W (15Uhr)"};
    CDataTree sheet;

    chart.Export(sheet, plan, &project.Building());

    // The pointer is set only when the chart calls the factory. The assertion ends the test before
    // a null pointer or a missing series is read.
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->series.size(), 1u);
    ASSERT_EQ(drawn->series[0].size(), 24u);
    EXPECT_EQ(drawn->series[0][14].x, 15.0); // calculation hour 13 at the shown hour 15 (summer time)
    EXPECT_EQ(drawn->series[0][14].y, 2500.0);
    const CDataTree& node = sheet.GetChild(0);
    EXPECT_EQ(*node.FindValue("CHART_TITLE"), "Kühllast: Lastverlauf");
    const std::filesystem::path file = *node.FindValue("VAR_GRAFIK");
    // Only the start of the name and its extension are compared, not what lies between.
    EXPECT_TRUE(file.filename().string().starts_with("KXKL"));
    EXPECT_EQ(file.extension(), ".bmp");
    // Reading the file back also proves it is a valid bitmap: an unreadable one gives an empty
    // image, not one of 2229 by 1500 pixels.
    EXPECT_EQ(QImage(QString::fromStdString(file.string())).size(), QSize(743 * 3, 500 * 3));
    ASSERT_EQ(node.GetChildCount(), 1u);
    EXPECT_EQ(*node.GetChild(0).FindValue("CHART_INFO"), "max. Kühllast 2500 W (15Uhr)");
    // The document must know exactly this one file, because its clean-up in the next step is what
    // deletes the bitmap.
    EXPECT_EQ(project.Document().TemporaryFiles(), std::vector<std::filesystem::path>{file});
    project.Document().RemoveTemporaryFiles();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ReportChartExport, TheLevelSheetShowsItsChartsOnAPageOfTheirOwn)
{
    ReportProject project;
    project.Building().m_humidityKonfig.enabled = 1;
    CProElement& storey = project.First(ElementType::Storey);
    HourlyLoadResults& results = project.Results(storey);
    // The load climbs from 1000 to 2100 twice a day and falls back at index 12, so the curve has
    // slopes and a steep drop. On the control's scale it runs between 100 and 210 pixels above the
    // bottom.
    for (std::size_t h = 0; h < 24; ++h)
        results[ResultArray::CoolingLoad][h] = float(1000.0 + 100.0 * double(h % 12));
    ReportChart chart([](QWidget& parent) { return new LineChart(&parent); });
    auto engine = CPrintEngine::newInstance(ModuleTranslation());
    SetReportLayout(*engine, kLevelLoadsLayout);
    CDataTree root;

    PrintLevelSummary(*engine, root, chart, project.Building(), storey, ReportProject::LevelRecord(storey),
                      "Kühllast: Geschoss");

    auto job = print::PrintJob::FromEngine(*engine);
    // The error is taken out of the variant only when the assertion fails. Taken out of a good job
    // it would throw.
    ASSERT_TRUE(std::holds_alternative<print::PrintJob>(job)) << std::get<print::LayoutError>(job).ToText();
    const auto& pages = std::get<print::PrintJob>(job);
    ASSERT_EQ(pages.PageCount(), 3); // the table, two charts, the third chart
    // Pages count from 0, so this is the second one, with the first two charts.
    const QImage page = pages.RenderPage(1, 100);
    // The page is saved for viewing only when the environment variable names a folder; the checks
    // do not depend on it.
    if (const char* folder = std::getenv("COOLLOAD_REPORT_PAGES"))
        page.save(QString(folder) + "/Abschnitte-Diagramme.png");
    // Each pixel darker than mid-grey adds one, as the comparison yields 0 or 1. A blank page
    // would give 0.
    int dark = 0; // the curves' pixels
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 200);
    // This comes after the rendering, because the tree names the chart pictures by their file
    // paths.
    project.Document().RemoveTemporaryFiles();
}

} // namespace
