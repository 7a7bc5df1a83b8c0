/*
 * Finds the help text of the focused control by climbing from it through its parents up to its
 * window, and shows it as What's This text. ShowFocusedHelp takes the text from HelpTextOf, then
 * climbs once more to find where to place it.
 */
#include "HelpKey.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWhatsThis>
#include <QWidget>

namespace {

/// The current cell of a list, else nothing.
const QAbstractItemView* ListWithCurrentCell(const QWidget& control)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(&control);
    return view && view->model() && view->currentIndex().isValid() ? view : nullptr;
}

} // namespace

QString HelpTextOf(const QWidget& control)
{
    for (const QWidget* widget = &control; widget; widget = widget->parentWidget()) {
        if (const QAbstractItemView* view = ListWithCurrentCell(*widget)) {
            const QModelIndex cell = view->currentIndex();
            // A current cell without either text falls through to the list's own texts.
            for (const int role : {int(Qt::WhatsThisRole), int(Qt::ToolTipRole)})
                if (const QString text = view->model()->data(cell, role).toString(); !text.isEmpty())
                    return text;
        }
        for (const QString& text : {widget->whatsThis(), widget->toolTip(), widget->statusTip()})
            if (!text.isEmpty())
                return text;
        // The window's own texts still count; those of its parents do not.
        if (widget->isWindow())
            break;
    }
    return {};
}

bool ShowFocusedHelp()
{
    QWidget* focus = QApplication::focusWidget();
    const QString text = focus ? HelpTextOf(*focus) : QString();
    if (text.isEmpty())
        return false;
    // Below the control, or below a list's current cell.
    QRect area = focus->rect();
    QWidget* anchor = focus;
    for (QWidget* widget = focus; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (const QAbstractItemView* view = ListWithCurrentCell(*widget)) {
            // visualRect is in viewport coordinates, so the viewport has to be the anchor for
            // mapToGlobal.
            anchor = view->viewport();
            area = view->visualRect(view->currentIndex());
            break;
        }
    QWhatsThis::showText(anchor->mapToGlobal(area.bottomLeft()), text, anchor);
    return true;
}
