#include "OptionsSheet.h"

#include "CTevformView.h"
#include "HostRegistry.h"
#include "TranslateWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

/// A tab's title: the page's own, else the first line of the module's title.
QString TabTitle(const CTevformView& page, const HostRegistry& registry, std::size_t index)
{
    if (!page.windowTitle().isEmpty())
        return page.windowTitle();
    const auto& titles = registry.Titles();
    if (index < titles.size())
        return QString::fromStdString(titles[index]).section('\n', 0, 0);
    return Tr("Optionen");
}

} // namespace

OptionsSheet::OptionsSheet(const HostRegistry& registry, CProElement& project, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget)
{
    setWindowTitle(Tr("Optionen"));
    const auto& pages = registry.OptionPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto* pageClass = dynamic_cast<const FormViewClass*>(pages[i].get());
        if (!pageClass)
            continue;
        CTevformView* page = pageClass->Create().release();
        page->SetElement(&project);
        page->OnInitialUpdate();
        m_tabs->addTab(page, TabTitle(*page, registry, i));
        m_pages.push_back(page);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(Tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);
}

OptionsSheet::~OptionsSheet() = default;

// Each page takes over its values when its checks pass; the first page whose check fails is shown
// and the sheet stays open.
void OptionsSheet::accept()
{
    for (CTevformView* page : m_pages)
        if (!page->UpdateData(true)) {
            m_tabs->setCurrentWidget(page);
            return;
        }
    QDialog::accept();
}
