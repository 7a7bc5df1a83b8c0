#pragma once
// The chart control as a widget. It keeps its state, lays out and paints on every paint event, and
// names the point under the mouse in a small box.

#include "ChartControl.h"
#include "ChartPainter.h"
#include "ChartState.h"

#include <QWidget>

#include <optional>

namespace chart {

class ChartWidget final : public QWidget, public ChartControl
{
    Q_OBJECT

public:
    explicit ChartWidget(QWidget* parent);

    QWidget* Widget() override { return this; }

    void SetChartType(ChartType type) override;
    void SetLineColor1(unsigned colour) override;
    void SetLineColor2(unsigned colour) override;
    void SetLineWeight1(int pixels) override;
    void SetLineWeight2(int pixels) override;
    void SetWindowColor(unsigned colour) override;
    void SetInfoColor(unsigned colour) override;
    void SetFont(int pointSize, const QString& face, TextStyle style, TextKind kind) override;
    unsigned GetAxisStyle(unsigned axis) const override;
    void SetAxisStyle(unsigned styleWithAxisCode) override;
    void SetDisplaySetting(DisplaySetting setting, int value) override;
    void RecalculateLayout() override;

    void SetAxisText(unsigned axis, const QString& text) override;
    void SetAxisFormatString(unsigned axis, const std::string& printfFormat) override;
    void SetHeaderText(TextPosition position, const QString& text) override;

    void AddLegendItem(const QString& name, unsigned colour) override;
    void SetLegendVisible(bool visible) override;
    void SetLegendAutoHide(int maxWidthPercent, int maxHeightPercent) override;
    void PurgeLegend() override;

    int AddDataSeries(const QString& name, unsigned colour, SeriesLine line, unsigned bandColour) override;
    void AddDataPoint(const DataPoint& point, int series) override;
    void PurgeSeries() override;
    DataExtents GetExtents() const override;

    void SetAxisScale(unsigned axis, double minimum, double maximum) override;
    void SetScaleStep(unsigned axis, double firstStep, double secondStep) override;
    AxisScale GetAxisScale(unsigned axis) const override;

    QImage RenderToImage(const QSize& size) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// The axis that the code names; null for another code.
    AxisState* Axis(unsigned axis);
    const AxisState* Axis(unsigned axis) const;
    void Changed();

    ChartState m_state;
    std::optional<PointHit> m_hit; ///< the point under the mouse
};

} // namespace chart
