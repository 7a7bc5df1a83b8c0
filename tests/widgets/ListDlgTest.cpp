#include "ListDlg.h"
#include "ControlIds.h"
#include "TestDialogs.h"
#include "WidgetFixtures.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A list of rooms with two columns, on the stand-in grid; it notes the cell actions it gets.
class RoomListDlg : public CListDlg
{
public:
    using CListDlg::CListDlg;

    // The cast holds because MakeGrid below creates nothing but this type; a null grid stays null.
    StandInGrid* Grid() const { return static_cast<StandInGrid*>(GetGrid()); }
    StandInGrid* SecondGrid() const { return static_cast<StandInGrid*>(GetSecondGrid()); }

    void SetupGrid() override
    {
        CListDlg::SetupGrid();
        if (!GetGrid())
            return;
        GetGrid()->AddColumn(grid::ColumnKind::Text, "Raum", "", 16, 0);
        GetGrid()->AddColumn(grid::ColumnKind::Number, "Fläche\n[m²]", "%.1f", 10, 0);
        // The row count is taken here, so rooms added later appear only after the next setup.
        GetGrid()->SetRowCount(int(rooms.size()));
    }

    void OnGridNotify(grid::GridNotification& notification) override
    {
        if (notification.code == grid::Code::CellAction)
            actions.push_back({notification.controlId, notification.column, notification.row});
        // A row past the end stays unhandled, so a row count larger than the vector does not read
        // beyond it.
        if (notification.code != grid::Code::CellText || notification.row >= int(rooms.size()))
            return;
        notification.handled = 1;
        // Text and number are both filled, whichever column was asked for.
        notification.text = rooms[notification.row].first;
        notification.number = rooms[notification.row].second;
    }

    std::vector<std::pair<std::string, double>> rooms = {{"Büro 1", 24.5}, {"Flur", 12.0}};
    struct Action
    {
        int grid, column, row;
    };
    std::vector<Action> actions;

protected:
    grid::GridControl* MakeGrid() override { return new StandInGrid(*this); }
};

/// A list dialog as it is while the grid library is missing.
class GridlessListDlg : public CListDlg
{
protected:
    grid::GridControl* MakeGrid() override { return nullptr; }
};

} // namespace

TEST(ListDlg, BuildsItsGridFromTheDataEachTimeItIsShown)
{
    OpenProject project(false);
    RoomListDlg dialog;
    dialog.SetData(&project.RoomRecord());
    dialog.Toggle(nullptr);
    EXPECT_EQ(dialog.Grid()->colours.back().peakBackground, 0xAAAAFFu);
    dialog.rooms.push_back({"Lager", 8.0});
    // The first of these two calls hides the dialog and the second shows it with a new setup,
    // hence the 3 rows below.
    dialog.Toggle(nullptr);
    dialog.Toggle(nullptr);
    auto* view = static_cast<QTableWidget*>(dialog.Grid()->Widget());
    ASSERT_EQ(view->rowCount(), 3);
    EXPECT_EQ(view->item(2, 0)->text(), "Lager");
    EXPECT_EQ(view->item(0, 1)->text(), "24,5");
    EXPECT_EQ(FindControlAs<QLabel>(dialog, CListDlg::kHint)->text(), "F5 Zeile einfügen, F6 Zeile löschen");
}

TEST(ListDlg, WithoutTheGridLibraryShowsItsHintAndItsCloseButtonApart)
{
    OpenProject project(false);
    GridlessListDlg dialog;
    dialog.SetData(&project.RoomRecord());
    dialog.Toggle(nullptr);
    dialog.resize(400, 300);
    QApplication::processEvents();
    const QRect hint = dialog.GetDlgItem(CListDlg::kHint)->geometry();
    const QRect close = dialog.GetDlgItem(CListDlg::kOkButton)->geometry();
    EXPECT_FALSE(hint.intersects(close));
    EXPECT_GT(close.top(), dialog.height() / 2) << "at the bottom";
    EXPECT_GT(close.left(), dialog.width() / 2) << "on the right";
}

TEST(ListDlg, GivesOneGridTheWholeAreaAndTwoGridsEqualShares)
{
    OpenProject project(true);
    CountingPage page;
    page.setGeometry(0, 0, 800, 600);
    page.show();
    RoomListDlg dialog(&page);
    dialog.SetData(&project.RoomRecord());
    dialog.Toggle(&page);
    const QRect hint = dialog.GetDlgItem(CListDlg::kHint)->geometry();
    const QRect first = dialog.Grid()->Widget()->geometry();
    // QRect::bottom() is the last pixel row inside, so the hint ends at bottom() + 1. With a hint
    // from 6 to 25, for example, the grid has to start at 26 + 6 = 32.
    EXPECT_EQ(first.top(), hint.bottom() + 1 + hint.top()); // the hint between two equal gaps
    EXPECT_EQ(first.bottom(), dialog.height() - 1);         // docked: no button below
    EXPECT_EQ(first.width(), dialog.width());

    dialog.ShowSecondGrid(true, "Lüftung");
    const QRect upper = dialog.Grid()->Widget()->geometry();
    const QRect lower = dialog.SecondGrid()->Widget()->geometry();
    // An odd height cannot be halved evenly, so one pixel of difference is allowed.
    EXPECT_NEAR(upper.height(), lower.height(), 1);
    EXPECT_EQ(lower.bottom(), dialog.height() - 1);
    EXPECT_GT(lower.top(), upper.bottom() + dialog.GetDlgItem(CListDlg::kSecondGridCaption)->height());
}
