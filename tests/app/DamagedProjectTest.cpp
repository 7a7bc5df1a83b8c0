// The office example with one impossible value at a time: the program refuses the file (exit 2,
// the place and the range) or names the value in its messages (exit 1), and never prints a load as
// if nothing were wrong.

#include "ProgramRun.h"
#include "WeatherFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Only read; the test writes the damaged text to a file in its temporary folder.
const std::filesystem::path kOffice =
    std::filesystem::path(COOLLOAD_SOURCE_DIR) / "examples" / "office.clproj";

// Must match the example character for character, because it is searched for as text. Every value
// takes five characters and a comma, so value n (from 0) starts at 6 * n: the case that replaces
// five characters at 6 * 6 = 36 changes the seventh value, reported as "Stunde 7".
constexpr const char* kDewPoints = "16.00,16.00,16.00,16.00,16.00,16.00,16.00,16.00,16.50,17.00,17.00,17.00,"
                                   "17.00,17.00,17.00,17.00,17.00,17.00,17.00,16.50,16.50,16.00,16.00,16.00:";
// Has the same fixed width; replacing five characters at 0 changes hour 1. Its first value, 20.00,
// is also the one that a dew point of 40 is compared with in the message for hour 1.
constexpr const char* kDryBulbs = "20.00,19.50,19.00,18.50,18.00,18.50,19.50,21.00,23.00,25.00,27.00,28.50,"
                                  "30.00,31.00,31.50,32.00,31.50,30.50,29.00,27.00,25.00,23.50,22.00,21.00:";
/// The hourly people profile of the first office rooms, and the fields after it.
constexpr const char* kPeople =
    "\"0,0,0,0,0,0,0,50,100,100,100,100,50,100,100,100,100,50,0,0,0,0,0,0,:2:100:40:";

// Builds a stored day profile of 24 equal values: "40" gives "40,40,…,40:". The value stays text,
// so cases can use spellings such as "1e308", which still fits a double although the sum of two
// such values overflows to infinity.
std::string Hours(const std::string& value)
{
    std::string text;
    for (int hour = 0; hour < 24; ++hour)
        text += (hour ? "," : "") + value;
    return text + ":";
}

// One change to the example and the answer expected for it. Status 2 stands for a file refused
// while it is read, status 1 for a project that is calculated and has the value named in a
// message.
struct Damage
{
    const char* what;
    // Has to include enough context, such as the key or the line break after it, for the first
    // occurrence to be the intended one.
    std::string original; ///< its first occurrence in the example is replaced
    std::string damaged;
    int status;
    std::vector<std::string> words; ///< each on the program's output or its error output
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Damage. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.what;
}

class DamagedProject : public testing::TestWithParam<Damage>
{
protected:
    // Belongs to one test, so the cases share neither the project file nor the data folder.
    TemporaryFolder folder;
};

TEST_P(DamagedProject, IsRefusedOrNamed)
{
    const Damage& damage = GetParam();
    std::ifstream in(kOffice, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find(damage.original);
    // Stops the test here, since an undamaged example would only give misleading failures further
    // down. It also catches a change of the example that the cases have not followed.
    ASSERT_NE(at, std::string::npos) << damage.original;
    text.replace(at, damage.original.size(), damage.damaged);
    const auto project = folder.WriteBytes("office.clproj", text);
    const ProgramRun run = RunProgram(
        BuiltProgram(), {"calc", project.string(), "--data-dir", (folder.Path() / "data").string()});
    EXPECT_EQ(run.status, damage.status) << run.out << run.err;
    // Refusals and messages may come on different streams, so both are searched as one text. At
    // least one line is enough, because the same words may stand in several messages.
    for (const std::string& words : damage.words)
        EXPECT_GE(LinesWith(run.out + run.err, words), 1) << words << "\n" << run.out << run.err;
    // This text must be absent even when the status and the words are right: an impossible value
    // has to be reported by a check that knows it.
    EXPECT_EQ(LinesWith(run.err, "Non-intended routine"), 0) << run.err;
}

// In the area and volume cases the first match is room 0.01 with 40 m² and 120 m³. The other 11
// rooms have 360 m² and 1080 m³, so 400.0 or 1200.0 in the summary would mean the room was still
// counted. The offsets into kPeople count from its end, "100:40:": seven back, three characters
// are the 100 that becomes 150; three back, two characters are the 40 that becomes 1e30.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedProject,
    testing::Values(
        Damage{"glass_share_5",
               "\"glassShare\": 0.7",
               "\"glassShare\": 5",
               2,
               {"glassShare: the value 5", "0 to 1"}},
        Damage{"glass_share_1_5",
               "\"glassShare\": 0.7",
               "\"glassShare\": 1.5",
               2,
               {"glassShare: the value 1.5"}},
        Damage{"glass_share_negative",
               "\"glassShare\": 0.7",
               "\"glassShare\": -1",
               2,
               {"glassShare: the value -1"}},
        Damage{"density_negative",
               "\"density\": 2420.0",
               "\"density\": -2420.0",
               2,
               {"constructions[0].layers[0].density: the value -2420", "0 to 30000 kg/m³"}},
        Damage{"specific_heat_negative",
               "\"specificHeat\": 0.2777777777777778",
               "\"specificHeat\": -0.2777777777777778",
               2,
               {"layers[0].specificHeat"}},
        Damage{"floor_area_negative",
               "\"floorArea\": 40.0",
               "\"floorArea\": -40.0",
               1,
               {"0.01 Eingangshalle: Raum hat noch keine Fläche!", "Berücksichtigte Räume: 11 von 12",
                "Gekühlte Fläche: 360.0 m² von 360.0 m²", "Gekühltes Volumen: 1080.0 m³ von 1080.0 m³"}},
        Damage{"tilt_beyond_upside_down",
               "\"tilt\": 90.0",
               "\"tilt\": 200",
               1,
               {"Ein Raumbauteil hat eine ungültige Neigung."}},
        // A room that is named is still calculated but leaves the sums of the building.
        Damage{"no_volume_beside_an_area",
               "\"volume\": 120.0",
               "\"volume\": 0.0",
               1,
               {"0.01 Eingangshalle: Raum hat noch kein Volumen!", "Berücksichtigte Räume: 11 von 12",
                "Gekühlte Fläche: 360.0 m² von 360.0 m²", "Gekühltes Volumen: 1080.0 m³ von 1080.0 m³",
                "Trockene Gebäudekühllast: 12"}},
        Damage{"no_floor_area",
               "\"floorArea\": 40.0",
               "\"floorArea\": 0.0",
               1,
               {"0.01 Eingangshalle: Raum hat noch keine Fläche!", "Gekühlte Fläche: 360.0 m² von 360.0 m²",
                "Gekühltes Volumen: 1080.0 m³ von 1080.0 m³"}},
        Damage{"usage_profile_beyond_any_percent",
               kPeople,
               "\"" + Hours("1e308") + "2:100:40:",
               1,
               {"Innere Last \"Büroarbeit\" hat ein ungültiges Nutzungsprofil."}},
        Damage{"room_usage_profile_beyond_any_percent",
               "\"KX_RAUM_TIME\",\n                            \"100:\"",
               "\"KX_RAUM_TIME\",\n                            \"1e308:\"",
               1,
               {"0.01 Eingangshalle: Nutzungsprofil enthält Werte, die keine Prozentangaben sind."}},
        Damage{"building_operating_profile_of_no_number",
               "\"KX_BUILDING_BP\",\n            \"100:\"",
               "\"KX_BUILDING_BP\",\n            \"x:\"",
               1,
               {"Betriebsprofil enthält Werte, die keine Prozentangaben sind."}},
        Damage{"convection_coefficient_beyond_the_dialogs",
               "\"1.7:1.7:2.7:20:20:20:\"",
               "\"1.7:1.7:2.7:1e30:20:20:\"",
               1,
               {"Die Wärmeübergangskoeffizienten liegen nicht alle zwischen 0.001 und 1000 W/(m²K)."}},
        Damage{"surface_resistance_of_zero",
               "\"0.13:0.13:0.13:0.04:\"",
               "\"0.13:0.13:0.13:0:\"",
               1,
               {"Die Wärmeübergangswiderstände liegen nicht alle zwischen 0.01 und 1 m²K/W."}},
        Damage{"humidity_limit_in_percent",
               "\"1:0.3:0.6:0:0.012:\"",
               "\"1:0.3:60:0:0.012:\"",
               1,
               {"Die Grenzen der Feuchtebilanz liegen nicht alle zwischen 0 und 100 %"}},
        Damage{"usage_factor_above_100",
               kPeople,
               std::string(kPeople).replace(std::string(kPeople).size() - 7, 3, "150"),
               1,
               {"Innere Last \"Büroarbeit\" hat einen Prozentwert außerhalb von 0 bis 100."}},
        Damage{"convective_share_of_no_whole_number",
               kPeople,
               std::string(kPeople).replace(std::string(kPeople).size() - 3, 2, "1e30"),
               1,
               {"Innere Last \"Büroarbeit\" hat gespeicherte Werte, die keine ganzen Zahlen sind."}},
        Damage{"dew_points_above_the_dry_bulb",
               kDewPoints,
               Hours("40"),
               1,
               {"Taupunkttemperatur des Auslegungstages liegt in Stunde 1 mit 40.00°C über der "
                "Außentemperatur von "
                "20.00°C"}},
        Damage{"dew_points_of_the_missing_marker",
               kDewPoints,
               Hours("99.9"),
               1,
               {"Taupunkttemperatur des Auslegungstages liegt in Stunde 1 mit 99.90°C"}},
        Damage{"one_dew_point_of_9999",
               kDewPoints,
               std::string(kDewPoints).replace(6 * 6, 5, "9999"),
               1,
               {"in Stunde 7 eine Taupunkttemperatur von 9999°C",
                "Es sind nur Werte zwischen -100.0 und 100.0"}},
        Damage{"one_dry_bulb_of_9999",
               kDryBulbs,
               std::string(kDryBulbs).replace(0, 5, "9999"),
               1,
               {"in Stunde 1 eine Außentemperatur von 9999°C"}},
        Damage{"elevation_above_any_site",
               "\"92:50.87:7.15:DEU:Köln",
               "\"20000:50.87:7.15:DEU:Köln",
               1,
               {"Die Höhe des Standorts von 20000 m"}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
