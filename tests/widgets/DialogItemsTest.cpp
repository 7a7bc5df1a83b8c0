/*
 * Reads and changes controls of a plain dialog through their numbers, then tries the same with a
 * number that no control has.
 */
#include "DialogItems.h"
#include "ControlIds.h"
#include "TestDialogs.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

constexpr int kShadedBox = 1003;
constexpr int kMissing = 1999;

} // namespace

TEST(DialogItems, ReachControlsByNumberAndReportAMissingOneWhereTheCallerReliesOnIt)
{
    QWidget dialog;
    auto* box = new QCheckBox("verschattet", &dialog);
    SetControlId(*box, kShadedBox);
    SetDlgItemCheck(&dialog, kShadedBox, 1);
    EXPECT_TRUE(IsDlgItemChecked(&dialog, kShadedBox));
    EnableDlgItem(&dialog, kShadedBox, false);
    EXPECT_FALSE(box->isEnabled());
    // Number 0 stands for the dialog itself, so the text becomes its title.
    SetDlgItemTextChecked(&dialog, 0, "Fenster");
    EXPECT_EQ(dialog.windowTitle(), "Fenster");

    ShowDlgItem(&dialog, kMissing, true); // a missing control is no fault here
    MoveDlgItem(&dialog, kMissing, 0, 0, 10, 10);
    EXPECT_TRUE(Dialogs().reports.empty());
    const ExpectSupportReports expected;
    EnableDlgItem(&dialog, kMissing, true);
    EXPECT_FALSE(IsDlgItemChecked(&dialog, kMissing));
    // One report from the enabling and one from the query, which still answers false.
    EXPECT_EQ(Dialogs().reports.size(), 2u);
}
