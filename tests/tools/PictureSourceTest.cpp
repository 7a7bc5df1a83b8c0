/*
 * Follows a picture from its text source to two metafiles: the drawing and a click map holding the
 * areas that react to the mouse. The source is parsed first, and the result has either a source or
 * an error text. The click map is read back with the program's own reader, so writer and reader
 * are tested together. A last test generates the pictures in the resources folder again and
 * compares them byte for byte with the stored files.
 */
#include "PictureSource.h"
#include "metafile/ClickMap.h"
#include "metafile/MetafileGeometry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Four shapes, three of them with a button: the wall outline has none, and region 6 has a button
// but no style. Buttons 3 and 4 get a caption, 6 does not, so both outcomes can be checked.
constexpr const char* kRoom = R"(# a room with a person and a lamp
size 1200 800
style wall fill=EEF2F6 line=5B6B7B width=4
style person fill=F5C89A line=5B6B7B width=2
polygon wall : 100,100 1100,100 1100,700 100,700
ellipse person button=3 : 400,400 460,520   # the person
rect wall button=4 : 600,110 700,140        # the lamp
region 6 : 100,100 140,100 140,700 100,700  # the left wall
caption 3 : 470,420
caption 4 : 710,120
)";

std::vector<std::unique_ptr<emfbutton>> ButtonsOf(const std::vector<std::uint8_t>& clickMap)
{
    std::vector<std::unique_ptr<emfbutton>> buttons;
    EmfReadState state;
    // The reader appends to the caller's vector through this pointer, so the vector must outlive
    // the read.
    state.buttons = &buttons;
    const auto file = EmfFile::FromBytes(clickMap);
    // ASSERT_TRUE cannot be used in a function that returns a value, hence the expectation
    // followed by an if.
    EXPECT_TRUE(file);
    if (file)
        ReadClickMap(state, *file);
    return buttons;
}

TEST(PictureSource, TheClickMapHoldsEveryButtonWhereThePictureDrawsIt)
{
    const auto parsed = pictures::ParsePictureSource(kRoom, "room.pic");
    ASSERT_TRUE(parsed.source) << parsed.error;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    const auto buttons = ButtonsOf(pictures::WriteClickMap(*parsed.source));
    ASSERT_EQ(buttons.size(), 3u);
    // A command number is 1300 plus the button number, and the buttons come in the order of their
    // lines in the source.
    EXPECT_EQ(buttons[0]->commandId, 1303);
    EXPECT_EQ(buttons[1]->commandId, 1304);
    EXPECT_EQ(buttons[2]->commandId, 1306);
    EXPECT_TRUE(IsPointInButton(*buttons[0], {430, 460}));  // the person's middle
    // The ellipse has its centre at (430, 460) and half axes 30 and 60. For (402, 402) that gives
    // (28/30)² + (58/60)² = 1.8, and above 1 is outside.
    EXPECT_FALSE(IsPointInButton(*buttons[0], {402, 402})); // outside the ellipse, inside its box
    EXPECT_TRUE(IsPointInButton(*buttons[1], {650, 125}));
    EXPECT_TRUE(IsPointInButton(*buttons[2], {120, 400}));
    EXPECT_FLOAT_EQ(buttons[1]->captionAnchor.x, 710.0f);
    EXPECT_FLOAT_EQ(buttons[1]->captionAnchor.y, 120.0f);
    EXPECT_FLOAT_EQ(buttons[2]->captionAnchor.x, 0.0f); // no caption
}

TEST(PictureSource, ThePictureIsAMetafileOfTheSourcesSize)
{
    const auto parsed = pictures::ParsePictureSource(kRoom, "room.pic");
    ASSERT_TRUE(parsed.source);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): ASSERT_TRUE checks each optional first
    const auto picture = EmfFile::FromBytes(pictures::WritePicture(*parsed.source));
    ASSERT_TRUE(picture);
    // The frame must come out in the units of the source's size line, 1200 by 800.
    const EmfFrame frame = GetMetafileFrame(*picture);
    // NOLINTEND(bugprone-unchecked-optional-access)
    EXPECT_FLOAT_EQ(frame.width, 1200.0f);
    EXPECT_FLOAT_EQ(frame.height, 800.0f);
}

TEST(PictureSource, AnErrorNamesTheFileAndLine)
{
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"size 1200 800\npolygon wall : 1,1 2,2\n", "p.pic:2: no style \"wall\" above this line"},
        {"style a fill=GGHHII\n", "p.pic:1: \"fill=GGHHII\" is no fill=RRGGBB, line=RRGGBB or width=N"},
        {"style a\nrect a : 1,1\n", "p.pic:2: a rectangle or ellipse takes two corners"},
        {"style a\npolygon a button=300 : 1,1 2,2\n", "p.pic:2: a button number lies from 1 to 255"},
        {"circle 1\n", "p.pic:1: unknown line \"circle\""},
        {"style a\npolyline a button=2 : 1,1 2,2\n",
         "p.pic:2: a polyline encloses nothing to click; give the button a polygon or a region"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = pictures::ParsePictureSource(c.text, "p.pic");
        // After an error no partial source may be returned.
        EXPECT_FALSE(parsed.source);
        EXPECT_EQ(parsed.error, c.error);
    }
}

} // namespace

namespace {

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators read raw bytes without skipping white space. A file that cannot be
    // opened gives an empty vector, which then differs from the generated picture.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PagePictures, EachPictureAndClickMapIsWhatItsSourceGives)
{
    const std::filesystem::path folder =
        std::filesystem::path(COOLLOAD_SOURCE_DIR) / "resources" / "pictures";
    int sources = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The folder also holds the generated metafiles, which are compared through their source.
        if (entry.path().extension() != ".pic")
            continue;
        ++sources;
        SCOPED_TRACE(entry.path().filename().string() + " (make pictures writes them anew)");
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto parsed = pictures::ParsePictureSource(text, entry.path().string());
        ASSERT_TRUE(parsed.source) << parsed.error;
        const std::string stem = entry.path().stem().string();
        // NOLINTBEGIN(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
        EXPECT_EQ(FileBytes(folder / (stem + ".emf")), pictures::WritePicture(*parsed.source));
        EXPECT_EQ(FileBytes(folder / (stem + "-Clickmap.emf")), pictures::WriteClickMap(*parsed.source));
        // NOLINTEND(bugprone-unchecked-optional-access)
    }
    // Guards against passing with nothing compared, as in an empty folder. The number has to
    // change when a source is added or removed.
    EXPECT_EQ(sources, 3);
}

} // namespace
