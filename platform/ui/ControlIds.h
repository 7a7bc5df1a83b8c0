#pragma once
// Controls by number. A dialog's controls keep the numbers that help ids, messages that point at a
// control, and tests use; a number is unique within its dialog. Number 0 means the dialog itself.

#include <QWidget>

/// Gives the control its number (also as its object name "c<number>", which tests and style sheets
/// may use).
void SetControlId(QWidget& control, int id);

/// The control's number; 0 when it has none.
int ControlId(const QWidget& control);

/// The control of that number below the dialog, at any depth, but not inside another dialog or
/// page that has numbers of its own; the dialog itself for 0; null when there is none.
QWidget* FindControl(const QWidget& dialog, int id);

template <class Control> Control* FindControlAs(const QWidget& dialog, int id)
{
    return qobject_cast<Control*>(FindControl(dialog, id));
}

/// Marks a widget as the root of its own numbering (a dialog, a page, a tab page): FindControl does
/// not look into it from outside.
void MarkControlRoot(QWidget& root);

/// The context-help id: the dialog's for the dialog, (template id x 65536) + control id for a control.
int HelpId(const QWidget& control);
void SetHelpId(QWidget& control, int helpId);

/// Sets the help ids of the dialog (its template id) and of every numbered control below it.
void SetHelpIds(QWidget& dialog, int templateId);
