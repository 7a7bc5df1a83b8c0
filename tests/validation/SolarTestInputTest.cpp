/*
 * Checks the input dialog of the solar test functions with real key and mouse events, then the
 * function that fills it from a climate setting and the surface list of the all-directions test.
 * The dialog tests find the controls by id and compare the shown text, written with a decimal
 * comma, or the number stored in the dialog's members. Dialogs() holds the messages that a refused
 * entry brings up.
 */
#include "KXSolarTestInputDlg.h"
#include "SolarTests.h"

#include "DialogDriving.h"
#include "ValidationFixtures.h"

#include "TestDialogs.h"

#include <QLabel>

namespace {

// The id must name a line edit, since the cast gives null for any other control.
QLineEdit* Edit(KXSolarTestInputDlg& dialog, int id)
{
    return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
}

struct OpenInput
{
    OpenInput()
    {
        EXPECT_TRUE(dialog.Create());
        ShowActive(dialog);
    }
    KXSolarTestInputDlg dialog;
};

} // namespace

TEST(SolarTestInput, ShowsItsDefaultsAndTheTauLabels)
{
    OpenInput open;
    KXSolarTestInputDlg& dialog = open.dialog;
    EXPECT_EQ(dialog.windowTitle(), "Testdaten für Solare Testfunktion");
    const std::pair<int, QString> shown[] = {
        {KXSolarTestInputDlg::kMonthEdit, "7"},        {KXSolarTestInputDlg::kDayEdit, "21"},
        {KXSolarTestInputDlg::kLongitudeEdit, "6"},    {KXSolarTestInputDlg::kLatitudeEdit, "50,5"},
        {KXSolarTestInputDlg::kTimeZoneEdit, "1"},     {KXSolarTestInputDlg::kTauBeamEdit, "0,48"},
        {KXSolarTestInputDlg::kTauDiffuseEdit, "1,9"},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(Edit(dialog, id)->text(), text) << id;
    const auto* beam = qobject_cast<QLabel*>(dialog.GetDlgItem(KXSolarTestInputDlg::kTauBeamLabel));
    EXPECT_EQ(beam->text().toStdString(), "τb Trübungsfaktor für direkte Strahlung");
    EXPECT_EQ(beam->toolTip(), "Faktor der optischen Trübung der Atmosphäre für direkte Strahlung");
    EXPECT_EQ(Edit(dialog, KXSolarTestInputDlg::kTimeZoneEdit)->toolTip(), "UTC-Zeitzone ohne Sommerzeit");
}

TEST(SolarTestInput, EnterTakesAValueInRangeAndRefusesMonthThirteen)
{
    OpenInput open;
    KXSolarTestInputDlg& dialog = open.dialog;
    QLineEdit* month = Edit(dialog, KXSolarTestInputDlg::kMonthEdit);

    // TypeInto selects the old text first, so the edit holds 3 alone and not 3 next to the default
    // 7.
    TypeInto(month, "3");
    QTest::keyClick(month, Qt::Key_Return);
    EXPECT_EQ(dialog.m_month, 3);
    EXPECT_TRUE(dialog.isVisible()) << "Enter in an edit does not close the dialog";

    TypeInto(month, "13");
    QTest::keyClick(month, Qt::Key_Return);
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    // The typed value is 13, so a 12 in the message cannot be an echo of it and must name the
    // limit.
    EXPECT_NE(Dialogs().messages[0].text.find("12"), std::string::npos) << Dialogs().messages[0].text;
    EXPECT_EQ(dialog.m_month, 3);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(month->hasFocus());

    Click(dialog.GetDlgItem(KXSolarTestInputDlg::kCloseButton));
    EXPECT_TRUE(dialog.isVisible()) << "an invalid month keeps the dialog open";
    EXPECT_EQ(dialog.m_month, 3);
}

TEST(SolarTestInput, EscapeInAnEditRestoresTheStoredValueAndKeepsTheDialogOpen)
{
    OpenInput open;
    KXSolarTestInputDlg& dialog = open.dialog;
    QLineEdit* tau = Edit(dialog, KXSolarTestInputDlg::kTauDiffuseEdit);
    // -0,5 lies in the accepted range, as the -1 below shows, so it is Escape and not the range
    // check that brings back 1,9.
    TypeInto(tau, "-0,5");
    QTest::keyClick(tau, Qt::Key_Escape);
    EXPECT_EQ(tau->text(), "1,9");
    EXPECT_EQ(dialog.m_tauDiffuse, 1.9);
    EXPECT_TRUE(dialog.isVisible());

    // Optical depths down to -1 pass the check.
    TypeInto(tau, "-1");
    // No Enter comes before this click: closing has to take the typed text into the member by
    // itself.
    Click(dialog.GetDlgItem(KXSolarTestInputDlg::kCloseButton));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_tauDiffuse, -1.0);
    EXPECT_TRUE(Dialogs().messages.empty());
}

TEST(SolarTestInput, IsFilledFromADesignDayOfTwentyFourHours)
{
    ClimateSetting setting;
    KXSolarTestInputDlg untouched;
    PrefillSolarTestInput(setting, untouched);
    EXPECT_EQ(untouched.m_longitude, 6.0) << "without a design day the defaults stay";
    EXPECT_EQ(untouched.m_month, 7);

    setting.m_site.m_latitude = 50.033f;
    setting.m_site.m_longitude = 8.6f;
    setting.m_site.m_timeZone = 1.0f;
    const std::vector<float> hours(24, 25.0f);
    setting.m_designDay.SetDryBulbProfile(hours);
    setting.m_designDay.SetMonth(8);
    // Day 0 and the beam depth of -1 are not passed on as they are: the dialog gets day 21 and
    // depth 0 instead.
    setting.m_designDay.SetDay(0);
    setting.m_designDay.SetTauBeam(-1.0f);
    setting.m_designDay.SetTauDiffuse(2.25f);
    KXSolarTestInputDlg dialog;
    PrefillSolarTestInput(setting, dialog);
    EXPECT_EQ(dialog.m_latitude, 50.033) << "the value as entered, not the float's neighbour";
    EXPECT_EQ(dialog.m_longitude, 8.6);
    EXPECT_EQ(dialog.m_month, 8);
    EXPECT_EQ(dialog.m_day, 21);
    EXPECT_EQ(dialog.m_tauBeam, 0.0);
    EXPECT_EQ(dialog.m_tauDiffuse, 2.25);
}

// North, then clockwise in steps of 22.5°, for three tilts; the roof and the floor once each.
TEST(SolarTestInput, TheAllDirectionsTestComputesFiftySurfaces)
{
    // One surface, three rings of 16 and one more make 1 + 48 + 1 = 50; the first ring has the
    // indices 1 to 16.
    const std::vector<SolarTestSurface> surfaces = AllDirectionsTestSurfaces();
    ASSERT_EQ(surfaces.size(), 50u);
    EXPECT_EQ(surfaces[0].tilt, 180);
    EXPECT_EQ(surfaces[0].azimuth, 180);
    EXPECT_EQ(surfaces[1].tilt, 135);
    // Entry i is 180 + 22.5 * i, less 360 once that exceeds 360: i = 8 stays at 360, while i = 9
    // gives 382.5 and so 22.5.
    const double azimuths[] = {180, 202.5, 225, 247.5, 270, 292.5, 315, 337.5,
                               360, 22.5,  45,  67.5,  90,  112.5, 135, 157.5};
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(surfaces[1 + i].azimuth, azimuths[i]) << i;
    EXPECT_EQ(surfaces[49].tilt, 0);
    EXPECT_EQ(surfaces[49].azimuth, 180);
}
