#pragma once
// The base of the tab pages: a child dialog that shows one record and has a preferred size. A tab
// control (CZyTabCtrl) hands every page the same record and calls InitPage once and ReloadPage
// whenever the pages load again. Enter and Escape go on to the dialog that holds the tabs.

#include "CDialog.h"

class CProElex;

class KXZYTabPage : public CDialog
{
    Q_OBJECT

public:
    explicit KXZYTabPage(int templateId = 0, QWidget* parent = nullptr);

    /// Keeps the record; the first record also gives the page its preferred size at (0, 0).
    virtual void SetNode(CProElex* node);
    /// Sets the page up once, after its controls exist (per-level defaults, enable states).
    virtual void InitPage() {}
    /// Loads the page's controls from its record again.
    virtual void ReloadPage() {}

    CProElex* GetNode() const { return m_node; }
    int GetPreferredWidth() const { return m_preferredWidth; }
    int GetPreferredHeight() const { return m_preferredHeight; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

    CProElex* m_node = nullptr;
    int m_preferredWidth = 800; ///< pixels at 96 dpi; derived pages set their own
    int m_preferredHeight = 300;
};
