/*
 * Draws the day's temperature curves: setpoint limits, air, outside, mean surface and operative
 * temperature, and the components chosen through a grid. SetNode finds out whether a heating limit
 * is offered, and the controls, the layout and the curves follow that flag. A loading exchange
 * brings the grid up to date, refreshes the chart, saves the view state and then exchanges the
 * switches. Stored choices must therefore be loaded before a push, as ReloadPage does.
 */
#include "KXChartDlgTemps.h"

#include "ChartViewState.h"
#include "ResultRecords.h"

#include "CProElement.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "FormatText.h"
#include "LateControls.h"
#include "TranslateWindow.h"
#include "charts/ChartSetup.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "reference/ReferenceCurves.h"

#include <QWidget>

using namespace chart;

namespace {

/// By TempCurve.
constexpr CurveSwitch kCurves[] = {
    {1066, 1222, "Temperaturgrenze Kühlen", 0, 0x00DC00},
    {1071, 1223, "Temperaturgrenze Heizen", 0, 0x64DC00},
    {1067, 1224, "Lufttemperatur", 1, 0xFF0000},
    {1068, 1269, "Außentemperatur", 1, 0x7F7F7F},
    {1069, 1225, "@durchschnittliche@%c-Oberflächentemperatur", 0, 0x7F8CB4},
    {1070, 1226, "Operative Temperatur", 0, 0x7FB48C},
};
constexpr char32_t kAverageSign = U'Ø';

// The stored view state, as stored projects hold it.
constexpr std::string_view kStateKey = "VS_CHARTTEMPS";
constexpr std::string_view kColoursKey = "VS_CHARTTEMPS_CLR";
// The string has its own order, apart from TempCurve: the heating limit comes last, after the
// style, although it is the table's second row. Existing projects are read by position, so these
// places must stay.
constexpr int kStateFields[] = {int(TempCurve::CoolingLimit), int(TempCurve::Air),
                                int(TempCurve::Outside),      int(TempCurve::MeanSurface),
                                int(TempCurve::Operative),    kStyleField,
                                int(TempCurve::HeatingLimit)};
constexpr int kColourFields[] = {0, 1, 2, 3, 4, 5};
const SwitchStateLayout kStateLayout{kStateKey, kStateFields, kColoursKey, kColourFields};

constexpr int kLegendMaxWidthPercent = 50;
constexpr int kLegendMaxHeightPercent = 80;
/// Fills the band between the cooling and the heating limit while both are drawn.
constexpr unsigned kComfortBand = 0xE1FFE1;

} // namespace

int KXChartDlgTemps::CheckBoxOf(TempCurve curve)
{
    // Row and enum value must match, as the table is indexed without a range check.
    return kCurves[int(curve)].checkBox;
}

int KXChartDlgTemps::ColourButtonOf(TempCurve curve)
{
    return kCurves[int(curve)].colourButton;
}

KXChartDlgTemps::KXChartDlgTemps(QWidget* parent)
    : ChartPage(kTemplateId, kCurves, FirstStyle::PointsWithLines,
                {kLegendMaxWidthPercent, kLegendMaxHeightPercent}, parent)
{}

bool KXChartDlgTemps::OnInitDialog()
{
    // The base goes first, as the lines below look up a check box by its id and give it a new
    // text.
    if (!ChartPage::OnInitDialog())
        return false;
    // Translation comes before formatting, so a translated text has to keep the %c that takes the
    // average sign.
    const char* averageText = kCurves[int(TempCurve::MeanSurface)].text;
    SetDlgItemTextChecked(
        this, CheckBoxOf(TempCurve::MeanSurface),
        QString::fromStdString(FormatText(Tr(averageText, Translations()).toStdString(), {kAverageSign})));
    // The grid may be null, which is why its later uses here test the pointer.
    m_grid = CreateGrid(*this);
    if (m_grid) {
        SetControlId(*m_grid->Widget(), kComponentGrid);
        m_grid->SetListener(this, kComponentGrid);
        m_grid->Widget()->show();
    }
    SetupGrid();
    return true;
}

// The record

void KXChartDlgTemps::SetNode(CProElex* node)
{
    ChartPage::SetNode(node);
    // A zone and the building answer the heating question in different ways; a node of neither
    // type leaves the flag as it was.
    if (const auto* zone = dynamic_cast<const KXZoneDaten*>(node))
        m_heatingOffered = zone->IsHeatingSetpointActive() != 0;
    else if (const auto* building = dynamic_cast<const KXGebDaten*>(node))
        m_heatingOffered = building->m_heatingLimitActive != 0;
    ShowDlgItem(this, CheckBoxOf(TempCurve::HeatingLimit), m_heatingOffered);
    ShowDlgItem(this, ColourButtonOf(TempCurve::HeatingLimit), m_heatingOffered);
    // The layout needs the new flag, since it gives the heating limit a row only while one is
    // offered.
    LayoutForCurrentSize();
}

void KXChartDlgTemps::InitPage()
{
    // Resets these five switches to the table's defaults for a room; the heating limit is not
    // among them and keeps its switch. The stored state loaded next has the last word.
    if (IsRoom())
        for (const TempCurve curve : {TempCurve::CoolingLimit, TempCurve::Air, TempCurve::Outside,
                                      TempCurve::MeanSurface, TempCurve::Operative})
            m_switches[std::size_t(curve)] = kCurves[int(curve)].defaultSwitch;
    ReloadPage();
}

void KXChartDlgTemps::ReloadPage()
{
    // Loaded before the push, because the loading exchange saves the view state and would store
    // the old switches over it.
    LoadViewState();
    UpdateData(false);
    OnChartStyleChanged();
}

void KXChartDlgTemps::DoDataExchange(DataExchange& exchange)
{
    if (exchange.IsLoading()) {
        if (m_grid) {
            SetupGrid();
            SyncGridRows();
            m_grid->RefreshCell(-1, -1);
        }
        RefreshChart(true);
        SaveViewState();
    }
    ExchangeSwitches(exchange);
}

// View state

void KXChartDlgTemps::SaveViewState()
{
    SaveSwitchState(kStateLayout);
}

void KXChartDlgTemps::LoadViewState()
{
    LoadSwitchState(kStateLayout);
}

// The chart

void KXChartDlgTemps::FillChart()
{
    const HourlyLoadResults* results = ResultsOf(m_node);
    // Without results nothing is drawn, not even the setpoints, which do not come from them.
    if (!results)
        return;
    const auto on = [this](TempCurve curve) { return m_switches[std::size_t(curve)] != 0; };
    const auto colour = [this](TempCurve curve) { return m_colours[std::size_t(curve)]; };
    if (m_diagnostic && IsRoom())
        AddReferenceCurves(m_chart, ReferenceTemperatureCurves(RoomNameOf(m_node), on(TempCurve::Air),
                                                               on(TempCurve::Operative)));
    AddSetpointCurves();
    if (on(TempCurve::Air))
        AddDayCurve(Tr("Lufttemp.", Translations()), colour(TempCurve::Air), SeriesLine::Bold,
                    (*results)[ResultArray::AirTemperature]);
    if (on(TempCurve::Outside)) {
        const KXGebDaten* building = Building();
        // Null without a building. The outside curve is then still added, as a flat line at 0, and
        // likewise for a design day without dry bulbs.
        const ClimateDay* day = building ? &building->GetClimateSetting().m_designDay : nullptr;
        AddDayCurve(
            Tr("Außentemperatur", Translations()), colour(TempCurve::Outside), SeriesLine::Bold, kNoBand,
            [day](int hour) { return day && day->HasDryBulbs() ? double(day->GetDryBulb(hour)) : 0.0; });
    }
    // Mean surface and operative temperature are drawn for a room alone; on other levels their
    // switches have no effect here.
    if (IsRoom() && on(TempCurve::MeanSurface))
        AddDayCurve(Tr("Oberfl.-Temp.", Translations()), colour(TempCurve::MeanSurface), SeriesLine::Bold,
                    (*results)[ResultArray::MeanRadiantTemperature]);
    if (IsRoom() && on(TempCurve::Operative))
        AddDayCurve(Tr("Operative Temp.", Translations()), colour(TempCurve::Operative), SeriesLine::Bold,
                    (*results)[ResultArray::OperativeTemperature]);
    AddComponentCurves();
    AutoScaleChartAxes(m_chart);
}

void KXChartDlgTemps::AddSetpointCurves()
{
    auto* zone = dynamic_cast<KXZoneDaten*>(m_node);
    auto* building = dynamic_cast<KXGebDaten*>(m_node);
    // Past this test one of the two pointers is set, so the choices below may use building
    // whenever zone is null.
    if (!zone && !building)
        return;
    // SetNode hides the heating controls without clearing the switch, so the flag has to be tested
    // as well, or a hidden curve could still be drawn.
    const bool heating = m_heatingOffered && m_switches[std::size_t(TempCurve::HeatingLimit)] != 0;
    const auto add = [this](const char* name, TempCurve curve, unsigned band, const temperature& setpoint) {
        // Lives just for this call, and the lambda below refers to it, so the hourly values have
        // to be read before add returns.
        std::vector<float> values;
        setpoint.GetHourlyValues(values);
        // A setpoint with fewer than 24 hourly values gets no curve, as the lambda indexes by hour
        // without a check.
        if (values.size() >= 24)
            AddDayCurve(Tr(name, Translations()), m_colours[std::size_t(curve)], SeriesLine::Bold, band,
                        [&values](int hour) { return double(values[std::size_t(hour)]); });
    };
    // The cooling curve carries the comfort band, and only if the heating limit is switched on
    // too. With one of the two limits alone, the curve is drawn without a band.
    if (m_switches[std::size_t(TempCurve::CoolingLimit)])
        add("Temp. Kühlen", TempCurve::CoolingLimit, heating ? kComfortBand : kNoBand,
            zone ? zone->GetCoolingSetpoint() : building->GetEffectiveCoolingSetpoint());
    if (heating)
        add("Temp. Heizen", TempCurve::HeatingLimit, kNoBand,
            zone ? zone->GetHeatingSetpoint() : building->GetHeatingSetpoint());
}

void KXChartDlgTemps::UpdateChartTexts()
{
    SetChartTexts(m_chart, Tr("Zeit/h", Translations()), Tr("Temperatur/°C", Translations()),
                  Tr("Temperaturverlauf", Translations()), "%.0f", "%.2f");
}

// Layout

void KXChartDlgTemps::LayoutControls(int width, int height)
{
    const PanelMetrics metrics = Metrics(false);
    const int m = metrics.margin;
    const int h = metrics.row;
    const int c = metrics.buttonWidth;
    const int p = metrics.width;
    if (m_chart)
        m_chart->Widget()->setGeometry(0, 0, std::max(0, width - 2 * m - p), height);
    const int left = width - m - p;
    const int buttonLeft = width - m - c;
    int y = m;
    // Places a check box and its colour button and moves y to the next row, so the calls below
    // give the order from top to bottom.
    const auto row = [&](TempCurve curve) {
        MoveDlgItem(this, CheckBoxOf(curve), left, y, buttonLeft - metrics.gap - left, h);
        MoveDlgItem(this, ColourButtonOf(curve), buttonLeft, y, c, h);
        y += h + m;
    };
    row(TempCurve::Outside);
    row(TempCurve::CoolingLimit);
    // Skipped while SetNode keeps these controls hidden; a row for them would leave a hole of h +
    // m.
    if (m_heatingOffered)
        row(TempCurve::HeatingLimit);
    for (const TempCurve curve : {TempCurve::Air, TempCurve::Operative, TempCurve::MeanSurface})
        row(curve);
    MoveDlgItem(this, kResetColours, left, y, width - m - left, h);
    y += h + m;
    MoveDlgItem(this, kStyleCombo, left, y, width - m - left, metrics.combo);
    // Steps by the taller of row and combo: with h 24 and a combo of 28, the grid starts 28 + m
    // below the combo's top.
    y += std::max(h, metrics.combo) + m;
    // The grid takes the height that is left above the bottom margin, down to 0 when the window is
    // too low for it.
    if (m_grid)
        m_grid->Widget()->setGeometry(left, y, width - m - left, std::max(0, height - m - y));
}
