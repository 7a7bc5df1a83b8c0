/*
 * Puts a project or a catalogue folder into the application-wide QnHost for the length of a test,
 * and drives modal dialogs from a timer. The host owns the open document; the fixture keeps a
 * plain pointer to it and holds the document that was open before, which its destructor hands
 * back. The data folder is swapped and restored in the same way.
 */
#include "InputFixtures.h"

#include "elements/ModuleFolders.h"

#include "catalogues/CDataDlg.h"

#include "ControlIds.h"
#include "QnHost.h"
#include "TempFiles.h"
#include "TestProjects.h"
#include "TestSettings.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

/// The project of the file; an empty one when it does not load (the test has failed then).
std::unique_ptr<CQnDocument> Load(const fs::path& file)
{
    std::unique_ptr<CQnDocument> document = LoadProjectOrFail(file, RecordRegistry());
    return document ? std::move(document) : std::make_unique<CQnDocument>(RecordRegistry());
}

} // namespace

OpenedProject::OpenedProject(const fs::path& file)
{
    Open(Load(file));
    m_document->Calculate();
}

OpenedProject::OpenedProject(std::unique_ptr<CQnDocument> document)
{
    Open(std::move(document));
}

void OpenedProject::Open(std::unique_ptr<CQnDocument> document)
{
    UseTestSettings("inputs");
    // Taken before the move below, which leaves `document` empty.
    m_document = document.get();
    std::unique_ptr<CQnDocument> replaced = QnHost::Instance().SetDocument(std::move(document));
    if (!m_previous)
        m_previous = std::move(replaced);
    Building().m_dialogsDocked = 0;
}

OpenedProject::~OpenedProject()
{
    QnHost::Instance().SetDocument(std::move(m_previous));
}

KXGebDaten& OpenedProject::Building() const
{
    return RecordBuilding::Record<KXGebDaten>(m_document->GetProjectElement(), KX_BUILDING);
}

Raum& OpenedProject::FirstRoom() const
{
    return static_cast<Raum&>(*m_document->GetElementsOfType(ElementType::Room).front());
}

KXRaumDaten& OpenedProject::FirstRoomRecord() const
{
    return RecordBuilding::RoomRecord(FirstRoom());
}

void OpenedProject::SaveAndReopen()
{
    const fs::path file = UniqueTempFileName("saved", ".clproj");
    ASSERT_FALSE(SaveProject(*m_document, file).has_value());
    std::unique_ptr<CQnDocument> reopened = Load(file);
    fs::remove(file);
    // The host returns the replaced document, which dies with the next statement. References to
    // rooms or records fetched earlier dangle after that and have to be fetched again.
    m_document = reopened.get();
    QnHost::Instance().SetDocument(std::move(reopened)); // the saved one goes
}

ShippedCatalogues::ShippedCatalogues() : m_saved(QnHost::Instance().Settings().dataFolder)
{
    // The support folder lies in the data folder, so the new place is set before it is created and
    // filled.
    QnHost::Instance().Settings().dataFolder = UniqueTempFileName("data", ".d");
    fs::create_directories(GetSupportFolder());
    for (const auto& file : fs::directory_iterator(COOLLOAD_SOURCE_DIR "/resources/catalogues"))
        fs::copy_file(file.path(), GetSupportFolder() / file.path().filename());
}

ShippedCatalogues::~ShippedCatalogues()
{
    QnHost::Instance().Settings().dataFolder = m_saved;
}

double PeakCoolingLoad(const KXRaumDaten& room)
{
    return room.m_results.GetPeakCoolingLoad();
}

void ChooseInPicker(CDataDlg& picker, const QString& set)
{
    auto* tree = FindControlAs<QTreeWidget>(picker, CDataDlg::kTree);
    // Matches the whole name at any depth of the tree; a missing or doubled name stops the helper
    // here.
    const QList<QTreeWidgetItem*> found = tree->findItems(set, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << set.toStdString();
    // The rectangle of an item gives a point to click only while the item is in view.
    tree->scrollToItem(found[0]);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found[0]).center());
    QTest::mouseClick(picker.GetDlgItem(CDataDlg::kOkButton), Qt::LeftButton);
}

void WhenModalShownImpl(std::function<bool(QWidget&)> step)
{
    // Must be set up before the dialog opens: a modal dialog holds its caller, and the timer fires
    // inside the dialog's own event loop.
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, step, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool done = modal && step(*modal);
        // At 20 ms a tick, the 201st tick without the dialog, after about 4 s, gives up. A modal
        // widget of another class counts as a miss too.
        if (!done && ++*tries <= 200)
            return;
        if (!done)
            ADD_FAILURE() << "no modal dialog came";
        timer->stop();
        // Not a plain delete, as the timer is still emitting the signal that runs this.
        timer->deleteLater();
    });
    timer->start(20);
}
