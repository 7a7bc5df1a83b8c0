#pragma once
// The two images of the check column of the load lists: blank for a sound load, a red disc with a
// white exclamation mark for one whose check finds a problem.

#include <QImage>

#include <vector>

/// The images by their index, which the check cell gives.
inline constexpr int kSoundLoadImage = 0;
inline constexpr int kLoadErrorImage = 1;

/// Image 0 blank, image 1 the mark; 16 pixels square, drawn at the screen's scale.
std::vector<QImage> MakeLoadErrorImages();
