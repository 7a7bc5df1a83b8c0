#pragma once
// The page of the project: the building on its site under the sun, whose regions open the
// project-wide inputs. Set temperatures, shading, usage profile, results and calculation method are
// tool dialogs that the page owns and docks; the climate data and the room groups are modal. The
// page shows the project's inputs in the buttons' captions and hints, builds the project's result
// summary, opens the dialog that a message of topic 0 to 6 leads to, and in diagnostic mode offers
// the developer's tests.

#include "LevelDialogSlots.h"
#include "LevelPageTemplate.h"
#include "PageSummary.h"
#include "ToolDialogPage.h"

class KXGebDaten;

class KXProjectPage : public ToolDialogPage
{
    Q_OBJECT

public:
    /// With the module's dialogs.
    KXProjectPage();
    /// With the given dialogs (tests bring their own).
    KXProjectPage(const ProjectDialogSlots& table, const ProjectModalDialogs& modals);
    ~KXProjectPage() override;

    void OnInitialUpdate() override;
    void DoDataExchange(DataExchange& exchange) override;
    /// Topics 0 to 6: results, usage profile, set temperatures, configuration, climate, shading,
    /// room groups.
    bool ShowMessageEntry(const MessageEntry& entry) override;
    QString GetSummaryText() const override { return SummaryText(m_summary); }

    void BuildButtonTexts() override;
    void UpdateResultText() override;
    void OnCommand(int commandId) override;

    /// Command 1308: the climate dialog on a copy of the project's setting; OK stores the choice and
    /// recalculates.
    void OpenClimateDialog();
    /// Command 1313: the room groups and their loads.
    void OpenRoomGroupDialog();
    /// Button 1178 in diagnostic mode.
    void OnTests();
    /// Buttons 1179 and 1180.
    void OnNotYetAvailable();

    KXGebDaten* GetData() const { return m_pData; }
    const PageSummary& GetSummary() const { return m_summary; }

private:
    void BuildSetpointTexts(emfbutton& button);
    void BuildClimateTexts(emfbutton& button);
    void BuildShadingTexts(emfbutton& button);
    void BuildUsageTexts(emfbutton& button);
    void BuildMethodTexts(emfbutton& button);

    ProjectModalDialogs m_modals;
    KXGebDaten* m_pData = nullptr;
    PageSummary m_summary;
};
