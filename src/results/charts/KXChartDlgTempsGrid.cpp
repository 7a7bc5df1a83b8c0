// The component grid of the temperature chart page: a row per face of the room, ticks for the
// inside and outside surface temperatures, and the curves of the ticked faces.

#include "KXChartDlgTemps.h"

#include "ComponentTexts.h"
#include "ResultRecords.h"

#include "CProElement.h"
#include "FormatText.h"
#include "TranslateWindow.h"
#include "records/KXBauteilDaten.h"
#include "records/KXRaumDaten.h"

#include <QWidget>

using namespace chart;

namespace {

// The component grid: widths in characters.
constexpr int kGridSetupValue = 3;
constexpr const char* kGridLayoutName = "KXTempChartDlg";
constexpr int kCodeWidth = 10;
constexpr int kCheckWidth = 4;

/// The component types that have surfaces in the room: windows, doors, walls, roofs, floors,
/// ceilings and roof windows.
bool HasSurfaces(ComponentType type)
{
    // The range test relies on the enumerators from OuterWindow to Ceiling standing in one block:
    // a type put between them would count as having surfaces. RoomWindow's counterpart in the roof
    // lies outside the block and is tested by name.
    return (type >= ComponentType::OuterWindow && type <= ComponentType::Ceiling) ||
           type == ComponentType::RoofWindow;
}

const KXBauteilDaten* RecordOf(const CQnBauteil& component)
{
    // Null when the component holds no record under this key or one of another type;
    // AddComponentCurves then skips the component.
    return dynamic_cast<const KXBauteilDaten*>(component.GetRecord(KX_BT_DATEN));
}

/// A colour channel that wraps as a byte does.
unsigned Byte(int value)
{
    // The remainder of a negative number is negative in C++, hence the second step: -40 gives -40,
    // plus 256 is 216, and the last remainder keeps 216. Without it the cast to unsigned would set
    // the higher bits and spoil the neighbouring channels.
    return unsigned(((value % 256) + 256) % 256);
}

/// The curve colours of component i: inside reddish, outside greenish, each a little apart.
unsigned InsideColour(int i)
{
    // Red stays at 200 while green and blue fall together by 40 per component: 200 for i = 0, 160
    // for i = 1, 0 for i = 5. At i = 6 the value -40 wraps to 216, and the colours repeat after 32
    // components.
    const unsigned grey = Byte((5 - i) * 40);
    return 200u | grey << 8 | grey << 16;
}
unsigned OutsideColour(int i)
{
    // Green stays at 200 and blue falls by 20 per component, from 255 for i = 0 to 15 for i = 12;
    // i = 13 gives -5, which wraps to 251.
    return 0u | 200u << 8 | Byte(255 - 20 * i) << 16;
}

void Toggle(int& value)
{
    value = value == 0 ? 1 : 0;
}
} // namespace

void KXChartDlgTemps::AddComponentCurves()
{
    // Curve number and colours come from the component's place in the list, so a component without
    // a record leaves a gap in the numbering instead of shifting the ones after it.
    const std::vector<CQnBauteil*> components = Components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        const KXBauteilDaten* record = RecordOf(*components[i]);
        if (!record)
            continue;
        const std::string name = FormatText("%d: ", {int(i + 1)}) + ShortCode(*components[i]);
        // The ticks count only while their vector is as long as the component list. If components
        // were added or removed since SyncGridRows last ran, no surface curve is drawn rather than
        // reading past the end or using ticks of another list.
        const auto add = [&](const std::vector<int>& switches, const char* side, unsigned colour,
                             const std::vector<float>& values) {
            // "1: AW (i) Außenwand"
            if (switches.size() == count && switches[i] == 1)
                AddDayCurve(QString::fromStdString(name) + ' ' + Tr(side, Translations()) + ' ' +
                                QString::fromStdString(components[i]->GetName()),
                            colour, SeriesLine::Thin, values);
        };
        add(m_insideSurfaces, "(i)", InsideColour(int(i)), record->m_surfaceResults.insideTemperature);
        add(m_outsideSurfaces, "(a)", OutsideColour(int(i)), record->m_surfaceResults.outsideTemperature);
    }
}

std::vector<CQnBauteil*> KXChartDlgTemps::Components() const
{
    // Looked up anew on each call, so the list follows the node now set. Without a room or its
    // element it is empty, which leaves the grid without rows and the chart without surface
    // curves.
    const KXRaumDaten* room = RoomOf(m_node);
    const CProElement* element = room ? room->GetRoomElement() : nullptr;
    return element ? element->GetComponents() : std::vector<CQnBauteil*>{};
}

void KXChartDlgTemps::SetupGrid()
{
    if (!m_grid)
        return;
    m_grid->Reset();
    m_grid->SetSetupValue(kGridSetupValue);
    m_grid->SetLayoutName(kGridLayoutName, 1);
    m_grid->AddColumn(grid::ColumnKind::Text, Tr("Bt.-Abkz", Translations()), {}, kCodeWidth,
                      grid::kCentred | grid::kReadOnly);
    // The order of the AddColumn calls sets the column numbers that GridColumn names: code 0,
    // outside 1, inside 2. "Außen" must therefore stay before "Innen", or ticks and tooltips would
    // change sides.
    for (const char* side : {"Außen", "Innen"})
        m_grid->AddColumn(grid::ColumnKind::Image, Tr(side, Translations()), {}, kCheckWidth, grid::kCentred);
    m_grid->FinishSetup(0, 0, 0);
}

void KXChartDlgTemps::SyncGridRows()
{
    if (!m_node || !m_grid)
        return;
    const std::size_t rows = Components().size();
    m_grid->SetRowCount(int(rows));
    // Ticks belong to a row number. Resizing keeps those of the remaining rows, starts new rows at
    // 0 and drops those past the end.
    m_insideSurfaces.resize(rows, 0);
    m_outsideSurfaces.resize(rows, 0);
}

void KXChartDlgTemps::OnGridNotify(grid::GridNotification& notification)
{
    const std::vector<CQnBauteil*> components = Components();
    // The grid may report a row that the present component list no longer has. FillCell and
    // CommitCell index by row and rely on this test having been made here.
    const bool known = notification.row >= 0 && std::size_t(notification.row) < components.size();
    switch (notification.code) {
    case grid::Code::CellText:
        if (known && HasSurfaces(components[std::size_t(notification.row)]->GetComponentType()))
            FillCell(notification);
        return;
    case grid::Code::CellCommitted:
        if (known)
            CommitCell(notification);
        return;
    case grid::Code::CellTooltip: {
        // Indexed by column, so the order must match GridColumn: code, outside, inside.
        static const char* const kTips[] = {"Bauteiltyp", "Oberflächentemperatur außen de-/aktivieren",
                                            "Oberflächentemperatur innen de-/aktivieren"};
        if (known && notification.column >= 0 && notification.column < int(std::size(kTips))) {
            notification.text =
                FormatText("%s", {Tr(kTips[notification.column], Translations()).toStdString()});
            notification.handled = 1;
        }
        return;
    }
    default:
        return;
    }
}

void KXChartDlgTemps::FillCell(grid::GridNotification& n)
{
    // The row must already be checked against the list, since the index operator does not check
    // it.
    const CQnBauteil& component = *Components()[std::size_t(n.row)];
    const std::size_t row = std::size_t(n.row);
    switch (n.column) {
    case kCodeColumn: {
        // The row flag is written in both cases, so a row that held a subordinate component loses
        // the mark when a direct one takes its place. Only a direct component that does not lie
        // flat gets its compass point, in brackets after the short code.
        const bool direct = component.GetParentComponent() == nullptr;
        m_grid->SetRowFlag(n.row, direct ? 0u : unsigned(grid::kSubordinateRow));
        n.text = ShortCode(component);
        if (direct && !LiesFlat(component))
            n.text += " (" + CompassPoint(component.GetOrientation()) + ")";
        break;
    }
    case kOutsideColumn:
        // A tick vector shorter than the component list, as before SyncGridRows has run, shows the
        // cell as not ticked.
        n.integer = row < m_outsideSurfaces.size() ? m_outsideSurfaces[row] : 0;
        break;
    case kInsideColumn:
        n.integer = row < m_insideSurfaces.size() ? m_insideSurfaces[row] : 0;
        break;
    default:
        break;
    }
    n.handled = 1;
}

void KXChartDlgTemps::CommitCell(grid::GridNotification& n)
{
    // The stored tick turns over whatever value the grid reports.
    const std::size_t row = std::size_t(n.row);
    if (n.column == kOutsideColumn && row < m_outsideSurfaces.size())
        Toggle(m_outsideSurfaces[row]);
    else if (n.column == kInsideColumn && row < m_insideSurfaces.size())
        Toggle(m_insideSurfaces[row]);
    // The tick must be turned over before both refreshes, because FillCell and AddComponentCurves
    // read the stored vectors.
    m_grid->RefreshCell(n.column, n.row);
    RefreshChart(true);
    n.handled = 1;
}
