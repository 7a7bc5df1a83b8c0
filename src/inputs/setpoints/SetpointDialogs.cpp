/*
 * Sizes two dialogs around the shared editor and decides when values move between it and the
 * record. On showing, both load the record and then fit the window, because the fit uses the
 * height that the load has just worked out. An editor change is saved, loaded back and then
 * reported, except while the dialog runs modally. CTempVerlaufDlg, the one forced to float, stops
 * at a failed save and saves once more when it hides.
 */
#include "CTempVerlaufDlg.h"
#include "RQOperatingTempDlg.h"

#include "ControlIds.h"
#include "DataChanges.h"
#include "ScaleHelper.h"

#include <cmath>

namespace {

int Scaled(int pixels)
{
    // Rounds to the nearest pixel: at a factor of 1.25, 318 gives 397.5 and so 398.
    return int(std::floor(pixels * ScaleHelper().GetFactor() + 0.5));
}

/// The modal case: the caller, whose window is disabled meanwhile, looks at the value itself.
bool RunsModally(const QWidget& dialog)
{
    const QWidget* parent = dialog.parentWidget();
    return (parent && !parent->isEnabled()) || dialog.isModal();
}

} // namespace

RQOperatingTempDlg::RQOperatingTempDlg(QWidget* parent) : SetpointDialog(kSetpointDialogTemplate, parent)
{
    m_preferredClientWidth = Scaled(804);
    m_preferredClientHeight = Scaled(318);
    m_minimumWidth = Scaled(766);
    m_minimumHeight = Scaled(280);
}

bool RQOperatingTempDlg::OnInitDialog()
{
    CreateEditor();
    const bool result = SetpointDialog::OnInitDialog();
    SetHelpIds(*this, kSetpointDialogHelp);
    return result;
}

void RQOperatingTempDlg::FitToClientSize()
{
    // Docking can change while the dialog lives, so the height is chosen again at each fit.
    m_preferredClientHeight = Scaled(IsDocked() ? 418 : 548);
    SetpointDialog::FitToClientSize();
}

void RQOperatingTempDlg::OnShowWindow(bool shown)
{
    SetpointDialog::OnShowWindow(shown);
    if (shown) {
        UpdateData(false);
        OnFitRequest();
    }
}

void RQOperatingTempDlg::OnEditorChanged()
{
    if (UpdateData(true))
        UpdateData(false);
    if (!RunsModally(*this))
        NotifyDataModified(GetData(), this, true);
}

CTempVerlaufDlg::CTempVerlaufDlg(QWidget* parent) : SetpointDialog(kModalSetpointDialogTemplate, parent)
{
    m_forceFloating = true;
    m_preferredClientWidth = Scaled(804);
    m_preferredClientHeight = Scaled(312);
    m_minimumWidth = Scaled(800);
    m_minimumHeight = Scaled(280);
}

bool CTempVerlaufDlg::OnInitDialog()
{
    const bool result = SetpointDialog::OnInitDialog();
    CreateEditor();
    return result;
}

void CTempVerlaufDlg::OnShowWindow(bool shown)
{
    SetpointDialog::OnShowWindow(shown);
    if (shown) {
        UpdateData(false);
        OnFitRequest();
    } else {
        // Takes in a curve edit that still waits for its rest, before the last save.
        m_editor.Commit();
        UpdateData(true);
    }
}

void CTempVerlaufDlg::OnEditorChanged()
{
    if (!UpdateData(true))
        return;
    UpdateData(false);
    if (!RunsModally(*this))
        NotifyDataModified(GetData(), this, true);
}
