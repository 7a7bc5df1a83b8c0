#pragma once
// The editable source of a page's picture. One source gives both metafiles: the picture that the
// user sees and the click map that numbers its buttons, so that the two cannot drift apart.
//
//     # the room page, a room in section
//     size 1200 800
//     style wall fill=EEF2F6 line=5B6B7B width=4
//     style none fill=none line=none width=0
//     polygon wall button=6 : 100,100 300,100 300,300 100,300
//     rect wall : 400,100 500,200                      left,top right,bottom
//     ellipse wall button=3 : 400,400 460,460          its box
//     polyline wall : 0,700 1200,700
//     region 6 : 80,80 320,80 320,320 80,320            click map only
//     caption 6 : 520,300                               where the caption of button 6 starts
//
// A shape with `button=N` (1 to 255) is drawn in the picture and, as a polygon in the pure colour N,
// in the click map (rectangles and ellipses become polygons there, since the click map counts only
// polygons). Colours are RRGGBB.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pictures {

struct Style
{
    std::string name;
    std::optional<std::uint32_t> fill; ///< 0x00BBGGRR; none for no fill
    std::optional<std::uint32_t> line;
    int width = 1;
};

enum class ShapeKind
{
    Polygon,
    Polyline,
    Rect,
    Ellipse,
    Region,
};

struct Shape
{
    ShapeKind kind = ShapeKind::Polygon;
    std::size_t style = 0; ///< index into the styles; unused for regions
    int button = 0;        ///< 0 for none
    std::vector<std::pair<int, int>> points;
};

struct Caption
{
    int button = 0;
    int x = 0;
    int y = 0;
};

struct PictureSource
{
    int width = 1200;
    int height = 800;
    std::vector<Style> styles;
    std::vector<Shape> shapes;
    std::vector<Caption> captions;
};

/// The source, or the first error as "file:line: what is wrong".
struct ParseResult
{
    std::optional<PictureSource> source;
    std::string error;
};
ParseResult ParsePictureSource(const std::string& text, const std::string& fileName);

/// The picture and the click map as metafile bytes.
std::vector<std::uint8_t> WritePicture(const PictureSource& source);
std::vector<std::uint8_t> WriteClickMap(const PictureSource& source);

} // namespace pictures
