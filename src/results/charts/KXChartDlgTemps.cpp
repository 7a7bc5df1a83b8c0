#include "KXChartDlgTemps.h"

#include "ChartViewState.h"
#include "ComponentTexts.h"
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
#include "records/KXBauteilDaten.h"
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
constexpr int kStateFields[] = {int(TempCurve::CoolingLimit), int(TempCurve::Air),
                                int(TempCurve::Outside),      int(TempCurve::MeanSurface),
                                int(TempCurve::Operative),    kStyleField,
                                int(TempCurve::HeatingLimit)};
constexpr int kColourFields[] = {0, 1, 2, 3, 4, 5};

constexpr int kLegendMaxWidthPercent = 50;
constexpr int kLegendMaxHeightPercent = 80;
/// Fills the band between the cooling and the heating limit while both are drawn.
constexpr unsigned kComfortBand = 0xE1FFE1;

// The component grid: widths in characters.
constexpr int kGridSetupValue = 3;
constexpr const char* kGridLayoutName = "KXTempChartDlg";
constexpr int kCodeWidth = 10;
constexpr int kCheckWidth = 4;

/// The component types that have surfaces in the room: windows, doors, walls, roofs, floors,
/// ceilings and roof windows.
bool HasSurfaces(ComponentType type)
{
    return (type >= ComponentType::OuterWindow && type <= ComponentType::Ceiling) ||
           type == ComponentType::RoofWindow;
}

const KXBauteilDaten* RecordOf(const CQnBauteil& component)
{
    return dynamic_cast<const KXBauteilDaten*>(component.GetRecord(KX_BT_DATEN));
}

/// A colour channel that wraps as a byte does.
unsigned Byte(int value)
{
    return unsigned(((value % 256) + 256) % 256);
}

/// The curve colours of component i: inside reddish, outside greenish, each a little apart.
unsigned InsideColour(int i)
{
    const unsigned grey = Byte((5 - i) * 40);
    return 200u | grey << 8 | grey << 16;
}
unsigned OutsideColour(int i)
{
    return 0u | 200u << 8 | Byte(255 - 20 * i) << 16;
}

void Toggle(int& value)
{
    value = value == 0 ? 1 : 0;
}

} // namespace

int KXChartDlgTemps::CheckBoxOf(TempCurve curve)
{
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
    if (!ChartPage::OnInitDialog())
        return false;
    const char* averageText = kCurves[int(TempCurve::MeanSurface)].text;
    SetDlgItemTextChecked(
        this, CheckBoxOf(TempCurve::MeanSurface),
        QString::fromStdString(FormatText(Tr(averageText, Translations()).toStdString(), {kAverageSign})));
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
    if (const auto* zone = dynamic_cast<const KXZoneDaten*>(node))
        m_heatingOffered = zone->IsHeatingSetpointActive() != 0;
    else if (const auto* building = dynamic_cast<const KXGebDaten*>(node))
        m_heatingOffered = building->m_heatingLimitActive != 0;
    ShowDlgItem(this, CheckBoxOf(TempCurve::HeatingLimit), m_heatingOffered);
    ShowDlgItem(this, ColourButtonOf(TempCurve::HeatingLimit), m_heatingOffered);
    LayoutForCurrentSize();
}

void KXChartDlgTemps::InitPage()
{
    if (IsRoom())
        for (const TempCurve curve : {TempCurve::CoolingLimit, TempCurve::Air, TempCurve::Outside,
                                      TempCurve::MeanSurface, TempCurve::Operative})
            m_switches[std::size_t(curve)] = kCurves[int(curve)].defaultSwitch;
    ReloadPage();
}

void KXChartDlgTemps::ReloadPage()
{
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
    StoreState(kStateKey, WriteSwitchState(kStateFields, m_switches, StyleIndex()));
    StoreState(kColoursKey, WriteColourState(kColourFields, m_colours));
}

void KXChartDlgTemps::LoadViewState()
{
    if (const std::string state = StoredState(kStateKey); !state.empty()) {
        int style = -1;
        ReadSwitchState(state, kStateFields, m_switches, style);
        SelectStyle(style);
    }
    if (const std::string colours = StoredState(kColoursKey); !colours.empty()) {
        ReadColourState(colours, kColourFields, m_colours);
        ApplyColoursToButtons();
    }
}

// The chart

void KXChartDlgTemps::FillChart()
{
    const HourlyLoadResults* results = ResultsOf(m_node);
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
        const ClimateDay* day = building ? &building->GetClimateSetting().m_designDay : nullptr;
        AddDayCurve(
            Tr("Außentemperatur", Translations()), colour(TempCurve::Outside), SeriesLine::Bold, kNoBand,
            [day](int hour) { return day && day->HasDryBulbs() ? double(day->GetDryBulb(hour)) : 0.0; });
    }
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
    if (!zone && !building)
        return;
    const bool heating = m_heatingOffered && m_switches[std::size_t(TempCurve::HeatingLimit)] != 0;
    const auto add = [this](const char* name, TempCurve curve, unsigned band, const temperature& setpoint) {
        std::vector<float> values;
        setpoint.GetHourlyValues(values);
        if (values.size() >= 24)
            AddDayCurve(Tr(name, Translations()), m_colours[std::size_t(curve)], SeriesLine::Bold, band,
                        [&values](int hour) { return double(values[std::size_t(hour)]); });
    };
    if (m_switches[std::size_t(TempCurve::CoolingLimit)])
        add("Temp. Kühlen", TempCurve::CoolingLimit, heating ? kComfortBand : kNoBand,
            zone ? zone->GetCoolingSetpoint() : building->GetEffectiveCoolingSetpoint());
    if (heating)
        add("Temp. Heizen", TempCurve::HeatingLimit, kNoBand,
            zone ? zone->GetHeatingSetpoint() : building->GetHeatingSetpoint());
}

void KXChartDlgTemps::AddComponentCurves()
{
    const std::vector<CQnBauteil*> components = Components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        const KXBauteilDaten* record = RecordOf(*components[i]);
        if (!record)
            continue;
        const std::string name = FormatText("%d: ", {int(i + 1)}) + ShortCode(*components[i]);
        const auto add = [&](const std::vector<int>& switches, const char* side, unsigned colour,
                             const std::vector<float>& values) {
            // "1: AW (i) Außenwand"
            if (switches.size() == count && switches[i] == 1)
                AddDayCurve(QString::fromStdString(name) + ' ' + Tr(side, Translations()) + ' ' +
                                QString::fromStdString(components[i]->GetName()),
                            colour, SeriesLine::Thin, values);
        };
        add(m_insideSurfaces, "(i)", InsideColour(int(i)), record->m_surfaceResults.insideTemperature);
        add(m_outsideSurfaces, "(a)", OutsideColour(int(i)), record->m_surfaceResults.outsideTemperature);
    }
}

void KXChartDlgTemps::UpdateChartTexts()
{
    SetChartTexts(m_chart, Tr("Zeit/h", Translations()), Tr("Temperatur/°C", Translations()),
                  Tr("Temperaturverlauf", Translations()), "%.0f", "%.2f");
}

// The component grid

std::vector<CQnBauteil*> KXChartDlgTemps::Components() const
{
    const KXRaumDaten* room = RoomOf(m_node);
    const CProElement* element = room ? room->GetRoomElement() : nullptr;
    return element ? element->GetComponents() : std::vector<CQnBauteil*>{};
}

void KXChartDlgTemps::SetupGrid()
{
    if (!m_grid)
        return;
    m_grid->Reset();
    m_grid->SetSetupValue(kGridSetupValue);
    m_grid->SetLayoutName(kGridLayoutName, 1);
    m_grid->AddColumn(grid::ColumnKind::Text, Tr("Bt.-Abkz", Translations()), {}, kCodeWidth,
                      grid::kCentred | grid::kReadOnly);
    for (const char* side : {"Außen", "Innen"})
        m_grid->AddColumn(grid::ColumnKind::Image, Tr(side, Translations()), {}, kCheckWidth, grid::kCentred);
    m_grid->FinishSetup(0, 0, 0);
}

void KXChartDlgTemps::SyncGridRows()
{
    if (!m_node || !m_grid)
        return;
    const std::size_t rows = Components().size();
    m_grid->SetRowCount(int(rows));
    m_insideSurfaces.resize(rows, 0);
    m_outsideSurfaces.resize(rows, 0);
}

void KXChartDlgTemps::OnGridNotify(grid::GridNotification& notification)
{
    const std::vector<CQnBauteil*> components = Components();
    const bool known = notification.row >= 0 && std::size_t(notification.row) < components.size();
    switch (notification.code) {
    case grid::Code::CellText:
        if (known && HasSurfaces(components[std::size_t(notification.row)]->GetComponentType()))
            FillCell(notification);
        return;
    case grid::Code::CellCommitted:
        if (known)
            CommitCell(notification);
        return;
    case grid::Code::CellTooltip: {
        static const char* const kTips[] = {"Bauteiltyp", "Oberflächentemperatur außen de-/aktivieren",
                                            "Oberflächentemperatur innen de-/aktivieren"};
        if (known && notification.column >= 0 && notification.column < int(std::size(kTips))) {
            notification.text =
                FormatText("%s", {Tr(kTips[notification.column], Translations()).toStdString()});
            notification.handled = 1;
        }
        return;
    }
    default:
        return;
    }
}

void KXChartDlgTemps::FillCell(grid::GridNotification& n)
{
    const CQnBauteil& component = *Components()[std::size_t(n.row)];
    const std::size_t row = std::size_t(n.row);
    switch (n.column) {
    case kCodeColumn: {
        const bool direct = component.GetParentComponent() == nullptr;
        m_grid->SetRowFlag(n.row, direct ? 0u : unsigned(grid::kSubordinateRow));
        n.text = ShortCode(component);
        if (direct && !LiesFlat(component))
            n.text += " (" + CompassPoint(component.GetOrientation()) + ")";
        break;
    }
    case kOutsideColumn:
        n.integer = row < m_outsideSurfaces.size() ? m_outsideSurfaces[row] : 0;
        break;
    case kInsideColumn:
        n.integer = row < m_insideSurfaces.size() ? m_insideSurfaces[row] : 0;
        break;
    default:
        break;
    }
    n.handled = 1;
}

void KXChartDlgTemps::CommitCell(grid::GridNotification& n)
{
    // The stored tick turns over whatever value the grid reports.
    const std::size_t row = std::size_t(n.row);
    if (n.column == kOutsideColumn && row < m_outsideSurfaces.size())
        Toggle(m_outsideSurfaces[row]);
    else if (n.column == kInsideColumn && row < m_insideSurfaces.size())
        Toggle(m_insideSurfaces[row]);
    m_grid->RefreshCell(n.column, n.row);
    RefreshChart(true);
    n.handled = 1;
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
    const auto row = [&](TempCurve curve) {
        MoveDlgItem(this, CheckBoxOf(curve), left, y, buttonLeft - metrics.gap - left, h);
        MoveDlgItem(this, ColourButtonOf(curve), buttonLeft, y, c, h);
        y += h + m;
    };
    row(TempCurve::Outside);
    row(TempCurve::CoolingLimit);
    if (m_heatingOffered)
        row(TempCurve::HeatingLimit);
    for (const TempCurve curve : {TempCurve::Air, TempCurve::Operative, TempCurve::MeanSurface})
        row(curve);
    MoveDlgItem(this, kResetColours, left, y, width - m - left, h);
    y += h + m;
    MoveDlgItem(this, kStyleCombo, left, y, width - m - left, metrics.combo);
    y += std::max(h, metrics.combo) + m;
    if (m_grid)
        m_grid->Widget()->setGeometry(left, y, width - m - left, std::max(0, height - m - y));
}
