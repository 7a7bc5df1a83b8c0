/*
 * Drives the climate dialog through its controls and checks lists, texts, chart and the setting it
 * hands back. Some tests ask for real weather files, others write file pairs of their own into a
 * temporary folder and spoil single fields or lines. Most open an OpenClimateDialog, load a file,
 * click, and compare with the dialog's data or with a separately loaded ClimateData. Where a modal
 * dialog runs, its handler has to be registered before the call that opens it. Messages gather in
 * the shared Dialogs() record, so tests that count them after earlier steps clear it first.
 */
#include "ClimateFixtures.h"

#include "WeatherFiles.h"
#include "calculation/WindowShading.h"
#include "climate/CCustomDDDataDlg.h"
#include "climate/EditProjectClimate.h"
#include "climate/WeatherDownload.h"
#include "records/KXGebDaten.h"
#include "settings/verschattungsKonfig.h"

#include "CShadowManager.h"

#include "TestDialogs.h"

#include <QFontMetrics>
#include <QLabel>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

namespace {

using Dlg = CClimateDlg;

// The period choices, which are disabled as a group while the project's own day is listed.
constexpr int kOwnPeriods[] = {Dlg::kYearPeriod, Dlg::kMonthPeriod, Dlg::kDayPeriod};

const QString kChicagoName = "Chicago Ohare Intl Ap";
const QString kPhoenixName = "Phoenix Sky Harbor Intl Ap";

/// The hottest and the coldest hour of a whole weather year, found day by day.
struct YearExtremes
{
    // Both are indices into the year's m_days, not days of a month, and stay -1 if the year has no
    // days.
    int warmestDay = -1;
    int coldestDay = -1;
};

YearExtremes ExtremesOf(const ClimateYear& year)
{
    YearExtremes found;
    // The start values lie outside any air temperature on earth, so the first reading replaces
    // both.
    float highest = -1000.0f, lowest = 1000.0f;
    for (size_t d = 0; d < year.m_days.size(); ++d)
        for (const float t : year.m_days[d].GetDryBulbs()) {
            // The comparison is strict, so of several equally warm days the earliest wins; the
            // same holds for the coldest. The two tests are independent because the first reading
            // has to set both extremes. The comma keeps value and day index under one condition.
            if (t > highest)
                highest = t, found.warmestDay = int(d);
            if (t < lowest)
                lowest = t, found.coldestDay = int(d);
        }
    return found;
}

QString DayText(const ClimateDay& day)
{
    // The width of 2 pads single digits with a blank, as in " 1. Januar". QString::asprintf reads
    // %s as UTF-8, so the umlaut in "März" survives.
    return QString::asprintf("%2d. %s", day.GetDay(), day.GetMonthName().c_str());
}

} // namespace

// Walks one loaded file through the three periods. Each change of period has to replace the list,
// the label of the search and the captions of the percentages together.
TEST(ClimateDialog, ChicagoListsOneAnnualDayTwelveMonthlyDaysAnd365Days)
{
    REQUIRE_WEATHER_FILE(chicago, kChicago);
    OpenClimateDialog open;
    open.Load(*chicago);
    EXPECT_TRUE(open.IsChecked(Dlg::kLoadedSource));
    EXPECT_EQ(open.RootText(), kChicagoName + " (USA)");
    EXPECT_EQ(open.DayTexts(), QStringList{"Jahresauslegung mit 0.4% (wärmster Monat: Juli)"});
    // With a single annual day there is nothing to search and no percentage of one's own to enter.
    for (const int id : {Dlg::kOwnExceedance, Dlg::kWarmestButton, Dlg::kColdestButton})
        EXPECT_FALSE(open.IsEnabled(id)) << id;
    open.Click(Dlg::kExceedanceSecond);
    EXPECT_EQ(open.DayTexts(), QStringList{"Jahresauslegung mit 1% (wärmster Monat: Juli)"});
    // The addresses are compared: the dialog selects the entry within its data, and the second
    // percentage belongs to index 1.
    EXPECT_EQ(open.dialog.SelectedDay(), &open.data.m_designConditions.m_days[1]);

    open.Click(Dlg::kMonthPeriod);
    const QStringList months = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    EXPECT_EQ(open.DayTexts(), months);
    EXPECT_EQ(open.Text(Dlg::kSearchLabel), "Monatssuche:");
    // The same button read 1% for the year; its caption follows the period.
    EXPECT_EQ(open.Text(Dlg::kExceedanceSecond), "2%");

    open.Click(Dlg::kDayPeriod);
    const QStringList days = open.DayTexts();
    // Asserted, since front() and back() on an empty list would be undefined.
    ASSERT_EQ(days.size(), 365);
    EXPECT_EQ(days.front(), " 1. Januar");
    EXPECT_EQ(days.back(), "31. Dezember");
    EXPECT_EQ(open.Text(Dlg::kSearchLabel), "Tagessuche:");
}

TEST(ClimateDialog, PhoenixLoadedAfterChicagoNamesPhoenixEverywhere)
{
    REQUIRE_WEATHER_FILE(chicago, kChicago);
    REQUIRE_WEATHER_FILE(phoenix, kPhoenix);
    OpenClimateDialog open;
    open.Load(*chicago);
    EXPECT_EQ(open.Text(Dlg::kNameEdit), kChicagoName);
    open.Load(*phoenix);
    EXPECT_EQ(open.Text(Dlg::kNameEdit), kPhoenixName);
    EXPECT_EQ(open.dialog.windowTitle(), "Orts-/Klimadaten: " + kPhoenixName + " (USA)");
    EXPECT_EQ(open.RootText(), kPhoenixName + " (USA)");
    // An own name takes precedence over the city, so one left from the first load would hide the
    // second site's name.
    EXPECT_EQ(open.data.m_site.m_ownName, "") << "the first file's name must not stick to the second";

    ClimateSetting chosen;
    // The dialog is accepted first and the selection read from it afterwards, so the choice has to
    // outlast the closing.
    open.Click(Dlg::kOkButton);
    EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
    open.dialog.GetSelection(chosen);
    EXPECT_EQ(chosen.m_site.GetDisplayName(), kPhoenixName.toStdString());
    EXPECT_EQ(chosen.m_path, phoenix->string());
    EXPECT_EQ(chosen.m_designDay, open.data.m_designConditions.m_days[0]);
}

// Runs the same clicks twice, once cancelled and once accepted, and also checks that the
// building's cached window shading follows the new site.
TEST(ClimateDialog, OkHandsBackTheChosenMonthlyDayAndCancelLeavesTheSetting)
{
    REQUIRE_WEATHER_FILE(chicago, kChicago);
    KXGebDaten building;
    // A reference into the building, so whatever the dialog writes is what the shading calculation
    // reads next.
    ClimateSetting& setting = building.GetClimateSetting();
    setting.m_site.m_ownName = "Büro";
    const ClimateSetting before = setting;
    ClimateData data;
    // A window under an overhang: the building's shading cache gives the new site's fractions.
    verschattungsKonfig& overhang = building.m_shadingConfigs.AddNew();
    overhang.elements.assign(1, verschattungsElement());
    overhang.elements[0].depth1 = overhang.elements[0].depth2 = 0.8f;
    // Makes a new ProjectShading from the building's present state at each call, so the cache
    // passed in is the only thing that could carry over old fractions.
    const auto shading = [&](CShadowManager& cache) {
        std::vector<float> series;
        cache.AssignWindowShading(ProjectShading(building), {1.2, 1.5, 90.0, 180.0, overhang.number, {}},
                                  &series);
        return series;
    };
    // Fills the building's cache for the old site before the dialog runs. Without this, the
    // comparison below could not reveal fractions kept from before.
    const std::vector<float> shadedBefore = shading(building.GetShadingCache());
    // Cancelling goes first, while the setting still equals its copy; the accepted pass changes it
    // for good.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Abbrechen");
        // Registered ahead of EditProjectClimate(), which returns only after the dialog has
        // closed; the clicks happen inside that call.
        WhenModal<CClimateDlg>([&](CClimateDlg& dialog) {
            PickFile(*chicago);
            ClickControl(dialog.GetDlgItem(Dlg::kLoadButton));
            ClickControl(dialog.GetDlgItem(Dlg::kMonthPeriod));
            // The children count from 0, so 6 is July, matching m_days[6] and month 7 below.
            QTreeWidgetItem* july = dialog.Tree()->topLevelItem(0)->child(6);
            dialog.Tree()->setCurrentItem(july);
            ClickControl(dialog.GetDlgItem(ok ? Dlg::kOkButton : Dlg::kCancelButton));
        });
        const int result = EditProjectClimate(data, setting);
        EXPECT_EQ(result, ok ? QDialog::Accepted : QDialog::Rejected);
        if (!ok) {
            EXPECT_EQ(setting, before);
            continue;
        }
        EXPECT_EQ(setting.m_path, chicago->string());
        EXPECT_EQ(setting.m_site.m_city, kChicagoName.toStdString());
        ASSERT_EQ(data.m_monthlyDesignDays.m_days.size(), 12u);
        EXPECT_EQ(setting.m_designDay, data.m_monthlyDesignDays.m_days[6]);
        EXPECT_EQ(setting.m_designDay.GetMonth(), 7);
        CShadowManager fresh;
        const std::vector<float> shaded = shading(building.GetShadingCache());
        // An empty cache has to calculate anew, which makes it the reference for the building's
        // used one. The check after it shows that the fractions really changed, as otherwise
        // equality would prove little.
        EXPECT_EQ(shaded, shading(fresh));
        EXPECT_NE(shaded, shadedBefore);
    }
}

// Loads files that must be refused and checks the frame of the message, the reason in it and the
// state the dialog is left in.
TEST(ClimateDialog, FilesThatCannotBeLoadedGiveTheirErrorText)
{
    REQUIRE_WEATHER_FILE(denver, kDenver);
    REQUIRE_WEATHER_FILE(chicago, kChicago);
    TemporaryFolder folder;
    const std::filesystem::path lonely = folder.Path() / chicago->filename();
    // Copies this one file and none of its neighbours, so the load fails for want of its
    // companion.
    std::filesystem::copy_file(*chicago, lonely);
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {*denver, "Fehler beim Einlesen der atmosphärischen Trübungswerte."},
        {lonely, ""},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        OpenClimateDialog open;
        // Cleared after the dialog has opened, so the count of one covers the load alone.
        Dialogs().messages.clear();
        open.Load(file);
        ASSERT_EQ(Dialogs().messages.size(), 1u);
        const std::string& text = Dialogs().messages[0].text;
        EXPECT_TRUE(text.starts_with("Fehler beim Laden!\nFehlermeldung: ")) << text;
        EXPECT_TRUE(text.ends_with("\nBitte wählen sie eine andere Klimadaten-Datei.")) << text;
        EXPECT_EQ(Dialogs().messages[0].icon, MessageIcon::NoIcon);
        // Loads the same file a second time outside the dialog to learn the error text that the
        // message has to quote.
        ClimateData expected;
        expected.LoadClimateFiles(file);
        EXPECT_NE(text.find(expected.GetErrorText()), std::string::npos) << text;
        if (!reason.empty()) {
            EXPECT_EQ(expected.GetErrorText(), reason);
        }
        EXPECT_FALSE(open.IsEnabled(Dlg::kLoadedSource));
        EXPECT_TRUE(open.IsChecked(Dlg::kUserDefinedSource));
        EXPECT_FALSE(open.IsEnabled(Dlg::kOkButton)) << "no own day to take";
    }
}

TEST(ClimateDialog, WhatTheFilesLackedIsToldAsTheyLoadAndAnImpossibleOneNamesItsPlace)
{
    TemporaryFolder folder;
    WeatherFiles files = WeatherFiles::Year();
    // 99.9 marks a missing dry bulb temperature in this weather format, so the hour is filled from
    // its neighbours and the file still loads.
    WeatherFiles::SetField(files.epw[files.RecordIndex(7, 21, 15)], 7, "99.9");
    const std::filesystem::path mended = folder.WritePair("mended", files);
    const int hour25 = files.RecordIndex(3, 1, 7);
    // The same files are used again, so this pair holds the missing temperature as well as the
    // hour 25. The refusal must come as one message, without a second one about mending.
    WeatherFiles::SetField(files.epw[hour25], 4, "25");
    const std::filesystem::path refused = folder.WritePair("refused", files);

    OpenClimateDialog open;
    Dialogs().messages.clear();
    open.Load(mended);
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(Dialogs().messages[0].text,
              "Die Klimadaten wurden geladen. In den Dateien wurde dabei ausgebessert:\n- Fehlende oder "
              "ungültige Trockentemperaturen aus den Nachbarstunden ergänzt: 1, zuerst am 21.07., Stunde 15 "
              "(Zeile " +
                  std::to_string(files.RecordIndex(7, 21, 15) + 1) + ").");
    EXPECT_EQ(Dialogs().messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(open.IsChecked(Dlg::kLoadedSource)) << "the days are offered, told what was mended";

    Dialogs().messages.clear();
    open.Load(refused);
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_NE(Dialogs().messages[0].text.find("Die Stunde eines Stundenwerts liegt nicht zwischen 1 und 24. "
                                              "(Wetterdatei, Zeile " +
                                              std::to_string(hour25 + 1) + ", Feld 4)"),
              std::string::npos)
        << Dialogs().messages[0].text;
    EXPECT_FALSE(open.IsEnabled(Dlg::kLoadedSource));
    EXPECT_TRUE(Dialogs().reports.empty());
}

// After a good load has prefilled the own day, a refused file must not take that day or its name
// away, and the dialog has to fall back on it.
TEST(ClimateDialog, AFailedLoadKeepsTheOwnDayWithItsName)
{
    TemporaryFolder folder;
    const std::filesystem::path good = folder.WritePair("site", WeatherFiles::Year());
    const std::filesystem::path lonely = folder.WritePair("lonely", WeatherFiles::Year());
    // Works on a copy of the path because replace_extension() changes the path it is called on,
    // and the original is loaded below.
    std::filesystem::remove(std::filesystem::path(lonely).replace_extension(".stat"));
    OpenClimateDialog open;
    open.Load(good);
    const std::string ownName = open.dialog.GetOwnSetting().m_site.m_ownName;
    EXPECT_EQ(ownName, "Düsseldorf (angepasst)");
    open.Load(lonely);
    // The messages are not cleared after the first load, so a count of one also requires that load
    // to have been silent.
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_TRUE(open.IsChecked(Dlg::kUserDefinedSource));
    EXPECT_EQ(open.dialog.GetOwnSetting().m_site.m_ownName, ownName);
    EXPECT_EQ(open.Text(Dlg::kNameEdit).toStdString(), ownName);
    EXPECT_EQ(open.RootText().toStdString(), ownName + " (DEU)");
    // The own day is listed by its month alone.
    EXPECT_EQ(open.DayTexts(), QStringList{"Juli"});
    EXPECT_TRUE(open.IsEnabled(Dlg::kOkButton));
}

TEST(ClimateDialog, WithoutMonthlyTablesOnlyTheYearAndTheDaysAreOffered)
{
    TemporaryFolder folder;
    WeatherFiles full = WeatherFiles::Year(), cut = full;
    // The two pairs differ just in these removed lines, so the missing monthly choice can be put
    // down to them.
    WeatherFiles::RemoveLines(cut.stat, "- Monthly Drybulb and Mean", 9);
    const std::filesystem::path withTables = folder.WritePair("full", full);
    const std::filesystem::path without = folder.WritePair("cut", cut);
    OpenClimateDialog open;
    open.Load(withTables);
    // The month is chosen before the second load, so that load has to move the choice off a period
    // it can no longer offer.
    open.Click(Dlg::kMonthPeriod);
    ASSERT_TRUE(open.IsChecked(Dlg::kMonthPeriod));
    open.Load(without);
    EXPECT_FALSE(open.IsEnabled(Dlg::kMonthPeriod));
    EXPECT_TRUE(open.IsChecked(Dlg::kYearPeriod));
    EXPECT_EQ(open.DayTexts().size(), 1);
    EXPECT_TRUE(open.IsEnabled(Dlg::kDayPeriod));
}

TEST(ClimateDialog, MonthlyDaysFollowTheExceedanceAndAnOwnOneIsRangeChecked)
{
    REQUIRE_WEATHER_FILE(chicago, kChicago);
    OpenClimateDialog open;
    open.Load(*chicago);
    open.Click(Dlg::kMonthPeriod);
    ClimateData reference;
    ASSERT_TRUE(reference.LoadClimateFiles(*chicago));
    // Rebuilds the reference's twelve days for the given percentage and returns July by value.
    // Each call overwrites the earlier days, so a reference to one would change with the next
    // call.
    const auto julyAt = [&](double percent) {
        reference.m_monthlyDesignDays.Build(percent);
        return reference.m_monthlyDesignDays.m_days[6];
    };
    open.Click(Dlg::kExceedanceThird);
    EXPECT_EQ(open.data.m_monthlyDesignDays.m_days[6], julyAt(5.0));

    open.Click(Dlg::kOwnExceedance);
    ASSERT_TRUE(open.IsEnabled(Dlg::kExceedanceEdit));
    // The percentage is typed with a decimal comma, as a German user would write it.
    TypeInto(open.dialog.GetDlgItem(Dlg::kExceedanceEdit), "12,5");
    // Leaving the field with Tab takes over the number; the refused ones below are sent with
    // Return.
    QTest::keyClick(open.dialog.GetDlgItem(Dlg::kExceedanceEdit), Qt::Key_Tab);
    EXPECT_EQ(open.data.m_monthlyDesignDays.m_days[6], julyAt(12.5));
    // Two limits are at work: the field accepts 0.1 to 50, while the monthly days stop changing at
    // 10. So 12.5 is taken without a message and gives the same day as 10.
    EXPECT_EQ(open.data.m_monthlyDesignDays.m_days[6], julyAt(10.0)) << "beyond 10 % the 10 % day";

    // One value below 0.1 and one above 50. Either gives one message and leaves the days built for
    // 12.5 as they were.
    for (const char* refused : {"0,05", "60"}) {
        SCOPED_TRACE(refused);
        Dialogs().messages.clear();
        TypeInto(open.dialog.GetDlgItem(Dlg::kExceedanceEdit), refused);
        QTest::keyClick(open.dialog.GetDlgItem(Dlg::kExceedanceEdit), Qt::Key_Return);
        ASSERT_EQ(Dialogs().messages.size(), 1u);
        EXPECT_EQ(Dialogs().messages[0].text, "Geben Sie eine Zahl zwischen 0,1 und 50 ein.");
        EXPECT_EQ(open.data.m_monthlyDesignDays.m_days[6], julyAt(12.5));
    }

    // The year has no day for an own percentage: it lists its 0.4 % day and OK can take it.
    QTest::keyClick(open.dialog.GetDlgItem(Dlg::kExceedanceEdit), Qt::Key_Escape);
    // An own percentage is still chosen at this point, so changing to the year has to bring the
    // choice back to the first one.
    open.Click(Dlg::kYearPeriod);
    EXPECT_TRUE(open.IsChecked(Dlg::kExceedanceFirst));
    EXPECT_EQ(open.DayTexts(), QStringList{"Jahresauslegung mit 0.4% (wärmster Monat: Juli)"});
    EXPECT_TRUE(open.IsEnabled(Dlg::kOkButton));
}

TEST(ClimateDialog, TheSearchButtonsFindTheWarmestAndColdestDayOfTheYear)
{
    REQUIRE_WEATHER_FILE(chicago, kChicago);
    OpenClimateDialog open;
    open.Load(*chicago);
    open.Click(Dlg::kDayPeriod);
    // Searched here hour by hour, independently of the dialog, to have something to hold its
    // buttons against.
    const YearExtremes extremes = ExtremesOf(open.data.m_year);
    // A reference and not a copy, because SelectedDay() is compared by address.
    const auto& days = open.data.m_year.m_days;
    EXPECT_EQ(open.dialog.SelectedDay(), &days[extremes.warmestDay]) << "a new list selects the warmest day";
    // The coldest day goes first, as the warmest is already selected and its button would
    // otherwise appear to work without doing anything.
    open.Click(Dlg::kColdestButton);
    EXPECT_EQ(open.dialog.SelectedDay(), &days[extremes.coldestDay]);
    EXPECT_EQ(open.dialog.Tree()->currentItem()->text(0), DayText(days[extremes.coldestDay]));
    open.Click(Dlg::kWarmestButton);
    EXPECT_EQ(open.dialog.SelectedDay(), &days[extremes.warmestDay]);
}

// Figures of the annual 0.4 % day of Chicago from a trial calculation: 33.3 °C at most, 22.8 °C at
// least, tau_b 0.455 and tau_d 2.050; its first hour 24.06 °C.
TEST(ClimateDialog, TheChosenDayIsDescribedAndChartedInClockHours)
{
    REQUIRE_WEATHER_FILE(chicago, kChicago);
    // Opened with a shift of hours; the chart still has to span the clock hours 1 to 24.
    OpenClimateDialog open({}, HourShift{true, 1});
    open.Load(*chicago);
    const QString info = open.Text(Dlg::kInfoText);
    EXPECT_TRUE(info.startsWith(kChicagoName + "  (USA)\n")) << info.toStdString();
    // Each text carries its line breaks at both ends, so it matches a whole line and not a part of
    // a longer one.
    for (const char* line :
         {"\n\nWärmster Monat: Juli, Tag: 21\n", "\nMax. Temperatur: 33.3 °C\n",
          "\nMin. Temperatur: 22.8 °C\n", "\nτb (Trübungsfaktor für direkte Strahlung): 0.455\n",
          "\nτd (Trübungsfaktor für diffuse Strahlung): 2.050\n"})
        EXPECT_TRUE(info.contains(line)) << line << " in\n" << info.toStdString();

    chart::ChartControl* chart = open.dialog.Chart();
    ASSERT_NE(chart, nullptr);
    const chart::DataExtents extents = chart->GetExtents();
    EXPECT_DOUBLE_EQ(extents.minX, 1.0);
    EXPECT_DOUBLE_EQ(extents.maxX, 24.0);
    EXPECT_NEAR(extents.maxY, 33.3, 0.01);
    const chart::AxisScale y = chart->GetAxisScale(chart::kAxisY);
    EXPECT_DOUBLE_EQ(y.minimum, 0.0) << "all temperatures above 0";
    // The axis top comes from the warmest reading of all annual days, not just the one shown, so
    // the scale stays put when another percentage is chosen. Were 33.3 °C the warmest, the top
    // would be 1.02 x 33.3 = 33.97.
    double warmestAnnual = 0.0;
    for (const ClimateDay& day : open.data.m_designConditions.m_days)
        for (const float t : day.GetDryBulbs())
            warmestAnnual = std::max(warmestAnnual, double(t));
    EXPECT_NEAR(y.maximum, 1.02 * warmestAnnual, 1e-9);
    const QImage picture = chart->RenderToImage({400, 300});
    EXPECT_FALSE(picture.isNull());
    SavePictureIfAsked(open.dialog, "climate-chicago");
}

// The name shown is the own name if there is one, else the city. Root, title and description have
// to follow each change of the text.
TEST(ClimateDialog, ATypedNameBecomesTheOwnNameAndTheCityNamesByTheCity)
{
    REQUIRE_WEATHER_FILE(chicago, kChicago);
    OpenClimateDialog open;
    open.Load(*chicago);
    TypeInto(open.dialog.GetDlgItem(Dlg::kNameEdit), "O'Hare");
    EXPECT_EQ(open.data.m_site.m_ownName, "O'Hare");
    EXPECT_EQ(open.RootText(), "O'Hare (USA)");
    EXPECT_EQ(open.dialog.windowTitle(), "Orts-/Klimadaten: O'Hare (USA)");
    EXPECT_TRUE(open.Text(Dlg::kInfoText).startsWith("O'Hare  (USA)"));
    // Typed letter by letter, every shorter text was an own name on the way.
    TypeInto(open.dialog.GetDlgItem(Dlg::kNameEdit), kChicagoName);
    EXPECT_EQ(open.data.m_site.m_ownName, "") << "the city's own text is no own name";
    EXPECT_EQ(open.Text(Dlg::kNameEdit), kChicagoName) << "the last letter typed stays";
}

TEST(ClimateDialog, TheFirstLoadedSourcePrefillsTheOwnDayFromTheAnnualDay)
{
    REQUIRE_WEATHER_FILE(chicago, kChicago);
    OpenClimateDialog open;
    open.Load(*chicago);
    const ClimateSetting& own = open.dialog.GetOwnSetting();
    EXPECT_EQ(own.m_designDay, open.data.m_designConditions.m_days[0]);
    EXPECT_EQ(own.m_site.m_ownName, kChicagoName.toStdString() + " (angepasst)");
    // Registered before the click below, which opens this dialog and does not return until it is
    // closed. Its extremes must already be those of the annual day.
    WhenModal<CCustomDDDataDlg>([](CCustomDDDataDlg& custom) {
        EXPECT_NEAR(custom.m_dMaxAir, 33.3, 0.01);
        EXPECT_NEAR(custom.m_dMinAir, 22.8, 0.01);
        ClickControl(custom.GetDlgItem(CCustomDDDataDlg::kCancelButton));
    });
    open.Click(Dlg::kCreateDayButton);
    EXPECT_TRUE(open.IsChecked(Dlg::kLoadedSource)) << "a cancelled day changes no source";
}

// Opens the dialog on a setting that has an own day and a file path, with no call of Load().
TEST(ClimateDialog, TheProjectsOwnDayIsListedAndItsFileLoadedBehindIt)
{
    REQUIRE_WEATHER_FILE(chicago, kChicago);
    ClimateSetting setting;
    ClimateData loaded;
    ASSERT_TRUE(loaded.LoadClimateFiles(*chicago));
    // The third annual day, so it cannot be mistaken for the first one that a load selects by
    // itself.
    setting.m_designDay = loaded.m_designConditions.m_days[2];
    setting.m_site = loaded.m_site;
    setting.m_site.m_ownName = "Projekt";
    setting.m_path = chicago->string();
    OpenClimateDialog open(setting);
    EXPECT_TRUE(open.IsChecked(Dlg::kUserDefinedSource));
    EXPECT_TRUE(open.IsEnabled(Dlg::kLoadedSource)) << "the project's file is loaded";
    EXPECT_EQ(open.RootText(), "Projekt (USA)");
    EXPECT_EQ(open.DayTexts(), QStringList{"Juli"});
    EXPECT_TRUE(open.IsEnabled(Dlg::kOkButton));
    // An own day is described with "Monat", a loaded annual day with "Wärmster Monat".
    EXPECT_TRUE(open.Text(Dlg::kInfoText).contains("\nMonat: Juli, Tag: 21\n"));
    for (const int id : kOwnPeriods)
        EXPECT_FALSE(open.IsEnabled(id));
    // The file was read while the dialog opened, so changing the source lists its days without
    // another load.
    open.Click(Dlg::kLoadedSource);
    EXPECT_EQ(open.DayTexts(), QStringList{"Jahresauslegung mit 0.4% (wärmster Monat: Juli)"});
}

TEST(ClimateDialog, TheDownloadLinkEscapesItsAddressAndIsASetting)
{
    // An empty address stands for the default one. The setting outlives the test, so it is emptied
    // again at the end.
    SetWeatherDownloadAddress({});
    EXPECT_EQ(WeatherDownloadAddress(), "https://energyplus.net/weather");
    const QString address = R"(https://example.org/w?a=1&b="2"><script>)";
    // The label holds a percent sign and an ampersand: %s must come through untouched, not be
    // taken as a format, while & is escaped as in the address.
    EXPECT_EQ(
        WeatherDownloadLinkMarkup(address, "1!%s & mehr"),
        R"(<a href="https://example.org/w?a=1&amp;b=&quot;2&quot;&gt;&lt;script&gt;">1!%s &amp; mehr</a>)");
    SetWeatherDownloadAddress("https://example.org/weather");
    {
        // The dialog lives in its own block and is gone before the address is set back.
        OpenClimateDialog open;
        const auto* link = static_cast<QLabel*>(open.dialog.GetDlgItem(Dlg::kDownloadLink));
        EXPECT_EQ(link->text(), R"(<a href="https://example.org/weather">Download Wetterdaten</a>)");
        EXPECT_EQ(link->toolTip(), "https://example.org/weather");
    }
    SetWeatherDownloadAddress({});
    EXPECT_FALSE(OnLinkClicked("kein Link"));
}

TEST(ClimateDialog, ToolTipsWrapAtThreeHundredPixels)
{
    OpenClimateDialog open;
    // Measured in the tool tips' own font; the widths of another font would say nothing about the
    // limit of 300 pixels.
    const QFontMetrics metrics(QToolTip::font());
    const QString exceedance = open.dialog.GetDlgItem(Dlg::kOwnExceedance)->toolTip();
    // Turning line breaks back into blanks must give the plain sentence, so wrapping may break at
    // blanks but not drop or split words.
    EXPECT_EQ(QString(exceedance).replace('\n', ' '),
              "Prozentuale Anzahl der Stunden des Betrachtungszeitraumes, in dem die maximale Temperatur des "
              "Auslegungstags überschritten wird.");
    const QStringList lines = exceedance.split('\n');
    // Makes sure the text was wrapped at all; the short tip at the end has to stay on one line.
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), 300) << line.toStdString();
    EXPECT_EQ(open.dialog.GetDlgItem(Dlg::kLoadButton)->toolTip(), "Klimadaten laden");
}

TEST(ClimateDialog, AFrostyOwnDayReachesBelowZeroAndANegativeDepthReadsAsZero)
{
    ClimateSetting setting;
    setting.m_site.m_ownName = "Alm"; // no country
    ClimateDay& day = setting.m_designDay;
    for (int hour = 0; hour < ClimateDay::kHours; ++hour)
        day.SetDryBulb(hour, hour == 5 ? -10.5f : 5.0f);
    day.SetMonth(1);
    day.SetDay(15);
    day.SetTauBeam(-1.0f);
    OpenClimateDialog open(setting);
    EXPECT_EQ(open.dialog.windowTitle(), "Orts-/Klimadaten: Alm");
    const QString info = open.Text(Dlg::kInfoText);
    for (const char* line : {"\n\nMonat: Januar, Tag: 15\n", "\nMin. Temperatur: -10.5 °C\n",
                             "\nτb (Trübungsfaktor für direkte Strahlung): 0.000\n"})
        EXPECT_TRUE(info.contains(line)) << line << " in\n" << info.toStdString();
    const chart::AxisScale y = open.dialog.Chart()->GetAxisScale(chart::kAxisY);
    EXPECT_DOUBLE_EQ(y.minimum, -11.0); // floor(1.02 x -10.5)
    // The lower end is rounded down to a whole degree, -10.71 to -11, while the upper end stays at
    // the exact 5.1.
    EXPECT_NEAR(y.maximum, 1.02 * 5.0, 1e-6);
}
