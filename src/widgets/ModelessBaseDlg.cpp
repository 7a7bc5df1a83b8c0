/*
 * Runs the life of a tool dialog beside its owner page: showing, hiding, data exchange, opacity
 * and following the page. OK, cancel and close all end in ShowDlg, which takes the values over
 * before it hides the window, so a failed check keeps the dialog open. m_showCommand holds the
 * last request, not the present visibility, and that is how a dialog hidden with its page knows to
 * return. Qt's show, hide, move and size events are passed to the base class first and then to the
 * virtual handlers or Reposition.
 */
#include "ModelessBaseDlg.h"

#include "CProElement.h"
#include "DataChanges.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "NavigationPage.h"
#include "elements/Ancestors.h"

#include <QApplication>
#include <QEvent>

namespace {

/// The hit code of the mouse over the dialog's client area.
constexpr int kHitClient = 1;

} // namespace

CModelessBaseDlg::CModelessBaseDlg(int templateId, QWidget* parent) : CDialog(templateId, parent)
{
    // A tool window shares the activation of its page, so its deactivation is the focus leaving it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // isAncestorOf stops at window borders, so focus that goes to a separate window opened
        // from this dialog counts as leaving it, as does focus that goes to no widget at all.
        const auto inside = [this](const QWidget* widget) {
            return widget && (widget == this || isAncestorOf(widget));
        };
        if (inside(old) && !inside(now))
            OnDeactivate();
    });
}

// A dialog embedded as a tab page is not a window, so it stores no place either.
CModelessBaseDlg::~CModelessBaseDlg()
{
    // Hiding the window while it is destroyed moves the focus: this dialog no longer answers.
    disconnect(m_focusWatch);
    // A dialog that was never on the screen has no place of its own to keep.
    if (HasWindow() && isWindow() && m_everShown && !m_docked && !m_forceFloating)
        SavePlacement();
}

// Showing and hiding

void CModelessBaseDlg::SetData(CProElex* record)
{
    if (!record)
        return;
    StoreData(record);
    // A hidden dialog needs no loading here, since ShowDlg loads the controls when it shows the
    // window.
    if (isVisible())
        UpdateData(false);
}

void CModelessBaseDlg::StoreData(CProElex* record)
{
    m_data = record;
    // A null record clears m_data but leaves the last key in place.
    if (record)
        m_recordKey = record->GetKey();
}

void CModelessBaseDlg::Toggle(QWidget* ownerPage)
{
    if (!HasWindow() && !Create(ownerPage))
        return;
    if (ownerPage)
        SetOwnerPage(ownerPage);
    // The choice rests on the last request: a dialog that went away with its page still has Show
    // stored, so toggling it then asks for Hide.
    ShowDlg(m_showCommand == ShowCommand::Hide ? ShowCommand::Show : ShowCommand::Hide);
}

void CModelessBaseDlg::ShowDlg(ShowCommand command)
{
    // Stored even without a window, so that OnOwnerShow can act on the request once there is one.
    m_showCommand = command;
    if (!HasWindow())
        return;
    if (command == ShowCommand::Show) {
        // show() runs OnShowWindow first, where a derived dialog may rebuild its controls; loading
        // must come after that or its result would be lost.
        show();
        raise();
        UpdateData(false);
        Reposition();
        return;
    }
    const QWidget* parent = parentWidget();
    // UpdateData comes first, so the values are taken over even when a disabled parent then keeps
    // the window on the screen.
    if (UpdateData(true) && (!parent || parent->isEnabled()))
        hide();
}

void CModelessBaseDlg::OnOwnerShow(bool shown)
{
    if (!HasWindow())
        return;
    if (shown) {
        ApplyWindowMode();
        if (m_showCommand == ShowCommand::Show && !isVisible())
            ShowDlg(ShowCommand::Show);
        update();
        return;
    }
    // Hides directly instead of through ShowDlg, which would overwrite m_showCommand with Hide and
    // keep the dialog from returning with its page.
    const QWidget* parent = parentWidget();
    if (isVisible() && UpdateData(true) && (!parent || parent->isEnabled()))
        hide();
}

void CModelessBaseDlg::HideAndEnd(int result)
{
    ShowDlg(ShowCommand::Hide);
    // Still visible means that hiding was refused; a modal run then goes on and gets no result
    // yet.
    if (!isVisible())
        EndDialog(result);
}

void CModelessBaseDlg::OnOK()
{
    HideAndEnd(QDialog::Accepted);
}

void CModelessBaseDlg::OnCancel()
{
    // Cancelling takes the values over just as OK does, because both hide through ShowDlg; only
    // the result differs.
    HideAndEnd(QDialog::Rejected);
}

void CModelessBaseDlg::OnClose()
{
    HideAndEnd(QDialog::Rejected);
}

// Data

const CTranslationModule& CModelessBaseDlg::Translations() const
{
    return ModuleTranslation();
}

bool CModelessBaseDlg::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    SetDialogIcons(this);
    ApplyWindowMode();
    return result;
}

void CModelessBaseDlg::DoDataExchange(DataExchange&)
{
    if (QWidget* page = PageOrParent())
        page->update();
}

void CModelessBaseDlg::NotifyModified()
{
    if (HasWindow())
        NotifyDataModified(m_data, this, true);
}

Raum* CModelessBaseDlg::GetRoomElement() const
{
    return GetOwnerRoomElement(m_data);
}

// Hover, activation and the owner page

void CModelessBaseDlg::OnSetCursor(int hitCode)
{
    // m_opaqueNow keeps repeated calls from setting the same opacity again. Only a docked dialog
    // turns translucent, but any dialog can be made opaque.
    if (hitCode == 0 && m_docked && m_opaqueNow) {
        SetOpacity(m_alpha);
        m_opaqueNow = false;
    } else if (hitCode != 0 && !m_opaqueNow) {
        SetOpacity(255);
        m_opaqueNow = true;
    }
}

void CModelessBaseDlg::SetOpacity(int alpha)
{
    // Qt expects 0.0 to 1.0, so an alpha of 191 becomes about 0.75.
    setWindowOpacity(alpha / 255.0);
}

void CModelessBaseDlg::OnDeactivate()
{
    QWidget* page = PageOrParent();
    NavigationPage* navigation = page && page->isEnabled() ? AsNavigationPage(page) : nullptr;
    if (!navigation)
        return;
    navigation->BuildButtonTexts();
    page->update();
}

QWidget* CModelessBaseDlg::PageOrParent() const
{
    // The QPointer turns null when the page is destroyed, and the parent then takes its place.
    return m_ownerPage ? m_ownerPage.data() : parentWidget();
}

void CModelessBaseDlg::SetOwnerPage(QWidget* page)
{
    if (m_ownerPage == page)
        return;
    // The page's window is watched too, because moving the main window sends no move event to a
    // page inside it. The page passed in must not be null; Toggle checks that.
    for (QWidget* watched : {m_ownerPage.data(), m_ownerPage ? m_ownerPage->window() : nullptr})
        if (watched)
            watched->removeEventFilter(this);
    m_ownerPage = page;
    page->installEventFilter(this);
    if (page->window() != page)
        page->window()->installEventFilter(this);
}

bool CModelessBaseDlg::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        OnSetCursor(kHitClient);
        break;
    case QEvent::Leave:
        OnSetCursor(0);
        break;
    default:
        break;
    }
    return CDialog::event(event);
}

bool CModelessBaseDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A docked dialog follows its page when the page or the main window moves or changes size.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Move || type == QEvent::Resize) && m_docked && isVisible())
        Reposition();
    return CDialog::eventFilter(watched, event);
}

void CModelessBaseDlg::moveEvent(QMoveEvent* event)
{
    // m_placing marks moves that the dialog makes itself; answering those with Reposition would
    // start the placing again from within.
    CDialog::moveEvent(event);
    // Nobody moves a docked dialog away from its page: not the user, not the window manager.
    if (m_docked && isWindow() && isVisible() && !m_placing)
        Reposition();
}

void CModelessBaseDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    OnSize(width(), height());
}

void CModelessBaseDlg::showEvent(QShowEvent* event)
{
    CDialog::showEvent(event);
    // Lets the destructor tell a dialog that has had a place on the screen from one that was only
    // created.
    m_everShown = true;
    OnShowWindow(true);
}

void CModelessBaseDlg::hideEvent(QHideEvent* event)
{
    CDialog::hideEvent(event);
    OnShowWindow(false);
}

void CModelessBaseDlg::OnShowWindow(bool)
{
    update();
}

void CModelessBaseDlg::OnSize(int, int)
{
    update();
}
