#pragma once
// What the tests of the window bases stand on: an open project with a building record that says
// how tool dialogs are shown, a navigation page that counts what the dialogs ask of it, and a grid
// that stands in for the grid library and asks its dialog for every cell as the real one does.

#include "GridControl.h"
#include "NavigationPage.h"

#include <QTableWidget>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class CModelessBaseDlg;
class CProElement;
class CProElex;
class CQnDocument;
class KXGebDaten;

/// An open project with a building record and one room; the host's previous document comes back at
/// the end. Tool dialogs store their places in the test settings of Qt (QStandardPaths test mode).
class OpenProject
{
public:
    explicit OpenProject(bool docked = true, int transparencyPercent = 0);
    ~OpenProject();
    OpenProject(const OpenProject&) = delete;
    OpenProject& operator=(const OpenProject&) = delete;

    CQnDocument& Document() const { return *m_document; }
    KXGebDaten& Building() const { return *m_building; }
    CProElement& Room() const { return *m_room; }
    /// A record of the room, as a room dialog edits it.
    CProElex& RoomRecord() const { return *m_roomRecord; }

private:
    CQnDocument* m_document;
    KXGebDaten* m_building;
    CProElement* m_room;
    CProElex* m_roomRecord;
    std::unique_ptr<CQnDocument> m_previous;
};

/// Clears the stored places of the tool dialogs.
void ClearStoredPlacements();

/// A navigation page: counts refreshes and rebuilt button texts, and passes mouse moves over it to a
/// docked dialog as the pages do.
class CountingPage : public QWidget, public NavigationPage
{
public:
    explicit CountingPage(QWidget* parent = nullptr);

    void RefreshPage() override { ++refreshes; }
    void BuildButtonTexts() override { ++buttonTexts; }

    int refreshes = 0;
    int buttonTexts = 0;
    CModelessBaseDlg* hoverDialog = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

/// The grid's stand-in, a QTableWidget that its parent owns, as the library's grid is: it keeps its
/// columns, asks its listener for the cells of its rows at each refresh and counts the calls that the
/// dialogs make.
class FakeGrid final : public QTableWidget, public grid::GridControl
{
public:
    explicit FakeGrid(QWidget& parent);

    QWidget* Widget() override { return this; }
    void SetListener(grid::GridListener* listener, int controlId) override;
    void Reset() override;
    void SetGridNumber(int) override {}
    void SetSetupValue(int) override {}
    void SetLayoutName(const std::string&, int) override {}
    void SetName(const std::string&) override {}
    int AddColumn(grid::ColumnKind kind, const QString& header, const std::string& format, int width,
                  unsigned style) override;
    void FinishSetup(int, int, int) override {}
    void SetColumnImages(int, int, const std::vector<QImage>&, int) override {}
    void ApplyColours(const grid::GridColours& colours, int flag) override;
    void SetRowCount(int rows) override;
    int RowCount() const { return rowCount(); }
    void RefreshCell(int column, int row) override;
    void SetCellStyle(int, int, unsigned, bool) override {}
    void SetCellMarking(int, int, int) override {}
    void SetCellEditable(int, int, bool) override {}
    void SetRowFlag(int, unsigned) override {}
    void GetHelpCell(int& column, int& row) const override { column = row = -1; }
    int CurrentRow() const override { return currentRow(); }
    int CurrentColumn() const override { return currentColumn(); }
    void SetCurrentCell(int column, int row) override { setCurrentCell(row, column); }
    void SetCurrentRow(int row) override { selectRow(row); }
    void EndEdit() override {}
    void SetEditorText(const std::string&) override {}
    bool HasInputFocus() const override;
    void DeleteRow(int row) override { removeRow(row); }

    int resets = 0;
    int refreshes = 0;
    std::vector<grid::GridColours> colours;

private:
    QString CellText(int column, int row);

    grid::GridListener* m_listener = nullptr;
    int m_controlId = 0;
    std::vector<grid::ColumnKind> m_kinds;
    std::vector<std::string> m_formats;
};
