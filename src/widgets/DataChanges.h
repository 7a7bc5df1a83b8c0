#pragma once
// The one change notifier of the dialogs, and the change handler that many dialogs share.

class CProElex;
class QWidget;

/// After an edit of a record: marks the project modified; with `recalculate`, asks the record's
/// element to recalculate and the document to update its views; then walks from the window up to
/// the navigation page that shows it (a tool dialog leads to its owner page) and refreshes that
/// page; finally gives the keyboard focus back to the window. The record and the window may be null.
void NotifyDataModified(CProElex* record, QWidget* window, bool recalculate);

/// The change handler of a dialog or page: takes the values over and, when that succeeds, loads
/// them again, so that derived values and enable states follow the edit.
template <class Window> void OnValueChanged(Window& window)
{
    if (window.UpdateData(true))
        window.UpdateData(false);
}
