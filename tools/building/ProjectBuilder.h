#pragma once
// Builds a project as a user would enter it: elements through the host, settings and loads through
// the module's records, constructions from the catalogue's materials (catalogue-values, section 8).
//
//     ProjectBuilder project("Bürogebäude");
//     project.AddConstruction("Außenwand Beton, gedämmt", "AW1", {{"Beton", 0.175}, {"EPS", 0.07}});
//     Raum& office = project.AddRoom(project.Dwelling(0), "0.01", "Büro", {5.0, 4.0, 2.75});

#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include "CQnDocument.h"
#include "HostRegistry.h"

#include <memory>
#include <string>
#include <vector>

/// The host's registry with the module's record classes, for building and for loading.
const HostRegistry& BuilderRegistry();

/// A layer by the catalogue's material name and its thickness in m.
struct LayerSpec
{
    std::string material;
    double thickness = 0.0;
};

/// A room's floor and clear height, m.
struct RoomShape
{
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
};

/// The glazing "Zweifach-Wärmeschutzglas, ε=0.2" (17c): SHGC at 0, 40, 50, 60, 70, 80° and diffuse.
void SetLowEGlazing(SHGCData& glazing);

/// A user-defined design day for Cologne (50.87° N, 7.15° E, 92 m): 21 July, 18 to 32 °C, dew
/// point 16 to 17 °C.
void SetJulyDesignDay(KXGebDaten& building);

class ProjectBuilder
{
public:
    explicit ProjectBuilder(std::string name);

    CQnDocument& Document() { return *m_document; }
    std::unique_ptr<CQnDocument> Release() { return std::move(m_document); }
    KXGebDaten& Building() { return *KXGebDaten::Of(*m_document); }

    /// A construction of catalogue layers, inside to outside; an unknown material throws.
    void AddConstruction(std::string name, std::string shortDesignation,
                         const std::vector<LayerSpec>& layers);
    /// A construction given by its U-value in W/(m² K).
    void AddConstruction(std::string name, std::string shortDesignation, double uValue);

    /// The first storey exists already; each call adds one more with its dwelling.
    Storey& AddStorey(std::string name, std::string number, double height);
    Storey& GetStorey(int index);
    CProElement& Dwelling(int storeyIndex) { return DwellingOf(GetStorey(storeyIndex)); }
    static CProElement& DwellingOf(Storey& storey);

    Raum& AddRoom(CProElement& dwelling, std::string number, std::string name, RoomShape shape);
    static KXRaumDaten& RoomRecord(Raum& room);

    /// A vertical outer wall facing an azimuth (degrees from north) of a construction.
    CQnBauteil& AddOuterWall(Raum& room, double azimuth, double width, double height,
                             std::string construction);
    /// A window inserted into a wall, with the low-e glazing.
    CQnBauteil& AddWindow(CQnBauteil& wall, double width, double height, std::string construction);
    /// A door inserted into an inner wall.
    CQnBauteil& AddInnerDoor(CQnBauteil& wall, double width, double height, std::string construction);
    /// An inner wall towards another room.
    CQnBauteil& AddInnerWall(Raum& room, double azimuth, double width, double height,
                             std::string construction);
    /// A floor or ceiling (roof) of the room's floor area: behind it the medium.
    CQnBauteil& AddFloor(Raum& room, Medium behind, std::string construction);
    CQnBauteil& AddCeiling(Raum& room, Medium behind, std::string construction);
    static KXBauteilDaten& ComponentRecord(CProElement& component);

private:
    CQnBauteil& AddComponent(CProElement& holder, ComponentType type, double width, double height);

    std::unique_ptr<CQnDocument> m_document;
};
