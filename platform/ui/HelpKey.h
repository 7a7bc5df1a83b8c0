#pragma once
// F1: the help text of the focused control, shown beside it as What's This shows it. A control's
// help text is what it says of itself: a list its current cell's text, else its What's This, its
// tool tip or its status tip; a control without one takes that of the nearest parent in its window.

#include <QString>

class QWidget;

/// The help text that F1 shows for the control; empty when neither it nor a parent has one.
QString HelpTextOf(const QWidget& control);

/// Shows the help text of the control that holds the focus; false when there is none to show.
bool ShowFocusedHelp();
