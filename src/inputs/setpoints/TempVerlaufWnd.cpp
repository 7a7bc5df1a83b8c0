/*
 * Turns slider moves, typed bounds and picked variables into changes of one temperature record,
 * m_working, and redraws the controls from it. A moved slider writes hours and a band field writes
 * bounds; UpdateSliders then derives positions, labels and the highest value anew from the record.
 * The band fields pass through DoDataExchange, so each handler first saves them with
 * UpdateData(true) and reloads with UpdateData(false) only if that succeeded, since a reload
 * overwrites what was typed. Changes are finally passed to the owning editor through ReportChange.
 */
#include "TempVerlaufWnd.h"

#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"
#include "SetpointControls.h"
#include "TemperatureExchange.h"
#include "TranslateWindow.h"
#include "elements/TemperatureVariables.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {

constexpr double kSameValue = 1e-5;  ///< K: hours this close to the highest move with it
constexpr double kNoMovement = 1e-6; ///< K: the all-hours slider did not move
constexpr double kLabelFontShare =
    0.85; ///< the hour labels' font, of the dialog's: 25 columns share the width

} // namespace

TempVerlaufWnd::TempVerlaufWnd(QWidget* parent) : CDialog(kCurveEditorTemplate, parent)
{
    // The plain widget flag embeds the dialog in its parent instead of opening it as a window of
    // its own.
    setWindowFlags(Qt::Widget);
    setFocusPolicy(Qt::ClickFocus);
    m_working.SetAllHours(21.0f);
}

const CTranslationModule& TempVerlaufWnd::Translations() const
{
    return ModuleTranslation();
}

int TempVerlaufWnd::NeededHeight() const
{
    const CScaleHelper& scale = ScaleHelper();
    return 2 * (scale.Scale(23) + scale.Scale(45)) + 12;
}

// Position counts down from the upper bound: in a band of 10 to 30 °C with 1000 steps, position
// 250 gives 10 + 750 / 1000 * 20 = 25 °C.
float TempVerlaufWnd::ValueAtPosition(const temperature& setpoint, int position)
{
    const double lower = setpoint.GetLowerBound().GetCelsius();
    const double upper = setpoint.GetUpperBound().GetCelsius();
    return float(lower + double(kSliderSteps - position) / kSliderSteps * (upper - lower));
}

// Inverse of ValueAtPosition: 25 °C in a band of 10 to 30 °C is 5 / 20 * 1000 = 250. The distance
// to the upper bound is taken without its sign, so the value has to lie within the band. The cast
// drops the fraction, which moves a value between two steps towards the upper bound.
int TempVerlaufWnd::PositionOfValue(const temperature& setpoint, double celsius)
{
    const double lower = setpoint.GetLowerBound().GetCelsius();
    const double upper = setpoint.GetUpperBound().GetCelsius();
    if (std::abs(upper - lower) <= 0.0)
        return 0; // a band of zero width: every value stands at the top
    return int(std::abs(upper - celsius) / std::abs(upper - lower) * kSliderSteps);
}

// Column 0 of the grid stays free for the band controls, so slider i goes into column i + 1.
// Control ids run on from the first hour's, and the last one, i = 24, is the all-hours slider.
void TempVerlaufWnd::BuildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    QFont labelFont = font();
    labelFont.setPointSizeF(labelFont.pointSizeF() * kLabelFontShare);
    for (int i = 0; i < 25; ++i) {
        m_sliders[i] = new QSlider(Qt::Vertical, this);
        m_sliders[i]->setRange(0, kSliderSteps);
        m_sliders[i]->setInvertedAppearance(true); // position 0, the upper bound, at the top
        // Keys and wheel are turned round as well, so that "up" raises the temperature although it
        // lowers the position.
        m_sliders[i]->setInvertedControls(true);
        m_sliders[i]->setPageStep(50);
        SetControlId(*m_sliders[i], kFirstHourSlider + i);
        m_labels[i] = new QLabel(this);
        m_labels[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_labels[i]->setFont(labelFont);
        // Room for the widest number keeps the columns from shifting while the values change.
        m_labels[i]->setMinimumWidth(QFontMetrics(labelFont).horizontalAdvance(QStringLiteral("-88,8")));
        SetControlId(*m_labels[i], kFirstHourLabel + i);
        grid->addWidget(m_sliders[i], 0, i + 1, Qt::AlignHCenter);
        grid->addWidget(m_labels[i], 1, i + 1);
        grid->setColumnStretch(i + 1, 1);
        // The id is captured by value, because i has moved on by the time the slider signals.
        connect(m_sliders[i], &QSlider::valueChanged, this,
                [this, id = kFirstHourSlider + i] { OnSliderMoved(id); });
    }
    grid->setRowStretch(0, 1);
    BuildBandColumn();
}

void TempVerlaufWnd::BuildBandColumn()
{
    // The cast relies on BuildControls having installed its grid layout before this call.
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* band = new QGridLayout;
    band->setSpacing(3);
    const auto addRow = [&](int row, int pickId, int editId, int unitId) {
        band->addWidget(MakePickButton(*this, pickId), row, 0);
        auto* edit = new QLineEdit(this);
        SetControlId(*edit, editId);
        edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("-273,15__")));
        // Routes the field's events through eventFilter, which hands them to HandleEditKey.
        edit->installEventFilter(this);
        band->addWidget(edit, row, 1);
        auto* unit = new QLabel(QStringLiteral("°C"), this);
        SetControlId(*unit, unitId);
        band->addWidget(unit, row, 2);
    };
    addRow(0, kUpperBandPick, kUpperBandEdit, kUpperBandUnit);
    auto* range = new QLabel(QStringLiteral("Bereich"), this);
    SetControlId(*range, kBandLabel);
    band->addWidget(range, 1, 1);
    addRow(2, kLowerBandPick, kLowerBandEdit, kLowerBandUnit);
    // The empty row takes up the spare height and pushes the caption down beside the hour labels,
    // whose text has the same blank line in the middle.
    band->setRowStretch(3, 1);
    auto* caption = new QLabel(QStringLiteral("Zeit/h:\n\nTemp./°C:"), this);
    SetControlId(*caption, kCurveCaption);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    band->addWidget(caption, 4, 0, 1, 3);
    grid->addLayout(band, 0, 0, 2, 1);
    grid->setColumnMinimumWidth(0, band->sizeHint().width());
    for (const int id : {kUpperBandPick, kLowerBandPick})
        connect(FindControlAs<QToolButton>(*this, id), &QToolButton::clicked, this,
                [this, id] { OnPickVariable(id); });
}

bool TempVerlaufWnd::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    SetHelpIds(*this, kCurveEditorTemplate);
    // OnSliderMoved knows the all-hours slider by this id alone, so the id must be the one that
    // BuildControls gave to its 25th slider.
    ReportUnintendedRoutine(GetDlgItem(kAllHoursSlider) != nullptr);
    return result;
}

// Recomputes m_largest on the way, starting from the lower bound, and places the all-hours slider
// last because it needs the final maximum.
void TempVerlaufWnd::UpdateSliders()
{
    m_largest = m_working.GetLowerBound().GetCelsius();
    for (int i = 0; i < 24; ++i) {
        const double value = m_working.GetHourValue(CalcHourOfDisplayHour(i)).GetCelsius();
        m_largest = std::max(m_largest, value);
        // Without the blocker setValue would emit valueChanged and lead back into OnSliderMoved,
        // which calls this method.
        const QSignalBlocker blocker(m_sliders[i]);
        m_sliders[i]->setValue(PositionOfValue(m_working, value));
        m_labels[i]->setText(QStringLiteral("%1\n\n%2").arg(i + 1, 2).arg(DisplayNumber(value, {"%.1f"})));
    }
    const QSignalBlocker blocker(m_sliders[24]);
    m_sliders[24]->setValue(PositionOfValue(m_working, m_largest));
    m_labels[24]->setText(Tr("max.", Translations()) + QStringLiteral("\n\n") +
                          DisplayNumber(m_largest, {"%.1f"}));
}

// Reads every hour, not just the moved one, through the same hour mapping as UpdateSliders. Each
// hour thereby takes the value of its slider step: in a band of 10 to 30 °C, 21.01 stands at
// position 449 and comes back as 21.02.
void TempVerlaufWnd::ReadSliders()
{
    for (int i = 0; i < 24; ++i)
        m_working.SetHour(CalcHourOfDisplayHour(i), ValueAtPosition(m_working, m_sliders[i]->value()));
}

// The sliders are written here but never read; OnSliderMoved has already put their values into
// m_working. The controls must exist by now, as the slider pointers are used unchecked.
void TempVerlaufWnd::DoDataExchange(DataExchange& exchange)
{
    CDialog::DoDataExchange(exchange);
    if (exchange.IsLoading())
        UpdateSliders();
    // Both band members are refilled from the working copy in either direction, before the fields
    // are exchanged with them.
    m_lowerBand = m_working.GetLowerBound();
    m_upperBand = m_working.GetUpperBound();
    ExchangeTemperature(exchange, kUpperBandEdit, m_upperBand, CurrentDocument());
    ExchangeTemperature(exchange, kLowerBandEdit, m_lowerBand, CurrentDocument());
    if (exchange.IsSaving())
        exchange.Defer([this] {
            // Clamping comes after both bounds are set, since it has to work with the new band as
            // a whole.
            m_working.SetLowerBound(m_lowerBand);
            m_working.SetUpperBound(m_upperBand);
            m_working.ClampToBounds();
        });
    // SetEnabledValue only stores the flag; the controls follow it at the next exchange, whether
    // loading or saving.
    for (int id : {kUpperBandEdit, kLowerBandEdit, kUpperBandPick, kLowerBandPick})
        EnableDlgItem(this, id, m_enabled);
    for (QSlider* slider : m_sliders)
        slider->setEnabled(m_enabled);
}

// The all-hours slider moves just the hours that share the highest value. With hours at 21 and 23
// °C, pulling it from 23 to 20 sets the 23s to 20; UpdateSliders then finds 21 as the new maximum
// and puts the slider there, so the next move takes the hours at 21.
void TempVerlaufWnd::OnSliderMoved(int id)
{
    if (id == kAllHoursSlider) {
        const float moved = ValueAtPosition(m_working, m_sliders[24]->value());
        if (std::abs(m_largest - moved) > kNoMovement) {
            for (int hour = 0; hour < temperature::kHours; ++hour)
                if (std::abs(m_working.GetHourValue(hour).GetCelsius() - m_largest) <= kSameValue)
                    m_working.SetHour(hour, moved);
            // Set only after the loop, which compares each hour with the old maximum.
            m_largest = moved;
        }
    } else
        ReadSliders();
    UpdateSliders();
    // If a band field fails its check, the reload is skipped and the typed text stays, but the
    // moved hours are reported all the same.
    if (UpdateData(true))
        UpdateData(false);
    ReportChange();
}

void TempVerlaufWnd::ReportChange()
{
    SetpointEditorOwner* owner = FindEditorOwner(*this);
    ReportUnintendedRoutine(owner != nullptr);
    if (owner)
        owner->OnEditorChanged();
}

bool TempVerlaufWnd::OnBandEditLeft()
{
    // A copy of the whole record, so that leaving a field without changing anything reports
    // nothing.
    const temperature before = m_working;
    if (!UpdateData(true))
        return false;
    UpdateData(false);
    if (m_working != before)
        ReportChange();
    return true;
}

// Serves the pick buttons and the fields alike, so either id of a pair selects the bound. The
// fields are saved first; if that fails, no variable is picked.
void TempVerlaufWnd::OnPickVariable(int focusId)
{
    if (!UpdateData(true))
        return;
    const CTemperatur lower = m_working.GetLowerBound(), upper = m_working.GetUpperBound();
    const bool forLower = focusId == kLowerBandEdit || focusId == kLowerBandPick;
    CTemperatur picked = forLower ? lower : upper;
    if (!PickTemperatureVariable(picked, CurrentDocument()).empty()) {
        if (forLower) {
            m_working.SetLowerBound(picked);
            // The other bound is pulled along so that the band cannot turn upside down: picking 35
            // °C as lower bound for 10 to 30 gives 35 to 35.
            if (picked > upper)
                m_working.SetUpperBound(picked);
        } else {
            m_working.SetUpperBound(picked);
            if (picked < lower)
                m_working.SetLowerBound(picked);
        }
    }
    // Brings each hour into the band, so that PositionOfValue gets values it can place. With 35 to
    // 35, all hours become 35.
    for (int hour = 0; hour < temperature::kHours; ++hour) {
        const double value = m_working.GetHourValue(hour).GetCelsius();
        const double low = m_working.GetLowerBound().GetCelsius(),
                     high = m_working.GetUpperBound().GetCelsius();
        m_working.SetHour(hour, float(std::min(std::max(value, low), high)));
    }
    UpdateData(false);
    if (!(m_working.GetLowerBound() == lower) || !(m_working.GetUpperBound() == upper))
        ReportChange();
}

bool TempVerlaufWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps a handled event from the field; the rest takes the usual way through
    // the base class.
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
        if (HandleEditKey(ControlId(*edit), event))
            return true;
    return CDialog::eventFilter(watched, event);
}

bool TempVerlaufWnd::HandleEditKey(int id, QEvent* event)
{
    // The callbacks hold id by reference and are therefore valid only while this call runs.
    return HandleTemperatureFieldEvent(
        *this, event,
        {[&] { OnBandEditLeft(); }, [&] { OnPickVariable(id); }, [&](bool save) { UpdateData(save); }});
}
