#pragma once
// The results dialog that every navigation page holds: the results of the page's element on tab
// pages, "Kühllast" for every level and, for a room, "Temperaturen", "Tabelle" and
// "Wandsimulation"; "Feuchtebilanz" and "h,x-Diagramm" while the humidity balance applies. It
// computes nothing: it creates the pages, chooses the tabs for the level, hands every page the
// record and lays the tabs out.
//
// The pages are members; a page whose window cannot be made gets no tab. Each time the dialog is shown the
// pages get the record again and reload their view states.

#include "CZyTabCtrl.h"
#include "ModelessBaseDlg.h"
#include "charts/KXChartDlgFeuchte.h"
#include "charts/KXChartDlgLoads.h"
#include "charts/KXChartDlgTemps.h"
#include "hx/KXhxDiagrammDlg.h"
#include "table/CResultFrameTab.h"
#include "wall/KXWallDynamicDlg.h"

#include <array>

class RQResultDlg : public CModelessBaseDlg
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12021;
    static constexpr int kTabControl = 1072;

    /// The tabs, by their index.
    enum Tab : int
    {
        kLoadsTab = 0,
        kTemperaturesTab,
        kTableTab,
        kWallTab,
        kHumidityTab,
        kHxTab,
        kTabCount,
    };

    explicit RQResultDlg(QWidget* parent = nullptr);
    ~RQResultDlg() override;

    /// The record again; a shown dialog hands it to its pages, and the humidity tabs follow its
    /// humidity switch.
    void SetData(CProElex* record) override;
    void OnShowWindow(bool shown) override;
    void OnSize(int width, int height) override;
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;

    /// The title for the record's level.
    void SetTitle();

    CZyTabCtrl& GetTabs() { return m_tabs; }
    KXChartDlgLoads& GetLoadsPage() { return m_loads; }
    KXChartDlgTemps& GetTemperaturesPage() { return m_temps; }
    KXChartDlgFeuchte& GetHumidityPage() { return m_humidity; }
    CResultFrameTab& GetTablePage() { return m_table; }
    QWidget* GetPage(Tab tab) { return Pages()[tab]; }
    /// Whether the tab's page has a window and is shown as a tab.
    bool IsTabVisible(Tab tab) const;

protected:
    void BuildControls() override;

private:
    /// The pages in tab order.
    std::array<QWidget*, kTabCount> Pages();
    void CreatePages();
    void ShowTabsByLevel();
    void ShowHumidityTabs();
    void SetTabVisible(Tab tab, bool visible);

    CZyTabCtrl m_tabs;
    KXChartDlgLoads m_loads;
    KXChartDlgTemps m_temps;
    CResultFrameTab m_table;
    KXWallDynamicDlg m_wall;
    KXChartDlgFeuchte m_humidity;
    KXhxDiagrammDlg m_hx;
    /// The index of each slot's page in the tab control; -1 for a page that has no tab.
    std::array<int, kTabCount> m_pageIndex;
};
