/*
 * Builds the data tree of the project results sheet from the building record and the document.
 * PrintProjectResultsReport() hands the frame a layout and a fill step; the frame empties the
 * static tree, runs the step and then passes the tree to the host. Fill() adds four branches to
 * the root: project data, peak loads, hourly rows and charts. The charts are first planned as
 * plain data by ProjectCharts() and then drawn one after another by a single ReportChart. Hours
 * are array indices 0 … 23 inside and become clock hours only when a text is written.
 */
#include "ProjectResultsReport.h"

#include "LevelLoadsReport.h"
#include "PrintTree.h"
#include "ProjectNotes.h"
#include "ReportChart.h"
#include "ReportFrame.h"
#include "ResultSections.h"

#include "elements/Storeys.h"
#include "records/KXGebDaten.h"
#include "records/ProjectLookups.h"

#include "CDataTree.h"
#include "CQnDocument.h"
#include "FormatText.h"
#include "HourlyArrays.h"
#include "Hours.h"
#include "PrintEngine.h"

#include <algorithm>
#include <cmath>

namespace {

using R = ResultArray;
using Series = HourlyLoadResults::Series;

constexpr int kChartHeight = 398;    // px
constexpr unsigned kBlue = 0xFF0000; // 0xBBGGRR
constexpr unsigned kRed = 0x0000FF;
constexpr int kFirstDayOfDesignMonth = 21; // the day of a design day that names none
constexpr double kNoLoad = 0.001;          // W
// Largest change between hours, in the unit of the curve, up to which IsNotFlat() still takes a
// curve as constant.
constexpr double kFlatStep = 0.001;
constexpr double kFlatHeating = 0.1; // W
constexpr int kProjectLevel = 0;     // SettingSource::Building

// Static, so that the address given to the engine by SetDataPtr() stays valid after the callback
// has returned.
CDataTree& root()
{
    static CDataTree tree; // kept until the module unloads; each build empties it
    return tree;
}

/// The measures of the building: the rooms' floor areas and volumes summed, and the height of the
/// tallest section (its storeys' heights summed). The host keeps no outline of the building, so
/// its width and length are not known.
struct BuildingMeasures
{
    double area = 0.0;   // m²
    double volume = 0.0; // m³
    double height = 0.0; // m
};

// Areas and volumes come summed from the record, while the height is a maximum over sections, not
// a sum: storeys of 3.0, 2.5 and 2.5 m beside a section of 6.0 m give 8.0 m. Without sections or
// storeys the height stays 0.
BuildingMeasures MeasuresOf(const CQnDocument& document, const KXGebDaten& building)
{
    BuildingMeasures measures{building.SumSectionAreas(), building.SumSectionVolumes(), 0.0};
    for (const CProElement* section : document.GetElementsOfType(ElementType::Section)) {
        double height = 0.0;
        // The static_cast relies on the type filter: an element listed as Storey must be a Storey
        // object.
        for (const CProElement* storey : section->GetChildrenOfType(ElementType::Storey))
            height += static_cast<const Storey&>(*storey).GetHeight();
        measures.height = std::max(measures.height, height);
    }
    return measures;
}

// The index 0 … 23 becomes an hour 1 … 24 before the daylight-saving offset is applied: index 14
// goes in as hour 15.
int ClockHour(const KXGebDaten& building, int index)
{
    return AddHourOffsetOneBased(building.m_daylightSaving != 0, building.m_daylightSavingHours, index + 1);
}

void AddSite(CDataTree& node, const KXGebDaten& building)
{
    const ClimateSetting& climate = building.GetClimateSetting();
    const ClimateDay& day = climate.m_designDay;
    // Without dry-bulb temperatures there is no coldest or warmest hour to name, and the whole
    // block is left out, the site's name and coordinates included.
    if (!day.HasDryBulbs())
        return;
    const ClimateLocation& site = climate.m_site;
    node.AddValue("ORTSBEZ", site.GetDisplayName());
    node.AddValue("LATITUDE", site.FormatLatitudeDegMin());
    node.AddValue("LONGITUDE", site.FormatLongitudeDegMin());
    node.AddValue("HOEHE_NN", ReportNumber("1!%.0f2!%s", {site.m_elevation, ReportUnit("m")}));
    node.AddValue("ZEITZONE", site.FormatTimeZone());
    const int coldest = day.GetColdestHour();
    const int warmest = day.GetWarmestHour();
    const int dayOfMonth = day.GetDay() > 0 ? day.GetDay() : kFirstDayOfDesignMonth;
    node.AddValue("DD_DATUM", ReportNumber("%d. %s", {dayOfMonth, day.GetMonthName()}));
    node.AddValue("DD_MINTEMP",
                  ReportNumber(ReportText("@Druckmaske: min. Lufttemperatur (Uhrzeit)@1!%.0f°C (2!%dUhr)"),
                               {day.GetDryBulb(coldest), ClockHour(building, coldest)}));
    node.AddValue("DD_MAXTEMP",
                  ReportNumber(ReportText("@Druckmaske: max. Lufttemperatur (Uhrzeit)@1!%.0f°C (2!%dUhr)"),
                               {day.GetDryBulb(warmest), ClockHour(building, warmest)}));
    node.AddValue("KORR_SOMMERZEIT",
                  building.m_daylightSaving
                      ? ReportNumber(ReportText("@ja (+1h)@ja (%+dh)"), {building.m_daylightSavingHours})
                      : ReportText("nein"));
}

// Writes a pair of keys, the number and its unit: "GEB_HOEHE" takes the value and "GEB_HOEHE_E"
// the translated "m".
void AddMeasure(CDataTree& node, const char* key, double value, std::string_view unit)
{
    node.AddValue(key, value, "%.2f");
    node.AddValue(std::string(key) + "_E", ReportUnit(unit));
}

void AddBuilding(CDataTree& node, const CQnDocument& document, const KXGebDaten& building)
{
    const StoreyAndRoomCounts counts = CountStoreysAndRooms(document);
    const BuildingMeasures measures = MeasuresOf(document, building);
    for (const char* key : {"BREITE", "LAENGE"}) {
        node.AddValue(key, "-");
        node.AddValue(std::string(key) + "_E", ReportUnit("m"));
    }
    AddMeasure(node, "GRUNDFLAECHE", measures.area, "m²");
    AddMeasure(node, "GEB_HOEHE", measures.height, "m");
    AddMeasure(node, "GEB_VOL", measures.volume, "m³");
    node.AddValue("GESCHOSS_ANZAHL", counts.largestStoreyCount);
    node.AddValue("RAUM_ANZAHL", counts.roomCount);
}

// The name of the standard appears only if all four resistances match it exactly; one differing
// value, such as 0.14 in place of 0.13, turns the text into "benutzerdefiniert". The four numbers
// are written in any case.
void AddUValueBasis(CDataTree& node, const SurfaceResistanceSet& r)
{
    node.AddValue("UWERT_BER1", ReportText(IsIso6946ResistanceSet(r)  ? "nach DIN EN ISO 6946"
                                           : IsAshraeResistanceSet(r) ? "nach ASHRAE"
                                                                      : "benutzerdefiniert"));
    node.AddValue("UWERT_AF_I", r.outerInside, "%.2f");
    node.AddValue("UWERT_AF_A", r.outerOutside, "%.2f");
    node.AddValue("UWERT_IF_I", r.innerInside, "%.2f");
    node.AddValue("UWERT_IF_A", r.innerOther, "%.2f");
}

void AddProjectData(CDataTree& node, const CQnDocument& document, KXGebDaten& building)
{
    AddSite(node, building);
    AddBuilding(node, document, building);
    AddMethodKeys(node, building.GetCalculationKonfig());
    AddTargetKeys(node, building.GetCalculationKonfig());
    AddUValueBasis(node, building.m_surfaceResistances);
    // The notes get a node of their own below the project data, since each note is in turn a child
    // with the same key ZUS_INFO.
    AddProjectNotes(node.AddChild(), building);
}

// Takes the hour as an array index and converts it itself; a caller that passes a shown hour would
// shift it twice.
std::string PeakLine(const char* pattern, int hour, double value, const KXGebDaten& building,
                     std::string_view unit)
{
    return ChartInfoLine(pattern, value, ReportUnit(unit), ShownHour(&building, hour));
}

// Either test is enough. A constant 500 W has no step but exceeds a threshold of 0.1 W, so it
// counts as a curve worth drawing; a constant 0.05 W fails both tests and is dropped. A small
// curve that changes by 0.01 W between hours passes by its step.
bool IsNotFlat(const Series& values, std::size_t extreme, double threshold)
{
    return MaxAbsStepFloat(values) > kFlatStep || std::fabs(values[extreme]) > threshold;
}

ReportChartPlan TemperatureChart(const CQnDocument& document, KXGebDaten& building)
{
    const ClimateDay& day = building.GetClimateSetting().m_designDay;
    // Filled by position: texts, curves, height, title, information lines. A member inserted into
    // ReportChartPlan before these would shift the values here and in the other plans.
    ReportChartPlan plan{
        {ReportText("Zeit/h"), ReportText("Temperatur/°C"), ReportText("Temperaturverlauf"), "%.0f", "%.0f"},
        {},
        kChartHeight,
        ReportText("Temperaturverlauf"),
        {}};
    // The target curve needs a method other than free floating and at least one temperature source
    // in use at project level: setpoint, component temperature or load temperature.
    const bool targetShown =
        building.GetCalculationKonfig().method != CalculationKonfigData::Method::FreeFloating &&
        (IsSetpointSourceInUse(document, nullptr, kProjectLevel) ||
         IsComponentTemperatureSourceInUse(document, nullptr, kProjectLevel) ||
         IsLoadTemperatureSourceInUse(document, nullptr, kProjectLevel));
    if (targetShown) {
        Series setpoint{};
        for (int h = 0; h < 24; ++h)
            setpoint[std::size_t(h)] =
                float(building.GetEffectiveCoolingSetpoint().GetHourValue(h).GetCelsius());
        plan.series.push_back({ReportText("Zieltemp."), kRed, setpoint, false});
    }
    // The plan may leave here with the target curve alone or with no curve at all, and then
    // without information lines. The copy of 24 values below must stay behind this test.
    if (!day.HasDryBulbs())
        return plan;
    Series outside{};
    std::copy_n(day.GetDryBulbs().begin(), 24, outside.begin());
    plan.series.push_back({ReportText("Außentemp."), kBlue, outside, false});
    const int warmest = ArgMaxFloat(outside);
    const int coldest = ArgMinFloat(outside);
    plan.infoLines.push_back(PeakLine("max. Außentemperatur %.1f %s (%dUhr)", warmest,
                                      outside[std::size_t(warmest)], building, "°C"));
    plan.infoLines.push_back(PeakLine("min. Außentemperatur %.1f %s (%dUhr)", coldest,
                                      outside[std::size_t(coldest)], building, "°C"));
    return plan;
}

ReportChartPlan LoadChart(const HourlyLoadResults& results, const KXGebDaten& building)
{
    const Series& cooling = results[R::CoolingLoad];
    const Series& heating = results[R::HeatingLoad];
    ReportChartPlan plan{
        {ReportText("Zeit/h"), ReportText("Kühllast/W"), ReportText("Lastverlauf"), "%.0f", "%.0f"},
        {{ReportText("Kühllast"), kBlue, cooling, false}},
        kChartHeight,
        ReportText("Kühllastverlauf"),
        {}};
    // The cooling curve is always part of this chart, the heating curve only when it is not flat.
    if (IsNotFlat(heating, std::size_t(ArgMaxFloat(heating)), kFlatHeating))
        plan.series.push_back({ReportText("Heizlast"), kRed, heating, false});
    const int peak = ArgMaxFloat(cooling);
    plan.infoLines.push_back(
        PeakLine("max. Kühllast %.0f %s (%dUhr)", peak, cooling[std::size_t(peak)], building, "W"));
    return plan;
}

ReportChartPlan UsageChart(KXGebDaten& building)
{
    Series percent{};
    for (int h = 0; h < 24; ++h)
        percent[std::size_t(h)] = float(building.GetUsageProfile().GetHour(h));
    ReportChartPlan plan{
        {ReportText("Zeit/h"), ReportText("Nutzungsfaktor/%"), ReportText("Nutzungsprofil"), "%.0f", "%.0f"},
        {{"Nutzungsprofil", kRed, percent, true}},
        kChartHeight,
        ReportText("Nutzungsprofil"),
        {}};
    // The braces above end at the information lines, so until here type and legend hold their
    // defaults: points with lines, and a legend.
    plan.type = chart::ChartType::Bars;
    plan.legend = false;
    return plan;
}

// Sets the order of the charts on the sheet. The temperature chart is always there; the load chart
// needs a cooling peak above 0.001 W in magnitude, the two humidity charts come as a pair, and the
// usage chart needs a profile in use at project level. That gives one to five plans.
std::vector<ReportChartPlan> ProjectCharts(const CQnDocument& document, KXGebDaten& building)
{
    const HourlyLoadResults& results = building.m_results;
    std::vector<ReportChartPlan> plans{TemperatureChart(document, building)};
    const std::size_t peak = std::size_t(ArgMaxFloat(results[R::CoolingLoad]));
    if (std::fabs(results[R::CoolingLoad][peak]) > kNoLoad)
        plans.push_back(LoadChart(results, building));
    if (IsHumidityBalanceUsed(building)) {
        plans.push_back(HumidLoadChart(results, building, kChartHeight));
        plans.push_back(MoistureBalanceChart(results, building, kChartHeight));
    }
    if (IsUsageProfileSourceInUse(document, nullptr, kProjectLevel) ||
        IsLoadUsageProfileSourceInUse(document, nullptr, kProjectLevel))
        plans.push_back(UsageChart(building));
    return plans;
}

// Expects an emptied root, because it only appends: run twice without clearing, it would double
// the branches. The first three blocks sit two levels below the root, the chart nodes directly in
// the fourth branch.
void Fill(CQnDocument& document, KXGebDaten& building)
{
    AddProjectData(root().AddChild().AddChild(), document, building);
    AddPeakLoads(root().AddChild().AddChild(), building.m_results, building, IsHumidityBalanceUsed(building),
                 "Keine Kühllast vorhanden");
    AddHourlyRows(root().AddChild().AddChild(), building, building.m_results,
                  building.GetEffectiveCoolingSetpoint());
    CDataTree& charts = root().AddChild();
    // One chart control serves all plans; drawing a plan first clears the curves of the one
    // before.
    ReportChart chart;
    for (const ReportChartPlan& plan : ProjectCharts(document, building))
        chart.Export(charts, plan, &building);
}

} // namespace

bool IsIso6946ResistanceSet(const SurfaceResistanceSet& r)
{
    return r.innerInside == 0.13 && r.innerOther == 0.13 && r.outerInside == 0.13 && r.outerOutside == 0.04;
}

bool IsAshraeResistanceSet(const SurfaceResistanceSet& r)
{
    return r.innerInside == 0.12 && r.innerOther == 0.12 && r.outerInside == 0.12 && r.outerOutside == 0.044;
}

bool PrintProjectResultsReport(int mode, void*, CPrintEngine* engine)
{
    // The root is passed even when only availability is asked; in that case the frame returns
    // before it empties the tree, and neither lambda runs.
    return PrintProjectReport(
        mode, engine, root(), [](const KXGebDaten&) { return kProjectResultsLayout; },
        [](CPrintEngine& engine, CQnDocument& document, KXGebDaten& building) {
            engine.SetDataPtr(&root());
            Fill(document, building);
        });
}
