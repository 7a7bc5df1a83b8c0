/*
 * Fills the component list from a room record and feeds the chosen component's temperatures to the
 * wall drawing. A loading data exchange rebuilds the list and ends in FeedDrawing; choosing
 * another row runs FeedDrawing again, while a change of time only moves the drawing's clock. Each
 * row carries its component's pointer as item data, which links the choice back to the results.
 * BuildControls has to run before the exchange and the time reset, which use its controls
 * unchecked.
 */
#include "KXWallDynamicDlg.h"

#include "CMyWallDiag.h"
#include "ComponentTexts.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "settings/RecordKeys.h"

#include "CProElement.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

template <class Control> Control* Numbered(Control* control, int id)
{
    SetControlId(*control, id);
    return control;
}

std::vector<float> ToFloats(const HourlyLoadResults::Series& series)
{
    return {series.begin(), series.end()};
}

} // namespace

KXWallDynamicDlg::KXWallDynamicDlg(QWidget* parent) : KXZYTabPage(kWallPageTemplate, parent)
{
    setWindowTitle(QStringLiteral("Wandsimulation"));
}

const CTranslationModule& KXWallDynamicDlg::Translations() const
{
    return ModuleTranslation();
}

void KXWallDynamicDlg::SetNode(CProElex* node)
{
    m_node = node;
}

void KXWallDynamicDlg::BuildControls()
{
    m_components = Numbered(new QComboBox(this), kComponentList);
    m_drawing = Numbered(new CMyWallDiag(this), kWallDrawing);
    m_time = new DayTimeControls(*this, [this](double time) {
        m_drawing->SetTime(time);
        // Paints at once, whereas the update() inside SetTime only queues a paint.
        m_drawing->repaint();
    });
    m_hint =
        Numbered(new QLabel(QStringLiteral("Hinweis: Der Temperaturverlauf in den Bauteilschichten der Wand "
                                           "(gestrichelt) wird nicht ermittelt, nur angedeutet."),
                            this),
                 kLayerHint);
    m_hint->setWordWrap(true);
    // The drawing writes "Außen" and "Innen" itself; the template's two labels stay out of sight.
    Numbered(new QLabel(QStringLiteral("Außen"), this), kOutsideLabel)->hide();
    Numbered(new QLabel(QStringLiteral("Innen"), this), kInsideLabel)->hide();
    connect(m_components, &QComboBox::currentIndexChanged, this, [this] {
        if (UpdateData(true)) {
            FeedDrawing();
            m_drawing->repaint();
        }
    });
}

bool KXWallDynamicDlg::OnInitDialog()
{
    const bool ok = KXZYTabPage::OnInitDialog();
    // Must follow the base call, by whose return BuildControls has to have made m_time.
    m_time->Reset();
    return ok;
}

void KXWallDynamicDlg::DoDataExchange(DataExchange& exchange)
{
    KXZYTabPage::DoDataExchange(exchange);
    if (exchange.IsLoading())
        FillComponentList();
}

void KXWallDynamicDlg::FillComponentList()
{
    // Clearing, adding and selecting could each emit currentIndexChanged and run its handler in
    // the middle of the refill; the single FeedDrawing at the end takes its place.
    const QSignalBlocker blocker(m_components);
    void* const selected = m_components->currentData().value<void*>();
    m_components->clear();
    const auto* room = dynamic_cast<KXRaumDaten*>(m_node);
    const CProElement* element = room ? room->GetElement() : nullptr;
    if (element) {
        int i = 0;
        for (const CQnBauteil* component : element->GetComponents()) {
            const std::string text = FormatText(
                "%3d: %s, %s", {++i, component->GetShortName(), CompassPoint(component->GetOrientation())});
            m_components->addItem(QString::fromStdString(text),
                                  QVariant::fromValue<void*>(const_cast<CQnBauteil*>(component)));
        }
    }
    // The choice is found again by component pointer and not by row, so it survives a changed
    // order. Failing that the first row is taken, or -1 for an empty list.
    const int again = m_components->findData(QVariant::fromValue(selected));
    m_components->setCurrentIndex(again >= 0 ? again : (m_components->count() > 0 ? 0 : -1));
    FeedDrawing();
}

void KXWallDynamicDlg::FeedDrawing()
{
    const auto* room = dynamic_cast<KXRaumDaten*>(m_node);
    auto* element = static_cast<CProElement*>(m_components->currentData().value<void*>());
    if (!element) {
        // Nothing to show: no picture of a component that is no longer listed.
        m_drawing->SetSeries({}, {}, {}, {});
        return;
    }
    auto* component = dynamic_cast<KXBauteilDaten*>(element->GetRecord(KX_BT_DATEN));
    if (!room || !component)
        return;
    const std::vector<float> roomAir = ToFloats(room->m_results[ResultArray::AirTemperature]);
    std::vector<float> outside;
    // With an adiabatic back the outside surface's own temperatures also serve as the boundary, so
    // the curve in front of that surface runs flat.
    if (component->IsAdjacentTemperatureMode(int(AdjacentTemperatureMode::AdiabaticBack)))
        outside = component->m_surfaceResults.outsideTemperature;
    else if (component->IsAdjacentTemperatureMode(int(AdjacentTemperatureMode::AdiabaticSymmetric)))
        outside = roomAir; // loaded alike on both sides: the calculation puts the room air behind it
    else
        component->GetAdjacentTemperatureProfile().GetHourlyValues(outside);
    m_drawing->SetSeries(outside, roomAir, component->m_surfaceResults.outsideTemperature,
                         component->m_surfaceResults.insideTemperature);
    if (const CQnDocument* document = element ? &element->GetDocument() : nullptr)
        if (const KXGebDaten* building = KXGebDaten::Of(*document))
            m_drawing->SetHourShift(building->GetHourShift());
    // Comes last because it queues the repaint, by then with the series and the shift in place.
    m_drawing->SetTime(GetTimeOfDay());
}

void KXWallDynamicDlg::resizeEvent(QResizeEvent* event)
{
    KXZYTabPage::resizeEvent(event);
    // A resize can arrive before BuildControls has made the controls; m_drawing stands for all of
    // them here.
    if (!m_drawing)
        return;
    const double s = ScaleHelper().GetFactor();
    // The left part is laid out from the bottom up and the drawing takes what is left. At scale 1
    // on 800 x 500 with a 30 px hint, the hint starts at y = 463, the slider at 433 and the label
    // at 403, and the drawing ends at 395. Its last column is x = 600 and the list begins at 608.
    const int row = int(23 * s), gap = 7, column = int(185 * s);
    const QRect inner = rect().adjusted(gap, gap, -gap, -gap);
    const int right = inner.right() + 1 - column - gap; // the left part ends 7 left of the right column
    const int hintHeight = std::max(2 * int(13 * s), 2 * fontMetrics().lineSpacing()); // two lines, unclipped
    const QRect hint(inner.left(), inner.bottom() + 1 - hintHeight, right - inner.left(), hintHeight);
    const QRect slider(hint.left(), hint.top() - gap - row, hint.width(), row);
    const QRect label(slider.left(), slider.top() - gap - row, slider.width() / 2, row);
    // The size hint follows the caption, so a longer translated one still fits.
    const int buttonWidth = std::max(2 * int(75 * s), m_time->Button()->sizeHint().width());
    m_hint->setGeometry(hint);
    m_time->Slider()->setGeometry(slider);
    m_time->Label()->setGeometry(label);
    m_time->Button()->setGeometry(slider.right() + 1 - buttonWidth, label.top(), buttonWidth, row);
    // This form of QRect includes its bottom right pixel, hence the two -1.
    m_drawing->setGeometry(QRect(inner.topLeft(), QPoint(right - 1, label.top() - gap - 1)));
    m_components->setGeometry(inner.right() + 1 - column, inner.top(), column, row);
}
