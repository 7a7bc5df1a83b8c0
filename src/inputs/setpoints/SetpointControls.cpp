/*
 * Finds the surroundings of a set-point editor, namely its owner window, document and building,
 * and turns the raw events of a temperature field into three callbacks. The lookups ask QnHost
 * anew on each call, so they follow a change of project.
 */
#include "SetpointControls.h"

#include "ControlIds.h"
#include "QnHost.h"
#include "records/KXGebDaten.h"
#include "records/ProjectLookups.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

SetpointEditorOwner* FindEditorOwner(const QWidget& editor)
{
    // The search starts above the editor, so an editor that is itself an owner does not find
    // itself.
    for (QWidget* window = editor.parentWidget(); window; window = window->parentWidget())
        if (auto* owner = dynamic_cast<SetpointEditorOwner*>(window))
            return owner;
    return nullptr;
}

const CQnDocument& CurrentDocument()
{
    if (const CQnDocument* document = QnHost::Instance().GetDocument())
        return *document;
    // Created on the first call without a project and shared by later ones.
    static const CQnDocument empty(QnHost::Instance().Registry());
    return empty;
}

const KXGebDaten* CurrentBuilding()
{
    const CQnDocument* document = QnHost::Instance().GetDocument();
    return document ? dynamic_cast<const KXGebDaten*>(document->GetProjectElement().GetRecord(KX_BUILDING))
                    : nullptr;
}

int CalcHourOfDisplayHour(int displayHour)
{
    const KXGebDaten* building = CurrentBuilding();
    // Without a building there is no shift: display hour 5 stays 5.
    return building ? DisplayHourToCalcHour(building, displayHour) : displayHour;
}

bool IsFieldLeft(const QFocusEvent& event)
{
    // Tab, a mouse click and a plain setFocus() carry other reasons and so count as leaving.
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

bool HandleTemperatureFieldEvent(QWidget& window, QEvent* event, const TemperatureFieldActions& actions)
{
    if (event->type() == QEvent::FocusOut) {
        // A message box or another window taking the focus leaves the field where it is.
        if (IsFieldLeft(*static_cast<QFocusEvent*>(event)))
            actions.left();
        // Not taken, so that the field still does its own focus handling.
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        actions.pick();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_F8:
        actions.pick();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Moving the focus first lets the field's focus loss run `left` before the values are
        // taken.
        window.setFocus();
        actions.take(true);
        return true;
    case Qt::Key_Escape:
        // The fields are loaded again before the focus moves, so `left` meets the restored values
        // and not the abandoned input.
        actions.take(false);
        window.setFocus();
        return true;
    default:
        return false;
    }
}

namespace {

/// Three dots on a light ground: "choose a variable".
QIcon PickIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x58, 0x78));
    // Dots 5 wide at a pitch of 8 leave gaps of 3 and span 6 to 27 of the 32 pixels.
    for (const int x : {6, 14, 22})
        painter.drawEllipse(QRectF(x, 18, 5, 5));
    return QIcon(pixmap);
}

} // namespace

QToolButton* MakePickButton(QWidget& parent, int id)
{
    auto* button = new QToolButton(&parent);
    SetControlId(*button, id);
    button->setIcon(PickIcon());
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}
