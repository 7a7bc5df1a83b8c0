#pragma once
// The message list under the page: the errors and warnings of the last check and calculation, each
// with its element. Activating an entry (double click, Enter) asks the window to go to it.

#include <QTreeWidget>

class CQnDocument;
struct MessageEntry;

class MessageListView final : public QTreeWidget
{
    Q_OBJECT

public:
    explicit MessageListView(QWidget* parent = nullptr);

    /// Shows the document's messages (none for null).
    void Show(const CQnDocument* document);

signals:
    /// An entry was activated; a copy, since going to it may recalculate and clear the list.
    void EntryActivated(const MessageEntry& entry);

private:
    void Activate(QTreeWidgetItem* item);

    const CQnDocument* m_document = nullptr;
};
