/*
 * Turns a chart plan into a bitmap file and a node of the report tree that names it. Export()
 * makes the node and ExportInto() fills it: it picks a temporary file name, lets Draw() render the
 * hidden chart control into it and then writes title, path and information lines, or the failure
 * texts. The control is reused from plan to plan, so Draw() resets it each time.
 */
#include "ReportChart.h"

#include "ReportFrame.h"

#include "CDataTree.h"
#include "CQnDocument.h"
#include "FormatText.h"
#include "LateControls.h"
#include "TempFiles.h"
#include "charts/ChartSetup.h"

#include <QImage>
#include <QWidget>

#include <filesystem>

namespace {

// The report look of a chart: its type and legend, with its texts and formats.
void ApplyLook(chart::ChartControl& chart, const ReportChartPlan& plan)
{
    const ReportChartTexts& texts = plan.texts;
    SetupReportChart(&chart, plan.type, plan.legend, 0, 0);
    SetChartTexts(&chart, QString::fromStdString(texts.xTitle), QString::fromStdString(texts.yTitle),
                  QString::fromStdString(texts.header), texts.xFormat, texts.yFormat);
}

// One curve at the shown hours 1 … 24, each with the value of its calculation hour.
void AddSeries(chart::ChartControl& chart, const ReportChartSeries& series, const KXGebDaten* building)
{
    AddHourlyChartSeries(&chart, building, std::span<const float>(series.values), {},
                         QString::fromStdString(series.name), series.colour, series.yAxisStyle);
}

} // namespace

// The control is created inside a window that never appears on screen. m_chart does not own it; it
// may be null, which ExportInto() checks before drawing.
ReportChart::ReportChart(Factory factory) : m_window(std::make_unique<QWidget>())
{
    m_window->setAttribute(Qt::WA_DontShowOnScreen);
    m_chart = factory ? factory(*m_window) : CreateChart(*m_window);
}

// Defined here, where QWidget is a complete type, as the unique_ptr needs it to delete the window;
// the header only declares the class.
ReportChart::~ReportChart() = default;

void ReportChart::Export(CDataTree& parent, const ReportChartPlan& plan, const KXGebDaten* building)
{
    ExportInto(parent.AddChild(), plan, building);
}

void ReportChart::ExportInto(CDataTree& node, const ReportChartPlan& plan, const KXGebDaten* building)
{
    const std::filesystem::path path = UniqueTempFileName(kChartFilePrefix, kChartFileSuffix);
    // The order of the tests matters: Draw() uses m_chart without checking it, so the null test
    // has to come first.
    if (path.empty() || !m_chart || !Draw(plan, building, path.string())) {
        WriteFailure(node, plan);
        return;
    }
    if (!std::filesystem::exists(path))
        return;
    // The document is told of the file as a temporary one; without a document the node still gets
    // the path.
    if (CQnDocument* document = ReportDocument())
        document->AddTemporaryFile(path);
    node.AddValue(plan.titleKey, plan.title);
    node.AddValue("VAR_GRAFIK", path.string());
    for (const std::string& line : plan.infoLines)
        node.AddChild().AddValue("CHART_INFO", line);
}

bool ReportChart::Draw(const ReportChartPlan& plan, const KXGebDaten* building, const std::string& path)
{
    m_chart->PurgeSeries();
    m_chart->PurgeLegend();
    ApplyLook(*m_chart, plan);
    for (const ReportChartSeries& series : plan.series)
        AddSeries(*m_chart, series, building);
    QWidget& widget = *m_chart->Widget();
    // The size must be set before the layout is recalculated, so that the chart is arranged for
    // this plan's height and not the last one's.
    widget.setGeometry(0, 0, kReportChartWidth, plan.height);
    m_chart->RecalculateLayout();
    // Drawn at the window's size in pixels of the screen, with `scale` device pixels each.
    QImage image(QSize(kReportChartWidth, plan.height) * plan.scale, QImage::Format_RGB32);
    // With the ratio set, painting still counts in window pixels: a plan 398 high fills 2229 x
    // 1194 device pixels at scale 3. Without it the chart would cover only a ninth of the bitmap.
    image.setDevicePixelRatio(plan.scale);
    image.fill(Qt::white);
    // DrawChildren alone leaves out the window's own background, so the white fill stays behind
    // the chart.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.save(QString::fromStdString(path), "BMP");
}

void ReportChart::WriteFailure(CDataTree& node, const ReportChartPlan& plan)
{
    const std::string title = ReportText("Chart konnte nicht erzeugt werden.");
    const std::string remedy = ReportText("Abhilfe: Prüfen Sie ob genügend freier Speicher im Verzeichnis "
                                          "für Temporäre Dateien zur Verfügung steht.");
    node.AddValue(plan.titleKey, title);
    if (plan.failure == ChartFailure::WithRemedy)
        node.AddChild().AddValue("CHART_INFO", remedy);
    // The host's message always has both texts, even when HeadingOnly keeps the remedy out of the
    // report.
    if (CQnDocument* document = ReportDocument()) {
        CProElement& project = document->GetProjectElement();
        document->AddError(project, kCoolingLoadModuleId, title + "\n" + remedy, 0, nullptr, 0, 0);
        project.IncErrorCount();
    }
}

std::string ChartInfoLine(std::string_view pattern, double value, std::string_view unit, int shownHour)
{
    return ReportNumber(ReportText(pattern), {value, unit, shownHour});
}
