#pragma once
// The module's small pictures, drawn in code: the picture strips of the check boxes and the bitmaps
// of the buttons. Each is drawn for the device pixel ratio of the screen it goes to, so that it
// stays sharp at 192 dpi; a picture's size is given in pixels at 96 dpi.

#include <QImage>

/// The picture strips and button bitmaps, by the numbers that the dialogs give.
enum PictureId : int
{
    kDepthLinkStrip = 133,    ///< padlock, 13 x 13: checked = locked (linked)
    kPageCheckBoxStrip = 136, ///< the pages' check box, 30 x 30
    kPauseStrip = 141,        ///< play/pause, 23 x 23: checked = standing still
    kFastForwardBitmap = 142, ///< 23 x 23
    kRewindBitmap = 143,      ///< 23 x 23
};

/// The states of a picture strip, one picture each, side by side from the left.
enum class CheckPicture : int
{
    Checked = 0,
    Unchecked = 1,
    CheckedPushed = 2,
    UncheckedPushed = 3,
    CheckedDisabled = 4,
    UncheckedDisabled = 5,
};
inline constexpr int kCheckPictureCount = 6;

/// The six pictures of a strip, each a square of `size` pixels, transparent around the symbol;
/// a null image for a number that is no strip.
QImage PictureStrip(int id, int size, qreal devicePixelRatio = 1.0);

/// One picture of a strip.
QImage StripPicture(int id, int size, CheckPicture state, qreal devicePixelRatio = 1.0);

/// A button's bitmap, transparent around the symbol; a null image for a number that is none.
QImage ButtonBitmap(int id, qreal devicePixelRatio = 1.0);
