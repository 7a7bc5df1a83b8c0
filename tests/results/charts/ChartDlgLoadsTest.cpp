/*
 * Clicks through the load chart page as a user would and compares its curves, axis, colours and
 * stored state with the results in the records. A room gets one signed net curve, while other
 * levels have dry cooling and dry heating apart. Switches and style are kept in the building's
 * view states, separately for each level, and both they and the colours come back after saving.
 * Results or settings changed behind an open page show after UpdateData(false).
 */
#include "charts/KXChartDlgLoads.h"

#include "ChartPages.h"
#include "TestDialogs.h"

#include "ControlIds.h"
#include "QnHost.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace chart;

namespace {

using LoadsPage = DrivenPage<KXChartDlgLoads>;

class ChartDlgLoads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test of this fixture
        // goes on if the call returns true.
        ASSERT_NE(QN_GLOBAL_DATA::CheckBetaCode(), true);
        // A day of cooling 0 … 1234 W, from 1234 W at calculation hour 23 down to 0 at hour 0.
        SetHours(project.Room().m_results, ResultArray::CoolingLoad, [](int h) { return 1234.0 * h / 23.0; });
        // 100 to 123 W, well away from the room's peak of 1234 W, so the two levels cannot be
        // confused.
        SetHours(project.Dwelling().m_results, ResultArray::CoolingLoad, [](int h) { return 100.0 + h; });
    }

    ResultProject project;
};

} // namespace

TEST_F(ChartDlgLoads, DrawsCalculationHour23AtTheFirstPointAndScalesTheLoadsToRoundSteps)
{
    LoadsPage page(project.Room());
    ASSERT_TRUE(page.Chart().Loaded()) << "the chart library did not load";
    const NotedSeries* cooling = page.Chart().Find("Kühllast trocken");
    ASSERT_NE(cooling, nullptr);
    // Has to hold before the points are read, since the last one looked at is number 24.
    ASSERT_EQ(cooling->points.size(), 24u);
    EXPECT_NEAR(PointAt(cooling, 1), 1234.0, 1e-3); // clock hour 1 with daylight saving: hour 23
    EXPECT_NEAR(PointAt(cooling, 2), 0.0, 1e-3);
    // The shift by one hour puts hour 22 last: 1234 x 22 / 23 = 1180.3 W.
    EXPECT_NEAR(PointAt(cooling, 24), 1234.0 * 22 / 23, 1e-3);
    const AxisScale y = page.Chart().GetAxisScale(kAxisY);
    EXPECT_EQ(y.minimum, 0.0);
    // The peak of 1234 W is rounded up to 1250, which is ten steps of 125.
    EXPECT_EQ(y.maximum, 1250.0);
    EXPECT_EQ(y.secondStep, 125.0);

    project.Building().m_daylightSaving = 0;
    page.UpdateData(false);
    // The curve is looked up again after the push and not read through the earlier pointer.
    // Without daylight saving its first point is hour 0.
    EXPECT_NEAR(PointAt(page.Chart().Find("Kühllast trocken"), 1), 0.0, 1e-3);
}

TEST_F(ChartDlgLoads, ARoomDrawsItsNetLoadAndSwitchesItsTotalByTheHeatingLoad)
{
    HourlyLoadResults& results = project.Room().m_results;
    project.Building().m_daylightSaving = 0;
    // Here the balance is enabled through the room's own settings; the dwelling test below uses
    // the building's switch instead.
    project.Room().m_ownHumidity = 1;
    project.Room().m_ownHumidityKonfig.enabled = 1;
    // Hour 0 heats by 300 W, hour 1 by 0.0005 W (a cooling hour), hour 2 by 0.002 W (a heating hour).
    SetHours(results, ResultArray::CoolingLoad, [](int h) { return h == 3 ? 500.0 : 0.0; });
    SetHours(results, ResultArray::HeatingLoad, [](int h) {
        return h == 0 ? -300.0 : h == 1 ? -0.0005 : h == 2 ? -0.002 : 0.0;
    });
    // Latent loads carry a sign, +40 for drying and -10 for humidifying, but the total adds their
    // magnitudes in the direction of the hour's dry load.
    SetHours(results, ResultArray::LatentDehumidification, [](int) { return 40.0; });
    SetHours(results, ResultArray::LatentHumidification, [](int) { return -10.0; });
    LoadsPage page(project.Room());
    // A room's net curve already contains the heating, so the separate heating curve is offered
    // neither as a box nor as a colour.
    EXPECT_TRUE(page.Item(KXChartDlgLoads::CheckBoxOf(LoadCurve::DryHeating))->isHidden());
    EXPECT_TRUE(page.Item(KXChartDlgLoads::ColourButtonOf(LoadCurve::DryHeating))->isHidden());
    page.Click(KXChartDlgLoads::CheckBoxOf(LoadCurve::TotalCooling));

    const NotedSeries* net = page.Chart().Find("Kühllast trocken");
    const NotedSeries* total = page.Chart().Find("Kühllast gesamt");
    ASSERT_NE(net, nullptr);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(page.Chart().Find("Heizlast trocken"), nullptr);
    // Hour 0 heats, so both latent parts deepen it to -350 W. Hour 1 heats by just 0.0005 W and
    // counts as cooling: its total starts from 0 and becomes +50 W. Hour 2 with 0.002 W is a
    // heating hour again, at about -50 W.
    const struct
    {
        int hour;
        double net, total;
    } hours[] = {{0, -300.0, -300.0 - 10.0 - 40.0},
                 {1, -0.0005, 0.0 + 40.0 + 10.0},
                 {2, -0.002, -0.002 - 10.0 - 40.0},
                 {3, 500.0, 500.0 + 40.0 + 10.0}};
    for (const auto& h : hours) {
        SCOPED_TRACE(h.hour);
        // Tight enough to show that the net curve keeps -0.0005 W, although the total treats that
        // hour's load as zero.
        EXPECT_NEAR(PointAt(net, h.hour + 1), h.net, 1e-6);
        EXPECT_NEAR(PointAt(total, h.hour + 1), h.total, 1e-4);
    }
}

TEST_F(ChartDlgLoads, SwitchingTheHumidityBalanceOffClearsTheLatentCurvesFromTheStoredState)
{
    project.Building().m_humidityKonfig.enabled = 1;
    LoadsPage page(project.Dwelling());
    page.Click(KXChartDlgLoads::CheckBoxOf(LoadCurve::Humidification));
    page.Click(KXChartDlgLoads::CheckBoxOf(LoadCurve::TotalHeating));
    EXPECT_NE(page.Chart().Find("Befeuchtung"), nullptr);
    EXPECT_NE(page.Chart().Find("Heizlast gesamt"), nullptr);

    // Hiding the boxes is not enough, as the curves would stay switched on in the stored state.
    // The push also sets the switches to 0, including that of the heating total, which contains a
    // latent part. The dry curves keep their 1.
    project.Building().m_humidityKonfig.enabled = 0;
    page.UpdateData(false);
    EXPECT_TRUE(page.Item(KXChartDlgLoads::CheckBoxOf(LoadCurve::Humidification))->isHidden());
    EXPECT_EQ(page.GetSwitch(LoadCurve::Humidification), 0);
    EXPECT_EQ(page.GetSwitch(LoadCurve::TotalHeating), 0);
    // Dummy, dry cooling, dry heating, five gains, style, dummy, then the four humidity switches.
    EXPECT_EQ(project.Building().m_viewStates.GetViewState(1, "VS_CHARTLOADS"),
              "0:1:1:0:0:0:0:0:0:0:0:0:0:0:");
}

TEST_F(ChartDlgLoads, ColoursAndChartStyleSurviveSavingAndStayWithTheirLevel)
{
    {
        LoadsPage page(project.Room());
        // The colour is given as 0xRRGGBB but stored with red in the lowest byte, so 33 99 66
        // turns into 66 99 33.
        ChooseColour(page.Item(KXChartDlgLoads::ColourButtonOf(LoadCurve::DryCooling)), QColor(0x339966));
        EXPECT_EQ(page.Chart().Find("Kühllast trocken")->colour, 0x669933u); // 0xBBGGRR
        NextChartStyle(page);                                                // from bars to lines
        EXPECT_EQ(page.Chart().type, ChartType::Lines);
        page.Click(KXChartDlgLoads::CheckBoxOf(LoadCurve::People));
        EXPECT_NE(page.Chart().Find("Personen"), nullptr);
    }
    // The page is already closed at this point, so what is checked below can come only through the
    // saved project.
    project.SaveAndReopen();

    LoadsPage room(project.Room());
    EXPECT_EQ(room.GetColour(LoadCurve::DryCooling), 0x669933u);
    EXPECT_EQ(room.Chart().Find("Kühllast trocken")->colour, 0x669933u);
    EXPECT_EQ(room.Chart().type, ChartType::Lines);
    // The combo box follows the restored style: entry 1 is lines, next to bars.
    EXPECT_EQ(FindControlAs<QComboBox>(room, KXChartDlgLoads::kStyleCombo)->currentIndex(), 1);
    EXPECT_NE(room.Chart().Find("Personen"), nullptr);

    LoadsPage dwelling(project.Dwelling()); // another level keeps its own state
    // The default colour, blue in this byte order. The reset button below brings the room's curve
    // back to it.
    EXPECT_EQ(dwelling.GetColour(LoadCurve::DryCooling), 0xFF0000u);
    EXPECT_EQ(dwelling.Chart().type, ChartType::Bars);
    EXPECT_EQ(dwelling.Chart().Find("Personen"), nullptr);

    room.Click(KXChartDlgLoads::kResetColours);
    EXPECT_EQ(room.Chart().Find("Kühllast trocken")->colour, 0xFF0000u);
}

TEST(ChartDlgLoadsDiagnostic, Testbeispiel6ShowsItsTwoReferenceCurvesBeforeTheCalculatedOne)
{
    // The flag belongs to the host's settings and not to the project. It is set before the project
    // is opened, and the inner block ends page and project before it is cleared.
    QnHost::Instance().Settings().diagnostic = true;
    {
        ResultProject project(COOLLOAD_SOURCE_DIR "/examples/vdi6007/testbeispiel-06.clproj");
        // The example is calculated here, unlike the other tests, which write their results by
        // hand.
        ASSERT_TRUE(project.Document().Calculate());
        LoadsPage page(project.Room());
        ASSERT_TRUE(page.Chart().Loaded());
        ASSERT_EQ(page.Chart().legend.size(), 3u);
        EXPECT_EQ(page.Chart().legend[0], "Last VDI6007 - 2K-Mod.");
        EXPECT_EQ(page.Chart().legend[1], "Last VDI6020 - NK-Mod.");
        EXPECT_EQ(page.Chart().legend[2], "Kühllast trocken");
        // The references stand unshifted: the published 774 W of hour 1; the calculated curve
        // follows them within the models' spread at the evening peak (hour 19: 1004 and 962 W).
        EXPECT_EQ(PointAt(&page.Chart().series[0], 1), 774.0);
        // 983 is the middle between the references' 1004 and 962 W, and the bound accepts 923 to
        // 1043 W.
        EXPECT_NEAR(PointAt(&page.Chart().series[2], 19), 983.0, 60.0);
        if (!ShotFolder().isEmpty())
            SaveShot(page, "loads-testbeispiel-6");
    }
    QnHost::Instance().Settings().diagnostic = false;
}

TEST_F(ChartDlgLoads, ASmallPageKeepsItsLayoutAndAFlatOneLaysOutAtLeastAsWide)
{
    LoadsPage page(project.Room());
    QWidget* reset = page.Item(KXChartDlgLoads::kResetColours);
    const QRect before = reset->geometry();
    // Neither side reaches its limit here. In the next step the height does, which is enough for a
    // new layout, with the width taken as 400.
    page.resize(300, 150); // below both limits: nothing moves
    EXPECT_EQ(reset->geometry(), before);
    page.resize(300, 250); // laid out as 400 x 250: the panel ends one margin before 400
    // QRect::right() is the last pixel inside, hence the + 1 to get the edge. It lies at 393, and
    // the chart ends 7 pixels left of the panel.
    EXPECT_EQ(reset->geometry().right() + 1, 400 - 7);
    EXPECT_EQ(page.Chart().Widget()->geometry().right() + 1, reset->geometry().left() - 7);
    EXPECT_EQ(page.Chart().Widget()->height(), 250);
}
