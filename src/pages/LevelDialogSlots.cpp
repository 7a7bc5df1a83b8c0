#include "LevelDialogSlots.h"

#include "CNavPageFramework.h"
#include "KXUnitTestDlg.h"
#include "ModelessBaseDlg.h"
#include "QnHost.h"
#include "RQResultDlg.h"
#include "climate/EditProjectClimate.h"
#include "groups/CZuweisungsDlg.h"
#include "records/KXGebDaten.h"
#include "setpoints/RQOperatingTempDlg.h"
#include "settings/CKonfigDlg.h"
#include "shading/CShadowViewDlg.h"

namespace {

/// The project's room groups and the assignment of their loads, modally.
int RunRoomGroups(QWidget* parent)
{
    CQnDocument* document = QnHost::Instance().GetDocument();
    KXGebDaten* building = document ? KXGebDaten::Of(*document) : nullptr;
    if (!building)
        return 0;
    CZuweisungsDlg groups(parent);
    groups.SetData(building);
    return groups.DoModal();
}

// Each dialog takes its slot with one line, as on the room page; until then a slot is null and its
// button opens nothing.
const ProjectDialogSlots kProjectSlots = {{
    {kUsageProfileCommand, &MakeUsageProfileEditor},
    {kSetpointsCommand, &MakeDialog<RQOperatingTempDlg>},
    {kMethodCommand, &MakeKonfigDlg},
    {kShadingCommand, &MakeDialog<CShadowViewDlg>},
    {kResultsCommand, &MakeDialog<RQResultDlg>},
}};

const LevelDialogSlots kLevelSlots = {{
    {kUsageProfileCommand, &MakeUsageProfileEditor},
    {kSetpointsCommand, &MakeDialog<RQOperatingTempDlg>},
    {kResultsCommand, &MakeDialog<RQResultDlg>},
    {kMethodCommand, &MakeKonfigDlg},
}};

const ProjectModalDialogs kProjectModals = {
    .editClimate = &EditProjectClimate,
    .roomGroups = &RunRoomGroups,
    .tests = &RunTestsDialog,
};

} // namespace

const ProjectDialogSlots& ProjectDialogTable()
{
    return kProjectSlots;
}

const LevelDialogSlots& LevelDialogTable()
{
    return kLevelSlots;
}

const ProjectModalDialogs& ProjectModalDialogTable()
{
    return kProjectModals;
}
