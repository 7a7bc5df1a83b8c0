#pragma once
// The page "Kühllast" of the results dialog, the one tab of every level: the design day's loads of
// the page's element as curves over the 24 shown hours. Check boxes choose the curves (dry cooling
// and heating, with the humidity balance also the latent and total loads, and the five internal
// gains), colour buttons their colours and a combo the chart style. These choices are kept per level
// in the building's view-state store: all rooms share one, sections, storeys and dwellings another,
// the building a third. In diagnostic mode a test example's published curves are drawn first.
//
// Every push of values to the controls rebuilds the curves from the record and stores the view
// state; the page keeps no results of its own.

#include "KXZYTabPage.h"
#include "LoadCurves.h"
#include "LoadsViewState.h"

#include "ChartControl.h"

#include <array>

class ColourButton;
class QComboBox;

class KXChartDlgLoads : public KXZYTabPage
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12028;
    static constexpr int kStyleCombo = 1048;
    static constexpr int kResetColours = 1281;
    /// The check box and colour button of a curve.
    static int CheckBoxOf(LoadCurve curve);
    static int ColourButtonOf(LoadCurve curve);

    explicit KXChartDlgLoads(QWidget* parent = nullptr);

    /// Keeps the record and lays the controls out for it.
    void SetNode(CProElex* node) override;
    /// The per-level defaults (dry cooling on; dry heating on except for a room), then the stored state.
    void InitPage() override;
    /// The stored view state, then a push and the chart style.
    void ReloadPage() override;

    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;

    /// The chart; null without the chart library.
    chart::ChartControl* GetChart() const { return m_chart; }
    int GetSwitch(LoadCurve curve) const { return m_state.switches[int(curve)]; }
    unsigned GetColour(LoadCurve curve) const { return m_state.colours[int(curve)]; }
    bool IsHumidityOn() const { return m_humidityOn; }

protected:
    /// Makes the chart; the chart library's, or one that a test gives.
    virtual chart::ChartControl* MakeChart();
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupChartLook();
    void FillStyleCombo();
    void RefreshChart(bool redraw);
    void FillChart();
    void UpdateChartTexts();
    void UpdateHumidityState();
    void ShowControlsByLevel();
    void LayoutControls(int width, int height);
    void SaveViewState();
    void LoadViewState();
    void ApplyColoursToButtons();
    void SetDefaultColours();

    void OnColourChanged();
    void OnResetColours();
    void OnChartStyleChanged();

    ColourButton* Button(int curve) const;
    bool IsRoom() const;

    bool m_diagnostic = false;
    chart::ChartControl* m_chart = nullptr; ///< a child of the page
    QComboBox* m_styleCombo = nullptr;
    LoadsViewState m_state; ///< the switches and colours; the style index is the combo's
    bool m_humidityOn = false;
};
