/*
 * Opens a project in the host for the length of a test, clears stored window placements, and
 * provides a page that passes mouse moves on to a dialog. The constructor swaps its own document
 * in and the destructor puts the earlier one back, so nested projects have to close in the reverse
 * order of opening.
 */
#include "WidgetFixtures.h"

#include "CQnDocument.h"
#include "ModelessBaseDlg.h"
#include "QnHost.h"
#include "TestSettings.h"
#include "records/KXGebDaten.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>

namespace {

/// A record of a room that a room dialog could edit.
class RoomNotes final : public CProElex
{
public:
    RoomNotes() { SetKey("KX_RAUM"); }
};

} // namespace

OpenProject::OpenProject(bool docked, int transparencyPercent)
{
    UseTestSettings("widgets");
    auto document = std::make_unique<CQnDocument>(QnHost::Instance().Registry());
    // Taken before the ownership moves to the host at the end; this and the pointers below are
    // usable only as long as the document lives.
    m_document = document.get();
    m_building =
        static_cast<KXGebDaten*>(&m_document->GetProjectElement().SetRecord(std::make_unique<KXGebDaten>()));
    m_building->m_dialogsDocked = docked ? 1 : 0;
    m_building->m_dialogTransparency = transparencyPercent;
    CProElement& dwelling = *m_document->GetElementsOfType(ElementType::Dwelling).front();
    m_room = &m_document->AddElement(dwelling, ElementType::Room);
    m_roomRecord = &m_room->SetRecord(std::make_unique<RoomNotes>());
    m_previous = QnHost::Instance().SetDocument(std::move(document));
}

OpenProject::~OpenProject()
{
    QnHost::Instance().SetDocument(std::move(m_previous));
}

void ClearStoredPlacements()
{
    // The test settings come first, so that the clearing below hits their store.
    UseTestSettings("widgets");
    const HostSettings& settings = QnHost::Instance().Settings();
    QSettings(QString::fromStdString(settings.companyKey), QString::fromStdString(settings.applicationKey))
        .clear();
}

CountingPage::CountingPage(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
}

void CountingPage::mouseMoveEvent(QMouseEvent* event)
{
    if (hoverDialog)
        hoverDialog->OnSetCursor(0);
    QWidget::mouseMoveEvent(event);
}
