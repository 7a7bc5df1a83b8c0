// A room's message about the project's site leads past the room page to the project page, which
// opens the climate dialog.

#include "../RoomProject.h"

#include "CQnDocument.h"
#include "KXRaumPage.h"
#include "settings/KXAusPageInfo.h"

#include <gtest/gtest.h>

TEST(RoomMessages, ALatitudeOf91GivesTheRoomAMessageOnTheClimateThatTheRoomPageLeavesToTheProjectPage)
{
    RoomProject project;
    project.Building().GetClimateSetting().m_site.m_latitude = 91.0f;
    project.Calculate();
    const MessageEntry* found = nullptr;
    for (const MessageEntry& entry : project.Document().Messages().Entries())
        if (entry.elementId == project.Room().GetId())
            found = &entry;
    ASSERT_NE(found, nullptr);
    const auto* info = dynamic_cast<const KXAusPageInfo*>(found->info.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetTopic(), KXAusPageInfo::Topic::ClimateAndSite);

    KXRaumPage page;
    page.SetElement(&project.Room());
    page.OnInitialUpdate();
    EXPECT_FALSE(page.ShowMessageEntry(*found)); // the host goes on to the project page
}
