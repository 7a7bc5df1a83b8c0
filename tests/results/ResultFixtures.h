#pragma once
// What the tests of the result pages stand on: an open project whose records the module's classes
// make, with the building, one dwelling and a room; a chart that notes the curves a page adds while
// the chart library draws them; and a grid that stands in for the grid library.

#include "ChartControl.h"
#include "GridControl.h"
#include "StandInGrid.h"
#include "TestPictures.h"

#include "records/HourlyLoadResults.h"

#include <QTableWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CProElement;
class CQnDocument;
class HostRegistry;
class KXGebDaten;
class KXRaumDaten;
class KXZoneDaten;

/// The registry of the module's record classes.
HostRegistry& ResultRegistry();

/// A project as the host holds it, open while the object lives: the building record (daylight
/// saving on, one hour) and a room "Büro 1.01" of 20 m². The previous document comes back at the end.
class ResultProject
{
public:
    ResultProject();
    /// Opens a project file instead; the test fails when it does not load.
    explicit ResultProject(const std::filesystem::path& file);
    ~ResultProject();
    ResultProject(const ResultProject&) = delete;
    ResultProject& operator=(const ResultProject&) = delete;

    CQnDocument& Document() const { return *m_document; }
    KXGebDaten& Building() const;
    /// The first room's record, and the dwelling's.
    KXRaumDaten& Room() const;
    KXZoneDaten& Dwelling() const;
    /// Saves the project and opens the saved file in its place.
    void SaveAndReopen();

private:
    void Open(std::unique_ptr<CQnDocument> document);

    CQnDocument* m_document = nullptr;
    std::unique_ptr<CQnDocument> m_previous;
    bool m_open = false;
};

/// Sets one hourly array: value(h) for the calculation hours 0 … 23.
void SetHours(HourlyLoadResults& results, ResultArray array, const std::function<double(int)>& value);

/// A curve as the page added it.
struct NotedSeries
{
    QString name;
    unsigned colour = 0;
    chart::SeriesLine line = chart::SeriesLine::Thin;
    unsigned band = chart::kNoBand;
    std::vector<chart::DataPoint> points;
};

/// The chart library's chart, with a note of each curve and legend item that a page adds.
class NotingChart final : public chart::ChartControl
{
public:
    /// The library's chart as a child of the parent; null inside when the library is missing.
    explicit NotingChart(QWidget& parent);

    bool Loaded() const { return m_chart != nullptr; }
    std::vector<NotedSeries> series;
    std::vector<QString> legend;
    chart::ChartType type = chart::ChartType::Lines;
    /// The curve of a name; null when there is none.
    const NotedSeries* Find(const QString& name) const;

    QWidget* Widget() override { return m_chart->Widget(); }
    void SetChartType(chart::ChartType t) override { type = t, m_chart->SetChartType(t); }
    void SetLineColor1(unsigned c) override { m_chart->SetLineColor1(c); }
    void SetLineColor2(unsigned c) override { m_chart->SetLineColor2(c); }
    void SetLineWeight1(int p) override { m_chart->SetLineWeight1(p); }
    void SetLineWeight2(int p) override { m_chart->SetLineWeight2(p); }
    void SetWindowColor(unsigned c) override { m_chart->SetWindowColor(c); }
    void SetInfoColor(unsigned c) override { m_chart->SetInfoColor(c); }
    void SetFont(int size, const QString& face, chart::TextStyle style, chart::TextKind kind) override
    {
        m_chart->SetFont(size, face, style, kind);
    }
    unsigned GetAxisStyle(unsigned axis) const override { return m_chart->GetAxisStyle(axis); }
    void SetAxisStyle(unsigned style) override { m_chart->SetAxisStyle(style); }
    void SetDisplaySetting(chart::DisplaySetting s, int v) override { m_chart->SetDisplaySetting(s, v); }
    void RecalculateLayout() override { m_chart->RecalculateLayout(); }
    void SetAxisText(unsigned axis, const QString& text) override { m_chart->SetAxisText(axis, text); }
    void SetAxisFormatString(unsigned axis, const std::string& f) override
    {
        m_chart->SetAxisFormatString(axis, f);
    }
    void SetHeaderText(chart::TextPosition p, const QString& text) override
    {
        m_chart->SetHeaderText(p, text);
    }
    void AddLegendItem(const QString& name, unsigned colour) override;
    void SetLegendVisible(bool visible) override { m_chart->SetLegendVisible(visible); }
    void SetLegendAutoHide(int w, int h) override { m_chart->SetLegendAutoHide(w, h); }
    void PurgeLegend() override;
    int AddDataSeries(const QString& name, unsigned colour, chart::SeriesLine line, unsigned band) override;
    void AddDataPoint(const chart::DataPoint& point, int index) override;
    void PurgeSeries() override;
    chart::DataExtents GetExtents() const override { return m_chart->GetExtents(); }
    void SetAxisScale(unsigned axis, double low, double high) override
    {
        m_chart->SetAxisScale(axis, low, high);
    }
    void SetScaleStep(unsigned axis, double a, double b) override { m_chart->SetScaleStep(axis, a, b); }
    chart::AxisScale GetAxisScale(unsigned axis) const override { return m_chart->GetAxisScale(axis); }
    QImage RenderToImage(const QSize& size) const override { return m_chart->RenderToImage(size); }

private:
    chart::ChartControl* m_chart; ///< owned by the parent
};
