/*
 * Checks the size, azimuth and tilt that are derived from a component's stored values. Sizes fall
 * back to the area and a minimum, directions of inserted components come from the outermost
 * holder, and the tilt also depends on type and kind. Null and an inserted component without a
 * holder get fixed defaults.
 */
#include "elements/ComponentGeometry.h"

#include "TestBuildings.h"

#include "TestDialogs.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct SizeCase
{
    const char* name;
    double size;    ///< the host's width or height, m
    double area;    ///< m²
    double minimum; ///< m
    double width;   ///< expected, m
    double height;  ///< expected, m
};

TEST(ComponentGeometry, MissingSizesComeFromTheArea)
{
    // A size of 0.001 m still counts as given, 0.0009 m as missing, and only then is the area
    // used. In "minimum wins" 0.005 m is given, so the area of 2 m² plays no part, and the minimum
    // raises the result to 0.01 m. The minimum also bounds sizes taken from the area, as 5 m
    // shows.
    const SizeCase cases[] = {
        {"given size stays", 0.001, 2.0, 0.0, 0.001, 0.001},
        {"portrait of the area", 0.0009, 2.0, kComponentSizeMinimum, std::sqrt(2.0), std::sqrt(1.5)},
        {"small area", 0.0009, 0.5, kComponentSizeMinimum, std::sqrt(0.75), std::sqrt(0.75)},
        {"minimum wins", 0.005, 2.0, kComponentSizeMinimum, 0.01, 0.01},
        {"large minimum", 0.0, 2.0, 5.0, 5.0, 5.0},
    };
    TestBuilding building;
    Raum& office = building.OfficeRoom();
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CQnBauteil& wall =
            building.Component(office, ComponentType::OuterWall).Size(c.size, c.size).Area(c.area);
        EXPECT_NEAR(GetComponentWidth(&wall, c.minimum), c.width, 1e-12);
        EXPECT_NEAR(GetComponentHeight(&wall, c.minimum), c.height, 1e-12);
    }
    // Without a component the minimum itself is the answer.
    EXPECT_EQ(GetComponentWidth(nullptr, 0.01), 0.01);
    EXPECT_EQ(GetComponentHeight(nullptr, 0.01), 0.01);
}

TEST(ComponentGeometry, InsertedComponentsLieInTheirHolder)
{
    TestBuilding building;
    Raum& office = building.OfficeRoom();
    ComponentBuilder wall = building.Component(office, ComponentType::OuterWall).Facing(270, 90);
    // Its own direction of 0, 0 must be ignored in favour of the wall's.
    ComponentBuilder window = wall.Insert(ComponentType::OuterWindow).Facing(0, 0);
    CQnBauteil& pane = window.Insert(ComponentType::Deduction);

    EXPECT_EQ(GetComponentAzimuth(window.Get()), 270.0);
    EXPECT_EQ(GetComponentTilt(window.Get()), 90.0);
    // Two levels down, the wall's azimuth still applies.
    EXPECT_EQ(GetComponentAzimuth(&pane), 270.0);
    EXPECT_EQ(GetComponentAzimuth(nullptr), 180.0);
    CQnBauteil& east = building.Component(office, ComponentType::OuterWall).Facing(89.6, 90);
    EXPECT_EQ(GetComponentAzimuth(&east), 90.0); // in whole degrees
}

TEST(ComponentGeometry, TiltFollowsTheTypeAndStaysWithinHalfATurn)
{
    struct TiltCase
    {
        ComponentType type;
        ComponentKind kind;
        double tilt;     ///< host's, degrees
        double expected; ///< degrees
    };
    // Walls are clamped, not wrapped: 200 becomes 180 and not 160. Floor and ceiling have a fixed
    // tilt of 180 and 0 whatever is stored, a roof keeps its own, and the kind Horizontal gives 0
    // for a type that fixes nothing.
    const TiltCase cases[] = {
        {ComponentType::OuterWall, ComponentKind::Normal, -5.0, 0.0},
        {ComponentType::OuterWall, ComponentKind::Normal, 200.0, 180.0},
        {ComponentType::Roof, ComponentKind::Roof, 35.0, 35.0},
        {ComponentType::Floor, ComponentKind::Normal, 90.0, 180.0},
        {ComponentType::Ceiling, ComponentKind::Normal, 90.0, 0.0},
        {ComponentType::Other, ComponentKind::Horizontal, 90.0, 0.0},
    };
    TestBuilding building;
    Raum& office = building.OfficeRoom();
    for (const TiltCase& c : cases) {
        SCOPED_TRACE(c.tilt);
        CQnBauteil& component = building.Component(office, c.type).Kind(c.kind).Facing(180, c.tilt);
        EXPECT_EQ(GetComponentTilt(&component), c.expected);
    }
}

TEST(ComponentGeometry, TiltOfAMissingComponentIsReportedAndVertical)
{
    const ExpectSupportReports expected;
    TestBuilding building;
    // Marked as inserted but placed directly in the room, so there is no holder to take a
    // direction from; its stored 90 and 30 are not used.
    CQnBauteil& orphan = building.Component(building.OfficeRoom(), ComponentType::OuterWindow)
                             .Kind(ComponentKind::Inserted)
                             .Facing(90, 30);

    EXPECT_EQ(GetComponentTilt(nullptr), 90.0);
    EXPECT_EQ(GetComponentTilt(&orphan), 90.0);
    EXPECT_EQ(GetComponentAzimuth(&orphan), 180.0);
    // The two tilt calls are reported; the azimuth falls back to 180 silently.
    EXPECT_EQ(Dialogs().reports.size(), 2u);
}

} // namespace
