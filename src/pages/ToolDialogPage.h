#pragma once
// A navigation page that owns tool dialogs: the room, project and level pages. It builds its dialogs
// from its table of slots, finds them by command (index = command - 1300), toggles them from its
// buttons, hands each the page's record, keeps at most one open while they are docked, closes them
// on a click into the page, takes them along when it is hidden and shown, and re-docks them when
// the check box 1066 changes.

#include "CNavPageFramework.h"
#include "DialogSlots.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class CProElex;
class KXGebDaten;

class ToolDialogPage : public CNavPageFramework
{
    Q_OBJECT

public:
    /// The order in which the operations visit the dialogs.
    enum class VisitOrder
    {
        AsBuilt,   ///< the table's order
        ByCommand, ///< by command id
    };

    ToolDialogPage(int templateId, std::span<const DialogSlot> table, VisitOrder order);
    ~ToolDialogPage() override;

    bool IsAnySubDialogVisible() const override;
    void OnDockedChanged() override;

    /// A tool command 1300 … 1312: toggles the command's dialog and closes the others while docked.
    void OnToolCommand(int commandId);
    /// Hides every dialog but the given one, while docked.
    void HideOtherDialogs(const CModelessBaseDlg* keep);
    /// The dialog of a command; null for a command without one.
    CModelessBaseDlg* GetDialog(int commandId) const;
    /// Opens the command's dialog unless it is open, and gives it the focus; null when the command
    /// has no dialog.
    CModelessBaseDlg* OpenAndFocus(int commandId);

protected:
    /// Hands the record to every dialog (null is ignored by them).
    void HandToDialogs(CProElex* record);
    template <class Visit> void ForEachDialog(Visit visit) const
    {
        for (CModelessBaseDlg* dialog : m_visitOrder)
            visit(*dialog);
    }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnShowWindow(bool shown);

    std::vector<std::unique_ptr<CModelessBaseDlg>> m_owned; ///< in the order of construction
    std::array<CModelessBaseDlg*, kToolSlotCount> m_dialogs{};
    std::vector<CModelessBaseDlg*> m_visitOrder;
};

/// Whether the dialog has a window that is visible.
bool IsShown(const CModelessBaseDlg& dialog);

/// The building record of the open project; null (reported) when no project is open or it has no
/// record.
KXGebDaten* OpenProjectBuilding();
