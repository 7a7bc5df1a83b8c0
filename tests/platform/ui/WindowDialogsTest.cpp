/*
 * Opens real modal dialogs and operates them from within. Since the tested call blocks until the
 * dialog closes, WhenModal is given a hand beforehand, and the dialog's own event loop runs it.
 * The hand reads the controls into locals of the test and has to close the dialog, or the call
 * wouldn't return. The wait cursor and the picture need no hand.
 */
#include "WindowDialogs.h"
#include "ControlIds.h"
#include "TestDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The text has CR LF line ends, while the edit control gives back plain LF, as the expected text
// shows.
const SupportReport kReport{
    "Exception, Support Information", "Don't show again...",
    "Unexpected Null Pointer (Invalid Memory)\r\n\r\nModule: /opt/coolload/libKXKL.so\r\n"
    "Source: gtUtils\r\nLine: 110"};

/// Runs the hand on the modal dialog once it is up.
void WhenModal(std::function<void(QWidget&)> hand)
{
    // A zero timer fires only once an event loop runs, here that of the dialog opened next. The
    // assertion leaves just this lambda, not the test.
    QTimer::singleShot(0, [hand = std::move(hand)] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        hand(*dialog);
    });
}

} // namespace

TEST(WindowDialogs, SilencesTheReportsOnlyWhenTheBoxIsTickedAndTheDialogClosedWithItsButton)
{
    struct Case
    {
        bool tick;
        bool closeBox;
        bool silenced;
    };
    // Ticking alone isn't enough: with the box ticked but the dialog closed by its window frame,
    // the result is false.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.tick << c.closeBox);
        WindowDialogs dialogs;
        QString shown;
        WhenModal([&](QWidget& dialog) {
            shown = FindControlAs<QPlainTextEdit>(dialog, CTestClassDlg::kMessageEdit)->toPlainText();
            // The click goes near the left edge, since a check box reacts only on its mark and
            // label, and the default, the centre, may lie beside them.
            if (c.tick)
                QTest::mouseClick(FindControl(dialog, CTestClassDlg::kSilenceBox), Qt::LeftButton, {},
                                  QPoint(5, 5));
            if (c.closeBox)
                dialog.close();
            else
                QTest::mouseClick(FindControl(dialog, CTestClassDlg::kCloseButton), Qt::LeftButton);
        });
        EXPECT_EQ(dialogs.ShowSupportReport(kReport), c.silenced);
        EXPECT_EQ(shown, "Unexpected Null Pointer (Invalid Memory)\n\nModule: /opt/coolload/libKXKL.so\n"
                         "Source: gtUtils\nLine: 110");
    }
}

TEST(WindowDialogs, ShowsAMessageAsPlainText)
{
    WindowDialogs dialogs;
    QString text;
    WhenModal([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        text = box->text();
        // Under Qt's automatic format the b tag would be read as markup and vanish from the
        // screen, though text() would still return it.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.ShowMessage("Kühllast", "Raum <b>1</b>: ungültig", MessageIcon::Warning);
    EXPECT_EQ(text, "Raum <b>1</b>: ungültig");
}

TEST(WindowDialogs, NestsTheWaitCursor)
{
    WindowDialogs dialogs;
    dialogs.BeginWaitCursor();
    dialogs.BeginWaitCursor();
    // Qt stacks override cursors, so after two begins and one end the wait cursor must still be
    // there.
    dialogs.EndWaitCursor();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    dialogs.EndWaitCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WindowDialogs, DrawsTheSupportReportForALook)
{
    const QString folder = qEnvironmentVariable("COOLLOAD_SCREENSHOT_DIR");
    // Without the variable the test counts as skipped, not failed, so ordinary runs write no file.
    if (folder.isEmpty())
        GTEST_SKIP() << "set COOLLOAD_SCREENSHOT_DIR to a folder for the picture";
    CTestClassDlg dialog(kReport);
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(folder + "/support-report.png"));
}
