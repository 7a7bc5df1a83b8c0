#include "DataChanges.h"

#include "CProElement.h"
#include "ModelessBaseDlg.h"
#include "NavigationPage.h"
#include "QnHost.h"

#include <QApplication>
#include <QPointer>

NavigationPage* AsNavigationPage(QWidget* window)
{
    return dynamic_cast<NavigationPage*>(window);
}

namespace {

/// The document that the record belongs to, else the open one.
CQnDocument* DocumentOf(const CProElex* record)
{
    if (record && record->GetElement())
        return &record->GetElement()->GetDocument();
    return QnHost::Instance().GetDocument();
}

/// The next window on the way up to the page: a tool dialog's owner page, else the parent.
QWidget* NextTowardsPage(QWidget& window)
{
    if (auto* tool = dynamic_cast<CModelessBaseDlg*>(&window); tool && tool->GetOwnerPage())
        return tool->GetOwnerPage();
    return window.parentWidget();
}

void RefreshOwningPage(QWidget* window)
{
    for (QWidget* current = window; current; current = NextTowardsPage(*current)) {
        if (NavigationPage* page = AsNavigationPage(current)) {
            page->RefreshPage();
            return;
        }
    }
}

} // namespace

void NotifyDataModified(CProElex* record, QWidget* window, bool recalculate)
{
    // The document's update may rebuild pages and close their dialogs: only a window that is still
    // there is walked from and gets the focus back.
    const QPointer<QWidget> focus(window);
    CQnDocument* document = DocumentOf(record);
    if (document)
        document->SetModified();
    if (recalculate) {
        if (record && record->GetElement())
            record->GetElement()->RequestRecalculation(0, 1);
        if (document)
            document->Update();
    }
    if (!focus)
        return;
    RefreshOwningPage(focus);
    if (!focus)
        return;
    // A control inside the window keeps its focus; else the window takes it back.
    const QWidget* current = QApplication::focusWidget();
    if (current != focus && !focus->isAncestorOf(current))
        focus->setFocus(Qt::OtherFocusReason);
}
