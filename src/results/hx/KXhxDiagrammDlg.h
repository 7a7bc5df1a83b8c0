#pragma once
// The "h,x-Diagramm" tab of the results dialog: the h,x chart with the element's operating field and,
// for a room, the room air and the outside air as two state points that move over the design day.

#include "CLinearInterpolation.h"
#include "DayTimeControls.h"
#include "KXZYTabPage.h"

class CHxDiagrammCtrl;

enum HxPageControl : int
{
    kHxPageTemplate = 12040,
    kHxChart = 1267,
    kSkewedBox = 1268,
    kShowLimitsBox = 1269,
};

class KXhxDiagrammDlg : public KXZYTabPage
{
    Q_OBJECT

public:
    explicit KXhxDiagrammDlg(QWidget* parent = nullptr);

    /// Only keeps the record; the results dialog gives the page its size.
    void SetNode(CProElex* node) override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

    CHxDiagrammCtrl* Chart() const { return m_chart; }
    DayTimeControls* Time() const { return m_time; }

protected:
    void BuildControls() override;
    const CTranslationModule& Translations() const override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillChart();
    void UpdateStatePoints();
    bool IsRoomNode() const;

    CHxDiagrammCtrl* m_chart = nullptr;
    DayTimeControls* m_time = nullptr;
    int m_skewed = 1;
    int m_showLimits = 1;
    int m_twoSetpoints = 0;
    int m_showStatePoints = 0;
    CLinearInterpolation m_coolingSetpoint;
    CLinearInterpolation m_heatingSetpoint;
    CLinearInterpolation m_roomHumidityRatio;
    CLinearInterpolation m_roomRelativeHumidity;
    CLinearInterpolation m_outsideDryBulb;
    CLinearInterpolation m_outsideDewPoint;
};
