// The pages of a building section, a storey and a dwelling driven by real mouse events: their four
// regions, the captions and hints of the level's settings, their tool dialogs, and the summary of
// the level's rooms.

#include "KXEbenenPage.h"
#include "PageDriving.h"
#include "RoomProject.h"
#include "TestPictures.h"

#include "CCheckBox.h"
#include "ControlIds.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ZoneLevels.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// Puts the same small probe dialog behind all four commands, so the tests see how the page opens,
// docks and supplies its dialogs without depending on the real ones.
const LevelDialogSlots kProbeSlots = {{
    {kUsageProfileCommand, &MakeDialog<ProbeDlg>},
    {kSetpointsCommand, &MakeDialog<ProbeDlg>},
    {kResultsCommand, &MakeDialog<ProbeDlg>},
    {kMethodCommand, &MakeDialog<ProbeDlg>},
}};

/// The C library's printf of the values.
template <class... Values> std::string Printed(const char* format, Values... values)
{
    // snprintf cuts off what does not fit into 200 bytes, terminator included; the summary lines
    // compared here are far shorter.
    char text[200];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

CProElement& ElementOfType(const RoomProject& project, ElementType type)
{
    return *project.Document().GetElementsOfType(type).front();
}

/// The page of one level of a calculated project with one room, shown.
struct ShownLevelPage
{
    // Members are initialised in the order of their declaration, so the project exists before the
    // element is looked up in it. They are destroyed in reverse, so the page goes while its
    // element still lives.
    explicit ShownLevelPage(ElementType type = ElementType::Storey,
                            const LevelDialogSlots& table = kProbeSlots)
        : page(table), element(ElementOfType(project, type))
    {
        project.Document().GetProjectElement().SetName("Bürohaus");
        // Calculated before the page is shown, so that the summary finds results. EXPECT is used
        // because a constructor cannot return through ASSERT.
        EXPECT_TRUE(project.Calculate());
        ShowPage(page, &element);
        page.grab(); // a paint builds the texts
    }
    bool Shown(int command) const { return page.GetDialog(command)->isVisible(); }

    RoomProject project;
    KXEbenenPage page;
    CProElement& element;
};

} // namespace

TEST(LevelPage, AStoreysFourRegionsLightUpUnderTheMouse)
{
    ShownLevelPage shown;
    EXPECT_EQ(CommandsOf(shown.page), (std::set<int>{1307, 1310, 1311, 1312}));
    // A failed ASSERT inside the helper leaves just the helper; this wrapper makes it end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(ExpectEachButtonLightsUnderTheMouse(shown.page));
    MoveTo(shown.page, PointOf(shown.page, kSetpointsCommand));
    SavePictureIfAsked(shown.page, "storey-page");
    for (const int id : {kTestsButton, kDetailedTestsButton, kAssignmentToolButton})
        EXPECT_FALSE(shown.page.GetDlgItem(id)->isVisible()) << id;
}

TEST(LevelPage, EachLevelNamesItselfInTheResultsAndHandsItsRecordToTheDialogs)
{
    const struct
    {
        ElementType type;
        std::string_view key;
        const char* caption;
    } levels[] = {{ElementType::Section, KX_BAUAB, "Ergebnis, Bauabschnitt"},
                  {ElementType::Storey, KX_GESCH, "Ergebnis, Geschoss"},
                  {ElementType::Dwelling, KX_WOHN, "Ergebnis, Wohnung"}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.caption);
        // A fresh project and page for each level, so no dialog or record is left over from the
        // level before.
        ShownLevelPage shown(level.type);
        EXPECT_EQ(ButtonOf(shown.page, kResultsCommand).caption, level.caption);
        CProElex* record = shown.element.GetRecord(level.key);
        ASSERT_NE(record, nullptr);
        // The same pointer is expected in the page and its dialogs: they work on the element's own
        // record, so an edit in a dialog reaches the level directly.
        EXPECT_EQ(shown.page.GetData(), record);
        for (const int command : {kUsageProfileCommand, kSetpointsCommand, kResultsCommand, kMethodCommand})
            EXPECT_EQ(shown.page.GetDialog(command)->GetData(), record) << command;
    }
}

TEST(LevelPage, TheHintsSayWhetherTheLevelTakesTheProjectsSettings)
{
    ShownLevelPage shown;
    EXPECT_EQ(ButtonOf(shown.page, kSetpointsCommand).caption, "Solltemp. 24h (24.0°C)");
    EXPECT_EQ(ButtonOf(shown.page, kSetpointsCommand).hint,
              "Folgende Solltemperaturen werden verwendet (Projekteinstellung):\n\n"
              "obere Temperaturgrenze:\n24h (24.0°C)");
    EXPECT_EQ(ButtonOf(shown.page, kUsageProfileCommand).hint,
              "Folgendes Lastprofil wird verwendet (Projekteinstellung):\n\n24h (100%)");
    EXPECT_EQ(
        ButtonOf(shown.page, kMethodCommand).hint,
        "Berechnungsmethode (Projekteinstellung):\n - Lastberechnung\nBerechnungsziel:\n - Lufttemperatur");

    // The cast relies on ShownLevelPage's default type, a storey, whose record is a
    // KXGeschossDaten.
    auto& storey = static_cast<KXGeschossDaten&>(*shown.page.GetData());
    // The source decides which values count. Once it names the storey, its own 26 °C replaces the
    // project's 24 °C, and the hint loses its "(Projekteinstellung)".
    storey.m_setpointSource = int(SettingSource::Storey);
    storey.m_coolingSetpoint.SetConstant(26.0f);
    storey.m_usageSource = int(SettingSource::Storey);
    storey.m_usageProfile.Reset(80);
    shown.page.UpdateData(false);
    // The texts are built while painting, so without this grab the old captions would still be
    // read.
    shown.page.grab();
    EXPECT_EQ(ButtonOf(shown.page, kSetpointsCommand).caption, "Solltemp. 24h (26.0°C)");
    EXPECT_EQ(ButtonOf(shown.page, kSetpointsCommand).hint,
              "Folgende Solltemperaturen werden verwendet:\n\nobere Temperaturgrenze:\n24h (26.0°C)");
    EXPECT_EQ(ButtonOf(shown.page, kUsageProfileCommand).caption, "Nutzungsprofil 24h (80%)");
    EXPECT_EQ(ButtonOf(shown.page, kUsageProfileCommand).hint,
              "Folgendes Lastprofil wird verwendet:\n\n24h (80%)");
}

TEST(LevelPage, ASecondDockedDialogReplacesTheFirstWhileFloatingBothStayOpen)
{
    ShownLevelPage shown;
    ClickButton(shown.page, kSetpointsCommand);
    EXPECT_TRUE(shown.Shown(kSetpointsCommand));
    EXPECT_TRUE(shown.page.IsAnySubDialogVisible());
    ClickButton(shown.page, kMethodCommand);
    EXPECT_TRUE(shown.Shown(kMethodCommand));
    EXPECT_FALSE(shown.Shown(kSetpointsCommand));
    // Hiding the page takes its docked dialog along, and showing the page brings the same dialog
    // back.
    shown.page.hide();
    EXPECT_FALSE(shown.Shown(kMethodCommand));
    shown.page.show();
    EXPECT_TRUE(shown.Shown(kMethodCommand));

    auto* box = qobject_cast<CCheckBox*>(shown.page.GetDlgItem(kDockedCheckBox));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    // The click changes the setting in the building's record, from docked to floating, and leaves
    // the open dialog visible.
    EXPECT_EQ(shown.project.Building().m_dialogsDocked, 0);
    EXPECT_TRUE(shown.Shown(kMethodCommand));
    ClickButton(shown.page, kUsageProfileCommand);
    EXPECT_TRUE(shown.Shown(kUsageProfileCommand) && shown.Shown(kMethodCommand));
    // Two dialogs are open here and the answer is still false: floating dialogs do not count, in
    // contrast to the docked one above.
    EXPECT_FALSE(shown.page.IsAnySubDialogVisible());
}

TEST(LevelPage, TheSummaryOfAStoreyWithOneRoomShowsThatRoomsPeaks)
{
    ShownLevelPage shown;
    const HourlyLoadResults& room = shown.project.RoomRecord().m_results;
    const auto& cooling = room[ResultArray::CoolingLoad];
    // Of several equal maxima, max_element returns the first, which is the hour the summary names
    // too.
    const auto peak = std::max_element(cooling.begin(), cooling.end());
    ASSERT_GT(*peak, 0.0f);
    // The index counts from 0 and the display from 1. Index 14 becomes 15 with daylight saving and
    // is shown as 16; index 23 wraps to 0 and is shown as 1.
    const int shownHour = (int(peak - cooling.begin()) + 1) % 24 + 1; // one hour of daylight saving
    const PageSummary& summary = shown.page.GetSummary();
    ASSERT_GE(summary.resultLines.size(), 4u);
    EXPECT_EQ(summary.levelLines.front(), "Projekt: Bürohaus");
    EXPECT_EQ(summary.resultLines[1],
              Printed("Kühllastergebnis (Juli, %dUhr) \t %.0f $ W", shownHour, double(*peak)));
    // 20 m² and 60 m³
    EXPECT_EQ(summary.resultLines[2], Printed("- Kühllast pro m² \t %6.0f $ W/m²", double(*peak) / 20.0));
    EXPECT_EQ(summary.resultLines[3], Printed("- Kühllast pro m³ \t %6.0f $ W/m³", double(*peak) / 60.0));
}

TEST(LevelPage, WithoutACurrentElementTheSummaryAndTheCaptionsStay)
{
    ShownLevelPage shown;
    // A copy, since GetSummary returns a reference and the page's later refresh could change what
    // it refers to.
    const PageSummary before = shown.page.GetSummary();
    shown.page.SetElement(nullptr);
    shown.page.UpdateData(false);
    shown.page.grab();
    EXPECT_EQ(shown.page.GetData(), nullptr);
    EXPECT_EQ(shown.page.GetSummary().levelLines, before.levelLines);
    // With no element there is no setpoint to quote, so the caption is the plain word without
    // hours or temperature.
    EXPECT_EQ(ButtonOf(shown.page, kSetpointsCommand).caption, "Solltemperaturen");
    EXPECT_NE(shown.page.GetDialog(kSetpointsCommand)->GetData(), nullptr); // it keeps its record
}
