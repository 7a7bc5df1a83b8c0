/*
 * Writes metafiles in memory with EmfWriter, parses the bytes with EmfFile and checks what is made
 * of them: buttons of a click map, the placing of a frame in a window, and painted pixels. The
 * click map tests go through Read, which gives the reader an empty button vector and returns it
 * filled. The geometry tests mostly work on bare numbers, and the player tests paint into a small
 * image whose size sets the scale.
 */
#include "metafile/EmfPlayer.h"
#include "metafile/EmfWriter.h"
#include "metafile/MetafileGeometry.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Points = std::vector<std::pair<int, int>>;
// Many expected numbers hang on these corners: the middle is (200, 200), and the third point,
// (300, 300), is the one used to check scaling.
const Points kSquare = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};

/// A colour 0x00BBGGRR from its red, green and blue bytes.
constexpr std::uint32_t Rgb(int r, int g, int b)
{
    // Rgb(5, 0, 5) gives 0x00050005. Each part must lie in 0 to 255, as a larger one would spill
    // into the next byte.
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16;
}

// The buttons read from a file together with the state the reader worked on. Tests should look at
// buttons, not at the pointer in the state: that was set to the vector inside Read, and a move of
// the struct wouldn't update it.
struct ReadMap
{
    std::vector<std::unique_ptr<emfbutton>> buttons;
    EmfReadState state;
};

ReadMap Read(EmfWriter& writer)
{
    ReadMap map;
    // Must come before ReadClickMap, which puts its buttons where this pointer leads.
    map.state.buttons = &map.buttons;
    const auto file = EmfFile::FromBytes(writer.Finish());
    // ASSERT_TRUE can't be used in a function that returns a value, so the failure is noted here
    // and the if keeps the empty optional from being dereferenced. The caller then gets a map
    // without buttons.
    EXPECT_TRUE(file);
    if (file)
        ReadClickMap(map.state, *file);
    return map;
}

// A pure colour has just one channel above zero, and that channel's value selects the command:
// blue 5 gives 1305, green 9 gives 1309.
TEST(ClickMap, APureColourNamesItsButtonAndAMixedOneNone)
{
    EmfWriter writer(1200, 800);
    writer.SetBrush(Rgb(0, 0, 5));
    writer.Polygon(kSquare);
    // Red and blue together are a mixed colour. The triangle neither makes a button nor joins the
    // square's, whose polygon count stays 1.
    writer.SetBrush(Rgb(5, 0, 5));
    writer.Polygon({{500, 100}, {600, 100}, {600, 200}});
    writer.SetPen(Rgb(0, 9, 0), 1); // created, never drawn with: a button without polygons
    ReadMap map = Read(writer);
    // Asserted, not expected, because the lines below index into the vector.
    ASSERT_EQ(map.buttons.size(), 2u);
    EXPECT_EQ(map.buttons[0]->commandId, 1305);
    EXPECT_EQ(map.buttons[0]->polygons.size(), 1u);
    EXPECT_EQ(map.buttons[1]->commandId, 1309);
    EXPECT_TRUE(map.buttons[1]->polygons.empty());
    EXPECT_TRUE(IsPointInButton(*map.buttons[0], {200, 200}));
    EXPECT_FALSE(IsPointInButton(*map.buttons[0], {550, 150}));
}

TEST(ClickMap, TheLastTextInAButtonsColourIsItsAnchorAndOtherTextsAreIgnored)
{
    EmfWriter writer(1200, 800);
    writer.SetBrush(Rgb(7, 0, 0));
    writer.Polygon(kSquare);
    writer.SetTextColor(Rgb(7, 0, 0));
    writer.Text(10, 20, u"x");
    // Same colour as the text before, so this position replaces (10, 20) as the anchor.
    writer.Text(400, 250, u"y");
    // No shape has this colour, and text alone creates no button: the count below stays at 1.
    writer.SetTextColor(Rgb(0, 0, 40));
    writer.Text(900, 700, u"z");
    ReadMap map = Read(writer);
    ASSERT_EQ(map.buttons.size(), 1u);
    EXPECT_FLOAT_EQ(map.buttons[0]->captionAnchor.x, 400.0f);
    EXPECT_FLOAT_EQ(map.buttons[0]->captionAnchor.y, 250.0f);
}

TEST(ClickMap, APolyPolygonGivesOnePolygonPerCount)
{
    EmfWriter writer(1200, 800);
    writer.SetBrush(Rgb(2, 0, 0));
    // One record with two outlines of four and three points; they must arrive as separate polygons
    // in the same order.
    writer.PolyPolygon({kSquare, {{500, 100}, {600, 100}, {600, 200}}});
    ReadMap map = Read(writer);
    ASSERT_EQ(map.buttons.size(), 1u);
    ASSERT_EQ(map.buttons[0]->polygons.size(), 2u);
    EXPECT_EQ(map.buttons[0]->polygons[0]->size(), 4u);
    EXPECT_EQ(map.buttons[0]->polygons[1]->size(), 3u);
}

// The shapes are written soundly, then the counts are overwritten in the raw bytes, since the
// writer itself derives them from the points it is given. Only the last triangle, left untouched,
// may show up in the button.
TEST(ClickMap, ARecordWhoseCountsRunPastItsEndAddsNothing)
{
    // Three shapes whose counts are then made to claim more than their records hold, and a sound one.
    EmfWriter writer(1200, 800);
    writer.SetBrush(Rgb(2, 0, 0));
    writer.Polygon(kSquare);
    writer.PolyPolygon({kSquare, {{500, 100}, {600, 100}, {600, 200}}});
    writer.PolyPolygon({kSquare, {{500, 100}, {600, 100}, {600, 200}}});
    writer.Polygon({{700, 100}, {800, 100}, {800, 200}});
    std::vector<std::uint8_t> bytes = writer.Finish();
    const auto written = EmfFile::FromBytes(bytes);
    ASSERT_TRUE(written);
    struct Poke
    {
        std::size_t offset; ///< in the record
        std::uint32_t value;
    };
    // Both record types start with type, size and a bounds rectangle, 4 + 4 + 16 bytes, so offset
    // 24 is the point count of a polygon but the number of polygons in a poly-polygon. There the
    // total follows at 28 and the single counts from 32, which puts the second one at 36. The
    // billion is chosen well: 0x40000000 counts of four bytes make 2^32, which is 0 in 32-bit
    // arithmetic.
    const Poke pokes[] = {
        {24, 5},          // the square claims a fifth point
        {24, 0x40000000}, // the first poly-polygon claims a billion polygons
        {36, 4},          // the second one's triangle claims a fourth point
    };
    std::size_t poked = 0;
    // NOLINTBEGIN(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    for (const EmfRecord& record : written->Records()) {
        // Matches pokes to shapes in order of writing and passes over brush and other records. At
        // the fourth shape poked is already 3, so it stays sound.
        if (poked == std::size(pokes) || !(record.Is(EmfType::Polygon) || record.Is(EmfType::PolyPolygon)))
            continue;
        // The distance is measured in the buffer of the parsed file and applied to bytes, which
        // has the same layout.
        const auto at = std::size_t(record.bytes.data() - written->Bytes().data()) + pokes[poked].offset;
        // Metafile numbers are little-endian, so the lowest byte goes first.
        for (std::size_t i = 0; i < 4; ++i)
            bytes[at + i] = std::uint8_t(pokes[poked].value >> (8 * i));
        ++poked;
    }
    // NOLINTEND(bugprone-unchecked-optional-access)
    const auto file = EmfFile::FromBytes(bytes);
    ASSERT_TRUE(file);
    ReadMap map;
    map.state.buttons = &map.buttons;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    ReadClickMap(map.state, *file);
    ASSERT_EQ(map.buttons.size(), 1u);
    // One polygon also means that the sound square in front of the bad triangle was dropped: a
    // poly-polygon counts as a whole or not at all.
    ASSERT_EQ(map.buttons[0]->polygons.size(), 1u);
    EXPECT_EQ(map.buttons[0]->polygons[0]->size(), 3u);
    EXPECT_FLOAT_EQ((*map.buttons[0]->polygons[0])[0].x, 700.0f);
}

TEST(ClickMap, TheAnisotropicModeScalesByViewportOverWindow)
{
    EmfWriter writer(1200, 800);
    // Mode 8 is MM_ANISOTROPIC, where each axis has its own scale. It is set before the extents,
    // which Windows ignores under the fixed modes.
    writer.SetMapMode(8);
    writer.SetWindowExtent(1000, 500);
    writer.SetViewportExtent(2000, 1000);
    writer.SetBrush(Rgb(3, 0, 0));
    writer.Polygon(kSquare);
    ReadMap map = Read(writer);
    ASSERT_EQ(map.buttons.size(), 1u);
    const emfpoly& square = *map.buttons[0]->polygons[0];
    // Both axes scale by 2, as 2000 / 1000 and 1000 / 500, so the corner (300, 300) lands on (600,
    // 600).
    EXPECT_FLOAT_EQ(square[2].x, 600.0f);
    EXPECT_FLOAT_EQ(square[2].y, 600.0f);
}

TEST(MetafileGeometry, TheFrameFillsTheWidthOrTheHeightAndKeepsItsAspect)
{
    const EmfFrame frame{0, 0, 1200, 800};
    // The width decides: 600 / 1200 is 0.5, and 800 * 0.5 = 400 fits into the height.
    EXPECT_EQ(FitFrameIntoRect(QRect(0, 0, 600, 1000), frame), QRect(0, 0, 600, 400));
    // The full width would need a height of 1000, so the height decides: 500 / 800 is 0.625, and
    // 1200 * 0.625 = 750.
    EXPECT_EQ(FitFrameIntoRect(QRect(0, 0, 1500, 500), frame), QRect(0, 0, 750, 500));
    // A frame without extent has no aspect to keep and gets the whole rectangle.
    EXPECT_EQ(FitFrameIntoRect(QRect(0, 0, 50, 50), EmfFrame{}), QRect(0, 0, 50, 50));
    // A margin of 100 units before the frame moves the frame right and down in proportion.
    EXPECT_EQ(FitFrameIntoRect(QRect(0, 0, 1300, 2000), EmfFrame{100, 100, 1200, 800}),
              QRect(100, 100, 1200, 800));
}

TEST(MetafileGeometry, ADamagedFrameStaysWithinTheWindow)
{
    const QRect client(0, 0, 160, 120);
    const EmfFrame frames[] = {
        {-5, 0, 10, 10},      // left of its origin
        {0, -1e30f, 10, 10},  // far above it
        {0, 0, 1e30f, 1e-4f}, // a line of a picture
        {0, 0, 1e-4f, 1e30f}, // a column of one
        {1e30f, 0, 1e30f, 1}, // its origin at the end of the range
    };
    for (const EmfFrame& frame : frames) {
        SCOPED_TRACE(testing::Message()
                     << frame.x << " " << frame.y << " " << frame.width << " " << frame.height);
        const QRect placed = FitFrameIntoRect(client, frame);
        EXPECT_GE(placed.left(), client.left());
        EXPECT_GE(placed.top(), client.top());
        // The edge is left plus width, because QRect::right() is one less than that.
        EXPECT_LE(placed.left() + placed.width(), client.left() + client.width());
        EXPECT_LE(placed.top() + placed.height(), client.top() + client.height());
    }
}

TEST(MetafileGeometry, MappingToTheClickMapAndBackIsTheSamePoint)
{
    const EmfFrame frame{0, 0, 1200, 800};
    const QRect placed(10, 20, 600, 400);
    // From the corner of the placed picture it is 300 right and 200 down; at 1200 / 600 = 2 units
    // a pixel this gives (600, 400). A missing result becomes the origin and fails the comparison.
    const EmfPoint there = MapFromClient(frame, QPoint(310, 220), placed).value_or(EmfPoint{});
    EXPECT_FLOAT_EQ(there.x, 600.0f);
    EXPECT_FLOAT_EQ(there.y, 400.0f);
    const EmfPoint back = MapToClient(frame, there, placed);
    EXPECT_FLOAT_EQ(back.x, 310.0f);
    EXPECT_FLOAT_EQ(back.y, 220.0f);
    // A picture placed with no width can't be divided by, so there is no point to return.
    EXPECT_FALSE(MapFromClient(frame, QPoint(1, 1), QRect(0, 0, 0, 10)));
}

TEST(MetafileGeometry, TheWrittenFrameCoversThePicture)
{
    EmfWriter writer(1200, 800);
    const auto file = EmfFile::FromBytes(writer.Finish());
    ASSERT_TRUE(file);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    const EmfFrame frame = GetMetafileFrame(*file);
    EXPECT_FLOAT_EQ(frame.width, 1200.0f);
    EXPECT_FLOAT_EQ(frame.height, 800.0f);
    // Type 1 with a size of 8 bytes: a header record that ends after its own type and size is
    // refused.
    EXPECT_FALSE(EmfFile::FromBytes({1, 0, 0, 0, 8, 0, 0, 0}));
}

TEST(EmfPlayer, APenWiderThanThePictureCoversAllOfIt)
{
    EmfWriter writer(1200, 800);
    // 1 << 30 units against a picture of 1200 by 800: the line through the middle must still reach
    // the top and bottom rows, 0 and 39.
    writer.SetPen(Rgb(40, 200, 40), 1 << 30);
    writer.Polyline({{0, 400}, {1200, 400}});
    const auto file = EmfFile::FromBytes(writer.Finish());
    ASSERT_TRUE(file);
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    PlayMetafile(painter, *file, QRectF(0, 0, 60, 40));
    painter.end();
    EXPECT_EQ(image.pixelColor(30, 0), QColor(40, 200, 40));
    EXPECT_EQ(image.pixelColor(30, 39), QColor(40, 200, 40));
}

TEST(EmfPlayer, FillsShapesWithTheirBrushWithinTheTarget)
{
    EmfWriter writer(1200, 800);
    writer.SetPen(0, 0);
    writer.SetBrush(Rgb(200, 40, 40));
    writer.Polygon(kSquare);
    writer.SetBrush(Rgb(40, 40, 200));
    writer.Ellipse(600, 400, 1000, 800);
    const auto file = EmfFile::FromBytes(writer.Finish());
    ASSERT_TRUE(file);
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    PlayMetafile(painter, *file, QRectF(0, 0, 600, 400));
    painter.end();
    EXPECT_EQ(image.pixelColor(100, 100), QColor(200, 40, 40)); // the square's middle at half scale
    EXPECT_EQ(image.pixelColor(400, 300), QColor(40, 40, 200)); // the ellipse's centre
    // Pixel (20, 20) is (40, 40) in the picture, outside both shapes, so the background must show.
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
}

} // namespace
