/*
 * Turns the records of a metafile into buttons, each with a command id, polygons and a caption
 * point. ReadClickMap replays the records twice: ReadClickMapRecord collects polygons by pen or
 * brush colour, then ReadCaptionRecord places captions by text colour. The colour links the two
 * passes, so the buttons must exist before the captions are read. Both passes let ApplyStateRecord
 * keep the mapping mode, extents and world transform in the shared EmfReadState, and
 * TransformPoint converts coordinates with the values in force at that record.
 */
#include "ClickMap.h"

#include <array>

namespace {

// Mapping modes of the format.
constexpr int kMapText = 1;
constexpr int kMapLoMetric = 2;
constexpr int kMapHiMetric = 3;
constexpr int kMapLoEnglish = 4;
constexpr int kMapHiEnglish = 5;
constexpr int kMapTwips = 6;
constexpr int kMapIsotropic = 7;
constexpr int kMapAnisotropic = 8;

// Modes of EMR_MODIFYWORLDTRANSFORM.
constexpr std::uint32_t kWorldIdentity = 1;
constexpr std::uint32_t kWorldLeftMultiply = 2;
constexpr std::uint32_t kWorldRightMultiply = 3;

/// Millimetres per logical unit of the metric and English modes.
void SetMapModeScales(EmfReadState& state, int mode)
{
    // Millimetres per unit times pixels per millimetre gives pixels per unit: 0.1 mm at 4 pixels
    // per mm is a scale of 0.4.
    const auto scale = [&state](double mmPerUnit, double sign) {
        state.scaleX = float(mmPerUnit * state.pixelsPerMmX);
        state.scaleY = float(sign * mmPerUnit * state.pixelsPerMmY);
    };
    switch (mode) {
    case kMapText:
        state.scaleX = state.scaleY = 1.0f;
        break;
    case kMapLoMetric:
        scale(0.1, 1.0);
        break;
    case kMapHiMetric:
        scale(0.01, 1.0);
        break;
    case kMapLoEnglish:
        // 0.254 mm is a hundredth of an inch.
        scale(0.254, 1.0);
        break;
    case kMapHiEnglish:
        scale(0.0254, 1.0);
        break;
    case kMapTwips:
        // A twip is 1/1440 inch, about 0.0176 mm.
        scale(25.4 / 1440.0, -1.0);
        break;
    default:
        break; // isotropic and anisotropic wait for the viewport extent
    }
}

EmfTransform TransformAt(const EmfRecord& record, std::size_t offset)
{
    return {record.Float(offset),      record.Float(offset + 4),  record.Float(offset + 8),
            record.Float(offset + 12), record.Float(offset + 16), record.Float(offset + 20)};
}

/// a × b, as the format composes transforms (a applied first).
EmfTransform Multiply(const EmfTransform& a, const EmfTransform& b)
{
    // Moving by 10 and then doubling gives eDx = 10 * 2 = 20, so x = 1 ends at 1 * 2 + 20 = 22,
    // the same as (1 + 10) * 2.
    return {a.eM11 * b.eM11 + a.eM12 * b.eM21,       a.eM11 * b.eM12 + a.eM12 * b.eM22,
            a.eM21 * b.eM11 + a.eM22 * b.eM21,       a.eM21 * b.eM12 + a.eM22 * b.eM22,
            a.eDx * b.eM11 + a.eDy * b.eM21 + b.eDx, a.eDx * b.eM12 + a.eDy * b.eM22 + b.eDy};
}

void SetViewportExtent(EmfReadState& state, const EmfRecord& record)
{
    state.viewportCx = record.Int(8);
    state.viewportCy = record.Int(12);
    // The other modes have their scales from SetMapModeScales, so for them the extent is only
    // stored.
    if (state.mappingMode != kMapIsotropic && state.mappingMode != kMapAnisotropic)
        return;
    // The window extent must be known by now, since the scale is not recomputed when it changes.
    // Window 1000 and viewport 500 give 0.5; a window extent of zero or less, such as the -1 from
    // Reset, keeps the former scale.
    if (state.windowCx > 0)
        state.scaleX = float(state.viewportCx) / float(state.windowCx);
    if (state.windowCy > 0)
        state.scaleY = float(state.viewportCy) / float(state.windowCy);
}

void ModifyWorld(EmfReadState& state, const EmfRecord& record)
{
    const EmfTransform given = TransformAt(record, 8);
    switch (record.UInt(32)) {
    case kWorldIdentity:
        state.world = {};
        break;
    case kWorldLeftMultiply:
        // The product is not commutative: here the given transform acts before the current one, in
        // the right multiply after it.
        state.world = Multiply(given, state.world);
        break;
    case kWorldRightMultiply:
        state.world = Multiply(state.world, given);
        break;
    default:
        break;
    }
}

/// The colour that a pen or brush record creates, if the record is one.
bool CreatedColour(const EmfRecord& record, std::uint32_t& colour)
{
    // The colour sits at a different offset in each kind of record; when the result is false,
    // `colour` is left untouched.
    if (record.Is(EmfType::CreatePen))
        colour = record.UInt(24);
    else if (record.Is(EmfType::CreateBrushIndirect))
        colour = record.UInt(16);
    else if (record.Is(EmfType::ExtCreatePen))
        colour = record.UInt(40);
    else
        return false;
    return true;
}

/// Whether `count` items of `step` bytes from `offset` lie within the record.
bool Fits(const EmfRecord& record, std::size_t offset, std::uint64_t count, std::size_t step)
{
    // The offset is tested first so that the subtraction cannot wrap, and dividing the room avoids
    // an overflowing count * step. A record of 60 bytes has room for (60 - 28) / 8 = 4 points of 8
    // bytes from offset 28.
    return offset <= record.bytes.size() && count <= (record.bytes.size() - offset) / step;
}

/// A polygon of `count` points from `offset`, 32-bit or 16-bit coordinates; the caller has checked
/// that they lie within the record.
emfpoly PointsAt(const EmfReadState& state, const EmfRecord& record, std::size_t offset, std::uint32_t count,
                 bool small)
{
    emfpoly polygon;
    const std::size_t step = small ? 4 : 8;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The third 16-bit point from offset 28 starts at 28 + 2 * 4 = 36.
        const std::size_t at = offset + i * step;
        const float x = small ? float(record.Short(at)) : float(record.Int(at));
        const float y = small ? float(record.Short(at + 2)) : float(record.Int(at + 4));
        // Points are stored already transformed, so later state records do not move them.
        polygon.push_back(TransformPoint(state, x, y));
    }
    return polygon;
}

/// The record's polygons; a record whose counts claim more than it holds adds none.
void AddPolygons(const EmfReadState& state, const EmfRecord& record, emfbutton& button)
{
    constexpr std::size_t kCount = 24;  // the number of points, or of polygons
    constexpr std::size_t kPoints = 28; // the points of a single polygon
    constexpr std::size_t kCounts = 32; // the point counts of a poly-polygon
    const auto add = [&button](emfpoly polygon) {
        button.polygons.push_back(std::make_unique<emfpoly>(std::move(polygon)));
    };
    const bool small = record.Is(EmfType::Polygon16) || record.Is(EmfType::Polyline16) ||
                       record.Is(EmfType::PolylineTo16) || record.Is(EmfType::PolyPolyline16) ||
                       record.Is(EmfType::PolyPolygon16);
    const std::size_t step = small ? 4 : 8;
    switch (EmfType(record.type)) {
    case EmfType::Polygon:
    case EmfType::Polyline:
    case EmfType::PolylineTo:
    case EmfType::Polygon16:
    case EmfType::Polyline16:
    case EmfType::PolylineTo16:
        if (const std::uint32_t count = record.UInt(kCount); Fits(record, kPoints, count, step))
            add(PointsAt(state, record, kPoints, count, small));
        break;
    case EmfType::PolyPolyline:
    case EmfType::PolyPolygon:
    case EmfType::PolyPolyline16:
    case EmfType::PolyPolygon16: {
        const std::uint32_t polygons = record.UInt(kCount);
        if (!Fits(record, kCounts, polygons, 4))
            break;
        const std::size_t points = kCounts + std::size_t(polygons) * 4;
        // 64 bits keep the sum from wrapping: two counts of 2147483648 would add up to 0 in 32
        // bits and pass the check below.
        std::uint64_t total = 0;
        for (std::uint32_t i = 0; i < polygons; ++i)
            total += record.UInt(kCounts + std::size_t(i) * 4);
        if (!Fits(record, points, total, step))
            break;
        // With two 16-bit polygons of 3 and 4 points, the points start at 32 + 2 * 4 = 40 and the
        // second polygon at 40 + 3 * 4 = 52.
        std::size_t at = points;
        for (std::uint32_t i = 0; i < polygons; ++i) {
            const std::uint32_t count = record.UInt(kCounts + std::size_t(i) * 4);
            add(PointsAt(state, record, at, count, small));
            at += std::size_t(count) * step;
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

// Leaves `buttons` and the pixels per millimetre alone, so the second pass still finds the buttons
// of the first. -1 stands for a value not set yet.
void EmfReadState::Reset()
{
    colourIndex = -1;
    mappingMode = -1;
    scaleX = scaleY = 1.0f;
    windowCx = windowCy = viewportCx = viewportCy = -1;
    world = {};
}

// The index is the value of the only non-zero colour byte, whichever of the three it is: 0x002A00
// gives 42. Black and mixed colours such as 0x010001 give -1, so a valid index lies between 1 and
// 255.
int ColourIndex(std::uint32_t colour)
{
    const std::array<std::uint32_t, 3> bytes = {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
    int index = -1;
    int set = 0;
    for (const std::uint32_t value : bytes) {
        if (value != 0) {
            index = int(value);
            ++set;
        }
    }
    return set == 1 ? index : -1;
}

EmfPoint TransformPoint(const EmfReadState& state, float x, float y)
{
    const EmfTransform& w = state.world;
    const float tx = x * w.eM11 + y * w.eM21 + w.eDx;
    const float ty = x * w.eM12 + y * w.eM22 + w.eDy;
    return {tx * state.scaleX, ty * state.scaleY};
}

bool ApplyStateRecord(EmfReadState& state, const EmfRecord& record)
{
    switch (EmfType(record.type)) {
    case EmfType::SetWindowExtEx:
        state.windowCx = record.Int(8);
        state.windowCy = record.Int(12);
        return true;
    case EmfType::SetViewportExtEx:
        SetViewportExtent(state, record);
        return true;
    case EmfType::SetMapMode:
        state.mappingMode = record.Int(8);
        SetMapModeScales(state, state.mappingMode);
        return true;
    case EmfType::SetWorldTransform:
        state.world = TransformAt(record, 8);
        return true;
    case EmfType::ModifyWorldTransform:
        ModifyWorld(state, record);
        return true;
    default:
        return false;
    }
}

// The pointer leads to the object that the unique_ptr owns, so it stays valid when the vector
// grows. Null when no button has the id.
emfbutton* FindButton(const std::vector<std::unique_ptr<emfbutton>>& buttons, int commandId)
{
    for (const auto& button : buttons)
        if (button->commandId == commandId)
            return button.get();
    return nullptr;
}

int ReadClickMapRecord(EmfReadState& state, const EmfRecord& record)
{
    // State records are applied first, so the state stays current even without a button list.
    if (ApplyStateRecord(state, record) || !state.buttons)
        return 1;
    // The index holds until the next pen or brush is created; one whose colour has no index stops
    // the collecting.
    if (std::uint32_t colour = 0; CreatedColour(record, colour))
        state.colourIndex = ColourIndex(colour);
    if (state.colourIndex < 0 || state.colourIndex > 255)
        return 1;
    const int commandId = kFirstButtonCommand + state.colourIndex;
    emfbutton* button = FindButton(*state.buttons, commandId);
    if (!button) {
        // The record that creates the pen or brush already gets here, so a button may exist
        // without polygons.
        state.buttons->push_back(std::make_unique<emfbutton>());
        button = state.buttons->back().get();
        button->commandId = commandId;
    }
    AddPolygons(state, record, *button);
    return 1;
}

int ReadCaptionRecord(EmfReadState& state, const EmfRecord& record)
{
    if (ApplyStateRecord(state, record) || !state.buttons)
        return 1;
    if (record.Is(EmfType::SetTextColor))
        state.colourIndex = ColourIndex(record.UInt(8));
    if (state.colourIndex < 0)
        return 1;
    // No button is created here: a text whose colour matches no button is skipped. Of several
    // texts in one colour, the last sets the anchor.
    emfbutton* button = FindButton(*state.buttons, kFirstButtonCommand + state.colourIndex);
    if (button && (record.Is(EmfType::ExtTextOutA) || record.Is(EmfType::ExtTextOutW)))
        button->captionAnchor = TransformPoint(state, float(record.Int(36)), float(record.Int(40)));
    return 1;
}

void ReadClickMap(EmfReadState& state, const EmfFile& clickMap)
{
    for (const auto pass : {&ReadClickMapRecord, &ReadCaptionRecord}) {
        // Each pass replays the state records itself; without the reset the second would start
        // with the first one's final scale, transform and colour.
        state.Reset();
        for (const EmfRecord& record : clickMap.Records())
            pass(state, record);
    }
}
