// A print layout, which a user may edit: parsed, filled with a small tree of sheets and rows,
// paginated and its first page drawn.

#include "FuzzSupport.h"

#include "CDataTree.h"
#include "PrintJob.h"
#include "PrintLayout.h"

#include <QGuiApplication>
#include <QImage>

namespace {

/// A report's tree: a title, two sheets of three rows with numbers, units and a "<" or "%".
CDataTree SampleTree()
{
    CDataTree root;
    root.AddValue("TITLE", "Kühllast <Büro> 100 %");
    for (int sheet = 0; sheet < 2; ++sheet) {
        CDataTree& child = root.AddChild();
        child.AddValue("NAME", "Raum " + std::to_string(sheet + 1));
        for (int row = 0; row < 3; ++row) {
            CDataTree& line = child.AddChild();
            line.AddValue("HOUR", row);
            line.AddValue("LOAD", 123.45 * row, "%.1f");
        }
    }
    return root;
}

constexpr int kDotsPerInch = 12; // enough to lay the page out, cheap to draw

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    fuzz::InstallDialogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto parsed = print::PrintLayout::Parse(std::string(fuzz::AsText(data, size)), "fuzz.prx");
    if (const auto* error = std::get_if<print::LayoutError>(&parsed)) {
        fuzz::Require(!error->what.empty(), "a refused layout without a reason");
        return 0;
    }
    static const CDataTree tree = SampleTree();
    const print::PrintJob job(std::get<print::PrintLayout>(std::move(parsed)), {&tree});
    fuzz::Require(job.PageCount() >= 1, "a layout without a page");
    (void)job.RenderPage(0, kDotsPerInch);
    return 0;
}
