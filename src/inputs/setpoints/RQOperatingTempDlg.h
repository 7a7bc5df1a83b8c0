#pragma once
// The set temperatures of the project, a level or a room: the tool dialog of their pages.

#include "SetpointDialog.h"

class RQOperatingTempDlg : public SetpointDialog
{
    Q_OBJECT

public:
    explicit RQOperatingTempDlg(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void FitToClientSize() override;
    int GetPlacementKey() const override { return kSetpointDialogHelp; }
    void OnShowWindow(bool shown) override;
    /// A committed change: the values again, and the owner page told unless a modal caller waits.
    void OnEditorChanged() override;

protected:
    int Inset() const override { return 11; }
};
