/*
 * Replays a metafile's records in order on a QPainter. State records go to ApplyStateRecord and
 * change how later points are mapped; the others create, select or delete pens and brushes, move
 * the current point or draw. Coordinates pass through TransformPoint and then from the metafile's
 * frame into the target rectangle. Because mapping state, objects and current point carry over
 * from record to record, the records must be played in file order by one Player.
 */
#include "EmfPlayer.h"

#include "MetafileGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>

namespace {

// This bit in a handle marks a predefined object; the remaining bits are its index, so 0x80000005
// means index 5, the empty brush.
constexpr std::uint32_t kStockObject = 0x80000000;
constexpr std::uint32_t kPenNull = 5;
constexpr std::uint32_t kBrushNull = 1;

QColor FromColourRef(std::uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

/// One graphics object of the metafile: a pen or a brush.
struct GraphicsObject
{
    bool isPen = false;
    QPen pen;
    QBrush brush;
};

GraphicsObject StockObject(std::uint32_t index)
{
    switch (index) {
    case 0:
        return {false, {}, QBrush(Qt::white)};
    case 1:
        return {false, {}, QBrush(QColor(192, 192, 192))};
    case 2:
        return {false, {}, QBrush(QColor(128, 128, 128))};
    case 3:
        return {false, {}, QBrush(QColor(64, 64, 64))};
    case 4:
        return {false, {}, QBrush(Qt::black)};
    case 5:
        return {false, {}, QBrush(Qt::NoBrush)};
    case 6:
        return {true, QPen(Qt::white), {}};
    case 7:
        return {true, QPen(Qt::black), {}};
    default:
        return {true, QPen(Qt::NoPen), {}};
    }
}

class Player
{
public:
    // Sets the pen and brush that apply until the metafile selects its own: a black pen of width
    // 0, which Qt draws one pixel wide at any scale, and a white brush. Without a reference size
    // in millimetres the densities stay 0.
    Player(QPainter& painter, const EmfFile& metafile, const QRectF& target)
        : m_painter(painter), m_frame(GetMetafileFrame(metafile)), m_target(target)
    {
        const EmfHeader& header = metafile.Header();
        if (header.deviceMillimetres.cx > 0 && header.deviceMillimetres.cy > 0) {
            m_state.pixelsPerMmX = double(header.devicePixels.cx) / header.deviceMillimetres.cx;
            m_state.pixelsPerMmY = double(header.devicePixels.cy) / header.deviceMillimetres.cy;
        }
        m_painter.setPen(QPen(Qt::black, 0));
        m_painter.setBrush(Qt::white);
    }

    void Play(const EmfRecord& record);

private:
    QPointF Device(float x, float y) const;
    QPointF At(const EmfRecord& record, std::size_t offset, bool small) const;
    QPolygonF Points(const EmfRecord& record, std::size_t offset, std::uint32_t count, bool small) const;
    double MaxPenWidth() const { return m_target.width() + m_target.height(); }
    // Pen widths follow the horizontal ratio alone: a frame 400 wide on a target 800 wide gives 2,
    // so a pen of 3 is stroked 6 wide. An empty frame gives 1.
    double Scale() const { return m_frame.width > 0 ? m_target.width() / m_frame.width : 1.0; }
    void Create(const EmfRecord& record);
    void Select(std::uint32_t handle);
    void DrawPoly(const EmfRecord& record);
    void DrawPolyPoly(const EmfRecord& record);

    QPainter& m_painter;
    EmfFrame m_frame;
    QRectF m_target;
    EmfReadState m_state;
    std::map<std::uint32_t, GraphicsObject> m_objects;
    // Held in painter coordinates, already mapped, so it must not go through Device again.
    QPointF m_current;
};

// Maps a logical point to the painter. With a frame from 0, 400 wide, and a target from 10, 200
// wide, a transformed x of 100 lands at 10 + 100 * 200 / 400 = 60. An empty frame would divide by
// zero, so the transformed point is then used as it is.
QPointF Player::Device(float x, float y) const
{
    const EmfPoint point = TransformPoint(m_state, x, y);
    if (m_frame.width <= 0 || m_frame.height <= 0)
        return {point.x, point.y};
    return {m_target.left() + (point.x - m_frame.x) * m_target.width() / m_frame.width,
            m_target.top() + (point.y - m_frame.y) * m_target.height() / m_frame.height};
}

QPointF Player::At(const EmfRecord& record, std::size_t offset, bool small) const
{
    if (small)
        return Device(record.Short(offset), record.Short(offset + 2));
    return Device(float(record.Int(offset)), float(record.Int(offset + 4)));
}

QPolygonF Player::Points(const EmfRecord& record, std::size_t offset, std::uint32_t count, bool small) const
{
    QPolygonF polygon;
    const std::size_t step = small ? 4 : 8;
    // The count comes from the file, so the loop also ends at the first point that the record does
    // not hold in full; the polygon may then have fewer points than announced.
    for (std::uint32_t i = 0; i < count && record.Has(offset + i * step, step); ++i)
        polygon << At(record, offset + i * step, small);
    return polygon;
}

// Builds a pen or brush and stores it under the handle at offset 8, replacing an earlier object
// with that handle; it takes effect when Select is called. The two pen records keep style, width
// and colour at different offsets. Pen styles other than the null one are drawn solid, and brushes
// other than the null one are filled with their plain colour.
void Player::Create(const EmfRecord& record)
{
    GraphicsObject object;
    if (record.Is(EmfType::CreateBrushIndirect)) {
        object.brush =
            record.UInt(12) == kBrushNull ? QBrush(Qt::NoBrush) : QBrush(FromColourRef(record.UInt(16)));
    } else {
        const bool extended = record.Is(EmfType::ExtCreatePen);
        const std::uint32_t style = record.UInt(extended ? 28 : 12) & 0xF;
        // A pen wider than the picture paints no more of it, but takes the painter ages to stroke.
        const double width = std::clamp(double(record.Int(extended ? 32 : 16)) * Scale(), 0.0, MaxPenWidth());
        object.isPen = true;
        object.pen = style == kPenNull ? QPen(Qt::NoPen)
                                       : QPen(FromColourRef(record.UInt(extended ? 40 : 24)), width,
                                              Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }
    m_objects[record.UInt(8)] = object;
}

void Player::Select(std::uint32_t handle)
{
    const auto found = m_objects.find(handle);
    const GraphicsObject object = handle & kStockObject      ? StockObject(handle & ~kStockObject)
                                  : found != m_objects.end() ? found->second
                                                             : GraphicsObject{};
    // An unknown handle leaves the painter as it was; without this return the empty placeholder
    // object would clear the brush.
    if (!(handle & kStockObject) && found == m_objects.end())
        return;
    if (object.isPen)
        m_painter.setPen(object.pen);
    else
        m_painter.setBrush(object.brush);
}

void Player::DrawPoly(const EmfRecord& record)
{
    // Of the types that Play sends here, the 16-bit ones are numbered from 86 up and the 32-bit
    // ones are 3, 4 and 6, so one comparison tells them apart.
    const bool small = record.type >= std::uint32_t(EmfType::Polygon16);
    const QPolygonF polygon = Points(record, 28, record.UInt(24), small);
    if (record.Is(EmfType::Polygon) || record.Is(EmfType::Polygon16)) {
        m_painter.drawPolygon(polygon);
        return;
    }
    QPolygonF line = polygon;
    if (record.Is(EmfType::PolylineTo) || record.Is(EmfType::PolylineTo16))
        line.prepend(m_current);
    m_painter.drawPolyline(line);
    if (!line.isEmpty())
        m_current = line.back();
}

void Player::DrawPolyPoly(const EmfRecord& record)
{
    const bool small = record.Is(EmfType::PolyPolyline16) || record.Is(EmfType::PolyPolygon16);
    const bool filled = record.Is(EmfType::PolyPolygon) || record.Is(EmfType::PolyPolygon16);
    const std::uint32_t polygons = record.UInt(24);
    // The point counts of the polygons start at offset 32, four bytes each, and all points follow
    // them. With two polygons the points start at 40; if the first has 4 points of 16 bits, the
    // second starts at 40 + 4 * 4 = 56.
    std::size_t points = 32 + std::size_t(polygons) * 4;
    QPainterPath path;
    // Filled polygons are gathered in one path and drawn together, so that an inner polygon cuts a
    // hole; drawn one by one, it would be painted over the outer one.
    path.setFillRule(Qt::OddEvenFill);
    for (std::uint32_t i = 0; i < polygons && record.Has(32 + i * 4, 4); ++i) {
        const std::uint32_t count = record.UInt(32 + i * 4);
        const QPolygonF polygon = Points(record, points, count, small);
        if (filled) {
            path.addPolygon(polygon);
            // addPolygon leaves the outline open; closing it lets the pen draw the last edge too.
            path.closeSubpath();
        } else {
            m_painter.drawPolyline(polygon);
        }
        points += std::size_t(count) * (small ? 4 : 8);
    }
    if (filled)
        m_painter.drawPath(path);
}

void Player::Play(const EmfRecord& record)
{
    if (ApplyStateRecord(m_state, record))
        return;
    // A negative scale can swap the corners, hence normalized.
    const auto box = [&] { return QRectF(At(record, 8, false), At(record, 16, false)).normalized(); };
    switch (EmfType(record.type)) {
    case EmfType::CreatePen:
    case EmfType::ExtCreatePen:
    case EmfType::CreateBrushIndirect:
        Create(record);
        break;
    case EmfType::SelectObject:
        Select(record.UInt(8));
        break;
    case EmfType::DeleteObject:
        // The painter keeps its own copy of a selected pen or brush, so deleting the object does
        // not change what is drawn next.
        m_objects.erase(record.UInt(8));
        break;
    case EmfType::MoveToEx:
        m_current = At(record, 8, false);
        break;
    case EmfType::LineTo: {
        const QPointF to = At(record, 8, false);
        m_painter.drawLine(m_current, to);
        m_current = to;
        break;
    }
    case EmfType::Rectangle:
        m_painter.drawRect(box());
        break;
    case EmfType::Ellipse:
        m_painter.drawEllipse(box());
        break;
    case EmfType::Polygon:
    case EmfType::Polyline:
    case EmfType::PolylineTo:
    case EmfType::Polygon16:
    case EmfType::Polyline16:
    case EmfType::PolylineTo16:
        DrawPoly(record);
        break;
    case EmfType::PolyPolyline:
    case EmfType::PolyPolygon:
    case EmfType::PolyPolyline16:
    case EmfType::PolyPolygon16:
        DrawPolyPoly(record);
        break;
    default:
        break;
    }
}

} // namespace

void PlayMetafile(QPainter& painter, const EmfFile& metafile, const QRectF& target)
{
    // Saved before the Player exists, because its constructor already changes the pen and brush;
    // restore gives the caller its own settings back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Player player(painter, metafile, target);
    for (const EmfRecord& record : metafile.Records())
        player.Play(record);
    painter.restore();
}
