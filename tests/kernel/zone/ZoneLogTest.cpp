/*
 * Runs one zone with diagnostics on and reads back the three text files this leaves in a temporary
 * folder. The room is the adiabatic box plus one outside wall, with gains for ten hours. The
 * iteration and matrix files carry m_logPrefix in their names, while the narrative lands in the
 * log opened beforehand. The checks look for fragments of text, not whole files.
 */
#include "ZoneBuilder.h"

#include "LogRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(ZoneLog, NarratesTheCalculationInDiagnosticMode)
{
    const auto folder = std::filesystem::temp_directory_path() / "coolload-zone-log";
    std::filesystem::create_directories(folder);
    LogRegistry().OpenLog("room", folder / "room.txt");

    ZoneBuilder room;
    room.AdiabaticBox(kGypsumBoard);
    room.Add(SurfaceKind::Outside, 10, kConcrete).TiltAngle = 90;
    room.Gains(60, 40, 8, 10);
    room.zone->m_diagnostic = true;
    // The same name as in OpenLog above, which ties the zone's narrative to room.txt.
    room.zone->m_logName = "room";
    room.zone->m_logFolder = folder;
    room.zone->m_logPrefix = "7 - R1 - Büro - ";
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    room.zone->LogSurfaceTable("room");
    LogRegistry().CloseLog("room");

    const std::string iteration = Read(folder / "7 - R1 - Büro - Ausgabe Berechnungsvorgang detailliert.txt");
    // Searching backwards from position 0 can match only at the start, so this checks how the file
    // begins.
    EXPECT_EQ(iteration.rfind("\n////// Start Simulation //////\n\n\nPrerequisites: CTFs:\nSurf 0 CTFs: ", 0),
              0u);
    EXPECT_NE(iteration.find("CalculationDay Nr.2"), std::string::npos);
    EXPECT_NE(iteration.find("\ncalculateAirHeatBalance_Loads_TargetZoneAirTemp()"), std::string::npos);
    EXPECT_NE(iteration.find("\n  12\t"), std::string::npos);
    EXPECT_NE(iteration.find("\nCalculationDay 2, absDeltaT : "), std::string::npos);
    EXPECT_NE(iteration.find("   24,00"), std::string::npos) << "decimal commas in the hourly table";

    const std::string matrix = Read(folder / "7 - R1 - Büro - Ausgabe Berechnung Leitfähigkeitsmatrix.txt");
    EXPECT_NE(matrix.find("Leitfähigkeitsmatrix (matLeitf):"), std::string::npos);

    const std::string narrative = Read(folder / "room.txt");
    // Surfaces count from 0, so Surf 5 is the last face of the box, with 20 m².
    for (const char* line :
         {"\n...starte Berechnungsvorbereitungen:...\n", "\n...Prüfung der Hüllflächen...\n",
          "\n...CTF Zuteilung...\n", "\n...Beginne Berechnungsvorgang... siehe ggf. \"",
          "Iterationsdurchgängen...\n", "Surf  5:   20.00 |"})
        EXPECT_NE(narrative.find(line), std::string::npos) << line;
    std::filesystem::remove_all(folder);
}
