/*
 * Helpers that read a point from a noted curve and work the colour button and style combo by
 * simulated input. Their failures are recorded in the running test but end only the helper, so the
 * caller carries on.
 */
#include "ChartPages.h"

#include "charts/ChartPage.h"
#include "charts/ColourButton.h"

#include "ControlIds.h"

#include <QComboBox>
#include <QFrame>
#include <QToolButton>

#include <gtest/gtest.h>

double PointAt(const NotedSeries* series, double x)
{
    if (!series) {
        ADD_FAILURE() << "no series";
        return 0.0;
    }
    // Compares x exactly, which suits whole hours; the first match wins.
    for (const chart::DataPoint& point : series->points)
        if (point.x == x)
            return point.y;
    ADD_FAILURE() << "no point at x = " << x << " in " << series->name.toStdString();
    return 0.0;
}

void ChooseColour(QWidget* button, const QColor& colour)
{
    auto* colourButton = qobject_cast<ColourButton*>(button);
    ASSERT_NE(colourButton, nullptr);
    QTest::mouseClick(colourButton, Qt::LeftButton);
    ASSERT_NE(colourButton->Palette(), nullptr);
    // Swatches are recognised by their tooltip, which has to equal QColor::name(), for example
    // "#339966".
    for (QToolButton* swatch : colourButton->Palette()->findChildren<QToolButton*>())
        if (swatch->toolTip() == colour.name()) {
            QTest::mouseClick(swatch, Qt::LeftButton);
            return;
        }
    FAIL() << "no swatch of " << colour.name().toStdString();
}

void NextChartStyle(QWidget& page, Qt::Key key)
{
    auto* style = FindControlAs<QComboBox>(page, ChartPage::kStyleCombo);
    ASSERT_NE(style, nullptr);
    style->setFocus();
    QTest::keyClick(style, key);
}
