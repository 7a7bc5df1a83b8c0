#pragma once
// Driving a navigation page with real mouse events: where a button's icon lies, moving onto it and
// clicking it; and a tool dialog that shows only its name, for the pages' tables of dialogs.

#include "CNavPageFramework.h"
#include "ModelessBaseDlg.h"

#include <QPoint>
#include <QSize>

#include <set>

class CProElement;

/// A tool dialog that shows only its name, small and centred over the page: clear of the column of
/// tools.
class ProbeDlg : public CModelessBaseDlg
{
public:
    ProbeDlg();

protected:
    void BuildControls() override;
};

/// The centre of the corners of the button's last polygon (its icon in the column of tools).
QPoint PointOf(const CNavPageFramework& page, int command);
/// Moves onto the point, from elsewhere: Qt drops a move onto the cursor's last position.
void MoveTo(QWidget& page, QPoint at);
/// Moves onto the point and clicks it; the button's posted command has run afterwards.
void Click(QWidget& page, QPoint at);
inline void ClickButton(CNavPageFramework& page, int command)
{
    Click(page, PointOf(page, command));
}
/// The page's button of that command; a failure when it has none.
const emfbutton& ButtonOf(const CNavPageFramework& page, int command);
/// The command ids of the page's buttons.
std::set<int> CommandsOf(const CNavPageFramework& page);
/// Moves onto each button's icon in turn: the page names that button as the one under the mouse,
/// and the icon's centre shows other than with no button lit.
void ExpectEachButtonLightsUnderTheMouse(CNavPageFramework& page);

/// Sets the page up for the element as the host does and shows it, without tool tips (the cursor
/// moves as a whole, and a tip below it would take the next move).
void ShowPage(CNavPageFramework& page, CProElement* element, QSize size = {900, 600});
