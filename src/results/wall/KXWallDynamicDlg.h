#pragma once
// The "Wandsimulation" tab of the results dialog: for one component of a room, chosen in a list, the
// wall drawing shows the temperatures across it at a time of the design day. A slider picks the time;
// a button plays the day in about seven seconds, over and over.

#include "KXZYTabPage.h"

#include <QTimer>

class CMyWallDiag;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

/// Template and controls of the page.
enum WallPageControl : int
{
    kWallPageTemplate = 12026,
    kComponentList = 1179,
    kTimeLabel = 1180,
    kAnimationButton = 1181,
    kOutsideLabel = 1182,
    kInsideLabel = 1183,
    kWallDrawing = 1184,
    kLayerHint = 1185,
    kTimeSlider = 2000,
};

class KXWallDynamicDlg : public KXZYTabPage
{
    Q_OBJECT

public:
    explicit KXWallDynamicDlg(QWidget* parent = nullptr);

    /// Only keeps the record; the results dialog gives the page its size.
    void SetNode(CProElex* node) override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

    double GetTimeOfDay() const { return m_timeOfDay; }
    bool IsAnimating() const { return m_animation.isActive(); }
    CMyWallDiag* Drawing() const { return m_drawing; }

    static constexpr int kSteps = 144;          ///< 10 minutes a step
    static constexpr int kDayDurationMs = 7000; ///< one day of animation

protected:
    void BuildControls() override;
    const CTranslationModule& Translations() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillComponentList();
    void FeedDrawing();
    void ShowTime(int step);
    void ToggleAnimation();
    void AnimationTick();

    QComboBox* m_components = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_timeLabel = nullptr;
    QPushButton* m_animate = nullptr;
    CMyWallDiag* m_drawing = nullptr;
    QLabel* m_hint = nullptr;
    QTimer m_animation;
    int m_nextStep = 0;
    double m_timeOfDay = 0.0;
};
