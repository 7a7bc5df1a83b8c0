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
#include "records/KXAusPageInfo.h"
#include "records/KXRaumDaten.h"

#include <QLineEdit>
#include <QMouseEvent>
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

bool IsShown(const CModelessBaseDlg& dialog)
{
    return dialog.HasWindow() && dialog.isVisible();
}

} // namespace

KXRaumPage::KXRaumPage() : KXRaumPage(RoomDialogTable()) {}

KXRaumPage::KXRaumPage(const RoomDialogSlots& table) : CNavPageFramework(kRoomPageTemplate)
{
    for (const RoomDialogSlot& slot : table) {
        if (!slot.make || !IsToolCommand(slot.commandId))
            continue;
        m_owned.push_back(slot.make());
        m_dialogs[std::size_t(slot.commandId - kFirstToolCommand)] = m_owned.back().get();
    }
    auto* setpoint = new QLineEdit(this);
    SetControlId(*setpoint, kSetpointText);
    auto* choose = new QPushButton(QStringLiteral("..."), this);
    SetControlId(*choose, kSetpointButton);
    auto* ctfTest = new QPushButton(QStringLiteral("UnitTest CTF"), this);
    SetControlId(*ctfTest, kCtfTestButton);
    connect(ctfTest, &QPushButton::clicked, this, [this] { OnCtfUnitTest(); });
    m_docked = 1;
}

KXRaumPage::~KXRaumPage()
{
    // The dialogs go before the page, the last built first.
    m_dialogs.fill(nullptr);
    while (!m_owned.empty())
        m_owned.pop_back();
}

template <class Visit> void KXRaumPage::ForEachDialog(Visit visit) const
{
    for (CModelessBaseDlg* dialog : m_dialogs)
        if (dialog)
            visit(*dialog);
}

CModelessBaseDlg* KXRaumPage::GetDialog(int commandId) const
{
    return IsToolCommand(commandId) ? m_dialogs[std::size_t(commandId - kFirstToolCommand)] : nullptr;
}

CModelessBaseDlg* KXRaumPage::GetFacesDlg() const
{
    CModelessBaseDlg* faces = GetDialog(kFacesCommand);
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
    m_roomElement = element->GetType() == ElementType::Room ? element : nullptr;
    m_room = dynamic_cast<KXRaumDaten*>(element->GetRecord(KX_RAUM));
}

void KXRaumPage::DoDataExchange(DataExchange& exchange)
{
    if (exchange.IsLoading()) {
        FindRoom();
        temperature setpoint;
        if (m_room)
            setpoint = m_room->GetCoolingSetpointRef();
        m_setpointText = setpoint.Describe(true, true);
        ForEachDialog([this](CModelessBaseDlg& dialog) { dialog.SetData(m_room); });
        UpdateResultText();
        update();
    }
    CNavPageFramework::DoDataExchange(exchange);
    exchange.Text(kSetpointText, m_setpointText);
}

bool KXRaumPage::IsAnySubDialogVisible() const
{
    if (!m_docked)
        return false;
    bool visible = false;
    ForEachDialog([&visible](const CModelessBaseDlg& dialog) { visible = visible || IsShown(dialog); });
    return visible;
}

void KXRaumPage::HideOtherDialogs(const CModelessBaseDlg* keep)
{
    if (!m_docked)
        return;
    ForEachDialog([keep](CModelessBaseDlg& dialog) {
        if (&dialog != keep)
            dialog.ShowDlg(CModelessBaseDlg::ShowCommand::Hide);
    });
}

void KXRaumPage::OnCommand(int commandId)
{
    if (IsToolCommand(commandId))
        OnToolCommand(commandId);
}

void KXRaumPage::OnToolCommand(int commandId)
{
    if (commandId == kShadingCommand || !IsToolCommand(commandId))
        return;
    if (CModelessBaseDlg* dialog = GetDialog(commandId)) {
        dialog->Toggle(this);
        HideOtherDialogs(dialog);
    }
    update();
}

void KXRaumPage::OnDockedChanged()
{
    if (!UpdateData(true))
        return;
    ForEachDialog([this](CModelessBaseDlg& dialog) {
        if (!dialog.HasWindow())
            return;
        dialog.ApplyWindowMode();
        if (dialog.isVisible())
            HideOtherDialogs(&dialog);
    });
    UpdateData(false);
}

void KXRaumPage::showEvent(QShowEvent* event)
{
    CNavPageFramework::showEvent(event);
    OnShowWindow(true);
}

void KXRaumPage::hideEvent(QHideEvent* event)
{
    CNavPageFramework::hideEvent(event);
    OnShowWindow(false);
}

void KXRaumPage::OnShowWindow(bool shown)
{
    ForEachDialog([this, shown](CModelessBaseDlg& dialog) {
        if (!dialog.HasWindow())
            return;
        dialog.OnOwnerShow(shown);
        if (dialog.isVisible())
            HideOtherDialogs(&dialog);
    });
}

void KXRaumPage::mousePressEvent(QMouseEvent* event)
{
    CNavPageFramework::mousePressEvent(event);
    if (!m_docked || event->button() != Qt::LeftButton)
        return;
    bool hidden = false;
    ForEachDialog([&hidden](CModelessBaseDlg& dialog) {
        if (!IsShown(dialog))
            return;
        dialog.ShowDlg(CModelessBaseDlg::ShowCommand::Hide);
        hidden = true;
    });
    if (hidden)
        update();
}

void KXRaumPage::mouseMoveEvent(QMouseEvent* event)
{
    // The mouse over the page returns the first opaque docked dialog to its translucency.
    if (m_docked) {
        for (CModelessBaseDlg* dialog : m_dialogs) {
            if (dialog && IsShown(*dialog) && dialog->IsOpaqueNow()) {
                dialog->OnSetCursor(0);
                break;
            }
        }
    }
    CNavPageFramework::mouseMoveEvent(event);
}

bool KXRaumPage::ShowMessageEntry(const MessageEntry& entry)
{
    const auto* info = dynamic_cast<const KXAusPageInfo*>(entry.info.get());
    const int commandId = info ? CommandOfTopic(int(info->GetTopic())) : 0;
    CModelessBaseDlg* dialog = GetDialog(commandId);
    if (!dialog)
        return false;
    if (!IsShown(*dialog))
        OnToolCommand(commandId);
    dialog->activateWindow();
    dialog->setFocus(Qt::OtherFocusReason);
    if (const auto* list = dynamic_cast<const CListDlg*>(dialog)) {
        grid::GridControl* grid = GridOf(*list, entry.controlId);
        ReportUnintendedRoutine(grid != nullptr);
        if (grid)
            grid->SetCurrentCell(entry.column, entry.row);
    }
    return true;
}

void KXRaumPage::OnCtfUnitTest()
{
    if (!RunCTFUnitTest(GetUserStandardsFolder()))
        CurrentUserDialogs().ShowMessage(
            "coolload", "UnitTest für CTF-Koeffizienten ist mit einem Fehler raus. Siehe Debug-Output.",
            MessageIcon::Warning);
}

void KXRaumPage::Recalculate()
{
    CQnDocument* document = QnHost::Instance().GetDocument();
    if (document)
        document->SetModified();
    if (m_room && m_room->GetElement())
        m_room->GetElement()->RequestRecalculation(0, 1);
    {
        WaitCursor wait;
        if (document)
            document->Update();
    }
    UpdateResultText();
}
