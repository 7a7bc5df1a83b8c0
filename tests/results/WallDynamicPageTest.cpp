/*
 * Drives the wall page against a project installed in the application-wide QnHost, then reads the
 * drawing's current values, the component list and the time label. Nothing is calculated:
 * CalculatedRoom writes the results straight into the records. The tests declare the project
 * before the page, so the page is destroyed while its records still exist, and they call SetNode
 * before Create. Changes then arrive by list selection, slider, button or UpdateData(false).
 */
#include "CQnDocument.h"
#include "QnHost.h"
#include "TestPictures.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "wall/CMyWallDiag.h"
#include "wall/KXWallDynamicDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// An open project with one calculated room of two components: an outside wall facing south-west and
/// an inside wall with an adiabatic back.
class CalculatedRoom
{
public:
    CalculatedRoom()
    {
        // The document is filled while still held locally. Moving the unique_ptr into the host
        // later does not move the document, so the pointers to its records stay valid.
        auto document = std::make_unique<CQnDocument>(QnHost::Instance().Registry());
        CQnDocument& d = *document;
        building = static_cast<KXGebDaten*>(&d.GetProjectElement().SetRecord(std::make_unique<KXGebDaten>()));
        // Without daylight saving the clock hour k shows index k - 1, which the expected values
        // below rely on.
        building->m_daylightSaving = 0;
        CProElement& dwelling = *d.GetElementsOfType(ElementType::Dwelling).front();
        CProElement& roomElement = d.AddElement(dwelling, ElementType::Room);
        room = static_cast<KXRaumDaten*>(&roomElement.SetRecord(std::make_unique<KXRaumDaten>()));
        for (int h = 0; h < 24; ++h)
            room->m_results[ResultArray::AirTemperature][std::size_t(h)] = 24.0f + 0.1f * float(h);
        // The order of these calls sets the list index the tests select: 0 for outside air, 1 for
        // the adiabatic back, 2 for the symmetric wall.
        AddComponent(d, roomElement, "AW", 225.0, int(AdjacentTemperatureMode::OutsideAir));
        AddComponent(d, roomElement, "IW", 90.0, int(AdjacentTemperatureMode::AdiabaticBack));
        AddComponent(d, roomElement, "IW", 0.0, int(AdjacentTemperatureMode::AdiabaticSymmetric));
        // SetDocument hands back the document it replaces. It is kept so that the destructor can
        // reinstall it.
        previous = QnHost::Instance().SetDocument(std::move(document));
    }
    // The project document returned here is dropped, and building and room point to nothing from
    // then on.
    ~CalculatedRoom() { QnHost::Instance().SetDocument(std::move(previous)); }

    KXGebDaten* building = nullptr;
    KXRaumDaten* room = nullptr;
    std::unique_ptr<CQnDocument> previous;

private:
    // The casts are unchecked: an element added as a Component has to be a CQnBauteil, and the
    // record is the KXBauteilDaten made here.
    static void AddComponent(CQnDocument& d, CProElement& room, const char* code, double orientation,
                             int mode)
    {
        auto& component = static_cast<CQnBauteil&>(d.AddElement(room, ElementType::Component));
        component.SetShortName(code);
        component.SetOrientation(orientation);
        auto& record = static_cast<KXBauteilDaten&>(component.SetRecord(std::make_unique<KXBauteilDaten>()));
        record.m_adjacentMode = mode;
        // Both surfaces get a full 24 values, because a test below writes them by index. The
        // adiabatic back has 26.5 outside instead of 31, so its value can be told from the
        // others'.
        record.m_surfaceResults.insideTemperature.assign(24, 25.0f);
        record.m_surfaceResults.outsideTemperature.assign(
            24, mode == int(AdjacentTemperatureMode::AdiabaticBack) ? 26.5f : 31.0f);
    }
};

TEST(WallDynamicPage, ListsTheRoomsComponentsWithTheirCodes)
{
    CalculatedRoom project;
    KXWallDynamicDlg page;
    page.SetNode(project.room);
    ASSERT_TRUE(page.Create());
    auto* list = qobject_cast<QComboBox*>(page.GetDlgItem(kComponentList));
    ASSERT_EQ(list->count(), 3);
    // The number is padded to three places, followed by the code and the German compass point: 225
    // degrees is SW and 90 degrees is O for east.
    EXPECT_EQ(list->itemText(0), "  1: AW, SW");
    EXPECT_EQ(list->itemText(1), "  2: IW, O");
    EXPECT_EQ(list->currentIndex(), 0);
}

TEST(WallDynamicPage, AnAdiabaticBackShowsItsOutsideSurfaceAsTheOutsideTemperature)
{
    CalculatedRoom project;
    KXWallDynamicDlg page;
    page.SetNode(project.room);
    ASSERT_TRUE(page.Create());
    page.show();
    // Choosing another entry by itself switches the drawing to that component; no UpdateData is
    // called.
    qobject_cast<QComboBox*>(page.GetDlgItem(kComponentList))->setCurrentIndex(1);
    const CMyWallDiag::Values v = page.Drawing()->CurrentValues();
    EXPECT_EQ(v.outside, 26.5);
    EXPECT_EQ(v.outsideSurface, 26.5);
    EXPECT_EQ(v.insideSurface, 25.0);
}

TEST(WallDynamicPage, ASymmetricallyLoadedWallHasTheRoomAirBehindIt)
{
    CalculatedRoom project;
    KXWallDynamicDlg page;
    page.SetNode(project.room);
    ASSERT_TRUE(page.Create());
    page.show();
    qobject_cast<QComboBox*>(page.GetDlgItem(kComponentList))->setCurrentIndex(2);
    // 0:00 shows hour index 23: 24 + 0.1 x 23 °C on both sides.
    const CMyWallDiag::Values v = page.Drawing()->CurrentValues();
    // The bound allows for results stored as floats, for which 26.3 has no exact value.
    EXPECT_NEAR(v.roomAir, 26.3, 1e-5);
    EXPECT_NEAR(v.outside, 26.3, 1e-5);
}

TEST(WallDynamicPage, ARoomWithoutComponentsEmptiesTheDrawing)
{
    CalculatedRoom project;
    KXWallDynamicDlg page;
    page.SetNode(project.room);
    ASSERT_TRUE(page.Create());
    // Proves that the drawing had data first; otherwise the -10 expected at the end would say
    // nothing.
    ASSERT_NE(page.Drawing()->CurrentValues().roomAir, -10.0);
    // The results dialog hands over a room of no components; the list is refilled by a push.
    CQnDocument* document = QnHost::Instance().GetDocument();
    CProElement& bare =
        document->AddElement(*document->GetElementsOfType(ElementType::Dwelling).front(), ElementType::Room);
    // The new room stands beside the old one in the same document, so the old record stays alive
    // while the page changes over.
    page.SetNode(&bare.SetRecord(std::make_unique<KXRaumDaten>()));
    page.UpdateData(false);
    EXPECT_EQ(qobject_cast<QComboBox*>(page.GetDlgItem(kComponentList))->count(), 0);
    const CMyWallDiag::Values v = page.Drawing()->CurrentValues();
    EXPECT_EQ(v.roomAir, -10.0);
    EXPECT_EQ(v.insideSurface, -10.0);
}

TEST(WallDynamicPage, AtFullHoursTheFourLabelsAreThatHoursResults)
{
    CalculatedRoom project;
    // The outside temperature of a wall to outside air comes from this design day, while the
    // surfaces come from the component's own results.
    ClimateDay& day = project.building->GetClimateSetting().m_designDay;
    CProElement& wallElement = *project.room->GetElement()->GetComponents().front();
    auto& wall = static_cast<KXBauteilDaten&>(*wallElement.GetRecord(KX_BT_DATEN));
    // The three slopes here and the 0.1 per hour of the room air all differ, so a mixed-up series
    // or an hour off by one shows in the values.
    for (int h = 0; h < 24; ++h) {
        day.SetDryBulb(h, 15.0f + 0.5f * float(h));
        wall.m_surfaceResults.insideTemperature[std::size_t(h)] = 25.0f + 0.2f * float(h);
        wall.m_surfaceResults.outsideTemperature[std::size_t(h)] = 31.0f - 0.3f * float(h);
    }
    KXWallDynamicDlg page;
    page.SetNode(project.room);
    ASSERT_TRUE(page.Create());
    page.show();
    auto* slider = qobject_cast<QSlider*>(page.GetDlgItem(kDayTimeSlider));
    // The clock hour k shows the hour that ends then: index k - 1.
    for (const int clock : {1, 7, 13, 18}) {
        // The slider counts in steps of ten minutes, six to the hour. Clock hour 13 is position 78
        // and shows index 12, for which the outside air is 15 + 0.5 x 12 = 21 °C.
        slider->setValue(6 * clock);
        const double h = clock - 1;
        const CMyWallDiag::Values v = page.Drawing()->CurrentValues();
        EXPECT_NEAR(v.outside, 15.0 + 0.5 * h, 1e-5) << clock;
        EXPECT_NEAR(v.outsideSurface, 31.0 - 0.3 * h, 1e-5) << clock;
        EXPECT_NEAR(v.insideSurface, 25.0 + 0.2 * h, 1e-5) << clock;
        EXPECT_NEAR(v.roomAir, 24.0 + 0.1 * h, 1e-5) << clock;
    }
    // 18:00, hour index 17: 23.5, 25.9, 28.4 and 25.7 °C.
    EXPECT_EQ(CMyWallDiag::ValueText(page.Drawing()->CurrentValues().outside), "23.5 °C");
    EXPECT_EQ(CMyWallDiag::ValueText(page.Drawing()->CurrentValues().insideSurface), "28.4 °C");
}

TEST(WallDynamicPage, TheSliderSetsTheTimeAndTheAnimationWrapsAtMidnight)
{
    CalculatedRoom project;
    KXWallDynamicDlg page;
    page.SetNode(project.room);
    ASSERT_TRUE(page.Create());
    page.resize(800, 360);
    page.show();
    auto* slider = qobject_cast<QSlider*>(page.GetDlgItem(kDayTimeSlider));
    auto* label = qobject_cast<QLabel*>(page.GetDlgItem(kDayTimeLabel));
    slider->setFocus();
    // 75 steps of ten minutes are 750 minutes, which is 12:30.
    slider->setValue(75);
    EXPECT_EQ(label->text(), "Tageszeit: 12:30Uhr");
    // 143 is 23:50, the last position before midnight, so the animation has to wrap at its next
    // step.
    slider->setValue(143);
    auto* button = qobject_cast<QPushButton*>(page.GetDlgItem(kDayAnimationButton));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), "Dynamik anhalten");
    // qWaitFor keeps events running while it polls, for at most two seconds, so the page can
    // advance meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->text() == "Tageszeit: 00:00Uhr"; }, 2000));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(page.IsAnimating());
    EXPECT_EQ(button->text(), "Dynamik anzeigen");
    // Taken after the second click, when the animation stands still.
    SavePictureIfAsked(page, "wall-page");
}

} // namespace
