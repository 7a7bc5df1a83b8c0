#pragma once
// What the two set-point dialogs share: the embedded set-point editor, a close button, the exchange
// that hands the editor the dialog's record, and the fitting of the window to the editor's height.
//
// A curve edit that awaits its commit is committed to the record it was made on before the dialog
// hides or takes another record.

#include "ModelessBaseDlg.h"
#include "SetpointControls.h"
#include "TempProfilWnd.h"

class SetpointDialog : public CModelessBaseDlg, public SetpointEditorOwner
{
    Q_OBJECT

public:
    SetpointDialog(int templateId, QWidget* parent);

    TempProfilWnd& Editor() { return m_editor; }

    void SetData(CProElex* record) override;
    /// Hiding first finishes a typed limit and commits a pending curve edit, so that both reach the
    /// record they were made on; a failed check keeps the dialog open.
    void ShowDlg(ShowCommand command) override;
    void DoDataExchange(DataExchange& exchange) override;
    void OnSize(int width, int height) override;
    /// The editor asks for the window to fit its height: at least the minimum size.
    void OnFitRequest() override;

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    /// The inset of the editor from the client edge, pixels before scaling.
    virtual int Inset() const = 0;
    /// The close button shows below the editor.
    virtual bool ShowsCloseButton() const { return !IsDocked(); }
    void CreateEditor();

    TempProfilWnd m_editor;
};
