#pragma once
// The modal set-point dialog of one air flow's supply temperature or of the temperature behind one
// component. It always floats; the caller compares the temperature with its copy afterwards.

#include "SetpointDialog.h"

class CTempVerlaufDlg : public SetpointDialog
{
    Q_OBJECT

public:
    explicit CTempVerlaufDlg(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void OnEditorChanged() override;

protected:
    int Inset() const override { return 7; }
    bool ShowsCloseButton() const override { return true; }
};
