#pragma once
// The page "Feuchtebilanz" of the results dialog, shown while the humidity balance applies: for a
// room, at the user's choice, the room air's humidity ratio between its limits and the saturation
// line, its relative humidity between its limits, or the moisture to remove (positive) and to add
// (negative) over the shown hours; for the other levels the moisture to remove and to add apart. Two
// fields show the day's largest moisture to remove and to add. Only the chart style is stored, per
// level; the display mode lives in the page (a new page starts with the humidity ratio).

#include "ChartPage.h"

class KXChartDlgFeuchte : public ChartPage
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12039;
    /// The radio group of the display mode, in mode order.
    static constexpr int kFirstModeButton = 1253;
    static constexpr int kMostToRemove = 1250; ///< read only, g/h
    static constexpr int kMostToAdd = 1249;    ///< read only, g/h, as a magnitude

    enum Mode : int
    {
        kHumidityRatio = 0,
        kRelativeHumidity,
        kMoistureFlows,
    };

    explicit KXChartDlgFeuchte(QWidget* parent = nullptr);

    void SetNode(CProElex* node) override;
    /// A missing record is reported; with one, the stored style.
    void InitPage() override;
    /// The stored chart style, then a push and the style.
    void ReloadPage() override;

    void DoDataExchange(DataExchange& exchange) override;

    int GetMode() const { return m_mode; }

protected:
    void BuildControls() override;
    void FillChart() override;
    void UpdateChartTexts() override;
    void LayoutControls(int width, int height) override;

private:
    void AddHumidityRatioCurves();
    void AddRelativeHumidityCurves();
    void ShowDayExtremes();

    int m_mode = kHumidityRatio;
};
