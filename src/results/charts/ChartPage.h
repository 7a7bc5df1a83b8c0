#pragma once
// What the three chart pages of the results dialog share: the chart and its look, the chart-style
// combo, the curve switches with their colour buttons and "Farben zurücksetzen", the view states in
// the building's store, the rebuild of the curves on every push of values, curves over the shown
// hours, and the rule that a very small page keeps its layout.
//
// A page lists its switched curves once (CurveSwitch, indexed by the page's own curve numbers) and
// builds its curves, texts and layout; everything else it takes from here.

#include "KXZYTabPage.h"

#include "ChartControl.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ColourButton;
class DataExchange;
class KXGebDaten;
class QComboBox;

/// A curve that the user switches on and colours.
struct CurveSwitch
{
    int checkBox;
    int colourButton;
    const char* text; ///< of the check box, translated when the page initialises
    int defaultSwitch;
    unsigned defaultColour; ///< 0xBBGGRR
};

/// Where a page keeps its switches with the chart style, and its colours, each in its field order.
struct SwitchStateLayout
{
    std::string_view stateKey;
    std::span<const int> stateFields;
    std::string_view coloursKey;
    std::span<const int> colourFields;
};

class ChartPage : public KXZYTabPage
{
    Q_OBJECT

public:
    static constexpr int kStyleCombo = 1048;
    static constexpr int kResetColours = 1281;
    // Below both, a size changes nothing; above either, the layout takes at least these.
    static constexpr int kSmallestWidth = 400;
    static constexpr int kSmallestHeight = 200;

    /// The chart; null without the chart library.
    chart::ChartControl* GetChart() const { return m_chart; }

protected:
    /// The style entry that the combo shows first: bars (the first entry) or points with lines (the last).
    enum class FirstStyle
    {
        Bars,
        PointsWithLines,
    };
    /// The legend hides while it would take more than these shares of the chart's width and height (%).
    struct LegendLimits
    {
        int width, height;
    };
    ChartPage(int templateId, std::span<const CurveSwitch> curves, FirstStyle firstStyle, LegendLimits legend,
              QWidget* parent);

    /// Adds the record's curves to the emptied chart; called only with a record and a chart.
    virtual void FillChart() = 0;
    virtual void UpdateChartTexts() = 0;
    /// Places the controls for a client size of at least 400 x 200.
    virtual void LayoutControls(int width, int height) = 0;
    /// Makes the chart; the chart library's, or one that a test gives.
    virtual chart::ChartControl* MakeChart();

    const CTranslationModule& Translations() const override;
    /// The curves' check boxes and colour buttons, the reset button and the style combo.
    void BuildControls() override;
    /// The diagnostic flag, the style combo, the chart's look and the buttons' colours.
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;
    /// Escape and Enter end here: neither closes the results dialog.
    void keyPressEvent(QKeyEvent* event) override;
    /// Shown: the stored state again, then a pull and a push.
    void showEvent(QShowEvent* event) override;

    /// The chart's look, made first when there is none. The chart type is that of the combo's entry.
    void SetupChartLook();
    /// Empties the chart and builds the curves and texts again; only with a record and a chart.
    void RefreshChart(bool redraw);
    void LayoutForCurrentSize();
    /// A pull, the chart type of the combo's entry, a push.
    void OnChartStyleChanged();

    // Curves
    void ExchangeSwitches(DataExchange& exchange);
    void ApplyColoursToButtons();
    /// A curve with its legend item: point k at x = k + 1 holds the value of calculation hour
    /// DisplayHourToCalcHour(k).
    void AddDayCurve(const QString& name, unsigned colour, chart::SeriesLine line, unsigned band,
                     const std::function<double(int hour)>& value);
    /// The same with the values of calculation hours 0 … 23; nothing when fewer than 24.
    template <class Values>
    void AddDayCurve(const QString& name, unsigned colour, chart::SeriesLine line, const Values& values,
                     double factor = 1.0)
    {
        if (values.size() >= 24)
            AddDayCurve(name, colour, line, chart::kNoBand,
                        [&](int hour) { return double(values[std::size_t(hour)]) * factor; });
    }

    void SaveSwitchState(const SwitchStateLayout& layout);
    /// The stored switches, style and colours; what is not stored stays.
    void LoadSwitchState(const SwitchStateLayout& layout);

    // Stored state at the record's level; nothing without a record.
    std::string StoredState(std::string_view key) const;
    void StoreState(std::string_view key, const std::string& text);
    /// Selects a stored style entry; an index outside the entries leaves the selection.
    void SelectStyle(int index);
    int StyleIndex() const;

    /// The panel beside the chart, scaled and grown to its controls, so that no text is clipped.
    struct PanelMetrics
    {
        int margin, gap, row, heading, buttonWidth, width, combo;
    };
    /// With check boxes that stand one margin right of the panel's edge, or at it.
    PanelMetrics Metrics(bool indentedBoxes) const;

    bool IsRoom() const;
    KXGebDaten* Building() const;

    bool m_diagnostic = false;
    chart::ChartControl* m_chart = nullptr; ///< a child of the page
    QComboBox* m_styleCombo = nullptr;
    std::vector<int> m_switches;     ///< by curve, 0 or 1
    std::vector<unsigned> m_colours; ///< by curve

private:
    void FillStyleCombo();
    ColourButton* Button(std::size_t curve) const;
    void OnColourChanged();
    void OnResetColours();

    std::span<const CurveSwitch> m_curves;
    FirstStyle m_firstStyle;
    LegendLimits m_legend;
};
