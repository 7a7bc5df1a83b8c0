/*
 * Runs the project's page: its buttons open either tool dialogs, which the base class manages, or
 * modal dialogs, which come as functions in m_modals and may be absent. A loading exchange sets
 * m_pData, passes it to the tool dialogs and rebuilds the summary. Messages from the host's list
 * are translated from topic to command and then take the same ways as a click.
 */
#include "KXProjectPage.h"

#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModelessBaseDlg.h"
#include "QnHost.h"
#include "UserDialogs.h"
#include "climate/ClimateData.h"
#include "elements/ModuleFolders.h"
#include "records/KXGebDaten.h"
#include "settings/KXAusPageInfo.h"

#include <QPushButton>

namespace {

/// The dialog that a message of the host's list leads to, by the message's topic.
struct TopicCommand
{
    int topic;
    int commandId;
};

constexpr TopicCommand kTopicCommands[] = {
    {0, kResultsCommand}, {1, kUsageProfileCommand}, {2, kSetpointsCommand},  {3, kMethodCommand},
    {4, kClimateCommand}, {5, kShadingCommand},      {6, kAssignmentCommand},
};

int CommandOfTopic(int topic)
{
    // An unlisted topic gives 0, which lies outside the tool commands: topic 4 leads to 1308,
    // topic 7 to 0.
    for (const TopicCommand& entry : kTopicCommands)
        if (entry.topic == topic)
            return entry.commandId;
    return 0;
}

} // namespace

KXProjectPage::KXProjectPage() : KXProjectPage(ProjectDialogTable(), ProjectModalDialogTable()) {}

KXProjectPage::KXProjectPage(const ProjectDialogSlots& table, const ProjectModalDialogs& modals)
    : ToolDialogPage(kLevelPageTemplate, table, VisitOrder::AsBuilt), m_modals(modals)
{
    QPushButton& tests = AddTemplateButtons(*this);
    connect(&tests, &QPushButton::clicked, this, [this] { OnTests(); });
    // The casts rely on AddTemplateButtons having created these buttons just above.
    for (const int id : {kDetailedTestsButton, kAssignmentToolButton})
        connect(static_cast<QPushButton*>(GetDlgItem(id)), &QPushButton::clicked, this,
                [this] { OnNotYetAvailable(); });
}

KXProjectPage::~KXProjectPage() = default;

void KXProjectPage::OnInitialUpdate()
{
    CTevformView::OnInitialUpdate();
    const std::filesystem::path folder = GetSupportFolder();
    SetInterface(folder / "ProjectPage.emf", folder / "ProjectPage-Clickmap.emf");
    // m_pData comes from a loading exchange; while it is null the page counts as not diagnostic
    // and the tests button stays hidden.
    const bool diagnostic = m_pData && m_pData->m_diagnostic;
    auto& tests = static_cast<QPushButton&>(*GetDlgItem(kTestsButton));
    if (diagnostic) {
        tests.setText(QStringLiteral("Tests/Unittests"));
        tests.setGeometry(QRect(QPoint(4, 4), tests.sizeHint()));
    }
    ShowDlgItem(this, kTestsButton, diagnostic);
    ShowDlgItem(this, kDetailedTestsButton, false);
    ShowDlgItem(this, kAssignmentToolButton, false);
    SetHelpIds(*this, kLevelPageTemplate);
}

void KXProjectPage::DoDataExchange(DataExchange& exchange)
{
    KXGebDaten* building = OpenProjectBuilding();
    if (exchange.IsLoading()) {
        m_pData = building;
        HandToDialogs(m_pData);
        UpdateResultText();
        update();
    }
    CNavPageFramework::DoDataExchange(exchange);
}

void KXProjectPage::OnCommand(int commandId)
{
    // The climate command 1308 lies within the tool range 1300 to 1312, so it must be tested
    // before IsToolCommand; 1313 lies just outside that range.
    if (commandId == kClimateCommand)
        OpenClimateDialog();
    else if (commandId == kAssignmentCommand)
        OpenRoomGroupDialog();
    else if (IsToolCommand(commandId))
        OnToolCommand(commandId);
    update();
}

bool KXProjectPage::ShowMessageEntry(const MessageEntry& entry)
{
    const auto* info = dynamic_cast<const KXAusPageInfo*>(entry.info.get());
    const int commandId = info ? CommandOfTopic(int(info->GetTopic())) : 0;
    // A topic counts as modal only when its dialog function is present.
    const bool modal = (commandId == kClimateCommand && m_modals.editClimate) ||
                       (commandId == kAssignmentCommand && m_modals.roomGroups);
    if (modal) // runs at once
        OnCommand(commandId);
    // After a modal dialog the test ends here, so OpenAndFocus runs for the other commands alone.
    return modal || OpenAndFocus(commandId) != nullptr;
}

void KXProjectPage::OpenClimateDialog()
{
    if (!m_pData) {
        ReportNullPointer(m_pData);
        return;
    }
    if (!m_modals.editClimate)
        return;
    ClimateSetting setting = m_pData->GetClimateSetting();
    ClimateData data;
    // The dialog works on the local copy, so any result other than 1 leaves the record untouched
    // and starts no calculation.
    if (m_modals.editClimate(data, setting, window()) != 1)
        return;
    // The setting must be stored before the recalculation that uses it; the loading exchange
    // afterwards brings the new state to the page and its dialogs.
    m_pData->SetClimateSetting(setting);
    Recalculate();
    UpdateData(false);
    update();
}

void KXProjectPage::OpenRoomGroupDialog()
{
    if (!m_modals.roomGroups)
        return;
    m_modals.roomGroups(window());
    // Loads again whatever the dialog returned, since its result is not looked at.
    UpdateData(false);
}

void KXProjectPage::OnTests()
{
    if (m_modals.tests)
        m_modals.tests(window());
}

void KXProjectPage::OnNotYetAvailable()
{
    CurrentUserDialogs().ShowMessage("coolload", "Noch nichts hinterlegt.", MessageIcon::Information);
    UpdateData(false);
}
