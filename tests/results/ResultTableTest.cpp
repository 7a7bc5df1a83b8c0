#include "table/CResultFrameTab.h"

#include "ResultFixtures.h"
#include "TestDialogs.h"

#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

/// The table on the grid's stand-in, shown as a tab shows it.
class Table : public CResultFrameTab
{
public:
    explicit Table(CProElex& record)
    {
        // The table works on the record itself and not on a snapshot: a test below changes the
        // dwelling's results afterwards and sees them after UpdateData(false). The record must
        // therefore outlive the table.
        StoreData(&record);
        Create();
        resize(1000, 600);
        show();
    }

    // The unchecked cast holds because MakeGrid below supplies a StandInGrid.
    StandInGrid& Grid() const { return *static_cast<StandInGrid*>(GetGrid()); }
    // Takes the column first, while item() takes the row first. The item is dereferenced without a
    // check, so the cell must exist.
    QString Text(int column, int row) const { return Grid().item(row, column)->text(); }

protected:
    grid::GridControl* MakeGrid() override { return new StandInGrid(*this); }
};

// An unscoped enum, so that the values pass as the int columns of Text, CellValue and Ask.
enum Column
{
    kTime = 0,
    kNet = 1,
    kCooling = 2,
    kHeating = 3,
    kOutside = 4,
    kAir = 5,
    kOperative = 6,
    kMachines = 7,
};

class ResultTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The three formulas differ so that a text betrays its hour: 2300, 27.75 and 1023 all
        // belong to hour 23.
        HourlyLoadResults& results = project.Room().m_results;
        SetHours(results, ResultArray::CoolingLoad, [](int h) { return 100.0 * h; });
        SetHours(results, ResultArray::AirTemperature, [](int h) { return 22.0 + 0.25 * h; });
        SetHours(results, ResultArray::MachinesGain, [](int h) { return 1000.0 + h; });
    }

    ResultProject project;
};

} // namespace

TEST_F(ResultTable, TheRowLabelled1HoldsCalculationHour23WithDaylightSaving)
{
    Table table(project.Room());
    // Stops the test if rows are lacking, since Text would then dereference cells that do not
    // exist.
    ASSERT_EQ(table.Grid().rowCount(), 24);
    EXPECT_EQ(table.Text(kTime, 0), "1");
    EXPECT_EQ(table.Text(kNet, 0), "2300");
    EXPECT_EQ(table.Text(kAir, 0), "27,8"); // 22 + 0.25 x 23 = 27.75, one decimal
    EXPECT_EQ(table.Text(kMachines, 0), "1023");
    EXPECT_EQ(table.Text(kTime, 1), "2");
    EXPECT_EQ(table.Text(kNet, 1), "0");
    // The day wraps by one hour, so the last row holds hour 22: 100 x 22 = 2200.
    EXPECT_EQ(table.Text(kTime, 23), "24");
    EXPECT_EQ(table.Text(kNet, 23), "2200");

    // A room shows its net load; cooling and heating apart are the other levels' columns.
    EXPECT_FALSE(table.Grid().isColumnHidden(kNet));
    EXPECT_TRUE(table.Grid().isColumnHidden(kCooling));
    EXPECT_TRUE(table.Grid().isColumnHidden(kHeating));
    Table dwelling(project.Dwelling());
    EXPECT_TRUE(dwelling.Grid().isColumnHidden(kNet));
    EXPECT_FALSE(dwelling.Grid().isColumnHidden(kCooling));
}

TEST_F(ResultTable, ShowsATinyNetLoadAsZeroAndCopiesLoadsWithOneDecimal)
{
    // Without the shift row r is calculation hour r, which lets the cells below be read straight
    // from the formulas.
    project.Building().m_daylightSaving = 0;
    HourlyLoadResults& results = project.Room().m_results;
    // Hour 0 nets 0.0015 - 0.001 = 0.0005 W and counts as zero; hour 1 nets -0.002 W and stays.
    // The limit lies between the two.
    SetHours(results, ResultArray::CoolingLoad, [](int h) {
        return h == 0 ? 0.0015 : h == 2 ? 1234.56 : 0.0;
    });
    SetHours(results, ResultArray::HeatingLoad, [](int h) {
        return h == 0 ? -0.001 : h == 1 ? -0.002 : 0.0;
    });
    Table table(project.Room());
    const struct
    {
        int column, row;
        double value;
        const char* copied;
    } cells[] = {
        {kNet, 0, 0.0, "0.0"},          // 0.0005 W
        {kNet, 1, -0.002, "-0.0"},      // beyond the tolerance: kept
        {kNet, 2, 1234.56, "1234.6"},   // shown without decimals
        {kAir, 3, 22.75, "22.75"},      // temperatures copy with two decimals
        {kMachines, 4, 1004.0, "1004"}, // gains with none
        {kTime, 5, 6.0, "6"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.copied);
        // The bound of 1e-4 still tells a zeroed load from a raw 0.0005, yet leaves room for
        // 1234.56 held as a float.
        EXPECT_NEAR(table.CellValue(c.column, c.row), c.value, 1e-4); // the results are floats
        const grid::GridNotification copy = table.Grid().Ask(grid::Code::Clipboard, c.column, c.row);
        EXPECT_TRUE(copy.handled);
        EXPECT_EQ(copy.text, c.copied);
    }
    EXPECT_EQ(table.Text(kNet, 2), "1235");
    // Row 24 is one past the end. A request for its text is declined, whereas a clipboard request
    // is answered with an empty text.
    EXPECT_FALSE(table.Grid().Ask(grid::Code::CellText, kTime, 24).handled);
    const grid::GridNotification past = table.Grid().Ask(grid::Code::Clipboard, kTime, 24);
    EXPECT_TRUE(past.handled);
    EXPECT_TRUE(past.text.empty());
    // Read only: an edit is refused and changes nothing.
    EXPECT_FALSE(table.Grid().Ask(grid::Code::CellCommitted, kNet, 2).handled);
    EXPECT_NEAR(table.CellValue(kNet, 2), 1234.56, 1e-3);
}

TEST_F(ResultTable, MarksTheHoursOfTheSmallestAndLargestValues)
{
    HourlyLoadResults& results = project.Room().m_results;
    // Heating peaks at calculation hour 5 (-800 W); cooling ties at hours 14 and 16 (900 W).
    SetHours(results, ResultArray::CoolingLoad, [](int h) {
        return h == 14 || h == 16 ? 900.0 : h >= 10 ? 300.0 : 0.0;
    });
    SetHours(results, ResultArray::HeatingLoad, [](int h) { return h == 5 ? -800.0 : h < 8 ? -100.0 : 0.0; });
    SetHours(results, ResultArray::OperativeTemperature, [](int) { return 24.0; }); // flat
    Table table(project.Room());
    // Marking 1 stands on the smallest value of a column and marking 2 on the largest. A flat
    // column gets neither, as the operative temperature shows.
    const auto rows = [&](int column, int marking) { return table.Grid().RowsMarked(column, marking); };
    // Shown hours are calculation hours + 1: row 6 holds hour 5, row 15 hour 14.
    EXPECT_EQ(rows(kNet, 1), std::vector<int>{6});
    EXPECT_EQ(rows(kNet, 2), std::vector<int>{15}); // the first of two equal peaks
    EXPECT_EQ(rows(kAir, 1), std::vector<int>{1});  // hour 0
    EXPECT_EQ(rows(kAir, 2), std::vector<int>{0});  // hour 23
    EXPECT_TRUE(rows(kOperative, 1).empty());
    EXPECT_TRUE(rows(kOperative, 2).empty());

    Table dwelling(project.Dwelling());
    // Copies the room's results into the dwelling after its table was built, so the push in the
    // next line is needed to move the markings.
    project.Dwelling().m_results = results;
    dwelling.UpdateData(false);
    // Heating is negative: marking 2 stands on the largest load by magnitude.
    EXPECT_EQ(dwelling.Grid().RowsMarked(kHeating, 2), std::vector<int>{6});
    // Hours 8 to 23 all have a heating load of 0, so just the number of marked rows is checked and
    // not which one it is.
    EXPECT_EQ(dwelling.Grid().RowsMarked(kHeating, 1).size(), 1u);
    EXPECT_TRUE(dwelling.Grid().RowsMarked(kAir, 1).empty()); // no temperatures but a room's
}

TEST_F(ResultTable, ShowsTemperaturesWithTwoDecimalsForARecordMadeInDiagnosticMode)
{
    // Set before the table is built. Hour 23 then reads 27,75 where the first test gets 27,8.
    project.Room().m_diagnostic = true;
    Table table(project.Room());
    EXPECT_EQ(table.Text(kAir, 0), "27,75");
    // The outside temperature itself is not fixed here, so the form is checked: one comma with two
    // characters after it.
    EXPECT_EQ(table.Text(kOutside, 0).count(','), 1);
    EXPECT_EQ(table.Text(kOutside, 0).section(',', 1).size(), 2);
}

TEST_F(ResultTable, NamesEachColumnInItsHelpText)
{
    Table table(project.Room());
    std::string text;
    table.Grid().helpColumn = kHeating;
    ASSERT_TRUE(table.GetHelpText(CResultFrameTab::kFirstGrid, text));
    EXPECT_EQ(text, "Ermittelte Heizlast");
    // Column 19 does not exist in the table. The call still succeeds and must overwrite the text
    // left from the heating column with an empty one.
    table.Grid().helpColumn = 19;
    ASSERT_TRUE(table.GetHelpText(CResultFrameTab::kFirstGrid, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(table.GetHelpText(CResultFrameTab::kSecondGrid, text));
}

TEST_F(ResultTable, Picture)
{
    if (ShotFolder().isEmpty())
        GTEST_SKIP() << "set COOLLOAD_SCREENSHOT_DIR to a folder for the pictures";
    Table table(project.Room());
    // The scale factor is part of the name, so pictures taken at different scales do not replace
    // one another.
    SaveShot(table, "results-table-" + qEnvironmentVariable("QT_SCALE_FACTOR", "1"));
}

TEST_F(ResultTable, EscapeAndEnterInTheGridLeaveThePageOpen)
{
    Table table(project.Room());
    // In Qt a key event that the focused widget does not accept goes on to its parent, and a
    // dialog would close on Escape. The page must still be visible after both keys.
    table.Grid().setFocus();
    QTest::keyClick(&table.Grid(), Qt::Key_Escape);
    QTest::keyClick(&table.Grid(), Qt::Key_Return);
    EXPECT_TRUE(table.isVisible());
}
