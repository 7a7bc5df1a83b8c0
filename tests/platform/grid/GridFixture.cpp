/*
 * Plays the dialog behind a grid and drives the grid as a user would. The grid sends each request
 * to ListListener::OnGridNotify, which records it, offers it to the test's hook and otherwise
 * answers from its rows or changes them. GridFixture puts the grid in a real window with that list
 * as listener, and its key helpers go to the focused widget and then let queued events run. Tests
 * check both what was shown and which requests arrived.
 */
#include "GridFixture.h"

#include <QVBoxLayout>

#include <algorithm>

namespace gridtest {

using grid::Code;

void ListListener::OnGridNotify(grid::GridNotification& request)
{
    // A copy is kept before anyone answers, so the record shows what the grid sent and not the
    // text or handled flag filled in later.
    received.push_back(request);
    // The hook may only watch or act on the grid: unless it sets handled, the list still answers
    // below.
    if (hook)
        hook(request);
    if (request.handled)
        return;
    switch (request.code) {
    case Code::CellText:
        return Answer(request);
    case Code::CellCommitted:
        return Commit(request);
    case Code::RowInsert:
        rows.insert(rows.begin() + std::clamp(request.row, 0, static_cast<int>(rows.size())), Row{"neu"});
        request.handled = 1;
        return;
    case Code::RowDelete: {
        const int first = std::clamp(request.row, 0, static_cast<int>(rows.size()));
        // For a deletion, column carries the number of rows. With 5 rows, row 3 and column 4,
        // first is 3 and last is 7 clamped to 5, so two rows go.
        const int last = std::clamp(request.row + request.column, first, static_cast<int>(rows.size()));
        rows.erase(rows.begin() + first, rows.begin() + last);
        request.handled = 1;
        return;
    }
    case Code::Clipboard:
        if (HasRow(request.row)) {
            request.text = rows[static_cast<std::size_t>(request.row)].name + "|" +
                           std::to_string(rows[static_cast<std::size_t>(request.row)].count);
            request.handled = 1;
        }
        return;
    case Code::Paste:
        if (HasRow(request.row) && request.text.find('|') != std::string::npos) {
            Row& row = rows[static_cast<std::size_t>(request.row)];
            row.name = request.text.substr(0, request.text.find('|'));
            row.count = std::stoi(request.text.substr(request.text.find('|') + 1));
            request.handled = 1;
        }
        return;
    case Code::CellTooltip:
        request.text = "Spalte " + std::to_string(request.column) + ", Zeile " + std::to_string(request.row);
        request.handled = 1;
        return;
    default:
        // Other requests carry no data here; they are accepted whenever they name an existing row.
        request.handled = HasRow(request.row) ? 1 : 0;
    }
}

void ListListener::Answer(grid::GridNotification& request) const
{
    // Leaving handled unset tells the grid that there is no such row.
    if (!HasRow(request.row))
        return;
    const Row& row = rows[static_cast<std::size_t>(request.row)];
    request.handled = 1;
    switch (request.column) {
    case kName:
        request.text = row.name;
        break;
    case kNumber:
        request.number = row.number;
        break;
    case kCount:
        request.integer = row.count;
        break;
    case kChoice:
        // The current value comes first and the choices follow, so a value of "Oben" gives
        // "Oben|Links|Rechts|Oben".
        request.text = row.choice + "|Links|Rechts|Oben";
        break;
    case kCheck:
        request.integer = row.check;
        break;
    default:
        break;
    }
}

/// Stores the value; an empty name is refused as the load lists refuse a source that they do not know.
void ListListener::Commit(grid::GridNotification& request)
{
    if (!HasRow(request.row))
        return;
    Row& row = rows[static_cast<std::size_t>(request.row)];
    // Set for a refused name too: the list has dealt with the input, and the old name simply
    // stays.
    request.handled = 1;
    switch (request.column) {
    case kName:
        if (request.text.empty())
            messages.push_back("Ungültige Eingabe!");
        else
            row.name = request.text;
        break;
    case kNumber:
        row.number = request.number;
        break;
    case kCount:
        row.count = request.integer;
        break;
    case kChoice:
        row.choice = request.text;
        break;
    case kCheck:
        row.check = request.integer;
        break;
    default:
        break;
    }
}

int ListListener::Count(Code code) const
{
    return static_cast<int>(std::count_if(received.begin(), received.end(),
                                          [code](const auto& request) { return request.code == code; }));
}

// Searches from the newest request backwards. The pointer leads into received, so it is valid only
// until the next request arrives or Forget is called.
const grid::GridNotification* ListListener::Last(Code code) const
{
    const auto found = std::find_if(received.rbegin(), received.rend(),
                                    [code](const auto& request) { return request.code == code; });
    return found == received.rend() ? nullptr : &*found;
}

// Tells how far down the grid has asked for cell texts, -1 if it has not asked since the last
// Forget.
int ListListener::HighestRowAsked() const
{
    int highest = -1;
    for (const auto& request : received)
        if (request.code == Code::CellText)
            highest = std::max(highest, request.row);
    return highest;
}

// Rows are filled and the listener is set before the columns are built, because the grid asks for
// its contents from then on. Row n, counted from 0, gets the number 1.5 * n and the count n.
GridFixture::GridFixture(int rows, const std::string& name)
{
    for (int row = 0; row < rows; ++row)
        list.rows.push_back({"Zeile " + std::to_string(row + 1), 1.5 * row, row});
    grid = CreateGridControl(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid->Widget());
    window.resize(720, 260);
    grid->SetListener(&list, 1086);
    SetUpColumns(name);
    window.show();
    window.activateWindow();
    // Keyboard tests depend on the window having the focus; the result is kept because a desktop
    // may refuse it.
    active = QTest::qWaitForWindowActive(&window);
}

GridFixture::~GridFixture()
{
    // Members are destroyed in reverse order, so list goes before window and the grid widget
    // inside it. Detaching keeps the grid from calling a list that is gone.
    if (grid)
        grid->SetListener(nullptr, 0);
}

// The columns must be added in the order of the Column enum, whose values serve as column numbers
// in the list and the tests.
void GridFixture::SetUpColumns(const std::string& name)
{
    grid->Reset();
    grid->SetName(name);
    grid->AddColumn(grid::ColumnKind::Text, "Name", "", 16, grid::kButton);
    grid->AddColumn(grid::ColumnKind::Number, "Last\nW", "%.1f", 8, 0);
    grid->AddColumn(grid::ColumnKind::Integer, "Anzahl", "", 6, grid::kAlignRight);
    grid->AddColumn(grid::ColumnKind::Text, "Position", "", 10, grid::kChoicesOnly | grid::kActionOnClick);
    grid->AddColumn(grid::ColumnKind::Image, "aktiv", "", 5, grid::kCentred);
    grid->FinishSetup(0, 1, 1);
    grid->RefreshCell(-1, -1);
}

QPoint GridFixture::CellCentre(int column, int row) const
{
    // The fixture names the column first, Qt's model the row first. The point is in viewport
    // coordinates.
    return View().visualRect(View().model()->index(row, column)).center();
}

QString GridFixture::Shown(int column, int row) const
{
    return View().model()->index(row, column).data().toString();
}

void GridFixture::Focus(int column, int row)
{
    View().setFocus();
    grid->SetCurrentCell(column, row);
    Settle();
}

void GridFixture::Key(int key, Qt::KeyboardModifiers modifiers)
{
    // An open editor holds the focus and must get the key; the view is the target only when
    // nothing has it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &View();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    Settle();
}

void GridFixture::Settle()
{
    // Handling one event can queue another, so a single turn might stop halfway through a commit.
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
}

void GridFixture::Type(const std::string& text)
{
    for (const char character : text) {
        // Looked up again for each character, as an earlier key may have opened an editor that now
        // has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &View();
        QTest::keyClick(target, character);
    }
    Settle();
}

} // namespace gridtest
