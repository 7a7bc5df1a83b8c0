#pragma once
// A small list that answers a grid as a dialog would: a name, a number, a whole number, a choice
// and a check box per row. It keeps every request it got, and a hook lets a test answer one itself.

#include "GridControl.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gridtest {

enum Column
{
    kName,
    kNumber,
    kCount,
    kChoice,
    kCheck,
};

struct Row
{
    std::string name;
    double number = 0.0;
    int count = 0;
    std::string choice = "Links";
    int check = 0;
};

class ListListener final : public grid::GridListener
{
public:
    std::vector<Row> rows;
    std::vector<grid::GridNotification> received;
    std::vector<std::string> messages; ///< what the dialog would have shown
    /// Runs before the list answers; setting `handled` answers the request.
    std::function<void(grid::GridNotification&)> hook;

    void OnGridNotify(grid::GridNotification& request) override;

    int Count(grid::Code code) const;
    const grid::GridNotification* Last(grid::Code code) const;
    int HighestRowAsked() const;
    void Forget() { received.clear(); }

private:
    bool HasRow(int row) const { return row >= 0 && row < static_cast<int>(rows.size()); }
    void Answer(grid::GridNotification& request) const;
    void Commit(grid::GridNotification& request);
};

/// A grid in a shown window over a list of `rows` rows.
class GridFixture
{
public:
    explicit GridFixture(int rows = 5, const std::string& name = "TESTGRID");
    ~GridFixture();

    void SetUpColumns(const std::string& name);
    QTableView& View() const { return *static_cast<QTableView*>(grid->Widget()); }
    QWidget& Viewport() const { return *View().viewport(); }
    QPoint CellCentre(int column, int row) const;
    QString Shown(int column, int row) const;
    int Rows() const { return View().model()->rowCount(); }
    void Focus(int column, int row);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Types the text key by key into whatever has the focus, as a user would.
    void Type(const std::string& text);
    /// Lets the queued work run: the editors' commits and what waited for a handler.
    static void Settle();

    QWidget window;
    ListListener list;
    grid::GridControl* grid = nullptr;
    bool active = false;
};

} // namespace gridtest
