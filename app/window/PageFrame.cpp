#include "PageFrame.h"

#include "BuildingTreeModel.h"
#include "CProElement.h"
#include "CTevformView.h"
#include "HostRegistry.h"
#include "Messages.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
constexpr int kProjectPageLevel = 0;
} // namespace

int PageLevel(const CProElement& element)
{
    return element.GetType() == ElementType::Project ? kProjectPageLevel : int(element.GetType());
}

PageFrame::PageFrame(const HostRegistry& registry, QWidget* parent)
    : QWidget(parent), m_registry(registry), m_area(new QScrollArea(this)), m_title(new QLabel(this)),
      m_summary(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QFont bold = m_title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_title->setFont(bold);
    m_title->setContentsMargins(8, 6, 8, 2);
    m_area->setWidgetResizable(true);
    m_area->setFrameShape(QFrame::NoFrame);
    m_summary->setWordWrap(true);
    m_summary->setContentsMargins(8, 4, 8, 6);
    m_summary->setTextFormat(Qt::RichText);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The summary scrolls below the page, which keeps most of the height.
    m_summaryArea = new QScrollArea(this);
    m_summaryArea->setWidget(m_summary);
    m_summaryArea->setWidgetResizable(true);
    m_summaryArea->setFrameShape(QFrame::NoFrame);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_area);
    split->addWidget(m_summaryArea);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    layout->addWidget(m_title);
    layout->addWidget(split, 1);
}

PageFrame::~PageFrame()
{
    Close();
}

std::unique_ptr<CTevformView> PageFrame::CreatePage(const CProElement& element) const
{
    const int level = PageLevel(element);
    for (const PageRegistration& page : m_registry.Pages())
        if (page.level == level)
            if (const auto* viewClass = dynamic_cast<const FormViewClass*>(page.pageClass.get()))
                return viewClass->Create();
    return nullptr;
}

void PageFrame::Show(CProElement& element)
{
    if (m_element == &element && m_page)
        return;
    Close();
    m_element = &element;
    m_title->setText(ElementText(element));
    m_page = CreatePage(element);
    if (m_page) {
        m_page->SetElement(&element);
        m_page->OnInitialUpdate();
        m_area->setWidget(m_page.get());
    }
    ShowSummary(m_page ? m_page->GetSummaryText() : QString());
    m_summaryArea->setVisible(!m_summary->text().isEmpty());
    // Another element's page and summary start at their tops; a refresh keeps where they were.
    for (QScrollArea* area : {m_area, m_summaryArea}) {
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
    }
}

/// The page's summary with each line's value aligned at its tab, as a two-column table; a line
/// without a tab spans both columns. Every text is escaped: names are shown as they were typed.
void PageFrame::ShowSummary(const QString& text)
{
    m_summary->setText(SummaryTable(text));
}

QString SummaryTable(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString rows;
    for (const QString& line : text.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            rows += "<tr><td colspan=\"2\">" + line.toHtmlEscaped() + "</td></tr>";
        else
            rows += "<tr><td>" + line.left(tab).toHtmlEscaped() +
                    "</td><td align=\"right\" style=\"padding-left:16px\">" +
                    line.mid(tab + 1).trimmed().toHtmlEscaped() + "</td></tr>";
    }
    return "<table cellspacing=\"0\" cellpadding=\"0\">" + rows + "</table>";
}

void PageFrame::Close()
{
    if (m_page) {
        // Hidden first, while it is whole: its dialogs hide with it and keep what was typed last.
        m_page->hide();
        m_area->takeWidget(); // the frame, not the scroll area, owns the page
        m_page.reset();
    }
    m_element = nullptr;
    m_title->clear();
    m_summary->clear();
}

void PageFrame::Refresh()
{
    if (!m_element)
        return;
    m_title->setText(ElementText(*m_element));
    if (!m_page)
        return;
    m_page->OnUpdate(0);
    ShowSummary(m_page->GetSummaryText());
    m_summaryArea->setVisible(!m_summary->text().isEmpty());
}

bool PageFrame::ShowMessageEntry(const MessageEntry& entry)
{
    // The page may recalculate, which clears the list that the entry may lie in.
    const MessageEntry copy = entry; // NOLINT(performance-unnecessary-copy-initialization)
    return m_page && m_page->ShowMessageEntry(copy);
}
