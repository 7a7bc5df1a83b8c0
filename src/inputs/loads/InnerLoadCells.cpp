// The cells of the internal-loads grid: what each one shows, whether it shows an input or a value
// derived from its partner column, whether it marks a missing input, and what a committed value
// stores.

#include "loads/CInnerLoadsDlg.h"
#include "loads/InnerLoadColumns.h"
#include "loads/LoadErrorImages.h"
#include "loads/LoadListRows.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <cmath>

namespace {

constexpr double kEntered = 1e-6;       ///< a stored value above this is an input
constexpr double kEnteredCount = 1e-5;  ///< a count above this is an input
constexpr double kSmallestArea = 0.001; ///< m²; below it nothing is given per m²
constexpr int kMaxPercent = 100;

bool IsPeople(int type)
{
    return type == int(LoadType::People);
}

bool IsLighting(int type)
{
    return type == int(LoadType::Lighting);
}

double PerArea(double value, double area)
{
    return area >= kSmallestArea ? value / area : 0.0;
}

} // namespace

void CInnerLoadsDlg::ShowEntered(int column, int row, bool entered)
{
    GetGrid()->SetCellStyle(column, row, grid::kDerivedFromPartner, !entered);
}

void CInnerLoadsDlg::ShowMarking(int column, int row, bool missing)
{
    GetGrid()->SetCellMarking(column, row, int(missing ? grid::Marking::Invalid : grid::Marking::None));
}

void CInnerLoadsDlg::OnCellText(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalHeatLoad* load = HeatLoadAt(loads, request.row);
    if (!load || !GetGrid())
        return;
    request.handled = 1;
    switch (LoadColumn(request.column)) {
    case LoadColumn::Count:
        return ShowCount(request, *load);
    case LoadColumn::PersonsPerArea:
        return ShowPersonsPerArea(request, *load);
    case LoadColumn::UsageSource:
        request.text = UsageSourceChoices(*load, GetData());
        return;
    case LoadColumn::ProfileButton:
        return;
    case LoadColumn::Name:
        request.text = load->GetName();
        return;
    case LoadColumn::UsageFactor:
        request.integer = load->m_usageFactor;
        return ShowMarking(request.column, request.row, load->m_usageFactor <= 0);
    case LoadColumn::LoadPerUnit:
        return ShowLoadPerUnit(request, *load);
    case LoadColumn::LoadPerArea:
        return ShowLoadPerArea(request, *load);
    case LoadColumn::ConvectiveShare:
        request.integer = load->m_convectiveShare;
        return;
    case LoadColumn::LatentLoad:
    case LoadColumn::SpecificLatentLoad:
    case LoadColumn::VapourRelease:
        return ShowLatent(request, *load);
    case LoadColumn::Check:
        // Checked without posting: the messages are the calculation's, however often this is drawn.
        request.integer = load->Check().empty() ? kSoundLoadImage : kLoadErrorImage;
        return;
    case LoadColumn::Id:
        request.integer = int(load->m_id);
        return;
    }
}

void CInnerLoadsDlg::ShowCount(grid::GridNotification& request, CInternalHeatLoad& load)
{
    const int row = request.row;
    if (!IsPeople(m_loadType)) {
        request.number = load.m_count;
        return ShowMarking(request.column, row, load.m_count <= kEntered);
    }
    const bool entered = load.m_count > kEnteredCount;
    if (entered && load.m_personsPerArea != 0.0f) {
        load.m_personsPerArea = 0.0f; // the count is what the calculation takes
        GetGrid()->RefreshCell(int(LoadColumn::PersonsPerArea), row);
    }
    request.number = entered ? double(load.m_count) : FloorArea() * load.m_personsPerArea;
    ShowEntered(request.column, row, entered);
    ShowMarking(request.column, row, !(load.m_count > 0.0f || load.m_personsPerArea > kEntered));
}

void CInnerLoadsDlg::ShowPersonsPerArea(grid::GridNotification& request, CInternalHeatLoad& load)
{
    if (!IsPeople(m_loadType))
        return;
    const int row = request.row;
    const bool entered = load.m_personsPerArea > kEntered;
    if (entered && load.m_count != 0.0f) {
        load.m_count = 0.0f;
        GetGrid()->RefreshCell(int(LoadColumn::Count), row);
    }
    request.number = entered ? double(load.m_personsPerArea) : PerArea(load.m_count, FloorArea());
    ShowEntered(request.column, row, entered);
    ShowMarking(request.column, row, !(load.m_count > 0.0f || load.m_personsPerArea > kEntered));
}

// W and W/m² are both added by the calculation: each cell shows its own input where there is one,
// and drawing them changes neither.
void CInnerLoadsDlg::ShowLoadPerUnit(grid::GridNotification& request, CInternalHeatLoad& load)
{
    if (IsPeople(m_loadType)) {
        request.number = load.m_loadPerUnit;
        return ShowMarking(request.column, request.row, load.m_loadPerUnit <= kEntered);
    }
    const bool entered = load.m_loadPerUnit > kEntered;
    request.number = entered ? double(load.m_loadPerUnit) : FloorArea() * load.m_loadPerArea;
    ShowEntered(request.column, request.row, entered);
    ShowMarking(request.column, request.row, !entered && load.m_loadPerArea <= kEntered);
}

void CInnerLoadsDlg::ShowLoadPerArea(grid::GridNotification& request, CInternalHeatLoad& load)
{
    if (IsPeople(m_loadType)) {
        request.number = 0.0;
        return;
    }
    const bool entered = load.m_loadPerArea > kEntered;
    request.number = entered ? double(load.m_loadPerArea) : PerArea(load.m_loadPerUnit, FloorArea());
    ShowEntered(request.column, request.row, entered);
}

/// The three latent cells show one input, whichever is set first, and the two values derived from it.
void CInnerLoadsDlg::ShowLatent(grid::GridNotification& request, CInternalHeatLoad& load)
{
    if (IsLighting(m_loadType)) {
        request.number = 0.0;
        return;
    }
    const double area = FloorArea();
    struct Latent
    {
        LoadColumn column;
        double (CInternalHeatLoad::*get)(double) const;
        float CInternalHeatLoad::*stored;
    };
    static constexpr Latent kLatent[] = {
        {LoadColumn::LatentLoad, &CInternalHeatLoad::GetLatentLoad, &CInternalHeatLoad::m_latentLoad},
        {LoadColumn::SpecificLatentLoad, &CInternalHeatLoad::GetSpecificLatentLoad,
         &CInternalHeatLoad::m_specificLatent},
        {LoadColumn::VapourRelease, &CInternalHeatLoad::GetVapourRelease,
         &CInternalHeatLoad::m_vapourRelease},
    };
    for (const Latent& latent : kLatent) {
        if (int(latent.column) != request.column)
            continue;
        request.number = (load.*latent.get)(area);
        const bool entered = load.*latent.stored > kEntered;
        ShowEntered(request.column, request.row, entered);
        if (entered)
            for (const Latent& other : kLatent)
                if (&other != &latent)
                    GetGrid()->RefreshCell(int(other.column), request.row);
    }
}

void CInnerLoadsDlg::OnCommit(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalHeatLoad* load = HeatLoadAt(loads, request.row);
    if (!load)
        return;
    request.handled = 1;
    StoreValue(request, *load);
    load->m_id = 0;
    NotifyModified();
    RedrawAll();
}

void CInnerLoadsDlg::StoreValue(const grid::GridNotification& request, CInternalHeatLoad& load)
{
    const bool people = IsPeople(m_loadType);
    const bool latent = !IsLighting(m_loadType);
    const auto magnitude = float(std::abs(request.number));
    const auto value = float(request.number);
    const bool percent = request.integer >= 0 && request.integer <= kMaxPercent;
    switch (LoadColumn(request.column)) {
    case LoadColumn::Count:
        load.m_count = magnitude;
        if (people && magnitude > kEnteredCount)
            load.m_personsPerArea = 0.0f;
        return;
    case LoadColumn::PersonsPerArea:
        if (people) {
            load.m_personsPerArea = magnitude;
            load.m_count = 0.0f;
        }
        return;
    case LoadColumn::UsageSource:
        if (!load.SetUsageSourceFromText(request.text))
            CurrentUserDialogs().ShowMessage(Tr("Innere Lasten", Translations()).toStdString(),
                                             Tr("Ungültige Eingabe!", Translations()).toStdString(),
                                             MessageIcon::Information);
        return;
    case LoadColumn::Name:
        load.SetName(request.text);
        return;
    case LoadColumn::UsageFactor:
        if (percent)
            load.m_usageFactor = request.integer;
        return;
    case LoadColumn::LoadPerUnit:
        load.m_loadPerUnit = magnitude;
        if (!people)
            load.m_loadPerArea = 0.0f;
        return;
    case LoadColumn::LoadPerArea:
        if (!people) {
            load.m_loadPerArea = magnitude;
            load.m_loadPerUnit = 0.0f;
        }
        return;
    case LoadColumn::ConvectiveShare:
        if (percent)
            load.m_convectiveShare = request.integer;
        return;
    case LoadColumn::LatentLoad:
        return latent ? load.SetLatentLoad(value) : void();
    case LoadColumn::SpecificLatentLoad:
        return latent ? load.SetSpecificLatentLoad(value) : void();
    case LoadColumn::VapourRelease:
        return latent ? load.SetVapourRelease(value) : void();
    default:
        return;
    }
}
