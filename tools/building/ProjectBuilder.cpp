/*
 * Wraps the creation of a project document in short calls, each of which adds one element and
 * fills in its fields. The constructor gives the document its defaults, on which the later calls
 * build: storeys go into the existing section, rooms into a dwelling, components into a room, and
 * windows and doors into a wall. Constructions are kept in a list of the document, and components
 * refer to them by name. The free functions supply the shared class registry, the glass data and
 * the design day. Wrong names and missing levels end in exceptions, not in a half-filled element.
 */
#include "ProjectBuilder.h"

#include "KXExtensionModule.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// Values are written in the units of the source table; MakeLayer converts the specific heat.
struct Material
{
    std::string_view name;
    double conductivity; ///< W/(m K)
    double density;      ///< kg/m³
    double specificHeat; ///< J/(kg K)
};

// catalogue-values.md, section 8 (after RWTH-EBC/TEASER, MaterialTemplates.json).
constexpr std::array kMaterials{
    Material{"Beton", 2.1, 2420, 1000},
    Material{"Stahlbeton", 2.5, 2400, 880},
    Material{"Kalksandstein", 0.99, 1800, 1000},
    Material{"Vollziegel", 0.96, 2000, 840},
    Material{"Hochlochziegel", 0.13, 695, 850},
    Material{"Leichtziegel", 0.09, 650, 1000},
    Material{"Porenbeton", 0.12, 500, 850},
    Material{"Kalkputz", 0.7, 1600, 850},
    Material{"Kalkgipsputz", 0.7, 1400, 1100},
    Material{"Kalkzementputz", 0.8, 1900, 850},
    Material{"Zementestrich", 1.4, 1990, 1000},
    Material{"Gipskarton", 0.211, 732, 1384},
    Material{"EPS", 0.04, 15, 1500},
    Material{"Mineralwolle", 0.04, 60, 850},
    Material{"Schaumglas", 0.065, 130, 840},
    Material{"Holzfaserdämmung", 0.044, 160, 2100},
    Material{"Unterdeckplatte", 0.05, 160, 2100},
    Material{"Fichte", 0.13, 450, 1600},
    Material{"Parkett", 0.13, 500, 1600},
    Material{"Kies", 0.814, 1500, 840},
};

// Layers hold the specific heat in Wh/(kg K): concrete with 1000 J/(kg K) becomes about 0.278.
constexpr double kJoulesPerWattHour = 3600.0;
constexpr double kVertical = 90.0; // tilt, degrees
constexpr double kFacingUp = 0.0;
constexpr double kFacingDown = 180.0;

// Compares the whole name, including case and umlauts. The values are returned by position, so
// their order has to follow the fields of Layer.
Layer MakeLayer(const LayerSpec& given)
{
    for (const Material& material : kMaterials)
        if (material.name == given.material)
            return {std::string(material.name), given.thickness, material.conductivity, material.density,
                    material.specificHeat / kJoulesPerWattHour};
    throw std::invalid_argument("unknown material: " + given.material);
}

// Glazing 17c of catalogue-values.md, section 4: SHGC in percent at these angles, and diffuse.
constexpr std::array kGlazingAngles{0.0, 40.0, 50.0, 60.0, 70.0, 80.0};
constexpr std::array kLowESHGC{70.0, 68.0, 65.0, 59.0, 46.0, 24.0};
constexpr int kLowESHGCDiffuse = 61;

} // namespace

// Built at the first call and then shared by all builders. Being static it lasts until the program
// ends, longer than any document made with it by a local builder. Since C++11 the first call is
// also guarded against several threads.
const HostRegistry& BuilderRegistry()
{
    static const HostRegistry registry = [] {
        HostRegistry classes;
        TheModule().RegisterWithHost(classes);
        return classes;
    }();
    return registry;
}

void SetLowEGlazing(SHGCData& glazing)
{
    glazing.name = "Zweifach-Wärmeschutzglas, ε=0.2";
    glazing.shgcDiffuse = kLowESHGCDiffuse;
    // Clearing first makes the six points replace an earlier curve instead of adding to it.
    glazing.shgcCurve.reset();
    for (std::size_t i = 0; i < kGlazingAngles.size(); ++i)
        glazing.shgcCurve.Add(kGlazingAngles[i], kLowESHGC[i]);
}

void SetJulyDesignDay(KXGebDaten& building)
{
    ClimateLocation& site = building.GetClimateSetting().m_site;
    site.m_city = "Köln";
    site.m_region = "NRW";
    site.m_country = "DEU";
    site.m_latitude = 50.87f;
    site.m_longitude = 7.15f;
    site.m_elevation = 92.0f;
    ClimateDay& day = building.GetClimateSetting().m_designDay;
    // The day carries its own hourly profiles, which are set further down; the date is 21 July.
    day.SetKind(DesignDayKind::OwnProfile);
    day.SetMonth(7);
    day.SetDay(21);
    day.SetTauBeam(0.45f);
    day.SetTauDiffuse(2.0f);
    // °C, hours 0 to 23: a clear July day with its maximum of 32 °C at 15 o'clock.
    constexpr std::array<float, 24> kDryBulbs{20.0f, 19.5f, 19.0f, 18.5f, 18.0f, 18.5f, 19.5f, 21.0f,
                                              23.0f, 25.0f, 27.0f, 28.5f, 30.0f, 31.0f, 31.5f, 32.0f,
                                              31.5f, 30.5f, 29.0f, 27.0f, 25.0f, 23.5f, 22.0f, 21.0f};
    day.SetDryBulbProfile(kDryBulbs);
    // The dew point must not exceed the dry bulb of the same hour. The closest they come is 2 K at
    // 4 o'clock, with 16 °C against 18 °C.
    constexpr std::array<float, 24> kDewPoints{16.0f, 16.0f, 16.0f, 16.0f, 16.0f, 16.0f, 16.0f, 16.0f,
                                               16.5f, 17.0f, 17.0f, 17.0f, 17.0f, 17.0f, 17.0f, 17.0f,
                                               17.0f, 17.0f, 17.0f, 16.5f, 16.5f, 16.0f, 16.0f, 16.0f};
    day.SetDewPointProfile(kDewPoints);
}

// The defaults are part of construction because callers ask for storey 0 and its dwelling without
// adding them, and AddStorey needs a section.
ProjectBuilder::ProjectBuilder(std::string name)
    : m_document(std::make_unique<CQnDocument>(BuilderRegistry()))
{
    m_document->GetProjectElement().SetName(std::move(name));
    TheModule().InitProjectDefaults(*m_document);
}

void ProjectBuilder::AddConstruction(std::string name, std::string shortDesignation,
                                     const std::vector<LayerSpec>& layers)
{
    Construction construction;
    // Numbers run from 1 in the order of adding. They stay unique as long as entries are only
    // appended and none is removed.
    construction.id = int(m_document->Constructions().size()) + 1;
    construction.name = std::move(name);
    construction.shortDesignation = std::move(shortDesignation);
    // An unknown material throws here, before the construction is appended, so the list of the
    // document stays as it was.
    for (const LayerSpec& layer : layers)
        construction.layers.push_back(MakeLayer(layer));
    m_document->Constructions().push_back(std::move(construction));
}

// For windows and doors: the list of layers stays empty and the U-value is given directly.
void ProjectBuilder::AddConstruction(std::string name, std::string shortDesignation, double uValue)
{
    const int id = int(m_document->Constructions().size()) + 1;
    m_document->Constructions().push_back({id, std::move(name), std::move(shortDesignation), {}, uValue});
}

Storey& ProjectBuilder::AddStorey(std::string name, std::string number, double height)
{
    // Takes the first section; front() requires that there is one, which the constructor has seen
    // to.
    CProElement& section = *m_document->GetElementsOfType(ElementType::Section).front();
    auto& storey = static_cast<Storey&>(m_document->AddElement(section, ElementType::Storey));
    // Fills in the levels below the new storey. Callers look for its dwelling straight after this
    // call, and nothing else here creates one.
    m_document->EnsureLevels();
    storey.SetName(std::move(name));
    storey.SetNumber(std::move(number));
    storey.SetHeight(height);
    return storey;
}

Storey& ProjectBuilder::GetStorey(int index)
{
    // Counts from 0 in the document's order; at() throws std::out_of_range for an index without a
    // storey.
    return static_cast<Storey&>(*m_document->GetElementsOfType(ElementType::Storey).at(index));
}

// Looks only at the direct children and returns the first dwelling among them.
CProElement& ProjectBuilder::DwellingOf(Storey& storey)
{
    for (const auto& child : storey.GetChildren())
        if (child->GetType() == ElementType::Dwelling)
            return *child;
    throw std::logic_error("a storey without a dwelling");
}

Raum& ProjectBuilder::AddRoom(CProElement& dwelling, std::string number, std::string name, RoomShape shape)
{
    auto& room = static_cast<Raum&>(m_document->AddElement(dwelling, ElementType::Room));
    room.SetNumber(std::move(number));
    room.SetName(std::move(name));
    room.SetLength(shape.length);
    room.SetWidth(shape.width);
    room.SetHeight(shape.height);
    // Area and volume are stored fields of their own, so later changes to the dimensions must set
    // them again. A room of 8 m by 5 m by 3 m gets 40 m² and 120 m³.
    room.SetFloorArea(shape.length * shape.width);
    room.SetVolume(shape.length * shape.width * shape.height);
    return room;
}

KXRaumDaten& ProjectBuilder::RoomRecord(Raum& room)
{
    // The record must exist, since the pointer is dereferenced at once; a record of another class
    // throws std::bad_cast.
    return dynamic_cast<KXRaumDaten&>(*room.GetRecord(KX_RAUM));
}

KXBauteilDaten& ProjectBuilder::ComponentRecord(CProElement& component)
{
    return dynamic_cast<KXBauteilDaten&>(*component.GetRecord(KX_BT_DATEN));
}

// The common part of all components. The kind is left alone here: windows and doors set Inserted,
// floors and ceilings Horizontal, and walls keep the default.
CQnBauteil& ProjectBuilder::AddComponent(CProElement& holder, ComponentType type, double width, double height)
{
    auto& component = static_cast<CQnBauteil&>(m_document->AddElement(holder, ElementType::Component));
    component.SetComponentType(type);
    component.SetWidth(width);
    component.SetHeight(height);
    return component;
}

// The construction is passed as its name and stored as the component's U-value text, so it has to
// be spelled as in AddConstruction. The same holds for all component methods below.
CQnBauteil& ProjectBuilder::AddOuterWall(Raum& room, double azimuth, double width, double height,
                                         std::string construction)
{
    CQnBauteil& wall = AddComponent(room, ComponentType::OuterWall, width, height);
    wall.SetName("Außenwand");
    wall.SetShortName("AW");
    wall.SetOrientation(azimuth);
    wall.SetTilt(kVertical);
    wall.SetOutside(true);
    wall.SetMedium(int(Medium::OutsideAir));
    wall.SetUValueText(std::move(construction));
    return wall;
}

CQnBauteil& ProjectBuilder::AddWindow(CQnBauteil& wall, double width, double height, std::string construction)
{
    constexpr double kGlassShare = 0.7; // frame of an office window
    // The wall is the holder, so the window belongs to it and not directly to the room. It also
    // takes over the wall's orientation and has no azimuth of its own to pass.
    CQnBauteil& window = AddComponent(wall, ComponentType::OuterWindow, width, height);
    window.SetKind(ComponentKind::Inserted);
    window.SetName("Fenster");
    window.SetShortName("AF");
    window.SetOrientation(wall.GetOrientation());
    window.SetTilt(kVertical);
    // Of a window of 1.35 m by 1.6 m, 2.16 m² in all, about 1.51 m² count as glass.
    window.SetGlassShare(kGlassShare);
    window.SetOutside(true);
    window.SetMedium(int(Medium::OutsideAir));
    window.SetUValueText(std::move(construction));
    // Every window starts with this glass; callers then add shading to the same record.
    SetLowEGlazing(ComponentRecord(window).m_glazing);
    return window;
}

CQnBauteil& ProjectBuilder::AddInnerDoor(CQnBauteil& wall, double width, double height,
                                         std::string construction)
{
    // Inserted into its wall like a window, but with another room behind it and without glass
    // data.
    CQnBauteil& door = AddComponent(wall, ComponentType::InnerDoor, width, height);
    door.SetKind(ComponentKind::Inserted);
    door.SetName("Innentür");
    door.SetShortName("IT");
    door.SetOrientation(wall.GetOrientation());
    door.SetTilt(kVertical);
    door.SetMedium(int(Medium::OtherRoom));
    door.SetUValueText(std::move(construction));
    return door;
}

CQnBauteil& ProjectBuilder::AddInnerWall(Raum& room, double azimuth, double width, double height,
                                         std::string construction)
{
    CQnBauteil& wall = AddComponent(room, ComponentType::InnerWall, width, height);
    wall.SetName("Innenwand");
    wall.SetShortName("IW");
    wall.SetOrientation(azimuth);
    wall.SetTilt(kVertical);
    wall.SetMedium(int(Medium::OtherRoom));
    wall.SetUValueText(std::move(construction));
    return wall;
}

CQnBauteil& ProjectBuilder::AddFloor(Raum& room, Medium behind, std::string construction)
{
    // The size comes from the room, so the room needs its length and width first, as AddRoom sets
    // them.
    CQnBauteil& floor = AddComponent(room, ComponentType::Floor, room.GetLength(), room.GetWidth());
    floor.SetName("Fußboden");
    floor.SetShortName("FB");
    floor.SetKind(ComponentKind::Horizontal);
    floor.SetTilt(kFacingDown);
    floor.SetMedium(int(behind));
    floor.SetUValueText(std::move(construction));
    return floor;
}

CQnBauteil& ProjectBuilder::AddCeiling(Raum& room, Medium behind, std::string construction)
{
    // What lies above decides everything else: outside air gives a roof with its own type, names
    // and outside flag, anything else an ordinary ceiling.
    const bool roof = behind == Medium::OutsideAir;
    CQnBauteil& ceiling = AddComponent(room, roof ? ComponentType::Roof : ComponentType::Ceiling,
                                       room.GetLength(), room.GetWidth());
    ceiling.SetName(roof ? "Flachdach" : "Decke");
    ceiling.SetShortName(roof ? "DA" : "DE");
    ceiling.SetKind(ComponentKind::Horizontal);
    ceiling.SetTilt(kFacingUp);
    ceiling.SetOutside(roof);
    ceiling.SetMedium(int(behind));
    ceiling.SetUValueText(std::move(construction));
    return ceiling;
}
