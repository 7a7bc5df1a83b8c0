#include "LevelDialogSlots.h"

#include "CNavPageFramework.h"
#include "KXUnitTestDlg.h"
#include "ModelessBaseDlg.h"
#include "RQResultDlg.h"
#include "setpoints/RQOperatingTempDlg.h"
#include "settings/CKonfigDlg.h"

namespace {

// Each dialog takes its slot with one line, as on the room page; until then a slot is null and its
// button opens nothing.
const ProjectDialogSlots kProjectSlots = {{
    {kUsageProfileCommand, &MakeUsageProfileEditor},
    {kSetpointsCommand, &MakeDialog<RQOperatingTempDlg>},
    {kMethodCommand, &MakeKonfigDlg},
    {kShadingCommand, nullptr}, // the dialog of the shading configurations CShadowViewDlg
    {kResultsCommand, &MakeDialog<RQResultDlg>},
}};

const LevelDialogSlots kLevelSlots = {{
    {kUsageProfileCommand, &MakeUsageProfileEditor},
    {kSetpointsCommand, &MakeDialog<RQOperatingTempDlg>},
    {kResultsCommand, &MakeDialog<RQResultDlg>},
    {kMethodCommand, &MakeKonfigDlg},
}};

const ProjectModalDialogs kProjectModals = {
    .editClimate = nullptr, // the climate dialog CClimateDlg, through EditProjectClimate
    .roomGroups = nullptr,  // the room groups and the assignment of their loads, CZuweisungsDlg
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
