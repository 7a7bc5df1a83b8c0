/*
 * Posts messages through PostElementMessage and reads back the entry left in the document's
 * MessageList. One case gives a topic and a grid cell, the other leaves them out and checks what
 * stands in their place. A message is also tallied on the element passed as counted, which need
 * not be the one the entry names.
 */
#include "settings/KXAusPageInfo.h"

#include "../elements/TestBuildings.h"

#include <gtest/gtest.h>

namespace {

TEST(KXAusPageInfo, ErrorNamesOneElementAndCountsAnother)
{
    TestBuilding building;
    Raum& office = building.OfficeRoom();
    CQnBauteil& wall = building.Component(office, ComponentType::OuterWall);

    PostElementMessage({.kind = MessageKind::Error,
                        .element = office,
                        .counted = wall,
                        .text = "Bauteil hat keine Fläche: 100% \"AW\"",
                        .topic = KXAusPageInfo::Topic::EnvelopeFaces,
                        .controlId = kFirstGridControl,
                        .column = 11,
                        .row = 0});

    const MessageList& messages = building.Document().Messages();
    ASSERT_EQ(messages.Entries().size(), 1u);
    const MessageEntry& entry = messages.Entries().front();
    EXPECT_EQ(entry.kind, MessageKind::Error);
    EXPECT_EQ(entry.elementId, office.GetId());
    EXPECT_EQ(entry.moduleId, 768);
    // The percent sign and the quotes arrive unchanged, so the text must not be treated as a
    // format string.
    EXPECT_EQ(entry.text, "Bauteil hat keine Fläche: 100% \"AW\"");
    EXPECT_EQ(entry.controlId, 1086);
    EXPECT_EQ(entry.column, 11);
    EXPECT_EQ(entry.row, 0);
    const auto* info = dynamic_cast<const KXAusPageInfo*>(entry.info.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetTopic(), KXAusPageInfo::Topic::EnvelopeFaces);
    EXPECT_EQ(int(info->GetTopic()), 11);
    // The entry carries the room's id, yet the error counts at the wall alone.
    EXPECT_EQ(wall.GetErrorCount(), 1);
    EXPECT_EQ(office.GetErrorCount(), 0);
    EXPECT_EQ(office.GetWarningCount() + wall.GetWarningCount(), 0);
}

TEST(KXAusPageInfo, WarningWithoutTopicPassesNoEntryObject)
{
    TestBuilding building;
    Raum& office = building.OfficeRoom();

    PostElementMessage(
        {.kind = MessageKind::Warning, .element = office, .counted = office, .text = "Hinweis"});

    const MessageEntry& entry = building.Document().Messages().Entries().at(0);
    EXPECT_EQ(entry.kind, MessageKind::Warning);
    // Readers of info have to allow for null; column and row are -1 because 0 is a real index.
    EXPECT_EQ(entry.info, nullptr);
    EXPECT_EQ(entry.controlId, 0);
    EXPECT_EQ(entry.column, -1);
    EXPECT_EQ(entry.row, -1);
    EXPECT_EQ(office.GetWarningCount(), 1);
    EXPECT_EQ(office.GetErrorCount(), 0);
}

} // namespace
