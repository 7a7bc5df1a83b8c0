/*
 * Translates between the fields of one heat load and its grid row, in both directions. Showing
 * goes through a short-lived RowCells object that picks the value by column, styles it as input or
 * derived, and may refresh the partner cells; storing writes the field and, for paired inputs,
 * clears the partner. Grid columns are turned into table columns through the context before any
 * choice is made, so the same code serves grids with a column offset. Showing is not free of side
 * effects: for people, drawing the count or the persons per m² can clear the other. The
 * usage-profile editor and the catalogue pick change the load directly and report whether it was
 * changed.
 */
#include "loads/HeatLoadCells.h"

#include "loads/LoadErrorImages.h"
#include "profiles/COperatingTimeDlg.h"

#include "catalogues/CataloguePickers.h"
#include "catalogues/ExtData.h"
#include "elements/Ancestors.h"
#include "loads/CInternalLoads.h"
#include "records/KXZoneDaten.h"
#include "settings/RecordKeys.h"

#include "CProElement.h"
#include "Checks.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <cmath>

namespace {

constexpr double kEntered = 1e-6;       ///< a stored value above this is an input
constexpr double kEnteredCount = 1e-5;  ///< a count above this is an input
constexpr double kSmallestArea = 0.001; ///< m²; below it nothing is given per m²

/// A picked count or load at or below these is none.
constexpr float kPickedCount = 0.001f;
constexpr float kPickedLoad = 1e-6f;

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
    // 500 W in 25 m² gives 20 W/m²; an area of 0 gives 0 instead of a division by zero.
    return area >= kSmallestArea ? value / area : 0.0;
}

QString Text(std::string_view key)
{
    return Tr(key, ModuleTranslation());
}

/// Whether the usage-source list offers a source: a section, storey or dwelling whose record takes
/// the building's setting hides its entry.
bool IsSourceOffered(int source, const CProElement* levelsFrom)
{
    for (const ZoneLevel& level : kLevelsAboveRooms) {
        if (int(level.source) != source)
            continue;
        const auto* record =
            dynamic_cast<const KXZoneDaten*>(GetAncestorData(levelsFrom, level.type, level.key));
        // A level without a zone record has no setting that could hide it, so it stays in the
        // list.
        return !record || record->m_setpointSource != int(SettingSource::Building);
    }
    // Sources that match none of the levels above the rooms, and so have no record to ask, are
    // offered in every case.
    return true;
}

/// The cells of one row, shown for a context.
class RowCells
{
public:
    // Keeps references to the context, request and load, so the object must not outlive the call
    // that made it.
    RowCells(const HeatLoadCellContext& context, grid::GridNotification& request, CInternalHeatLoad& load)
        : m_context(context), m_request(request), m_load(load), m_row(request.row)
    {}

    void Show();

private:
    void ShowEntered(bool entered)
    {
        // The style marks derived values, hence the negation: an entered value switches it off.
        m_context.grid.SetCellStyle(m_request.column, m_row, grid::kDerivedFromPartner, !entered);
    }
    void ShowMarking(bool missing)
    {
        m_context.grid.SetCellMarking(m_request.column, m_row,
                                      int(missing ? grid::Marking::Invalid : grid::Marking::None));
    }
    // Takes a table column and adds the offset: with a first column of 1, PersonsPerArea (1)
    // refreshes grid column 2.
    void Refresh(LoadColumn column) { m_context.grid.RefreshCell(m_context.GridColumn(column), m_row); }
    void ShowCount();
    void ShowPersonsPerArea();
    void ShowLoadPerUnit();
    void ShowLoadPerArea();
    void ShowLatent();

    const HeatLoadCellContext& m_context;
    grid::GridNotification& m_request;
    CInternalHeatLoad& m_load;
    int m_row;
};

void RowCells::Show()
{
    CInternalHeatLoad& load = m_load;
    // A grid column in front of the table becomes -1 here, matches no case and leaves the request
    // as it was.
    switch (LoadColumn(m_context.ColumnOf(m_request.column))) {
    case LoadColumn::Count:
        return ShowCount();
    case LoadColumn::PersonsPerArea:
        return ShowPersonsPerArea();
    case LoadColumn::UsageSource:
        m_request.text = UsageSourceChoices(load, m_context.levelsFrom);
        return;
    case LoadColumn::ProfileButton:
        return;
    case LoadColumn::Name:
        m_request.text = load.GetName();
        return;
    case LoadColumn::UsageFactor:
        m_request.integer = load.m_usageFactor;
        // A usage factor of 0 counts as a missing input, like a negative one.
        return ShowMarking(load.m_usageFactor <= 0);
    case LoadColumn::LoadPerUnit:
        return ShowLoadPerUnit();
    case LoadColumn::LoadPerArea:
        return ShowLoadPerArea();
    case LoadColumn::ConvectiveShare:
        m_request.integer = load.m_convectiveShare;
        return;
    case LoadColumn::LatentLoad:
    case LoadColumn::SpecificLatentLoad:
    case LoadColumn::VapourRelease:
        return ShowLatent();
    case LoadColumn::Check:
        // Checked without posting: the messages are the calculation's, however often this is drawn.
        m_request.integer = load.Check().empty() ? kSoundLoadImage : kLoadErrorImage;
        return;
    case LoadColumn::Id:
        m_request.integer = int(load.m_id);
        return;
    }
}

// For lighting and machines the count is a plain input. For people it is paired with the persons
// per m²: with no count, 0.1 persons per m² and 30 m², the cell shows 3.0 in the derived style.
void RowCells::ShowCount()
{
    if (!IsPeople(m_context.loadType)) {
        m_request.number = m_load.m_count;
        return ShowMarking(m_load.m_count <= kEntered);
    }
    const bool entered = m_load.m_count > kEnteredCount;
    if (entered && m_load.m_personsPerArea != 0.0f) {
        // Cleared before the refresh, so that the partner cell finds no input of its own when it
        // is redrawn and does not refresh this cell in turn.
        m_load.m_personsPerArea = 0.0f; // the count is what the calculation takes
        Refresh(LoadColumn::PersonsPerArea);
    }
    m_request.number = entered ? double(m_load.m_count) : m_context.floorArea * m_load.m_personsPerArea;
    ShowEntered(entered);
    // One input of the pair is enough; the cell is marked only when both are absent.
    ShowMarking(!(m_load.m_count > 0.0f || m_load.m_personsPerArea > kEntered));
}

// The mirror of ShowCount: 5 persons in 25 m² show as 0.2 per m², derived. Should a load hold both
// inputs, the cell drawn first keeps its own and clears the other.
void RowCells::ShowPersonsPerArea()
{
    if (!IsPeople(m_context.loadType))
        return;
    const bool entered = m_load.m_personsPerArea > kEntered;
    if (entered && m_load.m_count != 0.0f) {
        m_load.m_count = 0.0f;
        Refresh(LoadColumn::Count);
    }
    m_request.number =
        entered ? double(m_load.m_personsPerArea) : PerArea(m_load.m_count, m_context.floorArea);
    ShowEntered(entered);
    ShowMarking(!(m_load.m_count > 0.0f || m_load.m_personsPerArea > kEntered));
}

// W and W/m² are both added by the calculation: each cell shows its own input where there is one,
// and drawing them changes neither.
void RowCells::ShowLoadPerUnit()
{
    // People have no load per m², so the W value is required by itself.
    if (IsPeople(m_context.loadType)) {
        m_request.number = m_load.m_loadPerUnit;
        return ShowMarking(m_load.m_loadPerUnit <= kEntered);
    }
    // With 0 W, 12 W/m² and 20 m² the cell shows 240 W as derived. With both inputs present it
    // shows only its own W, not the sum.
    const bool entered = m_load.m_loadPerUnit > kEntered;
    m_request.number = entered ? double(m_load.m_loadPerUnit) : m_context.floorArea * m_load.m_loadPerArea;
    ShowEntered(entered);
    // Not marked while the partner holds an input, since the load is then given per m².
    ShowMarking(!entered && m_load.m_loadPerArea <= kEntered);
}

void RowCells::ShowLoadPerArea()
{
    if (IsPeople(m_context.loadType)) {
        // This column is a hidden placeholder for people, so it only needs a defined value.
        m_request.number = 0.0;
        return;
    }
    const bool entered = m_load.m_loadPerArea > kEntered;
    m_request.number =
        entered ? double(m_load.m_loadPerArea) : PerArea(m_load.m_loadPerUnit, m_context.floorArea);
    ShowEntered(entered);
}

/// The three latent cells show one input, whichever is set first, and the two values derived from it.
void RowCells::ShowLatent()
{
    if (IsLighting(m_context.loadType)) {
        m_request.number = 0.0;
        return;
    }
    struct Latent
    {
        LoadColumn column;
        double (CInternalHeatLoad::*get)(double) const;
        float CInternalHeatLoad::*stored;
    };
    // Ties each column to the getter that yields its value and to the field that tells whether
    // this value was entered. A further latent column needs all three here.
    static constexpr Latent kLatent[] = {
        {LoadColumn::LatentLoad, &CInternalHeatLoad::GetLatentLoad, &CInternalHeatLoad::m_latentLoad},
        {LoadColumn::SpecificLatentLoad, &CInternalHeatLoad::GetSpecificLatentLoad,
         &CInternalHeatLoad::m_specificLatent},
        {LoadColumn::VapourRelease, &CInternalHeatLoad::GetVapourRelease,
         &CInternalHeatLoad::m_vapourRelease},
    };
    for (const Latent& latent : kLatent) {
        // Compared as grid columns, so the offset is added to the table column first.
        if (m_context.GridColumn(latent.column) != m_request.column)
            continue;
        // The getter is given the floor area because absolute and specific values are converted
        // through it.
        m_request.number = (m_load.*latent.get)(m_context.floorArea);
        const bool entered = m_load.*latent.stored > kEntered;
        ShowEntered(entered);
        // Only the cell that holds the input refreshes the other two; a derived cell refreshes
        // nothing.
        if (entered)
            for (const Latent& other : kLatent)
                if (&other != &latent)
                    Refresh(other.column);
    }
}

} // namespace

void ShowHeatLoadCell(const HeatLoadCellContext& context, grid::GridNotification& request,
                      CInternalHeatLoad& load)
{
    RowCells(context, request, load).Show();
}

std::string UsageSourceChoices(const CInternalLoad& load, const CProElement* levelsFrom)
{
    // The current text comes first whether or not its source is offered, so a load keeps showing a
    // source that its levels now hide.
    std::string text = load.GetUsageSourceText(-1);
    for (int source = int(SettingSource::Building); source <= int(SettingSource::Individual); ++source)
        if (IsSourceOffered(source, levelsFrom))
            text += "|" + load.GetUsageSourceText(source);
    return text;
}

void StoreHeatLoadCell(const HeatLoadCellContext& context, const grid::GridNotification& request,
                       CInternalHeatLoad& load)
{
    const bool people = IsPeople(context.loadType);
    const bool latent = !IsLighting(context.loadType);
    // Counts and loads drop their sign: an entry of -80 is stored as 80. The latent setters get
    // the signed value instead.
    const auto magnitude = float(std::abs(request.number));
    const auto value = float(request.number);
    // Only the two percent columns use this; a number that fails the test leaves their old value
    // in place.
    const bool percent = CInternalLoad::IsStoredPercent(request.integer);
    switch (LoadColumn(context.ColumnOf(request.column))) {
    case LoadColumn::Count:
        load.m_count = magnitude;
        // A count of 0 keeps the persons per m², so clearing the count returns the cell to the
        // derived value. A count of 3 replaces them.
        if (people && magnitude > kEnteredCount)
            load.m_personsPerArea = 0.0f;
        return;
    case LoadColumn::PersonsPerArea:
        if (people) {
            load.m_personsPerArea = magnitude;
            // Cleared for any entry, even 0; entering 0 here therefore leaves a people load
            // without a count, and both cells are marked.
            load.m_count = 0.0f;
        }
        return;
    case LoadColumn::UsageSource:
        // The setter does the parsing; when it refuses the text, the user is told.
        if (!load.SetUsageSourceFromText(request.text))
            CurrentUserDialogs().ShowMessage(Text("Innere Lasten").toStdString(),
                                             Text("Ungültige Eingabe!").toStdString(),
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
        // The last entry wins: storing W drops W/m², and the case below does the reverse, so that
        // the calculation does not add an old value to the new one.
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
        // Lighting has no latent load, so its entry is dropped; void() only gives the conditional
        // a second branch of the same type.
        return latent ? load.SetLatentLoad(value) : void();
    case LoadColumn::SpecificLatentLoad:
        return latent ? load.SetSpecificLatentLoad(value) : void();
    case LoadColumn::VapourRelease:
        return latent ? load.SetVapourRelease(value) : void();
    // The profile button, the check image and the id hold nothing that a commit could store.
    default:
        return;
    }
}

/// The editor writes the profile into the load; a load whose profile or source then differs has
/// been edited.
bool EditLoadUsageProfile(QWidget* parent, CInternalLoad& load, CProElex* record, ProfileKind kind)
{
    // Taken as a copy before the editor opens, because the load itself changes while it runs.
    const operatingTime before = load.GetUsageProfile();
    const int sourceBefore = load.m_usageSource;
    COperatingTimeDlg editor(parent);
    editor.SetData(record);
    editor.SetLoad(&load);
    editor.Editor().SetProfileKind(kind);
    editor.RunModal();
    // The result of the modal run is not used; the comparison decides. The source is compared as
    // well, since another source may yield an equal profile.
    return !(load.GetUsageProfile() == before) || load.m_usageSource != sourceBefore;
}

bool PickHeatLoadFromCatalogue(QWidget* parent, CInternalHeatLoad& load, int loadType)
{
    DATA_CONTAINER catalogue;
    if (!catalogue.LoadFromFile(CInternalLoads::GetCatalogueFile(loadType))) {
        ReportUnintendedRoutine(false);
        return false;
    }
    InternalLoadValues values;
    // The placeholder for an unnamed load is passed on as an empty name. It is compared in its
    // translated form, so it is recognised only in the language in which it was set.
    values.name = load.GetName() == Text("<Unbenannt>").toStdString() ? "" : load.GetName();
    values.count = load.m_count;
    values.countPerArea = load.m_personsPerArea;
    values.loadPerUnit = load.m_loadPerUnit;
    values.loadPerArea = load.m_loadPerArea;
    // Leaving without a pick returns before the load is touched; all writes to it come after this
    // line.
    if (!PickInternalLoad(catalogue, parent, Text("Innere Lasten").toStdString(), values))
        return false;
    load.m_convectiveShare = values.convectiveShare;
    load.m_usageFactor = values.usageFactor;
    if (IsPeople(loadType)) {
        // Keeps one of the two inputs, with the count first: a picked count of 0 with 0.1 persons
        // per m² stores 0 and 0.1, while a count of 2 stores 2 and 0.
        const bool counted = values.count > kPickedCount;
        load.m_count = counted ? values.count : 0.0f;
        load.m_personsPerArea = counted ? 0.0f : values.countPerArea;
        load.m_loadPerUnit = values.loadPerUnit;
        load.m_loadPerArea = 0.0f;
    } else {
        // The same rule for W and W/m²: 0 W with 8 W/m² stores only the 8, while 100 W with 8 W/m²
        // stores only the 100. The count is kept either way, as it has no partner here.
        const bool perUnit = values.loadPerUnit > kPickedLoad;
        load.m_count = values.count;
        load.m_personsPerArea = 0.0f;
        load.m_loadPerUnit = perUnit ? values.loadPerUnit : 0.0f;
        load.m_loadPerArea = perUnit ? 0.0f : values.loadPerArea;
    }
    // Goes through the setter that a committed vapour release uses too, rather than writing the
    // field.
    load.SetVapourRelease(values.vapourRelease);
    load.SetName(values.name);
    return true;
}
