/*
 * Walks the element tree and answers questions about components, rooms and module records from it.
 * GetDescendantsOfType gathers matching elements depth first, and the component list, the position
 * lookup and the room sums build on it. An element owns its children and records; the lists
 * returned here hold plain pointers into that ownership. The type tag decides each downcast, so an
 * element tagged Room must be a Raum and one tagged Component a CQnBauteil.
 */
#include "CProElement.h"

#include "CQnDocument.h"
#include "DataTree.h"

#include <algorithm>

CProElement::CProElement(CQnDocument& document, ElementType type, int id)
    : m_document(document), m_type(type), m_id(id)
{}

// Records go before the children and the element they belong to.
CProElement::~CProElement()
{
    // Each record points back to this element, so the records go while the children, stored nodes
    // and activity flags still exist. The derived part, such as a room's areas, is already gone
    // here.
    m_records.clear();
    m_children.clear();
}

std::vector<CProElement*> CProElement::GetChildrenOfType(ElementType type) const
{
    std::vector<CProElement*> found;
    for (const auto& child : m_children)
        if (type == ElementType::All || child->GetType() == type)
            found.push_back(child.get());
    return found;
}

namespace {

// An element is listed before its own descendants, and a child of another type is still searched.
// A wall, the window in it and then a floor come out in that order.
void AppendDescendantsOfType(const std::vector<std::unique_ptr<CProElement>>& children, ElementType type,
                             std::vector<CProElement*>& found)
{
    for (const auto& child : children) {
        if (type == ElementType::All || child->GetType() == type)
            found.push_back(child.get());
        AppendDescendantsOfType(child->GetChildren(), type, found);
    }
}

} // namespace

std::vector<CProElement*> CProElement::GetDescendantsOfType(ElementType type) const
{
    std::vector<CProElement*> found;
    AppendDescendantsOfType(m_children, type, found);
    return found;
}

std::vector<CQnBauteil*> CProElement::GetComponents() const
{
    std::vector<CQnBauteil*> components;
    for (CProElement* element : GetDescendantsOfType(ElementType::Component))
        components.push_back(static_cast<CQnBauteil*>(element));
    return components;
}

int CProElement::GetComponentPosition(const CProElement& component) const
{
    const auto components = GetComponents();
    const auto found = std::find(components.begin(), components.end(), &component);
    return found == components.end() ? -1 : int(found - components.begin());
}

CProElex* CProElement::GetRecord(std::string_view key) const
{
    for (const auto& record : m_records)
        if (record->GetKey() == key)
            return record.get();
    return nullptr;
}

CProElex& CProElement::SetRecord(std::unique_ptr<CProElex> record)
{
    record->m_element = this;
    for (auto& held : m_records)
        if (held->GetKey() == record->GetKey()) {
            // The new record takes over the old one's place, and with it its turn in QueryValue.
            // The old record is destroyed here, so pointers to it must not be used afterwards.
            held = std::move(record);
            return *held;
        }
    m_records.push_back(std::move(record));
    return *m_records.back();
}

std::vector<CProElex*> CProElement::GetRecords() const
{
    std::vector<CProElex*> records;
    for (const auto& record : m_records)
        records.push_back(record.get());
    return records;
}

bool CProElement::IsActiveFor(int moduleId) const
{
    const auto found = m_active.find(moduleId);
    // Only switched-off modules are stored, so a module without an entry counts as active.
    return found == m_active.end() || found->second;
}

void CProElement::SetActiveFor(int moduleId, bool active)
{
    if (active)
        m_active.erase(moduleId);
    else
        m_active[moduleId] = false;
}

std::vector<int> CProElement::GetInactiveModules() const
{
    std::vector<int> inactive;
    for (const auto& [moduleId, active] : m_active)
        if (!active)
            inactive.push_back(moduleId);
    return inactive;
}

void CProElement::RequestRecalculation(int, int)
{
    m_document.RequestRecalculation();
}

std::optional<double> CProElement::QueryValue(int valueId) const
{
    for (const auto& record : m_records)
        if (double value = 0.0; record->GetValue(valueId, value))
            return value;
    return HostValue(valueId);
}

std::optional<double> Raum::HostValue(int valueId) const
{
    const double capacity = valueId == kSurfaceCoolingValueId   ? m_surfaceCoolingCapacity
                            : valueId == kCoolingCeilingValueId ? m_coolingCeilingCapacity
                                                                : 0.0;
    // A capacity of 0 counts as no value, as does any other id, so a query that no record answered
    // yields the caller's fallback and not 0.
    return capacity != 0.0 ? std::optional<double>(capacity) : std::nullopt;
}

double CProElement::SumOfRoomFloorAreas() const
{
    // GetDescendantsOfType leaves this element out, so a room has to start the sum with its own
    // area.
    double sum = m_type == ElementType::Room ? static_cast<const Raum*>(this)->GetFloorArea() : 0.0;
    for (CProElement* room : GetDescendantsOfType(ElementType::Room))
        sum += static_cast<Raum*>(room)->GetFloorArea();
    return sum;
}

double CProElement::SumOfRoomVolumes() const
{
    double sum = m_type == ElementType::Room ? static_cast<const Raum*>(this)->GetVolume() : 0.0;
    for (CProElement* room : GetDescendantsOfType(ElementType::Room))
        sum += static_cast<Raum*>(room)->GetVolume();
    return sum;
}

bool CQnBauteil::SetMedium(int medium)
{
    if (medium < 0 || medium >= kMediumCount)
        return false;
    m_medium = medium;
    return true;
}

double CQnBauteil::GetArea() const
{
    return HasEnteredArea() ? m_area : m_width * m_height;
}

double CQnBauteil::GetNetArea() const
{
    double inserted = 0.0; // m², all pieces of every inserted component
    for (const CQnBauteil* component : GetInsertedComponents())
        inserted += component->GetArea() * component->GetCount();
    // For 2 walls of 10 m² with 4 windows of 1.5 m², 6 / 2 = 3 m² come off each wall and 7 m²
    // remain. With a count of 0 or less nothing is divided and the whole inserted area comes off.
    const double perPiece = m_count > 0.0 ? inserted / m_count : inserted;
    return std::max(0.0, GetArea() - perPiece);
}

CQnBauteil* CQnBauteil::GetParentComponent() const
{
    CProElement* parent = GetParent();
    return parent && parent->GetType() == ElementType::Component ? static_cast<CQnBauteil*>(parent) : nullptr;
}

std::vector<CQnBauteil*> CQnBauteil::GetInsertedComponents() const
{
    std::vector<CQnBauteil*> inserted;
    for (CProElement* child : GetChildrenOfType(ElementType::Component))
        inserted.push_back(static_cast<CQnBauteil*>(child));
    return inserted;
}

Raum* CQnBauteil::GetRoom() const
{
    // Climbs past each enclosing component, so a window in a wall reaches the wall's room. The
    // result is null when the chain ends, or meets an element of another type, before a room.
    CProElement* element = GetParent();
    while (element && element->GetType() == ElementType::Component)
        element = element->GetParent();
    return element && element->GetType() == ElementType::Room ? static_cast<Raum*>(element) : nullptr;
}
