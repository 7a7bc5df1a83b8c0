#pragma once
// The module's tab control: it shows the page of the selected tab below a flat strip of tabs with
// hot tracking, can hide pages without removing them (the n-th tab shows the n-th visible page),
// and hands one record to all its pages.
//
// The pages belong to the dialog that adds them (as members, through unique_ptr, or as its Qt
// children). The control lays them into its display area while it lives; it never deletes one, and
// when it goes first it hands every page that is still alive back to the parent it had before.

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

class CProElex;
class FlatTabBar;
class QTabBar;

class CZyTabCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CZyTabCtrl(QWidget* parent = nullptr);
    ~CZyTabCtrl() override;

    /// Adds a page with its caption; only the first page is shown. 0 when there is no page (or its
    /// dialog has not been created), else 1.
    int AddPage(QWidget* page, bool visible, const QString& caption);
    /// Shows or hides a page's tab; an index past the pages is ignored.
    void SetPageVisible(int index, bool visible);
    bool IsPageVisible(int index) const;
    int GetPageCount() const { return int(m_pages.size()); }

    /// Hands the record to every page: a KXZYTabPage through SetNode, a tool dialog as its record
    /// (without loading its controls). A null record is reported and changes nothing. Returns 1.
    int SetNode(CProElex* node);
    void InitPages();
    void ReloadPages();
    /// One data exchange of every page in the direction given; false at the first page whose
    /// check failed (it shows its message).
    bool UpdateData(bool save);

    /// Shows the page of the selected tab in the display area and hides the others.
    void ShowSelectedPage();
    /// The tabs again, one per visible page; the selection stays on its page while it is visible.
    void RebuildTabs();

    /// The size that shows the largest visible tab page whole: its preferred width + 4 and its
    /// preferred height + the tab strip + 6.
    QSize GetPreferredSize() const;

    int GetCurSel() const;
    void SetCurSel(int tab);
    int GetItemCount() const;
    /// The page shown by a tab; null when there is none.
    QWidget* PageOfTab(int tab) const;
    QTabBar* TabBar() const;

signals:
    /// The user or the program selected another tab.
    void SelectionChanged(int tab);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Page
    {
        QPointer<QWidget> window;
        QPointer<QWidget> home; ///< its parent before it was added
        bool visible = true;
    };

    QRect DisplayRect() const;
    int TabHeight() const;
    /// The index of the page that a tab shows; -1 for none.
    int PageIndexOfTab(int tab) const;
    void OnTabChanged();

    FlatTabBar* m_bar;
    std::vector<Page> m_pages;
    int m_shownPage = -1; ///< the page of the selected tab
    bool m_rebuilding = false;
};
