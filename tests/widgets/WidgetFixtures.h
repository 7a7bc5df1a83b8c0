#pragma once
// What the tests of the window bases stand on: an open project with a building record that says
// how tool dialogs are shown, a navigation page that counts what the dialogs ask of it, and a grid
// that stands in for the grid library and asks its dialog for every cell as the real one does.

#include "NavigationPage.h"
#include "StandInGrid.h"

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
