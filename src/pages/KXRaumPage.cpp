/*
 * Ties the room page to the element it stands on. Loading finds the room's record, hands it to the
 * tool dialogs and refreshes the result text, in this order, because the later steps need what the
 * lookup stored. Button commands and entries of the host's message list lead to a tool dialog by
 * command id, while host commands go only to a visible faces list. A recalculation runs through
 * the document and ends in the result text again.
 */
#include "KXRaumPage.h"

#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ListDlg.h"
#include "ModelessBaseDlg.h"
#include "QnHost.h"
#include "UserDialogs.h"
#include "conduction/CTF.h"
#include "elements/ModuleFolders.h"
#include "faces/CFacesDlg.h"
#include "records/KXRaumDaten.h"
#include "settings/KXAusPageInfo.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

/// The dialog that a message of the host's list leads to, by the message's topic.
struct TopicCommand
{
    int topic;
    int commandId;
};

constexpr TopicCommand kTopicCommands[] = {
    {7, kResultsCommand},       {8, kUsageProfileCommand}, {9, kSetpointsCommand}, {10, kMethodCommand},
    {11, kFacesCommand},        {12, kLightingCommand},    {13, kMachinesCommand}, {14, kInfiltrationCommand},
    {15, kInfiltrationCommand}, {16, kPeopleCommand},
};

// Topics 14 and 15 share the infiltration command. A topic outside 7 to 16 gives 0, the same value
// ShowMessageEntry uses for an entry without page info.
int CommandOfTopic(int topic)
{
    for (const TopicCommand& entry : kTopicCommands)
        if (entry.topic == topic)
            return entry.commandId;
    return 0;
}

/// The grid of a list dialog that a message names by its control id; null for another id.
grid::GridControl* GridOf(const CListDlg& dialog, int controlId)
{
    if (controlId == CListDlg::kFirstGrid)
        return dialog.GetGrid();
    if (controlId == CListDlg::kSecondGrid)
        return dialog.GetSecondGrid();
    return nullptr;
}

} // namespace

KXRaumPage::KXRaumPage() : KXRaumPage(RoomDialogTable()) {}

// The page is the Qt parent of the three controls and deletes them. Their numbers must be set
// here, as OnInitialUpdate and DoDataExchange address them by number.
KXRaumPage::KXRaumPage(const RoomDialogSlots& table)
    : ToolDialogPage(kRoomPageTemplate, table, VisitOrder::ByCommand)
{
    auto* setpoint = new QLineEdit(this);
    SetControlId(*setpoint, kSetpointText);
    auto* choose = new QPushButton(QStringLiteral("..."), this);
    SetControlId(*choose, kSetpointButton);
    auto* ctfTest = new QPushButton(QStringLiteral("UnitTest CTF"), this);
    SetControlId(*ctfTest, kCtfTestButton);
    connect(ctfTest, &QPushButton::clicked, this, [this] { OnCtfUnitTest(); });
}

KXRaumPage::~KXRaumPage() = default;

CModelessBaseDlg* KXRaumPage::GetFacesDlg() const
{
    CModelessBaseDlg* faces = GetDialog(kFacesCommand);
    // A dialog object can exist without a window, so callers get null in that case too and need
    // only one test.
    return faces && faces->HasWindow() ? faces : nullptr;
}

void KXRaumPage::OnInitialUpdate()
{
    CTevformView::OnInitialUpdate();
    for (const int id : {kCtfTestButton, kSetpointText, kSetpointButton})
        ShowDlgItem(this, id, false);
    const std::filesystem::path folder = GetSupportFolder();
    SetInterface(folder / "ZonePage.emf", folder / "ZonePage-Clickmap.emf");
    SetHelpIds(*this, kRoomPageTemplate);
}

void KXRaumPage::FindRoom()
{
    CProElement* element = GetElement();
    if (!element) {
        m_room = nullptr;
        return;
    }
    // The two pointers are set independently: an element of another type leaves m_roomElement null
    // whatever its record is. Code that uses both must test both.
    m_roomElement = element->GetType() == ElementType::Room ? element : nullptr;
    m_room = dynamic_cast<KXRaumDaten*>(element->GetRecord(KX_RAUM));
}

void KXRaumPage::DoDataExchange(DataExchange& exchange)
{
    if (exchange.IsLoading()) {
        FindRoom();
        // Without a room this default temperature supplies the text.
        temperature setpoint;
        if (m_room)
            setpoint = m_room->GetCoolingSetpointRef();
        m_setpointText = setpoint.Describe(true, true);
        HandToDialogs(m_room);
        UpdateResultText();
        update();
    }
    CNavPageFramework::DoDataExchange(exchange);
    exchange.Text(kSetpointText, m_setpointText);
}

void KXRaumPage::OnCommand(int commandId)
{
    // A room's shading is set on its windows in the faces list; its button is not even redrawn.
    if (IsToolCommand(commandId) && commandId != kShadingCommand)
        OnToolCommand(commandId);
}

bool KXRaumPage::ShowMessageEntry(const MessageEntry& entry)
{
    const auto* info = dynamic_cast<const KXAusPageInfo*>(entry.info.get());
    CModelessBaseDlg* dialog = OpenAndFocus(info ? CommandOfTopic(int(info->GetTopic())) : 0);
    if (!dialog)
        return false;
    if (const auto* list = dynamic_cast<const CListDlg*>(dialog)) {
        grid::GridControl* grid = GridOf(*list, entry.controlId);
        // An unknown control id moves no cell, but the entry still counts as shown, since its
        // dialog is open.
        ReportUnintendedRoutine(grid != nullptr);
        if (grid)
            grid->SetCurrentCell(entry.column, entry.row);
    }
    return true;
}

bool KXRaumPage::OnHostCommand(int commandId)
{
    // Only the list in sight: else the host opens its editors as they stand.
    auto* faces = dynamic_cast<CFacesDlg*>(GetFacesDlg());
    return faces && faces->isVisible() && faces->RunCommand(commandId);
}

void KXRaumPage::OnCtfUnitTest()
{
    if (!RunCTFUnitTest(GetUserStandardsFolder()))
        CurrentUserDialogs().ShowMessage(
            "coolload", "UnitTest für CTF-Koeffizienten ist mit einem Fehler raus. Siehe Debug-Output.",
            MessageIcon::Warning);
}

// Document and room are tested separately, so either may be missing. The request to the element
// must precede Update, and the result text comes last so that it is built after the update.
void KXRaumPage::Recalculate()
{
    CQnDocument* document = QnHost::Instance().GetDocument();
    if (document)
        document->SetModified();
    if (m_room && m_room->GetElement())
        m_room->GetElement()->RequestRecalculation(0, 1);
    {
        // The block limits the wait cursor's life to the update; it is gone before the result text
        // is rebuilt.
        WaitCursor wait;
        if (document)
            document->Update();
    }
    UpdateResultText();
}
