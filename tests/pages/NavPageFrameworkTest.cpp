/*
 * Drives the common base of the navigation pages with the room page's picture and click map. The
 * click map supplies the buttons with their polygons; mouse moves select the hovered button, and
 * clicks post its command to OnCommand. TestPage records those commands and lets a test pretend
 * that a docked dialog is open. Further tests cover captions, tool tips, screen scale, dimming,
 * and pictures that are absent or unreadable.
 */
#include "CCheckBox.h"
#include "CNavPageFramework.h"
#include "ControlIds.h"
#include "PageDriving.h"
#include "ScaleHelper.h"
#include "TestDialogs.h"
#include "TestPictures.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

#include <fstream>

namespace {

const std::filesystem::path kPictures = std::filesystem::path(COOLLOAD_SOURCE_DIR) / "resources" / "pictures";

/// A room page stand-in that records its commands.
class TestPage : public CNavPageFramework
{
public:
    TestPage() : CNavPageFramework(12005)
    {
        // The click map is loaded here, so the buttons can be read before the page is shown or
        // painted.
        SetInterface(kPictures / "ZonePage.emf", kPictures / "ZonePage-Clickmap.emf");
    }

    std::vector<int> commands;
    bool dialogOpen = false;

    void OnCommand(int command) override { commands.push_back(command); }
    // The page asks this when it paints; the flag replaces a real dialog in the dimming test.
    bool IsAnySubDialogVisible() const override { return dialogOpen; }

    /// The page point at the centre of the corners of the button's last polygon: its icon in the
    /// column of tools.
    QPoint PointOf(int command) const
    {
        for (const auto& button : Buttons()) {
            if (button->commandId != command || button->polygons.empty())
                continue;
            // Averages the corners and maps the result from the 1200 by 800 picture to the page.
            // Corners (1100, 40), (1140, 40), (1140, 80) and (1100, 80), for example, give (1120,
            // 60) before mapping.
            EmfPoint sum{0, 0};
            const emfpoly& polygon = *button->polygons.back();
            for (const EmfPoint& p : polygon)
                sum = {sum.x + p.x, sum.y + p.y};
            const float n = float(polygon.size());
            const EmfPoint onPage = MapToClient({0, 0, 1200, 800}, {sum.x / n, sum.y / n}, ClickMapRect());
            return QPoint(int(onPage.x), int(onPage.y));
        }
        // An unknown command gives the point (0, 0), not a failure.
        return {};
    }
};

TEST(NavPageFramework, TheRoomPictureHasItsNineButtons)
{
    TestPage page;
    std::vector<int> ids;
    for (const auto& button : page.Buttons())
        ids.push_back(button->commandId);
    // Sorted because the test is about which buttons exist, not about their order in the click
    // map.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1302, 1303, 1304, 1305, 1306, 1307, 1310, 1311, 1312}));
}

TEST(NavPageFramework, EachRegionLightsUpUnderTheMouseAtTwoSizesAndAClickSendsItsCommand)
{
    // 900 by 600 has the picture's ratio of 3 to 2, 1500 by 700 is wider. The second size shows
    // that hit areas follow the drawn picture when the ratios differ.
    for (const QSize size : {QSize(900, 600), QSize(1500, 700)}) {
        SCOPED_TRACE(size.width());
        TestPage page;
        page.resize(size);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        for (const auto& button : page.Buttons()) {
            const QPoint at = page.PointOf(button->commandId);
            MoveTo(page, at);
            ASSERT_NE(page.HoveredButton(), nullptr) << button->commandId;
            EXPECT_EQ(page.HoveredButton()->commandId, button->commandId);
            QTest::mouseClick(&page, Qt::LeftButton, {}, at);
        }
        // Clicks post their commands, so the event loop has to run before the recorded ones are
        // counted.
        QTest::qWait(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(page.commands.size(), page.Buttons().size());
        // Pictures are written just when the environment variable names a folder; the checks do
        // not depend on them.
        if (const char* folder = std::getenv("COOLLOAD_PICTURES")) {
            page.BuildButtonTexts();
            page.grab().save(QString("%1/room-page-%2.png").arg(folder).arg(size.width()));
        }
    }
}

TEST(NavPageFramework, ButtonsCarryTheirCaptionsAndHints)
{
    TestPage page;
    // Called directly, as nothing is painted in this test and the texts would otherwise not be
    // built.
    page.BuildButtonTexts();
    for (const auto& button : page.Buttons()) {
        if (button->commandId == kPeopleCommand) {
            EXPECT_EQ(button->caption, "Personen");
            EXPECT_EQ(button->hint, "fügen Sie dieser Zone Personen hinzu");
        }
        if (button->commandId == kResultsCommand) {
            EXPECT_EQ(button->caption, "Ergebnis"); // no element: no level appended
        }
    }
}

TEST(NavPageFramework, AHintShowsOnceTheMouseRestsOnItsButtonWrappedToTheTipsWidth)
{
    TestPage page;
    page.resize(900, 600);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.grab(); // a paint builds the texts
    const QPoint infiltration = page.PointOf(kInfiltrationCommand);
    MoveTo(page, infiltration);
    EXPECT_FALSE(QToolTip::isVisible()); // not while the mouse passes over the button

    // Sends the event that Qt itself sends after the mouse has rested, so the test need not wait
    // for that delay.
    QHelpEvent rest(QEvent::ToolTip, infiltration, page.mapToGlobal(infiltration));
    QCoreApplication::sendEvent(&page, &rest);
    ASSERT_TRUE(QToolTip::isVisible());
    // The tip's text is HTML; the document turns it into the plain lines a user sees.
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    const QStringList lines = shown.toPlainText().split('\n');
    EXPECT_GT(lines.size(), 1);
    // Joined with spaces, the lines give the hint again: wrapping swaps spaces for line breaks and
    // loses or adds nothing.
    EXPECT_EQ(lines.join(' ').toStdString(), ButtonOf(page, kInfiltrationCommand).hint);
    // Widths depend on the font, so they are measured with the tip's own.
    const QFontMetrics metrics(QToolTip::font());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), 200) << line.toStdString();
    // Qt shows tips in an internal widget class without a public header, so it is found by its
    // class name among the top-level windows.
    for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->inherits("QTipLabel"))
            SavePictureIfAsked(*tip, "page-tool-tip");

    const QPoint first = page.PointOf(page.Buttons()[0]->commandId);
    MoveTo(page, first);
    // Uses a hint with its own line breaks and leading spaces, which HTML would collapse; the tip
    // has to give them back unchanged.
    page.Buttons()[0]->hint = "Berechnungsziel:\n - Lufttemperatur\n \u2514 Fenster AF"; // indents stay
    QHelpEvent restOnFirst(QEvent::ToolTip, first, page.mapToGlobal(first));
    QCoreApplication::sendEvent(&page, &restOnFirst);
    shown.setHtml(QToolTip::text());
    EXPECT_EQ(shown.toPlainText().toStdString(), page.Buttons()[0]->hint);

    // Picks a button other than the first one, since moving within the same button would not hide
    // the tip.
    const int other = page.Buttons()[0]->commandId == kPeopleCommand ? kLightingCommand : kPeopleCommand;
    MoveTo(page, page.PointOf(other)); // another button: its tip waits for the mouse to rest
    // Qt may hide a tip after a short delay, so the test waits instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

TEST(NavPageFramework, ThePageTakesTheScaleOfItsScreen)
{
    // Starts from a factor of 192 / 96 = 2, so that the check below notices a page that does not
    // set the scale when it is shown.
    ScaleHelper().UpdateScaleFactor(192, 192);
    TestPage page;
    page.resize(900, 600);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_DOUBLE_EQ(ScaleHelper().GetFactor(), int((page.logicalDpiX() + page.logicalDpiY()) / 2) / 96.0);
    // The factor outlives the temporary ScaleHelper objects and is shared, so it is set back to 1
    // for the tests that follow.
    ScaleHelper().UpdateScaleFactor(96, 96);
}

TEST(NavPageFramework, AnOpenDockedDialogDimsThePageAndTheCheckBox)
{
    TestPage page;
    page.resize(900, 600);
    auto* box = qobject_cast<CCheckBox*>(page.GetDlgItem(kDockedCheckBox));
    ASSERT_NE(box, nullptr);
    // The check box takes its background while the page paints, hence a grab before each colour
    // check.
    page.grab();
    EXPECT_EQ(box->GetBackgroundColour(), QColor(255, 255, 255));
    page.dialogOpen = true;
    page.grab();
    EXPECT_EQ(box->GetBackgroundColour(), QColor(225, 225, 225));
    EXPECT_EQ(box->geometry().left(), 4);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge: 596,
    // which is 4 pixels above the page's lower border.
    EXPECT_EQ(box->geometry().bottom() + 1, 600 - 4);
}

TEST(NavPageFramework, AMissingPictureLeavesThePageEmptyAndSilent)
{
    CNavPageFramework page(12005);
    page.SetInterface(kPictures / "Fehlt.emf", kPictures / "Fehlt-Clickmap.emf");
    EXPECT_TRUE(page.Buttons().empty());
    page.resize(400, 300);
    const QImage image = page.grab().toImage();
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::white));
}

} // namespace

TEST(NavPageFramework, AnUnreadablePictureSaysSoOnceAndLeavesThePageEmpty)
{
    const auto folder = std::filesystem::temp_directory_path() / "coolload-unreadable-picture";
    std::filesystem::create_directories(folder);
    // The file exists but holds no metafile, unlike the absent one in the test above. The
    // temporary stream closes at the end of this statement, so the text is on disk before the page
    // reads it.
    std::ofstream(folder / "Page.emf") << "no metafile";
    class UnreadablePage : public CNavPageFramework
    {
    public:
        explicit UnreadablePage(const std::filesystem::path& folder) : CNavPageFramework(12005)
        {
            // The click map is a valid one, so the empty button list below comes from the
            // unreadable picture alone.
            SetInterface(folder / "Page.emf", kPictures / "ZonePage-Clickmap.emf");
        }
    } page(folder);
    EXPECT_TRUE(page.Buttons().empty());
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(Dialogs().messages[0].text, "Fehler: Interface konnte nicht geladen werden.");
    std::filesystem::remove_all(folder);
}
