/*
 * Lets the user pick a time of day by slider or run through the day by timer. Both ways end in
 * Show, which updates the label and passes the hour to the m_shown callback. The page is the
 * parent of this object and its controls and so deletes them.
 */
#include "DayTimeControls.h"

#include "ControlIds.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "Rounding.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

DayTimeControls::DayTimeControls(QWidget& page, std::function<void(double)> shown)
    : QObject(&page), m_slider(new QSlider(Qt::Horizontal, &page)),
      m_label(new QLabel(QStringLiteral("Tageszeit:"), &page)),
      m_button(new QPushButton(QStringLiteral("Dynamik anzeigen"), &page)), m_shown(std::move(shown))
{
    SetControlId(*m_slider, kDayTimeSlider);
    SetControlId(*m_label, kDayTimeLabel);
    SetControlId(*m_button, kDayAnimationButton);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(6);
    connect(m_slider, &QSlider::valueChanged, this, [this](int step) { Show(step); });
    connect(m_button, &QPushButton::clicked, this, &DayTimeControls::Toggle);
    connect(&m_timer, &QTimer::timeout, this, &DayTimeControls::Tick);
}

void DayTimeControls::Reset()
{
    // Blocked so that resetting does not run Show; the label and the callback's view stay as they
    // are.
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, kSteps);
    m_slider->setValue(0);
}

void DayTimeControls::SetVisible(bool visible)
{
    for (QWidget* control :
         {static_cast<QWidget*>(m_slider), static_cast<QWidget*>(m_label), static_cast<QWidget*>(m_button)})
        control->setVisible(visible);
}

void DayTimeControls::Show(int step)
{
    if (step < 0 || step > kSteps)
        return;
    m_timeOfDay = double(step) / kSteps * 24.0;
    const int hours = int(m_timeOfDay);
    const int minutes = int(RoundToDecimals(std::fmod(m_timeOfDay, 1.0) * 60.0, 0));
    m_label->setText(
        QString::fromStdString(FormatText("%s: %02d:%02dUhr", {TranslateText("Tageszeit"), hours, minutes})));
    m_shown(m_timeOfDay);
}

void DayTimeControls::Toggle()
{
    if (m_timer.isActive()) {
        m_button->setText(QString::fromStdString(TranslateText("Dynamik anzeigen")));
        m_timer.stop();
        return;
    }
    m_button->setText(QString::fromStdString(TranslateText("Dynamik anhalten")));
    // The animation goes on from where the slider stands.
    m_nextStep = m_slider->value();
    m_timer.start(kDayDurationMs / kSteps);
}

void DayTimeControls::Tick()
{
    {
        // Without the block, a changed value would run Show twice. The direct call below also
        // covers an unchanged value, for which the slider sends no signal.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(m_nextStep);
    }
    Show(m_nextStep);
    // Wraps before kSteps, since 24:00 is the same time of day as step 0.
    m_nextStep = m_nextStep + 1 >= kSteps ? 0 : m_nextStep + 1;
}
