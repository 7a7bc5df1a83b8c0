/*
 * Builds small rooms in memory, turns their components into zone surfaces and compares surfaces,
 * messages and error counts with values worked out by hand. The fixture's project owns the room
 * element and its record, and a zone takes the result. Constructions, components and settings have
 * to be in place before the build runs, because components refer to constructions by name.
 * Messages collect in the project's document, so a test can check what the user is told as well as
 * whether the build succeeded.
 */
#include "calculation/SurfaceBuilder.h"

#include "calculation/SurfaceLayers.h"

#include "../records/RecordBuilding.h"
#include "conduction/WdSlab.h"
#include "zone/WdZone.h"

#include <gtest/gtest.h>

namespace {

// The arguments follow the order of the Layer aggregate. Four of them are doubles, so two swapped
// values still compile and only show up as a wrong resistance, which is thickness over
// conductivity: 0.2 / 1.0 gives 0.2 m²K/W.
Layer MakeLayer(double thickness, double conductivity, double density, double specificHeat, bool air = false)
{
    return {"", thickness, conductivity, density, specificHeat, air};
}

// The references element and room point into project, and both are initialised from it. Members
// are initialised in declaration order, so project has to stay declared first.
struct BuilderRoom
{
    BuilderRoom() : element(project.AddRoom(20.0)), room(RecordBuilding::RoomRecord(element)) {}

    // The construction text is either the name of an added construction, such as "AW", or a plain
    // U-value, such as "1.3". The component measures 2.0 by 2.5 unless a test sets another area.
    CQnBauteil& Add(ComponentType type, std::string construction, int medium = int(Medium::OutsideAir))
    {
        CQnBauteil& component = project.AddComponent(element, type, 2.0, 2.5);
        component.SetOrientation(180.0);
        component.SetTilt(90.0);
        component.SetMedium(medium);
        component.SetUValueText(std::move(construction));
        return component;
    }
    void AddConstruction(std::string name, std::vector<Layer> layers, std::optional<double> u = std::nullopt)
    {
        Construction construction;
        // The list only grows here, so size plus one gives ids 1, 2, 3 without duplicates.
        construction.id = int(project.Document().Constructions().size()) + 1;
        construction.name = construction.shortDesignation = std::move(name);
        construction.layers = std::move(layers);
        construction.uValue = u;
        project.Document().Constructions().push_back(std::move(construction));
    }
    bool Build() { return BuildZoneSurfaces(&element, room, zone); }
    const std::vector<MessageEntry>& Messages() { return project.Document().Messages().Entries(); }

    RecordBuilding project;
    Raum& element;
    KXRaumDaten& room;
    WdZone zone;
};

} // namespace

TEST(SurfaceBuilder, RefusesARoomWithoutComponents)
{
    BuilderRoom test;
    EXPECT_FALSE(test.Build());
    ASSERT_EQ(test.Messages().size(), 1u);
    EXPECT_EQ(test.Messages()[0].text, "Raum hat noch keine Raumbauteile.");
    EXPECT_EQ(test.element.GetErrorCount(), 1);
}

TEST(SurfaceBuilder, TellsTheUserOfAComponentWithoutDesignationInAFreeFloatingRoom)
{
    BuilderRoom test;
    // The flag goes together with the method in the next line: the room carries its own
    // calculation settings, and these put it into free floating.
    test.room.m_ownMethod = 1;
    test.room.m_ownCalculationKonfig.method = CalculationKonfigData::Method::FreeFloating;
    test.Add(ComponentType::None, "1.0"); // the faces list's new row, before it gets its type
    EXPECT_FALSE(test.Build());
    std::vector<std::string> texts;
    // Only the first line of a message is compared. Without a line break, find returns npos and
    // substr keeps the whole text.
    for (const MessageEntry& entry : test.Messages())
        texts.push_back(entry.text.substr(0, entry.text.find('\n')));
    // Both messages are expected in this order, so the missing type must not end the checks before
    // the missing reference temperature is reported.
    EXPECT_EQ(texts, (std::vector<std::string>{"Ein Raumbauteil hat keine Typdefinition.",
                                               "Bezugstemperatur fehlt. Kein Raumbauteil erlaubt einen "
                                               "Wärmestrom aus dem Raum heraus."}));
}

TEST(SurfaceBuilder, HangsAWindowOnItsWallAndLeavesDeductionsOut)
{
    BuilderRoom test;
    test.AddConstruction("AW", {MakeLayer(0.2, 1.0, 2000, 0.25)});
    CQnBauteil& wall = test.Add(ComponentType::OuterWall, "AW");
    wall.SetArea(12.0);
    // The parent is the wall, not the room element. This is what links the window surface to the
    // wall surface and takes its area off the wall.
    CQnBauteil& window = test.project.AddComponent(wall, ComponentType::OuterWindow, 1.0, 1.5);
    window.SetUValueText("1.3");
    window.SetGlassShare(0.7);
    CQnBauteil& hole = test.project.AddComponent(wall, ComponentType::Deduction, 1.0, 1.0);
    (void)hole;
    ASSERT_TRUE(test.Build()) << (test.Messages().empty() ? "" : test.Messages()[0].text);
    // The deduction gets no surface of its own. It only reduces the wall: 12 - 1.5 - 1.0 leaves
    // 9.5 m².
    ASSERT_EQ(test.zone.GetSurfaceCount(), 2);
    const WdSurface& wallSurface = test.zone.GetSurface(0);
    const WdSurface& windowSurface = test.zone.GetSurface(1);
    EXPECT_EQ(windowSurface.GetParent(), &wallSurface);
    EXPECT_FLOAT_EQ(wallSurface.Area, 12.0f - 1.5f - 1.0f);
    EXPECT_EQ(wallSurface.kind, SurfaceKind::Outside);
    // A window given by a bare U-value has no build-up, so it is represented by a single layer.
    EXPECT_EQ(windowSurface.GetLayerCount(), 1);
}

TEST(SurfaceBuilder, StripsTheFilmsFromAWindowsUValueAndWarnsWhenNothingIsLeft)
{
    BuilderRoom test;
    // A construction with a U-value but no layers makes the builder derive the resistance from U
    // alone.
    test.AddConstruction("F10", {}, 10.0);
    test.Add(ComponentType::OuterWindow, "F10");
    test.Add(ComponentType::OuterWall, "F10");
    ASSERT_TRUE(test.Build());
    // 1/10 - 0.13 - 0.04 < 0: the window is calculated with 0.001 m²K/W; the wall has no films to strip.
    EXPECT_NEAR(layer_stack::GetTotalResistance(test.zone.GetSurface(0)), 0.001, 1e-9);
    EXPECT_NEAR(layer_stack::GetTotalResistance(test.zone.GetSurface(1)), 0.1, 1e-9);
    std::vector<std::string> texts;
    for (const MessageEntry& entry : test.Messages())
        texts.push_back(entry.text);
    ASSERT_EQ(texts.size(), 2u); // the window's limit, the wall's missing build-up
    // The limited resistance plus both films is 0.001 + 0.17 = 0.171 m²K/W, which gives 5.85. The
    // films alone give 1 / 0.17 = 5.88, the bound named in the same message.
    EXPECT_NE(texts[0].find("mit einem U-Wert von 5.85 inkl."), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("unter 5.88 liegt"), std::string::npos);
    EXPECT_EQ(texts[1].find("Kein Schichtaufbau gefunden in Bauteil \"F10\""), 0u);
}

TEST(SurfaceBuilder, MergesTwoAirLayersAndSaysSoOnce)
{
    BuilderRoom test;
    // The two air layers lie next to each other between solid ones, so merging them turns four
    // layers into three.
    test.AddConstruction("AL", {MakeLayer(0.1, 1.0, 2000, 0.25), MakeLayer(0.02, 0.1, 1.2, 0.28, true),
                                MakeLayer(0.03, 0.15, 1.2, 0.28, true), MakeLayer(0.1, 1.0, 2000, 0.25)});
    CQnBauteil& wall = test.Add(ComponentType::OuterWall, "AL");
    ASSERT_TRUE(test.Build());
    EXPECT_EQ(test.zone.GetSurface(0).GetLayerCount(), 3);
    ASSERT_EQ(test.Messages().size(), 1u);
    EXPECT_NE(test.Messages()[0].text.find("Es liegen zwei Luftschichten aneinander."), std::string::npos);
    EXPECT_EQ(test.Messages()[0].column, 12);
    EXPECT_EQ(wall.GetErrorCount(), 1);

    // With true as the last argument the same component keeps its four layers and adds no message,
    // so the count stays at the one from the room build.
    WdSurface quiet;
    EXPECT_TRUE(BuildSurfaceSlabs(RecordBuilding::ComponentRecord(wall), quiet, true));
    EXPECT_EQ(quiet.GetLayerCount(), 4);
    EXPECT_EQ(test.Messages().size(), 1u);
}

TEST(SurfaceBuilder, FailsTheRoomOnAnUnusableBuildUp)
{
    BuilderRoom test;
    test.AddConstruction("X", {MakeLayer(0.1, 0.0, 2000, 0.25)});
    test.AddConstruction("AW", {MakeLayer(0.2, 1.0, 2000, 0.25)});
    // The usable wall comes first on purpose: its surface must not remain in the zone when the
    // second component fails.
    test.Add(ComponentType::OuterWall, "AW");
    test.Add(ComponentType::OuterWall, "X");
    EXPECT_FALSE(test.Build());
    EXPECT_EQ(test.zone.GetSurfaceCount(), 0);
    ASSERT_EQ(test.Messages().size(), 1u);
    // Rows count from zero, so 1 points to the wall with zero conductivity, the second one added.
    EXPECT_EQ(test.Messages()[0].row, 1);
}

TEST(SurfaceBuilder, StartsAColdWallAtTheSteadyFluxOfItsMeanTemperatures)
{
    BuilderRoom test;
    test.AddConstruction("AW", {MakeLayer(0.49, 0.07, 600, 0.25)}); // 7 m²K/W of insulating masonry
    CQnBauteil& wall = test.Add(ComponentType::InnerWall, "AW", int(Medium::OtherRoom));
    KXBauteilDaten& record = RecordBuilding::ComponentRecord(wall);
    // The individual mode goes with the record's own temperature of 12 degrees on the far side of
    // the wall.
    record.m_adjacentMode = int(AdjacentTemperatureMode::Individual);
    record.m_ownAdjacentTemperature.SetConstant(12.0f);
    test.element.CoolingDesignTemperature() = CTemperatur(26.0);
    ASSERT_TRUE(test.Build());
    const WdSurface& surface = test.zone.GetSurface(0);
    EXPECT_EQ(surface.insideSurfaceTemperature[3], 26.0);
    EXPECT_EQ(surface.outsideSurfaceTemperature[3], 12.0);
    // The wall starts in steady state: 26 - 12 = 14 K over 7 m²K/W gives 2 W/m². Heat enters at
    // the inside face and leaves at the outside face, so the two fluxes have equal size and
    // opposite signs.
    EXPECT_NEAR(surface.insideConductionFlux[3], 14.0 / 7.0, 1e-9);
    EXPECT_NEAR(surface.outsideConductionFlux[3], -2.0, 1e-9);
}
