/*
 * Fills the list anew from the document's messages at each Show and leaves in each row the index
 * of its entry. Activate reads that index back, fetches the entry from the same document and emits
 * it. The document is held by a plain pointer, so Show(nullptr) has to be called before the
 * document is destroyed.
 */
#include "MessageListView.h"

#include "BuildingTreeModel.h"
#include "CQnDocument.h"
#include "TranslateWindow.h"

#include <QHeaderView>
#include <QStyle>

namespace {

enum Column
{
    // The order must match the header labels and the texts given to each row.
    kKindColumn,
    kElementColumn,
    kTextColumn,
};

QString ElementName(const CQnDocument& document, int elementId)
{
    const CProElement* element = document.FindElement(elementId);
    // An id that the document does not find leaves the element cell empty.
    return element ? ElementText(*element) : QString();
}

} // namespace

MessageListView::MessageListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setHeaderLabels({Tr("Art"), Tr("Element"), Tr("Meldung")});
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(kKindColumn, QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(kElementColumn, QHeaderView::ResizeToContents);
    setStatusTip(Tr("Doppelklick auf eine Meldung öffnet die Stelle, an der sie behoben wird."));
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { Activate(item); });
}

void MessageListView::Show(const CQnDocument* document)
{
    m_document = document;
    clear();
    if (!document)
        return;
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QList<QTreeWidgetItem*> items;
    const auto& entries = document->Messages().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MessageEntry& entry = entries[i];
        const bool error = entry.kind == MessageKind::Error;
        auto* item = new QTreeWidgetItem({error ? Tr("Fehler") : Tr("Warnung"),
                                          ElementName(*document, entry.elementId),
                                          QString::fromStdString(entry.text)});
        item->setIcon(kKindColumn, error ? errorIcon : warningIcon);
        // The index is stored under UserRole in the first column, where Activate looks for it
        // whichever column was clicked.
        item->setData(kKindColumn, Qt::UserRole, qulonglong(i));
        items.append(item);
    }
    addTopLevelItems(items);
}

void MessageListView::Activate(QTreeWidgetItem* item)
{
    if (!item || !m_document)
        return;
    const auto index = std::size_t(item->data(kKindColumn, Qt::UserRole).toULongLong());
    const auto& entries = m_document->Messages().Entries();
    // The document's entries may have become fewer since the list was filled: with 3 entries left,
    // a row holding index 3 does nothing.
    if (index < entries.size()) {
        const MessageEntry copy = entries[index];
        emit EntryActivated(copy);
    }
}
