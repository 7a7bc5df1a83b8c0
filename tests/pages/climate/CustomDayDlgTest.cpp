/*
 * Checks the dialog for a user-defined design day: its starting values, the hours generated from
 * the extremes, hours typed into the grid, and the rules that refuse input. Most tests open it
 * through OpenCustomDay, type into an edit or a grid cell, and compare the stored ClimateDay with
 * the text shown. The first one goes through the climate dialog's own button instead, to see the
 * accepted day arrive there. Refusals are read from the recorded messages, which are cleared just
 * before the step under test.
 */
#include "ClimateFixtures.h"

#include "climate/CCustomDDDataDlg.h"

#include "TestDialogs.h"

#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

using Day = CCustomDDDataDlg;

/// The user-defined day dialog on a setting, shown and active.
struct OpenCustomDay
{
    explicit OpenCustomDay(const ClimateSetting& setting = {}, HourShift shift = {})
    {
        // The setting goes straight into the dialog's own member before Create(), and the tests
        // read their results from that same member.
        dialog.m_ownSetting = setting;
        dialog.SetHourShift(shift);
        EXPECT_TRUE(dialog.Create());
        ShowActive(dialog);
    }
    QString Edit(int id) const { return static_cast<QLineEdit*>(dialog.GetDlgItem(id))->text(); }
    void Type(int id, const QString& text)
    {
        TypeInto(dialog.GetDlgItem(id), text);
        // Tab moves the focus on, which ends the edit as a user would; the tests look at the
        // stored value after that.
        QTest::keyClick(dialog.GetDlgItem(id), Qt::Key_Tab);
    }
    double Cell(int column, int row) const
    {
        return CellText(*dialog.Grid(), column, row).replace(',', '.').toDouble();
    }
    // This is a reference to the dialog's live day. A test that needs the earlier state has to
    // copy it.
    const ClimateDay& Hours() const { return dialog.m_ownSetting.m_designDay; }

    CCustomDDDataDlg dialog;
};

/// Relative humidity in % from air temperature and dew point by the Magnus formula over water.
double MagnusHumidity(double air, double dewPoint)
{
    const auto pressure = [](double t) { return 611.2 * std::exp(17.62 * t / (243.12 + t)); };
    // The factor 611.2 cancels out in the quotient. For 35 degrees and a dew point of 0, the
    // pressures are about 5613 and 611 Pa, which gives about 10.9 %.
    return 100.0 * pressure(dewPoint) / pressure(air);
}

/// A day typed hour by hour, at a site with figures that no format shows exactly.
ClimateSetting TypedDay()
{
    ClimateSetting setting;
    ClimateDay& day = setting.m_designDay;
    // The dew point stays below the air temperature in all hours, from 8 against 20 in the first
    // to 10.53 against 28.51 in the last, so the day keeps the dialog's own rule.
    for (int h = 0; h < ClimateDay::kHours; ++h) {
        day.SetDryBulb(h, 20.0f + 0.37f * float(h));
        day.SetDewPoint(h, 8.0f + 0.11f * float(h));
    }
    day.SetMonth(8);
    day.SetDay(3);
    day.SetKind(DesignDayKind::OwnProfile);
    day.SetTauBeam(0.4567f);
    day.SetTauDiffuse(2.0501f);
    setting.m_site = {"Eigene Stelle", "Köln", "NRW", "DEU", 50.9375f, 6.9603f, 5.75f, 53.3f};
    return setting;
}

} // namespace

TEST(CustomDayDialog, InANewProjectTheDayOpensOn21JulyWith35And25Degrees)
{
    OpenClimateDialog open;
    // Guards against a dialog that never opens: the expectations in the handler would then not
    // run, and the test would pass without them.
    bool seen = false;
    WhenModal<CCustomDDDataDlg>([&seen](CCustomDDDataDlg& custom) {
        seen = true;
        const auto edit = [&custom](int id) {
            return static_cast<QLineEdit*>(custom.GetDlgItem(id))->text();
        };
        EXPECT_EQ(edit(Day::kMonthEdit), "7");
        EXPECT_EQ(edit(Day::kDayEdit), "21");
        EXPECT_EQ(edit(Day::kMaxAirEdit), "35");
        EXPECT_EQ(edit(Day::kMinAirEdit), "25");
        EXPECT_EQ(edit(Day::kMaxDewEdit), "0");
        EXPECT_TRUE(static_cast<QRadioButton*>(custom.GetDlgItem(Day::kAshraeProfile))->isChecked());
        grid::GridControl& grid = *custom.Grid();
        QList<double> air;
        for (int row = 0; row < 24; ++row)
            air << CellText(grid, Day::kDryBulbColumn, row).replace(',', '.').toDouble();
        EXPECT_EQ(CellText(grid, Day::kHourColumn, 23), "24");
        EXPECT_DOUBLE_EQ(*std::max_element(air.begin(), air.end()), 35.0);
        EXPECT_DOUBLE_EQ(*std::min_element(air.begin(), air.end()), 25.0);
        // The row of the highest temperature is the one where air is known to be 35 degrees, so
        // the expected humidity can be computed from 35 and 0.
        const int warmest = int(std::max_element(air.begin(), air.end()) - air.begin());
        const double humidity = CellText(grid, Day::kHumidityColumn, warmest).replace(',', '.').toDouble();
        EXPECT_NEAR(humidity, MagnusHumidity(35.0, 0.0), 0.2);
        SavePictureIfAsked(custom, "custom-design-day");
        ClickControl(custom.GetDlgItem(Day::kOkButton));
    });
    open.Click(CClimateDlg::kCreateDayButton);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(open.IsChecked(CClimateDlg::kUserDefinedSource));
    EXPECT_EQ(open.RootText(), "Benutzerdefinierter Ort");
    EXPECT_EQ(open.DayTexts(), QStringList{"Juli"});
    EXPECT_TRUE(open.IsEnabled(CClimateDlg::kOkButton));
    EXPECT_EQ(open.dialog.GetOwnSetting().m_path, "");
}

TEST(CustomDayDialog, RaisingTheMaximumRegeneratesEveryHour)
{
    OpenCustomDay open;
    // A copy, since Hours() refers to the day that the next line changes.
    const ClimateDay before = open.Hours();
    // An hour at 30 degrees has f = 0.5 and must move to 38 - 0.5 x 13 = 31.5, while the minimum
    // stays at 38 - 13 = 25.
    open.Type(Day::kMaxAirEdit, "38");
    // T(h) = maximum - f(h) x range: with the same fractions f = (35 - T) / 10 and the range now 13 K.
    for (int h = 0; h < 24; ++h)
        EXPECT_NEAR(open.Hours().GetDryBulb(h), 38.0 - (35.0 - before.GetDryBulb(h)) / 10.0 * 13.0, 1e-4)
            << h;
    double shownMaximum = -100.0;
    for (int row = 0; row < 24; ++row)
        shownMaximum = std::max(shownMaximum, open.Cell(Day::kDryBulbColumn, row));
    EXPECT_DOUBLE_EQ(shownMaximum, 38.0) << "the grid shows the new hours";
}

TEST(CustomDayDialog, AnOwnProfileTakesTypedHoursAndRefusesValuesBeyond100)
{
    for (const HourShift shift : {HourShift{}, HourShift{true, 1}}) {
        SCOPED_TRACE(shift.daylightSaving ? "daylight saving" : "standard time");
        OpenCustomDay open({}, shift);
        ClickControl(open.dialog.GetDlgItem(Day::kOwnProfile));
        EXPECT_FALSE(open.dialog.GetDlgItem(Day::kMaxAirEdit)->isEnabled());
        // Grid rows follow the clock and the stored hours follow standard time. Row 13 is hour 14
        // on the clock; with daylight saving it is stored one index earlier, at 12.
        const int clock14 = 13, stored14 = shift.daylightSaving ? 12 : 13;
        TypeIntoCell(*open.dialog.Grid(), Day::kDryBulbColumn, clock14, "31,5");
        EXPECT_FLOAT_EQ(open.Hours().GetDryBulb(stored14), 31.5f);
        EXPECT_EQ(open.Hours().GetKind(), DesignDayKind::OwnProfile);
        TypeIntoCell(*open.dialog.Grid(), Day::kDewPointColumn, 0, "-2.25");
        // Row 0 wraps around under daylight saving: one hour before the first is index 23 of the
        // same day.
        EXPECT_FLOAT_EQ(open.Hours().GetDewPoint(shift.daylightSaving ? 23 : 0), -2.25f);
        EXPECT_EQ(open.Edit(Day::kMinDewEdit), "-2,25") << "the extremes follow the hours";

        Dialogs().messages.clear();
        TypeIntoCell(*open.dialog.Grid(), Day::kDryBulbColumn, clock14, "150");
        ASSERT_EQ(Dialogs().messages.size(), 1u);
        EXPECT_EQ(Dialogs().messages[0].text, "Es sind nur Werte zwischen -100.0 und 100.0 erlaubt.");
        EXPECT_EQ(Dialogs().messages[0].icon, MessageIcon::NoIcon);
        EXPECT_FLOAT_EQ(open.Hours().GetDryBulb(stored14), 31.5f);
        EXPECT_EQ(CellText(*open.dialog.Grid(), Day::kDryBulbColumn, clock14), "31,50");

        // Air holds no more water than saturated air of its own temperature.
        const float dewPoint = open.Hours().GetDewPoint(stored14);
        // The same rule is approached from both sides: a dew point of 31.6 over air at 31.5, and
        // air one degree below the dew point already stored. Neither value may change.
        const std::pair<int, QString> refused[] = {{Day::kDewPointColumn, "31,6"},
                                                   {Day::kDryBulbColumn, QString::number(dewPoint - 1.0f)}};
        for (const auto& [column, typed] : refused) {
            Dialogs().messages.clear();
            TypeIntoCell(*open.dialog.Grid(), column, clock14, typed);
            ASSERT_EQ(Dialogs().messages.size(), 1u);
            EXPECT_EQ(Dialogs().messages[0].text,
                      "Die Taupunkttemperatur kann nicht über der Außentemperatur derselben Stunde liegen.");
            EXPECT_FLOAT_EQ(open.Hours().GetDryBulb(stored14), 31.5f);
            EXPECT_FLOAT_EQ(open.Hours().GetDewPoint(stored14), dewPoint);
        }
        Dialogs().messages.clear();
        // Equality is the limit that is still accepted.
        TypeIntoCell(*open.dialog.Grid(), Day::kDewPointColumn, clock14, "31,5"); // saturated air
        EXPECT_TRUE(Dialogs().messages.empty());
        EXPECT_FLOAT_EQ(open.Hours().GetDewPoint(stored14), 31.5f);
    }
}

TEST(CustomDayDialog, OkRefusesAMinimumAboveTheMaximum)
{
    // Equal extremes pass, and one degree more is refused.
    const std::pair<const char*, bool> cases[] = {{"20", true}, {"21", false}};
    for (const auto& [minimum, accepted] : cases) {
        SCOPED_TRACE(minimum);
        OpenCustomDay open;
        open.Type(Day::kMaxAirEdit, "20");
        open.Type(Day::kMinAirEdit, minimum);
        // The maximum of 20 is typed while the minimum is still 25, so the pair is briefly in the
        // wrong order. Clearing here leaves only what the OK button reports.
        Dialogs().messages.clear();
        ClickControl(open.dialog.GetDlgItem(Day::kOkButton));
        EXPECT_EQ(open.dialog.result() == QDialog::Accepted, accepted);
        EXPECT_EQ(open.dialog.isVisible(), !accepted);
        ASSERT_EQ(Dialogs().messages.size(), accepted ? 0u : 1u);
        if (!accepted) {
            EXPECT_EQ(Dialogs().messages[0].text, "Achtung: Die eingegebene minimale Lufttemperatur darf die "
                                                  "maximale Lufttemperatur nicht überschreiten.");
            EXPECT_EQ(Dialogs().messages[0].icon, MessageIcon::Information);
        }
    }
}

TEST(CustomDayDialog, TheTimeZoneReadsAsHoursAndMinutes)
{
    OpenCustomDay open;
    EXPECT_EQ(open.Edit(Day::kTimeZoneEdit), "+01:00");
    open.Type(Day::kTimeZoneEdit, "-3:30");
    // The sign covers the minutes as well: -3:30 is -(3 + 0.5) = -3.5, not -2.5.
    EXPECT_FLOAT_EQ(open.dialog.m_ownSetting.m_site.m_timeZone, -3.5f);
    EXPECT_EQ(open.Edit(Day::kTimeZoneEdit), "-03:30");
    Dialogs().messages.clear();
    // An offset of 13 hours is refused with one message, and the stored -3.5 stays.
    open.Type(Day::kTimeZoneEdit, "13");
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_FLOAT_EQ(open.dialog.m_ownSetting.m_site.m_timeZone, -3.5f);
}

TEST(CustomDayDialog, TabbingThroughEveryEditChangesNoStoredValue)
{
    ClimateSetting generated;
    {
        OpenCustomDay first;
        ClickControl(first.dialog.GetDlgItem(Day::kOkButton));
        // The generated day is taken after OK, so it is a setting the dialog has already accepted
        // once.
        generated = first.dialog.m_ownSetting;
    }
    for (const ClimateSetting& setting : {TypedDay(), generated}) {
        OpenCustomDay open(setting);
        const bool typed = setting.m_designDay.GetKind() == DesignDayKind::OwnProfile;
        // With an own profile the edit of the maximum is disabled and could not take the focus, so
        // the round starts at the month.
        open.dialog.GetDlgItem(typed ? Day::kMonthEdit : Day::kMaxAirEdit)->setFocus();
        int edits = 0;
        // Each pass counts one focused line edit and tabs on. The round ends when the focus
        // reaches another kind of control; the limit of 20 stops it if the edits form a closed
        // ring.
        while (qobject_cast<QLineEdit*>(QApplication::focusWidget()) && ++edits < 20)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(edits, typed ? 8 : 12);
        ClickControl(open.dialog.GetDlgItem(Day::kOkButton));
        EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
        // An edit that wrote its rounded text back when merely left would show here, for instance
        // on 0.4567 or 50.9375.
        EXPECT_EQ(open.dialog.m_ownSetting, setting);
    }
}
