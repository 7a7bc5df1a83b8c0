// The sliders, presets and source choice of the usage-profile editor, and the timing of its reports.
// Slider i shows calculation hour DisplayHourToCalcHour(i) and is labelled with the clock hour i + 1;
// a slider's value is the hour's percent (full at the top), or 0 and 1 for the plant's off and on.

#include "profiles/TimeProfilWnd.h"

#include "records/KXGebDaten.h"
#include "records/ProjectLookups.h"

#include "DataChanges.h"
#include "Rounding.h"
#include "TranslateWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFullPercent = 100;

/// The preset day profiles: the calculation hours at 100 % (inclusive ranges), all others at 0 %.
struct HourRange
{
    int from;
    int to;
};
struct Preset
{
    HourRange first;
    HourRange second; ///< {-1, -1} for none
};
constexpr Preset kPresets[TimeProfilWnd::kPresetCount] = {
    {{0, 23}, {-1, -1}}, {{6, 15}, {-1, -1}}, {{7, 16}, {-1, -1}}, {{8, 17}, {-1, -1}},
    {{7, 19}, {-1, -1}}, {{7, 11}, {13, 17}}, {{8, 12}, {14, 19}},
};

} // namespace

int TimeProfilWnd::ShownValue(int percent) const
{
    return IsPlant() ? int(RoundToDecimals(percent * 0.01, 0)) : percent;
}

int TimeProfilWnd::StoredValue(int shown) const
{
    return IsPlant() ? shown * kFullPercent : shown;
}

void TimeProfilWnd::UpdateSliders()
{
    const KXGebDaten* building = Building();
    const QString on = Tr("Ein", Translations());
    const QString off = Tr("Aus", Translations());
    m_largest = 0;
    for (int i = 0; i < int(m_hourSliders.size()); ++i) {
        const int v = ShownValue(m_working.GetHour(building ? DisplayHourToCalcHour(building, i) : i));
        m_largest = std::max(m_largest, v);
        const QSignalBlocker quiet(m_hourSliders[std::size_t(i)]);
        m_hourSliders[std::size_t(i)]->setValue(v);
        const QString shown =
            IsPlant() ? (v < 1 ? off : on) : QString::number(std::lround(v * 100.0 / m_range));
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(kFirstHourLabel + i)))
            label->setText(QString("%1\n\n%2").arg(i + 1, 2).arg(shown));
    }
    const QSignalBlocker quiet(m_allHours);
    m_allHours->setValue(m_largest);
    const QString largest =
        IsPlant() ? (m_largest < 1 ? off : on) : QString::number(std::lround(m_largest * 100.0 / m_range));
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(kAllHoursLabel)))
        label->setText(QString("%1\n\n%2").arg(Tr(IsPlant() ? "alle" : "max.", Translations()), largest));
    UpdateCaption();
}

/// The container's caption: what is edited and the profile's short description.
void TimeProfilWnd::UpdateCaption()
{
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    const KXGebDaten* building = Building();
    operatingTime shown = m_working;
    const std::string description = shown.Describe(true, building ? building->GetHourShift() : HourShift{});
    owner->setWindowTitle(Tr(IsPlant() ? "Betriebsprofil" : "Nutzungsprofil", Translations()) + ": " +
                          QString::fromStdString(description));
}

void TimeProfilWnd::ReadSliders()
{
    const KXGebDaten* building = Building();
    for (int i = 0; i < int(m_hourSliders.size()); ++i)
        m_working.SetHour(building ? DisplayHourToCalcHour(building, i) : i,
                          StoredValue(m_hourSliders[std::size_t(i)]->value()));
}

/// Before the first change since the last report: the profile as it was shown.
void TimeProfilWnd::BeginChange()
{
    if (!m_commitTimer.isActive())
        m_snapshot = m_working;
}

void TimeProfilWnd::OnHourSliderMoved()
{
    BeginChange();
    ReadSliders();
    UpdateSliders();
    UpdateData(true);
    StartCommitTimer();
}

/// The all-hours slider moves the hours that stand at the largest value; lower ones keep theirs.
void TimeProfilWnd::OnAllHoursSliderMoved(int value)
{
    BeginChange();
    if (value != m_largest)
        for (int hour = 0; hour < operatingTime::kHours; ++hour)
            if (ShownValue(m_working.GetHour(hour)) == m_largest)
                m_working.SetHour(hour, StoredValue(value));
    UpdateSliders();
    UpdateData(true);
    StartCommitTimer();
}

void TimeProfilWnd::BuildPresets()
{
    if (IsPlant() || !m_presetList)
        return;
    m_presets.assign(kPresetCount, operatingTime());
    const QSignalBlocker quiet(m_presetList);
    m_presetList->clear();
    m_presetList->addItem(Tr("<Tagesgang Auswahl>", Translations()), 0);
    for (int i = 0; i < kPresetCount; ++i) {
        operatingTime& preset = m_presets[std::size_t(i)];
        preset.SetRange(0, 23, 0);
        for (const HourRange range : {kPresets[i].first, kPresets[i].second})
            if (range.from >= 0)
                preset.SetRange(range.from, range.to, kFullPercent);
        m_presetList->addItem(QString::fromStdString(preset.Describe(false)), i + 1);
    }
    m_presetList->setCurrentIndex(0);
}

void TimeProfilWnd::OnPresetSelected(int index)
{
    if (index <= 0 || index > int(m_presets.size()))
        return;
    BeginChange();
    m_working = m_presets[std::size_t(index - 1)];
    UpdateData(true);
    UpdateData(false);
    StartCommitTimer();
}

void TimeProfilWnd::OnSourceSelected()
{
    if (m_sources->currentIndex() < 0)
        return;
    const int before = GetSourceMode();
    m_sourceMode = m_sources->currentData().toInt();
    BeginChange();
    SetSourceMode(m_sourceMode);
    m_working = GetTarget();
    UpdateData(false);
    UpdateData(true);
    UpdateEnableState();
    StartCommitTimer();
    // Equal profiles need no calculation, but the stored source has changed.
    if ((m_record || m_load) && GetSourceMode() != before)
        NotifyDataModified(m_record, this, false);
}

/// The flag changes no hour of any calculation, but the project stores it.
void TimeProfilWnd::OnEditableClicked()
{
    const int before = StoredEditableFlag();
    OnValueChanged(*this);
    if (StoredEditableFlag() != before)
        NotifyDataModified(m_record, this, false);
}

void TimeProfilWnd::StartCommitTimer()
{
    if (!m_commitTimer.isActive())
        m_commitTimer.start(kCommitPeriodMs, this);
    m_sinceChange.start();
}

/// Reports a pending change when the profile differs from the one shown before it: to the
/// container, which notifies the page, or itself without one.
void TimeProfilWnd::Commit()
{
    if (!m_commitTimer.isActive())
        return;
    m_commitTimer.stop();
    if (m_working == m_snapshot)
        return;
    if (QWidget* parent = parentWidget())
        QCoreApplication::postEvent(parent, new ProfileChangedEvent(QApplication::focusWidget()));
    else
        NotifyDataModified(m_record, this, true);
}
