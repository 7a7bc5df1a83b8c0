/*
 * Feeds the chart with the limits, set points, pressure and state points of a room or, for other
 * nodes, of the building. FillChart copies the day's series into interpolation tables and passes
 * the fixed settings to the chart; it ends in UpdateStatePoints, which reads those tables at the
 * chosen time of day. Moving the time therefore repeats just the second step, while a change of
 * node or settings needs FillChart. The controls must have been built before the page is
 * initialised or shown.
 */
#include "KXhxDiagrammDlg.h"

#include "CHxDiagrammCtrl.h"
#include "Checks.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "Hours.h"
#include "ModuleTranslation.h"
#include "Physics.h"
#include "QnHost.h"
#include "ScaleHelper.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr unsigned kRoomAirColour = 0xFF008000;    // ARGB, opaque green
constexpr unsigned kOutsideAirColour = 0xFF8A2BE2; // ARGB, opaque blue-violet
constexpr double kNoValue = CLinearInterpolation::kNoValue;

/// A periodic day: (0, last hour), then (k + 1, hour k), each value times the factor.
template <class Values> void FillDay(CLinearInterpolation& table, const Values& values, double factor = 1.0)
{
    // A series shorter than 24 values leaves the table without points, so old data cannot linger.
    table.reset();
    if (values.size() < 24)
        return;
    // The last hour is repeated at 0 so that the day closes on itself: values[0] sits at 1.0,
    // values[23] at both 0.0 and 24.0, and 0.5 falls between the two.
    table.Add(0.0, values[23] * factor);
    for (std::size_t k = 0; k < 24; ++k)
        table.Add(double(k + 1), values[k] * factor);
}

std::vector<float> HourlyValues(const temperature& setpoint)
{
    std::vector<float> values;
    setpoint.GetHourlyValues(values);
    return values;
}

// Returns null, after reporting it, when there is no document or it yields no building; callers
// have to test the result.
KXGebDaten* Building()
{
    const CQnDocument* document = QnHost::Instance().GetDocument();
    KXGebDaten* building = document ? KXGebDaten::Of(*document) : nullptr;
    ReportNullPointer(building);
    return building;
}

} // namespace

KXhxDiagrammDlg::KXhxDiagrammDlg(QWidget* parent) : KXZYTabPage(kHxPageTemplate, parent)
{
    setWindowTitle(QStringLiteral("h,x-Diagramm"));
}

const CTranslationModule& KXhxDiagrammDlg::Translations() const
{
    return ModuleTranslation();
}

void KXhxDiagrammDlg::SetNode(CProElex* node)
{
    // Stores the pointer and refreshes nothing; the chart follows at the next FillChart. Null is
    // allowed and counts as no room.
    m_node = node;
}

bool KXhxDiagrammDlg::IsRoomNode() const
{
    return dynamic_cast<KXRaumDaten*>(m_node) != nullptr;
}

void KXhxDiagrammDlg::BuildControls()
{
    m_chart = new CHxDiagrammCtrl(this);
    SetControlId(*m_chart, kHxChart);
    for (const auto& [id, text] : {std::pair{kSkewedBox, "Anzeige: schiefwinklig"},
                                   std::pair{kShowLimitsBox, "Einstellungsgrenzen anzeigen"}}) {
        auto* box = new QCheckBox(QString::fromUtf8(text), this);
        SetControlId(*box, id);
        // Qt emits clicked for user actions but not for setChecked, so setting a box from code
        // does not come back here as a change.
        connect(box, &QCheckBox::clicked, this, [this] { OnValueChanged(*this); });
    }
    // repaint() draws at once, unlike update(), which waits for the event loop.
    m_time = new DayTimeControls(*this, [this](double) {
        UpdateStatePoints();
        repaint();
    });
}

bool KXhxDiagrammDlg::OnInitDialog()
{
    const bool ok = KXZYTabPage::OnInitDialog();
    m_time->Reset();
    // The box is just hidden: its flag still takes part in the data exchange and still reaches the
    // chart.
    GetDlgItem(kSkewedBox)->hide();
    FillChart();
    return ok;
}

void KXhxDiagrammDlg::DoDataExchange(DataExchange& exchange)
{
    KXZYTabPage::DoDataExchange(exchange);
    if (exchange.IsLoading())
        FillChart();
    exchange.Check(kSkewedBox, m_skewed);
    exchange.Check(kShowLimitsBox, m_showLimits);
}

void KXhxDiagrammDlg::FillChart()
{
    KXGebDaten* building = Building();
    if (!building || !m_chart)
        return;
    const HumidityKonfigData* humidity = nullptr;
    // The cast also fails for a null node, which then shows the building's limits.
    if (auto* room = dynamic_cast<KXRaumDaten*>(m_node)) {
        humidity = &room->GetHumidityKonfig();
        FillDay(m_coolingSetpoint, HourlyValues(room->GetCoolingSetpoint()));
        FillDay(m_heatingSetpoint, HourlyValues(room->GetHeatingSetpoint()));
        m_twoSetpoints = room->IsHeatingSetpointActive();
        m_showStatePoints = 1;
        FillDay(m_roomHumidityRatio, room->m_humidityRatio);
        // The series is in percent and the state point wants a fraction: 45 becomes 0.45.
        FillDay(m_roomRelativeHumidity, room->m_relativeHumidity, 0.01);
    } else {
        humidity = &building->m_humidityKonfig;
        FillDay(m_coolingSetpoint, HourlyValues(building->GetEffectiveCoolingSetpoint()));
        FillDay(m_heatingSetpoint, HourlyValues(building->GetHeatingSetpoint()));
        m_twoSetpoints = building->m_heatingLimitActive;
        // The building has no single room air to show, so the state points are switched off, the
        // outside air's included.
        m_showStatePoints = 0;
    }
    const ClimateSetting& climate = building->GetClimateSetting();
    m_chart->SetHumidityLimits(humidity->minRelativeHumidity, humidity->maxRelativeHumidity,
                               humidity->minAbsoluteHumidity, humidity->maxAbsoluteHumidity);
    m_chart->SetPressure(StandardAtmospherePressure(climate.m_site.m_elevation));
    m_chart->SetSkewed(m_skewed);
    m_chart->SetShowLimits(m_showLimits);
    // For the building, humidity limits alone bound the operating field.
    m_chart->SetUseSetpointLimits(IsRoomNode() ? 1 : 0);
    // Cleared before the test, so that a climate without a complete design day does not keep the
    // previous one's curves. Both series are required because the outside state is defined by
    // temperature and dew point together.
    m_outsideDryBulb.reset();
    m_outsideDewPoint.reset();
    if (climate.m_designDay.HasDryBulbs() && climate.m_designDay.HasDewPoints()) {
        FillDay(m_outsideDryBulb, climate.m_designDay.GetDryBulbs());
        FillDay(m_outsideDewPoint, climate.m_designDay.GetDewPoints());
    }
    UpdateStatePoints();
}

void KXhxDiagrammDlg::UpdateStatePoints()
{
    const KXGebDaten* building = Building();
    if (!building || !m_chart)
        return;
    const HourShift shift = building->GetHourShift();
    double t = DisplayTimeToCalcTime(shift.daylightSaving, shift.offset, m_time->GetTimeOfDay());
    // Wraps a shifted time into the table's day: 24.5 becomes 0.5. Exactly 24.0 stays, as the
    // tables have a point there.
    if (t > 24.0)
        t -= 24.0;
    double upper = m_coolingSetpoint.GetY(t, false);
    // The min keeps the range ordered when the heating set point exceeds the cooling one: 24 and
    // 22 give 22 to 22. With one set point active the range likewise shrinks to a single
    // temperature.
    double lower = m_twoSetpoints ? std::min(m_heatingSetpoint.GetY(t, false), upper) : upper;
    // Without set points for this time the chart still gets a valid range, 0 to 30 °C.
    if (upper == kNoValue || lower == kNoValue) {
        lower = 0.0;
        upper = 30.0;
    }
    m_chart->SetSetpointRange(lower, upper);
    m_chart->StatePoints().clear();
    if (m_showStatePoints) {
        const double x = m_roomHumidityRatio.GetY(t, false), phi = m_roomRelativeHumidity.GetY(t, false);
        // A humidity balance that stopped early leaves 0 %: no state to show.
        if (x != kNoValue && phi != kNoValue && phi > 0.0) {
            // This reference points into the chart's vector and may dangle once another point is
            // appended, so the point is filled completely before the outside air is added.
            zustandsPunkt& room = m_chart->AddStatePoint();
            room.name = TranslateText("Raumluftzustand");
            // Humidity ratio and relative humidity are enough; the chart derives temperature and
            // ordinate when it paints.
            room.humidityRatio = x;
            room.relativeHumidity = phi;
            room.colour = QColor::fromRgba(kRoomAirColour);
        }
        const double dryBulb = m_outsideDryBulb.GetY(t, false), dewPoint = m_outsideDewPoint.GetY(t, false);
        if (dryBulb != kNoValue && dewPoint != kNoValue) {
            zustandsPunkt& outside = m_chart->AddStatePoint();
            outside.name = TranslateText("Außenluftzustand");
            outside.temperature = dryBulb;
            outside.dewPoint = dewPoint;
            outside.colour = QColor::fromRgba(kOutsideAirColour);
        }
    }
    m_chart->update();
}

void KXhxDiagrammDlg::showEvent(QShowEvent* event)
{
    KXZYTabPage::showEvent(event);
    // Checked at each showing because the node may have changed; the time controls matter for
    // rooms alone, whose state points depend on the hour.
    if (m_node)
        m_time->SetVisible(IsRoomNode());
    OnValueChanged(*this);
}

// Lays out from the bottom upwards: each control takes its strip off the area and the chart gets
// the rest.
void KXhxDiagrammDlg::resizeEvent(QResizeEvent* event)
{
    KXZYTabPage::resizeEvent(event);
    // A resize can arrive before the controls exist.
    if (!m_chart)
        return;
    const double s = ScaleHelper().GetFactor();
    const int row = int(23 * s), halfButton = int(75 * s),
              box = std::max(int(17 * s), fontMetrics().height() + 2);
    QRect area = rect().adjusted(7, 7, -7, -7);
    if (IsRoomNode()) {
        // QRect::bottom() is the last pixel inside, hence the + 1. At scale 1 and 400 pixels
        // height the area ends at 392, the slider covers 370 to 392, and the button row starts at
        // 340.
        m_time->Slider()->setGeometry(area.left(), area.bottom() + 1 - row, area.width(), row);
        area.setBottom(area.bottom() - row);
        const int top = area.bottom() + 1 - 7 - row;
        // Widened to the size hint so that a longer translated caption is not cut off.
        const int buttonWidth = std::max(2 * halfButton, m_time->Button()->sizeHint().width());
        m_time->Label()->setGeometry(area.left(), top, area.width() / 2, row);
        m_time->Button()->setGeometry(area.right() + 1 - buttonWidth, top, buttonWidth, row);
        area.setBottom(top - 1);
    }
    GetDlgItem(kShowLimitsBox)->setGeometry(area.left(), area.bottom() + 1 - 7 - box, area.width(), box);
    // Takes off the box with a gap of 7 on either side. Continuing the example with a box height
    // of 17: the area ended at 339, the box covers 316 to 332 and the chart ends at 308.
    area.setBottom(area.bottom() - 7 - box - 7);
    m_chart->setGeometry(area);
}
