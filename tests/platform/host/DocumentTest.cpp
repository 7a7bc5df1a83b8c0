/*
 * Checks the document on the sample project: the order of a calculation, the levels that must
 * exist, net areas, value queries and U-values. Each test gets its own registry and project, but
 * the records write to one log shared by the whole process, so it is cleared before each test. The
 * calculation test judges the order by positions in that log, not by computed results.
 */
#include "HostFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Document : public testing::Test
{
protected:
    void SetUp() override { RecordLog().clear(); }

    // Declared before the document, whose initializer reads it; swapping the two would build the
    // project from a registry that is not yet constructed.
    HostRegistry registry = TestRegistry();
    std::unique_ptr<CQnDocument> document = SampleProject(registry);
};

/// The position of an entry in the record log; fails when it is missing.
std::ptrdiff_t PositionOf(const std::string& entry)
{
    const auto& log = RecordLog();
    const auto found = std::find(log.begin(), log.end(), entry);
    EXPECT_NE(found, log.end()) << entry;
    return found - log.begin();
}

TEST_F(Document, CalculatesEachPhaseOverTheWholeProjectChildrenBeforeParents)
{
    ASSERT_TRUE(document->Calculate());
    const auto elements = document->GetElementsOfType(ElementType::All);
    // One entry per element and phase: the sample has eight elements (four levels, a room, a wall,
    // a window and a floor), which makes 24.
    EXPECT_EQ(RecordLog().size(), 3 * elements.size());
    for (const int phase : {0, 1, 2})
        for (const CProElement* element : elements) {
            const auto at =
                PositionOf("calc " + std::to_string(phase) + " " + std::to_string(element->GetId()));
            if (phase > 0) {
                // Element 1 is the project, the root of the tree, so its entry closes a phase and
                // each entry of the next phase must stand behind it.
                EXPECT_GT(at, PositionOf("calc " + std::to_string(phase - 1) + " 1"))
                    << "the project ends a phase";
            }
            if (const CProElement* parent = element->GetParent()) {
                EXPECT_LT(
                    at, PositionOf("calc " + std::to_string(phase) + " " + std::to_string(parent->GetId())));
            }
        }
}

TEST_F(Document, CalculatingClearsMessagesAndCounts)
{
    CProElement& room = *document->GetElementsOfType(ElementType::Room).front();
    document->AddError(room, kCoolingLoadModuleId, "Raum hat noch keine Fläche!", 0, nullptr, -1, -1);
    room.IncErrorCount();
    room.IncWarningCount();
    ASSERT_EQ(document->Messages().ErrorCount(), 1u);
    document->Calculate();
    EXPECT_TRUE(document->Messages().Entries().empty());
    EXPECT_EQ(room.GetErrorCount() + room.GetWarningCount(), 0);
}

TEST_F(Document, AllFourLevelsAlwaysExist)
{
    CProElement& storey = *document->GetElementsOfType(ElementType::Storey).front();
    const int removedId = storey.GetId();
    const int lastId = document->GetLastId();
    document->RemoveElement(storey);
    // The sample has a single storey and a single dwelling, so the ones counted here were made
    // anew to fill the gap.
    ASSERT_EQ(document->GetElementsOfType(ElementType::Storey).size(), 1u);
    ASSERT_EQ(document->GetElementsOfType(ElementType::Dwelling).size(), 1u);
    EXPECT_GT(document->GetElementsOfType(ElementType::Storey).front()->GetId(), lastId)
        << "ids are never reused";
    EXPECT_EQ(document->FindElement(removedId), nullptr);
    EXPECT_TRUE(document->GetElementsOfType(ElementType::Room).empty()) << "the room went with its storey";
}

TEST_F(Document, NetAreaSharesInsertedPiecesOverThePiecesOfTheWall)
{
    CProElement& room = *document->GetElementsOfType(ElementType::Room).front();
    auto& wall = static_cast<CQnBauteil&>(document->AddElement(room, ElementType::Component));
    wall.SetArea(10.0);
    wall.SetCount(2.0); // two walls of 10 m²
    auto& window = static_cast<CQnBauteil&>(document->AddElement(wall, ElementType::Component));
    window.SetWidth(1.0);
    window.SetHeight(1.5);
    window.SetCount(3.0); // three windows of 1.5 m² over both walls
    EXPECT_EQ(window.GetKind(), ComponentKind::Inserted);
    // Two walls give 20 m² and three windows take 4.5 m², which leaves 15.5 m², or 7.75 m² for one
    // wall.
    EXPECT_DOUBLE_EQ(wall.GetNetArea() * wall.GetCount(), 2 * 10.0 - 3 * 1.5);
}

TEST_F(Document, AValueComesFromTheFirstRecordThatAnswersIt)
{
    struct Answering : CProElex
    {
        bool GetValue(int id, double& value) const override
        {
            // Written even for an id that is then refused, so the last check proves that a refused
            // answer is dropped and the fallback of -1.0 returned.
            value = 1234.0;
            return id == kPeakCoolingLoadValueId;
        }
    };
    CProElement& room = *document->GetElementsOfType(ElementType::Room).front();
    EXPECT_FALSE(room.QueryValue(kPeakCoolingLoadValueId));
    auto answering = std::make_unique<Answering>();
    room.SetRecord(std::move(answering));
    EXPECT_EQ(room.QueryValue(kPeakCoolingLoadValueId, -1.0), 1234.0);
    EXPECT_EQ(room.QueryValue(0x7A7A7AA8, -1.0), -1.0);
}

TEST_F(Document, UValueOfAConstructionOrOfANumberAsTyped)
{
    // 1 / (0.13 + 0.365 / 0.99 + 0.04 / 0.25 + 0.04) by hand
    EXPECT_NEAR(document->GetUValue("Außenwand: 36,5 cm", ComponentType::OuterWall).value_or(0.0),
                1.0 / 0.698687, 1e-6);
    // This construction has no layers, so the U-value stated with it is used.
    EXPECT_EQ(document->GetUValue("Fenster \"3-fach\"", ComponentType::OuterWindow), 0.7);
    // No construction has this name, so the text is read as a number with a decimal comma.
    EXPECT_EQ(document->GetUValue("1,4", ComponentType::OuterWindow), 1.4);
    EXPECT_FALSE(document->GetUValue("AW9", ComponentType::OuterWall));
}

} // namespace
