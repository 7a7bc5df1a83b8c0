// The building's stored form: one list of its items in their stored order, for writing and reading.

#include "records/KXGebDaten.h"
#include "records/StoredSetpoint.h"

#include "DataTree.h"

namespace {

using namespace BuildingAttributes;

/// One item of the building's node. An attribute is looked up after the attribute found before it,
/// as the stored order has it; the child nodes and the humidity settings find their own place.
struct StoredItem
{
    std::string_view attribute; ///< empty for an item that finds its own place
    // Plain function pointers, so the lambdas in the list cannot capture anything and get the
    // record and node as arguments.
    void (*write)(const KXGebDaten&, CProNodeBase&);
    /// Reads the attribute found (an attribute item) or from the node after the attribute found last.
    void (*read)(KXGebDaten&, CProNodeBase&, const CProAttBase*, int version);
};

// The order is part of the stored form. If an item moved, reading would look for its attribute
// behind one that existing projects store after it, and would miss it. A new attribute must
// likewise be placed where it is written.
const StoredItem kStoredItems[] = {
    {kFields,
     [](const KXGebDaten& b, CProNodeBase& n) {
         // Writing and reading go through the same VisitStoredFields, which keeps the positions of
         // the two in step.
         WriteFieldsAttribute(n, kFields,
                              [&b](StoredFieldWriter& fields) { KXGebDaten::VisitStoredFields(b, fields); });
     },
     [](KXGebDaten& b, CProNodeBase&, const CProAttBase* a, int) {
         ReadFieldsAttribute(a->GetValue(),
                             [&b](StoredFieldReader& fields) { KXGebDaten::VisitStoredFields(b, fields); });
     }},
    {kCalculation,
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_calculationKonfig.WriteToNode(n, kCalculation); },
     [](KXGebDaten& b, CProNodeBase&, const CProAttBase* a, int) {
         b.m_calculationKonfig.ReadFromText(a->GetValue());
     }},
    {kUsageProfile,
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_usageProfile.WriteAttr(n, kUsageProfile); },
     [](KXGebDaten& b, CProNodeBase&, const CProAttBase* a, int) {
         b.m_usageProfile.ReadAttr(a->GetValue());
     }},
    {kCoolingSetpoint,
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_coolingSetpoint.WriteToNode(n, kCoolingSetpoint); },
     [](KXGebDaten& b, CProNodeBase&, const CProAttBase* a, int) {
         // Both set points go through ReadStoredSetpoint, not through a reader of their own as the
         // profiles do.
         ReadStoredSetpoint(b.m_coolingSetpoint, a->GetValue());
     }},
    {kHeatingSetpoint,
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_heatingSetpoint.WriteToNode(n, kHeatingSetpoint); },
     [](KXGebDaten& b, CProNodeBase&, const CProAttBase* a, int) {
         ReadStoredSetpoint(b.m_heatingSetpoint, a->GetValue());
     }},
    {kConvection,
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_convectionCoefficients.WriteToNode(n, kConvection); },
     [](KXGebDaten& b, CProNodeBase&, const CProAttBase* a, int) {
         b.m_convectionCoefficients.ReadFromText(a->GetValue());
     }},
    {{},
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_climateSetting.WriteToNode(n); },
     [](KXGebDaten& b, CProNodeBase& n, const CProAttBase*, int) { b.m_climateSetting.ReadFromNode(n); }},
    {{},
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_shadingConfigs.WriteToNode(n); },
     [](KXGebDaten& b, CProNodeBase& n, const CProAttBase*, int) { b.m_shadingConfigs.ReadFromNode(n); }},
    {kResistances,
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_surfaceResistances.WriteToNode(n, kResistances); },
     [](KXGebDaten& b, CProNodeBase&, const CProAttBase* a, int) {
         b.m_surfaceResistances.ReadFromText(a->GetValue());
     }},
    {{},
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_viewStates.WriteToNode(n); },
     [](KXGebDaten& b, CProNodeBase& n, const CProAttBase*, int) { b.m_viewStates.ReadFromNode(n); }},
    {kOperatingProfile,
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_operatingProfile.WriteAttr(n, kOperatingProfile); },
     [](KXGebDaten& b, CProNodeBase&, const CProAttBase* a, int) {
         b.m_operatingProfile.ReadAttr(a->GetValue());
     }},
    {{},
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_humidityKonfig.WriteToNode(&n); },
     [](KXGebDaten& b, CProNodeBase& n, const CProAttBase* after, int) {
         // The humidity settings get the attribute found last, which tells them where in the node
         // to start looking.
         b.m_humidityKonfig.ReadFromNode(&n, after);
     }},
    {{},
     [](const KXGebDaten& b, CProNodeBase& n) { b.m_roomGroups.AddToNode(n); },
     [](KXGebDaten& b, CProNodeBase& n, const CProAttBase*, int version) {
         // The only item that uses the version of the stored project.
         b.m_roomGroups.ReadFromNode(n, version);
     }},
};

} // namespace

std::unique_ptr<CProNodeBase> KXGebDaten::WriteToNode() const
{
    auto node = std::make_unique<CProNodeBase>(std::string(KX_BUILDING));
    // Every item is written, also those at their defaults, in the order in which ReadFromNode
    // searches.
    for (const StoredItem& item : kStoredItems)
        item.write(*this, *node);
    return node;
}

bool KXGebDaten::ReadFromNode(CProNodeBase& node, int version)
{
    // Null until the first hit, so the search for the first attribute has no predecessor.
    const CProAttBase* found = nullptr;
    for (const StoredItem& item : kStoredItems) {
        // Items without a name are read in any case and must cope with a node that lacks their
        // data. They leave the search position as it is.
        if (item.attribute.empty())
            item.read(*this, node, found, version);
        else if (const CProAttBase* attribute = node.findAttr(item.attribute, found)) {
            // Runs only on a hit, so the item readers may use the attribute without a null test. A
            // missing attribute leaves its member unchanged.
            item.read(*this, node, attribute, version);
            // Moves on only after a hit. In a node with GD and KX_BUILDING_TEMP but nothing
            // between them, the two missing items leave the position at GD, and the set point is
            // still found.
            found = attribute;
        }
    }
    // Missing items are no failure: even an empty node gives true.
    return true;
}
