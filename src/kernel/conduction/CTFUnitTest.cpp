// The self-test of the transfer functions: a two-layer wall whose U-value is known by hand, written to
// "CTFUnitTest.txt" step by step so that a failure shows where it happened.

#include "conduction/CTF.h"

#include "UserDialogs.h"
#include "conduction/WdBaseObject.h"
#include "conduction/WdTextFile.h"
#include "conduction/WdWall.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kTargetSpacing = 0.01;   ///< m
constexpr double kUValueTolerance = 1e-5; ///< W/(m²K)

// The tones of the plain message beep and of the error beep.
constexpr int kPassFrequency = 800;
constexpr int kFailFrequency = 300;
constexpr int kBeepMilliseconds = 150;

std::string Format(const char* format, int a, int b)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

void WriteWallInformation(WdTextFile& file, WdWall& wall)
{
    file.WriteText(Format("\n-----\nWall number: %d of %d", 1, 1), true);
    file.WriteText("Wall Information:", true);
    file.WriteText("Number of Slabs: ", false);
    file.WriteNumber(wall.GetLayerCount(), 0, true);
    file.WriteText("Target dx:", false);
    file.WriteNumber(kTargetSpacing, 4, true);
    wall.DiscretiseLayers(kTargetSpacing);
    WriteLayerTable(file, wall);
    file.WriteText("Total Wall Thickness: ", false);
    file.WriteNumber(wall.GetTotalThickness(), 2, true);
}

/// Writes the comparison of the two U-values; true when they agree.
bool WriteUValues(WdTextFile& file, const WdWall& wall)
{
    const double layers = wall.GetUValue(0, 0);
    const double rows = GetCTFUValue(wall.ctf);
    file.WriteText("U-Value (hi = ho = 0):", true);
    file.WriteNumber(layers, 16, true);
    file.WriteText("U-Value by CTF:", true);
    file.WriteNumber(rows, 16, true);
    if (std::abs(layers - rows) <= kUValueTolerance)
        return true;
    file.WriteText("", true);
    file.WriteText("Error: Uvalue difference too Large!", false);
    return false;
}

} // namespace

bool RunCTFUnitTest(const std::filesystem::path& folder)
{
    WdWall wall;
    wall.AddLayer(0.01, 0.08, 0.2777777777777778, 1500);
    wall.AddLayer(0.01, 0.2, 1.5, 1000);

    WdTextFile file(folder / "CTFUnitTest.txt");
    WriteWallInformation(file, wall);
    file.WriteText(Format("\nStarting calculating Wall %d of %d ... ", 1, 1), true);
    const ResultCode code = CalcWallCTF(wall);
    file.WriteText("... done calculating.\n", true);

    bool passed = false;
    if (code == ResultCode::Success) {
        passed = WriteUValues(file, wall);
    } else {
        file.WriteText("", true);
        file.WriteText("Error: calculateCTF returned Code:", false);
        file.WriteNumber(int(code), 0, true);
        file.WriteText(ResultCodeText(code), true);
    }
    if (passed) {
        CurrentUserDialogs().Beep(kPassFrequency, kBeepMilliseconds);
        return true;
    }
    file.WriteText("Cancelling Test", true);
    CurrentUserDialogs().Beep(kFailFrequency, kBeepMilliseconds);
    return false;
}
