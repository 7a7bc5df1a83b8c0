/*
 * Hosts four settings tabs in one tool dialog and shows those that fit the record it was handed.
 * Initialisation creates the pages, picks the visible ones by the record's key, passes the record
 * to the tabs and then loads the controls. Later loads pass the record on again before the pages
 * read, and a save goes straight to the tab control. A size change places the tabs and the close
 * button and derives the dialog's preferred and minimum size from the pages.
 */
#include "settings/CKonfigDlg.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"
#include "settings/RecordKeys.h"
#include "settings/SettingsFields.h"

#include "CProElex.h"

#include <QPushButton>

#include <algorithm>

namespace {

// Sizes at 96 dpi, pixels.
constexpr int kPreferredWidth = 804;
constexpr int kPreferredHeight = 215;
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 185;
constexpr int kMargin = 11;
constexpr int kGap = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

constexpr int kCloseButton = 1;

/// The tab captions in the order of the tabs.
constexpr const char* kCaptions[] = {"Berechnungsmethode", "Berechnungsoptionen", "Solare Berechnung",
                                     "Feuchtebilanzoptionen"};

/// Which tabs a record shows: the project all, a room the method and the humidity balance, the
/// levels between the method alone.
struct TabsOfRecord
{
    std::string_view key; ///< empty: any other record
    bool shown[4];
};

// The first match wins, so the entry with the empty key has to stay last; further up it would
// catch the project and the rooms too. A missing record also ends there and shows the method
// alone. The four flags follow the order of the Tab enumerators.
constexpr TabsOfRecord kTabsOfRecord[] = {
    {KX_BUILDING, {true, true, true, true}},
    {KX_RAUM, {true, false, false, true}},
    {{}, {true, false, false, false}},
};

bool IsProject(const CProElex* record)
{
    return record && record->GetKey() == KX_BUILDING;
}

} // namespace

CKonfigDlg::CKonfigDlg(QWidget* parent) : CModelessBaseDlg(kTemplateId, parent), m_tabs(this)
{
    m_resizable = false;
    // Starting values: OnSize replaces all four with sizes taken from the pages once it runs with
    // a record and a window.
    m_preferredClientWidth = ScaledRound(kPreferredWidth);
    m_preferredClientHeight = ScaledRound(kPreferredHeight);
    m_minimumWidth = ScaledRound(kMinimumWidth);
    m_minimumHeight = ScaledRound(kMinimumHeight);
}

// Members are destroyed in reverse order, so the pages go before m_tabs, whose children they are,
// and Qt finds none of them left to delete.
CKonfigDlg::~CKonfigDlg() = default;

void CKonfigDlg::BuildControls()
{
    SetControlId(m_tabs, kTabControl);
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    SetControlId(*close, kCloseButton);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
}

bool CKonfigDlg::OnInitDialog()
{
    const bool result = CModelessBaseDlg::OnInitDialog();
    SetHelpId(*this, kPlacementKey);
    // The order counts: visibility is set by page index and needs the pages to exist, and the
    // pages get their record before they are initialised and loaded.
    CreatePages();
    ShowTabsByRecord();
    // The template number fills the upper 16 bits and the control number the lower: 12021 * 65536
    // + 1072 = 787809328.
    SetHelpId(m_tabs, kTemplateId * 65536 + kTabControl);
    if (CProElex* record = GetData())
        m_tabs.SetNode(record);
    m_tabs.InitPages();
    UpdateData(false);
    return result;
}

void CKonfigDlg::CreatePages()
{
    // Must keep the order of kCaptions and of the Tab enumerators, because captions and visibility
    // are both assigned by position.
    KXZYTabPage* const tabs[] = {&m_tabMethod, &m_tabVariables, &m_tabSolar, &m_tabHumidity};
    for (std::size_t tab = 0; tab < std::size(tabs); ++tab) {
        tabs[tab]->Create(&m_tabs);
        // A page is a plain child of the tabs, whatever its dialog base made of it.
        tabs[tab]->setWindowFlags(Qt::Widget);
        m_tabs.AddPage(tabs[tab], true, Tr(kCaptions[tab], Translations()));
    }
}

void CKonfigDlg::ShowTabsByRecord()
{
    const CProElex* record = GetData();
    const std::string_view key = record ? std::string_view(record->GetKey()) : std::string_view();
    for (const TabsOfRecord& entry : kTabsOfRecord) {
        if (!entry.key.empty() && entry.key != key)
            continue;
        for (int tab = kMethodTab; tab <= kHumidityTab; ++tab)
            m_tabs.SetPageVisible(tab, entry.shown[tab]);
        return;
    }
}

void CKonfigDlg::DoDataExchange(DataExchange& exchange)
{
    CModelessBaseDlg::DoDataExchange(exchange);
    // An exchange that comes before CreatePages has nothing to move.
    if (m_tabs.GetPageCount() == 0)
        return;
    if (exchange.IsLoading()) {
        // Handed on at each load, because SetData may have brought another record since; a null
        // record leaves the tabs with the node they had.
        if (CProElex* record = GetData())
            m_tabs.SetNode(record);
        m_tabs.UpdateData(false);
        return;
    }
    // A page whose check fails has shown its message and keeps its edit.
    m_tabs.UpdateData(true);
}

void CKonfigDlg::ShowDlg(ShowCommand command)
{
    if (command == ShowCommand::Hide && HasWindow())
        UpdateData(false);
    CModelessBaseDlg::ShowDlg(command);
}

void CKonfigDlg::FitToClientSize()
{
    CModelessBaseDlg::FitToClientSize();
}

void CKonfigDlg::OnShowWindow(bool shown)
{
    CModelessBaseDlg::OnShowWindow(shown);
    if (!shown || !HasWindow())
        return;
    UpdateData(false);
    setWindowTitle(
        Tr(IsProject(GetData()) ? "Berechnungsmethode und -optionen" : "Berechnungsmethode", Translations()));
    // Laying out refreshes the preferred and minimum sizes from the pages, so it comes before the
    // dialog is fitted to its client size.
    if (width() > 0 && height() > 0)
        OnSize(width(), height());
    FitToClientSize();
}

void CKonfigDlg::OnSize(int width, int height)
{
    CModelessBaseDlg::OnSize(width, height);
    if (!GetData() || !HasWindow())
        return;
    const CScaleHelper& scale = ScaleHelper();
    QWidget* close = GetDlgItem(kCloseButton);
    // The size hint wins where a translated caption or a larger font needs more than the scaled
    // default size.
    const int h = std::max(scale.Scale(kButtonHeight), close ? close->sizeHint().height() : 0);
    const int w = std::max(scale.Scale(kButtonWidth), close ? close->sizeHint().width() : 0);
    MoveDlgItem(this, kCloseButton, width - kMargin - w, height - kMargin - h, w, h);
    // Docked, the tabs reach down to the bottom margin; floating, they stop above the button row.
    // With a height of 215 and a button of 23, the bottom is 204 or 174.
    const int bottom = IsDocked() ? height - kMargin : height - kMargin - kGap - h;
    m_tabs.setGeometry(kMargin, kMargin, std::max(0, width - 2 * kMargin), std::max(0, bottom - kMargin));
    const QSize pages = m_tabs.GetPreferredSize();
    // Has to add what the tab geometry above takes off, or a dialog of the preferred size would
    // cut its pages: 22 docked, 23 + 22 + 7 = 52 floating with a button of 23.
    const int extra = IsDocked() ? 2 * kMargin : h + 2 * kMargin + kGap;
    m_preferredClientWidth = m_minimumWidth = pages.width() + 2 * kMargin;
    m_preferredClientHeight = m_minimumHeight = pages.height() + extra;
}

std::unique_ptr<CModelessBaseDlg> MakeKonfigDlg()
{
    return std::make_unique<CKonfigDlg>();
}
