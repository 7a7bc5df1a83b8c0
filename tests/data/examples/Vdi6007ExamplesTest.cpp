// The test examples of VDI 6007 Blatt 1, loaded from their project files, calculated through the host
// and compared hour by hour with the published curves of the two-capacity model (2K) and the
// many-layer model (NK), within the agreement that a layer-resolving heat balance can reach.

#include "Vdi6007Projects.h"

#include "elements/ModuleFolders.h"
#include "zone/WdZone.h"

#include "ProjectFile.h"
#include "QnHost.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace {

using Curve = std::array<double, 24>;

// ExpectRange compares low with low and high with high, so every initialiser has to name the
// smaller value first.
struct Range
{
    double low, high;
};

// Air temperature of the two-capacity model, °C, hours 1 to 24.
const std::map<int, Curve> kAir2K = {
    {1, {49.9, 49.8, 49.7, 49.6, 49.4, 49.3, 54.9, 55.1, 55.2, 55.3, 55.4, 55.5,
         55.6, 55.7, 55.8, 55.9, 56.1, 56.2, 50.6, 50.4, 50.3, 50.2, 50.1, 50.0}},
    {2, {50.0, 49.9, 49.8, 49.7, 49.6, 49.5, 50.0, 50.1, 50.2, 50.3, 50.5, 50.6,
         50.7, 50.8, 50.9, 51.0, 51.1, 51.2, 50.7, 50.6, 50.4, 50.3, 50.2, 50.1}},
    {3, {48.7, 48.5, 48.3, 48.1, 47.9, 47.7, 55.7, 56.0, 56.3, 56.5, 56.7, 56.9,
         57.1, 57.3, 57.5, 57.7, 57.9, 58.1, 50.1, 49.8, 49.5, 49.3, 49.1, 48.9}},
    {4, {48.8, 48.6, 48.4, 48.2, 48.0, 47.8, 50.7, 51.1, 51.3, 51.5, 51.7, 51.9,
         52.1, 52.4, 52.6, 52.8, 53.0, 53.2, 50.2, 49.9, 49.7, 49.5, 49.2, 49.0}},
    {5, {44.9, 44.8, 44.7, 44.6, 44.6, 44.6, 44.8, 46.7, 46.3, 46.5, 46.7, 46.8,
         46.9, 47.0, 47.0, 47.6, 47.5, 45.8, 45.6, 45.4, 45.4, 45.3, 45.2, 45.1}},
    {8, {40.9, 40.7, 40.5, 40.2, 40.3, 40.4, 40.6, 42.6, 42.4, 42.7, 43.0, 43.3,
         43.0, 43.2, 43.4, 44.2, 44.1, 42.4, 42.0, 41.7, 41.6, 41.4, 41.2, 41.1}},
    {9, {40.8, 40.6, 40.4, 40.2, 40.2, 40.4, 40.5, 42.6, 42.3, 42.6, 42.9, 43.2,
         42.9, 43.2, 43.4, 44.1, 44.1, 42.3, 42.0, 41.6, 41.5, 41.3, 41.2, 41.0}},
    {10, {25.5, 25.3, 25.2, 25.1, 25.1, 25.2, 25.3, 27.3, 26.9, 27.1, 27.3, 27.4,
          27.5, 27.5, 27.5, 28.1, 28.0, 26.3, 26.1, 26.0, 25.9, 25.8, 25.7, 25.6}},
    {11, {26.2, 26.1, 26.0, 25.8, 25.7, 25.6, 27.0, 27.0, 27.0, 27.0, 27.0, 27.0,
          27.1, 27.2, 27.3, 27.4, 27.5, 27.6, 27.0, 26.9, 26.7, 26.6, 26.5, 26.4}},
    {12, {30.5, 30.0, 29.8, 29.6, 29.6, 29.9, 30.3, 33.2, 33.0, 33.4, 33.7, 33.9,
          34.1, 34.2, 34.3, 34.9, 34.8, 33.0, 32.7, 32.2, 31.8, 31.4, 31.2, 30.9}},
};

// Example 1, further curves, °C.
constexpr Curve kAir1NK = {50.0, 49.9, 49.8, 49.7, 49.5, 49.4, 55.3, 55.4, 55.5, 55.7, 55.8, 55.9,
                           56.0, 56.2, 56.3, 56.4, 56.5, 56.6, 50.8, 50.6, 50.5, 50.4, 50.3, 50.1};
// Hour h of a curve is element h - 1, here and in all curves below: the jump from 49.4 to 52.5 is
// hour 7, when the machine starts.
constexpr Curve kOperative1_2K = {49.9, 49.8, 49.7, 49.6, 49.5, 49.4, 52.5, 52.6, 52.7, 52.8, 52.9, 53.0,
                                  53.1, 53.3, 53.4, 53.5, 53.6, 53.7, 50.6, 50.5, 50.4, 50.3, 50.2, 50.1};
constexpr Curve kOperative1NK = {50.1, 50.0, 49.8, 49.7, 49.6, 49.5, 52.8, 52.9, 53.1, 53.2, 53.3, 53.4,
                                 53.5, 53.7, 53.8, 53.9, 54.0, 54.1, 50.8, 50.7, 50.6, 50.5, 50.3, 50.2};

// Loads in W, cooling positive. Example 7 outside hours 7-18: the cooling limit of 500 W.
constexpr Curve kLoad6_2K = {774, 742, 711, 682, 654, 627, -163, -120, -78, -39, -2,  33,
                             67,  99,  130, 159, 187, 214, 1004, 960,  919, 880, 843, 808};
constexpr Curve kLoad6NK = {729, 698, 669, 641, 615, 590, -134, -87, -44, -5,  32,  67,
                            99,  130, 159, 187, 213, 238, 962,  915, 872, 833, 796, 761};
constexpr Curve kLoad7_2K = {500, 500, 500, 500, 500, 500, 149, 179, 207, 234, 259, 284,
                             307, 329, 350, 371, 390, 408, 500, 500, 500, 500, 500, 500};
constexpr Curve kLoad7NK = {500,   500,   500,   500,   500,   500,   134.4, 168.6,
                            199.4, 227.6, 253.9, 278.6, 301.8, 323.8, 344.6, 364.3,
                            383.0, 400.8, 500,   500,   500,   500,   500,   500};

// The trial calculation of this method (a cross-check, not a published result).
const std::map<int, Curve> kTrialLoad = {
    {6, {729, 699, 671, 644, 619, 595, -166, -84, -29, 14,  51,  85,
         116, 146, 174, 200, 226, 250, 1011, 929, 874, 831, 794, 760}},
    {7, {500, 500, 500, 500, 500, 500, 118, 178, 218, 249, 276, 300,
         323, 344, 364, 383, 401, 418, 500, 500, 500, 500, 500, 500}},
    {11, {500, 500, 500, 500, 500, 500, 88,  159, 205, 242, 274, 303,
          330, 355, 380, 402, 424, 445, 500, 500, 500, 500, 500, 500}},
};

// Daily extremes, °C: air NK, operative NK, air of the trial.
struct Extremes
{
    // The initialisers in kExtremes are positional, so the order of these three fields is the
    // order of the three pairs in each row.
    Range airNK, operativeNK, airTrial;
};
// Each example from 1 to 12 needs a row, because the test reads it with at(), which throws for a
// missing key. The curve maps may leave examples out, since they are searched with find().
const std::map<int, Extremes> kExtremes = {
    {1, {{49.4, 56.6}, {49.5, 54.1}, {49.25, 56.43}}},  {2, {{49.2, 51.2}, {49.2, 51.2}, {49.39, 51.41}}},
    {3, {{48.1, 58.0}, {48.2, 55.5}, {47.97, 57.77}}},  {4, {{47.8, 52.9}, {47.9, 52.9}, {48.10, 52.76}}},
    {5, {{44.2, 47.9}, {44.3, 47.1}, {44.13, 47.83}}},  {6, {{22.0, 27.0}, {23.5, 27.6}, {22.00, 27.00}}},
    {7, {{24.1, 27.0}, {25.4, 28.0}, {24.20, 27.00}}},  {8, {{39.7, 45.1}, {39.8, 44.2}, {39.61, 45.02}}},
    {9, {{39.7, 45.1}, {39.8, 44.1}, {38.58, 44.02}}},  {10, {{24.8, 28.5}, {24.8, 27.6}, {24.98, 28.70}}},
    {11, {{25.5, 27.5}, {25.5, 27.5}, {24.65, 27.00}}}, {12, {{29.2, 35.2}, {30.4, 34.5}, {29.17, 35.18}}},
};

// The attainable agreement.
constexpr double kExtremesTolerance = 0.5;         // K, examples 1-8, 10, 12
// Example 9 shows why 0.5 K would not do: the trial runs from 38.58 to 44.02 and NK from 39.7 to
// 45.1, which is 1.12 K and 1.08 K apart. A result within 0.1 K of the trial cannot come within
// 0.5 K of NK.
constexpr double kInexactExtremesTolerance = 1.5;  // K, examples 9 and 11
// The 2K and NK air curves are themselves up to 0.5 K apart, as at hour 14 with 55.7 against 56.2.
// A result has to lie between them there to meet both.
constexpr double kCurveTolerance1 = 0.5;           // K, every hour of example 1
constexpr double kAir2KTolerance = 1.0;            // K, examples 2, 5, 8, 10, 12
constexpr double kLooseAir2KTolerance = 2.0;       // K, examples 3, 4, 9, 11
// The trial curve is up to 53 W away from 2K (hour 10: 14 against -39) and 49 W from NK (hour 19:
// 1011 against 962), so a bound below these would contradict the trial's own 3 W.
constexpr double kLoadTolerance6 = 60.0;           // W
// The largest gap between trial and reference is 31 W, at hour 7: 118 against 149 in 2K.
constexpr double kLoadTolerance7 = 40.0;           // W
// Much tighter than the bounds above, so a change in the calculation shows here first, even while
// the published curves are still met.
constexpr double kTrialTemperatureTolerance = 0.1; // K
constexpr double kTrialLoadTolerance = 3.0;        // W

// Read for the extremes and, through Air2KTolerance, for the 2K air curve: an example added here
// gets both wider bounds.
bool IsInexact(int example)
{
    return example == 9 || example == 11;
}

// Example 1 does not come through here; the test gives it kCurveTolerance1 instead.
double Air2KTolerance(int example)
{
    return example == 3 || example == 4 || IsInexact(example) ? kLooseAir2KTolerance : kAir2KTolerance;
}

struct Measured
{
    Curve air{}, operative{}, load{};
};

// The order of the hours is lost: the result says how far the day swings, not when. Example 5 in
// kAir2K gives {44.6, 47.6}.
Range RangeOf(const Curve& curve)
{
    // The bindings are iterators into the curve, hence the dereference in the return.
    const auto [low, high] = std::minmax_element(curve.begin(), curve.end());
    return {*low, *high};
}

// The worst single hour decides, without averaging, so one shifted switching hour is enough to
// exceed a tolerance. The sign of the deviation is dropped.
double LargestDifference(const Curve& measured, const Curve& reference)
{
    double largest = 0.0;
    for (std::size_t h = 0; h < 24; ++h)
        largest = std::max(largest, std::abs(measured[h] - reference[h]));
    return largest;
}

// The difference is printed whether or not it passes, so the margin left under the tolerance can
// be read from a successful run. EXPECT lets the remaining comparisons of the example go on after
// a failure.
void ExpectCurve(const char* what, const Curve& measured, const Curve& reference, double tolerance)
{
    const double difference = LargestDifference(measured, reference);
    EXPECT_LE(difference, tolerance) << what;
    std::printf("    %-32s largest hourly difference %7.2f (tolerance %.1f)\n", what, difference, tolerance);
}

void ExpectRange(const char* what, const Curve& measured, const Range& reference, double tolerance)
{
    const Range range = RangeOf(measured);
    const double difference =
        std::max(std::abs(range.low - reference.low), std::abs(range.high - reference.high));
    EXPECT_LE(difference, tolerance) << what << ": " << range.low << " - " << range.high;
    std::printf("    %-32s %6.2f - %6.2f against %6.2f - %6.2f: %5.2f K (tolerance %.1f)\n", what, range.low,
                range.high, reference.low, reference.high, difference, tolerance);
}

/// The host's data folder in a folder of the test's own, for the logs of diagnostic mode.
class DiagnosticMode
{
public:
    // The settings are copied before the body changes them; the destructor puts this copy back.
    // With on false, diagnostic is still switched off explicitly, but no folder is made and
    // dataFolder stays as it was.
    explicit DiagnosticMode(bool on) : m_saved(QnHost::Instance().Settings())
    {
        HostSettings& settings = QnHost::Instance().Settings();
        settings.diagnostic = on;
        if (!on)
            return;
        // The data folder is redirected before the standards folder is asked for and created, so a
        // path derived from it lands in the temporary folder.
        settings.dataFolder = m_folder / "data";
        std::filesystem::create_directories(GetUserStandardsFolder());
    }
    // Runs on every way out of CalculateExample, including its early returns, so one example's
    // settings do not reach the next.
    ~DiagnosticMode()
    {
        QnHost::Instance().Settings() = m_saved;
        // Also reached when no folder was created; remove_all then finds nothing and removes
        // nothing.
        std::filesystem::remove_all(m_folder);
    }
    // A copy would restore the settings and delete the folder a second time, possibly while the
    // first object is still in use.
    DiagnosticMode(const DiagnosticMode&) = delete;
    DiagnosticMode& operator=(const DiagnosticMode&) = delete;

private:
    HostSettings m_saved;
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("coolload-vdi6007-" + std::to_string(::getpid()));
};

/// The example's file, loaded and calculated; nothing when either fails.
std::optional<Measured> CalculateExample(int example)
{
    // Declared before the project is loaded, so it covers loading and calculation and is destroyed
    // after the document.
    DiagnosticMode diagnostic(NeedsDiagnosticMode(example));
    auto loaded = LoadProject(ExampleFile(example), RecordRegistry());
    // The function returns a value, and gtest's ASSERT macros need a void function; hence
    // ADD_FAILURE with an explicit return here and below.
    if (auto* error = std::get_if<ProjectFileError>(&loaded)) {
        ADD_FAILURE() << error->ToText();
        return std::nullopt;
    }
    // The document belongs to the variant in loaded, so the references taken from it below are
    // good only inside this function. Measured holds copies and may leave it.
    CQnDocument& document = *std::get<std::unique_ptr<CQnDocument>>(loaded);
    EXPECT_TRUE(document.Calculate());
    EXPECT_TRUE(document.Messages().Entries().empty());
    const auto rooms = document.GetElementsOfType(ElementType::Room);
    // The count is tested first, so rooms[0] is not touched when the list is empty.
    if (rooms.size() != 1 || rooms[0]->GetName() != ExampleRoomName(example)) {
        ADD_FAILURE() << "the example holds one room named " << ExampleRoomName(example);
        return std::nullopt;
    }
    const KXRaumDaten& room = RecordBuilding::RoomRecord(*rooms[0]);
    // A failed Calculate() above only records a failure and goes on; this check keeps arrays
    // without results from being compared.
    if (!room.m_hasResults) {
        ADD_FAILURE() << "no results";
        return std::nullopt;
    }
    Measured measured;
    for (std::size_t h = 0; h < 24; ++h) {
        measured.air[h] = room.m_results[ResultArray::AirTemperature][h];
        measured.operative[h] = room.m_results[ResultArray::OperativeTemperature][h];
        // Cooling and heating are added as they are stored. The sum matches the signed reference
        // curves, such as -163 W at hour 7 of example 6, only with heating stored as a negative
        // number.
        measured.load[h] = double(room.m_results[ResultArray::CoolingLoad][h]) +
                           double(room.m_results[ResultArray::HeatingLoad][h]);
    }
    return measured;
}

class Vdi6007Example : public testing::TestWithParam<int>
{};

} // namespace

// Builds each project in code and compares its saved form byte for byte with the stored file, so a
// change in BuildExampleProject or in the file format shows up here until the files are written
// anew.
TEST(Vdi6007Examples, TheStoredProjectsAreThoseOfTheStandardsFigures)
{
    // Being set is enough, even to an empty value. The comparison below still runs after writing.
    const bool write = std::getenv("COOLLOAD_WRITE_EXAMPLES") != nullptr;
    for (int example = 1; example <= kExampleCount; ++example) {
        SCOPED_TRACE(example);
        const std::unique_ptr<RecordBuilding> built = BuildExampleProject(example);
        if (write) {
            std::filesystem::create_directories(ExampleFile(example).parent_path());
            ASSERT_FALSE(SaveProject(built->Document(), ExampleFile(example)).has_value());
        }
        // One name serves all examples in turn: it is rewritten in each pass and removed at its
        // end.
        const std::filesystem::path saved =
            std::filesystem::temp_directory_path() / ("coolload-vdi6007-built-" + std::to_string(::getpid()));
        ASSERT_FALSE(SaveProject(built->Document(), saved).has_value());
        // Binary mode keeps line endings as they are. A file that cannot be opened reads as an
        // empty string and so fails the comparison.
        const auto text = [](const std::filesystem::path& file) {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        // Comparing inside EXPECT_TRUE reports just the path; EXPECT_EQ would print both project
        // files in full.
        EXPECT_TRUE(text(saved) == text(ExampleFile(example))) << ExampleFile(example);
        std::filesystem::remove(saved);
    }
}

TEST_P(Vdi6007Example, AgreesWithThePublishedCurves)
{
    const int example = GetParam();
    const std::optional<Measured> measured = CalculateExample(example);
    ASSERT_TRUE(measured.has_value());
    // NOLINTBEGIN(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    std::printf("  Testbeispiel %d\n", example);
    const Extremes& extremes = kExtremes.at(example);
    const double extremesTolerance = IsInexact(example) ? kInexactExtremesTolerance : kExtremesTolerance;
    ExpectRange("air extremes against NK", measured->air, extremes.airNK, extremesTolerance);
    ExpectRange("operative extremes against NK", measured->operative, extremes.operativeNK,
                extremesTolerance);
    // Examples 6 and 7 have no entry in kAir2K and are judged by their loads further down.
    if (const auto air = kAir2K.find(example); air != kAir2K.end())
        ExpectCurve("air against 2K", measured->air, air->second,
                    example == 1 ? kCurveTolerance1 : Air2KTolerance(example));
    if (example == 1) {
        ExpectCurve("air against NK", measured->air, kAir1NK, kCurveTolerance1);
        ExpectCurve("operative against 2K", measured->operative, kOperative1_2K, kCurveTolerance1);
        ExpectCurve("operative against NK", measured->operative, kOperative1NK, kCurveTolerance1);
    }
    if (example == 6) {
        ExpectCurve("load against 2K", measured->load, kLoad6_2K, kLoadTolerance6);
        ExpectCurve("load against NK", measured->load, kLoad6NK, kLoadTolerance6);
    }
    if (example == 7) {
        ExpectCurve("load against 2K", measured->load, kLoad7_2K, kLoadTolerance7);
        ExpectCurve("load against NK", measured->load, kLoad7NK, kLoadTolerance7);
    }
    // The cross-check against a calculation by the same method, with its tighter bounds.
    ExpectRange("air extremes against the trial", measured->air, extremes.airTrial,
                kTrialTemperatureTolerance);
    // Covers examples 6, 7 and 11. For example 11 this is the only load comparison.
    if (const auto load = kTrialLoad.find(example); load != kTrialLoad.end())
        ExpectCurve("load against the trial", measured->load, load->second, kTrialLoadTolerance);
    // NOLINTEND(bugprone-unchecked-optional-access)
}

// Known miss, disabled until the warm start is mended: recalculating example 6 without a change
// takes 10 days (the cold start 20). The room record clears its results before its calculation
// builds the faces, so the faces loaded alike on both sides see 0 °C behind them on the first day.
TEST(Vdi6007Examples, RecalculatingExample6WithoutAChangeSettlesWithinThreeDays)
{
    constexpr int kWarmStartDays = 3;
    // Example 6 has constant weather, for which NeedsDiagnosticMode is false, so no DiagnosticMode
    // is set up here.
    auto loaded = LoadProject(ExampleFile(6), RecordRegistry());
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<CQnDocument>>(loaded));
    CQnDocument& document = *std::get<std::unique_ptr<CQnDocument>>(loaded);
    ASSERT_TRUE(document.Calculate());
    KXRaumDaten& room = RecordBuilding::RoomRecord(*document.GetElementsOfType(ElementType::Room).front());
    // Copied as a value, because the second calculation writes its results to the same room
    // record.
    const float peak = room.m_results.GetPeakCoolingLoad();
    room.GetZone().m_maxDays = kWarmStartDays; // a slower start fails to converge
    EXPECT_TRUE(document.Calculate());
    EXPECT_TRUE(document.Messages().Entries().empty());
    ASSERT_TRUE(room.m_hasResults);
    EXPECT_NEAR(room.m_results.GetPeakCoolingLoad(), peak, 1.0);
}

// The end of testing::Range is excluded, hence the + 1 to reach the last example.
INSTANTIATE_TEST_SUITE_P(Vdi6007Examples, Vdi6007Example, testing::Range(1, kExampleCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             // gtest allows only letters, digits and underscores in this suffix,
                             // so it has no space, unlike ExampleRoomName. Example 7 runs as
                             // Vdi6007Examples/Vdi6007Example.AgreesWithThePublishedCurves/Testbeispiel7.
                             return "Testbeispiel" + std::to_string(info.param);
                         });
