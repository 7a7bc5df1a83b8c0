#pragma once
// Small builders of host trees for the tests: a project as the host makes it, with rooms and their
// components set up in one expression.
//
//     TestBuilding building;
//     Raum& office = building.OfficeRoom();
//     auto wall = building.Component(office, ComponentType::OuterWall).Facing(270, 90);
//     CQnBauteil& window = wall.Insert(ComponentType::OuterWindow).Size(1.2, 1.5);

#include "CQnDocument.h"
#include "HostRegistry.h"

class ComponentBuilder
{
public:
    ComponentBuilder(CQnDocument& document, CProElement& holder, ComponentType type)
        : m_document(document),
          m_component(static_cast<CQnBauteil&>(document.AddElement(holder, ElementType::Component)))
    {
        m_component.SetComponentType(type);
    }

    ComponentBuilder& Size(double width, double height)
    {
        m_component.SetWidth(width);
        m_component.SetHeight(height);
        return *this;
    }
    ComponentBuilder& Area(double squareMetres)
    {
        m_component.SetArea(squareMetres);
        return *this;
    }
    ComponentBuilder& Facing(double orientation, double tilt)
    {
        m_component.SetOrientation(orientation);
        m_component.SetTilt(tilt);
        return *this;
    }
    ComponentBuilder& Kind(ComponentKind kind)
    {
        m_component.SetKind(kind);
        return *this;
    }

    /// A component inserted into this one, placed by it.
    ComponentBuilder Insert(ComponentType type)
    {
        ComponentBuilder inserted(m_document, m_component, type);
        inserted.Kind(ComponentKind::Inserted);
        return inserted;
    }

    operator CQnBauteil&() const { return m_component; }
    CQnBauteil* Get() const { return &m_component; }

private:
    CQnDocument& m_document;
    CQnBauteil& m_component;
};

/// A new project as the host makes it: one section with one storey with one dwelling.
class TestBuilding
{
public:
    CQnDocument& Document() { return m_document; }
    CProElement& Section() { return *m_document.GetElementsOfType(ElementType::Section).front(); }
    Storey& FirstStorey()
    {
        return static_cast<Storey&>(*Section().GetChildrenOfType(ElementType::Storey).front());
    }

    /// A further section, storey or dwelling below a parent.
    CProElement& Add(CProElement& parent, ElementType type) { return m_document.AddElement(parent, type); }
    /// A storey of a section with a dwelling in it.
    Storey& AddStorey(CProElement& section, double height, double slabThickness)
    {
        auto& storey = static_cast<Storey&>(Add(section, ElementType::Storey));
        storey.SetHeight(height);
        storey.SetSlabThickness(slabThickness);
        Add(storey, ElementType::Dwelling);
        return storey;
    }

    /// A room in the storey's first dwelling.
    Raum& AddRoom(CProElement& storey)
    {
        CProElement& dwelling = *storey.GetChildrenOfType(ElementType::Dwelling).front();
        return static_cast<Raum&>(Add(dwelling, ElementType::Room));
    }
    Raum& OfficeRoom() { return AddRoom(FirstStorey()); }

    ComponentBuilder Component(CProElement& holder, ComponentType type) { return {m_document, holder, type}; }

private:
    HostRegistry m_registry;
    CQnDocument m_document{m_registry};
};
