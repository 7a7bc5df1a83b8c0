// What cells show, choice cells, stored column widths, and a picture of a grid to look at.

#include "CellText.h"
#include "GridFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gridtest {
namespace {

using grid::Code;

// A rounded zero loses its sign ("%.0f" of -0.0004 gives "0"), but -0.002 with three decimals
// keeps it. Formats that do not fit a single double, "%s" and "%d %f", fall back to the plain
// number. Without a format 0.1 + 0.2 shows as "0,3", not with all its digits.
TEST(CellText, ShowsNumbersByTheColumnsFormatWithADecimalComma)
{
    struct Case
    {
        double value;
        const char* format;
        const char* shown;
    };
    for (const Case& test :
         {Case{1234.56, "%.1f", "1234,6"}, Case{-0.0004, "%.0f", "0"}, Case{-0.002, "%.3f", "-0,002"},
          Case{0.1 + 0.2, "", "0,3"}, Case{2.5, "", "2,5"}, Case{12.0, "", "12"},
          Case{3.14159, "%.2f°", "3,14°"}, Case{5.0, "%s", "5"}, Case{5.0, "%d %f", "5"}}) {
        SCOPED_TRACE(test.format);
        EXPECT_EQ(grid::CellNumberText(test.value, test.format), test.shown);
    }
}

TEST(CellText, ReadsTypedNumbersWithCommaOrPointAndRefusesTheRest)
{
    EXPECT_EQ(grid::ReadTypedNumber(" 2,5 "), 2.5);
    EXPECT_EQ(grid::ReadTypedNumber("-1.25"), -1.25);
    // "1.234,5" is refused rather than guessed at, since point and comma together leave open which
    // is the decimal sign. 1e999 is beyond the range of double.
    for (const char* typed : {"", "1.234,5", "abc", "nan", "inf", "1e999"})
        EXPECT_FALSE(grid::ReadTypedNumber(typed)) << typed;
    EXPECT_EQ(grid::ReadTypedInteger("42"), 42);
    EXPECT_FALSE(grid::ReadTypedInteger("4,5"));
    // Above 2147483647, the largest 32-bit int, so it is refused instead of wrapping round.
    EXPECT_FALSE(grid::ReadTypedInteger("3000000000"));
}

TEST(CellText, SplitsAChoiceTextIntoTheCurrentValueAndTheChoices)
{
    // The part before the first bar is the current value and does not count as a choice. It need
    // not be one either: "VK2" is not in the list, only "VK2 (Nord)" is.
    const grid::ChoiceText choice = grid::SplitChoices("VK2|--|VK1 (Süd)|VK2 (Nord)");
    EXPECT_EQ(choice.current, "VK2");
    EXPECT_EQ(choice.choices, QStringList({"--", "VK1 (Süd)", "VK2 (Nord)"}));
    EXPECT_TRUE(grid::SplitChoices("AW").choices.isEmpty());
}

TEST(Grid, AChoiceCellOffersItsChoicesAndCommitsThePickedOne)
{
    GridFixture fixture;
    // Runs before the list's own answer. A click on the choice column arrives as CellAction, and
    // handing over the text from inside that request is what opens the editor.
    fixture.list.hook = [&](grid::GridNotification& request) {
        if (request.code == Code::CellAction && request.column == kChoice) {
            fixture.grid->SetEditorText("Oben|Links|Rechts|Oben");
            request.handled = 1;
        }
    };
    QTest::mouseClick(&fixture.Viewport(), Qt::LeftButton, {}, fixture.CellCentre(kChoice, 1));
    auto* box = fixture.View().viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr) << "the cell action opened the choices";
    EXPECT_FALSE(box->isEditable()) << "the column takes its choices only";
    EXPECT_EQ(box->currentText(), "Oben");
    // Three, not four: the leading "Oben" only selects the current entry. Index 1 is therefore
    // "Rechts".
    EXPECT_EQ(box->count(), 3);
    box->setCurrentIndex(1);
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the pick has
    // to be signalled by hand.
    emit box->activated(1);
    fixture.Settle();
    ASSERT_EQ(fixture.list.Count(Code::CellCommitted), 1);
    EXPECT_EQ(fixture.list.Last(Code::CellCommitted)->text, "Rechts");
    // Commit stored the text in the row, and the model now shows the current value alone, without
    // the list of choices behind it.
    EXPECT_EQ(fixture.Shown(kChoice, 1), "Rechts");
}

TEST(Grid, TheDialogMayGiveAnEditorItsTextWhenTheEditStarts)
{
    GridFixture fixture;
    fixture.list.hook = [&](grid::GridNotification& request) {
        // The request is not marked as handled here, so the list's default case accepts it
        // afterwards, because row 0 exists.
        if (request.code == Code::EditStarted && request.column == kName)
            fixture.grid->SetEditorText("AW|AW|IW|FE");
    };
    fixture.Focus(kName, 0);
    fixture.Key(Qt::Key_F2);
    auto* box = fixture.View().viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEditable()) << "a choice in a column that takes free text";
    // "FE" is put in as typed text and not picked from the list; Return then has to commit it like
    // any free text.
    box->setEditText("FE");
    fixture.Key(Qt::Key_Return);
    EXPECT_EQ(fixture.list.rows[0].name, "FE");
}

// Points QSettings at a temporary folder for each test, so that stored column widths neither come
// from the machine's own settings nor end up in them. Grids must be created inside the tests,
// after SetUp has switched the location.
class StoredWidths : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
        // Needed besides the path: QSettings objects created without a format use the default one,
        // and the path set above holds for the INI format only.
        QSettings::setDefaultFormat(QSettings::IniFormat);
    }
    void TearDown() override { QSettings::setDefaultFormat(QSettings::NativeFormat); }

    QTemporaryDir m_folder;
};

TEST_F(StoredWidths, AColumnWidthThatTheUserSetSurvivesANewGridOfTheSameName)
{
    int chosen = 0;
    int standard = 0;
    {
        // The inner block destroys the first grid before the next is built, so the width can reach
        // the second only through the settings.
        GridFixture fixture(3, "STOREDWIDTHS");
        standard = fixture.View().columnWidth(kNumber);
        chosen = standard + 57;
        fixture.View().horizontalHeader()->resizeSection(kNumber, chosen); // as a drag of the header
    }
    GridFixture same(3, "STOREDWIDTHS");
    EXPECT_NEAR(same.View().columnWidth(kNumber), chosen, 1);
    GridFixture other(3, "OTHERGRID");
    // The width belongs to the grid's name: a grid with another name starts at the standard width.
    EXPECT_EQ(other.View().columnWidth(kNumber), standard);
}

TEST_F(StoredWidths, AColumnGrowsToATextThatItWouldCutOffUnlessTheUserSizedIt)
{
    const std::string longName = "Außenwand Beton mit Wärmedämmverbundsystem";
    GridFixture fixture(3, "GROWINGWIDTHS");
    const int standard = fixture.View().columnWidth(kName);
    fixture.list.rows[0].name = longName;
    // Changing the list's row alone tells the grid nothing; the refresh makes it ask for the texts
    // again.
    fixture.grid->RefreshCell(-1, -1);
    // repaint paints at once instead of waiting for the event loop, and Settle then runs whatever
    // the painting queued. Only after both is the width final enough to measure.
    fixture.View().viewport()->repaint();
    GridFixture::Settle();
    const int grown = fixture.View().columnWidth(kName);
    EXPECT_GT(grown, standard);
    EXPECT_GE(grown, fixture.View().fontMetrics().horizontalAdvance(QString::fromStdString(longName)));
    // Grown by the grid, not stored as the user's: a new grid starts narrow again.
    {
        // This fixture has its own list with short names, so a wider column here could come only
        // from a stored width.
        GridFixture again(3, "GROWINGWIDTHS");
        EXPECT_EQ(again.View().columnWidth(kName), standard);
    }
    // A width that the user chose stays, whatever the column holds.
    fixture.View().horizontalHeader()->resizeSection(kName, standard);
    // Row 0 still holds the long name, so this paint would widen the column again if the user's
    // resize did not take precedence.
    fixture.View().viewport()->repaint();
    GridFixture::Settle();
    EXPECT_EQ(fixture.View().columnWidth(kName), standard);
}

// A narrow width that the user chose stays over a text that it cuts off: in a grid that stores
// widths, also when a new grid of its name reads it back; in one that stores none, while it shows.
TEST_F(StoredWidths, AWidthThatTheUserChoseStaysOverATextThatItCutsOff)
{
    const std::string longName = "Außenwand Beton mit Wärmedämmverbundsystem";
    for (const std::string name : {"NARROWWIDTHS", ""}) {
        SCOPED_TRACE(name);
        int chosen = 0;
        {
            GridFixture fixture(3, name);
            // 20 pixels below the starting width, so the long name is sure to be cut off.
            chosen = fixture.View().columnWidth(kName) - 20;
            fixture.View().horizontalHeader()->resizeSection(kName, chosen); // as a drag of the header
            fixture.list.rows[0].name = longName;
            fixture.grid->RefreshCell(-1, -1);
            fixture.View().viewport()->repaint();
            GridFixture::Settle();
            EXPECT_EQ(fixture.View().columnWidth(kName), chosen);
        }
        if (name.empty())
            continue;
        GridFixture again(3, name);
        // The long name is set in the new list as well; otherwise nothing would tempt the column
        // to grow and the check would prove little.
        again.list.rows[0].name = longName;
        again.grid->RefreshCell(-1, -1);
        again.View().viewport()->repaint();
        GridFixture::Settle();
        EXPECT_NEAR(again.View().columnWidth(kName), chosen, 1);
    }
}

TEST(Grid, HiddenColumnsAreNeverShownAndWidthsCountCharacters)
{
    GridFixture fixture;
    fixture.grid->Reset();
    // A hidden column still takes up number 0, so the visible ones are 1 and 2.
    fixture.grid->AddColumn(grid::ColumnKind::Number, "", "", 1, grid::kHidden);
    fixture.grid->AddColumn(grid::ColumnKind::Text, "Name", "", 40, 0);
    fixture.grid->AddColumn(grid::ColumnKind::Text, "Nutzungsprofil", "", 1, 0);
    fixture.grid->FinishSetup(0, 0, 1);
    const int digit = fixture.View().fontMetrics().horizontalAdvance(u'0');
    EXPECT_TRUE(fixture.View().isColumnHidden(0));
    // 40 characters are measured as 40 digits, with room for margins of less than two digits more.
    EXPECT_GE(fixture.View().columnWidth(1), 40 * digit);
    EXPECT_LT(fixture.View().columnWidth(1), 42 * digit);
    // A width of one character was asked for, but the header text is longer and sets the minimum.
    EXPECT_GE(fixture.View().columnWidth(2),
              fixture.View().horizontalHeader()->fontMetrics().horizontalAdvance("Nutzungsprofil"))
        << "a header is not clipped";
}

/// The colour near the left edge of a cell, away from its text (at `inset` 0 on its frame).
QColor CellColour(const QImage& picture, const GridFixture& fixture, int column, int row, int inset = 2)
{
    const QRect cell = fixture.View().visualRect(fixture.View().model()->index(row, column));
    const QPoint inViewport(cell.left() + inset, cell.center().y());
    // The grabbed picture is in device pixels, widget positions are not: at a ratio of 2 the point
    // (100, 50) is found at (200, 100).
    return picture.pixelColor(fixture.Viewport().mapTo(&fixture.window, inViewport) *
                              picture.devicePixelRatio());
}

TEST(Grid, PaintsMarkingsAndDerivedValuesInTheirColours)
{
    GridFixture fixture;
    grid::GridColours colours; // the list dialogs' record
    // The lowest byte is red: 0xAAAAFF is expected in the picture as red FF, green AA, blue AA.
    colours.peakBackground = 0xAAAAFF;
    fixture.grid->ApplyColours(colours, 1);
    fixture.list.hook = [&](grid::GridNotification& request) {
        // The style is set while the grid is asking for that very cell, and has to count for the
        // same painting. The last argument switches it on for row 1 and off for every other row.
        if (request.code == Code::CellText && request.column == kNumber)
            fixture.grid->SetCellStyle(kNumber, request.row, grid::kDerivedFromPartner, request.row == 1);
    };
    fixture.grid->SetCellMarking(kCount, 2, static_cast<int>(grid::Marking::Peak));
    fixture.grid->SetCellMarking(kCount, 3, static_cast<int>(grid::Marking::Invalid));
    // Moves the current cell to a row that is not sampled, so its highlight cannot cover the
    // colours checked below.
    fixture.grid->SetCurrentCell(kName, 4);
    fixture.grid->RefreshCell(-1, -1);
    fixture.Settle();
    const QImage picture = fixture.window.grab().toImage();
    EXPECT_EQ(CellColour(picture, fixture, kNumber, 1), QColor(0xFF, 0xFF, 0x96))
        << "derived, set while asked";
    EXPECT_EQ(CellColour(picture, fixture, kNumber, 0), QColor(Qt::white));
    EXPECT_EQ(CellColour(picture, fixture, kCount, 2), QColor(0xFF, 0xAA, 0xAA));
    // Inset 0 samples the cell's outermost pixel, where the frame is drawn; the default of 2 would
    // land inside it.
    EXPECT_EQ(CellColour(picture, fixture, kCount, 3, 0), QColor(0xFF, 0, 0))
        << "the frame of a missing input";
}

/// A picture of a grid as the lists show theirs, to look at: build/screenshots/grid.png.
TEST(Grid, DrawsTwoLineHeadersMarkingsDerivedCellsImagesAndAnOpenChoice)
{
    GridFixture fixture(8);
    QImage warning(16, 16, QImage::Format_ARGB32);
    warning.fill(Qt::transparent);
    QPainter painter(&warning);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(220, 40, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 14, 14);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(8, 4, 8, 9);
    painter.drawPoint(8, 12);
    painter.end();
    // Drops the fixture's columns and builds others in the same order, so the list's column
    // numbers still fit.
    fixture.grid->Reset();
    fixture.grid->AddColumn(grid::ColumnKind::Text, "Name", "", 16, grid::kButton);
    fixture.grid->AddColumn(grid::ColumnKind::Number, "Last\nW", "%.1f", 8, 0);
    fixture.grid->AddColumn(grid::ColumnKind::Integer, "Anzahl\n-", "", 6, grid::kAlignRight);
    fixture.grid->AddColumn(grid::ColumnKind::Text, "Position", "", 10, grid::kChoicesOnly | grid::kCentred);
    fixture.grid->AddColumn(grid::ColumnKind::Image, "!", "", 3, grid::kReadOnly | grid::kFixedWidth);
    // The cell's integer picks the picture: 0 is the empty image and 1 the warning, so only rows 2
    // and 5, set below, show the sign.
    fixture.grid->SetColumnImages(kCheck, -1, {QImage(), warning}, 2);
    fixture.grid->FinishSetup(0, 1, 1);
    fixture.list.rows[2].check = 1;
    fixture.list.rows[5].check = 1;
    fixture.grid->SetRowFlag(3, grid::kSubordinateRow);
    fixture.grid->SetCellStyle(kNumber, 1, grid::kDerivedFromPartner, true);
    fixture.grid->SetCellMarking(kCount, 0, static_cast<int>(grid::Marking::Invalid));
    fixture.grid->RefreshCell(-1, -1);
    fixture.Focus(kChoice, 4);
    fixture.Key(Qt::Key_F2);
    auto* box = fixture.View().viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    // The list of choices opens in a top-level window of its own, so grabbing the fixture's window
    // would miss it.
    QWidget* list = box->view()->window();
    EXPECT_TRUE(list->isVisible()) << "a list of choices only opens at once";

    QPixmap picture = fixture.window.grab();
    QPainter onTop(&picture);
    // Painted in afterwards at its real place: the list's corner is turned into screen coordinates
    // and from there into those of the fixture's window.
    onTop.drawPixmap(fixture.window.mapFromGlobal(list->mapToGlobal(QPoint())), list->grab());
    onTop.end();
    QDir().mkpath(COOLLOAD_BINARY_DIR "/screenshots");
    // A scaled run writes under another name, so it does not overwrite the picture of the normal
    // one.
    const QString name = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? "grid@2x.png" : "grid.png";
    EXPECT_TRUE(picture.save(COOLLOAD_BINARY_DIR "/screenshots/" + name));
}

} // namespace
} // namespace gridtest
