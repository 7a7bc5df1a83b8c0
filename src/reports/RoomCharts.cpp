// The room-by-room report's page of charts: the room's temperatures, its dry cooling and heating
// load, with the humidity balance its humid load and moisture balance, and its usage profile where
// a load of the room follows it.

#include "ReportChart.h"
#include "ReportFrame.h"
#include "RoomReportParts.h"

#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ProjectLookups.h"

#include "CProElement.h"

#include "CDataTree.h"
#include "FormatText.h"
#include "HourlyArrays.h"

#include <cmath>

namespace {

using R = ResultArray;
using Series = HourlyLoadResults::Series;
using Method = CalculationKonfigData::Method;

constexpr int kChartHeight = 360;   // px
constexpr unsigned kRed = 0x0000FF; // 0xBBGGRR
constexpr unsigned kBlue = 0xFF0000;
constexpr unsigned kOrange = 0x0050C0; // orange-brown
constexpr unsigned kOlive = 0x008080;
// Differences up to this size count as zero, which keeps rounding residue from adding a curve or
// an info line.
constexpr double kSmall = 0.001;       // W, g/h
constexpr double kLimitMargin = 0.001; // W: a load this close to its limit is held at the limit
constexpr int kRoomLevel = 4;          // SettingSource::Room

// Builds the chart plans of one room from its record, without drawing anything. It holds only
// references, so the context must outlive it. Each private builder returns a finished plan, and
// Plans decides which of them the room needs and in what order they appear.
class RoomCharts
{
public:
    explicit RoomCharts(const RoomContext& c) : m_c(c), m_results(c.record.m_results) {}

    std::vector<ReportChartPlan> Plans() const
    {
        const Method method = m_c.record.GetCalculationKonfigConst().method;
        std::vector<ReportChartPlan> plans{Temperatures()};
        // A free-floating room gets no dry load chart. The temperatures are always there, so the
        // page holds between one chart and five.
        if (method == Method::LoadCalculation || method == Method::LimitedPower)
            plans.push_back(DryLoads());
        if (m_c.record.IsHumidityBalanceEnabled()) {
            plans.push_back(HumidLoads());
            plans.push_back(MoistureBalance());
        }
        // The profile is charted only when the lookup reports it in use for this room at the room
        // level.
        if (IsLoadUsageProfileSourceInUse(m_c.document, &m_c.room, kRoomLevel))
            plans.push_back(UsageProfile());
        return plans;
    }

private:
    // Takes the calculation hour and converts it here, so callers pass the index from ArgMaxFloat
    // or ArgMinFloat unchanged.
    std::string Line(const char* pattern, int hour, double value, std::string_view unit) const
    {
        return ChartInfoLine(pattern, value, ReportUnit(unit), ShownHour(&m_c.building, hour));
    }

    /// "max. … / min. …" of a temperature.
    std::string Range(const char* pattern, const Series& values) const
    {
        // Maximum and minimum each bring their own hour. The arguments are listed in the order of
        // the pattern: value, unit and hour of the maximum, then the same for the minimum.
        const int high = ArgMaxFloat(values);
        const int low = ArgMinFloat(values);
        const std::string unit = ReportUnit("°C");
        return ReportNumber(ReportText(pattern),
                            {double(values[std::size_t(high)]), unit, ShownHour(&m_c.building, high),
                             double(values[std::size_t(low)]), unit, ShownHour(&m_c.building, low)});
    }

    /// The power limit of method 1 in W: absolute, else specific times the floor area, else 0.
    double PowerLimit() const
    {
        const CalculationKonfigData& method = m_c.record.GetCalculationKonfigConst();
        // Limits of 0.001 or less are passed over. With no absolute limit, 50 W/m² in a room of 20
        // m² gives 1000 W.
        if (method.coolingLimit > kSmall)
            return method.coolingLimit;
        if (method.coolingLimitSpecific > kSmall)
            return double(method.coolingLimitSpecific) * m_c.room.GetFloorArea();
        return 0.0;
    }

    // The common start of all plans: height, translated title and the scale shared by the room
    // charts. The series and info lines begin empty and are filled by the caller.
    ReportChartPlan Plan(ReportChartTexts texts, std::string_view title) const
    {
        ReportChartPlan plan{std::move(texts), {}, kChartHeight, ReportText(title), {}};
        plan.scale = kRoomChartScale;
        return plan;
    }

    ReportChartPlan Temperatures() const
    {
        ReportChartPlan plan = Plan({ReportText("Zeit/h"), ReportText("Temperatur/°C"),
                                     ReportText("Temperaturverlauf"), "%.0f", "%.2f"},
                                    "Temperaturverlauf");
        // The temperature and dry load charts choose this handling of a failed chart; the other
        // three keep the default of the plan.
        plan.failure = ChartFailure::HeadingOnly;
        const Series& cooling = m_results[R::CoolingLoad];
        const bool limited = m_c.record.GetCalculationKonfigConst().method == Method::LimitedPower;
        // The set point is drawn only where the power limit was reached, since the room may then
        // miss it. With a limit of 1000 W, a peak of 999.9995 W draws the curve and one of 990 W
        // does not. If PowerLimit returns 0, a peak of 0 W is already enough.
        if (limited && cooling[std::size_t(ArgMaxFloat(cooling))] >= PowerLimit() - kLimitMargin) {
            // The set point is copied hour by hour into a series, because it comes as a
            // temperature profile while the chart's curves are arrays of 24 values by calculation
            // hour.
            Series setpoint{};
            for (int h = 0; h < 24; ++h)
                setpoint[std::size_t(h)] =
                    float(m_c.record.GetCoolingSetpointRef().GetHourValue(h).GetCelsius());
            plan.series.push_back({ReportText("Zieltemp."), kRed, setpoint, false});
        }
        plan.series.push_back({ReportText("Lufttemp."), kOrange, m_results[R::AirTemperature], false});
        plan.series.push_back(
            {ReportText("Operative Temp."), kOlive, m_results[R::OperativeTemperature], false});
        plan.infoLines = {
            Range("max. Lufttemperatur %.1f %s (%dUhr) / min. Lufttemperatur %.1f %s (%dUhr)",
                  m_results[R::AirTemperature]),
            Range("max. operative Temperatur %.1f %s (%dUhr) / min. operative Temperatur %.1f %s "
                  "(%dUhr)",
                  m_results[R::OperativeTemperature])};
        return plan;
    }

    // Shared by the dry and the humid load chart, so that both carry the same axis texts and
    // number formats.
    ReportChartTexts LoadTexts() const
    {
        return {ReportText("Zeit/h"), ReportText("Kühllast/W"), ReportText("Lastverlauf"), "%.0f", "%.0f"};
    }

    ReportChartPlan DryLoads() const
    {
        ReportChartPlan plan = Plan(LoadTexts(), "Kühllastverlauf");
        plan.failure = ChartFailure::HeadingOnly;
        const Series& cooling = m_results[R::CoolingLoad];
        const Series& heating = m_results[R::HeatingLoad];
        // Heating loads are 0 or negative, so the strongest one is the minimum. A low of -800 W is
        // printed as 800, while the curve keeps its sign.
        const int j = ArgMinFloat(heating);
        const double heatingPeak = std::fabs(heating[std::size_t(j)]);
        plan.series.push_back({ReportText("Kühllast"), kBlue, cooling, false});
        const int peak = ArgMaxFloat(cooling);
        plan.infoLines.push_back(
            Line("max. Kühllast trocken %.0f %s (%dUhr)", peak, cooling[std::size_t(peak)], "W"));
        // A room without heating load gets neither a flat curve at zero nor a line naming its
        // peak. The cooling load is shown in either case.
        if (heatingPeak > kSmall) {
            plan.series.push_back({ReportText("Heizlast"), kRed, heating, false});
            plan.infoLines.push_back(Line("max. Heizlast trocken %.0f %s (%dUhr)", j, heatingPeak, "W"));
        }
        return plan;
    }

    /// Whether a series that is 0 or below has anything: it steps, or its lowest value is not 0.
    static bool Varies(const Series& values)
    {
        // Both tests are needed: a constant -50 has no steps but is caught by its lowest value,
        // and only a series that stays at zero fails both.
        return MaxAbsStepFloat(values) > kSmall ||
               std::fabs(values[std::size_t(ArgMinFloat(values))]) > kSmall;
    }

    ReportChartPlan HumidLoads() const
    {
        const Series& humidification = m_results[R::LatentHumidification];
        const Series& dehumidification = m_results[R::LatentDehumidification];
        Series humid{}, total{};
        for (std::size_t h = 0; h < kResultHours; ++h) {
            // Humidification is stored as 0 or negative and counts here by its size: -50 W and 300
            // W give 350 W humid, and with 1000 W dry a total of 1350 W.
            humid[h] = std::fabs(humidification[h]) + dehumidification[h];
            total[h] = humid[h] + m_results[R::CoolingLoad][h];
        }
        ReportChartPlan plan = Plan(LoadTexts(), "Kühllastverlauf - feuchte Kühllast");
        plan.series = {{ReportText("feuchte Kühllast"), kBlue, humid, false},
                       {ReportText("Kühllast ges."), kRed, total, false}};
        // The peak is searched in the total itself, so its hour can differ from that of the dry
        // cooling load in the chart before.
        const int peak = ArgMaxFloat(total);
        plan.infoLines.push_back(
            Line("max. Kühllast ges. %.0f %s (%dUhr)", peak, total[std::size_t(peak)], "W"));
        const int dry = ArgMaxFloat(dehumidification);
        std::string line =
            Line("max. Kühllast Entfeuchtung %.0f %s (%dUhr)", dry, dehumidification[std::size_t(dry)], "W");
        // Humidification joins the same info line after a slash, and only when there is any; its
        // peak is the minimum because of its sign.
        if (Varies(humidification)) {
            const int m = ArgMinFloat(humidification);
            line += " / " + Line("max. Kühllast Befeuchtung %.0f %s (%dUhr)", m,
                                 std::fabs(humidification[std::size_t(m)]), "W");
        }
        plan.infoLines.push_back(line);
        return plan;
    }

    ReportChartPlan MoistureBalance() const
    {
        Series removed{}, added{}, balance{};
        // The factor 1000 turns kg/h into g/h. Moisture to add is 0 or negative, so the sum is the
        // net balance: 500 to remove and -100 to add leave 400.
        for (std::size_t h = 0; h < kResultHours; ++h) {
            removed[h] = m_results[R::MoistureToRemove][h] * 1000.0f; // g/h
            added[h] = m_results[R::MoistureToAdd][h] * 1000.0f;
            balance[h] = removed[h] + added[h];
        }
        ReportChartPlan plan = Plan({ReportText("Zeit/h"), ReportText("abzuführende Feuchtigkeit g/h"),
                                     ReportText("Feuchte"), "%.0f", "%.0f"},
                                    "Feuchtebilanz");
        // Only the net balance is drawn, and it falls below zero in hours when adding outweighs
        // removing. The info lines below take their peaks from the separate series, so their
        // figures need not appear on the curve.
        plan.series = {{ReportText("abzuführen"), kBlue, balance, false}};
        const int peak = ArgMaxFloat(removed);
        plan.infoLines.push_back(
            Line("max. abzuführende Feuchte %.0f %s (%dUhr)", peak, removed[std::size_t(peak)], "g/h"));
        if (Varies(added)) {
            const int m = ArgMinFloat(added);
            plan.infoLines.push_back(Line("max. zuzuführende Feuchte %.0f %s (%dUhr)", m,
                                          std::fabs(added[std::size_t(m)]), "g/h"));
        }
        return plan;
    }

    ReportChartPlan UsageProfile() const
    {
        Series percent{};
        // The hourly values go into the chart without a factor, so the profile has to deliver
        // percent already, as the axis text states.
        for (int h = 0; h < 24; ++h)
            percent[std::size_t(h)] = float(m_c.record.GetUsageProfile().GetHour(h));
        ReportChartPlan plan = Plan({ReportText("Zeit/h"), ReportText("Nutzungsfaktor/%"),
                                     ReportText("Nutzungsverlauf"), "%.0f", "%.0f"},
                                    "Nutzungsprofil, Raumeinstellung");
        plan.series = {{"Nutzungsprofil", kRed, percent, true}};
        // This chart alone is drawn as bars and without a legend; its one series is already named
        // by the title. It also has no info lines.
        plan.type = chart::ChartType::Bars;
        plan.legend = false;
        return plan;
    }

    const RoomContext& m_c;
    const HourlyLoadResults& m_results;
};

} // namespace

void AddChartPage(CDataTree& root, const RoomContext& c)
{
    // The page sits two levels below the root, as in the other sections of the room report. The
    // header is added before the charts because the children keep the order in which they are
    // added.
    CDataTree& page = root.AddChild().AddChild();
    AddRoomHeader(page, c);
    // Plans returns its vector by value, so the loop keeps it alive and the RoomCharts object is
    // not needed beyond the loop's head. The context's chart pointer is used unchecked and must be
    // set before this call.
    for (const ReportChartPlan& plan : RoomCharts(c).Plans())
        c.chart->Export(page, plan, &c.building);
}
