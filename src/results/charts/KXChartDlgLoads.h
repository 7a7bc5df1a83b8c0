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

#include "ChartPage.h"
#include "LoadCurves.h"

class KXChartDlgLoads : public ChartPage
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12028;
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

    void DoDataExchange(DataExchange& exchange) override;

    int GetSwitch(LoadCurve curve) const { return m_switches[std::size_t(curve)]; }
    unsigned GetColour(LoadCurve curve) const { return m_colours[std::size_t(curve)]; }
    bool IsHumidityOn() const { return m_humidityOn; }

protected:
    void BuildControls() override;
    void FillChart() override;
    void UpdateChartTexts() override;
    void LayoutControls(int width, int height) override;

private:
    void UpdateHumidityState();
    void ShowControlsByLevel();
    void SaveViewState();
    void LoadViewState();

    bool m_humidityOn = false;
};
