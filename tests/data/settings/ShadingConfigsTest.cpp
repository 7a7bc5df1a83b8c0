/*
 * Checks shading configurations, their elements and the container that numbers, stores and lists
 * them. WriteToNode() makes one child for each configuration, with a header attribute and one
 * attribute for each element, and ReadFromNode() adds what it finds to the container it is called
 * on. FindByNumber() goes by a configuration's own number, GetAt() by its position, and the two
 * need not agree.
 */
#include "settings/veKonfigContainer.h"

#include "DataTree.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

namespace {

veKonfigContainer NewProjectConfigurations()
{
    veKonfigContainer container;
    CreateDefaultShadingConfigs(container);
    return container;
}

TEST(veKonfigContainer, ANewProjectHoldsTheTwoReadyMadeConfigurations)
{
    const veKonfigContainer container = NewProjectConfigurations();
    ASSERT_EQ(container.GetCount(), 2u);
    const verschattungsKonfig& blinds = *container.FindByNumber(0);
    const verschattungsKonfig& canopy = *container.FindByNumber(1);
    EXPECT_EQ(blinds.name, "Außenjalousien");
    EXPECT_EQ(canopy.name, "Lamellarer Überhang");
    ASSERT_EQ(blinds.elements.size(), 6u);
    ASSERT_EQ(canopy.elements.size(), 7u);

    const verschattungsElement& top = blinds.elements[5];
    EXPECT_EQ(top.name, "VE6");
    EXPECT_EQ(top.position, verschattungsElement::Position::Above);
    // The f suffix matters: the field is a float, and compared with the double -1.1 it would be
    // unequal.
    EXPECT_EQ(top.edgeDistance, -1.1f);
    EXPECT_EQ(top.depth1, -0.1f);
    EXPECT_EQ(top.tilt, 15.0f);
    EXPECT_EQ(top.thickness, 0.02f);
    EXPECT_EQ(top.relativeLength, 1.0f);
    const verschattungsElement& side = canopy.elements[6];
    EXPECT_EQ(side.absoluteLength, 0.02f);
    EXPECT_EQ(side.depth2, 0.52f);
    EXPECT_EQ(side.thickness, 0.1f);
    EXPECT_EQ(side.relativeShift, 0.5f);
    EXPECT_EQ(canopy.elements[4].wallDistance, 0.5f);
}

TEST(veKonfigContainer, WritesTheStoredTextsItWasMadeFrom)
{
    CProNodeBase project("KX_BUILDING");
    NewProjectConfigurations().WriteToNode(project);
    const CProNodeBase& stored = *project.findChild("KX_GEB_VECONT");
    ASSERT_EQ(stored.GetChildCount(), 2u);
    const CProNodeBase& canopy = stored.GetChild(1);
    EXPECT_EQ(canopy.GetName(), "KX_GEB_VEKONF");
    EXPECT_EQ(canopy.GetAttr(0).GetName(), "GD");
    EXPECT_EQ(canopy.GetAttr(0).GetValue(), "Lamellarer Überhang:0:1:");
    EXPECT_EQ(canopy.GetAttr(1).GetValue(), "1:VE1:2:0.1:0:0:0.1:0.1:0.1:80:0.02:1:0:");
    // Attribute 0 is the header, so VE7 at index 6 of the elements is attribute 7. Its 0.02 is the
    // absolute length, 0.1 the thickness and the last 0.5 the relative shift.
    EXPECT_EQ(canopy.GetAttr(7).GetValue(), "1:VE7:2:0:0.02:0:0.52:0.52:0:0:0.1:0:0.5:");
}

TEST(veKonfigContainer, ReadsBackWhatItWroteWithTheStoredNumbers)
{
    veKonfigContainer written = NewProjectConfigurations();
    // A number that differs from the position shows that it is stored and not counted anew; the
    // colon in the name below checks the escaping.
    written.GetAt(1)->number = 7;
    written.GetAt(0)->revealDepth = 0.125f;
    written.GetAt(0)->elements[2].name = "mit: Doppelpunkt";
    CProNodeBase project("KX_BUILDING");
    written.WriteToNode(project);

    // The configurations have to be found from the building's node as well as from the container's
    // own node.
    for (const CProNodeBase* node :
         std::initializer_list<const CProNodeBase*>{&project, &project.GetChild(0)}) {
        veKonfigContainer read;
        read.ReadFromNode(*node);
        ASSERT_EQ(read.GetCount(), 2u);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(*read.GetAt(i), *written.GetAt(i));
    }
    veKonfigContainer none;
    none.ReadFromNode(CProNodeBase("KX_BUILDING"));
    EXPECT_EQ(none.GetCount(), 0u);
}

TEST(veKonfigContainer, ReadsElementsOfAConfigurationWithoutHeaderAndKeepsDamagedFieldsAtDefaults)
{
    CProNodeBase stored("KX_GEB_VECONT");
    CProNodeBase& configuration = stored.AddChild("KX_GEB_VEKONF");
    // 7 is no position and x no number, so both fields keep their defaults, Above and 0.15. The
    // empty text below still counts as an element, with defaults throughout.
    configuration.AddAttr("KX_GEB_VEELEM", "1:VE1:7:x:");
    configuration.AddAttr("KX_GEB_VEELEM", "");
    veKonfigContainer container;
    // Reading appends, so this entry stays first. The stored configuration has no header to give
    // it a number and gets the next one above 4.
    container.AddNew().number = 4;
    container.ReadFromNode(stored);
    ASSERT_EQ(container.GetCount(), 2u);
    const verschattungsKonfig& read = *container.GetAt(1);
    EXPECT_EQ(read.number, 5);
    ASSERT_EQ(read.elements.size(), 2u);
    EXPECT_EQ(read.elements[0].position, verschattungsElement::Position::Above);
    EXPECT_EQ(read.elements[0].edgeDistance, 0.15f);
    EXPECT_EQ(read.elements[1], verschattungsElement());
}

TEST(veKonfigContainer, ReadsAConfigurationOfVeryManyElementsInOnePass)
{
    CProNodeBase stored("KX_GEB_VECONT");
    CProNodeBase& configuration = stored.AddChild("KX_GEB_VEKONF");
    configuration.AddAttr("GD", "Viele:0:3:");
    for (int i = 0; i < 100000; ++i)
        configuration.AddAttr("KX_GEB_VEELEM", "1:VE:0:");
    veKonfigContainer container;
    container.ReadFromNode(stored);
    ASSERT_EQ(container.GetCount(), 1u);
    EXPECT_EQ(container.GetAt(0)->elements.size(), 100000u);
    // Position 0 is Left, while the default is Above, so the last element shows that its text was
    // really read.
    EXPECT_EQ(container.GetAt(0)->elements.back().position, verschattungsElement::Position::Left);
}

TEST(veKonfigContainer, NumbersNewConfigurationsAboveTheLargest)
{
    veKonfigContainer container;
    EXPECT_EQ(container.AddNew().number, 0);
    container.AddNew().number = 5;
    EXPECT_EQ(container.AddNew().number, 6);
    EXPECT_EQ(container.FindByNumber(-1), nullptr);
    // Two entries now carry the number 5. RemoveByNumber() takes out both, which leaves 0 and 6.
    container.AddNew().number = 5;
    container.RemoveByNumber(5);
    EXPECT_EQ(container.GetCount(), 2u);
    EXPECT_EQ(container.FindByNumber(5), nullptr);
}

TEST(verschattungsKonfig, InsertsDefaultElementsWhereAsked)
{
    verschattungsKonfig configuration;
    configuration.AppendElement().name = "A";
    configuration.InsertElementAt(0).name = "B";
    // An index beyond the end appends, giving B, A, C; removing at such an index does nothing.
    configuration.InsertElementAt(9).name = "C";
    ASSERT_EQ(configuration.elements.size(), 3u);
    EXPECT_EQ(configuration.elements[0].name, "B");
    EXPECT_EQ(configuration.elements[2].name, "C");
    EXPECT_EQ(configuration.elements[2].depth1, 0.2f);
    configuration.RemoveElementAt(9);
    configuration.RemoveElementAt(0);
    EXPECT_EQ(configuration.elements[0].name, "A");
    configuration.revealDepth = 0.1234567f;
    // The result is a double rounded to six decimals, so 0.1234567 gives 0.123457 without the
    // stray digits of a plain float conversion.
    EXPECT_EQ(configuration.GetRevealDepth(), 0.123457);
}

TEST(veKonfigContainer, OffersNoConfigurationAndEachByNumberAndName)
{
    // The first entry stands for no configuration and is there even with an empty container. The
    // others show their number after VK.
    EXPECT_EQ(NewProjectConfigurations().GetChoiceListText(),
              "|--|VK0 (Außenjalousien)|VK1 (Lamellarer Überhang)");
    EXPECT_EQ(veKonfigContainer().GetChoiceListText(), "|--");
}

} // namespace
