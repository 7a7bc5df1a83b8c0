/*
 * Runs the list of a room's components: it sets up the window, hands each grid notification to its
 * handler and places the example button below the grid. Rows are not cached; each notification
 * looks its row up again in the room's current component list, so a row number means nothing once
 * that list has changed. Handlers receive the component together with its record, or two nulls,
 * and report back through the notification's handled flag. Without a room element, notifications
 * stay unhandled and the list counts as empty.
 */
#include "CFacesDlg.h"

#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "settings/RecordKeys.h"

#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "QnHost.h"
#include "Translation.h"
#include "UserDialogs.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// The layout at 96 dpi, in pixels: button height, least button width, margin.
constexpr int kButtonHeight = 23;
constexpr int kButtonWidth = 75;
constexpr int kMargin = 7;
constexpr int kHelpId = 30320;

/// The "!" column's images, 16 pixels square, by the cell's value: 0 a red exclamation mark (the
/// component has messages), 1 blank.
std::vector<QImage> MessageImages()
{
    constexpr int kSize = 16;
    QImage blank(kSize, kSize, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    QImage mark = blank;
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD0, 0x20, 0x20));
    painter.drawRoundedRect(QRectF(6.5, 1.5, 3.0, 9.0), 1.5, 1.5);
    painter.drawEllipse(QRectF(6.5, 12.0, 3.0, 3.0));
    return {mark, blank};
}

} // namespace

CFacesDlg::CFacesDlg(QWidget* parent) : CListDlg(parent), m_images(MessageImages())
{
    // The grid's colour record: window, 0x607FFF, 0xFF9696, 0xFF7FFF, window text.
    m_colours = {0xFFFFFF, 0x607FFF, 0xFF9696, 0xFF7FFF, 0x000000, 0, 0, 0};
}

CFacesDlg::~CFacesDlg() = default;

void CFacesDlg::BuildControls()
{
    CListDlg::BuildControls();
    m_exampleButton = new QPushButton(this);
    SetControlId(*m_exampleButton, kExampleFacesButton);
    connect(m_exampleButton, &QPushButton::clicked, this, [this] { GenerateExampleFaces(); });
}

// The button gets its text and font before the base class initialises, and the grid is set up only
// after that. Button and grid may each be missing, hence the null checks; the base class's result
// is returned unchanged.
bool CFacesDlg::OnInitDialog()
{
    ReportUnintendedRoutine(m_exampleButton != nullptr);
    if (m_exampleButton) {
        m_exampleButton->setText(Tr("Beispielflächen generieren", Translations()));
        CreateMessageFont(m_buttonFont);
        m_exampleButton->setFont(m_buttonFont);
    }
    const bool result = CListDlg::OnInitDialog();
    SetHelpIds(*this, kHelpId);
    setWindowTitle(Tr("Hüllflächen", Translations()));
    SetupGrid();
    if (GetGrid())
        GetGrid()->SetName("KXKL_FACESDLG");
    return result;
}

// Returns both pointers or neither, so a handler that finds a component may use the record without
// a second check. A component whose record is missing or of another type counts as an empty row.
CFacesDlg::Row CFacesDlg::RowAt(int row) const
{
    CQnBauteil* component = ComponentAt(row);
    auto* record = component ? dynamic_cast<KXBauteilDaten*>(component->GetRecord(KX_BT_DATEN)) : nullptr;
    if (!record)
        return {};
    return {component, record};
}

// With three components, row 2 gives the last one, while row 3 and row -1 give null. The negative
// check has to come before the conversion to an unsigned index.
CQnBauteil* CFacesDlg::ComponentAt(int row) const
{
    Raum* room = GetRoomElement();
    if (!room || row < 0)
        return nullptr;
    const std::vector<CQnBauteil*> components = room->GetComponents();
    return row < int(components.size()) ? components[std::size_t(row)] : nullptr;
}

int CFacesDlg::RowCount() const
{
    Raum* room = GetRoomElement();
    return room ? int(room->GetComponents().size()) : 0;
}

KXGebDaten* CFacesDlg::Building() const
{
    const CQnDocument* document = QnHost::Instance().GetDocument();
    KXGebDaten* building = document ? KXGebDaten::Of(*document) : nullptr;
    ReportNullPointer(building);
    return building;
}

std::string CFacesDlg::T(std::string_view key) const
{
    return Translations().TranslateText(key);
}

void CFacesDlg::ShowBox(const std::string& text, bool information) const
{
    CurrentUserDialogs().ShowMessage(T("Hüllflächen"), text,
                                     information ? MessageIcon::Information : MessageIcon::Warning);
}

// Shows the message itself, so a caller that gets true only has to stop and leave the component
// unchanged.
bool CFacesDlg::RefuseSurfaceHeated(const CQnBauteil& component) const
{
    if (!component.IsUsedForSurfaceHeating())
        return false;
    ShowBox(T("Bauteil wird zur Flächentemperierung benutzt und kann daher nicht verändert werden."));
    return true;
}

CFacesDlg::Answer CFacesDlg::Ask(const std::string& text, bool withCancel)
{
    auto buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    const auto answer =
        QMessageBox::question(this, Tr("Hüllflächen", Translations()), QString::fromStdString(text), buttons);
    // Whatever is neither Yes nor No counts as Cancel, so a caller that passes withCancel has to
    // handle three outcomes.
    return answer == QMessageBox::Yes ? Answer::Yes : answer == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void CFacesDlg::OnGridNotify(grid::GridNotification& n)
{
    // Cleared first, so that each early return below leaves the notification unhandled unless a
    // handler sets the flag.
    n.handled = 0;
    if (!GetRoomElement())
        return;
    // May hold two nulls, for instance for a row past the last component; the handlers that take
    // it have to allow for that. Inserting, deleting and leaving a row work from the notification
    // alone.
    const Row row = RowAt(n.row);
    switch (n.code) {
    case grid::Code::CellText:
        return OnGetCellText(n, row);
    case grid::Code::CellTooltip:
        // The column is checked against the 20 known ones before a help text is looked up.
        if (row.component && n.column >= 0 && n.column < kFacesColumnCount) {
            n.text = HelpText(n.column, row);
            n.handled = 1;
        }
        return;
    case grid::Code::CellCommitted:
        return OnCellCommitted(n, row);
    case grid::Code::RowInsert:
        return OnInsertRow(n);
    case grid::Code::RowDelete:
        return OnDeleteRows(n);
    case grid::Code::RowLeft:
        return OnLeaveRow(n);
    case grid::Code::RowShown:
    case grid::Code::CurrentRowChanged:
        n.handled = row.component ? 1 : 0;
        return;
    case grid::Code::EditStarted:
        n.handled = 1;
        return;
    case grid::Code::Clipboard:
        return OnCopyRow(n, row);
    case grid::Code::Paste:
        return OnPasteRow(n, row);
    case grid::Code::CellAction:
    case grid::Code::CellActivate:
        return OnCellAction(n, row);
    }
}

void CFacesDlg::DoDataExchange(DataExchange& exchange)
{
    CListDlg::DoDataExchange(exchange);
    // The button is usable only while the room has no components. This is decided when values are
    // loaded into the dialog, not when they are taken out of it.
    if (exchange.IsLoading() && GetRoomElement() && m_exampleButton)
        m_exampleButton->setEnabled(RowCount() <= 0);
}

void CFacesDlg::OnShowWindow(bool shown)
{
    CListDlg::OnShowWindow(shown);
    // The building is looked up only when the window appears, so hiding it neither generates faces
    // nor reports a missing building. The setting is only read here, so it is considered again at
    // every showing.
    const KXGebDaten* building = shown ? Building() : nullptr;
    if (building && building->m_createStandardFaces != 0)
        GenerateExampleFaces();
}

void CFacesDlg::OnSize(int width, int height)
{
    CListDlg::OnSize(width, height);
    const CScaleHelper& scale = ScaleHelper();
    // The text's own height wins over the scaled 23 pixels, so a large font is not cut off.
    const int h =
        std::max(scale.Scale(kButtonHeight), m_exampleButton ? m_exampleButton->sizeHint().height() : 0);
    const int w = scale.Scale(kButtonWidth);
    const int m = scale.Scale(kMargin);
    if (GetGrid() && (IsDocked() || !m_exampleButton)) {
        QWidget* grid = GetGrid()->Widget();
        const QRect place = grid->geometry();
        // Takes the button strip off the bottom of a docked grid: at a scale of 1 with h = 23,
        // that is 2 * 7 + 23 = 37 pixels. The cut starts from the grid's present geometry, so it
        // relies on the base class having just placed the grid; otherwise the grid would shrink
        // with each resize.
        grid->setGeometry(place.adjusted(0, 0, 0, IsDocked() ? -(2 * m + h) : 0));
    }
    if (m_exampleButton)
        m_exampleButton->setGeometry(m, height - m - h, std::max(w, m_exampleButton->sizeHint().width() + m),
                                     h);
}

void CFacesDlg::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        OnRoomGeometry();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F9) {
        // Without a grid the column is -1, which matches no measurable column, so F9 then does
        // nothing.
        const int column = GetGrid() ? GetGrid()->CurrentColumn() : -1;
        const bool length = column == int(FacesColumn::Width) || column == int(FacesColumn::Height);
        // Width and height need the length command, the area column needs the area command. In
        // other columns the key is still accepted and does not reach the base class.
        if ((length || column == int(FacesColumn::Area)) &&
            IsCommandEnabled(length ? kPickLength : kPickArea))
            PickMeasure();
        event->accept();
        return;
    }
    CListDlg::keyReleaseEvent(event);
}
