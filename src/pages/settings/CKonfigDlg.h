#pragma once
// The tool dialog "Berechnungsmethode und -optionen" of a navigation page: a tab control with the
// calculation method, the calculation options, the solar settings and the humidity balance. The tabs
// shown follow the record that the page hands over first: the project sees all four, a room the
// method and the humidity balance, the levels between the method alone.
//
// Pages make it with MakeKonfigDlg(), hand it their record with SetData and toggle it with Toggle;
// the same dialog serves the project, level and room pages.

#include "CZyTabCtrl.h"
#include "ModelessBaseDlg.h"
#include "settings/BerMethodenWnd.h"
#include "settings/BerVariablenWnd.h"
#include "settings/FeuchteBilanzWnd.h"
#include "settings/SolConfigTab.h"

#include <memory>

class CKonfigDlg : public CModelessBaseDlg
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12021;
    static constexpr int kTabControl = 1072;
    /// The number under which a floating dialog's place is stored, apart from the results dialog's.
    static constexpr int kPlacementKey = 50800;

    /// The tabs in the order added.
    enum Tab : int
    {
        kMethodTab = 0,
        kVariablesTab = 1,
        kSolarTab = 2,
        kHumidityTab = 3,
    };

    explicit CKonfigDlg(QWidget* parent = nullptr);
    ~CKonfigDlg() override;

    CZyTabCtrl& GetTabs() { return m_tabs; }
    BerMethodenWnd& GetMethodTab() { return m_tabMethod; }
    BerVariablenWnd& GetVariablesTab() { return m_tabVariables; }
    FeuchteBilanzWnd& GetHumidityTab() { return m_tabHumidity; }
    SolConfigTab& GetSolarTab() { return m_tabSolar; }

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void FitToClientSize() override;
    /// Hiding first loads every control from the record, so that an edit not yet taken over cannot
    /// keep the dialog open.
    void ShowDlg(ShowCommand command) override;
    int GetPlacementKey() const override { return kPlacementKey; }
    void OnShowWindow(bool shown) override;
    void OnSize(int width, int height) override;

protected:
    void BuildControls() override;

private:
    void CreatePages();
    void ShowTabsByRecord();

    CZyTabCtrl m_tabs;
    BerMethodenWnd m_tabMethod;
    BerVariablenWnd m_tabVariables;
    FeuchteBilanzWnd m_tabHumidity;
    SolConfigTab m_tabSolar;
};

/// The configuration dialog of a page, without a parent window (a page's tool-dialog factory).
std::unique_ptr<CModelessBaseDlg> MakeKonfigDlg();
