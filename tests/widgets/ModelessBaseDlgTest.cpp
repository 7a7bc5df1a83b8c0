/*
 * Takes a small tool dialog with one number edit through its life: opening and closing, checking
 * its value, docking over its page, floating, and reporting changes. Toggle shows or hides it,
 * closing stores the edit through the data exchange and is refused while the value is out of
 * range, and a modification goes first to the document and then to the page. The project fixture
 * holds the settings for docking and transparency; a test that changes them calls the dialog again
 * so that they take effect.
 */
#include "ModelessBaseDlg.h"
#include "CQnDocument.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "TestDialogs.h"
#include "WidgetFixtures.h"
#include "records/KXGebDaten.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

constexpr int kWidthEdit = 1001;

/// A tool dialog with one number from 0 to 10, as the input lists bind theirs.
class WidthDlg : public CModelessBaseDlg
{
public:
    // A default QSize is -1 by -1, so without a preferred size both fields hold -1.
    explicit WidthDlg(QWidget* parent = nullptr, bool resizable = true, QSize preferred = {})
        : CModelessBaseDlg(12100, parent)
    {
        m_resizable = resizable;
        m_preferredClientWidth = preferred.width();
        m_preferredClientHeight = preferred.height();
    }

    double width = 2.5;
    QLineEdit* Edit() const { return FindControlAs<QLineEdit>(*this, kWidthEdit); }

    void DoDataExchange(DataExchange& exchange) override
    {
        CModelessBaseDlg::DoDataExchange(exchange);
        // Binds the edit to width: a number outside 0 to 10 fails the exchange and leaves width as
        // it was.
        exchange.Number(kWidthEdit, width, {0.0, 10.0}, {"%.2f"});
    }

protected:
    void BuildControls() override
    {
        auto* layout = new QVBoxLayout(this);
        auto* edit = new QLineEdit(this);
        SetControlId(*edit, kWidthEdit);
        layout->addWidget(edit);
        auto* ok = new QPushButton("OK", this);
        SetControlId(*ok, kOkButton);
        connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
        layout->addWidget(ok);
    }
};

/// A page on screen with a dialog of it.
struct PageWithDialog
{
    explicit PageWithDialog(bool resizable = true, QSize preferred = {}) : dialog(&page, resizable, preferred)
    {
        page.setGeometry(100, 80, 600, 400);
        page.show();
        dialog.SetData(&project.RoomRecord());
    }

    // The order of the members matters: the project is open before the widgets exist, and the
    // dialog goes before the page that is its parent.
    OpenProject project;
    CountingPage page;
    WidthDlg dialog;
};

void Activate(QWidget& window)
{
    window.activateWindow();
    // A failed ASSERT returns only from this helper; the calling test runs on with the failure
    // noted.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace

TEST(ModelessBaseDlg, TakesItsOpacityFromTheTransparency)
{
    for (const auto& [percent, alpha] : {std::pair{0, 255}, {50, 191}, {100, 128}}) {
        SCOPED_TRACE(percent);
        // Even full transparency leaves alpha at 128, about half of 255, so the dialog can still
        // be seen.
        EXPECT_EQ(AlphaOfTransparency(percent), alpha);
    }
}

TEST(ModelessBaseDlg, StaysOpenWhileItsCheckFailsAndStoresTheValueOnceItPasses)
{
    OpenProject project(false);
    WidthDlg dialog;
    dialog.SetData(&project.RoomRecord());
    dialog.Toggle(nullptr);
    Activate(dialog);
    dialog.Edit()->selectAll();
    QTest::keyClicks(dialog.Edit(), "12");
    // 12 lies above the limit of 10, so the exchange fails: the dialog stays, one message appears
    // and width keeps 2.5.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(dialog.width, 2.5);

    dialog.Edit()->selectAll();
    // The decimal comma is read as such, giving 7.5, which is in range.
    QTest::keyClicks(dialog.Edit(), "7,5");
    QTest::mouseClick(dialog.GetDlgItem(CModelessBaseDlg::kOkButton), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.width, 7.5);
}

TEST(ModelessBaseDlg, TogglesBackToItsFirstStateAlsoAfterTheUserClosedIt)
{
    OpenProject project(false);
    CountingPage page;
    WidthDlg dialog(&page);
    dialog.Toggle(&page);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close(); // the close box
    EXPECT_FALSE(dialog.isVisible());
    // The close box has to count as hiding, or this call would hide a closed dialog and the user
    // would have to toggle twice.
    dialog.Toggle(&page);
    EXPECT_TRUE(dialog.isVisible());
    dialog.Toggle(&page);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.GetShowCommand(), CModelessBaseDlg::ShowCommand::Hide);
}

TEST(ModelessBaseDlg, LiesOverItsPageWhileDocked)
{
    struct Case
    {
        bool resizable;
        QSize preferred;
        QRect expected; ///< over the page at (100, 80) with 600 x 400
    };
    // Centred: (600 - 300) / 2 = 150, (400 - 200) / 2 = 100. Inset: 7 % of 600 = 42, 10 % of 400 = 40.
    for (const Case& c :
         {Case{false, {300, 200}, {250, 180, 300, 200}}, Case{true, {300, 200}, {250, 180, 300, 200}},
          Case{true, {}, {142, 120, 516, 320}}}) {
        SCOPED_TRACE(c.resizable);
        PageWithDialog scene(c.resizable, c.preferred);
        scene.dialog.Toggle(&scene.page);
        EXPECT_TRUE(scene.dialog.IsDocked());
        // The page's corner is added to the offsets: 100 + 150 = 250 and 80 + 100 = 180 when
        // centred, 100 + 42 = 142 and 80 + 40 = 120 when inset. The inset counts on both sides, so
        // the size is 600 - 84 = 516 by 400 - 80 = 320.
        EXPECT_EQ(scene.dialog.geometry(), c.expected);
        EXPECT_TRUE(scene.dialog.GetDlgItem(CModelessBaseDlg::kOkButton)->isHidden());
    }
}

TEST(ModelessBaseDlg, FollowsItsPageWhileDockedAndStaysOpaqueWhileFloating)
{
    PageWithDialog scene(false, {300, 200});
    scene.dialog.Toggle(&scene.page);
    scene.page.setGeometry(300, 100, 800, 600);
    // Centred again without a further call to the dialog: 300 + (800 - 300) / 2 = 550 and 100 +
    // (600 - 200) / 2 = 300.
    EXPECT_EQ(scene.dialog.geometry(), QRect(550, 300, 300, 200));

    scene.project.Building().m_dialogsDocked = 0;
    scene.project.Building().m_dialogTransparency = 50;
    scene.dialog.OnOwnerShow(true);
    EXPECT_FALSE(scene.dialog.IsDocked());
    scene.dialog.OnSetCursor(0); // the mouse over the page
    EXPECT_TRUE(scene.dialog.IsOpaqueNow());
    EXPECT_EQ(qRound(scene.dialog.windowOpacity() * 255), 255);

    scene.dialog.move(40, 30); // where the user left it floating
    scene.project.Building().m_dialogsDocked = 1;
    scene.dialog.ApplyWindowMode();
    EXPECT_TRUE(scene.dialog.IsDocked());
    EXPECT_EQ(scene.dialog.geometry(), QRect(550, 300, 300, 200)) << "over its page at once";
}

TEST(ModelessBaseDlg, AFixedSizeWithoutAPreferredOneIsTheLayoutsAtTheFirstShow)
{
    PageWithDialog scene(false);
    scene.dialog.Toggle(&scene.page);
    const QSize laidOut = scene.dialog.sizeHint().expandedTo(scene.dialog.minimumSizeHint());
    EXPECT_GE(scene.dialog.size().width(), laidOut.width());
    EXPECT_GE(scene.dialog.height(), laidOut.height());
}

TEST(ModelessBaseDlg, ReturnsWithItsPage)
{
    PageWithDialog scene;
    scene.dialog.Toggle(&scene.page);
    scene.page.hide();
    scene.dialog.OnOwnerShow(false);
    EXPECT_FALSE(scene.dialog.isVisible());
    scene.page.show();
    scene.dialog.OnOwnerShow(true);
    EXPECT_TRUE(scene.dialog.isVisible());
}

TEST(ModelessBaseDlg, ReportsAnEditToItsPageAndKeepsTheFocus)
{
    PageWithDialog scene;
    scene.dialog.Toggle(&scene.page);
    Activate(scene.dialog);
    scene.dialog.Edit()->setFocus();
    scene.dialog.NotifyModified();
    EXPECT_TRUE(scene.project.Document().IsModified());
    EXPECT_TRUE(scene.project.Document().IsRecalculationRequested());
    EXPECT_EQ(scene.page.refreshes, 1);
    EXPECT_EQ(QApplication::focusWidget(), scene.dialog.Edit());
}

TEST(NotifyDataModified, ReachesThePageThroughTheWindowsAboveAndWithoutARecordOnlyMarksTheProject)
{
    OpenProject project;
    CountingPage page;
    auto* box = new QWidget(&page);
    auto* edit = new QLineEdit(box);
    // The search for the page starts at the edit and climbs through box; with no record, no
    // recalculation is requested.
    NotifyDataModified(nullptr, edit, false);
    EXPECT_EQ(page.refreshes, 1);
    EXPECT_TRUE(project.Document().IsModified());
    EXPECT_FALSE(project.Document().IsRecalculationRequested());
}

TEST(ModelessBaseDlg, LetsItsPageRebuildTheButtonTextsWhenItLosesActivation)
{
    OpenProject project(false);
    CountingPage page;
    page.show();
    WidthDlg dialog(&page);
    dialog.Toggle(&page);
    Activate(dialog);
    dialog.Edit()->setFocus();
    QApplication::setActiveWindow(&page); // as a click on the page does
    EXPECT_EQ(page.buttonTexts, 1);
}

TEST(NotifyDataModified, LeavesADialogAloneThatTheDocumentsUpdateClosed)
{
    PageWithDialog scene;
    auto* dialog = new WidthDlg(&scene.page);
    dialog->SetData(&scene.project.RoomRecord());
    dialog->Toggle(&scene.page);
    // Deletes the dialog while its own NotifyModified is still running. After the document's
    // update the code must notice this and neither touch the dialog nor refresh the page.
    scene.project.Document().SetUpdateListener([&dialog] {
        delete dialog;
        dialog = nullptr;
    });
    dialog->NotifyModified();
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(scene.page.refreshes, 0);
    EXPECT_TRUE(scene.project.Document().IsModified());
}
