#pragma once
// The page of a room: its section drawn with people, lamps, machines, window and air flow, whose
// regions open the room's tool dialogs. The page holds the dialogs in a table by command (index =
// command - 1300), hands each the room's record, keeps at most one open while they are docked, shows
// the room's inputs in the buttons' captions and hints, and builds the room's result summary, which
// the host shows under the page.

#include "CNavPageFramework.h"
#include "RoomDialogSlots.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CModelessBaseDlg;
class KXGebDaten;
class KXRaumDaten;

/// The page's form template and its hidden controls.
inline constexpr int kRoomPageTemplate = 12005;
inline constexpr int kSetpointText = 1100;
inline constexpr int kSetpointButton = 1101;
inline constexpr int kCtfTestButton = 1178;

/// The room's result summary: the room list (name and the load components at the peak hour) and
/// the result list (cooling, latent and heating results, temperatures). A line "label \t value"
/// is aligned at the tab by the host's display; an empty line separates groups.
struct RoomSummary
{
    std::vector<std::string> roomLines;
    std::vector<std::string> resultLines;
};

/// Builds the summary of a room record (its results, the room element's texts and the project's
/// design day); false when nothing is to be shown to the host (no project record).
bool BuildRoomSummary(const KXRaumDaten& room, const CProElement* element, const KXGebDaten* building,
                      RoomSummary& summary);

class KXRaumPage : public CNavPageFramework
{
    Q_OBJECT

public:
    /// With the module's tool dialogs.
    KXRaumPage();
    /// With the dialogs of the given slots (tests bring their own).
    explicit KXRaumPage(const RoomDialogSlots& table);
    ~KXRaumPage() override;

    void OnInitialUpdate() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool ShowMessageEntry(const MessageEntry& entry) override;
    QString GetSummaryText() const override;

    void Recalculate() override;
    void BuildButtonTexts() override;
    void UpdateResultText() override;
    bool IsAnySubDialogVisible() const override;
    void OnCommand(int commandId) override;
    void OnDockedChanged() override;

    /// A tool command 1300 … 1312: toggles the command's dialog and closes the others while docked.
    void OnToolCommand(int commandId);
    /// Hides every dialog but the given one, while docked.
    void HideOtherDialogs(const CModelessBaseDlg* keep);
    /// The dialog of a command; null for a command without one.
    CModelessBaseDlg* GetDialog(int commandId) const;
    /// The faces dialog when it has a window, else null.
    CModelessBaseDlg* GetFacesDlg() const;
    /// Runs the self-test of the transfer functions; a failure is shown.
    void OnCtfUnitTest();

    KXRaumDaten* GetRoomRecord() const { return m_room; }
    CProElement* GetRoomElement() const { return m_roomElement; }
    const RoomSummary& GetSummary() const { return m_summary; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FindRoom();
    void OnShowWindow(bool shown);
    template <class Visit> void ForEachDialog(Visit visit) const;
    void BuildLoadTexts(emfbutton& button, int loadType);
    void BuildInfiltrationTexts(emfbutton& button);
    void BuildFacesTexts(emfbutton& button);
    void BuildSetpointTexts(emfbutton& button);
    void BuildUsageTexts(emfbutton& button);
    void BuildMethodTexts(emfbutton& button);

    std::vector<std::unique_ptr<CModelessBaseDlg>> m_owned; ///< in the order of construction
    std::array<CModelessBaseDlg*, kToolSlotCount> m_dialogs{};
    KXRaumDaten* m_room = nullptr;
    CProElement* m_roomElement = nullptr;
    std::string m_setpointText;
    RoomSummary m_summary;
};
