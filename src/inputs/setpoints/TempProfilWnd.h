#pragma once
// The set-point editor: a pair of temperature limits (the cooling set point above, the heating set
// point below) of the project or a level, or one temperature: an air flow's supply temperature or
// the temperature behind a component. Each limit is a constant or, extended, 24 hours edited in an
// embedded curve editor; a source list names the level the setting comes from.
//
// Edits of the fields, boxes and lists are written and reported at once; curve edits are committed
// when the curves have rested for 300 ms, when the editor hides, or before it edits another record.
// A report goes to the window that holds the editor (SetpointEditorOwner), else to NotifyDataModified.

#include "CDialog.h"
#include "CTemperatur.h"
#include "SetpointAccess.h"
#include "SetpointControls.h"
#include "TempVerlaufWnd.h"

#include <QElapsedTimer>
#include <QTimer>

#include <optional>
#include <vector>

class CInternalInfLoad;
class CProElex;
class QComboBox;

class TempProfilWnd : public CDialog, public SetpointEditorOwner
{
    Q_OBJECT

public:
    explicit TempProfilWnd(QWidget* parent = nullptr);

    void SetRecord(CProElex* record) { m_record = record; }
    CProElex* GetRecord() const { return m_record; }
    void SetLoad(CInternalInfLoad* load) { m_load = load; }
    TempVerlaufWnd& UpperCurve() { return m_upperCurve; }
    TempVerlaufWnd& LowerCurve() { return m_lowerCurve; }
    /// The height the editor needs at its present content; -1 until laid out.
    int NeededHeight() const { return m_neededHeight; }

    /// One exchange of the editor and its curve editors: save = controls to targets.
    bool Exchange(bool save);
    /// Writes a curve edit that awaits its commit into the targets and reports it.
    void Commit();
    /// Stores a limit or band typed into a field that still has the focus and commits a curve edit;
    /// false when a check failed.
    bool FinishEdits();
    /// Whether a limit or band field holds text that the user typed and that was not taken yet.
    bool HasTypedLimit() const;
    bool IsCommitPending() const { return m_commitTimer.isActive(); }

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    /// A curve editor changed its working copy: the commit waits for the curves to rest.
    void OnEditorChanged() override { StartCommitTimer(); }

    /// A constant field left: its value into the target. False when its check failed.
    bool OnConstantEditLeft(bool upper);
    void OnUpperExtendedClicked();
    void OnLowerExtendedClicked();
    void OnFlagClicked();
    void OnSourceSelected();
    void OnPresetSelected();
    void OnPickVariable(int focusId);
    void StartCommitTimer();

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Snapshot
    {
        std::optional<temperature> upper, lower;
        bool lowerActive = false;
        bool editableBelow = false;
        int source = 0;
    };

    // Building and showing (TempProfilWndLayout.cpp).
    QLayout* BuildLimitRow(int editId, int pickId, int unitId);
    void ConnectControls();
    void BuildSourceList();
    void BuildPresets();
    void UpdateLimitTexts();
    void UpdateEnableState();
    void UpdateVisibility();
    void SelectSource();
    QComboBox* Combo(int id) const;

    void LoadTargets(SetpointAccess& access);
    void StoreTargets();
    void KeepLimitsOrdered(bool upperChanged);
    void WriteRoomDesignTemperatures();
    Snapshot TakeSnapshot() const;
    bool DiffersFrom(const Snapshot& snapshot) const;
    void ReportChange();
    void RequestFit();
    void OnCommitTimer();
    bool HandleEditKey(int id, QEvent* event);

    CProElex* m_record = nullptr;
    CInternalInfLoad* m_load = nullptr;
    temperature* m_upper = nullptr;
    temperature* m_lower = nullptr;
    int m_source = 0;
    bool m_upperExtended = false;
    bool m_lowerExtended = false;
    bool m_lowerActive = false;
    bool m_editableBelow = false;
    CTemperatur m_upperConstant{23.0};
    CTemperatur m_lowerConstant{19.0};
    TempVerlaufWnd m_upperCurve;
    TempVerlaufWnd m_lowerCurve;
    std::vector<temperature> m_presets;
    Snapshot m_pending; ///< the targets before the first curve edit since the last commit
    QTimer m_commitTimer;
    QElapsedTimer m_sinceChange;
    int m_neededHeight = -1;
};
