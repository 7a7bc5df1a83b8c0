#pragma once
// Edits that take their value over when they are left or with Enter, and give it up with Escape:
// the settings windows, the design-day dialog and the solar test input share this one behaviour.
//
//     EditEnding m_edits{*this};              // the window's last member
//     m_edits.Watch(GetDlgItem(kOffsetEdit)); // leaving it takes the window's values over

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

/// The edits of a window. Leaving an edit for another control of the window runs its handler (the
/// window's change handler unless it has its own); Enter moves the focus on, which ends the edit and
/// takes it over; Escape loads the controls again, discarding the edit, and moves the focus on. Both
/// keys are consumed. A message box or a context menu taking the focus ends nothing, and neither does
/// the focus that a refused value takes back while an edit is being ended.
///
/// The window holds it as its last member, so that it stops watching before the window's own
/// destruction moves the focus.
class EditEnding : public QObject
{
public:
    /// `changed` takes the window's controls over and loads them again; `reload` loads them.
    EditEnding(QWidget& window, std::function<void()> changed, std::function<void()> reload);
    /// The window's change handler (OnValueChanged) and its loading exchange.
    template <class Window>
    explicit EditEnding(Window& window)
        : EditEnding(
              window,
              [&window] {
                  if (window.UpdateData(true))
                      window.UpdateData(false);
              },
              [&window] { window.UpdateData(false); })
    {}

    void Watch(QWidget* edit);
    void Watch(QWidget* edit, std::function<void()> left);
    /// Where Enter (`restored` false) and Escape (true) move the focus; by default to the window.
    void MoveFocusWith(std::function<void(bool restored)> move);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field
    {
        QObject* edit;
        std::function<void()> left;
    };
    const Field* Find(const QObject* edit) const;
    void Leave(const Field& field);
    void EndEdit(QWidget& edit, const Field& field, bool restored);

    QWidget& m_window;
    std::function<void()> m_changed;
    std::function<void()> m_reload;
    std::function<void(bool)> m_moveFocus;
    std::vector<Field> m_fields;
    bool m_ending = false; ///< an edit's end is being handled
    bool m_left = false;   ///< the focus move of Enter or Escape has ended the edit
};
