#pragma once
// The "Wandsimulation" tab of the results dialog: for one component of a room, chosen in a list, the
// wall drawing shows the temperatures across it at a time of the design day. A slider picks the time;
// a button plays the day in about seven seconds, over and over.

#include "DayTimeControls.h"
#include "KXZYTabPage.h"

class CMyWallDiag;
class QComboBox;
class QLabel;

/// Template and controls of the page; the time of day has DayTimeControls' numbers.
enum WallPageControl : int
{
    kWallPageTemplate = 12026,
    kComponentList = 1179,
    kOutsideLabel = 1182,
    kInsideLabel = 1183,
    kWallDrawing = 1184,
    kLayerHint = 1185,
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

    double GetTimeOfDay() const { return m_time ? m_time->GetTimeOfDay() : 0.0; }
    bool IsAnimating() const { return m_time && m_time->IsAnimating(); }
    CMyWallDiag* Drawing() const { return m_drawing; }

protected:
    void BuildControls() override;
    const CTranslationModule& Translations() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillComponentList();
    void FeedDrawing();

    QComboBox* m_components = nullptr;
    DayTimeControls* m_time = nullptr;
    CMyWallDiag* m_drawing = nullptr;
    QLabel* m_hint = nullptr;
};
