/*
 * Drives the temperature chart page the way a user does, with clicks on check boxes, colour
 * buttons and grid cells, and compares the curves it draws with known or calculated results.
 * DrivenPage builds and shows the page and puts a noting chart in place of the real one, so the
 * tests read names, colours, bands and points from there. Settings made on one page go into the
 * building's view states, and a page opened later picks them up. The fixture tests use made-up
 * temperatures, while the other two calculate an example project first. Points are looked up by
 * shown hour, which the page shifts against the calculation hour.
 */
#include "charts/KXChartDlgTemps.h"

#include "ChartPages.h"
#include "TestDialogs.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "QnHost.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ProjectLookups.h"

#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

using namespace chart;

namespace {

using TempsPage = DrivenPage<KXChartDlgTemps>;

/// Clicks a cell of the page's component grid as the user does.
void ClickCell(TempsPage& page, int column, int row)
{
    // The ASSERT macros return from this helper only, so after a failed click the calling test
    // still runs on.
    auto* view = qobject_cast<QAbstractItemView*>(page.GetGrid()->Widget());
    ASSERT_NE(view, nullptr);
    // The model takes the row first, although this helper takes the column first. The view is not
    // scrolled, so the cell has to be in sight for the click to reach it.
    const QRect cell = view->visualRect(view->model()->index(row, column));
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

/// The texts of the grid's first column.
QStringList GridCodes(TempsPage& page)
{
    auto* view = qobject_cast<QAbstractItemView*>(page.GetGrid()->Widget());
    QStringList codes;
    // Without an item view the loop does not run and the list stays empty, so the comparison in
    // the test fails instead of the program crashing.
    for (int row = 0; view && row < view->model()->rowCount(); ++row)
        codes << view->model()->index(row, KXChartDlgTemps::kCodeColumn).data().toString();
    return codes;
}

// GoogleTest makes a new fixture object for each test, so view states and colours set in one test
// do not reach the next through the project.
class ChartDlgTemps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no chart is judged while
        // CheckBetaCode() returns true.
        ASSERT_NE(QN_GLOBAL_DATA::CheckBetaCode(), true);
        // Air 20 °C + h/10 at calculation hour h; outside 10 °C + h.
        SetHours(project.Room().m_results, ResultArray::AirTemperature,
                 [](int h) { return 20.0 + h / 10.0; });
        // The outside temperature belongs to the building's design day, not to the room, so it is
        // set separately from the room's results.
        ClimateDay& day = project.Building().GetClimateSetting().m_designDay;
        for (int h = 0; h < 24; ++h)
            day.SetDryBulb(h, 10.0f + float(h));
    }

    ResultProject project;
};

} // namespace

TEST_F(ChartDlgTemps, ARoomShowsItsAirAndOutsideTemperaturesInShownHours)
{
    // The constructor already creates, fills and shows the page, so the chart can be read at once
    // without a further call.
    TempsPage page(project.Room());
    ASSERT_TRUE(page.Chart().Loaded()) << "the chart library did not load";
    // The whole legend is compared, so this also proves that no other curve is on at the start and
    // that air comes before outside.
    ASSERT_EQ(page.Chart().legend, (std::vector<QString>{"Lufttemp.", "Außentemperatur"}));
    // Daylight saving shifts by one hour: clock hour 1 shows calculation hour 23, clock hour 2 hour 0.
    const NotedSeries* air = page.Chart().Find("Lufttemp.");
    // Calculation hour 23 holds 20 + 23 / 10 = 22.3 °C, and hour 0 holds 20.0 °C. A page without
    // the shift would show 20.1 or 20.0 here.
    EXPECT_NEAR(PointAt(air, 1), 22.3, 1e-5);
    EXPECT_NEAR(PointAt(air, 2), 20.0, 1e-5);
    EXPECT_NEAR(PointAt(page.Chart().Find("Außentemperatur"), 2), 10.0, 1e-5);
    // Chart colours keep red in the lowest byte and blue in the third, so 0xFF0000 is pure blue.
    EXPECT_EQ(air->colour, 0xFF0000u);

    // The operative curve is off until this click. The view state is read while the page is still
    // open, so the page has to store the change at once and not on closing.
    page.Click(KXChartDlgTemps::CheckBoxOf(TempCurve::Operative));
    EXPECT_NE(page.Chart().Find("Operative Temp."), nullptr);
    // Cooling limit, air, outside, mean surface, operative, style (points with lines), heating limit.
    EXPECT_EQ(project.Building().m_viewStates.GetViewState(2, "VS_CHARTTEMPS"), "0:1:1:0:1:2:0:");
}

TEST_F(ChartDlgTemps, TheHeatingLimitIsOfferedOnlyWhileItsSetPointIsActiveAndThenShadesTheBand)
{
    {
        // The inner block ends the first page before the set point changes, so the second page is
        // set up with the heating set point active.
        TempsPage page(project.Room());
        // isHidden() reports that the widget itself was hidden, whatever the state of its parents.
        EXPECT_TRUE(page.Item(KXChartDlgTemps::CheckBoxOf(TempCurve::HeatingLimit))->isHidden());
        const QRect air = page.Item(KXChartDlgTemps::CheckBoxOf(TempCurve::Air))->geometry();
        const QRect cooling = page.Item(KXChartDlgTemps::CheckBoxOf(TempCurve::CoolingLimit))->geometry();
        // The heating limit's row lies between these two. If it stayed as a gap, the air row would
        // stand at least two box heights below the cooling row.
        EXPECT_LT(air.top() - cooling.top(), 2 * cooling.height()); // the rows below move up
        page.Click(KXChartDlgTemps::CheckBoxOf(TempCurve::CoolingLimit));
        ASSERT_NE(page.Chart().Find("Temp. Kühlen"), nullptr);
        // The band needs both limits, so the cooling curve alone carries none.
        EXPECT_EQ(page.Chart().Find("Temp. Kühlen")->band, kNoBand);
    }
    project.Room().SetHeatingSetpointActive(1); // where the room's set points come from
    TempsPage page(project.Room());
    ASSERT_TRUE(page.IsHeatingLimitOffered());
    EXPECT_FALSE(page.Item(KXChartDlgTemps::CheckBoxOf(TempCurve::HeatingLimit))->isHidden());
    page.Click(KXChartDlgTemps::CheckBoxOf(TempCurve::HeatingLimit));
    const NotedSeries* cooling = page.Chart().Find("Temp. Kühlen");
    const NotedSeries* heating = page.Chart().Find("Temp. Heizen");
    ASSERT_NE(cooling, nullptr); // the stored state of all rooms kept the cooling limit on
    ASSERT_NE(heating, nullptr);
    EXPECT_EQ(cooling->band, 0xE1FFE1u);
    // Find returns a pointer into the chart's list of series, so the next element is the series
    // drawn right after the cooling limit. The order matters because the band fills the space up
    // to that one.
    EXPECT_EQ(&cooling[1], heating); // the band reaches to the next series
    // Shown hour 5 is calculation hour 3, by the same shift of two that puts hour 0 at shown hour
    // 2. The set points go through the same shift as the air curve.
    EXPECT_NEAR(PointAt(cooling, 5), project.Room().GetCoolingSetpoint().GetHourValue(3).GetCelsius(), 1e-5);
    EXPECT_NEAR(PointAt(heating, 5), project.Room().GetHeatingSetpoint().GetHourValue(3).GetCelsius(), 1e-5);
}

TEST_F(ChartDlgTemps, ColoursSurviveSavingInTheirStoredOrderAndStayWithTheirLevel)
{
    {
        TempsPage page(project.Room());
        ChooseColour(page.Item(KXChartDlgTemps::ColourButtonOf(TempCurve::Outside)), QColor(0x339966));
        // QColor reads 0x339966 as red 33, green 99, blue 66. The chart colour has the bytes the
        // other way round, hence 0x669933.
        EXPECT_EQ(page.Chart().Find("Außentemperatur")->colour, 0x669933u);
    }
    // Colours of the cooling limit, heating limit, air, outside, mean surface and operative curves.
    EXPECT_EQ(project.Building().m_viewStates.GetViewState(2, "VS_CHARTTEMPS_CLR"),
              "56320:6609920:16711680:6723891:8359092:8369292:");
    project.SaveAndReopen();
    // The room is asked for again after reopening, so the colour must come from the saved project
    // and not from the closed page.
    TempsPage room(project.Room());
    EXPECT_EQ(room.GetColour(TempCurve::Outside), 0x669933u);
    // The dwelling's page still has the default grey, which shows that colours are kept per level,
    // unlike a single set for the whole project.
    TempsPage dwelling(project.Dwelling());
    EXPECT_EQ(dwelling.GetColour(TempCurve::Outside), 0x7F7F7Fu);
    room.Click(ChartPage::kResetColours);
    EXPECT_EQ(room.Chart().Find("Außentemperatur")->colour, 0x7F7F7Fu);
}

TEST(ChartDlgTempsComponents, ATickInTheGridDrawsThatFacesSurfaceTemperatures)
{
    ResultProject project(COOLLOAD_SOURCE_DIR "/examples/office.clproj");
    ASSERT_TRUE(project.Document().Calculate());
    TempsPage page(project.Room(), {1000, 700});
    ASSERT_NE(page.GetGrid(), nullptr) << "the grid library did not load";
    // The grid lists the components in this order, so grid row i belongs to components[i].
    const std::vector<CQnBauteil*> components = project.Room().GetRoomElement()->GetComponents();
    ASSERT_GE(components.size(), 2u);
    // The cast to a reference throws std::bad_cast if the record is of another type, which ends
    // the test here.
    const auto& wall = dynamic_cast<KXBauteilDaten&>(*components[1]->GetRecord(KX_BT_DATEN));

    EXPECT_EQ(GridCodes(page).mid(0, 2), (QStringList{"AW (S)", "AF"})); // the window sits in the wall
    ClickCell(page, KXChartDlgTemps::kInsideColumn, 1);
    // Curve names count from 1, so row 1 appears as "2:". The (i) marks the inside face.
    const QString name = QString("2: %1 (i) %2")
                             .arg(QString::fromStdString(components[1]->GetShortName()),
                                  QString::fromStdString(components[1]->GetName()));
    const NotedSeries* inside = page.Chart().Find(name);
    ASSERT_NE(inside, nullptr) << name.toStdString();
    EXPECT_EQ(inside->colour, 0x00A0A0C8u); // R 200, G = B = (5 - 1) x 40
    // The conversion counts shown hours from 0 and the chart from 1, so the point at x = 1 belongs
    // to argument 0.
    const int shownHour1 = DisplayHourToCalcHour(&project.Building(), 0);
    EXPECT_NEAR(PointAt(inside, 1), wall.m_surfaceResults.insideTemperature[std::size_t(shownHour1)], 1e-5);

    ClickCell(page, KXChartDlgTemps::kInsideColumn, 1); // the same tick again takes the curve away
    EXPECT_EQ(page.Chart().Find(name), nullptr);
    ClickCell(page, KXChartDlgTemps::kOutsideColumn, 0);
    EXPECT_EQ(page.Chart().series.back().colour, 0x00FFC800u); // R 0, G 200, B 255
    // Makes sure that row 7 exists before it is clicked; it is the last of the eight.
    ASSERT_EQ(components.size(), 8u);
    ClickCell(page, KXChartDlgTemps::kInsideColumn, 7);
    EXPECT_EQ(page.Chart().series.back().colour, 0x00B0B0C8u); // G = B = (5 - 7) x 40 wrapped to 176
    if (!ShotFolder().isEmpty())
        SaveShot(page, "temperatures-office-components");
}

TEST(ChartDlgTempsDiagnostic, Testbeispiel1ShowsItsFourReferenceCurvesCloseToTheCalculatedOnes)
{
    // The setting belongs to the shared QnHost instance and not to the project, so it is switched
    // on before the page is built and off again after the block has destroyed page and project.
    QnHost::Instance().Settings().diagnostic = true;
    {
        ResultProject project(COOLLOAD_SOURCE_DIR "/examples/vdi6007/testbeispiel-01.clproj");
        ASSERT_TRUE(project.Document().Calculate());
        TempsPage page(project.Room());
        page.Click(KXChartDlgTemps::CheckBoxOf(TempCurve::Operative));
        const std::vector<QString> references{"Luftt. VDI6007 - 2K-Mod.", "Luftt. VDI6020 - NK-Mod.",
                                              "Op-T. VDI6007 - 2K-Mod.", "Op.T. VDI6020 - NK-Mod."};
        // Four references plus air and operative make six. The check also keeps begin() + 4 below
        // within the legend.
        ASSERT_GE(page.Chart().legend.size(), 6u);
        EXPECT_EQ(std::vector<QString>(page.Chart().legend.begin(), page.Chart().legend.begin() + 4),
                  references);
        // The references stand in clock hours; the calculated curves in shown hours of the same clock.
        const NotedSeries* air = page.Chart().Find("Lufttemp.");
        const NotedSeries* operative = page.Chart().Find("Operative Temp.");
        for (int k = 0; k < 4; ++k) {
            // References 0 and 1 are air temperatures, 2 and 3 operative ones. They come first in
            // the chart, so k serves as index for both the names and the series.
            const NotedSeries* calculated = k < 2 ? air : operative;
            for (int x = 1; x <= 24; ++x) {
                SCOPED_TRACE(references[std::size_t(k)].toStdString() + " at " + std::to_string(x));
                EXPECT_NEAR(PointAt(&page.Chart().series[std::size_t(k)], x), PointAt(calculated, x), 0.5);
            }
        }
        // The example's faces carry no short codes: the grid names them by their type.
        EXPECT_EQ(GridCodes(page), (QStringList{"AW (S)", "AF (S)", "IW (N)", "IT (N)", "FB", "DE"}));
        if (!ShotFolder().isEmpty())
            SaveShot(page, "temperatures-testbeispiel-1");
    }
    QnHost::Instance().Settings().diagnostic = false;
}
