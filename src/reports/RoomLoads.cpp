// The room-by-room report's internal loads: a title and one section per kind (people, lighting,
// machines, air flows, mass flows), a row per load with its count, usage and heat release per unit,
// and with charts the kind's summed heat flow over the design day.

#include "ReportChart.h"
#include "ReportFrame.h"
#include "RoomReportParts.h"

#include "CProElement.h"
#include "loads/CInternalHeatLoad.h"
#include "loads/CInternalInfLoad.h"
#include "loads/CInternalInfMassLoad.h"
#include "loads/CInternalLoads.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include "CDataTree.h"
#include "FormatText.h"

#include <array>

namespace {

using Series = HourlyLoadResults::Series;
using Method = CalculationKonfigData::Method;
using Target = CalculationKonfigData::Target;

constexpr double kNoCount = 1e-5;
constexpr double kNoHeat = 0.001;           // W
constexpr std::size_t kShortUsageText = 11; // characters
constexpr int kLoadChartHeight = 148;       // px
constexpr unsigned kRed = 0x0000FF;         // 0xBBGGRR

/// The headings of the kinds' charts, by load type.
constexpr std::array<const char*, kLoadTypeCount> kChartHeadings{
    "Summe des Wärmestroms durch Personen (1-24Uhr):",
    "Summe des Wärmestroms durch Beleuchtung (1-24Uhr):",
    "Summe des Wärmestroms durch Maschinen und Geräte (1-24Uhr):",
    "Summe des Wärmestroms durch Infiltration (1-24Uhr):",
    "Summe des Wärmestroms durch Stoffdurchsatz (1-24Uhr):",
};

std::size_t Characters(const std::string& utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string UsageTime(const CInternalLoad& load, const KXGebDaten& building)
{
    operatingTime profile = load.GetUsageProfile(); // describing compacts it
    float percent = 0.0f;
    const std::string full = profile.Describe(true, building.GetHourShift());
    if (profile.GetConstantPercent(percent) || Characters(full) <= kShortUsageText)
        return full;
    const std::string brief = profile.Describe(false, building.GetHourShift());
    return Characters(brief) <= kShortUsageText ? brief : ReportText("variabel");
}

/// What a load gives its row and its kind's chart: the count shown, the heat per unit H (W) and the
/// specific heat S (W/m²), or none of them in the hourly case of an air flow.
struct Release
{
    double count = 0.0;
    double perArea = 0.0;  // the count per m²
    double heat = 0.0;     // H
    double specific = 0.0; // S
    bool hourly = false;
};

class LoadRows
{
public:
    LoadRows(const RoomContext& c, int type)
        : m_c(c), m_type(type), m_area(c.room.GetFloorArea()), m_volume(c.room.GetVolume())
    {}

    /// The kind's section; its rows and, with charts, its chart below the last row.
    void Add(CDataTree& root)
    {
        CDataTree& section = root.AddChild();
        const CInternalLoads& loads = m_c.record.GetInternalLoadsOfType(m_type);
        if (loads.GetCount() == 0)
            return;
        CDataTree& node = section.AddChild();
        AddRoomHeader(node, m_c);
        CDataTree* last = nullptr;
        for (int i = 0; i < loads.GetCount(); ++i)
            last = &AddRow(node, *loads.GetAt(i));
        if (m_c.chart)
            m_c.chart->Export(*last, ChartPlan(), &m_c.building);
    }

    const Series& Sum() const { return m_sum; }

private:
    CDataTree& AddRow(CDataTree& node, CInternalLoad& load)
    {
        CDataTree& row = node.AddChild();
        const Release r = ReleaseOf(load);
        row.AddValue("ANZAHL", r.count, "%.1f");
        row.AddValue("ANZAHL_M2", r.perArea, "%.2f");
        row.AddValue("ANW_ZEIT", UsageTime(load, m_c.building));
        row.AddValue("NUTZ_FAK", load.m_usageFactor);
        row.AddValue("BEZEICHNUNG", load.GetName());
        if (auto* heat = dynamic_cast<CInternalHeatLoad*>(&load))
            AddHeatKeys(row, *heat, r);
        else if (auto* flow = dynamic_cast<CInternalInfLoad*>(&load))
            AddFlowKeys(row, *flow, r);
        else if (auto* mass = dynamic_cast<CInternalInfMassLoad*>(&load))
            AddMassKeys(row, *mass, r);
        AddToSum(load, r);
        return row;
    }

    Release ReleaseOf(CInternalLoad& load) const
    {
        Release r;
        r.count = load.m_count;
        r.perArea = PerUnit(load.m_count, m_area);
        if (auto* heat = dynamic_cast<const CInternalHeatLoad*>(&load))
            HeatRelease(*heat, r);
        else if (auto* flow = dynamic_cast<CInternalInfLoad*>(&load))
            FlowRelease(*flow, r);
        else if (auto* mass = dynamic_cast<const CInternalInfMassLoad*>(&load))
            r.heat = mass->GetSensibleLoad() * mass->m_usageFactor / 100.0;
        r.specific = r.hourly ? 0.0 : PerUnit(r.heat, m_area);
        return r;
    }

    void HeatRelease(const CInternalHeatLoad& load, Release& r) const
    {
        if (load.m_count > kNoCount) {
            r.perArea = PerUnit(load.m_count, m_area);
        } else if (load.m_personsPerArea > kNoCount) {
            r.perArea = load.m_personsPerArea;
            r.count = r.perArea * m_area;
        } else {
            r.count = r.perArea = 0.0;
        }
        const bool perUnit = m_type == int(LoadType::People) || load.m_loadPerUnit > kNoHeat;
        r.heat = perUnit ? load.m_loadPerUnit : load.m_loadPerArea * m_area;
    }

    /// The constant case: method 0 with the air temperature as target, a constant supply
    /// temperature and a constant set point. Then the heat of the air flow is the same in every hour.
    void FlowRelease(CInternalInfLoad& load, Release& r) const
    {
        const CalculationKonfigData& method = m_c.record.GetCalculationKonfigConst();
        float supply = 0.0f;
        float setpoint = 0.0f;
        r.hourly = !(method.method == Method::LoadCalculation && method.target == Target::AirTemperature &&
                     load.GetSupplyTemperature().GetConstant(supply) &&
                     m_c.record.GetCoolingSetpointRef().GetConstant(setpoint));
        if (!r.hourly)
            r.heat = (double(supply) - setpoint) * load.m_density * load.m_heatCapacity * load.m_usageFactor /
                     100.0 * Flow(load);
    }

    double Flow(const CInternalInfLoad& load) const { return load.GetVolumeFlowD(m_area, m_volume); }

    void AddHeatKeys(CDataTree& row, const CInternalHeatLoad& load, const Release& r) const
    {
        if (m_type != int(LoadType::Lighting))
            row.AddValue("DAMPFABGABE", load.GetVapourRelease(m_area), "%.1f");
        AddSplit(row, load.m_convectiveShare, r);
    }

    void AddFlowKeys(CDataTree& row, CInternalInfLoad& load, const Release& r) const
    {
        const double flow = Flow(load);
        row.AddValue("VOLSTROM", flow, "%.2f");
        row.AddValue("VOLSTROMSPEZ", PerUnit(flow, m_area), "%.2f");
        row.AddValue("DICHTE", ReportNumber("%.2f", {load.m_density}));
        row.AddValue("WKAP", ReportNumber("%.2f", {load.m_heatCapacity}));
        row.AddValue("TEIN", SupplyText(load));
        if (r.hourly) {
            row.AddValue("WABGABE_GES", "VAR");
            row.AddValue("WABGABE_SPEZ", "VAR");
            return;
        }
        row.AddValue("WABGABE_GES", r.heat, "%.0f");
        row.AddValue("WABGABE_SPEZ", r.specific, "%.1f");
    }

    static std::string SupplyText(CInternalInfLoad& load)
    {
        const temperature supply = load.GetSupplyTemperature();
        if (supply.IsConstant())
            return supply.Describe(true, true);
        return load.m_temperatureSource == int(SettingSource::OutsideAir)
                   ? ReportText("@Außentemperaturen@AT")
                   : "VAR";
    }

    void AddMassKeys(CDataTree& row, const CInternalInfMassLoad& load, const Release& r) const
    {
        row.AddValue("MSTROM", load.m_massFlow, "%.1f");
        row.AddValue("WKAP", load.m_heatCapacity, "%.2f");
        row.AddValue("TEIN", load.m_entryTemperature.GetCelsius(), "%.1f");
        row.AddValue("TAUS", load.m_exitTemperature.GetCelsius(), "%.1f");
        AddSplit(row, load.m_convectiveShare, r);
    }

    static void AddSplit(CDataTree& row, int convectiveShare, const Release& r)
    {
        row.AddValue("WABGABE_RAD", r.heat * (1.0 - convectiveShare / 100.0), "%.0f");
        row.AddValue("WABGABE_KON", convectiveShare / 100.0 * r.heat, "%.0f");
        row.AddValue("WABGABE_GES", r.heat, "%.0f");
        row.AddValue("WABGABE_SPEZ", r.specific, "%.1f");
    }

    /// The load's heat in each hour, as the calculation applies count, usage profile and factor.
    void AddToSum(CInternalLoad& load, const Release& r)
    {
        for (int h = 0; h < 24; ++h) {
            const double used = r.count * load.GetUsageProfile().GetHour(h) / 100.0;
            m_sum[std::size_t(h)] +=
                float(r.hourly ? HourlyFlowHeat(load, h) * used : r.heat * used * UsageFactor(load));
        }
    }

    /// People, lighting and machines take the usage factor here; the heat of a mass flow or a
    /// constant air flow holds it already.
    double UsageFactor(const CInternalLoad& load) const
    {
        const bool applied = m_type == int(LoadType::MassFlows) || m_type == int(LoadType::Infiltration);
        return applied ? 1.0 : load.m_usageFactor / 100.0;
    }

    /// W of one unit of an air flow in full use at hour h, from its supply temperature and the air.
    double HourlyFlowHeat(CInternalLoad& load, int h) const
    {
        auto& flow = static_cast<CInternalInfLoad&>(load);
        const double supply = flow.GetSupplyTemperature().GetHourValue(h).GetCelsius();
        const double air = m_c.record.m_results[ResultArray::AirTemperature][std::size_t(h)];
        return (supply - air) * flow.m_density * flow.m_heatCapacity * flow.m_usageFactor / 100.0 *
               Flow(flow);
    }

    ReportChartPlan ChartPlan() const
    {
        ReportChartPlan plan{{"", "", ReportText("Lastverlauf"), "%.0f", "%.0f"},
                             {{ReportText("abs.  (W)"), kRed, m_sum, false}},
                             kLoadChartHeight,
                             ReportText(kChartHeadings[std::size_t(m_type)]),
                             {}};
        plan.type = chart::ChartType::Bars;
        plan.titleKey = "ZUS_INFOS";
        plan.failure = ChartFailure::HeadingOnly;
        plan.scale = kRoomChartScale;
        return plan;
    }

    const RoomContext& m_c;
    int m_type;
    double m_area;   // m²
    double m_volume; // m³
    Series m_sum{};  // W by calculation hour
};

} // namespace

HourlyLoadResults::Series KindHeatFlow(const RoomContext& c, int loadType)
{
    RoomContext withoutCharts = c;
    withoutCharts.chart = nullptr;
    CDataTree scratch;
    LoadRows rows(withoutCharts, loadType);
    rows.Add(scratch);
    return rows.Sum();
}

void AddLoadSections(CDataTree& root, const RoomContext& c)
{
    CDataTree& title = root.AddChild();
    bool anyLoad = false;
    for (int type = 0; type < kLoadTypeCount; ++type)
        anyLoad = anyLoad || c.record.GetInternalLoadsOfType(type).GetCount() > 0;
    if (anyLoad) {
        CDataTree& node = title.AddChild();
        AddRoomHeader(node, c);
        node.AddChild();
    }
    for (int type = 0; type < kLoadTypeCount; ++type)
        LoadRows(c, type).Add(root);
}
