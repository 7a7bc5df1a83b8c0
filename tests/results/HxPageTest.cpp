/*
 * Runs the h,x page on a hand-filled project, moves its controls and reads back the chart's
 * points, title and switches. The fixture writes hourly values straight into the records, so no
 * calculation runs and each hour's expected number follows from a simple ramp. A test opens the
 * project first, then hands the page a record, creates it and shows it. The page is declared after
 * the project and so is destroyed while the document is still open.
 */
#include "CQnDocument.h"
#include "QnHost.h"
#include "TestPictures.h"
#include "hx/CHxDiagrammCtrl.h"
#include "hx/KXhxDiagrammDlg.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// An open project whose one room has gone through the humidity balance: its humidity ratio rises
/// by 0.1 g/kg an hour from 8 g/kg, at 50 % relative humidity, and the design day holds outside
/// temperatures.
class HumidRoom
{
public:
    // Both ramps give each hour its own value, so a point taken from a neighbouring hour fails the
    // comparison. The record pointers stay good when the document is moved into the host, since
    // only ownership changes hands.
    HumidRoom()
    {
        auto document = std::make_unique<CQnDocument>(QnHost::Instance().Registry());
        building = static_cast<KXGebDaten*>(
            &document->GetProjectElement().SetRecord(std::make_unique<KXGebDaten>()));
        // One hour of daylight saving puts the shown 12:00 at calculation hour 11.
        building->m_daylightSaving = 1;
        building->m_daylightSavingHours = 1;
        ClimateDay& day = building->GetClimateSetting().m_designDay;
        for (int h = 0; h < 24; ++h) {
            day.SetDryBulb(h, 20.0f + float(h) * 0.5f);
            day.SetDewPoint(h, 14.0f);
        }
        CProElement& dwelling = *document->GetElementsOfType(ElementType::Dwelling).front();
        CProElement& element = document->AddElement(dwelling, ElementType::Room);
        room = static_cast<KXRaumDaten*>(&element.SetRecord(std::make_unique<KXRaumDaten>()));
        for (int h = 0; h < 24; ++h) {
            room->m_humidityRatio.push_back(0.008f + 0.0001f * float(h));
            room->m_relativeHumidity.push_back(50.0f);
        }
        // The host hands back the document it held before; it is kept for the destructor.
        previous = QnHost::Instance().SetDocument(std::move(document));
    }
    // The returned project document is dropped here and destroyed, so building and room must not
    // be used afterwards.
    ~HumidRoom() { QnHost::Instance().SetDocument(std::move(previous)); }

    // Not owned: both records belong to the open document.
    KXGebDaten* building = nullptr;
    KXRaumDaten* room = nullptr;
    std::unique_ptr<CQnDocument> previous;
};

TEST(HxPage, WithDaylightSavingNoonPlacesThePointsAtCalculationHourEleven)
{
    HumidRoom project;
    KXhxDiagrammDlg page;
    page.SetNode(project.room);
    ASSERT_TRUE(page.Create());
    page.resize(900, 640);
    page.show();
    // The slider has six steps an hour: 72 / 6 = 12:00.
    qobject_cast<QSlider*>(page.GetDlgItem(kDayTimeSlider))->setValue(72); // 12:00 shown
    auto& points = page.Chart()->StatePoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].name, "Raumluftzustand");
    // Calculation time 11 h lies at table point 11: hour index 10.
    EXPECT_NEAR(points[0].humidityRatio, 0.008 + 0.0001 * 10, 1e-7);
    // The record holds 50 percent, the chart's point the fraction 0.5.
    EXPECT_NEAR(points[0].relativeHumidity, 0.5, 1e-7);
    EXPECT_EQ(points[1].name, "Außenluftzustand");
    // Hour index 10 of the dry-bulb ramp: 20 + 10 * 0.5 = 25 °C.
    EXPECT_NEAR(points[1].temperature, 25.0, 1e-6);
    SavePictureIfAsked(page, "hx-page");
}

TEST(HxPage, ARoomWhoseBalanceStoppedEarlyShowsOnlyTheOutsideAir)
{
    // The balance ended after hour 5: from there the room's arrays hold 0 kg/kg and 0 %.
    HumidRoom project;
    for (std::size_t h = 6; h < 24; ++h)
        project.room->m_humidityRatio[h] = project.room->m_relativeHumidity[h] = 0.0f;
    KXhxDiagrammDlg page;
    page.SetNode(project.room);
    ASSERT_TRUE(page.Create());
    page.show();
    auto* slider = qobject_cast<QSlider*>(page.GetDlgItem(kDayTimeSlider));
    // Step 24 is 4:00 shown, calculation hour 3, index 2, which still holds 0.0082 kg/kg. Step 72
    // falls on index 10, which was zeroed, so the room's point drops out and the outside air stays
    // last in both cases.
    for (const auto& [step, points] : {std::pair{24, 2u}, std::pair{72, 1u}}) {
        slider->setValue(step); // 4:00 and 12:00 shown, calculation hours 3 and 11
        ASSERT_EQ(page.Chart()->StatePoints().size(), points) << step;
        EXPECT_EQ(page.Chart()->StatePoints().back().name, "Außenluftzustand");
    }
}

TEST(HxPage, AtSeaLevelTheTitleShowsStandardPressureAndF6TurnsTheChartOrthogonal)
{
    HumidRoom project;
    project.building->GetClimateSetting().m_site.m_elevation = 0;
    KXhxDiagrammDlg page;
    page.SetNode(project.room);
    ASSERT_TRUE(page.Create());
    page.resize(900, 640);
    page.show();
    page.activateWindow();
    // Key events depend on focus, and a widget gets focus only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto* slider = qobject_cast<QSlider*>(page.GetDlgItem(kDayTimeSlider));
    slider->setFocus();
    // Home brings the slider to its minimum whatever it showed before, so 72 single steps to the
    // right must end at 72.
    QTest::keyClick(slider, Qt::Key_End);
    QTest::keyClick(slider, Qt::Key_Home);
    for (int step = 0; step < 72; ++step)
        QTest::keyClick(slider, Qt::Key_Right);
    ASSERT_EQ(slider->value(), 72);
    EXPECT_EQ(qobject_cast<QLabel*>(page.GetDlgItem(kDayTimeLabel))->text(), "Tageszeit: 12:00Uhr");
    EXPECT_EQ(page.Chart()->Title(), "h,x-Diagramm (1013.25 mbar)");
    // 101325 Pa: the title's pressure, and 26 °C at 50 % at 10.5 g/kg and 52.9 kJ/kg.
    zustandsPunkt point;
    point.temperature = 26.0;
    point.relativeHumidity = 0.5;
    double ordinate = 0.0;
    // With the skew off the ordinate is the enthalpy itself: 1.006 * 26 + 0.0105 * (2500.9 + 1.86
    // * 26) = 52.9 kJ/kg. Skewed, 2500.9 * 0.0105 = 26.3 would be taken off.
    page.Chart()->SetSkewed(0);
    ASSERT_TRUE(page.Chart()->CompleteStatePoint(point, ordinate));
    EXPECT_NEAR(point.humidityRatio * 1000.0, 10.5, 0.05);
    EXPECT_NEAR(ordinate, 52.9, 0.05);
    // Back to skewed, so that the single F6 below has to end at 0.
    page.Chart()->SetSkewed(1);
    page.Chart()->setFocus();
    QTest::keyClick(page.Chart(), Qt::Key_F6);
    EXPECT_EQ(page.Chart()->IsSkewed(), 0);
    SavePictureIfAsked(page, "hx-page-orthogonal");
}

TEST(HxPage, ABuildingShowsItsFieldWithoutPointsOrTimeControls)
{
    HumidRoom project;
    KXhxDiagrammDlg page;
    page.SetNode(project.building);
    ASSERT_TRUE(page.Create());
    page.show();
    EXPECT_TRUE(page.Chart()->StatePoints().empty());
    // isVisible() is also false for a child of a hidden window, so this says something only after
    // show(), as the limits box below confirms.
    EXPECT_FALSE(page.GetDlgItem(kDayTimeSlider)->isVisible());
    EXPECT_FALSE(page.GetDlgItem(kSkewedBox)->isVisible());
    EXPECT_TRUE(page.GetDlgItem(kShowLimitsBox)->isVisible());
}

TEST(HxPage, TheLimitsSwitchReachesTheChart)
{
    HumidRoom project;
    KXhxDiagrammDlg page;
    page.SetNode(project.room);
    ASSERT_TRUE(page.Create());
    page.show();
    auto* box = qobject_cast<QCheckBox*>(page.GetDlgItem(kShowLimitsBox));
    ASSERT_TRUE(box->isChecked());
    // Two clicks check both directions and leave the box as it began.
    box->click();
    EXPECT_EQ(page.Chart()->IsShowingLimits(), 0);
    box->click();
    EXPECT_EQ(page.Chart()->IsShowingLimits(), 1);
}

} // namespace
