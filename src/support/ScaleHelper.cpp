/*
 * Keeps one shared scale factor, replaced only by valid measurements.
 */
#include "ScaleHelper.h"

#include <cmath>

namespace {

constexpr double kDesignDotsPerInch = 96.0;

} // namespace

bool CScaleHelper::UpdateScaleFactor(int logicalDpiX, int logicalDpiY)
{
    if (logicalDpiX < 1 || logicalDpiY < 1)
        return false;
    // 120 and 121 average 120.5, cut to 120, which gives 1.25.
    m_factor = std::trunc((double(logicalDpiX) + double(logicalDpiY)) * 0.5) / kDesignDotsPerInch;
    return true;
}

CScaleHelper& ScaleHelper()
{
    static CScaleHelper helper;
    return helper;
}
