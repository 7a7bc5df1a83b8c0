/*
 * Keeps the settings of one level as attributes of its node and adds the hourly results of its
 * children to its own. The attribute names and the type and key of the children are data set
 * through SetLevelKeys, so the same reading, writing and summing code works for different levels.
 * In a run, Prepare empties the results and Sums fills them from the direct children's records, so
 * the children must have their totals before their parent is asked.
 */
#include "records/KXZoneDaten.h"

#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/NodeAttributes.h"
#include "records/ProfileCheck.h"
#include "records/RoomSizes.h"
#include "records/StoredSetpoint.h"

#include "elements/Ancestors.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "Checks.h"
#include "DataTree.h"
#include "ModuleTranslation.h"
#include "QnHost.h"

KXZoneDaten::KXZoneDaten()
    : m_usageKey("KX_ZONE_TIME"), m_coolingKey("KX_ZONE_TEMP"), m_heatingKey("KX_ZONE_TEMP_HEAT"),
      m_diagnostic(QN_GLOBAL_DATA::CheckBetaCode())
{
    SetModuleId(kCoolingLoadModuleId);
    SetKey(std::string(KX_ZONE));
    m_coolingSetpoint.SetConstantFromUnit(m_coolingSetpoint.GetUpperBound());
    m_heatingSetpoint.SetConstantFromUnit(m_heatingSetpoint.GetUpperBound());
}

KXZoneDaten::~KXZoneDaten() = default;

void KXZoneDaten::SetLevelKeys(std::string_view key, std::string_view usageKey, std::string_view coolingKey,
                               std::string_view heatingKey, ElementType childType, std::string_view childKey)
{
    // The keys must be in place before a node is read or written: ReadAttribute recognises its
    // attributes by them, and WriteToNode stores under them.
    SetKey(std::string(key));
    m_usageKey = usageKey;
    m_coolingKey = coolingKey;
    m_heatingKey = heatingKey;
    m_childType = int(childType);
    m_childKey = childKey;
}

const std::string& KXZoneDaten::KeepPrompt(std::string_view german) const
{
    // The returned reference points to the record's single prompt buffer, so the next prompt asked
    // of the same record replaces the text.
    m_prompt = TranslateText(german);
    return m_prompt;
}

const std::string& KXZoneDaten::GetActivationPrompt() const
{
    return KeepPrompt("Möchten Sie die Kühllast dieser Zone aktivieren oder deaktivieren?");
}

KXGebDaten* KXZoneDaten::Building() const
{
    const CProElement* element = GetElement();
    ReportNullPointer(element);
    return element ? KXGebDaten::Of(element->GetDocument()) : nullptr;
}

Raum* KXZoneDaten::GetRoomElement() const
{
    CProElement* element = GetElement();
    return element && element->GetType() == ElementType::Room ? static_cast<Raum*>(element) : nullptr;
}

std::unique_ptr<CProNodeBase> KXZoneDaten::WriteToNode() const
{
    auto node = std::make_unique<CProNodeBase>(GetKey());
    WriteFieldsAttribute(*node, kZoneFieldsAttribute,
                         [this](StoredFieldWriter& fields) { VisitStoredFields(*this, fields); });
    m_usageProfile.WriteAttr(*node, m_usageKey);
    m_coolingSetpoint.WriteToNode(*node, m_coolingKey);
    m_heatingSetpoint.WriteToNode(*node, m_heatingKey);
    return node;
}

bool KXZoneDaten::ReadAttribute(const std::string& name, const std::string& value, int /*version*/)
{
    // False is returned only for a name that is none of the four, which keeps the attribute on the
    // node. A recognised name gives true whatever its text holds, so that attribute is consumed.
    if (name == kZoneFieldsAttribute)
        ReadFieldsAttribute(value, [this](StoredFieldReader& fields) { VisitStoredFields(*this, fields); });
    else if (name == m_usageKey)
        m_usageProfile.ReadAttr(value);
    else if (name == m_coolingKey || name == m_heatingKey) {
        // A room starts from the host room's design temperature; the stored text may replace it.
        const bool cooling = name == m_coolingKey;
        temperature& setpoint = cooling ? m_coolingSetpoint : m_heatingSetpoint;
        // The element must already be attached here. Without a room element the set point goes
        // into ReadStoredSetpoint with the value it has.
        if (const Raum* room = GetRoomElement())
            setpoint.SetConstantFromUnit(cooling ? room->CoolingDesignTemperature()
                                                 : room->HeatingDesignTemperature());
        ReadStoredSetpoint(setpoint, value);
    } else
        return false;
    return true;
}

bool KXZoneDaten::ReadFromNode(CProNodeBase& node, int version)
{
    OfferNodeAttributes(*this, node, version);
    return true;
}

bool KXZoneDaten::Calculate(CalculationPhase phase)
{
    CProElement* element = GetElement();
    ReportNullPointer(element);
    if (!element)
        return true;
    if (phase == CalculationPhase::Prepare) {
        // Sums only adds, so without this a second run would pile its loads onto those of the
        // first.
        m_results.Clear();
        PostImpossibleProfile(*element, m_usageProfile, "Nutzungsprofil");
    }
    // A room stops here because its results are its own and not a sum.
    if (phase != CalculationPhase::Sums || element->GetType() == ElementType::Room)
        return true;
    for (CProElement* child : element->GetChildrenOfType(ElementType(m_childType))) {
        const auto* record = dynamic_cast<const KXZoneDaten*>(child->GetRecord(m_childKey));
        ReportNullPointer(record);
        if (!record)
            continue;
        // Only room records are filtered; records of other levels are always added. Of three
        // rooms, one complete, one inactive and one without usable sizes, a dwelling adds just the
        // first.
        if (const auto* room = dynamic_cast<const KXRaumDaten*>(record);
            room &&
            !(room->IsActive() && room->m_hasResults && HasUsableSizes(static_cast<const Raum&>(*child))))
            continue;
        m_results.Add(record->m_results);
    }
    return true;
}

float KXZoneDaten::GetInternalLoadCount(int loadType) const
{
    const CProElement* element = GetElement();
    // Ends the descent where no child level is set or the children are components; a room answers
    // from its own lists through its override.
    if (!element || m_childType == 0 || m_childType == int(ElementType::Component))
        return 0.0f;
    float count = 0.0f;
    for (const auto& child : element->GetChildren())
        if (child->GetType() == ElementType(m_childType))
            if (const auto* record = dynamic_cast<const KXZoneDaten*>(child->GetRecord(m_childKey)))
                count += record->GetInternalLoadCount(loadType);
    return count;
}

CalculationKonfigData& KXZoneDaten::GetCalculationKonfig()
{
    // One object serves all records without a building, so a change made through one of them is
    // seen by the others.
    static CalculationKonfigData withoutBuilding;
    KXGebDaten* building = Building();
    return building ? building->GetCalculationKonfig() : withoutBuilding;
}

const CalculationKonfigData& KXZoneDaten::GetCalculationKonfigConst() const
{
    // Separate from the object of the non-const getter, so it keeps the default values whatever is
    // written there.
    static const CalculationKonfigData withoutBuilding;
    const KXGebDaten* building = Building();
    return building ? building->GetCalculationKonfig() : withoutBuilding;
}
