#pragma once
// The right side of the window: the page of the selected element, created from the page class that
// a module registered for the element's level, with the element's summary under it. A page and the
// dialogs it owns go before the element or the project whose records they hold: call Close first.

#include <QWidget>

#include <memory>

class CProElement;
class CTevformView;
class HostRegistry;
class QLabel;
class QScrollArea;
struct MessageEntry;

/// A page's summary as the frame shows it: rich text, each line's value aligned at its tab.
QString SummaryTable(const QString& text);

class PageFrame final : public QWidget
{
    Q_OBJECT

public:
    explicit PageFrame(const HostRegistry& registry, QWidget* parent = nullptr);
    ~PageFrame() override;

    /// Shows the page of an element (none when no module registered one for its level).
    void Show(CProElement& element);
    /// Deletes the page with its dialogs.
    void Close();

    CProElement* GetElement() const { return m_element; }
    CTevformView* GetPage() const { return m_page.get(); }
    /// Loads the page's values again (after a change or a calculation) and its summary.
    void Refresh();
    /// Hands the page a copy of a message entry; false when it has no page or does not handle it.
    bool ShowMessageEntry(const MessageEntry& entry);

private:
    void ShowSummary(const QString& text);
    std::unique_ptr<CTevformView> CreatePage(const CProElement& element) const;

    const HostRegistry& m_registry;
    CProElement* m_element = nullptr;
    std::unique_ptr<CTevformView> m_page;
    QScrollArea* m_area;
    QLabel* m_title;
    QLabel* m_summary;
    QScrollArea* m_summaryArea = nullptr;
};

/// The level under which the modules register pages for an element type (the project is 0).
int PageLevel(const CProElement& element);
