/*
 * Builds the example office from one table of room plans. BuildOfficeBuilding first sets up what
 * the rooms refer to: the constructions, both storeys, the climate, the building settings and the
 * shading configurations. It then turns each plan into a room with its envelope and its loads.
 * Offices that share the workstation load are collected on the way and grouped at the end, when
 * all of them exist. Components name their construction by text and their shading by number, so a
 * change to the building is mostly a change to the table.
 */
#include "OfficeBuilding.h"

#include "ProjectBuilder.h"
#include "RoomLoadsBuilder.h"

#include <array>
#include <string_view>

namespace {

// Constructions of catalogue-values.md, section 8; thicknesses in m, inside to outside.
constexpr std::string_view kOuterWall = "Außenwand Beton, gedämmt";
constexpr std::string_view kInnerWall = "Innenwand Trockenbau";
constexpr std::string_view kRoof = "Flachdach massiv";
constexpr std::string_view kGroundSlab = "Bodenplatte";
constexpr std::string_view kSlab = "Geschossdecke, von unten";
constexpr std::string_view kWindow = "Fenster Zweifach-Wärmeschutzglas";
constexpr double kWindowU = 1.3; // W/(m² K), frame included

void AddConstructions(ProjectBuilder& project)
{
    // Material names have to occur in the material table of ProjectBuilder.cpp; any other name
    // throws std::invalid_argument.
    project.AddConstruction(std::string(kOuterWall), "AW1", {{"Beton", 0.175}, {"EPS", 0.07}});
    project.AddConstruction(std::string(kInnerWall), "IW1",
                            {{"Gipskarton", 0.0125}, {"Mineralwolle", 0.07}, {"Gipskarton", 0.0125}});
    project.AddConstruction(std::string(kRoof), "DA1",
                            {{"Beton", 0.15}, {"Schaumglas", 0.12}, {"Kies", 0.03}});
    project.AddConstruction(std::string(kGroundSlab), "BP1",
                            {{"Zementestrich", 0.04}, {"EPS", 0.06}, {"Beton", 0.16}});
    project.AddConstruction(std::string(kSlab), "DE1",
                            {{"Beton", 0.15}, {"EPS", 0.02}, {"Zementestrich", 0.04}});
    // The window has no layers, only its U-value.
    project.AddConstruction(std::string(kWindow), "AF1", kWindowU);
}

// Leaves 0.3 m above the clear height for the slab.
constexpr double kStoreyHeight = 3.3; // m, floor to floor
constexpr double kClearHeight = 3.0;  // m
// Two rows of rooms take 10 m of the building's 12.5 m and leave 2.5 m for the corridor.
constexpr double kDepth = 5.0;        // m, of the rooms on either side of the corridor

// The values are azimuths in degrees, clockwise from north. They are passed on as numbers, which
// is why the enumeration is unscoped.
enum Facade : int
{
    North = 0,
    East = 90,
    South = 180,
    West = 270,
};

/// An outer wall of the room: its facade, its width and its windows of 1.35 m by 1.6 m.
struct FacadeWall
{
    Facade facade = South;
    double width = 0.0;
    int windows = 0;
};

enum class Use
{
    Office,
    Lobby,
    Meeting,
    Kitchen,
    Storage,
};

// A row of the table below. walls[0] has to be the long facade to the north or south, because
// AddInnerWalls tells from it on which side the corridor lies; a corner room puts its short side
// in walls[1]. outerWalls says how many entries count. With 1, the second entry is a filler whose
// defaults (south, width 0) must not be built.
struct RoomPlan
{
    int storey = 0;
    std::string_view number;
    std::string_view name;
    // Equal to the width of walls[0] in every row. The lengths along each side of a storey add up
    // to the 20 m of the building: 8 + 6 + 6 in the south and 8 + 4 + 8 in the north of the ground
    // floor.
    double length = 0.0; // m, along the facade
    Use use = Use::Office;
    float people = 0.0f;
    std::array<FacadeWall, 2> walls;
    int outerWalls = 1;
};

// clang-format off
constexpr std::array kRooms{
    RoomPlan{0, "0.01", "Eingangshalle",     8.0, Use::Lobby,   2, {{{South, 8.0, 3}, {West, kDepth, 1}}}, 2},
    RoomPlan{0, "0.02", "Büro Süd",          6.0, Use::Office,  2, {{{South, 6.0, 2}, {}}}, 1},
    RoomPlan{0, "0.03", "Büro Südost",       6.0, Use::Office,  2, {{{South, 6.0, 2}, {East, kDepth, 1}}}, 2},
    RoomPlan{0, "0.04", "Besprechungsraum",  8.0, Use::Meeting, 10, {{{North, 8.0, 3}, {West, kDepth, 2}}}, 2},
    RoomPlan{0, "0.05", "Teeküche",          4.0, Use::Kitchen, 1, {{{North, 4.0, 1}, {}}}, 1},
    RoomPlan{0, "0.06", "Lager und Druckerraum", 8.0, Use::Storage, 0, {{{North, 8.0, 2}, {East, kDepth, 1}}}, 2},
    RoomPlan{1, "1.01", "Büro Südwest",      6.0, Use::Office,  2, {{{South, 6.0, 2}, {West, kDepth, 1}}}, 2},
    RoomPlan{1, "1.02", "Großraumbüro Süd",  8.0, Use::Office,  4, {{{South, 8.0, 3}, {}}}, 1},
    RoomPlan{1, "1.03", "Büro Südost",       6.0, Use::Office,  2, {{{South, 6.0, 2}, {East, kDepth, 1}}}, 2},
    RoomPlan{1, "1.04", "Büro Nordwest",     6.0, Use::Office,  2, {{{North, 6.0, 2}, {West, kDepth, 1}}}, 2},
    RoomPlan{1, "1.05", "Großraumbüro Nord", 8.0, Use::Office,  4, {{{North, 8.0, 3}, {}}}, 1},
    RoomPlan{1, "1.06", "Büro Nordost",      6.0, Use::Office,  2, {{{North, 6.0, 2}, {East, kDepth, 1}}}, 2},
};
// clang-format on

constexpr double kWindowWidth = 1.35; // m
constexpr double kWindowHeight = 1.6; // m

// Interior blinds of the south windows: "Jalousie weiß, Wärmeschutzglas" (catalogue section 5) and
// the convective share of a light blind at 45° (section 6).
constexpr int kBlindIac = 21;        // % removed
constexpr int kBlindConvective = 46; // %

/// The overhang over the south windows and the fins beside the west windows.
struct ShadingNumbers
{
    int overhang = -1;
    int fins = -1;
};

constexpr float kRevealDepth = 0.15f; // m

/// A roof of 0.8 m over the window, 1.4 times as wide, 0.3 m above it.
int AddOverhang(veKonfigContainer& configurations)
{
    verschattungsKonfig& overhang = configurations.AddNew();
    overhang.name = "Vordach 0,8 m";
    overhang.revealDepth = kRevealDepth;
    verschattungsElement& roof = overhang.AppendElement();
    roof.name = "Vordach";
    roof.position = verschattungsElement::Position::Above;
    roof.relativeLength = 1.4f;
    roof.depth1 = roof.depth2 = 0.8f;
    roof.wallDistance = 0.3f;
    return overhang.number;
}

/// Fins of 0.5 m at both sides, as high as the window.
int AddFins(veKonfigContainer& configurations)
{
    verschattungsKonfig& fins = configurations.AddNew();
    fins.name = "Seitliche Lamellen 0,5 m";
    fins.revealDepth = kRevealDepth;
    // Both fins are elements of one configuration, so a window needs only one number to get the
    // pair. Their relative length of 1.0 makes them 1.6 m high at these windows.
    for (const auto side : {verschattungsElement::Position::Left, verschattungsElement::Position::Right}) {
        verschattungsElement& fin = fins.AppendElement();
        fin.name = side == verschattungsElement::Position::Left ? "Lamelle links" : "Lamelle rechts";
        fin.position = side;
        fin.relativeLength = 1.0f;
        fin.depth1 = fin.depth2 = 0.5f;
    }
    return fins.number;
}

void AddFacade(ProjectBuilder& project, Raum& room, const FacadeWall& plan, const ShadingNumbers& shading)
{
    CQnBauteil& wall =
        project.AddOuterWall(room, plan.facade, plan.width, kClearHeight, std::string(kOuterWall));
    // A wall without windows gets no window component at all, rather than one with a count of 0.
    if (plan.windows == 0)
        return;
    CQnBauteil& window = project.AddWindow(wall, kWindowWidth, kWindowHeight, std::string(kWindow));
    window.SetCount(plan.windows);
    // AddWindow has already filled in the glass data; the lines below add only the shading. North
    // and east windows keep the record as it is.
    BtElementData& glazing = ProjectBuilder::ComponentRecord(window).m_glazing;
    if (plan.facade == South) {
        glazing.m_shadingConfigNumber = shading.overhang;
        glazing.m_iac = kBlindIac;
        glazing.m_convectiveShare = kBlindConvective;
    } else if (plan.facade == West) {
        glazing.m_shadingConfigNumber = shading.fins;
    }
}

/// The walls towards the corridor and the neighbours (the rooms at the ends have one neighbour).
void AddInnerWalls(ProjectBuilder& project, Raum& room, const RoomPlan& plan)
{
    // Every room lies along the corridor, so the inner wall opposite the long facade faces it: a
    // south room has it in the north, a north room in the south.
    const bool southSide = plan.walls[0].facade == South;
    project.AddInnerWall(room, southSide ? North : South, plan.length, kClearHeight, std::string(kInnerWall));
    // Of the four sides one faces the corridor, which leaves three for outer walls and neighbours.
    // A corner room with 2 outer walls has 1 neighbour, a middle room with 1 has 2.
    const int neighbours = 3 - plan.outerWalls;
    for (int i = 0; i < neighbours; ++i)
        project.AddInnerWall(room, i == 0 ? East : West, kDepth, kClearHeight, std::string(kInnerWall));
}

void AddEnvelope(ProjectBuilder& project, Raum& room, const RoomPlan& plan, const ShadingNumbers& shading)
{
    // Stops at outerWalls, so the filler entry of a middle room is not built.
    for (int i = 0; i < plan.outerWalls; ++i)
        AddFacade(project, room, plan.walls[i], shading);
    AddInnerWalls(project, room, plan);
    // Storey 0 stands on the ground and storey 1 carries the roof. The numbers are fixed to two
    // storeys; with a third, the test for the top below would have to change as well.
    const bool ground = plan.storey == 0;
    project.AddFloor(room, ground ? Medium::Ground : Medium::OtherRoom,
                     std::string(ground ? kGroundSlab : kSlab));
    const bool top = plan.storey == 1;
    // Outside air behind the ceiling makes AddCeiling create a roof in its place.
    project.AddCeiling(room, top ? Medium::OutsideAir : Medium::OtherRoom, std::string(top ? kRoof : kSlab));
}

// Appliances of catalogue-values.md, section 3.
const Appliance kWorkstation{"Arbeitsplatzrechner", 82.0f, 10, 0.0f};
const Appliance kScreen{"Flachbildschirm", 21.0f, 40, 0.0f};
const Appliance kPrinter{"Großes Multifunktionsgerät", 425.0f, 30, 0.0f};
const Appliance kPlotter{"Plotter", 372.0f, 30, 0.0f};
const Appliance kCoffee{"Großkaffeemaschine, Bereitschaft", 147.0f, 40, 295.0f};
const Appliance kFridge{"Gewerbekühlschrank", 352.0f, 25, 0.0f};
const Appliance kNotebook{"Notebook mit Dockingstation", 61.0f, 25, 0.0f};

/// Lighting in W/m² (section 2) by use.
float LightingDensity(Use use)
{
    switch (use) {
    case Use::Lobby:
        return 9.7f; // "Eingangshalle"
    case Use::Meeting:
        return 13.3f; // "Besprechungsraum"
    case Use::Kitchen:
        return 13.1f; // "Küche"
    case Use::Storage:
        return 6.8f; // "Lager"
    case Use::Office:
        break;
    }
    return 12.0f; // "Einzelbüro"
}

struct Profiles
{
    operatingTime people;   ///< arrivals from 7, lunch at 12, leaving until 18
    operatingTime lighting; ///< dimmed in the first and last hours
};

// Later calls overwrite earlier ones, so the order counts: the whole day to 0, then the full
// hours, then the single hours. Were the 50 for hour 12 set before the range from 8 to 16, the
// lunch break would be lost. People come to 50 at 7, 100 from 8 to 16 except 50 at 12, 50 at 17
// and 0 otherwise, the same as 9.5 full hours.
Profiles MakeProfiles()
{
    Profiles profiles;
    profiles.people.SetRange(0, 23, 0);
    profiles.people.SetRange(8, 16, 100);
    profiles.people.SetHour(7, 50);
    profiles.people.SetHour(12, 50);
    profiles.people.SetHour(17, 50);
    profiles.lighting.SetRange(0, 23, 0);
    profiles.lighting.SetRange(7, 17, 100);
    profiles.lighting.SetHour(6, 30);
    profiles.lighting.SetHour(18, 30);
    return profiles;
}

constexpr float kInfiltration = 0.15f;         // 1/h
constexpr float kAirPerPerson = 36.0f;         // m³/h
constexpr float kSupplyAirTemperature = 18.0f; // °C, after the cooling coil

// True for the four corner offices 1.01, 1.03, 1.04 and 1.06; the open-plan offices between them
// have one outer wall. AddLoads and BuildOfficeBuilding both ask here, so a room without notebooks
// is exactly one that gets the shared workstations.
bool InWorkstationGroup(const RoomPlan& plan)
{
    return plan.storey == 1 && plan.use == Use::Office && plan.outerWalls == 2;
}

void AddLoads(RoomLoads& loads, const RoomPlan& plan, const Profiles& profiles)
{
    RoomLoadsBuilder builder(loads);
    // The storage room has no people and therefore no load of that kind.
    if (plan.people > 0)
        builder.AddOfficeWorkers(plan.people, &profiles.people);
    builder.AddLighting("LED-Einbaupanel", LightingDensity(plan.use), &profiles.lighting);
    builder.AddInfiltration(kInfiltration);
    switch (plan.use) {
    case Use::Office:
        // Two screens a person: room 0.02 with 2 people gets 4 screens and 2 notebooks. Room 1.01
        // gets the 4 screens here and its workstations later from AddWorkstationGroup.
        builder.AddMachines(kScreen, 2 * plan.people);
        if (!InWorkstationGroup(plan))
            builder.AddMachines(kNotebook, plan.people);
        break;
    case Use::Lobby:
        builder.AddMachines(kWorkstation, 1);
        builder.AddMachines(kScreen, 1);
        break;
    case Use::Meeting:
        builder.AddMachines(kNotebook, 4);
        // 36 m³/h for each of the 10 people makes 360 m³/h, so the air flow follows the number of
        // people in the table.
        builder.AddSupplyAir("Zuluft Besprechung", kAirPerPerson * plan.people, kSupplyAirTemperature);
        break;
    case Use::Kitchen:
        builder.AddMachines(kCoffee, 1);
        builder.AddMachines(kFridge, 1);
        builder.AddTransferAir("Überströmluft aus dem Flur", 60.0f, 26.0, 24.0);
        break;
    case Use::Storage:
        builder.AddMachines(kPrinter, 1);
        builder.AddMachines(kPlotter, 1);
        break;
    }
}

void SetBuildingSettings(KXGebDaten& building)
{
    // Clears the whole day first, so that only the hours set in the next line count.
    building.m_usageProfile.SetRange(0, 23, 0); // the plant runs from 6 to 19 o'clock
    building.m_usageProfile.SetRange(6, 19, 100);
    temperature& cooling = building.EditCoolingSetpoint();
    cooling.SetUpperBound(CTemperatur(26.0));
    cooling.SetConstant(26.0f);
    building.m_humidityKonfig.enabled = 1;
    building.m_groundReflectance = 0.2f; // "Trockener Erdboden"
}

/// The workstations of the upper floor's single offices, one load shared over their room group.
void AddWorkstationGroup(ProjectBuilder& project, const std::vector<Raum*>& rooms)
{
    KXGebDaten& building = project.Building();
    std::vector<const CProElement*> members(rooms.begin(), rooms.end());
    building.m_roomGroups.AddGroup(members, "Einzelbüros Obergeschoss");
    // Created once, before the loop. The common number is what joins the entries of the rooms into
    // one load; a number made inside the loop would give each room a load of its own.
    const unsigned id = building.GetLoadIds().CreateID(int(LoadType::Machines));
    for (Raum* room : rooms)
        RoomLoadsBuilder(ProjectBuilder::RoomRecord(*room).GetLoads()).AddMachines(kWorkstation, 2, id);
}

} // namespace

std::unique_ptr<CQnDocument> BuildOfficeBuilding()
{
    ProjectBuilder project("Bürogebäude Am Stadtgarten 5");
    AddConstructions(project);
    // The ground storey comes with the new project, so it is only named and sized here, while the
    // upper one is added.
    Storey& ground = project.GetStorey(0);
    ground.SetName("Erdgeschoss");
    ground.SetNumber("0");
    ground.SetHeight(kStoreyHeight);
    project.AddStorey("1. Obergeschoss", "1", kStoreyHeight);
    SetJulyDesignDay(project.Building());
    SetBuildingSettings(project.Building());
    // Braces evaluate from left to right, so the overhang is created before the fins.
    const ShadingNumbers shading{AddOverhang(project.Building().m_shadingConfigs),
                                 AddFins(project.Building().m_shadingConfigs)};
    const Profiles profiles = MakeProfiles();

    // The addresses are kept while further rooms are added, so this relies on a room staying in
    // place once it has been created.
    std::vector<Raum*> singleOffices;
    for (const RoomPlan& plan : kRooms) {
        // The plan's storey number is the index of the dwelling, so both storeys must exist before
        // this loop.
        Raum& room = project.AddRoom(project.Dwelling(plan.storey), std::string(plan.number),
                                     std::string(plan.name), {plan.length, kDepth, kClearHeight});
        AddEnvelope(project, room, plan, shading);
        AddLoads(ProjectBuilder::RoomRecord(room).GetLoads(), plan, profiles);
        if (InWorkstationGroup(plan))
            singleOffices.push_back(&room);
    }
    // Has to follow the loop, since the group takes all its members at once.
    AddWorkstationGroup(project, singleOffices);
    return project.Release();
}
