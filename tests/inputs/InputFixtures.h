#pragma once
// What the tests of the input dialogs stand on: the example project opened as the host opens it,
// tool dialogs that float and store their places in Qt's test settings, the shipped catalogues in a
// data folder of the test's own, and the grid's cells as the user sees them (GridCells.h).

#include "../data/records/RecordBuilding.h"

#include "GridCells.h"
#include "ProjectFile.h"
#include "TestPictures.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>

class CDataDlg;

/// A project opened from a file and made the host's open one; the previous one comes back at the end.
class OpenedProject
{
public:
    explicit OpenedProject(const std::filesystem::path& file = COOLLOAD_SOURCE_DIR
                           "/examples/minimal.clproj");
    /// A project that the test builds itself.
    explicit OpenedProject(std::unique_ptr<CQnDocument> document);
    ~OpenedProject();
    OpenedProject(const OpenedProject&) = delete;
    OpenedProject& operator=(const OpenedProject&) = delete;

    CQnDocument& Document() const { return *m_document; }
    KXGebDaten& Building() const;
    /// The first room of the project and its record.
    Raum& FirstRoom() const;
    KXRaumDaten& FirstRoomRecord() const;
    /// Saves the project and opens it again in its place.
    void SaveAndReopen();

private:
    void Open(std::unique_ptr<CQnDocument> document);

    CQnDocument* m_document = nullptr;
    std::unique_ptr<CQnDocument> m_previous;
};

/// The shipped catalogues in the support folder of a data folder of the test's own.
class ShippedCatalogues
{
public:
    ShippedCatalogues();
    ~ShippedCatalogues();

private:
    std::filesystem::path m_saved;
};

/// The peak cooling load of the room's last calculation, W.
double PeakCoolingLoad(const KXRaumDaten& room);

/// Clicks the catalogue's set of that name in the picker's tree, and then OK.
void ChooseInPicker(CDataDlg& picker, const QString& set);

/// Runs `step` on the modal dialog of that class as soon as it is shown (within the next seconds).
template <class Dialog> void WhenModalShown(std::function<void(Dialog&)> step);
void WhenModalShownImpl(std::function<bool(QWidget&)> step);

template <class Dialog> void WhenModalShown(std::function<void(Dialog&)> step)
{
    WhenModalShownImpl([step](QWidget& widget) {
        auto* dialog = dynamic_cast<Dialog*>(&widget);
        if (dialog)
            step(*dialog);
        return dialog != nullptr;
    });
}
