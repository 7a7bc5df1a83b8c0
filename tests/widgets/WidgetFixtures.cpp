#include "WidgetFixtures.h"

#include "CQnDocument.h"
#include "ModelessBaseDlg.h"
#include "QnHost.h"
#include "records/KXGebDaten.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>

namespace {

/// A record of a room that a room dialog could edit.
class RoomNotes final : public CProElex
{
public:
    RoomNotes() { SetKey("KX_RAUM"); }
};

void UseTestSettings()
{
    QStandardPaths::setTestModeEnabled(true);
    HostSettings& settings = QnHost::Instance().Settings();
    settings.companyKey = "coolload-tests";
    settings.applicationKey = "widgets";
}

} // namespace

OpenProject::OpenProject(bool docked, int transparencyPercent)
{
    UseTestSettings();
    auto document = std::make_unique<CQnDocument>(QnHost::Instance().Registry());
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
    UseTestSettings();
    const HostSettings& settings = QnHost::Instance().Settings();
    QSettings(QString::fromStdString(settings.companyKey), QString::fromStdString(settings.applicationKey))
        .clear();
}

CountingPage::CountingPage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void CountingPage::mouseMoveEvent(QMouseEvent* event)
{
    if (hoverDialog)
        hoverDialog->OnSetCursor(0);
    QWidget::mouseMoveEvent(event);
}

FakeGrid::FakeGrid(QWidget& parent) : QTableWidget(&parent)
{
    verticalHeader()->hide();
}

void FakeGrid::SetListener(grid::GridListener* listener, int controlId)
{
    m_listener = listener;
    m_controlId = controlId;
}

void FakeGrid::Reset()
{
    ++resets;
    clear();
    setRowCount(0);
    setColumnCount(0);
    m_kinds.clear();
    m_formats.clear();
}

int FakeGrid::AddColumn(grid::ColumnKind kind, const QString& header, const std::string& format, int width,
                        unsigned)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    setHorizontalHeaderItem(column, new QTableWidgetItem(header));
    setColumnWidth(column, width * fontMetrics().averageCharWidth());
    m_kinds.push_back(kind);
    m_formats.push_back(format);
    return column;
}

void FakeGrid::ApplyColours(const grid::GridColours& applied, int)
{
    colours.push_back(applied);
}

void FakeGrid::SetRowCount(int rows)
{
    setRowCount(rows);
}

QString FakeGrid::CellText(int column, int row)
{
    grid::GridNotification request;
    request.grid = this;
    request.controlId = m_controlId;
    request.code = grid::Code::CellText;
    request.column = column;
    request.row = row;
    m_listener->OnGridNotify(request);
    if (!request.handled)
        return {};
    switch (m_kinds[column]) {
    case grid::ColumnKind::Number:
        return QString::number(request.number, 'f', 1).replace('.', ',');
    case grid::ColumnKind::Integer:
    case grid::ColumnKind::Image:
        return QString::number(request.integer);
    case grid::ColumnKind::Text:
        return QString::fromStdString(request.text);
    }
    return {};
}

void FakeGrid::RefreshCell(int, int)
{
    ++refreshes;
    if (!m_listener)
        return;
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            setItem(row, column, new QTableWidgetItem(CellText(column, row)));
}

bool FakeGrid::HasInputFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}
