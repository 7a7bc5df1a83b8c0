/*
 * Fills a project with as many rooms as asked for, varying each one by arithmetic on its running
 * index, so the same count gives the same building every time. BuildGeneratedBuilding registers
 * the constructions, the design day and one overhang, then lets a single RoomMaker add room after
 * room and opens a new storey after every 25. RoomMaker cycles through the tables with different
 * periods and keeps a count of windows across all rooms. Components refer to their construction by
 * name and to the overhang by number.
 */
#include "GeneratedBuilding.h"

#include "ProjectBuilder.h"
#include "RoomLoadsBuilder.h"

#include <array>
#include <string>

namespace {

constexpr int kRoomsPerStorey = 25;
constexpr double kClearHeight = 2.8;  // m
// Leaves 0.3 m above the clear height for the slab.
constexpr double kStoreyHeight = 3.1; // m, floor to floor
constexpr int kFacades = 4;
constexpr int kShadedEvery = 3; // windows

struct Variant
{
    std::string_view name;
    std::string_view designation;
};

// Twenty constructions: each kind in a few insulation thicknesses or U-values.
constexpr std::array kOuterWalls{
    Variant{"Außenwand Beton, EPS 70", "AW1"}, Variant{"Außenwand Beton, EPS 120", "AW2"},
    Variant{"Außenwand Beton, EPS 160", "AW3"}, Variant{"Außenwand Ziegel", "AW4"}};
constexpr std::array kInnerWalls{Variant{"Innenwand massiv", "IW1"}, Variant{"Innenwand Trockenbau", "IW2"},
                                 Variant{"Innenwand Trockenbau, doppelt", "IW3"},
                                 Variant{"Innenwand Kalksandstein", "IW4"}};
constexpr std::array kFloors{Variant{"Fußboden Estrich, EPS 20", "FB1"},
                             Variant{"Fußboden Estrich, EPS 40", "FB2"}, Variant{"Fußboden Parkett", "FB3"}};
constexpr std::array kCeilings{Variant{"Geschossdecke Beton 150", "DE1"},
                               Variant{"Geschossdecke Beton 200", "DE2"},
                               Variant{"Geschossdecke Stahlbeton 180", "DE3"}};
constexpr std::array kWindows{Variant{"Fenster Uw 1,3", "AF1"}, Variant{"Fenster Uw 1,1", "AF2"},
                              Variant{"Fenster Uw 0,8", "AF3"}};
// Matched to kWindows by position: "Fenster Uw 1,3" is entry 0 and gets 1.3. The loop in
// AddConstructions runs over kWindows, so a new window needs its value here at the same place.
// kDoors and kDoorU are tied in the same way.
constexpr std::array kWindowU{1.3, 1.1, 0.8}; // W/(m² K)
constexpr std::array kDoors{Variant{"Innentür Holz", "IT1"}, Variant{"Innentür Glas", "IT2"},
                            Variant{"Innentür Stahl", "IT3"}};
constexpr std::array kDoorU{1.8, 2.5, 3.2}; // W/(m² K)

// The indices follow the order of the tables above, so moving a variant there means moving its
// layers here. Material names must match the material table of ProjectBuilder.cpp letter by
// letter; an unknown one ends in std::invalid_argument.
void AddConstructions(ProjectBuilder& project)
{
    auto add = [&](const Variant& variant, const std::vector<LayerSpec>& layers) {
        project.AddConstruction(std::string(variant.name), std::string(variant.designation), layers);
    };
    add(kOuterWalls[0], {{"Beton", 0.175}, {"EPS", 0.07}});
    add(kOuterWalls[1], {{"Beton", 0.175}, {"EPS", 0.12}});
    add(kOuterWalls[2], {{"Beton", 0.175}, {"EPS", 0.16}});
    add(kOuterWalls[3], {{"Kalkgipsputz", 0.015}, {"Leichtziegel", 0.365}, {"Kalkzementputz", 0.02}});
    add(kInnerWalls[0], {{"Kalkputz", 0.01}, {"Hochlochziegel", 0.15}, {"Kalkputz", 0.01}});
    add(kInnerWalls[1], {{"Gipskarton", 0.0125}, {"Mineralwolle", 0.07}, {"Gipskarton", 0.0125}});
    add(kInnerWalls[2], {{"Gipskarton", 0.025}, {"Mineralwolle", 0.1}, {"Gipskarton", 0.025}});
    add(kInnerWalls[3], {{"Kalkputz", 0.01}, {"Kalksandstein", 0.175}, {"Kalkputz", 0.01}});
    // Floors are listed from the screed down and ceilings from the concrete up, so both start at
    // the side of the room they belong to.
    add(kFloors[0], {{"Zementestrich", 0.04}, {"EPS", 0.02}, {"Beton", 0.15}});
    add(kFloors[1], {{"Zementestrich", 0.05}, {"EPS", 0.04}, {"Beton", 0.18}});
    add(kFloors[2], {{"Parkett", 0.015}, {"Zementestrich", 0.04}, {"EPS", 0.02}, {"Beton", 0.15}});
    add(kCeilings[0], {{"Beton", 0.15}, {"EPS", 0.02}, {"Zementestrich", 0.04}});
    add(kCeilings[1], {{"Beton", 0.2}, {"EPS", 0.03}, {"Zementestrich", 0.05}});
    add(kCeilings[2], {{"Stahlbeton", 0.18}, {"EPS", 0.02}, {"Zementestrich", 0.04}});
    // Windows and doors have no layers and are registered with a fixed U-value.
    for (std::size_t i = 0; i < kWindows.size(); ++i)
        project.AddConstruction(std::string(kWindows[i].name), std::string(kWindows[i].designation),
                                kWindowU[i]);
    for (std::size_t i = 0; i < kDoors.size(); ++i)
        project.AddConstruction(std::string(kDoors[i].name), std::string(kDoors[i].designation), kDoorU[i]);
}

/// Five window sizes, width by height in m.
constexpr std::array<std::array<double, 2>, 5> kWindowSizes{
    {{0.9, 1.2}, {1.2, 1.4}, {1.35, 1.6}, {2.0, 1.6}, {2.5, 2.0}}};

// Wraps round at the end of the table, so any index from 0 up is valid: index 5 among four outer
// walls gives entry 1. The names come from the same tables that AddConstructions registers, so a
// component cannot name an unregistered construction.
template <class Array> std::string Pick(const Array& variants, int index)
{
    return std::string(variants[std::size_t(index) % variants.size()].name);
}

class RoomMaker
{
public:
    RoomMaker(ProjectBuilder& project, int overhang) : m_project(project), m_overhang(overhang) {}

    void Add(CProElement& dwelling, int index)
    {
        // Every room differs in its size, its facades, its build-ups and its loads.
        const double length = 4.0 + 0.5 * (index % 7);
        const double width = 3.5 + 0.5 * (index % 5);
        Raum& room = m_project.AddRoom(dwelling, std::to_string(index + 1),
                                       "Raum " + std::to_string(index + 1), {length, width, kClearHeight});
        // The first facade has the room's length and the second, a quarter turn on, its width.
        // Index 3 gives 270° and, wrapped round, 0°.
        const int facade = index % kFacades;
        AddFacade(room, facade, length, index);
        // The offset of 2 gives the second facade another wall, window size and window type than
        // the first.
        AddFacade(room, (facade + 1) % kFacades, width, index + 2);
        AddInside(room, facade, length, width, index);
        AddLoads(room, index);
    }

private:
    void AddFacade(Raum& room, int facade, double width, int index)
    {
        CQnBauteil& wall =
            m_project.AddOuterWall(room, 90.0 * facade, width, kClearHeight, Pick(kOuterWalls, index));
        // The largest window, 2.5 m by 2.0 m, still fits the narrowest wall of 3.5 m by 2.8 m;
        // larger sizes or narrower rooms have to keep to that.
        const auto& size = kWindowSizes[std::size_t(index) % kWindowSizes.size()];
        CQnBauteil& window = m_project.AddWindow(wall, size[0], size[1], Pick(kWindows, index));
        // The count runs on from room to room: windows 0, 3 and 6 are shaded, which are the first
        // of room 0, the second of room 1 and the first of room 3. Room 2 has none.
        if (m_windows++ % kShadedEvery == 0)
            ProjectBuilder::ComponentRecord(window).m_glazing.m_shadingConfigNumber = m_overhang;
    }

    void AddInside(Raum& room, int facade, double length, double width, int index)
    {
        // The inner walls close the two sides left by the facades: half a turn from the first
        // facade and, below, half a turn from the second. Index 0 has facades at 0° and 90° and
        // inner walls at 180° and 270°.
        const double opposite = 90.0 * ((facade + 2) % kFacades);
        CQnBauteil& corridor =
            m_project.AddInnerWall(room, opposite, length, kClearHeight, Pick(kInnerWalls, index));
        m_project.AddInnerDoor(corridor, 1.01, 2.13, Pick(kDoors, index));
        const double side = 90.0 * ((facade + 3) % kFacades);
        m_project.AddInnerWall(room, side, width, kClearHeight, Pick(kInnerWalls, index + 1));
        m_project.AddInnerWall(room, side, 0.5, kClearHeight, Pick(kInnerWalls, index + 2)); // a shaft
        // Floor and ceiling border on other rooms on every storey, the lowest and the highest
        // included, so the building has neither a ground slab nor a roof.
        m_project.AddFloor(room, Medium::OtherRoom, Pick(kFloors, index));
        m_project.AddCeiling(room, Medium::OtherRoom, Pick(kCeilings, index));
    }

    // The periods of 4, 6, 3 and 4 mix the loads. Index 5 gets 2 people, lighting of 13, 3
    // machines and an infiltration of 0.15.
    static void AddLoads(Raum& room, int index)
    {
        RoomLoadsBuilder loads(ProjectBuilder::RoomRecord(room).GetLoads());
        loads.AddOfficeWorkers(float(1 + index % 4));
        loads.AddLighting("LED-Einbaupanel", 8.0f + float(index % 6));
        loads.AddMachines({"Arbeitsplatzrechner", 82.0f, 10, 0.0f}, float(1 + index % 3));
        loads.AddInfiltration(0.1f + 0.05f * float(index % 4));
    }

    // Held by reference, so the builder must outlive the maker.
    ProjectBuilder& m_project;
    int m_overhang = -1;
    int m_windows = 0;
};

} // namespace

std::unique_ptr<CQnDocument> BuildGeneratedBuilding(int rooms)
{
    ProjectBuilder project("Gebäude mit " + std::to_string(rooms) + " Räumen");
    AddConstructions(project);
    SetJulyDesignDay(project.Building());
    verschattungsKonfig& overhang = project.Building().m_shadingConfigs.AddNew();
    overhang.name = "Vordach 0,6 m";
    verschattungsElement& roof = overhang.AppendElement();
    roof.relativeLength = 1.2f;
    roof.depth1 = roof.depth2 = 0.6f;
    // One maker serves the whole building, because its window count decides which windows are
    // shaded.
    RoomMaker maker(project, overhang.number);
    // The new project already has a storey with a dwelling, which takes rooms 0 to 24.
    CProElement* dwelling = &project.Dwelling(0);
    for (int index = 0; index < rooms; ++index) {
        const int storey = index / kRoomsPerStorey;
        // Index 25 is the first to open a storey; index 0 also divides evenly and is kept out by
        // the first condition. 60 rooms fill storeys of 25, 25 and 10, and a count of 0 leaves a
        // project without rooms.
        if (storey > 0 && index % kRoomsPerStorey == 0)
            dwelling = &ProjectBuilder::DwellingOf(project.AddStorey(
                std::to_string(storey) + ". Obergeschoss", std::to_string(storey), kStoreyHeight));
        maker.Add(*dwelling, index);
    }
    return project.Release();
}
