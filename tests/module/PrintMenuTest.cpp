/*
 * Checks which print entries a PrintMenu builds and hands to the host. Rows with made-up callbacks
 * go into the menu's constructor, RegisterEntries fills the menu's entries and puts them into a
 * HostRegistry, and the tests then read both sides. The callbacks here serve as recognisable
 * addresses; the tests compare them but do not call them.
 */
#include "PrintMenu.h"

#include "HostRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool ProjectResults(int, void*, CPrintEngine*)
{
    return true;
}
bool RoomList(int, void*, CPrintEngine*)
{
    return true;
}
bool CoolingBalance(int, void*, CPrintEngine*)
{
    return false;
}

/// The module's titles without callbacks.
GroupReportRows NoReports()
{
    // A copy, so clearing the callbacks leaves the module's own table as it is for the other
    // tests.
    GroupReportRows rows = kCoolingLoadReports;
    for (PrintReportRow& row : rows)
        row.callback = nullptr;
    return rows;
}

/// The module's rows with callbacks for two of the group's reports and for the separate entry.
GroupReportRows TwoReports()
{
    GroupReportRows rows = NoReports();
    // Rows 0 and 2 get callbacks while row 1 stays empty. The gap shows that the menu closes up:
    // row 2 becomes the group's second child.
    rows[0].callback = ProjectResults;
    rows[2].callback = RoomList;
    return rows;
}

bool IsRegistered(const HostRegistry& registry, const PrintMenuEntry& entry)
{
    const auto& entries = registry.PrintEntries();
    // Compares addresses, not contents: the registry has to hold the menu's own entry objects, so
    // a copy with equal fields would not count.
    return std::find(entries.begin(), entries.end(), &entry) != entries.end();
}

TEST(PrintMenu, OffersTheReportsThatHaveACallbackInMenuOrder)
{
    PrintMenu menu(TwoReports(), {"Kühlbilanz", CoolingBalance});
    HostRegistry registry;

    menu.RegisterEntries(registry);

    const PrintMenuEntry& group = menu.GetGroup();
    EXPECT_EQ(group.title, "Kühllastberechnung nach ASHRAE");
    EXPECT_TRUE(group.isGroup);
    EXPECT_EQ(group.kind, 12);
    EXPECT_EQ(group.moduleId, 0x300);
    ASSERT_EQ(group.children.size(), 2u);
    EXPECT_EQ(group.children[0]->title, "Projektergebnisse");
    EXPECT_EQ(group.children[0]->callback, ProjectResults);
    EXPECT_EQ(group.children[1]->title, "Kühllast Raumliste");
    EXPECT_EQ(group.children[1]->callback, RoomList);
    for (const PrintMenuEntry* report : group.children) {
        EXPECT_NE(report->engine, nullptr);
        EXPECT_EQ(report->moduleId, 0x300);
        EXPECT_FALSE(report->isGroup);
    }
    const PrintMenuEntry& balance = menu.GetSeparateEntry();
    // The menu appends a space to the separate entry's title: "Kühlbilanz" goes in, "Kühlbilanz "
    // comes out.
    EXPECT_EQ(balance.title, "Kühlbilanz ");
    EXPECT_EQ(balance.kind, 10);
    EXPECT_EQ(balance.callback, CoolingBalance);
    EXPECT_NE(balance.engine, nullptr);
    EXPECT_TRUE(IsRegistered(registry, group));
    EXPECT_TRUE(IsRegistered(registry, balance));
}

TEST(PrintMenu, RegisteringAgainRefreshesTitlesAndKeepsReportsAndEngines)
{
    PrintMenu menu(TwoReports(), {"Kühlbilanz", CoolingBalance});
    HostRegistry registry;
    menu.RegisterEntries(registry);
    // A copy of the pointers, so the comparison below notices children that were added, replaced
    // or reordered.
    const std::vector<PrintMenuEntry*> reports = menu.GetGroup().children;
    const CPrintEngine* firstEngine = reports[0]->engine;
    const CPrintEngine* balanceEngine = menu.GetSeparateEntry().engine;
    reports[1]->title = "stale";

    menu.RegisterEntries(registry);

    EXPECT_EQ(menu.GetGroup().children, reports);
    EXPECT_EQ(reports[1]->title, "Kühllast Raumliste");
    EXPECT_EQ(reports[0]->engine, firstEngine);
    EXPECT_EQ(menu.GetSeparateEntry().engine, balanceEngine);
    // Still one trailing space: the title is formed afresh and does not grow with each
    // registration.
    EXPECT_EQ(menu.GetSeparateEntry().title, "Kühlbilanz ");
    EXPECT_NE(reports[0]->engine, reports[1]->engine);
}

TEST(PrintMenu, ReportsWithoutCallbackAreNotOffered)
{
    PrintMenu menu(NoReports(), {"Kühlbilanz", nullptr});
    HostRegistry registry;

    menu.RegisterEntries(registry);

    EXPECT_TRUE(menu.GetGroup().children.empty());
    // Neither the empty group nor the separate entry with its null callback reaches the host.
    EXPECT_TRUE(registry.PrintEntries().empty());
}

} // namespace
