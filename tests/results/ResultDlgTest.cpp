/*
 * Opens the results dialog on building, dwelling and room records and checks its tabs, title, keys
 * and geometry. The record's level and the humidity switch that applies to it decide which tabs
 * appear. The building's docking flag is set before the dialog is toggled open, and the record is
 * handed over before that too. A project must be open in the host throughout, because the flag is
 * written to the open document's building.
 */
#include "RQResultDlg.h"

#include "ResultFixtures.h"
#include "TestDialogs.h"

#include "CQnDocument.h"
#include "CZyTabCtrl.h"
#include "ControlIds.h"
#include "QnHost.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Captions in displayed order; a hidden tab is missing from the list, so positions after it move
// up.
QStringList TabTexts(RQResultDlg& dialog)
{
    QStringList texts;
    for (int tab = 0; tab < dialog.GetTabs().GetItemCount(); ++tab)
        texts << dialog.GetTabs().TabBar()->tabText(tab);
    return texts;
}

// Needs an open document with a building record, as both pointers are dereferenced unchecked.
KXGebDaten& OpenBuilding()
{
    return *KXGebDaten::Of(*QnHost::Instance().GetDocument());
}

/// The results dialog of a record, floating, as its page toggles it open.
struct OpenDialog
{
    // The fixed size comes after Toggle, since a floating dialog takes its own size from the
    // screen when it opens.
    explicit OpenDialog(CProElex& record, bool docked = false)
    {
        OpenBuilding().m_dialogsDocked = docked ? 1 : 0;
        dialog.SetData(&record);
        dialog.Toggle(nullptr);
        dialog.resize(960, 600);
    }
    RQResultDlg dialog;
};

} // namespace

TEST(ResultDlg, ShowsTheTabsOfTheLevelAndTitlesItByTheLevel)
{
    ResultProject project;
    {
        // The block closes this dialog before the next level's is opened.
        OpenDialog building(project.Building());
        EXPECT_EQ(TabTexts(building.dialog), QStringList{"Kühllast"});
        EXPECT_EQ(building.dialog.windowTitle(), "Ergebnisse, Gebäude");
    }
    project.Building().m_humidityKonfig.enabled = 1;
    {
        // The humidity tabs follow the building's switch.
        OpenDialog dwelling(project.Dwelling());
        EXPECT_EQ(TabTexts(dwelling.dialog), (QStringList{"Kühllast", "Feuchtebilanz", "h,x-Diagramm"}));
        EXPECT_EQ(dwelling.dialog.windowTitle(), "Ergebnisse, Wohnung");
    }
    project.Building().m_humidityKonfig.enabled = 0;
    OpenDialog room(project.Room());
    EXPECT_EQ(TabTexts(room.dialog), (QStringList{"Kühllast", "Temperaturen", "Tabelle", "Wandsimulation"}));
    EXPECT_EQ(room.dialog.windowTitle(), "Ergebnisse, Raum");
    EXPECT_FALSE(room.dialog.IsTabVisible(RQResultDlg::kHumidityTab));

    // A real click at position 2, "Tabelle", so the page change goes through the tab bar and not
    // through a call to SetCurSel.
    QTest::mouseClick(room.dialog.GetTabs().TabBar(), Qt::LeftButton, {},
                      room.dialog.GetTabs().TabBar()->tabRect(2).center());
    EXPECT_TRUE(room.dialog.GetTablePage().isVisible());
    EXPECT_FALSE(room.dialog.GetLoadsPage().isVisible());
}

TEST(ResultDlg, ARoomsOwnHumidityBalanceShowsItsTabsWhenTheRecordIsHandedAgain)
{
    ResultProject project;
    project.Building().m_humidityKonfig.enabled = 1; // the room's own settings hold over these
    // The room now uses its own settings, which are still off, so the building's enabled balance
    // does not show the tabs.
    project.Room().m_ownHumidity = 1;
    OpenDialog room(project.Room());
    EXPECT_FALSE(room.dialog.IsTabVisible(RQResultDlg::kHxTab));
    project.Room().m_ownHumidityKonfig.enabled = 1;
    // Handing over the same record again makes the dialog read the switches anew while it is open.
    room.dialog.SetData(&project.Room());
    EXPECT_TRUE(room.dialog.IsTabVisible(RQResultDlg::kHumidityTab));
    EXPECT_TRUE(room.dialog.IsTabVisible(RQResultDlg::kHxTab));
    // The first four tabs are the ones a room has without a balance.
    EXPECT_EQ(TabTexts(room.dialog).mid(4), (QStringList{"Feuchtebilanz", "h,x-Diagramm"}));
}

TEST(ResultDlg, EscapeAndEnterOnAChartPageLeaveTheDialogOpen)
{
    ResultProject project;
    OpenDialog room(project.Room());
    for (const RQResultDlg::Tab tab : {RQResultDlg::kLoadsTab, RQResultDlg::kTemperaturesTab}) {
        // The page has to be in front before its check box can take the focus.
        room.dialog.GetTabs().SetCurSel(tab);
        QWidget* box =
            room.dialog.GetTemperaturesPage().GetDlgItem(KXChartDlgTemps::CheckBoxOf(TempCurve::Air));
        if (tab == RQResultDlg::kLoadsTab)
            box = room.dialog.GetLoadsPage().GetDlgItem(KXChartDlgLoads::CheckBoxOf(LoadCurve::People));
        box->setFocus();
        // In Qt a key the focused widget ignores goes on to its parents, and a plain QDialog
        // closes on Escape or through its default button on Enter.
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(room.dialog.isVisible()) << "tab " << tab;
    }
}

TEST(ResultDlg, AFloatingDialogKeepsAStripForItsCloseButtonAndADockedOneGivesTheTabsAll)
{
    ResultProject project;
    OpenDialog floating(project.Room());
    const QRect tabs = floating.dialog.GetTabs().geometry();
    const QRect close = floating.dialog.GetDlgItem(CModelessBaseDlg::kOkButton)->geometry();
    EXPECT_TRUE(floating.dialog.GetDlgItem(CModelessBaseDlg::kOkButton)->isVisible());
    // QRect::right() and bottom() name the last pixel inside, hence the + 1. At 960 by 600 the
    // button ends at 953 and 593, and the tabs stop 4 px above its top.
    EXPECT_EQ(close.right() + 1, floating.dialog.width() - 7);
    EXPECT_EQ(close.bottom() + 1, floating.dialog.height() - 7);
    EXPECT_EQ(tabs.bottom() + 1, floating.dialog.height() - 4 - close.height() - 7);
    EXPECT_EQ(tabs.left(), 4);

    QWidget page;
    page.resize(1000, 700);
    page.show();
    OpenBuilding().m_dialogsDocked = 1;
    // Declared after its parent, the dialog is destroyed first; in the other order the parent
    // would delete an object on the stack.
    RQResultDlg docked(&page);
    docked.SetData(&project.Room());
    docked.Toggle(&page);
    EXPECT_EQ(docked.GetTabs().geometry().bottom() + 1, docked.height() - 4);
}

TEST(ResultDlg, AFloatingDialogOpensOnTwoThirdsOfItsScreen)
{
    ResultProject project;
    OpenBuilding().m_dialogsDocked = 0;
    // Not an OpenDialog, which would overwrite the opening size with 960 by 600.
    RQResultDlg dialog;
    dialog.SetData(&project.Room());
    dialog.Toggle(nullptr);
    const QSize screen = dialog.screen()->availableGeometry().size();
    // Multiplies before dividing, in whole pixels: 1920 * 2 / 3 = 1280.
    EXPECT_GE(dialog.width(), screen.width() * 2 / 3);
    EXPECT_GE(dialog.height(), screen.height() * 2 / 3);
}

TEST(ResultDlg, PicturesOfEachTab)
{
    if (ShotFolder().isEmpty())
        GTEST_SKIP() << "set COOLLOAD_SCREENSHOT_DIR to a folder for the pictures";
    ResultProject project(COOLLOAD_SOURCE_DIR "/examples/office.clproj");
    // The pages draw calculated results, so the loaded project is calculated first.
    ASSERT_TRUE(project.Document().Calculate());
    OpenDialog room(project.Room());
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    for (int tab = 0; tab < room.dialog.GetTabs().GetItemCount(); ++tab) {
        room.dialog.GetTabs().SetCurSel(tab);
        // Lets the event loop run so that the new page is laid out and painted before the shot.
        QTest::qWait(50);
        SaveShot(room.dialog, QString("results-room-tab%1-x%2").arg(tab).arg(scale));
    }
    OpenDialog building(project.Building());
    QTest::qWait(50);
    SaveShot(building.dialog, QString("results-building-x%1").arg(scale));
}
