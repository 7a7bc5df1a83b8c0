#pragma once
// The base of every tool dialog that a navigation page shows beside its picture: the input lists,
// the profile editors, the results, configuration and shading dialogs. It edits one record of the
// page and is never destroyed while its page lives: closing only hides it.
//
// It takes one of four roles: docked (a frameless tool window centred over its page, which cannot be
// moved or sized and turns translucent while the mouse is elsewhere), floating (a normal window whose
// place is stored and restored), modal (a floating dialog run by DoModal, with m_forceFloating set)
// and a tab page (a CZyTabCtrl hands it its record). The building record says whether the project's
// dialogs are docked and how translucent they are.
//
// A derived dialog sets m_resizable, m_forceFloating and the preferred and minimum sizes in its
// constructor, calls the base's DoDataExchange first in its own, and calls NotifyModified after each
// edit that it stores.

#include "CDialog.h"

#include <QPointer>

#include <string>

class CProElex;
class Raum;

/// The opacity (0 … 255) of a docked dialog at a transparency in percent:
/// trunc((100 - percent) / 100 x 127 + 128), so 0 % gives 255, 50 % 191, 100 % 128.
int AlphaOfTransparency(int percent);

class CModelessBaseDlg : public CDialog
{
    Q_OBJECT

public:
    /// What the dialog was last asked to be; kept while the page hides it, so that it returns
    /// with its page.
    enum class ShowCommand : int
    {
        Hide = 0,
        Show = 5,
    };
    /// The OK button, shown only while floating.
    static constexpr int kOkButton = 1;

    CModelessBaseDlg(int templateId, QWidget* parent = nullptr);
    ~CModelessBaseDlg() override;

    /// Places a docked dialog over its owner page (else its parent); nothing while floating.
    virtual void Reposition();
    /// Applies the project's docked switch and transparency (or floating while forced): the frame,
    /// the OK button, the size; the stored place when the dialog becomes floating. Ends opaque.
    virtual void ApplyWindowMode();
    /// Gives a dialog that is not resizable its preferred client size (or keeps its size), and a
    /// resizable one its minimum size.
    virtual void FitToClientSize();
    /// The record to edit; null is ignored. A visible dialog loads its controls again.
    virtual void SetData(CProElex* record);
    /// Builds the window on first use (with the owner as parent), remembers a given owner, and shows
    /// the dialog when it was last asked to hide, else hides it.
    virtual void Toggle(QWidget* ownerPage);
    /// The owner page was shown or hidden: the dialog returns with it, or takes its values and hides.
    virtual void OnOwnerShow(bool shown);
    /// Show: shows the window, loads the controls and repositions it. Hide: takes the values over
    /// and hides the window only when that succeeds and the parent is enabled, so that a dialog
    /// whose check fails stays open.
    virtual void ShowDlg(ShowCommand command);
    /// Reports an edit of the record: project modified, recalculation, page refreshed.
    virtual void NotifyModified();
    /// The stored place of a floating dialog, kept on the nearest screen's work area.
    virtual void RestorePlacement();
    virtual void SavePlacement();
    /// The number under which the place is stored; the template id unless a dialog says otherwise.
    virtual int GetPlacementKey() const;
    /// After the window was shown or hidden, and after it was sized; the base redraws.
    virtual void OnShowWindow(bool shown);
    virtual void OnSize(int width, int height);

    /// The mouse over the dialog (a hit code other than 0) makes a docked dialog opaque; 0, which
    /// the page also sends while the mouse moves over it, returns it to its translucency.
    void OnSetCursor(int hitCode);

    CProElex* GetData() const { return m_data; }
    /// Keeps the record without loading the controls (a tab control hands its pages their record).
    void StoreData(CProElex* record);
    QWidget* GetOwnerPage() const { return m_ownerPage; }
    /// The room that owns the record; null when it belongs to another level.
    Raum* GetRoomElement() const;

    ShowCommand GetShowCommand() const { return m_showCommand; }
    bool IsDocked() const { return m_docked; }
    /// The opacity while docked and not under the mouse.
    int GetAlpha() const { return m_alpha; }
    bool IsOpaqueNow() const { return m_opaqueNow; }

    /// Redraws the owner page (else the parent), so that the page's picture follows each exchange.
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;

protected:
    /// The module's texts.
    const CTranslationModule& Translations() const override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Set by derived dialogs in their constructors.
    bool m_forceFloating = false; ///< always floating, never placed from the store (modal users)
    bool m_resizable = true;
    int m_preferredClientWidth = 0; ///< 0, 0: no preferred size
    int m_preferredClientHeight = 0;
    int m_minimumWidth = 0;
    int m_minimumHeight = 0;

private:
    bool HasPreferredSize() const { return m_preferredClientWidth > 0 && m_preferredClientHeight > 0; }
    QWidget* PageOrParent() const;
    void SetOwnerPage(QWidget* page);
    void SetWindowFrame(bool docked);
    void SetOpacity(int alpha);
    /// Hides through ShowDlg and, when the dialog did hide, ends a modal run with the result.
    void HideAndEnd(int result);
    void OnDeactivate();

    CProElex* m_data = nullptr;
    std::string m_recordKey; ///< kept, so that the place can be stored after the record is gone
    QPointer<QWidget> m_ownerPage;
    ShowCommand m_showCommand = ShowCommand::Hide;
    bool m_docked = true;
    bool m_opaqueNow = true;
    int m_alpha = 255;
    bool m_placing = false;   ///< the dialog moves itself
    bool m_everShown = false; ///< the dialog has been on the screen
    QMetaObject::Connection m_focusWatch;
};
