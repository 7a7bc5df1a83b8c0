/*
 * Builds one sheet per printable building section, storey and dwelling, with a heading, an hourly
 * table and charts. The print callback passes a builder to PrintProjectReport; the builder walks
 * the levels, and each level with a usable record goes to PrintLevelSummary, which adds its sheet
 * to the tree and points the engine at it. The chart functions only turn hourly results into plans
 * of curves and peak lines, which are exported afterwards. One tree holds the sheets of a build,
 * and one ReportChart serves them all.
 */
#include "LevelLoadsReport.h"

#include "ReportChart.h"
#include "ReportFrame.h"
#include "ResultSections.h"

#include "records/KXGebDaten.h"
#include "records/KXZoneDaten.h"
#include "records/ProjectLookups.h"
#include "settings/RecordKeys.h"

#include "CDataTree.h"
#include "CQnDocument.h"
#include "FormatText.h"
#include "HourlyArrays.h"
#include "PrintEngine.h"
#include "PrintTree.h"

#include <array>
#include <cmath>

namespace {

using Series = HourlyLoadResults::Series;
using R = ResultArray;

constexpr int kChartHeight = 500;    // px
constexpr unsigned kBlue = 0xFF0000; // 0xBBGGRR
constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kGreen = 0x00FF00;
constexpr double kFlatStep = 0.001;     // a curve with a larger step between hours is drawn
constexpr double kFlatLoad = 0.1;       // W, else a load curve is drawn above this
constexpr double kFlatMoisture = 0.001; // kg/h, and a moisture curve above this

CDataTree& root()
{
    static CDataTree tree; // kept until the module unloads; each build empties it
    return tree;
}

/// Whether a curve is drawn: it steps between hours, or its reference value stands above the limit.
bool IsPresent(const Series& values, float reference, double limit)
{
    // The step alone would miss a constant curve: a steady 50 W has no step but exceeds the limit
    // of 0.1 W, while a steady 0.05 W is left out.
    return MaxAbsStepFloat(values) > kFlatStep || std::fabs(reference) > limit;
}

float AtMax(const Series& values)
{
    return values[std::size_t(ArgMaxFloat(values))];
}
float AtMin(const Series& values)
{
    return values[std::size_t(ArgMinFloat(values))];
}

/// The four heading keys of a sheet and of each chart block.
void AddHeading(CDataTree& node, const CProElement& level, const std::string& title)
{
    node.AddValue("UEB_ALLG", title);
    node.AddValue("NR", level.GetNumber());
    node.AddValue("KURZBEZ", level.GetShortName());
    node.AddValue("BEZ", level.GetName());
}

std::string PeakLine(const char* pattern, int hour, double value, const KXGebDaten& building,
                     std::string_view unit = "W")
{
    // The pattern must take a floating-point value, the unit as text and a whole hour, in this
    // order. The hour passed in is an index into the series, and ShownHour turns it into the one
    // printed.
    return ChartInfoLine(pattern, value, ReportUnit(unit), ShownHour(&building, hour));
}

ReportChartTexts LoadTexts()
{
    return {ReportText("Zeit/h"), ReportText("Kühllast/W"), ReportText("Lastverlauf"), "%.0f", "%.0f"};
}

ReportChartPlan LoadCurve(const HourlyLoadResults& results, const KXGebDaten& building)
{
    const Series& cooling = results[R::CoolingLoad];
    const Series& heating = results[R::HeatingLoad];
    ReportChartPlan plan{LoadTexts(),
                         {{ReportText("Kühllast"), kBlue, cooling, true}},
                         kChartHeight,
                         ReportText("@Ausdruck: Überschrift des Charts@Kühllast: Lastverlauf"),
                         {}};
    const int peak = ArgMaxFloat(cooling);
    plan.infoLines.push_back(
        PeakLine("max. Kühllast %.0f %s (%dUhr)", peak, cooling[std::size_t(peak)], building));
    // The highest value serves as reference although the peak below is the lowest. The reference
    // only matters for a curve without steps, where the two are practically equal.
    if (IsPresent(heating, AtMax(heating), kFlatLoad)) {
        plan.series.push_back({ReportText("Heizlast"), kRed, heating, false});
        // Heating loads are negative here, so the strongest one is the minimum: -1500 W prints as
        // 1500. The curve itself keeps its sign.
        const int low = ArgMinFloat(heating);
        plan.infoLines.push_back(
            PeakLine("max. Heizlast %.0f %s (%dUhr)", low, std::fabs(heating[std::size_t(low)]), building));
    }
    return plan;
}

} // namespace

ReportChartPlan HumidLoadChart(const HourlyLoadResults& results, const KXGebDaten& building, int height)
{
    const Series& dehumidification = results[R::LatentDehumidification];
    Series humidification{}, total{};
    for (std::size_t h = 0; h < kResultHours; ++h) {
        // Humidification is taken as an amount so that it adds to the total instead of reducing
        // it: -200 W with 1000 W of cooling and no dehumidification gives 1200 W.
        humidification[h] = std::fabs(results[R::LatentHumidification][h]);
        total[h] = humidification[h] + dehumidification[h] + results[R::CoolingLoad][h];
    }
    ReportChartPlan plan{LoadTexts(), {}, height, ReportText("Kühllastverlauf - feuchte Kühllast"), {}};
    plan.series.push_back(
        {ReportText("@Kühllast Entfeuchtung@Kühllast Entf."), kBlue, dehumidification, false});
    // Decided once, so that the curve and its part of the peak line appear or stay away together.
    const bool humidifies = IsPresent(humidification, AtMax(humidification), kFlatLoad);
    if (humidifies)
        plan.series.push_back(
            {ReportText("@Kühllast Befeuchtung@Kühllast Bef."), kGreen, humidification, false});
    plan.series.push_back({ReportText("Kühllast ges."), kRed, total, false});
    // The peak is sought in the hourly sums. It can be lower than the sum of the separate peaks,
    // which may fall in different hours.
    const int peak = ArgMaxFloat(total);
    plan.infoLines.push_back(
        PeakLine("max. Kühllast ges. %.0f %s (%dUhr)", peak, total[std::size_t(peak)], building));
    const int dry = ArgMaxFloat(dehumidification);
    std::string line = PeakLine("max. Kühllast Entfeuchtung. %.0f %s (%dUhr)", dry,
                                dehumidification[std::size_t(dry)], building);
    // The humidification peak joins the dehumidification line instead of getting its own, so the
    // plan has two info lines in either case.
    if (humidifies) {
        const int wet = ArgMaxFloat(humidification);
        line += " / " + PeakLine("max. Kühllast Befeuchtung %.0f %s (%dUhr)", wet,
                                 humidification[std::size_t(wet)], building);
    }
    plan.infoLines.push_back(line);
    return plan;
}

ReportChartPlan MoistureBalanceChart(const HourlyLoadResults& results, const KXGebDaten& building, int height)
{
    // Unlike the latent loads, both moisture series are plotted as stored, so moisture to add runs
    // below zero when it is negative.
    const Series& removed = results[R::MoistureToRemove];
    const Series& added = results[R::MoistureToAdd];
    ReportChartPlan plan{{ReportText("Zeit/h"), ReportText("abzuführende Feuchtigkeit kg/h"),
                          ReportText("Feuchte"), "%.0f", "%.2f"},
                         {{ReportText("abzuführen"), kBlue, removed, false}},
                         height,
                         ReportText("Feuchtebilanz"),
                         {}};
    const int peak = ArgMaxFloat(removed);
    plan.infoLines.push_back(PeakLine("max. abzuführende Feuchte %.3f %s (%dUhr)", peak,
                                      removed[std::size_t(peak)], building, "kg/h"));
    if (IsPresent(added, AtMin(added), kFlatMoisture)) {
        plan.series.push_back({ReportText("zuzuführen"), kRed, added, false});
        // The largest amount to add is the most negative value: -0.25 kg/h prints as 0.250.
        const int low = ArgMinFloat(added);
        plan.infoLines.push_back(PeakLine("max. zuzuführende Feuchte %.3f %s (%dUhr)", low,
                                          std::fabs(added[std::size_t(low)]), building, "kg/h"));
    }
    return plan;
}

namespace {

void AddCharts(CDataTree& sheet, ReportChart& chart, KXGebDaten& building, const CProElement& level,
               const KXZoneDaten& record, const std::string& title)
{
    CDataTree& blocks = sheet.AddChild();
    // Each plan gets its own block with the heading repeated, and the chart is exported into that
    // same block.
    for (const ReportChartPlan& plan : LevelCharts(record.m_results, building)) {
        CDataTree& block = blocks.AddChild();
        AddHeading(block, level, title);
        chart.Export(block, plan, &building);
    }
}

/// The sheet of a level whose record exists, takes part and is marked.
void SheetOf(CPrintEngine& engine, ReportChart& chart, KXGebDaten& building, const CProElement& level,
             std::string_view key, std::string_view title)
{
    // A null record means that the level gets no sheet. The caller has to skip the levels below by
    // itself.
    if (KXZoneDaten* record = PrintableLevel(level, key))
        PrintLevelSummary(engine, root(), chart, building, level, *record, ReportText(title));
}

void Walk(CPrintEngine& engine, ReportChart& chart, CQnDocument& document, KXGebDaten& building)
{
    for (const CProElement* section : document.GetElementsOfType(ElementType::Section)) {
        // Without sections in use, the section is neither tested nor printed, but its storeys are
        // still visited. With sections in use, one that is not printable takes its storeys and
        // dwellings with it.
        if (document.SectionsInUse()) {
            if (!PrintableLevel(*section, KX_BAUAB))
                continue;
            SheetOf(engine, chart, building, *section, KX_BAUAB, "Kühllast: Bauabschnitt");
        }
        for (const CProElement* storey : section->GetChildrenOfType(ElementType::All)) {
            // This repeats the test inside SheetOf because the storey's dwellings must be skipped
            // as well.
            if (!PrintableLevel(*storey, KX_GESCH))
                continue;
            SheetOf(engine, chart, building, *storey, KX_GESCH, "Kühllast: Geschoss");
            if (!document.DwellingsInUse())
                continue;
            // Nothing is visited below a dwelling, so the test in SheetOf is enough.
            for (const CProElement* dwelling : storey->GetChildrenOfType(ElementType::All))
                SheetOf(engine, chart, building, *dwelling, KX_WOHN, "Kühllast: Wohnung");
        }
    }
}

} // namespace

std::vector<ReportChartPlan> LevelCharts(const HourlyLoadResults& results, const KXGebDaten& building)
{
    // The load curve comes first in every case. The humidity balance adds two more, so a level has
    // either one chart or three.
    std::vector<ReportChartPlan> plans{LoadCurve(results, building)};
    if (IsHumidityBalanceUsed(building)) {
        plans.push_back(HumidLoadChart(results, building, kChartHeight));
        plans.push_back(MoistureBalanceChart(results, building, kChartHeight));
    }
    return plans;
}

bool IsHumidityBalanceUsed(const KXGebDaten& building)
{
    // The building's own switch settles the question without a search through the rooms. If it is
    // off, a single room with the balance on is enough, and a building without a project element
    // counts as not using it.
    if (building.m_humidityKonfig.enabled)
        return true;
    const CProElement* project = building.GetElement();
    return project && IsHumidityBalanceOnInAnyRoom(project->GetDocument());
}

void PrintLevelSummary(CPrintEngine& engine, CDataTree& root, ReportChart& chart, KXGebDaten& building,
                       const CProElement& level, KXZoneDaten& record, const std::string& title)
{
    // The parameter hides the function root() of this file, so the sheet goes into whichever tree
    // the caller passes.
    CDataTree& sheet = root.AddChild();
    engine.SetDataPtr(&sheet);
    // The order of children matters to whoever reads the tree: the heading branch with its table
    // is the sheet's first child, and the chart blocks added at the end form the second.
    CDataTree& heading = sheet.AddChild().AddChild();
    AddHeading(heading, level, title);
    CDataTree& table = heading.AddChild();
    table.AddValue("UEB_TAB", ReportText("Zusammenfassung Kühllast"));
    AddHourlyRows(table, building, record.m_results, record.GetCoolingSetpoint());
    AddCharts(sheet, chart, building, level, record, title);
}

bool PrintSectionsReport(int mode, void*, CPrintEngine* engine)
{
    // The mode is not examined here but passed on with the two callbacks. The layout is the same
    // for every building, and the chart object lives for one run of the builder.
    return PrintProjectReport(
        mode, engine, root(), [](const KXGebDaten&) { return kLevelLoadsLayout; },
        [](CPrintEngine& engine, CQnDocument& document, KXGebDaten& building) {
            ReportChart chart;
            Walk(engine, chart, document, building);
        });
}
