/*
 * Runs short layouts against one small tree and compares the HTML or the error text character by
 * character. Body folds both outcomes of Parse into one string, so a table row needs no more than
 * a layout and its expected text. Page settings, header and footer lie outside that string; the
 * last test therefore parses for itself and asks the layout directly.
 */
#include "PrintLayout.h"
#include "CDataTree.h"

#include <gtest/gtest.h>

namespace {

using print::LayoutError;
using print::PrintLayout;

/// A project with two rooms, the second without an area, as the reports fill their trees.
CDataTree TwoRooms()
{
    CDataTree root;
    // Angle brackets, ampersand and umlaut in one value: the first two must come out escaped, the
    // umlaut as it is.
    root.AddValue("PROJEKT", "Büro <Nord> & Süd");
    CDataTree& first = root.AddChild();
    // The percent sequence has to reach the HTML unchanged, so a value must not be taken for a
    // format on its way.
    first.AddValue("RAUM", "A<sub>%s");
    first.AddValue("FLAECHE", 20.5, "%.1f");
    CDataTree& second = root.AddChild();
    second.AddValue("RAUM", "Flur");
    // This grandchild is the third level for the nested loop: from it one step up is the room
    // Flur, two steps up the root.
    second.AddChild().AddValue("CHART_INFO", "max. Kühllast 512 W (15Uhr)");
    // With sub, the sub pair stays markup while the lone bracket and the b tag are escaped;
    // without it, everything is escaped.
    second.AddValue("SYMBOL", "Φ<sub>Kühllast</sub> < 5 & <b>");
    return root;
}

std::string Body(const std::string& layout)
{
    auto parsed = PrintLayout::Parse(layout, "test.prx");
    // Parse gives one of two types, and std::get throws on the wrong one, so the error is taken
    // out first.
    if (auto* error = std::get_if<LayoutError>(&parsed))
        return "error: " + error->ToText();
    return std::get<PrintLayout>(parsed).BodyHtml(TwoRooms());
}

// Note the two ways of counting: child 1 is the second room, while @index starts at 1 for the
// first. A child or key that doesn't exist gives empty text, not an error.
TEST(PrintLayout, BindsByDepthPositionAndPresentKeys)
{
    const struct
    {
        const char* layout;
        const char* html;
    } cases[] = {
        {"{{PROJEKT}}", "Büro &lt;Nord&gt; &amp; Süd"},
        {"{{#each}}[{{@index}} {{RAUM}} {{FLAECHE}}]{{/each}}", "[1 A&lt;sub&gt;%s 20.5][2 Flur ]"},
        {"{{#each FLAECHE}}{{RAUM}}{{/each}}", "A&lt;sub&gt;%s"},
        {"{{#child 1}}{{RAUM}}{{#each}}: {{CHART_INFO}} in {{../RAUM}} of "
         "{{../../PROJEKT}}{{/each}}{{/child}}",
         "Flur: max. Kühllast 512 W (15Uhr) in Flur of Büro &lt;Nord&gt; &amp; Süd"},
        {"{{#child 5}}x{{/child}}{{NICHT_DA}}", ""},
        {"{{#each}}{{#if FLAECHE}}{{FLAECHE}} m²{{else}}ohne Fläche{{/if}};{{/each}}",
         "20.5 m²;ohne Fläche;"},
        {"{{#each}}{{#unless FLAECHE}}{{RAUM}}{{/unless}}{{/each}}", "Flur"},
        {"a{{! a remark }}b", "ab"},
        {"{{#child 1}}{{sub SYMBOL}} | {{SYMBOL}}{{/child}}",
         "Φ<sub>Kühllast</sub> &lt; 5 &amp; &lt;b&gt; | Φ&lt;sub&gt;Kühllast&lt;/sub&gt; &lt; 5 &amp; "
         "&lt;b&gt;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(Body(c.layout), c.html);
    }
}

TEST(PrintLayout, AnErrorNamesTheLineAndTheRemedy)
{
    const struct
    {
        const char* layout;
        const char* error;
    } cases[] = {
        {"a\n{{#each}}\nb", "error: test.prx:2: the block {{#each}} is not closed"},
        {"{{#if A}}x{{/each}}", "error: test.prx:1: expected \"{{/if}}\" for the block of line 1"},
        {"\n\n{{/if}}", "error: test.prx:3: \"{{/if}}\" closes no block"},
        {"{{else}}", "error: test.prx:1: \"{{else}}\" outside an {{#if}} or {{#unless}}"},
        {"{{#loop}}{{/loop}}",
         "error: test.prx:1: \"{{#loop}}\" is no block of a layout (#each, #child, #if, "
         "#unless, #header, #footer)"},
        {"{{RAUM-NAME}}", "error: test.prx:1: \"{{RAUM-NAME}}\" is no key (letters, digits and \"_\")"},
        {"{{page size=B5}}", "error: test.prx:1: \"size=B5\" is no page setting (size=A4|A3|A5|Letter, "
                             "orientation=portrait|landscape, top=, right=, bottom=, left= in mm)"},
        {"x {{RAUM", "error: test.prx:1: \"{{\" without \"}}\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(Body(c.layout), c.error);
    }
}

TEST(PrintLayout, ReadsThePageAndTheRunningTexts)
{
    auto parsed = PrintLayout::Parse("{{page size=A3 orientation=landscape top=25 left=12.5}}"
                                     "{{#footer}}Seite {{@page}} von {{@pages}}, {{PROJEKT}}{{/footer}}body",
                                     "test.prx");
    // Has to stop the test on an error text, as the std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<PrintLayout>(parsed));
    const PrintLayout& layout = std::get<PrintLayout>(parsed);
    EXPECT_EQ(layout.Page().size, "A3");
    EXPECT_TRUE(layout.Page().landscape);
    EXPECT_EQ(layout.Page().top, 25.0);
    EXPECT_EQ(layout.Page().left, 12.5);
    EXPECT_FALSE(layout.HasHeader());
    EXPECT_EQ(layout.FooterHtml(TwoRooms(), 2, 3), "Seite 2 von 3, Büro &lt;Nord&gt; &amp; Süd");
    // The page and footer tags leave no trace in the body, not even a blank.
    EXPECT_EQ(layout.BodyHtml(TwoRooms()), "body");
}

} // namespace
