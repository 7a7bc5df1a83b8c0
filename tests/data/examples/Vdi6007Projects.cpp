// The test examples of VDI 6007 Blatt 1, room by room and example by example. Layers are listed from
// the room side outwards; specific heats are given in kJ/(kgK) as published and stored in Wh/(kgK).

#include "Vdi6007Projects.h"

#include "records/RoomLoads.h"

#include <array>
#include <cstdio>

namespace {

// Corner shares the constructions of Heavy; code that picks the build-up therefore asks for Light
// or not Light.
enum class RoomKind
{
    Heavy, ///< room S
    Light, ///< room L
    Corner ///< room S with a second facade to the west
};
enum class Weather
{
    Constant, ///< A: 22 °C, no sun
    Summer    ///< B: a summer day, irradiance prescribed
};
// The hours are counted from 1, both ends included: 7-18 is twelve hours of load.
enum class Gains
{
    ConvectiveMachine, ///< 1000 W, 100 % convective, hours 7-18
    RadiantMachine,    ///< 1000 W, 0 % convective, hours 7-18
    Office             ///< people 160 W half convective, machine 200 W convective, hours 8-17
};
// The one deviation that sets an example apart from its base case. Each value is picked up in a
// different helper: SetRadiation, SetBackSide, SetBuilding or AddGains.
enum class Particular
{
    None,
    OutsideLongWave,  ///< example 9: long-wave exchange with the sky
    WarmNeighbour,    ///< example 10: the floor borders a room at 15 °C
    CoolerCeiling,    ///< example 11: ceiling convection 5 W/(m²K)
    OutsideAirSupply, ///< example 12: 100 m³/h of outside air
};

struct ExampleCase
{
    RoomKind room;
    Weather weather;
    Gains gains;
    CalculationKonfigData::Method method;
    Particular particular;
};

using Method = CalculationKonfigData::Method;
// Row n - 1 holds example n. If kExampleCount grows without a new row, the array still compiles
// and the missing row is filled with zeros, which means a heavy room with constant weather and a
// convective machine.
constexpr std::array<ExampleCase, kExampleCount> kExamples{{
    {RoomKind::Heavy, Weather::Constant, Gains::ConvectiveMachine, Method::FreeFloating, Particular::None},
    {RoomKind::Heavy, Weather::Constant, Gains::RadiantMachine, Method::FreeFloating, Particular::None},
    {RoomKind::Light, Weather::Constant, Gains::ConvectiveMachine, Method::FreeFloating, Particular::None},
    {RoomKind::Light, Weather::Constant, Gains::RadiantMachine, Method::FreeFloating, Particular::None},
    {RoomKind::Heavy, Weather::Summer, Gains::Office, Method::FreeFloating, Particular::None},
    {RoomKind::Heavy, Weather::Constant, Gains::RadiantMachine, Method::LoadCalculation, Particular::None},
    {RoomKind::Heavy, Weather::Constant, Gains::RadiantMachine, Method::LimitedPower, Particular::None},
    {RoomKind::Corner, Weather::Summer, Gains::Office, Method::FreeFloating, Particular::None},
    {RoomKind::Corner, Weather::Summer, Gains::Office, Method::FreeFloating, Particular::OutsideLongWave},
    {RoomKind::Heavy, Weather::Summer, Gains::Office, Method::FreeFloating, Particular::WarmNeighbour},
    {RoomKind::Heavy, Weather::Constant, Gains::RadiantMachine, Method::LimitedPower,
     Particular::CoolerCeiling},
    {RoomKind::Heavy, Weather::Summer, Gains::Office, Method::FreeFloating, Particular::OutsideAirSupply},
}};

// Weather B, outside air in °C, hours 1 to 24.
constexpr std::array<float, 24> kSummerDay = {18.8f, 17.1f, 16.5f, 16.1f, 16.5f, 17.8f, 20.3f, 22.8f,
                                              24.8f, 26.7f, 28.1f, 29.0f, 29.7f, 30.4f, 30.9f, 31.0f,
                                              30.8f, 30.1f, 28.9f, 27.0f, 24.7f, 22.9f, 21.9f, 20.9f};
constexpr float kConstantDay = 22.0f;          // °C, weather A
constexpr float kDewPoint = 10.0f;             // °C; no humidity balance, any valid value
// Serves three times: as the setpoint of the free-floating examples, as the setpoint outside hours
// 7-18 of the others, and as the room's cooling design temperature.
constexpr float kStartSetpoint = 22.0f;        // °C
constexpr float kNeighbourTemperature = 15.0f; // °C, below the floor of example 10
constexpr const char* kWindowConstruction = "Fenster";
constexpr float kDaySetpoint = 27.0f; // °C, hours 7-18 of examples 6, 7 and 11

constexpr double kKilojoulePerWattHour = 3.6;

Layer Slab(const char* material, double thickness, double conductivity, double density, double kJPerKgK)
{
    return {material, thickness, conductivity, density, kJPerKgK / kKilojoulePerWattHour, false};
}

// Turns a floor into the ceiling below the same slab: layers are listed from the room side, so
// seen from below the concrete or the steel sheet comes first and the covering last.
std::vector<Layer> Reversed(std::vector<Layer> layers)
{
    return {layers.rbegin(), layers.rend()};
}

std::vector<Layer> HeavyFloor()
{
    return {Slab("Bodenbelag", 0.002, 0.21, 1300, 1.47), Slab("Estrich", 0.045, 1.4, 2200, 1.05),
            Slab("Dämmung", 0.012, 0.06, 50, 0.84), Slab("Beton", 0.15, 2.035, 2400, 1.05)};
}

std::vector<Layer> LightFloor()
{
    return {Slab("Estrich", 0.03, 1.4, 2200, 1.05), Slab("Dämmung", 0.02, 0.047, 75, 0.84),
            Slab("Beton", 0.12, 2.035, 2100, 0.92), Slab("Luftschicht", 0.2, 1.085, 1, 1.2),
            Slab("Dämmung", 0.02, 0.047, 75, 0.84), Slab("Stahlblech", 0.001, 58, 7800, 0.48)};
}

/// The constructions of a room's build-ups, named by their short designation.
std::vector<Construction> Constructions(bool heavy)
{
    // Ids follow the order of the calls, starting at 1. Both room kinds add five layered
    // constructions, so the window gets id 6 in either case.
    std::vector<Construction> all;
    // The names carry the prefix "S " or "L " that AddFace puts together again; a name changed
    // here has to be changed in Faces too.
    const auto add = [&all](const char* name, const char* shortName, std::vector<Layer> layers) {
        all.push_back({int(all.size()) + 1, name, shortName, std::move(layers), std::nullopt});
    };
    if (heavy) {
        add("S Außenwand", "AW",
            {Slab("Beton", 0.24, 2.035, 2100, 0.92), Slab("Dämmung", 0.062, 0.047, 75, 0.84),
             Slab("Verkleidung", 0.025, 0.45, 1300, 1.05)});
        add("S Innenwand", "IW", {Slab("Mauerwerk", 0.24, 0.56, 1300, 1.05)});
        add("S Tür", "IT", {Slab("Holz", 0.04, 0.14, 700, 2.52)});
        add("S Fußboden", "FB", HeavyFloor());
        add("S Decke", "DE", Reversed(HeavyFloor()));
    } else {
        // The layers resist 0.071 + 1.362 + 0.071 = 1.50 m²K/W, against 0.118 + 1.319 + 0.056 =
        // 1.49 in the heavy wall. The two rooms thus lose nearly the same heat through the wall
        // and differ mainly in what it stores.
        add("L Außenwand", "AW",
            {Slab("Platte", 0.01, 0.14, 500, 2.52), Slab("Dämmung", 0.064, 0.047, 75, 0.84),
             Slab("Platte", 0.01, 0.14, 500, 2.52)});
        add("L Innenwand", "IW", {Slab("Leichtbeton", 0.12, 0.4, 1200, 1.05)});
        add("L Tür", "IT", {Slab("Holz", 0.04, 0.14, 500, 2.52)});
        add("L Fußboden", "FB", LightFloor());
        add("L Decke", "DE", Reversed(LightFloor()));
    }
    // A window has no layers; its heat transfer coefficient stands in for them. The layered
    // constructions leave that field empty instead.
    all.push_back({int(all.size()) + 1, kWindowConstruction, "AF", {}, 2.1}); // W/(m²K), given directly
    return all;
}

// Holds pointers to string literals, so faces can be copied and returned freely.
struct Face
{
    const char* name;
    ComponentType type;
    // Empty for windows, which AddFace reads as the sign to use kWindowConstruction.
    const char* construction; ///< without the room's prefix
    double area;              ///< m²
    double azimuth;           ///< degrees
    double tilt;              ///< degrees
};

// The areas fill a room of 5.0 by 3.5 by 3.0 m: the south side is 3.5 + 7.0 = 10.5 m², which is
// 3.5 times 3.0. In the corner room the west side takes 8.0 + 7.0 = 15 m² from the inner walls,
// hence 23.5 instead of 38.5.
std::vector<Face> Faces(RoomKind room)
{
    const bool corner = room == RoomKind::Corner;
    std::vector<Face> faces = {
        {"Außenwand Süd", ComponentType::OuterWall, "Außenwand", 3.5, 180, 90},
        {"Fenster Süd", ComponentType::OuterWindow, "", 7.0, 180, 90},
        {"Innenwände", ComponentType::InnerWall, "Innenwand", corner ? 23.5 : 38.5, 0, 90},
        {"Innentür", ComponentType::InnerDoor, "Tür", 2.0, 0, 90},
        {"Fußboden", ComponentType::Floor, "Fußboden", 17.5, 0, 180},
        {"Decke", ComponentType::Ceiling, "Decke", 17.5, 0, 0},
    };
    if (corner) {
        // Goes in behind the two south faces, and the west window then behind the west wall.
        // begin() is asked for again each time, because an insertion can move the elements.
        faces.insert(faces.begin() + 2,
                     {"Außenwand West", ComponentType::OuterWall, "Außenwand", 8.0, 270, 90});
        faces.insert(faces.begin() + 3, {"Fenster West", ComponentType::OuterWindow, "", 7.0, 270, 90});
    }
    return faces;
}

bool IsOuter(ComponentType type)
{
    return type == ComponentType::OuterWall || type == ComponentType::OuterWindow;
}

// Shared by the south and west windows of all examples, including those with constant weather,
// where SetBuilding switches solar radiation off.
void SetWindowOptics(BtElementData& glazing)
{
    glazing.SetConstantSHGC(100);
    glazing.m_iac = 85;            // % removed; 15 % passes
    glazing.m_convectiveShare = 9; // a(konv), %
}

// Starts from the defaults and overwrites only what the examples prescribe, so SetDefault has to
// stay first.
void SetRadiation(const ExampleCase& example, const Face& face, KXBauteilDaten& record)
{
    RadiationFactors& factors = record.m_glazing.m_radiation;
    factors.SetDefault();
    const bool grey = example.particular == Particular::WarmNeighbour; // emission 0.9 inside
    factors.longWaveInside = grey ? 0.9f : 0.75f;
    if (face.type == ComponentType::OuterWall)
        factors.solarOutside = 0.7f;
    // Zero emission leaves long-wave exchange out of the outside surfaces; the larger outside
    // coefficient in SetBuilding stands for it. Only example 9 exchanges separately, with 0.9.
    if (IsOuter(face.type))
        factors.longWaveOutside = example.particular == Particular::OutsideLongWave ? 0.9f : 0.0f;
    // The floor of example 10 is no outer face, so the branch above skips it; its far side
    // radiates to the neighbouring room.
    if (grey && face.type == ComponentType::Floor)
        factors.longWaveOutside = 0.9f;
}

/// What lies behind a face: outside air, the neighbour of example 10, or a room loaded alike.
void SetBackSide(const ExampleCase& example, const Face& face, CQnBauteil& component, KXBauteilDaten& record)
{
    const bool neighbour =
        example.particular == Particular::WarmNeighbour && face.type == ComponentType::Floor;
    // The neighbour's floor gets the same medium as the other inner faces. What makes it different
    // is the temperature mode below.
    component.SetMedium(int(IsOuter(face.type) ? Medium::OutsideAir : Medium::OtherRoom));
    if (IsOuter(face.type))
        record.m_adjacentMode = int(AdjacentTemperatureMode::OutsideAir);
    else if (neighbour) {
        record.m_adjacentMode = int(AdjacentTemperatureMode::Individual);
        record.m_ownAdjacentTemperature.SetConstant(kNeighbourTemperature);
    } else
        record.m_adjacentMode = int(AdjacentTemperatureMode::AdiabaticSymmetric);
}

// Relies on Constructions being set in the document with the matching room kind, since the face
// refers to its build-up by name only.
void AddFace(RecordBuilding& project, Raum& room, const ExampleCase& example, const Face& face)
{
    // The 1.0 by 1.0 is just a starting size; the real area is set below.
    CQnBauteil& component = project.AddComponent(room, face.type, 1.0, 1.0);
    component.SetName(face.name);
    component.SetArea(face.area);
    component.SetOrientation(face.azimuth);
    component.SetTilt(face.tilt);
    const char* prefix = example.room == RoomKind::Light ? "L " : "S ";
    // The result has to spell a name from Constructions exactly: a heavy outer wall gives "S
    // Außenwand", not the short "AW". An empty construction, recognised by its terminating zero,
    // stands for the window.
    component.SetUValueText(*face.construction ? prefix + std::string(face.construction)
                                               : kWindowConstruction);
    KXBauteilDaten& record = RecordBuilding::ComponentRecord(component);
    if (face.type == ComponentType::OuterWindow) {
        component.SetGlassShare(1.0);
        SetWindowOptics(record.m_glazing);
    }
    SetRadiation(example, face, record);
    SetBackSide(example, face, component, record);
}

// The preset comes before the single coefficients, because it would overwrite them if it came
// later.
void SetBuilding(KXGebDaten& building, const ExampleCase& example)
{
    building.m_daylightSaving = 0;
    building.m_precision = 3;
    building.m_iacThresholdOn = 1;
    building.m_iacThreshold = 100.0f; // W/m²
    building.m_solarRadiationOff = example.weather == Weather::Constant ? 1 : 0;
    ConvectionCoefficientSet& convection = building.m_convectionCoefficients;
    convection.SetPreset(true); // inside 2.7 at walls, 1.7 at floors and ceilings
    // The usual 25 W/(m²K) includes radiation to the surroundings. Example 9 computes that part
    // from the emission set in SetRadiation, so its coefficient is lower; with 25 the exchange
    // would be counted twice.
    const float outside = example.particular == Particular::OutsideLongWave ? 20.0f : 25.0f;
    convection.outsideHorizontal = convection.outsideUpward = convection.outsideDownward = outside;
    if (example.particular == Particular::CoolerCeiling)
        convection.insideUpward = 5.0f; // the ceiling's; the floor keeps 1.7
    CalculationKonfigData& method = building.GetCalculationKonfig();
    method.method = example.method;
    method.target = CalculationKonfigData::Target::AirTemperature;
    method.airTemperatureWeight = 50;
    // Caps cooling and heating alike. The flat 500 W stretches in the reference loads of example 7
    // are this limit at work.
    if (example.method == Method::LimitedPower)
        method.coolingLimit = method.heatingLimit = 500.0f; // W
}

// Sun and site data are set for both kinds of weather; with constant weather SetBuilding turns the
// radiation off, so just the temperatures matter.
void SetDesignDay(ClimateSetting& climate, Weather weather)
{
    climate.m_site.m_latitude = 50.0f;
    climate.m_site.m_longitude = 8.6f;
    climate.m_site.m_timeZone = 1.0f;
    ClimateDay& day = climate.m_designDay;
    day.SetMonth(7);
    day.SetDay(21);
    day.SetTauBeam(0.467f);
    day.SetTauDiffuse(1.949f);
    for (int h = 0; h < 24; ++h) {
        // Index 0 is hour 1, so the summer day starts with 18.8 °C at h = 0.
        day.SetDryBulb(h, weather == Weather::Constant ? kConstantDay : kSummerDay[std::size_t(h)]);
        day.SetDewPoint(h, kDewPoint);
    }
}

// Free-floating rooms keep one constant setpoint. The other examples get 22 °C at night and 27 °C
// by day, which are the two ends of the air temperature range expected for example 6.
void SetSetpoints(KXRaumDaten& room, Method method)
{
    room.m_setpointSource = int(SettingSource::Room);
    room.m_coolingSetpoint.SetConstant(kStartSetpoint);
    if (method == Method::FreeFloating)
        return;
    room.m_coolingLimitExtended = 1;
    room.m_coolingSetpoint.SetConstant(kDaySetpoint); // widens the bounds to hold it
    // Has to come before SetRange, or it would wipe out the daytime value again.
    room.m_coolingSetpoint.SetAllHours(kStartSetpoint);
    room.m_coolingSetpoint.SetRange(6, 17, kDaySetpoint); // hours 7-18
}

/// A load of the room's own with its own profile: 100 % in the hours first..last (1..24), else 0 %.
template <class Load> void SetOwnHours(Load& load, int first, int last, int inside, int outside)
{
    load.m_usageSource = int(SettingSource::Individual);
    load.m_usageProfile.Reset(outside);
    load.m_usageProfile.ExpandToHours(outside);
    // Comes last, because the two calls above fill the whole day with the outside value.
    load.m_usageProfile.SetRange(first - 1, last - 1, inside);
}

// The count of 1 makes watts the whole load, and convective is its share in percent; the rest is
// radiation to the surfaces.
void AddHeat(RoomLoads& loads, LoadType type, const char* name, float watts, int convective, int first,
             int last)
{
    CInternalHeatLoad& load = *loads.Get(type).AddHeatLoad(0);
    load.SetName(name);
    load.m_count = 1;
    load.m_loadPerUnit = watts;
    load.m_convectiveShare = convective;
    SetOwnHours(load, first, last, 100, 0);
}

void AddGains(RoomLoads& loads, const ExampleCase& example)
{
    switch (example.gains) {
    case Gains::ConvectiveMachine:
        AddHeat(loads, LoadType::Machines, "Maschine", 1000, 100, 7, 18);
        break;
    case Gains::RadiantMachine:
        AddHeat(loads, LoadType::Machines, "Maschine", 1000, 0, 7, 18);
        break;
    case Gains::Office:
        // At 50 % the people give 80 W to the air and 80 W as radiation. With the fully convective
        // machines the air receives 280 W directly.
        AddHeat(loads, LoadType::People, "Personen", 160, 50, 8, 17);
        AddHeat(loads, LoadType::Machines, "Maschinen", 200, 100, 8, 17);
        break;
    }
    if (example.particular != Particular::OutsideAirSupply)
        return;
    CInternalInfLoad& air = *loads.Get(LoadType::Infiltration).AddInfiltrationLoad(0);
    air.SetName("Außenluft");
    air.m_volumeFlow = 100.0f;    // m³/h
    air.m_density = 1.2f;         // kg/m³
    air.m_heatCapacity = 0.2788f; // Wh/(kgK)
    // The profile is the reverse of the heat loads: 50 % in hours 8-17 and 100 % otherwise. At
    // full flow the air carries 100 * 1.2 * 0.2788 = 33.5 W per kelvin, by day half of it.
    SetOwnHours(air, 8, 17, 50, 100);
}

} // namespace

// Written into the project by BuildExampleProject and checked again after loading by the test, so
// a change here also needs newly written example files.
std::string ExampleRoomName(int example)
{
    return "Testbeispiel " + std::to_string(example);
}

// Starts from the source folder fixed at build time, so the working directory of the test does not
// matter. Example 7 gives testbeispiel-07.clproj, 22 characters in a buffer of 32.
std::filesystem::path ExampleFile(int example)
{
    char name[32];
    std::snprintf(name, sizeof name, "testbeispiel-%02d.clproj", example);
    return std::filesystem::path(COOLLOAD_SOURCE_DIR) / "examples" / "vdi6007" / name;
}

// True for examples 5, 8, 9, 10 and 12. The number has to be in 1..kExampleCount, as the index is
// not checked.
bool NeedsDiagnosticMode(int example)
{
    return kExamples[std::size_t(example - 1)].weather == Weather::Summer;
}

// The caller owns the project; the document and its rooms live inside it. The same number has to
// give the same project each time, since the test compares the saved bytes.
std::unique_ptr<RecordBuilding> BuildExampleProject(int number)
{
    const ExampleCase& example = kExamples[std::size_t(number - 1)];
    auto project = std::make_unique<RecordBuilding>();
    project->Project().SetName("VDI 6007 " + ExampleRoomName(number));
    // The corner room takes the heavy set, in line with the prefix chosen in AddFace.
    project->Document().Constructions() = Constructions(example.room != RoomKind::Light);
    SetBuilding(project->Building(), example);
    SetDesignDay(project->Building().GetClimateSetting(), example.weather);
    // The floor area agrees with the measures below: 5.0 * 3.5 = 17.5 m², and times 3.0 m the
    // volume of 52.5 m³. A change to one of them needs the others and the areas in Faces.
    Raum& room = project->AddRoom(17.5);
    room.SetName(ExampleRoomName(number));
    room.SetVolume(52.5);
    room.SetHeight(3.0);
    room.SetLength(5.0);
    room.SetWidth(3.5);
    room.CoolingDesignTemperature() = CTemperatur(double(kStartSetpoint));
    KXRaumDaten& record = RecordBuilding::RoomRecord(room);
    SetSetpoints(record, example.method);
    for (const Face& face : Faces(example.room))
        AddFace(*project, room, example, face);
    AddGains(record.m_loads, example);
    return project;
}
