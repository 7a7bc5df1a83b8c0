/*
 * Checks a surface on its own, without a zone: its validation, its share of convective heat, its
 * stack of layers and its registration as a wall. Layers become children of the surface, counted
 * from the inside face. The container takes a surface only once it has a layer and then gives it a
 * wall index.
 */
#include "zone/WdSurface.h"

#include "conduction/WdWallContainer.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<WdSurface> Surface(SurfaceKind kind, float area, float hi, float ho, float epsilonO)
{
    auto surface = std::make_unique<WdSurface>();
    surface->kind = kind;
    surface->Area = area;
    surface->hi = hi;
    surface->ho = ho;
    surface->epsilonO = epsilonO;
    return surface;
}

} // namespace

TEST(Surface, ValidatesByItsKindOfBackSide)
{
    struct Case
    {
        SurfaceKind kind;
        float area, hi, ho, epsilonO;
        ResultCode expected;
    };
    // The first rule broken decides the code. The last row has neither area nor coefficients and
    // must report the area, so that check comes first. No case has layers, so validation does not
    // ask for them.
    const Case cases[] = {
        {SurfaceKind::AdiabaticBack, 10, 2.5, 0, 0, ResultCode::Success},
        {SurfaceKind::AdiabaticBack, 10, 2.5, 0.5, 0, ResultCode::AdiabaticOutsideCoefficient},
        {SurfaceKind::AdiabaticBack, 10, 2.5, 0, 0.9f, ResultCode::AdiabaticOutsideEmissivity},
        {SurfaceKind::AdiabaticBack, 10, 0, 0, 0, ResultCode::UndefinedCoefficients},
        {SurfaceKind::Ground, 10, 2.5, 25, 0.9f, ResultCode::GroundOutsideEmissivity},
        {SurfaceKind::Ground, 10, 2.5, 25, 0, ResultCode::Success},
        {SurfaceKind::Ground, 10, 2.5, 0, 0, ResultCode::UndefinedCoefficients},
        {SurfaceKind::Outside, 10, 2.5, 0, 0.9f, ResultCode::UndefinedCoefficients},
        {SurfaceKind::Outside, 10, 2.5, 25, 0.9f, ResultCode::Success},
        {SurfaceKind::Outside, 0, 0, 0, 0.9f, ResultCode::NoArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        EXPECT_EQ(Surface(c.kind, c.area, c.hi, c.ho, c.epsilonO)->Validate(), c.expected);
    }
}

TEST(Surface, ReleasesConvectiveHeatOnlyOverItsShareWhenWarmer)
{
    const auto owner = Surface(SurfaceKind::Outside, 10, 2.5, 25, 0.9f);
    WdSurface& surface = *owner;
    surface.insideConvectiveFlux[3] = -4; // face warmer than the air
    surface.insideConvectiveFlux[4] = 4;
    // No share has been set yet, so even a warm face releases nothing.
    EXPECT_EQ(surface.GetSharedConvectiveRelease(3), 0.0);
    surface.shareOfArea = 0.5f;
    // Flux times area times share: -4 * 10 * 0.5 = -20 W. The opposite flux in hour 4 gives 0, not
    // +20, because the face then takes heat from the air.
    EXPECT_DOUBLE_EQ(surface.GetSharedConvectiveRelease(3), -20.0);
    EXPECT_EQ(surface.GetSharedConvectiveRelease(4), 0.0);
}

TEST(Surface, StacksItsLayersFromTheInsideFace)
{
    WdSurface surface;
    surface.AddSlab(0.2, 0.5, 0.25, 1000);
    surface.AddSlab(0.1, 0.04, 0.25, 30);
    EXPECT_EQ(surface.GetLayerCount(), 2);
    // The second layer starts where the first ends, at its thickness of 0.2 m.
    EXPECT_DOUBLE_EQ(static_cast<const WdSlab*>(surface.GetChild(1))->depthOffset, 0.2);
    // The resistances add up: 0.2 / 0.5 + 0.1 / 0.04 = 0.4 + 2.5 = 2.9 m²K/W. The two zeros leave
    // out the air films and must not be divided by.
    EXPECT_NEAR(surface.GetUValue(0, 0), 1 / 2.9, 1e-15);
    surface.RemoveLastSlab();
    EXPECT_EQ(surface.GetLayerCount(), 1);
    // Replaces the layer that is left instead of adding to it, so the count stays at 1.
    surface.SetSingleSlab(0.3, 1, 0.25, 2000);
    EXPECT_EQ(surface.GetLayerCount(), 1);
    EXPECT_DOUBLE_EQ(static_cast<const WdSlab*>(surface.GetChild(0))->thickness, 0.3);
}

TEST(Surface, RegistersItsLayersAsAWall)
{
    WdSurface surface;
    WdWallContainer container;
    EXPECT_FALSE(container.RegisterSurface(&surface));
    EXPECT_EQ(surface.wallIndex, -1);
    surface.AddSlab(0.2, 0.5, 0.25, 1000);
    EXPECT_TRUE(container.RegisterSurface(&surface));
    // The refused attempt used up no index, so the first wall accepted gets 0.
    EXPECT_EQ(surface.wallIndex, 0);
    // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
    EXPECT_FALSE(container.RegisterSurface<WdSurface>(nullptr));
}
