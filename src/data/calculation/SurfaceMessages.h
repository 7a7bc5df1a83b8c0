#pragma once
// The messages of the surface builder: each an error on the room element that leads to the room's
// envelope-faces list, in the component's row, or in no row for the room's own.

#include <string>

class CQnBauteil;
class Raum;

/// The faces list's columns that the builder's messages point at.
inline constexpr int kOrientationColumn = 1;
inline constexpr int kUValueColumn = 12;

/// A message of the room; the room's error count rises.
void PostRoomFacesMessage(Raum& room, std::string text);
/// A message of a component of the room, in its row; the component's error count rises.
void PostComponentFacesMessage(CQnBauteil& component, int column, std::string text);
