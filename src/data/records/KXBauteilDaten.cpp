/*
 * Stores and reads the component record, answers which inputs its type has, and brings its
 * defaults in line with the host's component. Nearly all of this goes through GetElement, and the
 * questions about inputs answer false when there is no component. Writing and reading walk one
 * table of stored items, whose visitors serve both directions. CheckAdjacency fits the
 * adjacent-temperature mode to the medium and then fills in unset radiation factors.
 */
#include "records/KXBauteilDaten.h"

#include "records/KXGebDaten.h"
#include "records/StoredSetpoint.h"

#include "elements/Ancestors.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "Checks.h"
#include "DataTree.h"
#include "FormatText.h"
#include "ModuleTranslation.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr float kPercentToFraction = 0.01f;

// Pointers to members let one rule serve both the IAC and the convective share. With an own value
// of 25 and a global one of 40, the result is 0.25 while the switch is 0 and 0.4 when it is set. A
// null building is reported and the own value used.
float EffectivePercent(const KXGebDaten* building, int KXGebDaten::*useGlobal, int KXGebDaten::*global,
                       int own)
{
    ReportNullPointer(building);
    const int percent = building && building->*useGlobal ? building->*global : own;
    return float(percent) * kPercentToFraction;
}

// The types are compared by their stored numbers, so the lists in the questions below depend on
// the numbering of ComponentType: renumbering it would change their answers without a compile
// error.
bool IsOneOf(ComponentType type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), int(type)) != types.end();
}

// Both ends belong to the range.
bool IsBetween(ComponentType type, int first, int last)
{
    return int(type) >= first && int(type) <= last;
}

} // namespace

// The glazing record and the surface results

float BtElementData::GetEffectiveIAC(const KXGebDaten* building) const
{
    return EffectivePercent(building, &KXGebDaten::m_useGlobalIac, &KXGebDaten::m_globalIac, m_iac);
}

float BtElementData::GetEffectiveConvectiveShare(const KXGebDaten* building) const
{
    return EffectivePercent(building, &KXGebDaten::m_useGlobalConvectiveShare,
                            &KXGebDaten::m_globalConvectiveShare, m_convectiveShare);
}

void SurfaceResultSeries::Clear()
{
    // Sets the length as well as the values. HasSurfaceTemperatures needs the 24 entries, yet
    // still answers false for these zeros.
    for (std::vector<float>* series :
         {&insideTemperature, &outsideTemperature, &insideHeatFlux, &outsideHeatFlux})
        series->assign(24, 0.0f);
}

bool SurfaceResultSeries::HasSurfaceTemperatures() const
{
    constexpr float kZero = 0.001f; // °C
    // Has to come before the loop, which indexes both series up to hour 23.
    if (insideTemperature.size() != 24 || outsideTemperature.size() != 24)
        return false;
    // Both values must differ from 0 in the same hour. An inside series at 21 with an outside
    // series of zeros is not enough.
    for (std::size_t hour = 0; hour < 24; ++hour)
        if (std::abs(insideTemperature[hour]) > kZero && std::abs(outsideTemperature[hour]) > kZero)
            return true;
    return false;
}

// The record

KXBauteilDaten::KXBauteilDaten()
{
    // The same key names the node in WriteToNode and finds the holder's record in HoldingRecord,
    // so the three must stay alike.
    SetKey(std::string(KX_BT_DATEN));
    SetModuleId(kCoolingLoadModuleId);
    // Stands until a stored temperature is read, because reading skips a missing attribute.
    m_ownAdjacentTemperature.SetConstant(30.0f);
}

KXBauteilDaten::~KXBauteilDaten() = default;

CQnBauteil* KXBauteilDaten::GetElement() const
{
    // The base class's method must be named in full; a plain GetElement() would call this one
    // again without end. Only a null element is reported, one of another class just gives null.
    CProElement* element = CProElex::GetElement();
    ReportNullPointer(element);
    return dynamic_cast<CQnBauteil*>(element);
}

Raum* KXBauteilDaten::GetRoomElement() const
{
    const CQnBauteil* component = GetElement();
    return component ? component->GetRoom() : nullptr;
}

KXGebDaten* KXBauteilDaten::Building() const
{
    const CQnBauteil* component = GetElement();
    return component ? KXGebDaten::Of(component->GetDocument()) : nullptr;
}

KXBauteilDaten* KXBauteilDaten::HoldingRecord() const
{
    const CQnBauteil* component = GetElement();
    const CQnBauteil* holder = component ? component->GetParentComponent() : nullptr;
    // Null on two further grounds besides a missing holder: the holder has no such record, or it
    // is of another class.
    return holder ? dynamic_cast<KXBauteilDaten*>(holder->GetRecord(KX_BT_DATEN)) : nullptr;
}

namespace {

using namespace ComponentAttributes;

/// The items of the component's node in their stored order.
struct StoredItem
{
    // Plain function pointers, so the lambdas in the table must not capture anything; record and
    // node come in as arguments.
    void (*write)(const KXBauteilDaten&, CProNodeBase&);
    void (*read)(KXBauteilDaten&, const CProNodeBase&); ///< a missing item keeps the values
};

// The row order is the order in which the items are written. The attributes read here directly are
// found by name, so their reading does not depend on it. A new item needs one row with both
// directions.
const StoredItem kStoredItems[] = {
    {[](const KXBauteilDaten& c, CProNodeBase& n) {
         WriteFieldsAttribute(
             n, kGlazing, [&c](StoredFieldWriter& fields) { KXBauteilDaten::VisitGlazingFields(c, fields); });
     },
     [](KXBauteilDaten& c, const CProNodeBase& n) {
         if (const CProAttBase* a = n.findAttr(kGlazing))
             ReadFieldsAttribute(a->GetValue(), [&c](StoredFieldReader& fields) {
                 // The visitor is the one used for writing, so the field positions agree in both
                 // directions; a change to it alters the stored form.
                 KXBauteilDaten::VisitGlazingFields(c, fields);
             });
     }},
    {[](const KXBauteilDaten& c, CProNodeBase& n) { c.m_glazing.WriteToNode(n); },
     [](KXBauteilDaten& c, const CProNodeBase& n) { c.m_glazing.ReadFromNode(n); }},
    {[](const KXBauteilDaten& c, CProNodeBase& n) {
         WriteFieldsAttribute(n, kAdjacency, [&c](StoredFieldWriter& fields) {
             KXBauteilDaten::VisitAdjacencyFields(c, fields);
         });
     },
     [](KXBauteilDaten& c, const CProNodeBase& n) {
         if (const CProAttBase* a = n.findAttr(kAdjacency))
             ReadFieldsAttribute(a->GetValue(), [&c](StoredFieldReader& fields) {
                 KXBauteilDaten::VisitAdjacencyFields(c, fields);
             });
     }},
    {[](const KXBauteilDaten& c, CProNodeBase& n) {
         c.m_ownAdjacentTemperature.WriteToNode(n, kAdjacentTemperature);
     },
     [](KXBauteilDaten& c, const CProNodeBase& n) {
         if (const CProAttBase* a = n.findAttr(kAdjacentTemperature))
             ReadStoredSetpoint(c.m_ownAdjacentTemperature, a->GetValue());
     }},
};

} // namespace

std::unique_ptr<CProNodeBase> KXBauteilDaten::WriteToNode() const
{
    auto node = std::make_unique<CProNodeBase>(std::string(KX_BT_DATEN));
    for (const StoredItem& item : kStoredItems)
        item.write(*this, *node);
    return node;
}

bool KXBauteilDaten::ReadFromNode(CProNodeBase& node, int /*version*/)
{
    // The values of missing items stay, so a record read from an incomplete node keeps its
    // defaults there. The version plays no part, and the result is always true.
    for (const StoredItem& item : kStoredItems)
        item.read(*this, node);
    return true;
}

// Which inputs a type has

bool KXBauteilDaten::HasOrientationAndUValue() const
{
    const CQnBauteil* c = GetElement();
    return c && (IsBetween(c->GetComponentType(), 1, 9) || IsOneOf(c->GetComponentType(), {12}));
}

bool KXBauteilDaten::ShowsFaceValues() const
{
    const CQnBauteil* c = GetElement();
    return c && (IsBetween(c->GetComponentType(), 1, 10) || IsOneOf(c->GetComponentType(), {12, 13}));
}

bool KXBauteilDaten::HasTilt() const
{
    const CQnBauteil* c = GetElement();
    // The kind overrules the type: inserted and horizontal components have no tilt input even when
    // their type is in the list.
    return c && c->GetKind() != ComponentKind::Inserted && c->GetKind() != ComponentKind::Horizontal &&
           (IsBetween(c->GetComponentType(), 1, 4) || IsOneOf(c->GetComponentType(), {12}));
}

bool KXBauteilDaten::HasDimensions() const
{
    const CQnBauteil* c = GetElement();
    return c && (IsBetween(c->GetComponentType(), 1, 9) || IsOneOf(c->GetComponentType(), {12, 13}));
}

bool KXBauteilDaten::HasSelectableAdjacentTemperature() const
{
    const CQnBauteil* c = GetElement();
    // For outside air, an undefined medium and the same room, CheckAdjacency sets the mode itself
    // and would overwrite a choice. Ground stays selectable, as only the adiabatic modes are
    // replaced there.
    return c && c->GetKind() != ComponentKind::Inserted && c->GetMedium() != int(Medium::OutsideAir) &&
           c->GetMedium() != int(Medium::Undefined) && c->GetMedium() != int(Medium::SameRoom) &&
           (IsBetween(c->GetComponentType(), 1, 9) || IsOneOf(c->GetComponentType(), {12}));
}

bool KXBauteilDaten::HasGlazingValues() const
{
    const CQnBauteil* c = GetElement();
    return c && IsOneOf(c->GetComponentType(), {1, 2, 12});
}

bool KXBauteilDaten::HasOuterSolarAbsorption() const
{
    const CQnBauteil* c = GetElement();
    // Types 1, 2, 4 and 12 qualify whatever the medium is; 3, 8 and 9 only when outside air lies
    // behind them.
    return c && (IsOneOf(c->GetComponentType(), {1, 2, 4, 12}) ||
                 (IsOneOf(c->GetComponentType(), {3, 8, 9}) && c->GetMedium() == int(Medium::OutsideAir)));
}

bool KXBauteilDaten::HasInnerLongWaveExchange() const
{
    const CQnBauteil* c = GetElement();
    return c && IsBetween(c->GetComponentType(), 1, 9);
}

bool KXBauteilDaten::HasOuterLongWaveExchange() const
{
    const CQnBauteil* c = GetElement();
    // Tests the mode stored in this record, not the effective one that an inserted component takes
    // from its holder.
    return c && m_adjacentMode != int(AdjacentTemperatureMode::AdiabaticBack) &&
           m_adjacentMode != int(AdjacentTemperatureMode::AdiabaticSymmetric) &&
           c->GetComponentType() != ComponentType::Deduction && c->GetMedium() != int(Medium::Ground);
}

bool KXBauteilDaten::CanFaceOutside() const
{
    const CQnBauteil* c = GetElement();
    // Also decides in CheckAdjacency whether outside air suits the type and which mode replaces an
    // adiabatic one against the ground.
    return c && IsOneOf(c->GetComponentType(), {1, 2, 3, 4, 8, 9, 11, 12});
}

// Adjacency and radiation defaults

void KXBauteilDaten::ApplyDefaultRadiationFactors()
{
    // Lies just below 0 so that a stored 0 counts as set, while the -1 of an unset factor falls
    // below it.
    constexpr float kNotSetBelow = -1e-5f;
    const CQnBauteil* c = GetElement();
    // Without a component the record counts as not glazed and gets 0.8 throughout.
    const bool glazed = c && IsOneOf(c->GetComponentType(), {1, 2, 5, 6});
    RadiationFactors& factors = m_glazing.m_radiation;
    // Each factor's address is paired with whether it is a long-wave one, so the loop can write in
    // place. For type 1 with solarInside -1 and longWaveInside 0.9, the first becomes 0 and the
    // second stays. No default is negative, so a second call changes nothing.
    for (auto [factor, longWave] :
         {std::pair{&factors.solarInside, false}, std::pair{&factors.solarOutside, false},
          std::pair{&factors.longWaveInside, true}, std::pair{&factors.longWaveOutside, true}})
        if (*factor < kNotSetBelow)
            *factor = !glazed ? 0.8f : longWave ? 0.92f : 0.0f;
}

// Maps the host's medium to a mode, overwriting the stored one where the medium leaves no choice.
// Media not named in the switch keep the user's mode.
bool KXBauteilDaten::CheckAdjacency()
{
    const CQnBauteil* c = GetElement();
    ReportUnintendedRoutine(c != nullptr);
    // A component without a designation yet (a new row of the faces list) has no type to mismatch;
    // the calculation's check names it to the user.
    if (c && c->GetComponentType() != ComponentType::Other &&
        c->GetComponentType() != ComponentType::Deduction && c->GetComponentType() != ComponentType::None) {
        switch (c->GetMedium()) {
        case int(Medium::OutsideAir):
            // A mismatch is only reported; the mode is set to outside air all the same.
            ReportFailedCheck(CanFaceOutside(),
                              TranslateText("Fehler: Bauteiltyp und Einstellung für die angrenzende "
                                            "Temperatur passen nicht zueinander."));
            m_adjacentMode = int(AdjacentTemperatureMode::OutsideAir);
            break;
        // Only the two adiabatic modes give way here. With AdiabaticBack stored, type 4 changes to
        // OutsideAir and type 5 to Individual, while a mode such as Storey stays.
        case int(Medium::Ground):
            if (m_adjacentMode == int(AdjacentTemperatureMode::AdiabaticBack) ||
                m_adjacentMode == int(AdjacentTemperatureMode::AdiabaticSymmetric))
                m_adjacentMode = int(CanFaceOutside() ? AdjacentTemperatureMode::OutsideAir
                                                      : AdjacentTemperatureMode::Individual);
            break;
        case int(Medium::Undefined):
            m_adjacentMode = int(AdjacentTemperatureMode::Individual);
            break;
        case int(Medium::SameRoom):
            m_adjacentMode = int(AdjacentTemperatureMode::Room);
            break;
        default:
            break;
        }
    }
    // Outside the condition on purpose of order: components that skipped the switch get their
    // factors too, and so does a record without an element.
    ApplyDefaultRadiationFactors();
    return true;
}

std::string KXBauteilDaten::GetExternalShadingRangeText() const
{
    // Guards the first + 24 below; entries beyond the 24th are not looked at.
    if (m_hourlyShading.size() < 24)
        return {};
    const auto first = m_hourlyShading.begin();
    const double least = std::min(1.0f, *std::min_element(first, first + 24));
    const double most = std::max(0.0f, *std::max_element(first, first + 24));
    // A spread under a tenth of a percentage point counts as one value: 0.25 to 0.2505 gives "25",
    // whereas 0.1 to 0.6 gives "10-60".
    if (most - least < 0.001)
        return FormatText("%.0f", {most * 100.0});
    return FormatText("%.0f-%.0f", {least * 100.0, most * 100.0});
}
