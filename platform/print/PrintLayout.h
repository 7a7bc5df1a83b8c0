#pragma once
// A print layout: a text file that a user can edit, HTML as Qt's text layout reads it (tables,
// <sub>, <img>, a subset of CSS), with a few tags in double braces that bind it to a data tree. The
// tree's nodes have no names, so the layout binds by depth, position and which keys are present:
//
//     {{page size=A4 orientation=portrait top=20 right=15 bottom=18 left=20}}   millimetres
//     {{#header}} ... {{/header}}       drawn at the top of every page (bound to the root node)
//     {{#footer}} Seite {{@page}} von {{@pages}} {{/footer}}   numbered through the whole job
//     {{KEY}}                           the value of KEY in the current node; blank when absent
//     {{../KEY}}                        the value in the parent node (each ../ one level up)
//     {{sub KEY}}                       the value with its <sub>…</sub> as markup: for the module's
//                                       own texts with symbols, never for a user's names
//     {{#each}} ... {{/each}}           the block once for each child, in order, that child current
//     {{#each KEY}} ... {{/each}}       only for the children that hold KEY
//     {{#child 2}} ... {{/child}}       the block for the third child, when there is one
//     {{#if KEY}} ... {{else}} ... {{/if}}   whether the current node holds KEY; {{#unless KEY}} too
//     {{@index}}                        the number of the current child in its {{#each}}, from 1
//     {{pagebreak}}                     the next block starts a new page
//     {{! a comment }}
//
// Sizes in the HTML are those of Qt's text layout: font sizes in pt, the width and height of an
// <img> in pixels of 1/96 inch (640 spans 16.9 cm).
//
// A value is printed as it stands: its "<", "&" and "%" are text, never markup or format (but for
// the subscripts of {{sub KEY}}). A table
// whose heading rows stand in <thead> repeats them on every page it spans. A line of text that
// stands directly above a picture, as its heading, goes over to the next page with the picture.

#include <memory>
#include <string>
#include <variant>
#include <vector>

class CDataTree;

namespace print {

/// The page of a layout: size name (A4, A3, A5, Letter), orientation, margins in mm.
struct PageSetup
{
    std::string size = "A4";
    bool landscape = false;
    double top = 20.0;
    double right = 15.0;
    double bottom = 18.0;
    double left = 20.0;
};

struct LayoutError
{
    std::string file;
    int line = 0;
    std::string what;

    std::string ToText() const;
};

class PrintLayout
{
public:
    /// The layout in the text, or the first error with its line.
    static std::variant<PrintLayout, LayoutError> Parse(const std::string& text, const std::string& fileName);
    /// The layout in the file (UTF-8).
    static std::variant<PrintLayout, LayoutError> Load(const std::string& path);

    PrintLayout(PrintLayout&&) noexcept;
    PrintLayout& operator=(PrintLayout&&) noexcept;
    ~PrintLayout();

    const PageSetup& Page() const { return m_page; }
    /// The body, header and footer as HTML, filled from the tree.
    std::string BodyHtml(const CDataTree& tree) const;
    std::string HeaderHtml(const CDataTree& tree, int page, int pages) const;
    std::string FooterHtml(const CDataTree& tree, int page, int pages) const;
    bool HasHeader() const;
    bool HasFooter() const;

    struct Block;

private:
    PrintLayout();

    PageSetup m_page;
    std::unique_ptr<Block> m_body;
    std::unique_ptr<Block> m_header;
    std::unique_ptr<Block> m_footer;
};

/// The text as HTML shows it literally: "&", "<", ">" and quotes as entities, line breaks as <br>.
std::string EscapeHtml(const std::string& text);

} // namespace print
