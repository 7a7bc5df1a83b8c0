#pragma once
// The page of a room: its section drawn with people, lamps, machines, window and air flow, whose
// regions open the room's tool dialogs, visited in the order of their commands. The page hands each
// the room's record, shows the room's inputs in the buttons' captions and hints, and builds the
// room's result summary, which the host shows under the page.

#include "PageSummary.h"
#include "RoomDialogSlots.h"
#include "ToolDialogPage.h"

#include <string>

class KXGebDaten;
class KXRaumDaten;

/// The page's form template and its hidden controls.
inline constexpr int kRoomPageTemplate = 12005;
inline constexpr int kSetpointText = 1100;
inline constexpr int kSetpointButton = 1101;
inline constexpr int kCtfTestButton = 1178;

/// The room's result summary: the room list (name and the load components at the peak hour) and
/// the result list (cooling, latent and heating results, temperatures).
using RoomSummary = PageSummary;

/// Builds the summary of a room record (its results, the room element's texts and the project's
/// design day); false when nothing is to be shown to the host (no project record).
bool BuildRoomSummary(const KXRaumDaten& room, const CProElement* element, const KXGebDaten* building,
                      RoomSummary& summary);

class KXRaumPage : public ToolDialogPage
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
    /// While the faces list is open, the host's commands of the list (the construction and the
    /// variable of its current cell, measures, the room's geometry) go to it.
    bool OnHostCommand(int commandId) override;
    QString GetSummaryText() const override;

    void Recalculate() override;
    void BuildButtonTexts() override;
    void UpdateResultText() override;
    void OnCommand(int commandId) override;

    /// The faces dialog when it has a window, else null.
    CModelessBaseDlg* GetFacesDlg() const;
    /// Runs the self-test of the transfer functions; a failure is shown.
    void OnCtfUnitTest();

    KXRaumDaten* GetRoomRecord() const { return m_room; }
    CProElement* GetRoomElement() const { return m_roomElement; }
    const RoomSummary& GetSummary() const { return m_summary; }

private:
    void FindRoom();
    void BuildLoadTexts(emfbutton& button, int loadType);
    template <int loadType> void BuildLoadTextsOf(emfbutton& button) { BuildLoadTexts(button, loadType); }
    void BuildInfiltrationTexts(emfbutton& button);
    void BuildFacesTexts(emfbutton& button);
    void BuildSetpointTexts(emfbutton& button);
    void BuildUsageTexts(emfbutton& button);
    void BuildMethodTexts(emfbutton& button);

    KXRaumDaten* m_room = nullptr;
    CProElement* m_roomElement = nullptr;
    std::string m_setpointText;
    RoomSummary m_summary;
};
