#pragma once
// The hourly curve of one temperature setting: 24 vertical sliders for the shown hours, an
// all-hours slider that moves the highest hours together, and the band (lower and upper bound) that
// the sliders span. The set-point editor holds two, one for each limit, and commits their working
// copies into its targets.
//
// A slider at position 0 stands for the upper bound, at 1000 for the lower bound; slider i shows
// the calculation hour that display hour i maps to under daylight saving.

#include "CDialog.h"
#include "CTemperatur.h"
#include "settings/temperature.h"

#include <array>

class QLabel;
class QSlider;

class TempVerlaufWnd : public CDialog
{
    Q_OBJECT

public:
    explicit TempVerlaufWnd(QWidget* parent = nullptr);

    temperature& WorkingCopy() { return m_working; }
    void SetWorkingCopy(const temperature& setpoint) { m_working = setpoint; }
    void SetEnabledValue(bool enabled) { m_enabled = enabled; }
    /// The height the editor needs: 2 x (23 s + 45 s) + 12 pixels at the screen scale s.
    int NeededHeight() const;

    /// The value a slider position stands for in the band, °C; a band of zero width gives its bound.
    static float ValueAtPosition(const temperature& setpoint, int position);
    /// The slider position of a value in the band; 0 for a band of zero width.
    static int PositionOfValue(const temperature& setpoint, double celsius);

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

    void OnSliderMoved(int id);
    /// A band field left: the band into the working copy. False when its check failed.
    bool OnBandEditLeft();
    void OnPickVariable(int focusId);

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildBandColumn();
    void UpdateSliders();
    void ReadSliders();
    void ReportChange();
    bool HandleEditKey(int id, QEvent* event);

    temperature m_working;
    CTemperatur m_lowerBand; ///< the band fields' values while an exchange runs
    CTemperatur m_upperBand;
    double m_largest = 21.0; ///< °C, the highest of the 24 hours shown
    bool m_enabled = true;
    std::array<QSlider*, 25> m_sliders{};
    std::array<QLabel*, 25> m_labels{};
};
