/*
 * Moves values between a small dialog and its members in both directions: UpdateData(false) fills
 * the controls, UpdateData(true) reads them back. SizeDialog makes its controls in BuildControls
 * and binds them by the same ids in DoDataExchange. Each test calls Create first, after which the
 * controls exist and already show the members.
 */
#include "DataExchange.h"
#include "CDialog.h"
#include "ControlIds.h"
#include "TestDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

constexpr int kWidthEdit = 1001;
constexpr int kHeightEdit = 1002;
constexpr int kShadedBox = 1003;

/// A dialog with two numbers and a check box, as the tool dialogs bind them.
class SizeDialog : public CDialog
{
public:
    SizeDialog() : CDialog(12000) {}

    // A third can't be written in two decimals, so any write-back of the shown 0,33 would be
    // noticed.
    double width = 1.0 / 3.0;
    double height = 2.5;
    bool shaded = false;

    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(GetDlgItem(id)); }

protected:
    void BuildControls() override
    {
        auto* layout = new QVBoxLayout(this);
        for (const int id : {kWidthEdit, kHeightEdit}) {
            auto* edit = new QLineEdit(this);
            SetControlId(*edit, id);
            layout->addWidget(edit);
        }
        auto* box = new QCheckBox("verschattet", this);
        SetControlId(*box, kShadedBox);
        layout->addWidget(box);
    }

    // Serves both directions. The order matters to the range test: height is checked after width
    // and before the box, so that a failure has one field on each side.
    void DoDataExchange(DataExchange& exchange) override
    {
        exchange.Number(kWidthEdit, width, {0.0, 10.0}, {"%.2f"});
        exchange.Number(kHeightEdit, height, {0.0, 5.0}, {"%.2f"});
        exchange.Check(kShadedBox, shaded);
    }
};

TEST(DataExchange, ShowsNumbersWithADecimalCommaAndKeepsATabbedThroughValueToTheLastDigit)
{
    SizeDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.Edit(kWidthEdit)->text(), "0,33");
    // A decimal point is taken as well as the comma.
    dialog.Edit(kHeightEdit)->setText("3.25");
    ASSERT_TRUE(dialog.UpdateData(true));
    // The text is still the one shown on loading, so the member keeps its digits instead of
    // becoming 0.33.
    EXPECT_EQ(dialog.width, 1.0 / 3.0);
    EXPECT_EQ(dialog.height, 3.25);
}

TEST(DataExchange, AFailedRangeCheckStoresNothingAndFocusesTheControl)
{
    SizeDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    dialog.activateWindow();
    // QApplication::focusWidget() is null without an active window, so the focus check at the end
    // depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.Edit(kWidthEdit)->setText("4");
    // 7,5 breaks the limit of 5 for the height. The 4 for the width is valid and must still not be
    // stored.
    dialog.Edit(kHeightEdit)->setText("7,5");
    qobject_cast<QCheckBox*>(dialog.GetDlgItem(kShadedBox))->setChecked(true);
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.width, 1.0 / 3.0);
    EXPECT_FALSE(dialog.shaded);
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(Dialogs().messages[0].text, "Geben Sie eine Zahl zwischen 0,00 und 5,00 ein.");
    EXPECT_EQ(QApplication::focusWidget(), dialog.Edit(kHeightEdit));
}

TEST(DataExchange, RefusesTextsThatAreNoFiniteNumber)
{
    // nan and inf are words that C's strtod accepts as numbers; 1.234,5 mixes a grouping point
    // with a decimal comma.
    for (const char* typed : {"", "nan", "inf", "1.234,5", "abc"}) {
        SCOPED_TRACE(typed);
        SizeDialog dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.Edit(kWidthEdit)->setText(typed);
        EXPECT_FALSE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.width, 1.0 / 3.0);
    }
}

TEST(DataExchange, LoadingRaisesNoChangeSignalAndKeepsTheCaret)
{
    SizeDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    QLineEdit* edit = dialog.Edit(kHeightEdit);
    edit->setFocus();
    edit->setCursorPosition(1);
    // Attached after the first load, so it counts only what the two calls below raise.
    QSignalSpy changes(edit, &QLineEdit::textChanged);
    dialog.UpdateData(false);
    EXPECT_EQ(edit->cursorPosition(), 1);
    dialog.height = 4.0;
    dialog.UpdateData(false);
    EXPECT_EQ(edit->text(), "4,00");
    EXPECT_EQ(changes.count(), 0);
}

TEST(DataExchange, EnterTakesTheValuesOverAndEscapeLeavesThem)
{
    SizeDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    QTest::keyClicks(dialog.Edit(kWidthEdit), "5");
    QTest::keyClick(dialog.Edit(kWidthEdit), Qt::Key_Escape);
    EXPECT_EQ(dialog.width, 1.0 / 3.0);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    dialog.show();
    // The dialog is reused and may still hold the typed digit, so the text is replaced as a whole.
    dialog.Edit(kWidthEdit)->setText("5");
    QTest::keyClick(dialog.Edit(kWidthEdit), Qt::Key_Return);
    EXPECT_EQ(dialog.width, 5.0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
