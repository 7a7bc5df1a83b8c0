/*
 * Runs the calculator over a fixed list of surfaces and leaves its log as the result. Both entry
 * points pass a surface list, a log name and a lead-text function to RunSurfaces, which asks for
 * the input, opens the log, prepares the calculator and then computes surface by surface. Angles
 * stay in degrees in the dialog and the surface lists and become radians on their way to the
 * calculator. Stored floats pass through AsEntered first, so that the calculator works with the
 * decimal values.
 */
#include "SolarTests.h"

#include "KXSolarTestInputDlg.h"
#include "SolarTestLog.h"

#include "records/KXGebDaten.h"

#include "LogRegistry.h"
#include "NumberText.h"

#include <optional>
#include <string>

namespace {

constexpr int kFirstDay = 21; // taken when the design day has none
constexpr double kNorth = 180;
constexpr double kAzimuthStep = 22.5;
constexpr int kAzimuthCount = 16;
constexpr double kAllDirectionsTilts[] = {180, 135, 90, 45, 0};
/// Tilts that count as horizontal: computed once, at the first azimuth.
constexpr double kLowestSlope = 0.001;
constexpr double kHighestSlope = 179.9;

std::string Rule()
{
    return std::string(kLogRuleLength, '/');
}

/// The stored float as the decimal number it was entered as, not its binary neighbour in double.
double AsEntered(float value)
{
    // Widening alone would keep the float's error: 0.2f becomes about 0.200000003 in double, while
    // the way through the text yields 0.2.
    double entered = value;
    ParseNumber(FormatNumber(value), entered);
    return entered;
}

double NotNegative(float value)
{
    return value < 0 ? 0.0 : AsEntered(value);
}

struct TestInput
{
    double latitude; // radians
    double longitude;
    int month;
    int day;
    double timeZone;
    double tauBeam;
    double tauDiffuse;
};

/// Shows the input dialog pre-filled from the project; nothing when it was cancelled.
std::optional<TestInput> AskInput(const KXGebDaten& building, QWidget* parent)
{
    KXSolarTestInputDlg dialog(parent);
    PrefillSolarTestInput(building.GetClimateSetting(), dialog);
    if (dialog.DoModal() != QDialog::Accepted)
        return std::nullopt;
    // The values are matched by position, so their order must be that of TestInput; a swap of two
    // doubles would still compile.
    return TestInput{DegreesToRadians(dialog.m_latitude),
                     DegreesToRadians(dialog.m_longitude),
                     dialog.m_month,
                     dialog.m_day,
                     dialog.m_timeZone,
                     dialog.m_tauBeam,
                     dialog.m_tauDiffuse};
}

/// The calculator's rows of the surfaces; before each surface `lead(index)` is written.
template <class Lead>
void RunSurfaces(const KXGebDaten& building, const char* fileName, bool detailed, QWidget* parent,
                 const std::vector<SolarTestSurface>& surfaces, Lead lead)
{
    // Asking comes before the log is constructed, so a cancelled dialog returns with no log
    // started.
    const std::optional<TestInput> input = AskInput(building, parent);
    if (!input)
        return;
    SolarTestLog log(fileName);
    // The calculator is a reference obtained from the log object, which therefore stays in scope
    // until the last surface is done.
    WdRadiation& calculator = log.StartCalculator(building, detailed);
    // The diffuse depth goes in before the beam depth, the reverse of their order in TestInput.
    calculator.PrepareData(input->latitude, input->longitude, input->month, input->day, input->timeZone,
                           input->tauDiffuse, input->tauBeam, AsEntered(building.m_groundReflectance));
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        // Written before the calculation, so that the lead text stands above the surface's rows.
        LogRegistry().Write(kSolarLogChannel, lead(i));
        // Fresh zeroed arrays for each surface; nothing reads them afterwards, because the rows in
        // the log are the output.
        HourlyDoubles direct{}, diffuse{}, ground{}, incidence{};
        calculator.CalcSurfaceIrradiance(input->month, input->day, DegreesToRadians(surfaces[i].azimuth),
                                         DegreesToRadians(surfaces[i].tilt), direct, diffuse, ground,
                                         incidence);
    }
}

} // namespace

std::vector<SolarTestSurface> DetailedTestSurfaces()
{
    return {{kNorth, 90}, {0, 90}, {0, 0}, {0, 180}};
}

std::vector<SolarTestSurface> AllDirectionsTestSurfaces()
{
    std::vector<SolarTestSurface> surfaces;
    for (const double tilt : kAllDirectionsTilts)
        for (int i = 0; i < kAzimuthCount; ++i) {
            // Turning a horizontal surface changes nothing, so tilts 180 and 0 stop after azimuth
            // 180: 3 x 16 + 2 = 50 surfaces.
            if (i > 0 && (tilt < kLowestSlope || tilt > kHighestSlope))
                break;
            const double azimuth = kNorth + kAzimuthStep * i;
            // Only values above 360 wrap: step 8 stays at 360 for south, step 9 gives 382.5 and
            // becomes 22.5, and step 15 ends at 157.5.
            surfaces.push_back({azimuth > 360 ? azimuth - 360 : azimuth, tilt});
        }
    return surfaces;
}

void PrefillSolarTestInput(const ClimateSetting& setting, KXSolarTestInputDlg& dialog)
{
    const ClimateDay& day = setting.m_designDay;
    // Without the hourly values the dialog keeps what it already holds.
    if (!day.HasDryBulbs())
        return;
    dialog.m_latitude = AsEntered(setting.m_site.m_latitude);
    dialog.m_longitude = AsEntered(setting.m_site.m_longitude);
    dialog.m_timeZone = AsEntered(setting.m_site.m_timeZone);
    dialog.m_month = day.GetMonth();
    dialog.m_day = day.GetDay() <= 0 ? kFirstDay : day.GetDay();
    dialog.m_tauBeam = NotNegative(day.GetStoredTauBeam());
    dialog.m_tauDiffuse = NotNegative(day.GetStoredTauDiffuse());
}

void RunSolarTestDetailed(const KXGebDaten& building, QWidget* parent)
{
    RunSurfaces(building, kSolarTestDetailedLogName, true, parent, DetailedTestSurfaces(),
                [](std::size_t) { return "\n" + Rule() + "\n"; });
}

void RunSolarTestAllDirections(const KXGebDaten& building, QWidget* parent)
{
    // A rule line before the first azimuth of each tilt, a new line before every surface.
    const std::vector<SolarTestSurface> surfaces = AllDirectionsTestSurfaces();
    RunSurfaces(building, kSolarTestAllDirectionsLogName, false, parent, surfaces,
                [&surfaces](std::size_t i) {
                    // Tilts are copied from one table, so the exact comparison is reliable. Rule
                    // lines come before the indexes 0, 1, 17, 33 and 49.
                    const bool newTilt = i == 0 || surfaces[i].tilt != surfaces[i - 1].tilt;
                    return (newTilt ? "\n" + Rule() : std::string()) + "\n";
                });
}
