// What the windows of a zone let in, and where it goes.

#include "ZoneBuilder.h"

#include "zone/SurfaceFactory.h"
#include "zone/TestExampleIrradiance.h"
#include "zone/WdFenestration.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class WindowGain : public testing::Test
{
protected:
    // Runs even when an ASSERT ends a test early, so the logs go in that case too.
    void TearDown() override
    {
        for (const char* log :
             {"Ausgabe Berechnungsvorgang detailliert.txt", "Ausgabe Berechnung Leitfähigkeitsmatrix.txt"})
            std::filesystem::remove(std::filesystem::temp_directory_path() /
                                    (std::string("coolload-window - ") + log));
    }

    /// A room of test example 5, whose windows get the prescribed irradiance, with one window of
    /// 4 m² and a glazing of constant SHGC 60 %.
    WdFenestration& Window(ZoneBuilder& room, SurfaceKind kind)
    {
        room.zone->m_roomText = "Testbeispiel 05";
        room.zone->m_diagnostic = true;
        room.zone->m_logFolder = std::filesystem::temp_directory_path();
        room.zone->m_logPrefix = "coolload-window - ";
        room.AdiabaticBox(kConcrete);
        // The cast is not checked at run time and holds only as long as this component type yields
        // a fenestration. The reference is good only while the room lives.
        auto& window =
            static_cast<WdFenestration&>(*room.zone->CreateSurface(int(ComponentType::OuterWindow)));
        window.kind = kind;
        window.Area = 4;
        window.hi = 2.5f;
        window.ho = 8;
        window.epsilonI = window.epsilonO = 0.9f;
        window.FacingAngle = 180;
        window.TiltAngle = 90;
        // Its conductance is 0.0264 / 0.024 = 1.1 W/m²K.
        window.AddSlab(0.024, 0.0264, 0.0, 0.0); // massless: one steady row
        window.insideSurfaceTemperature.fill(24);
        window.outsideSurfaceTemperature.fill(24);
        window.adjacentTemperature.fill(24);
        // The glazing is optional and must exist before the SHGC can be set through it. The value
        // is in percent; the tests reckon with 0.6.
        window.glazing.emplace();
        window.glazing->SetConstantSHGC(60);
        window.glazingFraction = 0.8f;
        window.convectiveShare = 0.25f;
        // The window got its area only after it was created, so the total is taken at the end.
        room.zone->CalcTotalInsideArea();
        return window;
    }
};

} // namespace

TEST(SurfaceFactory, MakesTheSurfaceOfEachComponentType)
{
    // The two lists together name each type from 1 to 13 once. Numbers outside that range yield a
    // null pointer, which the caller has to check.
    for (const int type : {1, 2, 5, 6, 12})
        EXPECT_TRUE(CreateSurfaceForComponentType(type)->IsType(KernelType::Fenestration)) << type;
    for (const int type : {3, 4, 7, 8, 9, 10, 11, 13})
        EXPECT_TRUE(CreateSurfaceForComponentType(type)->IsType(KernelType::Surface)) << type;
    for (const int type : {0, 14, -1})
        EXPECT_EQ(CreateSurfaceForComponentType(type), nullptr) << type;
}

TEST_F(WindowGain, LetsTheSunInAndSpreadsItsRadiantPartEvenly)
{
    ZoneBuilder room;
    WdFenestration& window = Window(room, SurfaceKind::Outside);
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);

    Hourly<float> direct, diffuse;
    GetTestExampleWindowIrradiance(5, 180, direct, diffuse);
    const double perM2 = (direct[11] + diffuse[11]) * 0.6; // no incidence angle: the beam at 0°
    // Of 100 W/m² on the pane 60 pass; over 4 * 0.8 = 3.2 m² of glass that is 192 W, of which 144
    // W are radiant and 48 W go straight to the air.
    const double through = perM2 * 4 * 0.8;
    EXPECT_NEAR(room.zone->QSolTrnsRad[11], through * 0.75, 1e-3);
    EXPECT_NEAR(room.zone->QSolConv[11], through * 0.25, 1e-3);
    // The radiant part is spread per square metre over the whole inside area, so each surface gets
    // the same value, the window itself included.
    const double share = through * 0.75 / room.zone->m_totalInsideArea;
    for (int i = 0; i < room.zone->GetSurfaceCount(); ++i)
        EXPECT_NEAR(room.zone->GetSurface(i).solarInside[11], share, 1e-4);
    EXPECT_EQ(window.absorbedSolarOutside[11], 0.0f);
    EXPECT_GT(room.zone->Qhvac[11], room.zone->Qhvac[2]);
}

TEST_F(WindowGain, LetsNothingInThroughAnInnerWindow)
{
    ZoneBuilder room;
    // The glazing and the prescribed irradiance are the same as for an outer window; only the kind
    // differs, and it alone must keep the sun out.
    Window(room, SurfaceKind::AdjacentSpace);
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);
    for (std::size_t h = 0; h < 24; ++h) {
        EXPECT_EQ(room.zone->QSolTrnsRad[h], 0.0f);
        EXPECT_EQ(room.zone->QSolConv[h], 0.0f);
    }
}

TEST_F(WindowGain, ShadesOnlyAboveTheThreshold)
{
    ZoneBuilder room;
    WdFenestration& window = Window(room, SurfaceKind::Outside);
    window.externalShading.fill(0.5f);
    window.internalShading = 0.3f;
    room.zone->m_externalShading = {true, 200};
    ASSERT_EQ(room.zone->Calculate(), ResultCode::Success);

    Hourly<float> direct, diffuse;
    GetTestExampleWindowIrradiance(5, 180, direct, diffuse);
    for (const std::size_t h : {8u, 9u}) { // 186 W/m² in all, then 287
        SCOPED_TRACE(h);
        // The two hours lie on either side of the 200 W/m² threshold, which is compared with
        // direct and diffuse together. External shading halves only the direct part, and only in
        // hour 9. Internal shading has no threshold and takes 30 % of both parts in both hours.
        const double shaded = direct[h] + diffuse[h] > 200 ? 0.5 : 1.0;
        const double expected = (direct[h] * shaded * 0.6 + diffuse[h] * 0.6) * (1 - 0.3);
        EXPECT_NEAR(window.solarInside[h], expected * 0.75 * 4 * 0.8 / room.zone->m_totalInsideArea, 1e-4);
    }
}
