#pragma once
// Writes enhanced metafiles of the kind that the pages' pictures and click maps are: logical units
// in the text mapping mode, one unit a pixel of the reference device, filled polygons and ellipses,
// lines, pens, brushes and caption texts. The pictures' generator uses it.

#include "EmfFile.h"

#include <cstdint>
#include <string>
#include <vector>

class EmfWriter
{
public:
    /// A picture of width x height units; the reference device has `pixelsPerMm` pixels per millimetre.
    EmfWriter(int width, int height, double pixelsPerMm = 4.0);

    /// A pen (width in units, 0 for none) and a brush (`filled` false for none) of the colour
    /// 0x00BBGGRR, created and selected.
    void SetPen(std::uint32_t colour, int width);
    void SetBrush(std::uint32_t colour, bool filled = true);
    void SetTextColor(std::uint32_t colour);

    /// The mapping mode and the extents of the isotropic and anisotropic modes.
    void SetMapMode(std::uint32_t mode);
    void SetWindowExtent(int cx, int cy);
    void SetViewportExtent(int cx, int cy);

    void Polygon(const std::vector<std::pair<int, int>>& points);
    /// Several polygons in one record, filled by the odd-even rule (a shape with holes).
    void PolyPolygon(const std::vector<std::vector<std::pair<int, int>>>& polygons);
    void Polyline(const std::vector<std::pair<int, int>>& points);
    void Ellipse(int left, int top, int right, int bottom);
    void Rectangle(int left, int top, int right, int bottom);
    /// A text whose reference point is (x, y).
    void Text(int x, int y, const std::u16string& text);

    /// The whole file: header, records, end.
    std::vector<std::uint8_t> Finish();

private:
    class Record;
    void Add(const Record& record);
    void SelectNew(std::uint32_t type, const std::vector<std::uint32_t>& fields, std::uint32_t& current);
    void Bound(int x, int y);

    int m_width;
    int m_height;
    double m_pixelsPerMm;
    std::vector<std::uint8_t> m_records;
    std::uint32_t m_recordCount = 0;
    std::uint32_t m_nextHandle = 1;
    std::uint32_t m_pen = 0;
    std::uint32_t m_brush = 0;
    int m_left = 0, m_top = 0, m_right = -1, m_bottom = -1;
};
