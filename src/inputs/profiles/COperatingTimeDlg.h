#pragma once
// The tool dialog that holds the usage-profile editor: docked or floating over the project, level or
// room page for their usage profiles (kind 1), and modal over the load lists and the calculation
// settings, which compare the profile afterwards.
//
//     COperatingTimeDlg editor(this);
//     editor.SetData(roomRecord);
//     editor.SetLoad(&load);
//     editor.Editor().SetProfileKind(ProfileKind::RoomLoad);
//     editor.RunModal();

#include "profiles/TimeProfilWnd.h"

#include "ModelessBaseDlg.h"

class COperatingTimeDlg : public CModelessBaseDlg
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12038;

    explicit COperatingTimeDlg(QWidget* parent = nullptr);

    /// The embedded editor; its kind is set before the window exists.
    TimeProfilWnd& Editor() { return *m_editor; }
    /// The load whose usage profile is edited.
    void SetLoad(CInternalLoad* load) { m_editor->SetLoad(load); }
    /// Runs the dialog modally, floating with caption and close button, and without a stored place.
    int RunModal();

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void FitToClientSize() override;
    /// Hiding loads the controls first, so that the editor reports a pending change.
    void ShowDlg(ShowCommand command) override;
    void OnShowWindow(bool shown) override;
    void OnSize(int width, int height) override;
    /// The editor's report: the project is modified and recalculated, the page refreshed, and
    /// the controls follow.
    void OnProfileChanged(QWidget* focus);

protected:
    void BuildControls() override;
    bool event(QEvent* event) override;

private:
    TimeProfilWnd* m_editor; ///< a child of this dialog
};
