#pragma once
// The click map of a page: an invisible metafile of the same size as its picture, in which every
// clickable area is drawn as filled polygons in a pure colour whose intensity numbers the button,
// and every caption position is marked by a text in the same colour. Reading it gives the page's
// buttons. Two passes over the records: the first builds buttons and polygons, the second sets the
// caption anchors.

#include "EmfFile.h"

#include <memory>
#include <string>
#include <vector>

struct EmfPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

/// One polygon of a button, in click-map coordinates.
using emfpoly = std::vector<EmfPoint>;

/// The command id of a button: 1300 + its colour index.
inline constexpr int kFirstButtonCommand = 1300;

/// One navigation button.
struct emfbutton
{
    std::vector<std::unique_ptr<emfpoly>> polygons;
    int commandId = 0;
    bool hovered = false;
    EmfPoint captionAnchor; ///< click-map coordinates
    int captionX = 0;       ///< client coordinates, set by the page's layout
    int captionY = 0;
    std::string caption; ///< set by the page
    std::string hint;
};

/// The world transform of the format: x' = x eM11 + y eM21 + eDx, y' = x eM12 + y eM22 + eDy.
struct EmfTransform
{
    float eM11 = 1, eM12 = 0, eM21 = 0, eM22 = 1, eDx = 0, eDy = 0;
};

/// A float rectangle in pixels of the metafile's reference device.
struct EmfFrame
{
    float x = 0, y = 0, width = 0, height = 0;
};

struct EmfReadState
{
    std::vector<std::unique_ptr<emfbutton>>* buttons = nullptr;
    double pixelsPerMmX = 0.0; ///< the density that the metric and English mapping modes use
    double pixelsPerMmY = 0.0;
    EmfFrame clickMapFrame;
    EmfFrame pictureFrame;
    int colourIndex = -1;
    int mappingMode = -1;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int windowCx = -1, windowCy = -1;
    int viewportCx = -1, viewportCy = -1;
    EmfTransform world;

    /// Before each pass: colour index, mapping mode, scales, extents and transform as at start.
    void Reset();
};

/// The button index of a colour 0x00BBGGRR: the value of its one non-zero byte; -1 when none or more
/// than one byte is set.
int ColourIndex(std::uint32_t colour);

/// A point of a record in click-map coordinates: transformed, then scaled.
EmfPoint TransformPoint(const EmfReadState& state, float x, float y);

/// The state records (extents, mapping mode, world transform); true when the record was one.
bool ApplyStateRecord(EmfReadState& state, const EmfRecord& record);

/// First pass: buttons and their polygons. Always 1, so that every record is visited.
int ReadClickMapRecord(EmfReadState& state, const EmfRecord& record);
/// Second pass: caption anchors. Always 1.
int ReadCaptionRecord(EmfReadState& state, const EmfRecord& record);

/// Both passes over the click map, into the state's button list.
void ReadClickMap(EmfReadState& state, const EmfFile& clickMap);

/// The button of a command id in the list; null when none.
emfbutton* FindButton(const std::vector<std::unique_ptr<emfbutton>>& buttons, int commandId);
