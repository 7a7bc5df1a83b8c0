/*
 * Moves temperature limits between the controls, the working copies of two curve editors and the
 * temperature objects that SetpointAccess finds for the record or load. A load points m_upper and
 * m_lower at those objects, so later writes through them change the stored data directly. Handlers
 * mostly save with Exchange(true), change the target, load back with Exchange(false) and then
 * report. Curve edits instead start a polling timer with a snapshot of the old values, and Commit
 * compares against it. After a change the two limits are put in order, and a room's design
 * temperatures follow.
 */
#include "TempProfilWnd.h"

#include "CProElement.h"
#include "Checks.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "LimitOrder.h"
#include "ModuleTranslation.h"
#include "TemperatureExchange.h"
#include "elements/TemperatureVariables.h"
#include "loads/CInternalInfLoad.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kCommitPeriod = 1000; ///< ms between looks at the curves
constexpr int kCommitDelay = 300;   ///< ms the curves must rest before their edit is committed

// Equal values with different variables count as different, so that binding a field to a variable
// is still stored and reported.
bool SameTemperature(const CTemperatur& a, const CTemperatur& b)
{
    return a == b && a.GetVariable() == b.GetVariable();
}

} // namespace

TempProfilWnd::TempProfilWnd(QWidget* parent)
    : CDialog(kSetpointEditorTemplate, parent), m_upperCurve(this), m_lowerCurve(this)
{
    setWindowFlags(Qt::Widget);
    // A click on the editor's empty area takes the focus, so a field being typed in is left.
    setFocusPolicy(Qt::ClickFocus);
    m_commitTimer.setInterval(kCommitPeriod);
    connect(&m_commitTimer, &QTimer::timeout, this, &TempProfilWnd::OnCommitTimer);
}

const CTranslationModule& TempProfilWnd::Translations() const
{
    return ModuleTranslation();
}

bool TempProfilWnd::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    SetHelpIds(*this, kSetpointEditorTemplate);
    m_source = SetpointAccess(m_record, m_load).ReadSource();
    return result;
}

// Saving asks the curves first, because StoreTargets compares their working copies with the
// targets. Loading runs the other way round: LoadTargets hands out new working copies, which the
// curves then show. Without a window there is nothing to exchange, which counts as success.
bool TempProfilWnd::Exchange(bool save)
{
    if (!HasWindow())
        return true;
    // A curve hidden because its limit is not extended is skipped, so text left in it cannot fail
    // the save.
    if (save)
        for (TempVerlaufWnd* curve : {&m_upperCurve, &m_lowerCurve})
            if (curve->HasWindow() && !curve->isHidden() && !curve->UpdateData(true))
                return false;
    if (!UpdateData(save))
        return false;
    if (!save)
        for (TempVerlaufWnd* curve : {&m_upperCurve, &m_lowerCurve})
            if (curve->HasWindow())
                curve->UpdateData(false);
    return true;
}

// Needs a record. The pointers taken here stay in use until the next load, which fetches them
// again.
void TempProfilWnd::LoadTargets(SetpointAccess& access)
{
    m_upper = access.UpperTarget(m_source);
    m_lower = access.LowerTarget();
    m_editableBelow = access.IsEditableBelow();
    m_lowerActive = access.IsLowerActive();
    m_upperExtended = access.IsUpperExtended(m_source);
    m_lowerExtended = access.IsLowerExtended();
    for (auto [target, curve, constant] : {std::tuple{m_upper, &m_upperCurve, &m_upperConstant},
                                           std::tuple{m_lower, &m_lowerCurve, &m_lowerConstant}})
        if (target) {
            curve->SetWorkingCopy(*target);
            // Where the target yields no constant, the field shows the value of hour 0 instead.
            if (!target->GetConstantUnit(*constant))
                *constant = target->GetHourValue(0);
        }
    // With the room as source, its design temperatures replace the constants just read;
    // WriteRoomDesignTemperatures is the way back.
    if (Raum* room = access.DesignRoom(); room && m_source == int(SettingSource::Room)) {
        m_upperConstant = room->CoolingDesignTemperature();
        m_lowerConstant = room->HeatingDesignTemperature();
    }
}

void TempProfilWnd::DoDataExchange(DataExchange& exchange)
{
    CDialog::DoDataExchange(exchange);
    if (exchange.IsLoading()) {
        SetpointAccess access(m_record, m_load);
        m_source = access.ReadSource();
        if (m_record)
            LoadTargets(access);
        else
            m_upper = m_lower = nullptr;
        SelectSource();
        UpdateLimitTexts();
        UpdateEnableState();
        UpdateVisibility();
    }
    // From here on both directions share the lines: a load shows the members set above, a save
    // fills them from the controls. The two constants reach only the members here;
    // OnConstantEditLeft carries them into the targets.
    exchange.Check(kLowerActiveBox, m_lowerActive);
    exchange.Check(kUpperExtendedBox, m_upperExtended);
    exchange.Check(kLowerExtendedBox, m_lowerExtended);
    ExchangeTemperature(exchange, kUpperEdit, m_upperConstant, CurrentDocument());
    ExchangeTemperature(exchange, kLowerEdit, m_lowerConstant, CurrentDocument());
    exchange.Check(kEditableBelowBox, m_editableBelow);
    if (exchange.IsSaving())
        exchange.Defer([this] { StoreTargets(); });
    BuildPresets();
}

// Each target is compared before it is overwritten, so that the limits are put in order only after
// a real change. A lower curve that is not extended is ignored and leaves its constant alone.
void TempProfilWnd::StoreTargets()
{
    SetpointAccess access(m_record, m_load);
    access.WriteEditableBelow(m_editableBelow);
    access.SetLowerActive(m_lowerActive);
    const bool upperChanged = m_upper && m_upperCurve.WorkingCopy() != *m_upper;
    if (upperChanged)
        *m_upper = m_upperCurve.WorkingCopy();
    const bool lowerChanged = m_lower && m_lowerExtended && m_lowerCurve.WorkingCopy() != *m_lower;
    if (lowerChanged)
        *m_lower = m_lowerCurve.WorkingCopy();
    // If both curves changed, the upper one is passed on as the edited limit.
    if (upperChanged || lowerChanged)
        KeepLimitsOrdered(upperChanged);
    UpdateLimitTexts();
    UpdateEnableState();
    UpdateVisibility();
}

void TempProfilWnd::KeepLimitsOrdered(bool upperChanged)
{
    if (!m_upper || !m_lower)
        return;
    // The leading :: reaches the free function, which the member of the same name hides. Its
    // result tells whose constant was moved, and that field is read again below.
    const MovedConstant moved =
        ::KeepLimitsOrdered({*m_upper, m_upperExtended}, {*m_lower, m_lowerExtended}, upperChanged);
    if (moved == MovedConstant::None)
        return;
    if (moved == MovedConstant::Upper)
        m_upper->GetConstantUnit(m_upperConstant);
    else
        m_lower->GetConstantUnit(m_lowerConstant);
    WriteRoomDesignTemperatures();
}

// LoadTargets takes the fields from the room when the room is the source, so a constant not
// written here would be replaced by the old one at the next load.
void TempProfilWnd::WriteRoomDesignTemperatures()
{
    Raum* room = SetpointAccess(m_record, m_load).DesignRoom();
    if (!room || m_source != int(SettingSource::Room))
        return;
    room->CoolingDesignTemperature() = m_upperConstant;
    room->HeatingDesignTemperature() = m_lowerConstant;
}

// Also called when nothing was typed, as FinishEdits does for both fields: an unchanged value
// returns true without a report.
bool TempProfilWnd::OnConstantEditLeft(bool upper)
{
    CTemperatur& field = upper ? m_upperConstant : m_lowerConstant;
    // A copy, because Exchange(true) overwrites the field that the reference names.
    const CTemperatur old = field;
    if (!Exchange(true))
        return false;
    if (SameTemperature(old, field))
        return true;
    if (temperature* target = upper ? m_upper : m_lower)
        target->SetConstantFromUnit(field);
    KeepLimitsOrdered(upper);
    // KeepLimitsOrdered writes the room's values only when it moved a limit; this covers the other
    // changes. The comparison is repeated because the ordering may have set this very field back.
    if (!SameTemperature(old, field))
        WriteRoomDesignTemperatures();
    Exchange(false);
    ReportChange();
    return true;
}

void TempProfilWnd::OnUpperExtendedClicked()
{
    if (!Exchange(true))
        return;
    SetpointAccess(m_record, m_load).SetUpperExtended(m_source, m_upperExtended);
    // Loads once so that m_upper and the constant match the new state, then fills the curve flat
    // and loads again to show it. A constant of 23 gives 24 hours of 23.
    Exchange(false);
    if (m_upperExtended && m_upper) {
        m_upper->SetAllHours(float(m_upperConstant.GetCelsius()));
        Exchange(false);
    }
    ReportChange();
    RequestFit();
}

void TempProfilWnd::OnLowerExtendedClicked()
{
    // A load or a component has a single temperature, so there is no lower limit to extend.
    if (!Exchange(true) || m_load || SetpointAccess(m_record, m_load).IsComponent())
        return;
    SetpointAccess(m_record, m_load).SetLowerExtended(m_lowerExtended);
    Exchange(false);
    if (m_lowerExtended && m_lower) {
        m_lower->SetAllHours(float(m_lowerConstant.GetCelsius()));
        Exchange(false);
    }
    ReportChange();
    RequestFit();
}

// Copies the temperatures themselves: the targets are changed in place, so kept pointers would
// show no difference later.
TempProfilWnd::Snapshot TempProfilWnd::TakeSnapshot() const
{
    Snapshot snapshot;
    if (m_upper)
        snapshot.upper = *m_upper;
    if (m_lower)
        snapshot.lower = *m_lower;
    snapshot.lowerActive = m_lowerActive;
    snapshot.editableBelow = m_editableBelow;
    snapshot.source = m_source;
    return snapshot;
}

// A target that appeared or vanished counts as a difference. Flags and source are not looked at;
// callers that care compare them themselves.
bool TempProfilWnd::DiffersFrom(const Snapshot& snapshot) const
{
    const auto differs = [](const temperature* target, const std::optional<temperature>& before) {
        return bool(target) != before.has_value() || (target && *target != *before);
    };
    return differs(m_upper, snapshot.upper) || differs(m_lower, snapshot.lower);
}

void TempProfilWnd::OnFlagClicked()
{
    const Snapshot before = TakeSnapshot();
    if (!Exchange(true))
        return;
    Exchange(false);
    // The editable flag is stored too: a change of it alone marks the project modified as well.
    if (DiffersFrom(before) || before.lowerActive != m_lowerActive || before.editableBelow != m_editableBelow)
        ReportChange();
}

void TempProfilWnd::OnSourceSelected()
{
    const Snapshot before = TakeSnapshot();
    // Saves under the old source first, so that pending input does not land in the targets of the
    // new one.
    if (!Exchange(true))
        return;
    QComboBox* list = Combo(kSourceList);
    if (list && list->currentIndex() >= 0) {
        const int chosen = list->currentData().toInt();
        if (chosen != m_source) {
            m_source = chosen;
            SetpointAccess(m_record, m_load).WriteSource(chosen);
        }
    }
    // Reads m_source back from the record, so the test below sees the source that is really in
    // force.
    Exchange(false);
    // A new source is a change of the record even where its values equal the old ones.
    if (DiffersFrom(before) || before.source != m_source) {
        ReportChange();
        RequestFit();
    }
}

void TempProfilWnd::OnPresetSelected()
{
    QComboBox* list = Combo(kPresetList);
    const int index = list ? list->currentIndex() : -1;
    // Entry 0 is the prompt, so entry 1 stands for m_presets[0].
    if (!m_upper || index < 1 || index > int(m_presets.size()))
        return;
    const temperature before = *m_upper;
    *m_upper = m_presets[std::size_t(index - 1)];
    // Gives the curve the new hours as its working copy; otherwise the next save would find the
    // copy different and write the old hours back.
    Exchange(false);
    if (*m_upper != before)
        ReportChange();
}

void TempProfilWnd::OnPickVariable(int focusId)
{
    if (!Exchange(true))
        return;
    const CTemperatur upperBefore = m_upperConstant, lowerBefore = m_lowerConstant;
    const bool upper = focusId == kUpperEdit || focusId == kUpperPick;
    const bool lower = focusId == kLowerEdit || focusId == kLowerPick;
    temperature* target = upper ? m_upper : lower ? m_lower : nullptr;
    if (target) {
        CTemperatur& field = upper ? m_upperConstant : m_lowerConstant;
        const CTemperatur old = field;
        if (!PickTemperatureVariable(field, CurrentDocument()).empty()) {
            target->SetConstantFromUnit(field);
            KeepLimitsOrdered(upper);
            if (!SameTemperature(old, field))
                WriteRoomDesignTemperatures();
        }
        // Runs even when no variable was picked.
        target->ClampToBounds();
    }
    Exchange(false);
    // Both constants are compared, since ordering the limits may have moved the one that was not
    // picked.
    if (!SameTemperature(upperBefore, m_upperConstant) || !SameTemperature(lowerBefore, m_lowerConstant))
        ReportChange();
}

// Only the first edit of a series takes the snapshot, so the commit compares with the state before
// all of them. Each edit restarts the rest time.
void TempProfilWnd::StartCommitTimer()
{
    if (!m_commitTimer.isActive()) {
        m_pending = TakeSnapshot();
        m_commitTimer.start();
    }
    m_sinceChange.restart();
}

void TempProfilWnd::OnCommitTimer()
{
    // The rest is checked only at a tick: an edit 200 ms before one waits for the next, a second
    // later.
    if (m_sinceChange.elapsed() > kCommitDelay)
        Commit();
}

// The running timer is itself the mark of a pending edit, so a call without one does nothing.
void TempProfilWnd::Commit()
{
    if (!m_commitTimer.isActive())
        return;
    if (Exchange(true))
        Exchange(false);
    // Must stop before the report: an owner that reloads in answer calls Commit again, which then
    // returns at once. A change signalled during the exchanges above finds the timer still running
    // and leaves m_pending alone.
    m_commitTimer.stop();
    if (DiffersFrom(m_pending))
        ReportChange();
}

namespace {

// Qt sets the modified mark when the user edits and clears it on setText, so loaded values do not
// count.
bool HoldsTypedText(const QWidget& window)
{
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (edit->isModified())
            return true;
    return false;
}

} // namespace

// Band fields go first because taking them may start the commit timer, and Commit comes last to
// end it. The first failed check stops the sequence and leaves the rest as it is.
bool TempProfilWnd::FinishEdits()
{
    for (TempVerlaufWnd* curve : {&m_upperCurve, &m_lowerCurve})
        if (curve->HasWindow() && curve->isVisible() && HoldsTypedText(*curve) && !curve->OnBandEditLeft())
            return false;
    if (!OnConstantEditLeft(true) || !OnConstantEditLeft(false))
        return false;
    Commit();
    return true;
}

bool TempProfilWnd::HasTypedLimit() const
{
    return HoldsTypedText(*this); // the curves' band fields too
}

void TempProfilWnd::ReportChange()
{
    if (SetpointEditorOwner* owner = FindEditorOwner(*this))
        owner->OnEditorChanged();
    else
        NotifyDataModified(m_record, this, true);
}

void TempProfilWnd::RequestFit()
{
    if (SetpointEditorOwner* owner = FindEditorOwner(*this))
        owner->OnFitRequest();
}

// The lists must be filled before the load, which selects the entry of the present source. The
// closing OnSourceSelected then finds that entry and reports only if something differs.
void TempProfilWnd::showEvent(QShowEvent* event)
{
    CDialog::showEvent(event);
    BuildPresets();
    BuildSourceList();
    Exchange(false);
    OnSourceSelected();
}

void TempProfilWnd::hideEvent(QHideEvent* event)
{
    // Storing here does not hide a curve edit from Commit, which compares with the snapshot taken
    // before the edit.
    if (Exchange(true))
        Exchange(false);
    Commit();
    CDialog::hideEvent(event);
}

// Returning true swallows the event, so the field itself does not see a key handled here.
bool TempProfilWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
        if (HandleEditKey(ControlId(*edit), event))
            return true;
    return CDialog::eventFilter(watched, event);
}

bool TempProfilWnd::HandleEditKey(int id, QEvent* event)
{
    return HandleTemperatureFieldEvent(*this, event,
                                       {[&] { OnConstantEditLeft(id == kUpperEdit); },
                                        [&] { OnPickVariable(id); }, [&](bool save) { Exchange(save); }});
}
