#pragma once
// The page "Temperaturen" of the results dialog: the design day's temperatures of the page's element
// over the 24 shown hours. The set points as limits (the band between them shaded while both are
// drawn), the air and the outside temperature, and for a room the mean surface and the operative
// temperature and the inside and outside surface temperatures of the components that the user ticks
// in the grid beside the chart. Check boxes, colour buttons and the style combo are stored per level
// as on the cooling-load page; the grid's ticks live only in the page. In diagnostic mode a test
// example's published temperatures are drawn first.

#include "ChartPage.h"

#include "GridControl.h"

#include <vector>

class CQnBauteil;

/// The page's switched curves, by their switch and colour index.
enum class TempCurve : int
{
    CoolingLimit = 0,
    HeatingLimit, ///< only while the heating set point is active where the set points come from
    Air,
    Outside,
    MeanSurface, ///< a room only
    Operative,   ///< a room only
};

class KXChartDlgTemps : public ChartPage, public grid::GridListener
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12027;
    static constexpr int kComponentGrid = 1185;
    enum GridColumn : int
    {
        kCodeColumn = 0,
        kOutsideColumn,
        kInsideColumn,
    };
    /// The check box and colour button of a curve.
    static int CheckBoxOf(TempCurve curve);
    static int ColourButtonOf(TempCurve curve);

    explicit KXChartDlgTemps(QWidget* parent = nullptr);

    /// Keeps the record, offers the heating limit when its set point is active, lays the page out.
    void SetNode(CProElex* node) override;
    /// For a room the defaults of the switches (the heating limit keeps its own), then the stored state.
    void InitPage() override;
    /// The stored view state, then a push and the chart style.
    void ReloadPage() override;

    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    void OnGridNotify(grid::GridNotification& notification) override;

    /// The component grid: its columns anew.
    void SetupGrid();

    int GetSwitch(TempCurve curve) const { return m_switches[std::size_t(curve)]; }
    unsigned GetColour(TempCurve curve) const { return m_colours[std::size_t(curve)]; }
    bool IsHeatingLimitOffered() const { return m_heatingOffered; }
    /// The grid; null without the grid library.
    grid::GridControl* GetGrid() const { return m_grid; }

protected:
    void FillChart() override;
    void UpdateChartTexts() override;
    void LayoutControls(int width, int height) override;

private:
    void SyncGridRows();
    void SaveViewState();
    void LoadViewState();
    void AddSetpointCurves();
    void AddComponentCurves();
    void FillCell(grid::GridNotification& notification);
    void CommitCell(grid::GridNotification& notification);
    /// The room's components in the host's flat order; none for another level.
    std::vector<CQnBauteil*> Components() const;

    bool m_heatingOffered = false;
    std::vector<int> m_insideSurfaces;  ///< by component: 1 draws its inside surface temperature
    std::vector<int> m_outsideSurfaces; ///< by component: 1 draws its outside surface temperature
    grid::GridControl* m_grid = nullptr;
};
