#include "RQResultDlg.h"

#include "ResultRecords.h"

#include "CProElex.h"
#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"
#include "settings/RecordKeys.h"

#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

struct TabText
{
    const char* caption;
    const char* failure; ///< shown, untranslated, when the page cannot be created
};
constexpr TabText kTabTexts[RQResultDlg::kTabCount] = {
    {"Kühllast", "KXChartDlgLoads could not be created."},
    {"Temperaturen", "KXChartDlgTemps could not be created."},
    {"Tabelle", "CResultFrameTab could not be created."},
    {"Wandsimulation", "KXWallDynamicDlg could not be created."},
    {"Feuchtebilanz", "KXChartDlgFeuchte could not be created."},
    {"h,x-Diagramm", "KXhxDiagrammDlg could not be created."},
};

// The layout at 96 dpi, in pixels: margin, gap, close button.
constexpr int kMargin = 7;
constexpr int kGap = 4;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// The size of a floating dialog before the user sizes it, at 96 dpi.
constexpr int kPreferredWidth = 900;
constexpr int kPreferredHeight = 560;
// The smallest size that shows a level's whole panel of curves beside a readable chart, at 96 dpi.
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 520;

} // namespace

RQResultDlg::RQResultDlg(QWidget* parent) : CModelessBaseDlg(kTemplateId, parent), m_tabs(this)
{
    m_resizable = true;
    m_minimumWidth = ScaleHelper().Scale(kMinimumWidth);
    m_minimumHeight = ScaleHelper().Scale(kMinimumHeight);
    m_pageIndex.fill(-1);
}

RQResultDlg::~RQResultDlg() = default;

std::array<QWidget*, RQResultDlg::kTabCount> RQResultDlg::Pages()
{
    return {&m_loads, &m_temps, &m_table, &m_wall, &m_humidity, &m_hx};
}

void RQResultDlg::BuildControls()
{
    SetControlId(m_tabs, kTabControl);
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    SetControlId(*close, kOkButton);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
}

bool RQResultDlg::OnInitDialog()
{
    // The first size of a floating dialog: two thirds of its screen, and never less than the size
    // that its charts want; a stored place replaces it in the base's initialisation.
    QSize first(ScaleHelper().Scale(kPreferredWidth), ScaleHelper().Scale(kPreferredHeight));
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        first = first.expandedTo(screen->availableGeometry().size() * 2 / 3);
    resize(first);
    const bool result = CModelessBaseDlg::OnInitDialog();
    SetTitle();
    CreatePages();
    ShowTabsByLevel();
    SetHelpId(m_tabs, kTemplateId * 65536 + kTabControl);
    if (CProElex* record = GetData())
        m_tabs.SetNode(record);
    m_tabs.InitPages();
    UpdateData(false);
    return result;
}

void RQResultDlg::CreatePages()
{
    const auto pages = Pages();
    for (int tab = 0; tab < kTabCount; ++tab) {
        auto* page = qobject_cast<CDialog*>(pages[tab]);
        if (!page)
            continue;
        if (!page->Create(&m_tabs)) {
            CurrentUserDialogs().ShowMessage("coolload", kTabTexts[tab].failure, MessageIcon::Error);
            continue;
        }
        // A page is a plain child of the tabs, whatever its dialog base made of it.
        page->setWindowFlags(Qt::Widget);
        const int before = m_tabs.GetPageCount();
        if (m_tabs.AddPage(page, true, Tr(kTabTexts[tab].caption, Translations())))
            m_pageIndex[tab] = before;
    }
}

void RQResultDlg::SetTabVisible(Tab tab, bool visible)
{
    if (m_pageIndex[tab] >= 0)
        m_tabs.SetPageVisible(m_pageIndex[tab], visible);
}

bool RQResultDlg::IsTabVisible(Tab tab) const
{
    return m_pageIndex[tab] >= 0 && m_tabs.IsPageVisible(m_pageIndex[tab]);
}

void RQResultDlg::ShowTabsByLevel()
{
    const bool room = LevelOf(GetData()) == ResultLevel::Room;
    for (const Tab tab : {kTemperaturesTab, kTableTab, kWallTab})
        SetTabVisible(tab, room);
    ShowHumidityTabs();
}

void RQResultDlg::ShowHumidityTabs()
{
    const bool humidity = IsHumidityOn(GetData());
    SetTabVisible(kHumidityTab, humidity);
    SetTabVisible(kHxTab, humidity);
}

void RQResultDlg::SetTitle()
{
    static constexpr std::pair<std::string_view, const char*> kTitles[] = {
        {KX_BUILDING, "Ergebnisse, Gebäude"}, {KX_BAUAB, "Ergebnisse, Bauabschnitt"},
        {KX_GESCH, "Ergebnisse, Geschoss"},   {KX_WOHN, "Ergebnisse, Wohnung"},
        {KX_RAUM, "Ergebnisse, Raum"},
    };
    const CProElex* record = GetData();
    ReportNullPointer(record);
    QString title = record ? QString() : Tr("Ergebnisse", Translations());
    for (const auto& [key, text] : kTitles)
        if (record && record->GetKey() == key)
            title = Tr(text, Translations());
    setWindowTitle(title);
}

void RQResultDlg::SetData(CProElex* record)
{
    CModelessBaseDlg::SetData(record);
    if (!HasWindow() || !GetData())
        return;
    m_tabs.SetNode(GetData());
    ShowHumidityTabs();
}

void RQResultDlg::OnShowWindow(bool shown)
{
    CModelessBaseDlg::OnShowWindow(shown);
    if (!shown || !HasWindow())
        return;
    if (CProElex* record = GetData())
        m_tabs.SetNode(record);
    m_tabs.ReloadPages();
    m_tabs.ShowSelectedPage();
    UpdateData(false);
}

void RQResultDlg::DoDataExchange(DataExchange& exchange)
{
    // The pages exchange their own values; the owner page needs no repaint for it.
    if (exchange.IsLoading()) {
        if (CProElex* record = GetData())
            m_tabs.SetNode(record);
        m_tabs.UpdateData(false);
        return;
    }
    // A page whose check fails shows its own message; none of the result pages refuses a value.
    m_tabs.UpdateData(true);
}

void RQResultDlg::OnSize(int width, int height)
{
    CModelessBaseDlg::OnSize(width, height);
    if (!HasWindow())
        return;
    const CScaleHelper& scale = ScaleHelper();
    const int m = scale.Scale(kMargin);
    const int g = scale.Scale(kGap);
    QWidget* close = GetDlgItem(kOkButton);
    const int b = std::max(scale.Scale(kButtonWidth), close ? close->sizeHint().width() : 0);
    const int h = std::max(scale.Scale(kButtonHeight), close ? close->sizeHint().height() : 0);
    MoveDlgItem(this, kOkButton, width - m - b, height - m - h, b, h);
    const int bottom = IsDocked() ? height - g : height - g - h - m;
    m_tabs.setGeometry(g, g, width - 2 * g, bottom - g);
}
