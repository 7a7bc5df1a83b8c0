#pragma once
// A building of any number of different rooms, for measuring the calculation's speed: each room
// has 10 components (four walls, two windows, one door, a floor, a ceiling and one more inner wall)
// and 4 loads; the project has 20 constructions; the windows come in five sizes, face the four
// sides and every third carries a shading configuration.

#include "CQnDocument.h"

#include <memory>

std::unique_ptr<CQnDocument> BuildGeneratedBuilding(int rooms);
