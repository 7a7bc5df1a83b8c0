/*
 * Opens the humidity page on a room, a dwelling and a building and reads its curves, legend and
 * fields. The fixture gives hourly values to the room and leaves the dwelling empty, which is the
 * case of a level with nothing to show. The page turns stored kg into g and the stored limits of
 * relative humidity into percent. With daylight saving off, the value of hour index h stands at
 * point h + 1.
 */
#include "charts/KXChartDlgFeuchte.h"

#include "ChartPages.h"
#include "TestDialogs.h"

#include "ControlIds.h"
#include "DialogItems.h"
#include "QnHost.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using HumidityPage = DrivenPage<KXChartDlgFeuchte>;

QString FieldText(HumidityPage& page, int id)
{
    return FindControlAs<QLineEdit>(page, id)->text();
}

class ChartDlgFeuchte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.Building().m_daylightSaving = 0;
        // Switches the humidity balance on for the whole building.
        project.Building().m_humidityKonfig.enabled = 1;
        KXRaumDaten& room = project.Room();
        // A constant temperature makes the saturation line flat, so looking at one point is
        // enough.
        SetHours(room.m_results, ResultArray::AirTemperature, [](int) { return 26.0; });
        // 12.3 g/h to remove at hour 5, 4.5 g/h to add at hour 7.
        SetHours(room.m_results, ResultArray::MoistureToRemove, [](int h) { return h == 5 ? 0.0123 : 0.0; });
        // Moisture to add is stored as a negative number, though the field for the day's largest
        // value shows it without the sign.
        SetHours(room.m_results, ResultArray::MoistureToAdd, [](int h) { return h == 7 ? -0.0045 : 0.0; });
        // 30 g/kg is more than air at 26 °C can hold (about 21.35), so the upper limit has to be
        // cut down to the saturation line.
        room.m_humidityRatioHigh.assign(24, 0.030f); // above saturation at 26 °C
        room.m_humidityRatioLow.assign(24, 0.005f);
        room.m_humidityRatio.assign(24, 0.0105f);
        // The two limits are fractions, while m_relativeHumidity below is already in percent: 0.65
        // is drawn as 65 and 50.0 as 50.
        room.m_relativeHumidityHigh.assign(24, 0.65f);
        room.m_relativeHumidityLow.assign(24, 0.30f);
        room.m_relativeHumidity.assign(24, 50.0f);
    }

    ResultProject project;
};

} // namespace

TEST_F(ChartDlgFeuchte, ARoomsHumidityRatioStaysBelowTheSaturationLineOfItsSite)
{
    HumidityPage page(project.Room());
    ASSERT_TRUE(page.Chart().Loaded());
    EXPECT_EQ(page.GetMode(), KXChartDlgFeuchte::kHumidityRatio);
    ASSERT_EQ(page.Chart().legend, (std::vector<QString>{"100% Feuchtigkeit", "max. Feuchtigkeit",
                                                         "min. Feuchtigkeit", "abs. Luftfeuchtigkeit"}));
    // Saturated air at 26 °C and 1013.25 hPa: 0.622 p_s / (p - p_s) with p_s = 33.63 hPa (IAPWS) is
    // 21.35 g/kg.
    const double saturation = PointAt(page.Chart().Find("100% Feuchtigkeit"), 1);
    EXPECT_NEAR(saturation, 21.35, 0.1);
    // Compared for equality, since the cut limit takes over the saturation value itself.
    EXPECT_EQ(PointAt(page.Chart().Find("max. Feuchtigkeit"), 1), saturation);
    EXPECT_NEAR(PointAt(page.Chart().Find("abs. Luftfeuchtigkeit"), 1), 10.5, 1e-4);
    // The day's extremes show in every mode.
    EXPECT_EQ(FieldText(page, KXChartDlgFeuchte::kMostToRemove), "12.3");
    EXPECT_EQ(FieldText(page, KXChartDlgFeuchte::kMostToAdd), "4.5");

    // At 1500 m the air is thinner (845.6 hPa): the same vapour pressure is a larger ratio.
    project.Building().GetClimateSetting().m_site.m_elevation = 1500.0f;
    // The new elevation takes effect with this push. The term 0.622 p_s stays the same, so the
    // ratio grows by 979.65 / 812 = 1.206, from 21.35 to about 25.8 g/kg.
    page.UpdateData(false);
    EXPECT_NEAR(PointAt(page.Chart().Find("100% Feuchtigkeit"), 1),
                saturation * (1013.25 - 33.6) / (845.6 - 33.6), 0.05);
}

TEST_F(ChartDlgFeuchte, MoistureFlowsAreOneNetCurveForARoomAndTwoForALevel)
{
    HumidityPage room(project.Room());
    // The mode buttons have consecutive ids, so the mode is added to the first one.
    room.Click(KXChartDlgFeuchte::kFirstModeButton + KXChartDlgFeuchte::kMoistureFlows);
    ASSERT_EQ(room.GetMode(), KXChartDlgFeuchte::kMoistureFlows);
    ASSERT_EQ(room.Chart().series.size(), 1u);
    // Hour 5 stands at point 6 and hour 7 at point 8. The single curve is the sum of both flows,
    // so moisture to add appears below zero.
    EXPECT_NEAR(PointAt(&room.Chart().series[0], 6), 12.3, 1e-4);
    EXPECT_NEAR(PointAt(&room.Chart().series[0], 8), -4.5, 1e-4);

    room.Click(KXChartDlgFeuchte::kFirstModeButton + KXChartDlgFeuchte::kRelativeHumidity);
    EXPECT_NEAR(PointAt(room.Chart().Find("max. Feuchtigkeit"), 3), 65.0, 1e-4);
    EXPECT_NEAR(PointAt(room.Chart().Find("rel. Luftfeuchtigkeit"), 3), 50.0, 1e-4);

    // The dwelling has nothing to remove or add: two flat curves, and zeros without a minus sign.
    HumidityPage dwelling(project.Dwelling());
    // The dwelling's page opens with the flows without a click, because its two other modes are
    // disabled.
    EXPECT_EQ(dwelling.GetMode(), KXChartDlgFeuchte::kMoistureFlows);
    EXPECT_EQ(dwelling.Chart().legend, (std::vector<QString>{"abzuführen", "zuzuführen"}));
    EXPECT_EQ(FieldText(dwelling, KXChartDlgFeuchte::kMostToRemove), "0.0");
    EXPECT_EQ(FieldText(dwelling, KXChartDlgFeuchte::kMostToAdd), "0.0");
    for (const int mode : {KXChartDlgFeuchte::kHumidityRatio, KXChartDlgFeuchte::kRelativeHumidity})
        EXPECT_FALSE(dwelling.Item(KXChartDlgFeuchte::kFirstModeButton + mode)->isEnabled());
    EXPECT_TRUE(
        dwelling.Item(KXChartDlgFeuchte::kFirstModeButton + KXChartDlgFeuchte::kMoistureFlows)->isEnabled());
}

TEST_F(ChartDlgFeuchte, OnlyTheChartStyleIsStoredNotTheMode)
{
    {
        HumidityPage page(project.Room());
        // Leaves the page in a mode other than the one it opens with, so the last checks can tell
        // whether the mode was kept.
        page.Click(KXChartDlgFeuchte::kFirstModeButton + KXChartDlgFeuchte::kRelativeHumidity);
        NextChartStyle(page, Qt::Key_Up); // from points with lines to lines
        EXPECT_EQ(page.Chart().type, chart::ChartType::Lines);
    }
    // Read after the page has been destroyed. The state holds a single number, the style, and so
    // has no place for the mode.
    EXPECT_EQ(project.Building().m_viewStates.GetViewState(2, "VS_CHARTFEUCHTE"), "1:");
    HumidityPage again(project.Room());
    EXPECT_EQ(again.GetMode(), KXChartDlgFeuchte::kHumidityRatio);
    EXPECT_EQ(again.Chart().type, chart::ChartType::Lines);
    // The style was changed on the room's page; the building's page still opens with points and
    // lines.
    HumidityPage building(project.Building()); // the building keeps its own style
    EXPECT_EQ(building.Chart().type, chart::ChartType::PointsWithLines);
}
