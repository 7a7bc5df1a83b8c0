#pragma once
// The example office building: two storeys of six rooms each, 20 m by 12.5 m with a corridor along
// the middle, concrete walls with outside insulation, windows to all four sides, an overhang over
// the south windows, loads of all five kinds, a room group and a user-defined design day for
// Cologne with the humidity balance switched on.

#include "CQnDocument.h"

#include <memory>

std::unique_ptr<CQnDocument> BuildOfficeBuilding();
