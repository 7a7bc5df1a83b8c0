#pragma once
// The screen scale: pixel sizes of the dialogs are given at 96 dots per inch and multiplied by the
// factor of the screen in use.

class CScaleHelper
{
public:
    /// 1.0 until measured.
    double GetFactor() const { return m_factor; }

    /// Takes the screen's logical dots per inch, horizontal and vertical: the factor becomes
    /// trunc((x + y) / 2) / 96. A value below 1 leaves the factor and gives false.
    bool UpdateScaleFactor(int logicalDpiX, int logicalDpiY);

    /// A size in pixels at 96 dpi on this screen, truncated toward zero.
    int Scale(int pixels) const { return int(pixels * m_factor); }

private:
    double m_factor = 1.0;
};

/// The one scale helper of the module.
CScaleHelper& ScaleHelper();
