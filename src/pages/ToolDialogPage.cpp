/*
 * Builds a page's tool dialogs from a table and keeps them in three views: the list that owns
 * them, an array indexed by command and the order of visits. A button's command finds its dialog
 * through the array, while operations on the whole set follow the order of visits. While m_docked
 * is set, opening one dialog hides the others, and where several are open the first one visited
 * stays. Undocked dialogs are left open side by side.
 */
#include "ToolDialogPage.h"

#include "Checks.h"
#include "ModelessBaseDlg.h"
#include "QnHost.h"
#include "records/KXGebDaten.h"

#include <QMouseEvent>

#include <algorithm>

bool IsShown(const CModelessBaseDlg& dialog)
{
    return dialog.HasWindow() && dialog.isVisible();
}

KXGebDaten* OpenProjectBuilding()
{
    const CQnDocument* document = QnHost::Instance().GetDocument();
    ReportNullPointer(document);
    return document ? KXGebDaten::Of(*document) : nullptr;
}

ToolDialogPage::ToolDialogPage(int templateId, std::span<const DialogSlot> table, VisitOrder order)
    : CNavPageFramework(templateId)
{
    for (const DialogSlot& slot : table) {
        // A slot without a factory or with a command outside the tool range builds nothing; the
        // range test also protects the array index below.
        if (!slot.make || !IsToolCommand(slot.commandId))
            continue;
        m_owned.push_back(slot.make());
        // Command 1304 lands at index 4. The plain pointer stays valid while m_owned grows,
        // because the vector moves the unique_ptr and not the dialog.
        m_dialogs[std::size_t(slot.commandId - kFirstToolCommand)] = m_owned.back().get();
    }
    if (order == VisitOrder::ByCommand) {
        for (CModelessBaseDlg* dialog : m_dialogs)
            if (dialog)
                m_visitOrder.push_back(dialog);
    } else {
        for (const auto& dialog : m_owned)
            m_visitOrder.push_back(dialog.get());
    }
    m_docked = 1;
}

ToolDialogPage::~ToolDialogPage()
{
    // The dialogs go before the page, the last built first.
    m_visitOrder.clear();
    // The plain pointers go first, so a lookup or a visit made while a dialog is being destroyed
    // finds nothing instead of a dead object.
    m_dialogs.fill(nullptr);
    // Removed one by one because the standard leaves open in which order a vector destroys its
    // elements.
    while (!m_owned.empty())
        m_owned.pop_back();
}

CModelessBaseDlg* ToolDialogPage::GetDialog(int commandId) const
{
    return IsToolCommand(commandId) ? m_dialogs[std::size_t(commandId - kFirstToolCommand)] : nullptr;
}

void ToolDialogPage::HandToDialogs(CProElex* record)
{
    ForEachDialog([record](CModelessBaseDlg& dialog) { dialog.SetData(record); });
}

bool ToolDialogPage::IsAnySubDialogVisible() const
{
    // Answers false while undocked, even with dialogs open.
    return m_docked && std::any_of(m_visitOrder.begin(), m_visitOrder.end(),
                                   [](const CModelessBaseDlg* dialog) { return IsShown(*dialog); });
}

void ToolDialogPage::HideOtherDialogs(const CModelessBaseDlg* keep)
{
    // Undocked dialogs may stay open together, so callers need not test the mode themselves. A
    // null keep hides every dialog.
    if (!m_docked)
        return;
    ForEachDialog([keep](CModelessBaseDlg& dialog) {
        if (&dialog != keep)
            dialog.ShowDlg(CModelessBaseDlg::ShowCommand::Hide);
    });
}

void ToolDialogPage::OnToolCommand(int commandId)
{
    if (CModelessBaseDlg* dialog = GetDialog(commandId)) {
        // The others are hidden whether this toggle opened or closed the dialog.
        dialog->Toggle(this);
        HideOtherDialogs(dialog);
    }
    update();
}

CModelessBaseDlg* ToolDialogPage::OpenAndFocus(int commandId)
{
    CModelessBaseDlg* dialog = GetDialog(commandId);
    if (!dialog)
        return nullptr;
    // The command toggles, so it is sent just for a dialog that is not shown; otherwise this call
    // would close an open one.
    if (!IsShown(*dialog))
        OnToolCommand(commandId);
    if (dialog->HasWindow()) {
        dialog->activateWindow();
        dialog->setFocus(Qt::OtherFocusReason);
    }
    return dialog;
}

void ToolDialogPage::OnDockedChanged()
{
    // Takes the new state of the check box into the members first, since HideOtherDialogs below
    // depends on m_docked.
    if (!UpdateData(true))
        return;
    ForEachDialog([this](CModelessBaseDlg& dialog) {
        if (!dialog.HasWindow())
            return;
        dialog.ApplyWindowMode();
        // The first visible dialog hides the rest, which are then no longer visible when their
        // turn comes. After undocking, the call has no effect.
        if (dialog.isVisible())
            HideOtherDialogs(&dialog);
    });
    UpdateData(false);
}

void ToolDialogPage::showEvent(QShowEvent* event)
{
    CNavPageFramework::showEvent(event);
    OnShowWindow(true);
}

void ToolDialogPage::hideEvent(QHideEvent* event)
{
    CNavPageFramework::hideEvent(event);
    OnShowWindow(false);
}

void ToolDialogPage::OnShowWindow(bool shown)
{
    // A dialog that was open returns with its page; while docked the first of them stays alone.
    ForEachDialog([this, shown](CModelessBaseDlg& dialog) {
        if (!dialog.HasWindow())
            return;
        // Must come before the visibility test, which is about the state after the page's change.
        dialog.OnOwnerShow(shown);
        if (dialog.isVisible())
            HideOtherDialogs(&dialog);
    });
}

void ToolDialogPage::mousePressEvent(QMouseEvent* event)
{
    CNavPageFramework::mousePressEvent(event);
    if (!m_docked || event->button() != Qt::LeftButton)
        return;
    // Remembers whether a dialog was closed, so a click with none open causes no extra repaint.
    bool hidden = false;
    ForEachDialog([&hidden](CModelessBaseDlg& dialog) {
        if (!IsShown(dialog))
            return;
        dialog.ShowDlg(CModelessBaseDlg::ShowCommand::Hide);
        hidden = true;
    });
    if (hidden)
        update();
}

void ToolDialogPage::mouseMoveEvent(QMouseEvent* event)
{
    // The mouse over the page returns the open docked dialog to its translucency.
    if (m_docked) {
        // One dialog at most is open while docked, so the search ends at the first match.
        for (CModelessBaseDlg* dialog : m_visitOrder) {
            if (IsShown(*dialog) && dialog->IsOpaqueNow()) {
                dialog->OnSetCursor(0);
                break;
            }
        }
    }
    CNavPageFramework::mouseMoveEvent(event);
}
