#include "PrintJob.h"

#include "CDataTree.h"
#include "PrintEngine.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>

#include <cmath>

namespace print {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kPointsPerMm = kPointsPerInch / 25.4;
constexpr double kRunningGap = 6.0; // points between header or footer and the body
/// Points by which a page's drawing area stays inside the page's band of the body. Qt draws a line
/// that only touches the band's edge, so a line that starts at the top of the next page (a pushed
/// heading, the row after a break) would also be painted, clipped away but still in the PDF's text,
/// at the foot of this one.
constexpr double kEdgeTolerance = 0.01;
constexpr double kLayoutSteps = 64.0; // Qt's text layout counts in 1/64 of a unit

QPageSize::PageSizeId SizeId(const std::string& name)
{
    if (name == "A3")
        return QPageSize::A3;
    if (name == "A5")
        return QPageSize::A5;
    if (name == "Letter")
        return QPageSize::Letter;
    return QPageSize::A4;
}

/// The page in points, in its orientation.
QSizeF PaperSize(const PageSetup& page)
{
    const QSizeF size = QPageSize(SizeId(page.size)).size(QPageSize::Millimeter) * kPointsPerMm;
    return page.landscape ? size.transposed() : size;
}

QRectF BodyRect(const PageSetup& page)
{
    const QSizeF paper = PaperSize(page);
    const double left = page.left * kPointsPerMm, top = page.top * kPointsPerMm;
    return {left, top, paper.width() - left - page.right * kPointsPerMm,
            paper.height() - top - page.bottom * kPointsPerMm};
}

/// The device that Qt's layout measures against: 72 dots per inch, so that a unit is a point.
QPaintDevice& LayoutDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(int(std::lround(kPointsPerInch / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(kPointsPerInch / 0.0254)));
        return image;
    }();
    return device;
}

/// A document that reads its pictures from their files and keeps them until told to forget them: a
/// job of many sections with charts would otherwise hold every chart of every section at once.
class PictureReadingDocument final : public QTextDocument
{
public:
    void ForgetPictures() { m_pictures.clear(); }
    /// While the document is laid out only its pictures' sizes matter: each is read from the
    /// file's header, not decoded.
    void SetSizing(bool sizing)
    {
        m_sizing = sizing;
        ForgetPictures();
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type != QTextDocument::ImageResource)
            return QTextDocument::loadResource(type, name);
        auto found = m_pictures.find(name);
        if (found == m_pictures.end())
            found = m_pictures.insert(name, Read(name.isLocalFile() ? name.toLocalFile() : name.toString()));
        return found->isNull() ? QVariant() : QVariant(*found);
    }

private:
    QImage Read(const QString& file) const
    {
        if (!m_sizing)
            return QImage(file);
        const QSize size = QImageReader(file).size();
        return size.isValid() ? QImage(size, QImage::Format_Mono) : QImage(file);
    }

    QHash<QUrl, QImage> m_pictures;
    bool m_sizing = false;
};

/// The height of a page as Qt's text layout steps its pages: in its own units, cut off, not
/// rounded. Page n begins n times this far down; with the body's height itself, a page began a
/// little lower each page, and its first line was drawn at the foot of the page before.
double LaidOutPageHeight(const QTextDocument& document)
{
    return std::floor(document.pageSize().height() * kLayoutSteps) / kLayoutSteps;
}

std::unique_ptr<PictureReadingDocument> MakeDocument(const std::string& html, double width)
{
    auto document = std::make_unique<PictureReadingDocument>();
    document->documentLayout()->setPaintDevice(&LayoutDevice());
    document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    document->setDocumentMargin(0);
    document->setHtml(QString::fromStdString(html));
    document->setTextWidth(width);
    return document;
}

bool IsTopLevel(const QTextDocument& document, const QTextBlock& block)
{
    return document.frameAt(block.position()) == document.rootFrame();
}

bool StartsWithPicture(const QTextBlock& block)
{
    const QTextBlock::iterator first = block.begin();
    return block.isValid() && !first.atEnd() && first.fragment().charFormat().isImageFormat();
}

/// A heading of the picture that follows: one line of text of its own, not the first line below
/// another picture (that is the other picture's caption).
bool IsHeading(const QTextDocument& document, const QTextBlock& block)
{
    if (!block.isValid() || !IsTopLevel(document, block) || block.layout()->lineCount() != 1 ||
        StartsWithPicture(block.previous()))
        return false;
    const QString text = block.text();
    return !text.trimmed().isEmpty() && !text.contains(QChar::ObjectReplacementCharacter);
}

/// The page on which the block's first line stands (the page break moves whole lines).
int PageOfFirstLine(const QTextBlock& block, double pageHeight)
{
    const QTextLayout& layout = *block.layout();
    if (layout.lineCount() == 0)
        return int(layout.position().y() / pageHeight);
    const QTextLine line = layout.lineAt(0);
    return int((layout.position().y() + line.y() + line.height() / 2) / pageHeight);
}

/// A picture that the page break pushed onto the next page takes its heading along, so that no
/// heading stays behind alone at the foot of a page.
void KeepHeadingsWithTheirPictures(QTextDocument& document)
{
    const double pageHeight = LaidOutPageHeight(document);
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    bool moved = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!IsTopLevel(document, block) || !StartsWithPicture(block))
            continue;
        const QRectF picture = layout.blockBoundingRect(block); // lays the document out so far
        const QTextBlock heading = block.previous();
        if (!IsHeading(document, heading) ||
            PageOfFirstLine(heading, pageHeight) >= PageOfFirstLine(block, pageHeight))
            continue;
        if (picture.united(layout.blockBoundingRect(heading)).height() > pageHeight)
            continue; // they would not fit on one page together
        QTextBlockFormat format = heading.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(heading).setBlockFormat(format);
        moved = true;
    }
    if (moved) // lays everything out anew, not only the blocks after each change
        document.markContentsDirty(0, document.characterCount());
}

/// Where a printer sends the job, for a message: the printer's name, or the file that a file
/// printer (PDF) writes.
std::string Destination(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return "the file " + printer.outputFileName().toStdString();
    return "the printer " + printer.printerName().toStdString();
}

} // namespace

/// One tree's pages.
struct PrintJob::Section
{
    const CDataTree* tree = nullptr;
    std::unique_ptr<PictureReadingDocument> body;
    int firstPage = 0;
    int pages = 1;
};

std::variant<PrintJob, LayoutError> PrintJob::FromEngine(const CPrintEngine& engine)
{
    const std::string path = engine.GetMaskFilePath().string();
    if (path.empty())
        return LayoutError{"", 0, "the report names no layout"};
    if (engine.GetDataTrees().empty())
        return LayoutError{path, 0, "the report holds no data to print"};
    auto layout = PrintLayout::Load(path);
    if (auto* error = std::get_if<LayoutError>(&layout))
        return *error;
    return PrintJob(std::move(std::get<PrintLayout>(layout)), engine.GetDataTrees());
}

PrintJob::PrintJob(PrintLayout layout, std::vector<const CDataTree*> trees)
    : m_layout(std::move(layout)), m_trees(std::move(trees))
{
    const QRectF body = BodyRect(m_layout.Page());
    int first = 0;
    for (const CDataTree* tree : m_trees) {
        auto section = std::make_unique<Section>();
        section->tree = tree;
        section->body = MakeDocument(m_layout.BodyHtml(*tree), body.width());
        section->body->SetSizing(true);
        section->body->setPageSize(body.size());
        KeepHeadingsWithTheirPictures(*section->body);
        section->firstPage = first;
        section->pages = std::max(1, section->body->pageCount());
        section->body->SetSizing(false);
        first += section->pages;
        m_sections.push_back(std::move(section));
    }
}

PrintJob::PrintJob(PrintJob&&) noexcept = default;
PrintJob& PrintJob::operator=(PrintJob&&) noexcept = default;
PrintJob::~PrintJob() = default;

int PrintJob::PageCount() const
{
    return m_sections.empty() ? 0 : m_sections.back()->firstPage + m_sections.back()->pages;
}

std::pair<const PrintJob::Section*, int> PrintJob::Locate(int page) const
{
    for (const auto& section : m_sections)
        if (page < section->firstPage + section->pages)
            return {section.get(), page - section->firstPage};
    return {nullptr, 0};
}

void PrintJob::PaintPage(QPainter& painter, int page) const
{
    const auto [section, inSection] = Locate(page);
    if (!section)
        return;
    const QRectF body = BodyRect(m_layout.Page());
    const double pageHeight = LaidOutPageHeight(*section->body);
    painter.save();
    painter.setClipRect(body);
    painter.translate(body.left(), body.top() - inSection * pageHeight);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip =
        QRectF(0, inSection * pageHeight + kEdgeTolerance, body.width(), pageHeight - 2 * kEdgeTolerance);
    section->body->documentLayout()->draw(&painter, context);
    painter.restore();
    if (inSection + 1 == section->pages)
        section->body->ForgetPictures(); // a job prints its pages in order

    // The pages are numbered through the whole job, over all its trees: a client's copy of a
    // report of many rooms is one document.
    const int number = page + 1;
    const int pages = PageCount();
    if (m_layout.HasHeader()) {
        const auto header = MakeDocument(m_layout.HeaderHtml(*section->tree, number, pages), body.width());
        painter.save();
        painter.translate(body.left(), body.top() - kRunningGap - header->size().height());
        header->drawContents(&painter);
        painter.restore();
    }
    if (m_layout.HasFooter()) {
        const auto footer = MakeDocument(m_layout.FooterHtml(*section->tree, number, pages), body.width());
        painter.save();
        painter.translate(body.left(), body.bottom() + kRunningGap);
        footer->drawContents(&painter);
        painter.restore();
    }
}

bool PrintJob::Print(QPagedPaintDevice& device) const
{
    device.setPageSize(QPageSize(SizeId(Page().size)));
    device.setPageOrientation(Page().landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = device.logicalDpiX() / kPointsPerInch;
    for (int page = 0; page < PageCount(); ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        PaintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

bool PrintJob::PrintOn(QPrinter& printer, std::string& error) const
{
    // The layout's margins are the job's own: the printer's sheet is painted from its corner.
    printer.setFullPage(true);
    if (!printer.isValid()) {
        error = Destination(printer) + " is not available";
        return false;
    }
    const bool printed = Print(printer);
    if (!printed || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted) {
        error = printer.printerState() == QPrinter::Aborted ? "the printer cancelled the job"
                                                            : Destination(printer) + " failed on the job";
        return false;
    }
    return true;
}

bool PrintJob::WritePdf(const std::string& path, std::string& error) const
{
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("coolload"));
    if (!Print(writer) || !QFile::exists(QString::fromStdString(path))) {
        error = "the file " + path + " cannot be written; choose a folder that you may write to";
        return false;
    }
    return true;
}

QImage PrintJob::RenderPage(int page, int dotsPerInch) const
{
    const QSizeF paper = PaperSize(Page());
    const double scale = dotsPerInch / kPointsPerInch;
    QImage image(QSize(int(std::lround(paper.width() * scale)), int(std::lround(paper.height() * scale))),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dotsPerInch / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dotsPerInch / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    PaintPage(painter, page);
    return image;
}

} // namespace print
