/*
 * Builds a small project document for tests and hands out its elements and the typed records
 * attached to them. RecordRegistry() ties a level and a key to a factory, RecordBuilding passes
 * that registry to its document, and Record() finds a record by the same key and casts it to the
 * class the factory makes. A key, its record class and its accessor therefore have to be changed
 * together. RewrittenNode() stands apart and helps to check that a record survives storing and
 * reading.
 */
#pragma once
// A project as the host makes it, with the module's records attached to every element:
//
//     RecordBuilding building;
//     KXRaumDaten& office = building.RoomRecord(building.AddRoom());
//     building.Building().m_daylightSaving = 0;

#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ZoneLevels.h"

#include "CQnDocument.h"
#include "DataTree.h"
#include "HostRegistry.h"

#include <memory>

/// The registry of the module's six record classes.
inline HostRegistry& RecordRegistry()
{
    // Built on the first call and shared from then on, so a class registered later through the
    // returned reference stays registered for documents made afterwards.
    static HostRegistry registry = [] {
        HostRegistry classes;
        classes.RegisterDataClass(int(DataClassLevel::Building), std::string(KX_BUILDING),
                                  &KXGebDaten::CreateObject);
        classes.RegisterDataClass(int(DataClassLevel::Section), std::string(KX_BAUAB),
                                  &KXAbschnittDaten::CreateObject);
        classes.RegisterDataClass(int(DataClassLevel::Storey), std::string(KX_GESCH),
                                  &KXGeschossDaten::CreateObject);
        classes.RegisterDataClass(int(DataClassLevel::Dwelling), std::string(KX_WOHN),
                                  &KXWohnungDaten::CreateObject);
        classes.RegisterDataClass(int(DataClassLevel::Room), std::string(KX_RAUM),
                                  &KXRaumDaten::CreateObject);
        classes.RegisterDataClass(int(DataClassLevel::Component), std::string(KX_BT_DATEN),
                                  &KXBauteilDaten::CreateObject);
        return classes;
    }();
    return registry;
}

class RecordBuilding
{
public:
    CQnDocument& Document() { return *m_document; }
    CProElement& Project() { return m_document->GetProjectElement(); }
    KXGebDaten& Building() { return Record<KXGebDaten>(Project(), KX_BUILDING); }

    // front() needs at least one element, so this and the two accessors below rely on the document
    // having a section, a storey and a dwelling from the start. With several of a type they return
    // the first in the document's list.
    CProElement& Section() { return *m_document->GetElementsOfType(ElementType::Section).front(); }
    CProElement& Storey() { return *m_document->GetElementsOfType(ElementType::Storey).front(); }
    CProElement& Dwelling() { return *m_document->GetElementsOfType(ElementType::Dwelling).front(); }
    KXAbschnittDaten& SectionRecord() { return Record<KXAbschnittDaten>(Section(), KX_BAUAB); }
    KXGeschossDaten& StoreyRecord() { return Record<KXGeschossDaten>(Storey(), KX_GESCH); }
    KXWohnungDaten& DwellingRecord() { return Record<KXWohnungDaten>(Dwelling(), KX_WOHN); }

    /// A further section, storey or dwelling below a parent.
    CProElement& Add(CProElement& parent, ElementType type) { return m_document->AddElement(parent, type); }

    /// A room of the first dwelling (or of another parent), with a floor area.
    Raum& AddRoom(double floorArea = 20.0) { return AddRoomTo(Dwelling(), floorArea); }
    Raum& AddRoomTo(CProElement& parent, double floorArea = 20.0)
    {
        auto& room = static_cast<Raum&>(m_document->AddElement(parent, ElementType::Room));
        room.SetFloorArea(floorArea);
        // The room height is taken as 3, so the default area of 20 gives a volume of 60.
        room.SetVolume(floorArea * 3.0);
        return room;
    }
    static KXRaumDaten& RoomRecord(CProElement& room) { return Record<KXRaumDaten>(room, KX_RAUM); }

    /// A component of a room (or inserted into another component).
    CQnBauteil& AddComponent(CProElement& holder, ComponentType type, double width = 2.0, double height = 1.5)
    {
        auto& component = static_cast<CQnBauteil&>(m_document->AddElement(holder, ElementType::Component));
        component.SetComponentType(type);
        component.SetWidth(width);
        component.SetHeight(height);
        // A component held by another becomes Inserted; below a room the kind stays as
        // AddElement() left it.
        if (holder.GetType() == ElementType::Component)
            component.SetKind(ComponentKind::Inserted);
        return component;
    }
    static KXBauteilDaten& ComponentRecord(CProElement& component)
    {
        return Record<KXBauteilDaten>(component, KX_BT_DATEN);
    }

    template <class T> static T& Record(CProElement& element, std::string_view key)
    {
        // The record has to exist, since the result of GetRecord() is dereferenced unchecked. A
        // record of another class than T ends in std::bad_cast instead of a wrong reference.
        return dynamic_cast<T&>(*element.GetRecord(key));
    }

private:
    std::unique_ptr<CQnDocument> m_document = std::make_unique<CQnDocument>(RecordRegistry());
};

/// A record's node written and read into a fresh record of the same class.
template <class T> std::unique_ptr<CProNodeBase> RewrittenNode(const T& record, T& fresh)
{
    std::unique_ptr<CProNodeBase> node = record.WriteToNode();
    fresh.ReadFromNode(*node, 0);
    // Written from fresh and not from record, so a field lost on the way shows here as a
    // difference.
    return fresh.WriteToNode();
}
