#include "SolarReferenceTest.h"

#include "ValidationFixtures.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

namespace {

struct ToleranceCase
{
    double computed;
    double reference;
    bool passes;
};

} // namespace

// The limits of a passing hour, from hand-worked hours: 231.4 against 229 rounds to 231 (0.87 %);
// 5.9 against 4 is 50 % but 1.9 W/m²; 7 against 4 is 75 % and 3 W/m²; no reference, no judgement.
TEST(SolarReferenceTest, AnIrradiancePassesWithinThreePercentOrTwoWatts)
{
    const ToleranceCase cases[] = {
        {231.4, 229, true}, {5.9, 4, true},      {7, 4, false},
        {250, 0, true},     {103.6, 100, false}, {102.4, 100, true},
    };
    for (const auto& [computed, reference, passes] : cases)
        EXPECT_EQ(IrradiancePasses(computed, reference), passes) << computed << " against " << reference;
    EXPECT_NEAR(IrradianceDifferencePercent(231.4, 229), 2.0 / 229 * 100, 1e-12);
    EXPECT_EQ(IrradianceDifferencePercent(250, 0), 0);
}

// 53° against 50° is 6 % and 3°; 50.9° is 1.8 %; 20.9° against 20° is 4.5 % but within 1°; the
// angles 0 (facing the sun) and 90 (no sun) are not judged.
TEST(SolarReferenceTest, AnAnglePassesWithinThreePercentOrOneDegree)
{
    const ToleranceCase cases[] = {
        {53, 50, false},   {50.9, 50, true}, {20.9, 20, true},
        {21.5, 20, false}, {37, 0, true},    {120, 90, true},
    };
    for (const auto& [computed, reference, passes] : cases)
        EXPECT_EQ(AnglePasses(computed, reference), passes) << computed << " against " << reference;
    EXPECT_NEAR(AngleDifferencePercent(53, 50), 6.0, 1e-12);
}

// A few of the published rows, to catch a slip in the stored tables.
TEST(SolarReferenceTest, TheTablesHoldThePublishedRows)
{
    SolarSeries january6, july1;
    FillSolarReferenceJanuary(6, january6);
    FillSolarReferenceJuly(1, july1);
    const double januaryDirect[] = {148, 381, 538, 619, 627, 561, 420, 202};
    const double januaryAngle[] = {50, 39, 29, 21, 20, 27, 37, 48};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(january6.direct[std::size_t(8 + i)], januaryDirect[i]);
        EXPECT_EQ(january6.incidence[std::size_t(8 + i)], januaryAngle[i]);
    }
    const double julyDiffuse[] = {16, 61, 97, 125, 145, 160, 169, 174, 174, 170, 161, 146, 126, 99, 64, 19};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(july1.diffuse[std::size_t(4 + i)], julyDiffuse[i]);
    EXPECT_EQ(july1.incidence[0], 90);
    SolarSeries untouched;
    untouched.direct[0] = -1;
    FillSolarReferenceJuly(kSolarReferenceCases, untouched);
    EXPECT_EQ(untouched.direct[0], -1);
}

TEST(SolarReferenceTest, TheDefaultModelMeetsEveryReferenceHour)
{
    ValidationProject project;
    std::filesystem::path logPath;
    EXPECT_TRUE(RunSolarReferenceTest(project.Building(), logPath));
    EXPECT_EQ(logPath, project.UserStandards() / kSolarReferenceLogName);
    const std::string log = ReadFile(logPath);
    EXPECT_EQ(CountOf(log, "Alles OK!!"), 20);
    EXPECT_EQ(CountOf(log, "ACHTUNG"), 0);
    EXPECT_EQ(CountOf(log, "Zum Vergleich"), 0);
    EXPECT_EQ(CountOf(log, "Anmerkung: Orientierung 0° == Norden\n"), 2);
}

// The 2005 model is another sky: the comparison fails, says so and shows the reference rows of
// every failing case, and still gives the log's path.
TEST(SolarReferenceTest, TheOlderModelFailsAndLogsTheReferenceRows)
{
    ValidationProject project;
    project.Building().m_solarModel = int(SolarModel::Ashrae2005);
    std::filesystem::path logPath;
    EXPECT_FALSE(RunSolarReferenceTest(project.Building(), logPath));
    const std::string log = ReadFile(logPath);
    const int failed = CountOf(log, "ACHTUNG! DIFFERENZ VON ÜBER 3% GEFUNDEN!\n");
    EXPECT_GT(failed, 0);
    EXPECT_EQ(failed + CountOf(log, "Alles OK!!"), 20);
    EXPECT_EQ(CountOf(log, "\nZum Vergleich: die Referenzdaten:\n"), failed);
    EXPECT_NE(log.find("sol. Einfallswinkel:  \t"), std::string::npos);
}

// A German user gets decimal commas in the log, and the process keeps its "C" numbers.
TEST(SolarReferenceTest, TheLogTakesTheUsersDecimalSeparatorWithoutTheProcessLocale)
{
    ValidationProject project;
    const std::string processLocale = std::setlocale(LC_NUMERIC, nullptr);
    GermanUserLocale german;
    if (!german.Active())
        GTEST_SKIP() << "no German locale can be compiled here";
    std::filesystem::path logPath;
    EXPECT_TRUE(RunSolarReferenceTest(project.Building(), logPath));
    const std::string log = ReadFile(logPath);
    EXPECT_NE(log.find("Differenz I dir.:     \t"), std::string::npos);
    EXPECT_NE(log.find("0,0000\t"), std::string::npos);
    EXPECT_EQ(log.find("0.0000\t"), std::string::npos);
    EXPECT_NE(log.find("Latitude:     \t  50,0330"), std::string::npos) << "the calculator's rows too";
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), processLocale);
}
