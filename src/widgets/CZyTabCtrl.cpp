/*
 * Keeps a list of pages and a tab bar in step, where a tab number counts only living, visible
 * pages and a page index counts all entries. Changes to the list go through RebuildTabs and then
 * ShowSelectedPage; a click on a tab reaches ShowSelectedPage through OnTabChanged. Pages are held
 * by QPointer, so a page destroyed elsewhere turns null while its entry stays and the other
 * indexes do not shift. Loops over the pages therefore have to cope with a null window.
 */
#include "CZyTabCtrl.h"

#include "CDialog.h"
#include "Checks.h"
#include "DialogItems.h"
#include "FlatTabBar.h"
#include "KXZYTabPage.h"
#include "ModelessBaseDlg.h"

#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

namespace {

/// The display area's inset from the control: 2 pixels at the sides, 3 below the tabs and at the
/// bottom.
constexpr int kSideInset = 2;
constexpr int kTopInset = 3;
constexpr int kBottomInset = 3;
/// Room beside a caption, on either side, besides the 4 pixels that a caption's width includes.
constexpr int kCaptionPadding = 6;

} // namespace

CZyTabCtrl::CZyTabCtrl(QWidget* parent) : QWidget(parent), m_bar(new FlatTabBar(this))
{
    connect(m_bar, &QTabBar::currentChanged, this, &CZyTabCtrl::OnTabChanged);
}

CZyTabCtrl::~CZyTabCtrl()
{
    // Pages that their dialog destroyed already are gone from the list; the others go home.
    for (Page& page : m_pages) {
        // The QPointer is null once the page has been destroyed.
        if (!page.window)
            continue;
        page.window->hide();
        // This has to happen here, because the QWidget base destructor deletes the remaining
        // children. A page whose former parent is gone, or was this control, ends up without a
        // parent.
        page.window->setParent(page.home && page.home != this ? page.home.data() : nullptr);
    }
}

int CZyTabCtrl::AddPage(QWidget* page, bool visible, const QString& caption)
{
    const auto* dialog = qobject_cast<CDialog*>(page);
    if (!page || (dialog && !dialog->HasWindow()))
        return 0;
    // RebuildTabs reads the captions from the window titles, so the title is set first.
    page->setWindowTitle(caption);
    // The parent is recorded before setParent replaces it; the destructor needs it to hand the
    // page back.
    m_pages.push_back({page, page->parentWidget(), visible});
    page->setParent(this);
    page->setGeometry(DisplayRect());
    RebuildTabs();
    ShowSelectedPage();
    return 1;
}

void CZyTabCtrl::SetPageVisible(int index, bool visible)
{
    if (index < 0 || index >= GetPageCount() || m_pages[index].visible == visible)
        return;
    m_pages[index].visible = visible;
    RebuildTabs();
    // Needed explicitly, since OnTabChanged ignores the bar's signals during the rebuild. If the
    // selected page was hidden, the first visible one takes its place.
    ShowSelectedPage();
}

bool CZyTabCtrl::IsPageVisible(int index) const
{
    return index >= 0 && index < GetPageCount() && m_pages[index].visible;
}

int CZyTabCtrl::SetNode(CProElex* node)
{
    ReportNullPointer(node);
    if (!node)
        return 1;
    // Hidden pages get the record too, so they are up to date when their tab appears.
    for (const Page& page : m_pages) {
        if (auto* tabPage = qobject_cast<KXZYTabPage*>(page.window))
            tabPage->SetNode(node);
        else if (auto* tool = qobject_cast<CModelessBaseDlg*>(page.window))
            tool->StoreData(node);
    }
    return 1;
}

void CZyTabCtrl::InitPages()
{
    for (const Page& page : m_pages)
        if (auto* tabPage = qobject_cast<KXZYTabPage*>(page.window))
            tabPage->InitPage();
}

void CZyTabCtrl::ReloadPages()
{
    for (const Page& page : m_pages)
        if (auto* tabPage = qobject_cast<KXZYTabPage*>(page.window))
            tabPage->ReloadPage();
}

bool CZyTabCtrl::UpdateData(bool save)
{
    for (const Page& page : m_pages) {
        auto* dialog = qobject_cast<CDialog*>(page.window);
        // Stops at the first failure: pages before it have already exchanged their data, those
        // after it are untouched. Pages that are no CDialog, or have no window yet, are passed
        // over.
        if (dialog && dialog->HasWindow() && !dialog->UpdateData(save))
            return false;
    }
    return true;
}

int CZyTabCtrl::PageIndexOfTab(int tab) const
{
    for (int index = 0, tabs = 0; index < GetPageCount(); ++index) {
        // The same condition as in RebuildTabs; the two must agree or tabs would lead to wrong
        // pages. With pages A, B (hidden) and C, tab 1 gives index 2. A tab of -1 matches nothing.
        if (!m_pages[index].window || !m_pages[index].visible)
            continue;
        if (tabs++ == tab)
            return index;
    }
    return -1;
}

QWidget* CZyTabCtrl::PageOfTab(int tab) const
{
    const int index = PageIndexOfTab(tab);
    return index < 0 ? nullptr : m_pages[index].window.data();
}

void CZyTabCtrl::ShowSelectedPage()
{
    const int shown = PageIndexOfTab(m_bar->currentIndex());
    for (int index = 0; index < GetPageCount(); ++index) {
        QWidget* page = m_pages[index].window;
        if (!page || index == shown)
            continue;
        // The others are hidden before the selected page is shown, so two pages do not overlap.
        page->hide();
    }
    // Remembered as a page index, because tab numbers shift when pages are shown or hidden.
    m_shownPage = shown;
    if (shown < 0)
        return;
    QWidget* page = m_pages[shown].window;
    page->setGeometry(DisplayRect());
    page->show();
    // The keyboard focus moves to the page only when the control itself is on screen.
    if (isVisible())
        page->setFocus(Qt::TabFocusReason);
}

void CZyTabCtrl::RebuildTabs()
{
    const int selectedPage = m_shownPage;
    // Removing and adding tabs changes the bar's current index; the flag keeps these interim
    // changes from switching pages or emitting SelectionChanged.
    m_rebuilding = true;
    while (m_bar->count() > 0)
        m_bar->removeTab(0);
    int widest = 0;
    // Stays 0, the first tab, when the page selected before no longer has one.
    int selectedTab = 0;
    for (int index = 0; index < GetPageCount(); ++index) {
        const Page& page = m_pages[index];
        if (!page.window || !page.visible)
            continue;
        widest = std::max(widest, MeasureText(m_bar->font(), page.window->windowTitle()).width());
        if (index == selectedPage)
            selectedTab = m_bar->count();
        m_bar->addTab(QString());
    }
    // All tabs get the width of the widest caption: 50 pixels make 50 + 4 + 12 = 66. The captions
    // follow afterwards, because setting one makes the bar lay out its tabs again.
    m_bar->fixedWidth = widest + 4 + 2 * kCaptionPadding;
    for (int tab = 0; tab < m_bar->count(); ++tab)
        m_bar->setTabText(tab, m_pages[PageIndexOfTab(tab)].window->windowTitle());
    m_bar->setCurrentIndex(selectedTab);
    m_rebuilding = false;
    m_bar->setGeometry(0, 0, width(), TabHeight());
}

void CZyTabCtrl::OnTabChanged()
{
    if (m_rebuilding)
        return;
    ShowSelectedPage();
    emit SelectionChanged(m_bar->currentIndex());
}

QSize CZyTabCtrl::GetPreferredSize() const
{
    QSize largest(0, 0);
    for (int index = 0; index < GetPageCount(); ++index) {
        // Only KXZYTabPage windows state a preferred size; other pages do not count here.
        const auto* page = qobject_cast<const KXZYTabPage*>(m_pages[index].window);
        if (page && m_pages[index].visible)
            largest = largest.expandedTo(QSize(page->GetPreferredWidth(), page->GetPreferredHeight()));
    }
    return {largest.width() + 2 * kSideInset, largest.height() + TabHeight() + kTopInset + kBottomInset};
}

int CZyTabCtrl::TabHeight() const
{
    return FlatTabBar::TabHeight(m_bar->fontMetrics());
}

QRect CZyTabCtrl::DisplayRect() const
{
    const int top = TabHeight() + kTopInset;
    // At 300 x 200 with tabs 24 high this is 296 x 170 at (2, 27). A control smaller than its
    // insets gives 0 instead of a negative size.
    return {kSideInset, top, std::max(0, width() - 2 * kSideInset),
            std::max(0, height() - top - kBottomInset)};
}

int CZyTabCtrl::GetCurSel() const
{
    return m_bar->currentIndex();
}

void CZyTabCtrl::SetCurSel(int tab)
{
    // A real change comes back through OnTabChanged, which shows the page and emits
    // SelectionChanged; the current tab again does nothing.
    m_bar->setCurrentIndex(tab);
}

int CZyTabCtrl::GetItemCount() const
{
    return m_bar->count();
}

QTabBar* CZyTabCtrl::TabBar() const
{
    return m_bar;
}

void CZyTabCtrl::resizeEvent(QResizeEvent*)
{
    // The bar is in no layout, so it has to follow the width here.
    m_bar->setGeometry(0, 0, width(), TabHeight());
    // isHidden, not isVisible: the first resize comes before Qt marks the children visible.
    for (const Page& page : m_pages)
        if (page.window && !page.window->isHidden())
            page.window->setGeometry(DisplayRect());
}

void CZyTabCtrl::paintEvent(QPaintEvent*)
{
    // The display area's frame; its top edge is the tab strip's base line.
    QPainter painter(this);
    painter.setPen(QColor(FlatTabBar::kFrameColour));
    // At 300 x 200 with tabs 24 high the side lines run from y = 24 to 198, the right one at x =
    // 298; row 23 is left to the bar.
    const QRect area = rect().adjusted(0, TabHeight() - 1, -1, -1);
    painter.drawLine(area.topLeft() + QPoint(0, 1), area.bottomLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomRight(), area.topRight() + QPoint(0, 1));
}
