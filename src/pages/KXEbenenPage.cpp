/*
 * Binds the shared page to the record of the selected section, storey or dwelling. A loading
 * exchange finds the record through the element's type, hands it to the tool dialogs and rebuilds
 * the summary from its results. Commands in the tool range go to the dialog table, and each
 * command ends in a repaint, which also renews the captions.
 */
#include "KXEbenenPage.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModelessBaseDlg.h"
#include "QnHost.h"
#include "elements/ModuleFolders.h"
#include "records/KXGebDaten.h"
#include "records/KXZoneDaten.h"

namespace {

/// The key of a level's record, by the element's type; empty for another type.
std::string_view LevelKey(ElementType type)
{
    switch (type) {
    case ElementType::Section:
        return KX_BAUAB;
    case ElementType::Storey:
        return KX_GESCH;
    case ElementType::Dwelling:
        return KX_WOHN;
    default:
        return {};
    }
}

} // namespace

KXEbenenPage::KXEbenenPage() : KXEbenenPage(LevelDialogTable()) {}

KXEbenenPage::KXEbenenPage(const LevelDialogSlots& table)
    : ToolDialogPage(kLevelPageTemplate, table, VisitOrder::AsBuilt)
{
    AddTemplateButtons(*this);
}

KXEbenenPage::~KXEbenenPage() = default;

void KXEbenenPage::OnInitialUpdate()
{
    CTevformView::OnInitialUpdate();
    const std::filesystem::path folder = GetSupportFolder();
    SetInterface(folder / "EbenenPage.emf", folder / "EbenenPage-Clickmap.emf");
    for (const int id : {kTestsButton, kDetailedTestsButton, kAssignmentToolButton})
        ShowDlgItem(this, id, false);
    SetHelpIds(*this, kLevelPageTemplate);
}

void KXEbenenPage::FindLevel()
{
    CProElement* element = GetElement();
    if (!element) {
        m_pData = nullptr;
        return;
    }
    const std::string_view key = LevelKey(element->GetType());
    // The cast yields null when the record is absent or of another class, and the users of m_pData
    // must allow for that.
    if (!key.empty())
        m_pData = dynamic_cast<KXZoneDaten*>(element->GetRecord(key));
}

void KXEbenenPage::DoDataExchange(DataExchange& exchange)
{
    OpenProjectBuilding(); // a project without its record is reported
    if (exchange.IsLoading()) {
        // The record must be found first, because the dialogs and the summary both work on
        // m_pData.
        FindLevel();
        HandToDialogs(m_pData);
        UpdateResultText();
        update();
    }
    CNavPageFramework::DoDataExchange(exchange);
}

void KXEbenenPage::OnCommand(int commandId)
{
    if (IsToolCommand(commandId))
        OnToolCommand(commandId);
    update();
}

void KXEbenenPage::UpdateResultText()
{
    // Without a record or a building the previous summary stays.
    if (!m_pData)
        return;
    const CQnDocument* document = QnHost::Instance().GetDocument();
    const KXGebDaten* building = document ? KXGebDaten::Of(*document) : nullptr;
    if (!building)
        return;
    m_summary = BuildLevelSummary(m_pData->m_results, *building, document->GetProjectElement().GetName());
}
