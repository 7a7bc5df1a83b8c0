#pragma once
// What a navigation page offers the tool dialogs and the change notifier. A page (a form view of the
// host) implements this interface; the tool dialogs and NotifyDataModified find it by walking up
// from a window, so that they need not know the pages.
//
//     class CNavPageFramework : public CTevformView, public NavigationPage
//     {
//         void RefreshPage() override { OnUpdate(0); }
//         void BuildButtonTexts() override;
//     };

class QWidget;

class NavigationPage
{
public:
    virtual ~NavigationPage() = default;

    /// Loads the page's controls and picture again after its data changed (the host's refresh with
    /// hint 0: a loading data exchange).
    virtual void RefreshPage() = 0;
    /// Rebuilds the translated captions and hints of the page's buttons; called when one of its tool
    /// dialogs loses activation, before the page is redrawn.
    virtual void BuildButtonTexts() = 0;
};

/// The page when the window is a navigation page, else null (the is-kind-of test).
NavigationPage* AsNavigationPage(QWidget* window);
