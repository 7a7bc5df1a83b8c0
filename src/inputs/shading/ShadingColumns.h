#pragma once
// The columns of the shading elements grid: header, unit, kind, format, width and help text, and
// the names of the three positions of an element at the window.

#include "GridControl.h"

#include <string_view>

struct ShadingColumnInfo
{
    std::string_view header; ///< translated
    std::string_view units;  ///< translated as units; empty for none
    grid::ColumnKind kind;
    const char* format;
    int width; ///< characters
    std::string_view help;
};

/// The twelve columns in their order (ShadingColumn).
const ShadingColumnInfo (&ShadingColumns())[12];

/// "Links", "Rechts", "Oben": the positions 0, 1, 2, translated where shown.
inline constexpr std::string_view kShadingPositionNames[] = {"Links", "Rechts", "Oben"};
