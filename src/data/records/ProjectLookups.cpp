/*
 * Answers questions across the whole project: whether a setting level is in use, which shading
 * configuration a component has, and how calculation and display hours correspond. The level
 * questions share one scheme, in which a given element is asked alone, null stands for every
 * element of the type in the document, and the search ends at the first yes. The answers are
 * worked out from the records on each call and nothing is cached, so they follow edits at once.
 */
#include "records/ProjectLookups.h"

#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include "CQnDocument.h"
#include "loads/CInternalInfLoad.h"

#include "Checks.h"
#include "Hours.h"

#include <algorithm>
#include <vector>

namespace {

/// The given element, or with null every element of the type in the project.
std::vector<const CProElement*> ElementsToAsk(const CQnDocument& document, const CProElement* element,
                                              ElementType type)
{
    // The type is not checked against a given element; whether it counts is decided later by the
    // record found under the key.
    if (element)
        return {element};
    const std::vector<CProElement*> all = document.GetElementsOfType(type);
    return {all.begin(), all.end()};
}

template <class Record, class Ask>
bool AnyRecord(const CQnDocument& document, const CProElement* element, ElementType type,
               std::string_view key, Ask ask)
{
    const auto elements = ElementsToAsk(document, element, type);
    return std::any_of(elements.begin(), elements.end(), [&](const CProElement* candidate) {
        // An element without a record under the key, or with one of another class, counts as a no.
        // So does a project without elements of the type.
        const auto* record = dynamic_cast<const Record*>(candidate->GetRecord(key));
        return record && ask(*record);
    });
}

} // namespace

// The test follows the chain of sources to its end. A room that refers to its dwelling, which in
// turn refers to the building, is a yes for the building and a no for the dwelling.
bool IsUsageProfileSourceInUse(const CQnDocument& document, const CProElement* room, int level)
{
    return AnyRecord<KXRaumDaten>(
        document, room, ElementType::Room, KX_RAUM,
        [level](const KXRaumDaten& record) { return record.ResolvesUsageSourceTo(level); });
}

bool IsSetpointSourceInUse(const CQnDocument& document, const CProElement* room, int level)
{
    return AnyRecord<KXRaumDaten>(
        document, room, ElementType::Room, KX_RAUM,
        [level](const KXRaumDaten& record) { return record.ResolvesSetpointSourceTo(level); });
}

namespace {

/// Whether some load of the list answers the question.
template <class Load, class Ask> bool AnyLoad(const CInternalLoads& list, Ask ask)
{
    // Entries of another class than the one asked for are passed over, and an empty list gives
    // false.
    for (int index = 0; index < list.GetCount(); ++index)
        if (const auto* load = dynamic_cast<const Load*>(list.GetAt(index)); load && ask(*load))
            return true;
    return false;
}

} // namespace

bool IsLoadUsageProfileSourceInUse(const CQnDocument& document, const CProElement* room, int level)
{
    return AnyRecord<KXRaumDaten>(
        document, room, ElementType::Room, KX_RAUM, [level](const KXRaumDaten& record) {
            // Each load names its own usage source, so the lists of all types are searched, up to
            // the first load that ends at the level.
            for (int type = 0; type < kLoadTypeCount; ++type)
                if (AnyLoad<CInternalLoad>(
                        record.GetLoads().Get(LoadType(type)),
                        [level](const CInternalLoad& load) { return load.ResolvesUsageSourceTo(level); }))
                    return true;
            return false;
        });
}

bool IsLoadTemperatureSourceInUse(const CQnDocument& document, const CProElement* room, int level)
{
    return AnyRecord<KXRaumDaten>(
        document, room, ElementType::Room, KX_RAUM, [level](const KXRaumDaten& record) {
            // Only the infiltration list is searched, since the temperature source asked for here
            // belongs to CInternalInfLoad.
            return AnyLoad<CInternalInfLoad>(
                record.GetLoads().Get(LoadType::Infiltration),
                [level](const CInternalInfLoad& load) { return load.ResolvesTemperatureSourceTo(level); });
        });
}

// Here the element is a component with its own record, so passing null asks every component of the
// project and no room.
bool IsComponentTemperatureSourceInUse(const CQnDocument& document, const CProElement* component, int level)
{
    return AnyRecord<KXBauteilDaten>(
        document, component, ElementType::Component, KX_BT_DATEN,
        [level](const KXBauteilDaten& record) { return record.ResolvesAdjacentTemperatureSourceTo(level); });
}

verschattungsKonfig* GetComponentShadingConfig(const CQnBauteil* component)
{
    ReportNullPointer(component);
    const auto* record =
        component ? dynamic_cast<const KXBauteilDaten*>(component->GetRecord(KX_BT_DATEN)) : nullptr;
    ReportNullPointer(record);
    // A missing component or record is reported above, while a component without a configuration
    // is an ordinary case and gives null without a report.
    if (!record || record->m_glazing.m_shadingConfigNumber == veKonfigContainer::kNoConfiguration)
        return nullptr;
    // The record holds only the number, so the configuration is looked up in the building of the
    // component's own document.
    return FindShadingConfigByNumber(component->GetDocument(), record->m_glazing.m_shadingConfigNumber);
}

verschattungsKonfig* FindShadingConfigByNumber(const CQnDocument& document, int number)
{
    // Tested here as well because callers may pass a number directly, without going through a
    // component.
    if (number == veKonfigContainer::kNoConfiguration)
        return nullptr;
    const KXGebDaten* building = KXGebDaten::Of(document);
    return building ? building->m_shadingConfigs.FindByNumber(number) : nullptr;
}

// Descends level by level, so only rooms below a section, storey and dwelling are reached. The
// room's effective setting is asked, and whether the room is active plays no part.
bool IsHumidityBalanceOnInAnyRoom(const CQnDocument& document)
{
    for (const CProElement* section : document.GetProjectElement().GetChildrenOfType(ElementType::Section))
        for (const CProElement* storey : section->GetChildrenOfType(ElementType::Storey))
            for (const CProElement* dwelling : storey->GetChildrenOfType(ElementType::Dwelling))
                for (const CProElement* room : dwelling->GetChildrenOfType(ElementType::Room))
                    if (const auto* record = dynamic_cast<const KXRaumDaten*>(room->GetRecord(KX_RAUM));
                        record && record->IsHumidityBalanceEnabled())
                        return true;
    return false;
}

// Shares its flag and hours with DisplayHourToCalcHour, one adding the offset and the other
// subtracting it, so a change to one must be made in both. Without a building both return the hour
// unchanged.
int CalcHourToDisplayHour(const KXGebDaten* building, int hour)
{
    ReportNullPointer(building);
    return building ? AddHourOffset(building->m_daylightSaving != 0, building->m_daylightSavingHours, hour)
                    : hour;
}

int DisplayHourToCalcHour(const KXGebDaten* building, int hour)
{
    ReportNullPointer(building);
    return building
               ? SubtractHourOffset(building->m_daylightSaving != 0, building->m_daylightSavingHours, hour)
               : hour;
}
