#pragma once
// The time of day of the animated result pages (h,x chart, wall simulation): a slider of 144 steps of
// ten minutes, a label "Tageszeit: 12:30Uhr" and a button that plays the whole day in about seven
// seconds, over and over, from the slider's position.

#include <QObject>
#include <QTimer>

#include <functional>

class QLabel;
class QPushButton;
class QSlider;
class QWidget;

/// The controls' numbers on both pages.
enum DayTimeControl : int
{
    kDayTimeLabel = 1180,
    kDayAnimationButton = 1181,
    kDayTimeSlider = 2000,
};

class DayTimeControls : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSteps = 144;          ///< 10 minutes a step
    static constexpr int kDayDurationMs = 7000; ///< one day of animation

    /// Makes the three controls as children of the page; `shown` is called with the new time of day
    /// (shown clock time in hours) whenever it changes.
    DayTimeControls(QWidget& page, std::function<void(double)> shown);

    QSlider* Slider() const { return m_slider; }
    QLabel* Label() const { return m_label; }
    QPushButton* Button() const { return m_button; }
    double GetTimeOfDay() const { return m_timeOfDay; }
    bool IsAnimating() const { return m_timer.isActive(); }
    /// The range 0 … 144 and position 0, as the pages' initialisation sets them.
    void Reset();
    void SetVisible(bool visible);

private:
    void Show(int step);
    void Toggle();
    void Tick();

    QSlider* m_slider;
    QLabel* m_label;
    QPushButton* m_button;
    QTimer m_timer;
    std::function<void(double)> m_shown;
    int m_nextStep = 0;
    double m_timeOfDay = 0.0;
};
