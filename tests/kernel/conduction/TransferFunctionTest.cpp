// The transfer functions against the exact periodic solution of heat conduction in layered slabs,
// written here from the transmission matrix of each layer (Carslaw and Jaeger), independently of the
// state-space model under test.

#include "conduction/CTF.h"
#include "conduction/WdWall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Complex = std::complex<double>;

constexpr double kPeriod = 24.0; // h
constexpr double kOmega = 2 * std::numbers::pi / kPeriod;
constexpr double kJPerWh = 3600.0;

struct Layer
{
    double thickness;    // m
    double conductivity; // W/(m K)
    double specificHeat; // J/(kg K)
    double density;      // kg/m³
};

struct Wall
{
    const char* name;
    std::vector<Layer> layers; // inside first
};

const Wall kLightPanel{"light panel",
                       {{0.0125, 0.25, 1000, 900}, {0.10, 0.04, 1000, 30}, {0.0125, 0.25, 1000, 900}}};
const Wall kInsulatedBrick{
    "insulated brick",
    {{0.015, 0.7, 1000, 1400}, {0.24, 0.6, 900, 1400}, {0.10, 0.035, 1450, 20}, {0.015, 0.87, 1000, 1800}}};
const Wall kHeavyConcrete{"heavy concrete",
                          {{0.30, 2.1, 1000, 2400}, {0.08, 0.04, 1000, 50}, {0.12, 0.8, 900, 1800}}};
const Wall kMetreOfConcrete{"metre of concrete", {{1.0, 2.1, 1000, 2400}}};
const Wall kFoilInside{
    "foil behind concrete",
    {{0.15, 2.1, 1000, 2400}, {0.0001, 160, 900, 2700}, {0.10, 0.035, 1450, 20}, {0.115, 0.8, 900, 1800}}};

std::unique_ptr<WdWall> Build(const Wall& wall)
{
    auto built = std::make_unique<WdWall>();
    for (const Layer& layer : wall.layers)
        built->AddLayer(layer.thickness, layer.conductivity, layer.specificHeat / kJPerWh, layer.density);
    return built;
}

/// Transmission matrix of the wall at the daily frequency: (T, q) at the outside face from (T, q) at
/// the inside face, q in W/m² towards the outside.
std::array<Complex, 4> ExactTransmission(const Wall& wall)
{
    std::array<Complex, 4> m{1.0, 0.0, 0.0, 1.0};
    for (const Layer& layer : wall.layers) {
        const double diffusivity =
            layer.conductivity / (layer.specificHeat / kJPerWh * layer.density); // m²/h
        const Complex k = std::sqrt(Complex(0, kOmega / diffusivity));
        const Complex kl = k * layer.thickness;
        const std::array<Complex, 4> l{std::cosh(kl), -std::sinh(kl) / (layer.conductivity * k),
                                       -layer.conductivity * k * std::sinh(kl), std::cosh(kl)};
        m = {l[0] * m[0] + l[1] * m[2], l[0] * m[1] + l[1] * m[3], l[2] * m[0] + l[3] * m[2],
             l[2] * m[1] + l[3] * m[3]};
    }
    return m;
}

/// Flux entering at the inside face per kelvin of daily swing at the outside face, inside held.
Complex ExactThroughWall(const Wall& wall)
{
    return 1.0 / ExactTransmission(wall)[1];
}

/// Flux entering at the inside face per kelvin of daily swing at the inside face, outside held.
Complex ExactAdmittance(const Wall& wall)
{
    const auto m = ExactTransmission(wall);
    return -m[0] / m[1];
}

/// The response of the rows to a daily sinusoid: Σ c_j z^j / (1 + Σ φ_j z^j), z = exp(-iω·1 h).
template <class Coefficient> Complex RowResponse(const CTFRows& rows, Coefficient coefficient)
{
    Complex numerator = 0;
    Complex denominator = 1;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const Complex z = std::polar(1.0, -kOmega * double(j));
        numerator += coefficient(rows[j]) * z;
        if (j > 0)
            denominator += rows[j].m_phi * z;
    }
    return numerator / denominator;
}

double ExactUValue(const Wall& wall)
{
    double resistance = 0;
    for (const Layer& layer : wall.layers)
        resistance += layer.thickness / layer.conductivity;
    return 1 / resistance;
}

/// Phase difference in minutes of the day.
double LagMinutes(Complex computed, Complex exact)
{
    return std::abs(std::arg(computed / exact)) / kOmega * 60;
}

} // namespace

TEST(Conduction, MatchesTheExactDailyResponse)
{
    for (const Wall& wall : {kLightPanel, kInsulatedBrick, kHeavyConcrete, kMetreOfConcrete, kFoilInside}) {
        SCOPED_TRACE(wall.name);
        const auto owner = Build(wall);
        WdWall& built = *owner;
        ASSERT_EQ(CalcWallCTF(built), ResultCode::Success);
        EXPECT_NEAR(GetCTFUValue(built.ctf), ExactUValue(wall), 1e-6);

        std::printf("%s rows %zu U %.9f exact %.9f\n", wall.name, built.ctf.size(), GetCTFUValue(built.ctf),
                    ExactUValue(wall));
        const Complex through = RowResponse(built.ctf, [](const CTF& row) { return row.m_Ucross; });
        EXPECT_NEAR(std::abs(through) / std::abs(ExactThroughWall(wall)), 1.0, 0.025);
        EXPECT_LE(LagMinutes(through, ExactThroughWall(wall)), 6.0);

        const Complex admittance = RowResponse(built.ctf, [](const CTF& row) { return row.m_Uinside; });
        EXPECT_NEAR(std::abs(admittance) / std::abs(ExactAdmittance(wall)), 1.0, 0.05);
        EXPECT_LE(LagMinutes(admittance, ExactAdmittance(wall)), 25.0);
    }
}

TEST(Conduction, GivesAHomogeneousLayerSymmetricRows)
{
    const auto owner = Build({"brick", {{0.24, 0.8, 1000, 1800}}});
    WdWall& wall = *owner;
    ASSERT_EQ(CalcWallCTF(wall), ResultCode::Success);
    double sumX = 0, sumY = 0, sumZ = 0;
    for (const CTF& row : wall.ctf) {
        sumX += row.m_Uoutside;
        sumY += row.m_Ucross;
        sumZ += row.m_Uinside;
    }
    EXPECT_NEAR(sumX, sumZ, 1e-9);
    EXPECT_NEAR(sumY, -sumX, 1e-9);
    EXPECT_NEAR(GetCTFUValue(wall.ctf), 0.8 / 0.24, 1e-5);
}

TEST(Conduction, GivesAWallWithoutMassOneSteadyRow)
{
    WdWall wall;
    wall.AddLayer(0.2, 0.5, 0.25, 1000);
    wall.AddLayer(0.1, 0.04, 0.25, 0);
    ASSERT_EQ(CalcWallCTF(wall), ResultCode::Success);
    ASSERT_EQ(wall.ctf.size(), 1u);
    const double u = 1 / (0.2 / 0.5 + 0.1 / 0.04);
    EXPECT_DOUBLE_EQ(wall.ctf[0].m_Uoutside, u);
    EXPECT_DOUBLE_EQ(wall.ctf[0].m_Ucross, -u);
    EXPECT_DOUBLE_EQ(wall.ctf[0].m_Uinside, u);
    EXPECT_EQ(wall.ctf[0].m_phi, 0.0);
}

TEST(Conduction, RefusesStacksWithoutUsableNodes)
{
    WdWall empty;
    EXPECT_EQ(CalcWallCTF(empty), ResultCode::NoLayers);

    const auto lightOutside = Build({"light outer layer", {{0.2, 0.8, 1000, 1800}, {0.1, 0.04, 1000, 10}}});
    EXPECT_EQ(CalcWallCTF(*lightOutside), ResultCode::NoTransferFunctions);

    const auto lightMiddle = Build(
        {"light middle layer", {{0.1, 0.8, 1000, 1800}, {0.05, 0.04, 1000, 10}, {0.1, 0.8, 1000, 1800}}});
    EXPECT_EQ(CalcWallCTF(*lightMiddle), ResultCode::Success);
    EXPECT_NEAR(GetCTFUValue(lightMiddle->ctf), 1 / (0.25 + 1.25), 1e-5);

    // 24 m typed for 0.24 m: refused at once instead of computed for hours.
    const auto mistyped = Build({"mistyped", {{24, 0.8, 1000, 1800}}});
    EXPECT_EQ(CalcWallCTF(*mistyped), ResultCode::NoTransferFunctions);
    EXPECT_TRUE(mistyped->ctf.empty());

    // 2.15 m of concrete under a screed (a project file the fuzzer wrote): its rows lose their
    // symmetry within the first few, and it is refused there instead of after all 222 of them.
    const auto slab =
        Build({"thick slab", {{2.15, 2.035, 1050, 2400}, {0.012, 0.06, 840, 50}, {0.045, 1.4, 1050, 2200}}});
    EXPECT_EQ(CalcWallCTF(*slab), ResultCode::NoTransferFunctions);
    EXPECT_TRUE(slab->ctf.empty());

    // Three absurd layers whose node counts together pass the range of an int.
    const auto absurd =
        Build({"absurd", {{1e8, 2.1, 1000, 2400}, {1e8, 2.1, 1000, 2400}, {1e8, 2.1, 1000, 2400}}});
    EXPECT_EQ(CalcWallCTF(*absurd), ResultCode::NoTransferFunctions);
}

TEST(Conduction, RefusesLayersTooExtremeForTheInverse)
{
    // A film of 5 µm with a specific heat of 1.7e8 J/(kg K) between two layers of implausible
    // properties, found by a random search: rounding leaves A⁻¹·A off the identity by far more
    // than 1e-8. The stack gets no rows and the room its message; no support report.
    const Wall extreme{"extreme layers",
                       {{0.0246331, 0.337381, 3.32716e+08, 0.312503},
                        {5.26104e-06, 10112.5, 1.73161e+08, 872.707},
                        {0.018205, 0.372782, 21403.9, 1.18824}}};
    const auto wall = Build(extreme);
    WdMatrix a, b, c, d;
    SetUpStateSpaceMatrices(*wall, a, b, c, d, 0.01);
    CTFRows rows;
    EXPECT_FALSE(calcTransferCoefficients(a, b, c, d, rows, 1.0));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(CalcWallCTF(*wall), ResultCode::NoTransferFunctions);
    EXPECT_TRUE(wall->ctf.empty());
}

TEST(Conduction, TrimsRowsFromTheFirstNegligibleOne)
{
    CTFRows rows{{1, -1, 1, 0}, {0.5, -0.2, 0.1, 0.3}, {1e-15, 0, -1e-15, 0}, {0.2, 0, 0, 0}};
    ASSERT_TRUE(TrimCTFRows(rows, 1e-14));
    EXPECT_EQ(rows.size(), 2u);
    CTFRows none{{0, 0, 0, 0}};
    EXPECT_FALSE(TrimCTFRows(none, 1e-14));
    EXPECT_DOUBLE_EQ(GetCTFUValue({{2, -1, 1, 0}, {1, -1, 1, 0.5}}), 2.0);
    EXPECT_EQ(GetCTFUValue({}), 0.0);
}

TEST(Conduction, SelfTestFindsTheHandCalculatedUValueTwice)
{
    const auto folder = std::filesystem::temp_directory_path() / "coolload-ctf-self-test";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(RunCTFUnitTest(folder));

    // The report is UTF-16; its ASCII digits are every second byte.
    std::ifstream in(folder / "CTFUnitTest.txt", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text;
    for (std::size_t i = 2; i < bytes.size(); i += 2)
        text += bytes[i];
    // 1 / (0.01 / 0.08 + 0.01 / 0.2) = 1 / 0.175 m²K/W
    const auto first = text.find("U-Value (hi = ho = 0):\n5.7142857");
    const auto second = text.find("U-Value by CTF:\n5.7142857");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_NE(second, std::string::npos) << text;
    EXPECT_EQ(text.find("Error"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(Conduction, RetriesAVapourBarrierInLongDouble)
{
    // In double the coefficient matrices of this wall miss their symmetry by rounding alone.
    const Wall barrier{"vapour barrier",
                       {{0.0125, 0.25, 1000, 900},
                        {0.0001, 160, 900, 2700},
                        {0.10, 0.04, 1000, 30},
                        {0.175, 0.8, 900, 1800}}};
    const auto inDouble = Build(barrier);
    WdMatrix a, b, c, d;
    SetUpStateSpaceMatrices(*inDouble, a, b, c, d, 0.01);
    CTFRows rows;
    ASSERT_FALSE(calcTransferCoefficients(a, b, c, d, rows, 1.0));
    EXPECT_TRUE(rows.empty());

    const auto wall = Build(barrier);
    ASSERT_EQ(CalcWallCTF(*wall), ResultCode::Success);
    EXPECT_NEAR(GetCTFUValue(wall->ctf), ExactUValue(barrier), 1e-6);
    const Complex through = RowResponse(wall->ctf, [](const CTF& row) { return row.m_Ucross; });
    EXPECT_NEAR(std::abs(through) / std::abs(ExactThroughWall(barrier)), 1.0, 0.025);
}
