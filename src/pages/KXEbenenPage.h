#pragma once
// The page of a building section, a storey or a dwelling: the building cut open with one storey
// lit, whose regions open the level's set temperatures, usage profile, results and configuration as
// tool dialogs. The page shows the level's settings in the buttons' captions and hints and builds
// the level's result summary, summed over its rooms. One class serves the three levels; each level
// registers its own class below, so that the host knows a page class per level.

#include "LevelDialogSlots.h"
#include "LevelPageTemplate.h"
#include "PageSummary.h"
#include "ToolDialogPage.h"

class KXZoneDaten;

class KXEbenenPage : public ToolDialogPage
{
    Q_OBJECT

public:
    /// With the module's dialogs.
    KXEbenenPage();
    /// With the given dialogs (tests bring their own).
    explicit KXEbenenPage(const LevelDialogSlots& table);
    ~KXEbenenPage() override;

    void OnInitialUpdate() override;
    void DoDataExchange(DataExchange& exchange) override;
    QString GetSummaryText() const override { return SummaryText(m_summary); }

    void BuildButtonTexts() override;
    void UpdateResultText() override;
    void OnCommand(int commandId) override;

    KXZoneDaten* GetData() const { return m_pData; }
    const PageSummary& GetSummary() const { return m_summary; }

private:
    void FindLevel();
    void BuildSetpointTexts(emfbutton& button);
    void BuildUsageTexts(emfbutton& button);
    void BuildMethodTexts(emfbutton& button);

    KXZoneDaten* m_pData = nullptr;
    PageSummary m_summary;
};

class KXBauAbschnittsPage : public KXEbenenPage
{};

class KXGeschossPage : public KXEbenenPage
{};

class KXWohnungsPage : public KXEbenenPage
{};
