/*
 * Checks a tab control that shows one page at a time and keeps page numbers apart from tab
 * positions. Pages are added in order; a hidden page loses its tab and the later tabs move up, so
 * the two numbers can differ from then on. The pages count the calls that reach them, and a record
 * goes to each page, shown or not. Other tests cover the preferred size and the ownership: the
 * control takes the pages as children but leaves their destruction to their owner.
 */
#include "CZyTabCtrl.h"
#include "KXZYTabPage.h"
#include "TestDialogs.h"
#include "WidgetFixtures.h"
#include "records/KXGebDaten.h"

#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

/// A page that notes what the tab control asked of it.
class NotingPage : public KXZYTabPage
{
public:
    explicit NotingPage(QSize preferred = {800, 300})
    {
        m_preferredWidth = preferred.width();
        m_preferredHeight = preferred.height();
        Create();
    }
    void InitPage() override { ++inits; }
    void ReloadPage() override { ++reloads; }
    int inits = 0;
    int reloads = 0;
};

/// A dialog with three tab pages, as the configuration dialog has them.
struct ThreeTabs
{
    ThreeTabs()
    {
        tabs.resize(600, 400);
        const char* captions[] = {"Allgemein", "Lasten", "Profile"};
        for (int index = 0; index < 3; ++index)
            tabs.AddPage(&pages[index], true, captions[index]);
        dialog.show();
    }

    QWidget dialog;
    std::array<NotingPage, 3> pages;
    // Last of the three, so it is destroyed before the pages it refers to and before its parent
    // dialog.
    CZyTabCtrl tabs{&dialog};

    // Takes the position in the tab strip, not the page number; they can differ once a page is
    // hidden.
    void ClickTab(int tab)
    {
        QTest::mouseClick(tabs.TabBar(), Qt::LeftButton, {}, tabs.TabBar()->tabRect(tab).center());
    }
};

} // namespace

TEST(ZyTabCtrl, ShowsTheFirstPageAndEachTabItsPage)
{
    ThreeTabs scene;
    EXPECT_TRUE(scene.pages[0].isVisible());
    EXPECT_FALSE(scene.pages[1].isVisible());
    EXPECT_FALSE(scene.pages[2].isVisible());
    scene.ClickTab(2);
    EXPECT_TRUE(scene.pages[2].isVisible());
    EXPECT_FALSE(scene.pages[0].isVisible());
    EXPECT_EQ(scene.pages[2].parentWidget(), &scene.tabs);
}

TEST(ZyTabCtrl, SkipsAHiddenPageSoThatTheSecondTabShowsTheThirdPage)
{
    ThreeTabs scene;
    // Pages 0 and 2 remain, as tabs 0 and 1.
    scene.tabs.SetPageVisible(1, false);
    ASSERT_EQ(scene.tabs.GetItemCount(), 2);
    EXPECT_EQ(scene.tabs.TabBar()->tabText(1), "Profile");
    scene.ClickTab(1);
    EXPECT_TRUE(scene.pages[2].isVisible());
    EXPECT_FALSE(scene.pages[1].isVisible());

    scene.tabs.SetPageVisible(3, false); // past the last page: nothing changes
    scene.tabs.SetPageVisible(-1, false);
    EXPECT_EQ(scene.tabs.GetItemCount(), 2);
    EXPECT_TRUE(scene.pages[2].isVisible());
}

TEST(ZyTabCtrl, HidingTheSelectedPageSelectsTheFirstTab)
{
    ThreeTabs scene;
    scene.ClickTab(1);
    scene.tabs.SetPageVisible(1, false);
    EXPECT_EQ(scene.tabs.GetCurSel(), 0);
    EXPECT_TRUE(scene.pages[0].isVisible());
    EXPECT_FALSE(scene.pages[1].isVisible());
}

TEST(ZyTabCtrl, HandsEveryPageTheRecordAndSizesAPageOnlyAtItsFirstRecord)
{
    OpenProject project;
    ThreeTabs scene;
    // A size unlike the preferred 800 x 300, so the change made by the first record can be seen.
    scene.pages[1].setGeometry(0, 0, 10, 10);
    const QRect shown = scene.pages[0].geometry();
    EXPECT_EQ(scene.tabs.SetNode(&project.RoomRecord()), 1);
    EXPECT_EQ(scene.pages[1].GetNode(), &project.RoomRecord());
    EXPECT_EQ(scene.pages[1].size(), QSize(800, 300));
    EXPECT_EQ(scene.pages[0].geometry(), shown) << "the shown page stays below the tab strip";
    scene.pages[1].resize(200, 100);
    scene.tabs.SetNode(&project.Building());
    EXPECT_EQ(scene.pages[1].GetNode(), &project.Building());
    EXPECT_EQ(scene.pages[1].size(), QSize(200, 100));
    scene.tabs.InitPages();
    scene.tabs.ReloadPages();
    // One InitPage and one ReloadPage make 2, for the pages not shown too.
    for (const NotingPage& page : scene.pages)
        EXPECT_EQ(page.inits + page.reloads, 2);
}

TEST(ZyTabCtrl, ReportsANullRecordOnce)
{
    ThreeTabs scene;
    const ExpectSupportReports expected;
    EXPECT_EQ(scene.tabs.SetNode(nullptr), 1);
    // Three pages, yet a single report: the null record is not reported again for each page.
    EXPECT_EQ(Dialogs().reports.size(), 1u);
}

TEST(ZyTabCtrl, PrefersTheSizeOfItsLargestVisiblePage)
{
    QWidget dialog;
    NotingPage wide({500, 120});
    NotingPage tall({300, 260});
    CZyTabCtrl tabs(&dialog);
    const QSize empty = tabs.GetPreferredSize();
    EXPECT_EQ(empty.width(), 4);
    tabs.AddPage(&wide, true, "Breit");
    tabs.AddPage(&tall, true, "Hoch");
    const int strip = empty.height(); // the tabs and 6 pixels of frame
    // Width and height come from different pages: 500 + 4 from the wide one, 260 plus the strip
    // from the tall one.
    EXPECT_EQ(tabs.GetPreferredSize(), QSize(504, 260 + strip));
    tabs.SetPageVisible(1, false);
    // A hidden page no longer counts, so the height falls back to 120 plus the strip.
    EXPECT_EQ(tabs.GetPreferredSize(), QSize(504, 120 + strip));
}

TEST(ZyTabCtrl, TouchesOnlyPagesThatAreStillAlive)
{
    // The dialog destroys one page before its tab control, and the control goes before the others,
    // which it hands back to the dialog unharmed.
    QWidget dialog;
    // Held by a pointer, as is the control, so that the test can fix the order of destruction.
    auto early = std::make_unique<NotingPage>();
    NotingPage late;
    auto tabs = std::make_unique<CZyTabCtrl>(&dialog);
    tabs->AddPage(early.get(), true, "Erste");
    tabs->AddPage(&late, true, "Zweite");
    early.reset();
    tabs.reset();
    EXPECT_EQ(late.parentWidget(), nullptr);
    EXPECT_EQ(late.GetNode(), nullptr);
}

TEST(ZyTabCtrl, LaysItsPageOutWhenItsDialogFirstShows)
{
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* tabs = new CZyTabCtrl(&dialog);
    layout->addWidget(tabs);
    // A local declared after the dialog, so it is destroyed before the dialog and the tab control
    // that the dialog owns.
    NotingPage page(QSize(200, 100));
    tabs->AddPage(&page, true, "Allgemein");
    dialog.resize(700, 500);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The page fills the display area below the tab strip, not the size it had when it was added.
    EXPECT_GT(page.width(), tabs->width() - 20);
    EXPECT_LE(page.geometry().right(), tabs->width());
    EXPECT_GT(page.height(), tabs->height() - tabs->TabBar()->height() - 20);
}
