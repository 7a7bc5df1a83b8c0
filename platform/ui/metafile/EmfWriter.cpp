/*
 * Builds an enhanced metafile in memory. The setting and drawing calls each assemble one or more
 * Records, which Add completes and appends to one byte buffer in call order, while Bound widens
 * the picture's bounds. Finish appends the end record and puts the header in front, since its
 * sizes, counts and bounds are known only then. Call it once, last: it adds to the same buffer,
 * and anything appended later would follow the end record.
 */
#include "EmfWriter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kMapText = 1;
constexpr std::uint32_t kTransparent = 1; // background mode
constexpr std::uint32_t kPenSolid = 0;
constexpr std::uint32_t kPenNull = 5;
constexpr std::uint32_t kBrushSolid = 0;
constexpr std::uint32_t kBrushNull = 1;

} // namespace

/// One record being built: its type, then its fields as 32-bit words.
class EmfWriter::Record
{
public:
    // The second word holds the place of the record's size, which Bytes fills in.
    explicit Record(EmfType type) { Word(std::uint32_t(type)).Word(0); }

    Record& Word(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(std::uint8_t(value >> (8 * i)));
        return *this;
    }
    Record& Int(std::int32_t value) { return Word(std::uint32_t(value)); }
    Record& Rect(int left, int top, int right, int bottom)
    {
        return Int(left).Int(top).Int(right).Int(bottom);
    }

    // Pads the record to a multiple of 4 and writes its size at offset 4. A text of 3 characters
    // takes 76 + 6 = 82 bytes and becomes 84. Calling it again changes nothing.
    const std::vector<std::uint8_t>& Bytes()
    {
        while (m_bytes.size() % 4 != 0)
            m_bytes.push_back(0);
        const auto size = std::uint32_t(m_bytes.size());
        for (int i = 0; i < 4; ++i)
            m_bytes[4 + i] = std::uint8_t(size >> (8 * i));
        return m_bytes;
    }
    void Byte(std::uint8_t value) { m_bytes.push_back(value); }

private:
    std::vector<std::uint8_t> m_bytes;
};

EmfWriter::EmfWriter(int width, int height, double pixelsPerMm)
    : m_width(width), m_height(height), m_pixelsPerMm(pixelsPerMm)
{
    Add(Record(EmfType::SetMapMode).Word(kMapText));
    Add(Record(EmfType::SetBkMode).Word(kTransparent));
}

void EmfWriter::Add(const Record& record)
{
    // Bytes changes the record, so it works on a copy.
    Record copy = record;
    const auto& bytes = copy.Bytes();
    m_records.insert(m_records.end(), bytes.begin(), bytes.end());
    ++m_recordCount;
}

// Creates an object under a new handle, selects it and then deletes the one it replaces, in that
// order, so that the old object is no longer selected when it goes. Handles are not reused; they
// start at 1, which leaves 0 in `current` to mean that there is no earlier object.
void EmfWriter::SelectNew(std::uint32_t type, const std::vector<std::uint32_t>& fields,
                          std::uint32_t& current)
{
    const std::uint32_t handle = m_nextHandle++;
    Record create{EmfType(type)};
    create.Word(handle);
    for (const std::uint32_t field : fields)
        create.Word(field);
    Add(create);
    Add(Record(EmfType::SelectObject).Word(handle));
    if (current != 0)
        Add(Record(EmfType::DeleteObject).Word(current));
    current = handle;
}

void EmfWriter::SetPen(std::uint32_t colour, int width)
{
    // A width of 0 or less gives the null pen, so shapes get no outline.
    const std::uint32_t style = width > 0 ? kPenSolid : kPenNull;
    SelectNew(std::uint32_t(EmfType::CreatePen), {style, std::uint32_t(width), 0, colour}, m_pen);
}

void EmfWriter::SetBrush(std::uint32_t colour, bool filled)
{
    SelectNew(std::uint32_t(EmfType::CreateBrushIndirect), {filled ? kBrushSolid : kBrushNull, colour, 0},
              m_brush);
}

void EmfWriter::SetTextColor(std::uint32_t colour)
{
    Add(Record(EmfType::SetTextColor).Word(colour));
}

void EmfWriter::Bound(int x, int y)
{
    // Right starts below left, which marks the bounds as empty; the first point replaces them.
    // Points (5, 7) and (2, 9) give left 2, top 7, right 5, bottom 9.
    if (m_right < m_left) {
        m_left = m_right = x;
        m_top = m_bottom = y;
        return;
    }
    m_left = std::min(m_left, x);
    m_right = std::max(m_right, x);
    m_top = std::min(m_top, y);
    m_bottom = std::max(m_bottom, y);
}

void EmfWriter::Polygon(const std::vector<std::pair<int, int>>& points)
{
    Record record(EmfType::Polygon);
    record.Rect(0, 0, 0, 0).Word(std::uint32_t(points.size()));
    for (const auto& [x, y] : points) {
        record.Int(x).Int(y);
        Bound(x, y);
    }
    Add(record);
}

void EmfWriter::SetMapMode(std::uint32_t mode)
{
    Add(Record(EmfType::SetMapMode).Word(mode));
}

void EmfWriter::SetWindowExtent(int cx, int cy)
{
    Add(Record(EmfType::SetWindowExtEx).Int(cx).Int(cy));
}

void EmfWriter::SetViewportExtent(int cx, int cy)
{
    Add(Record(EmfType::SetViewportExtEx).Int(cx).Int(cy));
}

void EmfWriter::PolyPolygon(const std::vector<std::vector<std::pair<int, int>>>& polygons)
{
    Record record(EmfType::PolyPolygon);
    std::uint32_t total = 0;
    // The total stands before the counts and points in the record, so it is summed first.
    for (const auto& polygon : polygons)
        total += std::uint32_t(polygon.size());
    record.Rect(0, 0, 0, 0).Word(std::uint32_t(polygons.size())).Word(total);
    for (const auto& polygon : polygons)
        record.Word(std::uint32_t(polygon.size()));
    for (const auto& polygon : polygons) {
        for (const auto& [x, y] : polygon) {
            record.Int(x).Int(y);
            Bound(x, y);
        }
    }
    Add(record);
}

void EmfWriter::Polyline(const std::vector<std::pair<int, int>>& points)
{
    Record record(EmfType::Polyline);
    record.Rect(0, 0, 0, 0).Word(std::uint32_t(points.size()));
    for (const auto& [x, y] : points) {
        record.Int(x).Int(y);
        Bound(x, y);
    }
    Add(record);
}

void EmfWriter::Ellipse(int left, int top, int right, int bottom)
{
    Add(Record(EmfType::Ellipse).Rect(left, top, right, bottom));
    Bound(left, top);
    Bound(right, bottom);
}

void EmfWriter::Rectangle(int left, int top, int right, int bottom)
{
    Add(Record(EmfType::Rectangle).Rect(left, top, right, bottom));
    Bound(left, top);
    Bound(right, bottom);
}

void EmfWriter::Text(int x, int y, const std::u16string& text)
{
    // EMR_EXTTEXTOUTW: bounds, graphics mode, scales, then the text record with its string behind it.
    constexpr std::uint32_t kTextRecordLength = 76;
    Record record(EmfType::ExtTextOutW);
    record.Rect(0, 0, -1, -1).Word(1).Word(0).Word(0);
    // The length counts UTF-16 units, and the string's offset is measured from the start of the
    // record, whose fixed part is 76 bytes long.
    record.Int(x).Int(y).Word(std::uint32_t(text.size())).Word(kTextRecordLength).Word(0);
    record.Rect(0, 0, -1, -1).Word(0);
    for (const char16_t c : text) {
        // Low byte first. An odd number of units leaves two bytes over, which Bytes pads.
        record.Byte(std::uint8_t(c & 0xFF));
        record.Byte(std::uint8_t(c >> 8));
    }
    Add(record);
}

std::vector<std::uint8_t> EmfWriter::Finish()
{
    Record end(EmfType::Eof);
    // The last word repeats this record's own length: 8 bytes of type and size plus three words
    // make 20.
    end.Word(0).Word(0).Word(20);
    Add(end);

    // The frame in 0.01 mm covers the whole picture, 0 to width and 0 to height units.
    const int millimetresX = int(std::lround(m_width / m_pixelsPerMm));
    const int millimetresY = int(std::lround(m_height / m_pixelsPerMm));
    Record header(EmfType::Header);
    header.Rect(m_left, m_top, m_right, m_bottom);
    // At 4 pixels per millimetre a width of 800 gives a device of 200 mm and a frame of 20000,
    // which GetMetafileFrame turns back into 800 / 200 * 20000 / 100 = 800 pixels.
    header.Rect(0, 0, int(std::lround(m_width * 100 / m_pixelsPerMm)),
                int(std::lround(m_height * 100 / m_pixelsPerMm)));
    const std::size_t headerLength = 88;
    header.Word(kEmfSignature).Word(0x10000).Word(std::uint32_t(headerLength + m_records.size()));
    // The extra record is the header itself. The next free handle equals the size of the handle
    // table, slot 0 included: after one pen and one brush it is 3.
    header.Word(m_recordCount + 1).Word(m_nextHandle).Word(0).Word(0).Word(0);
    header.Int(m_width).Int(m_height).Int(millimetresX).Int(millimetresY);

    std::vector<std::uint8_t> file = Record(header).Bytes();
    file.insert(file.end(), m_records.begin(), m_records.end());
    return file;
}
