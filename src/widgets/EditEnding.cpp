#include "EditEnding.h"

#include "Checks.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

EditEnding::EditEnding(QWidget& window, std::function<void()> changed, std::function<void()> reload)
    : m_window(window), m_changed(std::move(changed)), m_reload(std::move(reload)),
      m_moveFocus([this](bool) { m_window.setFocus(Qt::OtherFocusReason); })
{}

void EditEnding::Watch(QWidget* edit)
{
    Watch(edit, m_changed);
}

void EditEnding::Watch(QWidget* edit, std::function<void()> left)
{
    ReportNullPointer(edit);
    if (!edit)
        return;
    m_fields.push_back({edit, std::move(left)});
    edit->installEventFilter(this);
}

void EditEnding::MoveFocusWith(std::function<void(bool restored)> move)
{
    m_moveFocus = std::move(move);
}

const EditEnding::Field* EditEnding::Find(const QObject* edit) const
{
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [edit](const Field& field) { return field.edit == edit; });
    return found == m_fields.end() ? nullptr : &*found;
}

void EditEnding::Leave(const Field& field)
{
    m_ending = true;
    field.left();
    m_ending = false;
    m_left = true;
}

void EditEnding::EndEdit(QWidget& edit, const Field& field, bool restored)
{
    // The focus moves on, and the edit's focus loss takes its value over; where it cannot move (the
    // window is not active), the value is taken over here. A refused value takes the focus back
    // after its message: that is no second end.
    m_left = false;
    m_moveFocus(restored);
    if (!m_left && edit.hasFocus())
        Leave(field);
}

bool EditEnding::eventFilter(QObject* watched, QEvent* event)
{
    const Field* field = Find(watched);
    if (!field)
        return false;
    if (event->type() == QEvent::FocusOut) {
        // A failed check gives the focus back to its edit, which takes it from the next: that is no
        // end of an edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !m_ending)
            Leave(*field);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto& edit = static_cast<QWidget&>(*watched);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EndEdit(edit, *field, false);
        return true;
    case Qt::Key_Escape:
        m_reload();
        EndEdit(edit, *field, true);
        return true;
    default:
        return false;
    }
}
