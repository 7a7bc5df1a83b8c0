#pragma once
// A print job made into pages: the layout filled once for each data tree, each tree starting on a
// new page, laid out by Qt's text layout at 72 units per inch (a unit is a point), and painted at the
// resolution of the device: PDF, printer or an image for the preview.

#include "PrintLayout.h"

#include <QImage>

#include <memory>
#include <string>
#include <variant>
#include <vector>

class CPrintEngine;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace print {

class PrintJob
{
public:
    /// The job of an engine: its layout file and its trees. An error when the layout file is missing
    /// or damaged, or the engine holds no tree.
    static std::variant<PrintJob, LayoutError> FromEngine(const CPrintEngine& engine);
    /// The layout filled with the trees, which must outlive the job.
    PrintJob(PrintLayout layout, std::vector<const CDataTree*> trees);

    PrintJob(PrintJob&&) noexcept;
    PrintJob& operator=(PrintJob&&) noexcept;
    ~PrintJob();

    int PageCount() const;
    const PageSetup& Page() const { return m_layout.Page(); }

    /// Every page onto the device (a QPdfWriter or QPrinter), one device page each; false when the
    /// device could not be painted on.
    bool Print(QPagedPaintDevice& device) const;
    /// Every page onto the printer, on the whole sheet, as in the PDF; false, with the reason, when
    /// the printer refused the job or failed on it. A printer that writes a file (PDF) is the
    /// same path.
    bool PrintOn(QPrinter& printer, std::string& error) const;
    /// The job as a PDF file; false, with the reason, when it cannot be written.
    bool WritePdf(const std::string& path, std::string& error) const;
    /// One page (from 0) as an image of that resolution, white behind.
    QImage RenderPage(int page, int dotsPerInch) const;

private:
    struct Section;
    /// The section and the page within it of a page of the job.
    std::pair<const Section*, int> Locate(int page) const;
    /// Draws a page in points, the painter scaled to the device.
    void PaintPage(QPainter& painter, int page) const;

    PrintLayout m_layout;
    std::vector<const CDataTree*> m_trees;
    std::vector<std::unique_ptr<Section>> m_sections;
};

} // namespace print
