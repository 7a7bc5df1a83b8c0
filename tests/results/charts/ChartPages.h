#pragma once
// The chart pages as the results dialog shows them, each drawing into a chart that notes its curves.

#include "../ResultFixtures.h"

#include <QSize>
#include <QTest>
#include <QWidget>

#include <memory>

class CProElex;

template <class Page> class DrivenPage : public Page
{
public:
    explicit DrivenPage(CProElex& record, QSize size = {900, 520})
    {
        this->Create();
        this->SetNode(&record);
        this->InitPage();
        this->resize(size);
        this->show();
    }

    NotingChart& Chart() const { return *m_noting; }
    QWidget* Item(int id) const { return this->GetDlgItem(id); }
    void Click(int id) { QTest::mouseClick(Item(id), Qt::LeftButton, {}, QPoint(8, Item(id)->height() / 2)); }

protected:
    chart::ChartControl* MakeChart() override
    {
        m_noting = std::make_unique<NotingChart>(*this);
        return m_noting->Loaded() ? m_noting.get() : nullptr;
    }

private:
    std::unique_ptr<NotingChart> m_noting;
};

/// The y of the series' point at x; a failure when it has none.
double PointAt(const NotedSeries* series, double x);
/// Chooses a colour on a colour button as the user does: a click on it, a click on a swatch.
void ChooseColour(QWidget* button, const QColor& colour);
/// Selects the next (or, with Qt::Key_Up, the previous) entry of the style combo with the keyboard.
void NextChartStyle(QWidget& page, Qt::Key key = Qt::Key_Down);
