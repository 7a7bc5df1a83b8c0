// The sheets of the building levels: which levels get one, the hourly rows in shown hours, the
// curves that are drawn and the failure of a chart that cannot be made.

#include "ReportProject.h"

#include "LevelLoadsReport.h"
#include "ReportChart.h"

#include "ModuleTranslation.h"

#include <gtest/gtest.h>

namespace {

using R = ResultArray;

// Sheets() goes through the whole report and reads only the titles, while Sheet() calls
// PrintLevelSummary() directly for one storey. The tree and the engine are members because Sheet()
// returns a reference into m_root that the test goes on reading.
class LevelLoads : public testing::Test
{
protected:
    // With daylight saving off, a shown hour is simply the calculation hour plus one; tests that
    // need the shift turn it on themselves.
    LevelLoads() { project.Building().m_daylightSaving = 0; }

    /// The titles of the sheets of a build.
    std::vector<std::string> Sheets()
    {
        std::vector<std::string> titles;
        for (const CDataTree* sheet : project.Build(PrintSectionsReport).GetDataTrees())
            titles.push_back(*sheet->GetChild(0).GetChild(0).FindValue("UEB_ALLG"));
        return titles;
    }

    /// One sheet of the first storey, with a chart control that cannot be had.
    const CDataTree& Sheet()
    {
        // A factory that returns null sends every chart of the sheet down the failure path, so the
        // table can be tested without drawing anything.
        ReportChart chart([](QWidget&) { return nullptr; });
        m_engine = CPrintEngine::newInstance(ModuleTranslation());
        CProElement& storey = project.First(ElementType::Storey);
        // Emptied first, so that child 0 is the sheet printed by this call; a reference from an
        // earlier call must not be used afterwards.
        m_root.cleanUp();
        PrintLevelSummary(*m_engine, m_root, chart, project.Building(), storey,
                          ReportProject::LevelRecord(storey), "Kühllast: Geschoss");
        return m_root.GetChild(0);
    }
    // A sheet has two branches: child 0 leads to the table, whose hourly rows lie three levels
    // down, and child 1 holds one child per chart.
    static const CDataTree& Rows(const CDataTree& sheet) { return sheet.GetChild(0).GetChild(0).GetChild(0); }
    static const CDataTree& Charts(const CDataTree& sheet) { return sheet.GetChild(1); }

    ReportProject project;
    CDataTree m_root;
    std::unique_ptr<CPrintEngine> m_engine;
};

// The steps build on each other: each changes the switches or marks left by the one before, so
// their order matters.
TEST_F(LevelLoads, SheetsFollowTheBuildingAndItsSwitches)
{
    CProElement& section = project.First(ElementType::Section);
    CProElement& storey = project.First(ElementType::Storey);
    EXPECT_EQ(Sheets(), (std::vector<std::string>{"Kühllast: Geschoss"}));

    // Until these two switches are on, only the storey gets a sheet. Afterwards the sheets run
    // from the section through its storey to the dwelling.
    project.Document().SetSectionsInUse(true);
    project.Document().SetDwellingsInUse(true);
    EXPECT_EQ(Sheets(), (std::vector<std::string>{"Kühllast: Bauabschnitt", "Kühllast: Geschoss",
                                                  "Kühllast: Wohnung"}));

    storey.SetMarkedForPrint(false); // hides its dwelling too
    EXPECT_EQ(Sheets(), (std::vector<std::string>{"Kühllast: Bauabschnitt"}));

    // The section was the last one still printed, so without it the build has no tree at all, not
    // even an empty sheet.
    section.SetMarkedForPrint(false);
    EXPECT_TRUE(project.Build(PrintSectionsReport).GetDataTrees().empty());
}

// With a shift of one hour, calculation hour c is shown as (c + 1) % 24 + 1. Hour 23 wraps round
// to the first row, shown as 1, and hour 0 lands in the second.
TEST_F(LevelLoads, RowsAreShownHoursWithTheValuesOfTheirCalculationHours)
{
    project.Building().m_daylightSaving = 1;
    project.Building().m_daylightSavingHours = 1;
    HourlyLoadResults& r = project.Results(project.First(ElementType::Storey));
    // A different value for each hour, 0 to 2300, so that a row taken from the wrong hour shows
    // up.
    for (int h = 0; h < 24; ++h)
        r[R::CoolingLoad][std::size_t(h)] = float(100 * h);
    temperature setpoint;
    setpoint.SetConstantFromUnit(CTemperatur(25.0)); // the storey takes the project's
    project.Building().SetCoolingSetpoint(setpoint);

    const CDataTree& rows = Rows(Sheet());

    ASSERT_EQ(rows.GetChildCount(), 24u);
    EXPECT_EQ(*rows.GetChild(0).FindValue("VAR_STUNDE"), "1");
    EXPECT_EQ(*rows.GetChild(0).FindValue("VAR_KL_GES"), "2300"); // calculation hour 23
    EXPECT_EQ(*rows.GetChild(1).FindValue("VAR_KL_GES"), "0");
    EXPECT_EQ(*rows.GetChild(0).FindValue("VAR_TEMP_S"), "25.0");
    EXPECT_EQ(rows.GetChild(0).FindValue("VAR_TEMP_A"), nullptr); // a design day without dry bulbs
}

TEST_F(LevelLoads, AChartThatCannotBeMadeSaysSoInTheReportAndOnceInTheMessages)
{
    project.Building().m_humidityKonfig.enabled = 1; // three charts

    const CDataTree& charts = Charts(Sheet());

    // The count is asserted, not just expected, because the loop reaches into each of the three
    // children.
    ASSERT_EQ(charts.GetChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const CDataTree& chart = charts.GetChild(i).GetChild(0);
        // The error text takes the place of the title, the picture value is absent, and the single
        // child carries the hint on what to do.
        EXPECT_EQ(*chart.FindValue("CHART_TITLE"), "Chart konnte nicht erzeugt werden.");
        EXPECT_EQ(chart.FindValue("VAR_GRAFIK"), nullptr);
        ASSERT_EQ(chart.GetChildCount(), 1u);
        EXPECT_NE(chart.GetChild(0).FindValue("CHART_INFO")->find("Abhilfe"), std::string::npos);
    }
    // One error for each of the three charts, counted both in the document's messages and in the
    // project's own error count.
    EXPECT_EQ(project.Document().Messages().ErrorCount(), 3u);
    EXPECT_EQ(project.Project().GetErrorCount(), 3);
}

TEST_F(LevelLoads, TheHeatingCurveIsDrawnOnlyWhenItIsNotFlatAtZero)
{
    project.Building().m_daylightSaving = 1;
    project.Building().m_daylightSavingHours = 1;
    // LevelCharts() takes plain results, so the curves are planned here without a sheet, an engine
    // or a chart control.
    HourlyLoadResults r;
    r[R::CoolingLoad][13] = 2500.0f;

    std::vector<ReportChartPlan> charts = LevelCharts(r, project.Building());
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].series.size(), 1u);
    // Calculation hour 13 with a shift of one hour: (13 + 1) % 24 + 1 = 15.
    EXPECT_EQ(charts[0].infoLines, (std::vector<std::string>{"max. Kühllast 2500 W (15Uhr)"}));

    // Heating loads are stored as negative numbers and printed without the sign. All hours are
    // equal here, and the first of them is named as the peak.
    r[R::HeatingLoad].fill(-500.0f);
    charts = LevelCharts(r, project.Building());
    ASSERT_EQ(charts[0].series.size(), 2u);
    EXPECT_EQ(charts[0].series[1].name, "Heizlast");
    EXPECT_EQ(charts[0].infoLines.back(), "max. Heizlast 500 W (2Uhr)"); // calculation hour 0
}

TEST_F(LevelLoads, TheHumidityChartsLeaveOutFlatHumidification)
{
    project.Building().m_humidityKonfig.enabled = 1;
    HourlyLoadResults r;
    // Daylight saving stays off in this test, so index 14 is shown as 15Uhr.
    r[R::CoolingLoad][14] = 1000.0f;
    r[R::LatentDehumidification][14] = 300.0f;
    r[R::MoistureToRemove][14] = 0.43f;

    std::vector<ReportChartPlan> charts = LevelCharts(r, project.Building());

    ASSERT_EQ(charts.size(), 3u);
    ASSERT_EQ(charts[1].series.size(), 2u); // dehumidification and the total
    // The total is the sum of the dry and the latent load in the same hour: 1000 + 300 = 1300.
    EXPECT_EQ(charts[1].series[1].values[14], 1300.0f);
    EXPECT_EQ(charts[1].infoLines, (std::vector<std::string>{"max. Kühllast ges. 1300 W (15Uhr)",
                                                             "max. Kühllast Entfeuchtung. 300 W (15Uhr)"}));
    EXPECT_EQ(charts[2].series.size(), 1u);
    EXPECT_EQ(charts[2].infoLines,
              (std::vector<std::string>{"max. abzuführende Feuchte 0.430 kg/h (15Uhr)"}));

    // A single hour other than zero is enough to bring the humidification curve back.
    r[R::LatentHumidification][3] = -200.0f;
    r[R::MoistureToAdd][3] = -0.2f;
    charts = LevelCharts(r, project.Building());
    EXPECT_EQ(charts[1].series.size(), 3u);
    // The load chart joins both latent peaks in one line with a slash, while the moisture chart
    // gives the second peak a line of its own.
    EXPECT_EQ(charts[1].infoLines[1],
              "max. Kühllast Entfeuchtung. 300 W (15Uhr) / max. Kühllast Befeuchtung 200 W (4Uhr)");
    EXPECT_EQ(charts[2].infoLines[1], "max. zuzuführende Feuchte 0.200 kg/h (4Uhr)");
}

} // namespace
