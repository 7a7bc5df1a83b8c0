/*
 * Parses the line-based picture description and renders it twice through an EmfWriter. Parsing
 * cuts each line into words, picks a reader by the first word and lets it append to the
 * PictureSource; the first error ends the parse, and the half-filled source is dropped. Shapes
 * refer to styles by index, so a style must stand above the shapes that use it. Both writers rely
 * on the checks made while reading, such as the two corners of a box, and walk the shapes in
 * source order.
 */
#include "PictureSource.h"

#include "metafile/EmfWriter.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

namespace pictures {

namespace {

// Gives one vertex every 7.5 degrees.
constexpr int kEllipseVertices = 48;

// Carries the position and the first error through the readers. It holds the file name by
// reference, so the name must outlive it.
struct LineReader
{
    const std::string& fileName;
    int lineNumber = 0;
    std::string error;

    // Returns false so that a reader can report and leave in one statement. Only the first message
    // is kept, which lets the more exact one win: for "caption 6 : 5" ReadPoints complains about
    // the point, and the general message that ReadCaption adds afterwards is ignored.
    bool Fail(const std::string& what)
    {
        if (error.empty())
            error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
        return false;
    }
};

// The number must fill the whole text: "12a", an empty text, a leading plus and an overflowing
// number all fail. A minus sign is accepted, so callers check the range. After a failure the value
// may still have changed, as "12a" leaves 12.
bool ReadInt(std::string_view text, int& value)
{
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size();
}

/// "RRGGBB" as 0x00BBGGRR, or "none".
bool ReadColour(std::string_view text, std::optional<std::uint32_t>& colour)
{
    if (text == "none") {
        colour.reset();
        return true;
    }
    unsigned rgb = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    // The length is checked as well because from_chars would also take shorter numbers such as
    // "FFF".
    if (text.size() != 6 || problem != std::errc() || end != text.data() + text.size())
        return false;
    // Swaps the red and blue bytes: EEF2F6 becomes 0x00F6F2EE.
    colour = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    return true;
}

// Splits at white space only, so the colon before the points must stand as a word of its own. A
// blank line gives an empty list.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool ReadStyle(const std::vector<std::string>& words, PictureSource& source, LineReader& reader)
{
    if (words.size() < 2)
        return reader.Fail("a style needs a name");
    // Without further words a style has neither fill nor line.
    Style style{words[1], std::nullopt, std::nullopt, 1};
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A word without "=" becomes a key with an empty value, which the colour and number
        // readers refuse.
        const auto equals = word.find('=');
        const std::string key = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        const bool ok = key == "fill"    ? ReadColour(value, style.fill)
                        : key == "line"  ? ReadColour(value, style.line)
                        : key == "width" ? ReadInt(value, style.width) && style.width >= 0
                                         : false;
        if (!ok)
            return reader.Fail("\"" + word + "\" is no fill=RRGGBB, line=RRGGBB or width=N");
    }
    source.styles.push_back(style);
    return true;
}

// Appends the points from the given word on. No words left counts as success with no points, so
// the caller checks how many it got. In "1,2,3" the text after the first comma is no number, and
// the point is refused.
bool ReadPoints(const std::vector<std::string>& words, std::size_t from,
                std::vector<std::pair<int, int>>& points, LineReader& reader)
{
    for (std::size_t i = from; i < words.size(); ++i) {
        const auto comma = words[i].find(',');
        int x = 0, y = 0;
        if (comma == std::string::npos || !ReadInt(std::string_view(words[i]).substr(0, comma), x) ||
            !ReadInt(std::string_view(words[i]).substr(comma + 1), y))
            return reader.Fail("\"" + words[i] + "\" is no point x,y");
        points.emplace_back(x, y);
    }
    return true;
}

// Gives an index rather than a pointer, which stays valid while further styles are added and when
// the source is moved. Of two styles with the same name the first is found.
std::optional<std::size_t> FindStyle(const PictureSource& source, const std::string& name)
{
    for (std::size_t i = 0; i < source.styles.size(); ++i)
        if (source.styles[i].name == name)
            return i;
    return std::nullopt;
}

std::optional<ShapeKind> KindOf(const std::string& word)
{
    if (word == "polygon")
        return ShapeKind::Polygon;
    if (word == "polyline")
        return ShapeKind::Polyline;
    if (word == "rect")
        return ShapeKind::Rect;
    if (word == "ellipse")
        return ShapeKind::Ellipse;
    if (word == "region")
        return ShapeKind::Region;
    return std::nullopt;
}

/// "KIND STYLE [button=N] : points", "region N : points" and "caption N : x,y".
bool ReadShape(const std::vector<std::string>& words, ShapeKind kind, PictureSource& source,
               LineReader& reader)
{
    // The search starts behind the keyword. A colon at index 1, as in "rect : 0,0 5,5", means that
    // the style or button number is missing; from index 2 on, words[1] is sure to exist.
    std::size_t colon = 1;
    while (colon < words.size() && words[colon] != ":")
        ++colon;
    if (colon == words.size() || colon < 2)
        return reader.Fail("expected \"" + words[0] + " ... : points\"");
    Shape shape{kind, 0, 0, {}};
    if (kind == ShapeKind::Region) {
        if (!ReadInt(words[1], shape.button))
            return reader.Fail("a region needs its button number");
    } else {
        const auto style = FindStyle(source, words[1]);
        if (!style)
            return reader.Fail("no style \"" + words[1] + "\" above this line");
        shape.style = *style;
        // rfind at position 0 tests for the prefix only, and 7 is the length of "button=".
        for (std::size_t i = 2; i < colon; ++i)
            if (words[i].rfind("button=", 0) != 0 || !ReadInt(words[i].substr(7), shape.button))
                return reader.Fail("\"" + words[i] + "\" is no button=N");
    }
    // The number has to fit the one red byte that carries it in the click map. 0 passes, since it
    // stands for no button.
    if (shape.button < 0 || shape.button > 255)
        return reader.Fail("a button number lies from 1 to 255");
    if (kind == ShapeKind::Polyline && shape.button != 0)
        return reader.Fail("a polyline encloses nothing to click; give the button a polygon or a region");
    if (!ReadPoints(words, colon + 1, shape.points, reader))
        return false;
    // Draw and Outline read the two corners without checking, so exactly two points are needed for
    // a box and at least two for the rest.
    const bool box = kind == ShapeKind::Rect || kind == ShapeKind::Ellipse;
    if (box ? shape.points.size() != 2 : shape.points.size() < 2)
        return reader.Fail(box ? "a rectangle or ellipse takes two corners"
                               : "a shape takes at least two points");
    source.shapes.push_back(std::move(shape));
    return true;
}

bool ReadCaption(const std::vector<std::string>& words, PictureSource& source, LineReader& reader)
{
    std::vector<std::pair<int, int>> at;
    Caption caption;
    // The order matters: the word count is tested before the words are read, and four words with a
    // readable last one guarantee the single point used below.
    if (words.size() != 4 || words[2] != ":" || !ReadInt(words[1], caption.button) ||
        !ReadPoints(words, 3, at, reader))
        return reader.Fail("expected \"caption N : x,y\"");
    caption.x = at[0].first;
    caption.y = at[0].second;
    source.captions.push_back(caption);
    return true;
}

// Needs at least one word; ParsePictureSource skips empty lines before calling.
bool ReadLine(const std::vector<std::string>& words, PictureSource& source, LineReader& reader)
{
    const std::string& keyword = words[0];
    if (keyword == "size") {
        // Without a size line the source keeps its default size.
        if (words.size() != 3 || !ReadInt(words[1], source.width) || !ReadInt(words[2], source.height) ||
            source.width < 1 || source.height < 1)
            return reader.Fail("expected \"size WIDTH HEIGHT\"");
        return true;
    }
    if (keyword == "style")
        return ReadStyle(words, source, reader);
    if (keyword == "caption")
        return ReadCaption(words, source, reader);
    if (const auto kind = KindOf(keyword))
        return ReadShape(words, *kind, source, reader);
    return reader.Fail("unknown line \"" + keyword + "\"");
}

// Gives the corners of a rectangle in order around it: 400,100 500,200 becomes (400,100),
// (500,100), (500,200), (400,200).
std::vector<std::pair<int, int>> Outline(const Shape& shape)
{
    if (shape.kind != ShapeKind::Rect && shape.kind != ShapeKind::Ellipse)
        return shape.points;
    const auto [left, top] = shape.points[0];
    const auto [right, bottom] = shape.points[1];
    if (shape.kind == ShapeKind::Rect)
        return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    std::vector<std::pair<int, int>> outline;
    // Halves are kept as doubles and rounded only per vertex. For the box 400,400 460,460 the
    // centre is 430,430 and the radius 30; the first vertex, at 3.75 degrees, is (460,432) and the
    // last (460,428), so none lies on the axis y = 430.
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    // Half a step off the axes: the hit test counts a crossing twice where its ray meets a vertex,
    // and the ray from the centre runs along the horizontal axis.
    for (int i = 0; i < kEllipseVertices; ++i) {
        const double angle = 2.0 * std::numbers::pi * (i + 0.5) / kEllipseVertices;
        outline.emplace_back(int(std::lround(cx + rx * std::cos(angle))),
                             int(std::lround(cy + ry * std::sin(angle))));
    }
    return outline;
}

void Draw(EmfWriter& writer, const Shape& shape)
{
    // For a rectangle or ellipse the first and last point are its two corners; the other kinds
    // don't use them.
    const auto [left, top] = shape.points.front();
    const auto [right, bottom] = shape.points.back();
    switch (shape.kind) {
    case ShapeKind::Polygon:
        writer.Polygon(shape.points);
        break;
    case ShapeKind::Polyline:
        writer.Polyline(shape.points);
        break;
    case ShapeKind::Rect:
        writer.Rectangle(left, top, right, bottom);
        break;
    case ShapeKind::Ellipse:
        writer.Ellipse(left, top, right, bottom);
        break;
    case ShapeKind::Region:
        break;
    }
}

/// The pure colour of a button: its number as the red byte.
std::uint32_t ButtonColour(int button)
{
    return std::uint32_t(button);
}

} // namespace

ParseResult ParsePictureSource(const std::string& text, const std::string& fileName)
{
    PictureSource source;
    LineReader reader{fileName, 0, {}};
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        ++reader.lineNumber;
        // Everything from "#" on is a comment, even inside a word, so a colour cannot be written
        // with a leading "#". Without one, find gives npos and the whole line is kept. Blank and
        // comment lines have been counted already, which keeps the line numbers in messages right.
        const std::vector<std::string> words = Words(line.substr(0, line.find('#')));
        if (!words.empty() && !ReadLine(words, source, reader))
            return {std::nullopt, reader.error};
    }
    return {std::move(source), {}};
}

std::vector<std::uint8_t> WritePicture(const PictureSource& source)
{
    EmfWriter writer(source.width, source.height);
    for (const Shape& shape : source.shapes) {
        if (shape.kind == ShapeKind::Region)
            continue;
        const Style& style = source.styles[shape.style];
        // A style without a line gets pen width 0, whatever width it names.
        writer.SetPen(style.line.value_or(0), style.line ? style.width : 0);
        // The fill of a polyline's style is ignored, so a style can be shared with closed shapes.
        writer.SetBrush(style.fill.value_or(0), style.fill.has_value() && shape.kind != ShapeKind::Polyline);
        Draw(writer, shape);
    }
    return writer.Finish();
}

std::vector<std::uint8_t> WriteClickMap(const PictureSource& source)
{
    EmfWriter writer(source.width, source.height);
    // Set once for the whole map, with the width that WritePicture uses for no line; the loop
    // changes only the brush.
    writer.SetPen(0, 0);
    for (const Shape& shape : source.shapes) {
        // This also keeps polylines out, as ReadShape refuses them a button.
        if (shape.button == 0)
            continue;
        writer.SetBrush(ButtonColour(shape.button));
        writer.Polygon(Outline(shape));
    }
    // The letter is the same for each caption; its position and colour carry the information.
    for (const Caption& caption : source.captions) {
        writer.SetTextColor(ButtonColour(caption.button));
        writer.Text(caption.x, caption.y, u"A");
    }
    return writer.Finish();
}

} // namespace pictures
