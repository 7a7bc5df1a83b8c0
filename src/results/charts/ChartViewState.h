#pragma once
// The stored view state of a chart page: which curves it shows with its chart style, and its curve
// colours, as two strings of sub-strings in the building's view-state store. Each page names the
// order of its fields once; stored projects hold these orders.

#include <span>
#include <string>
#include <string_view>

/// A field of the switches' string: a curve's switch (its index, 0 or more) or one of these.
enum ViewStateField : int
{
    kStyleField = -1, ///< the index of the chart style's entry in the style combo
    kDummyField = -2, ///< written as 0; read and ignored
};

/// The switches and the style index in the order of the fields.
std::string WriteSwitchState(std::span<const int> fields, std::span<const int> switches, int styleIndex);
/// The colours in the order of the fields (each a curve's index).
std::string WriteColourState(std::span<const int> fields, std::span<const unsigned> colours);

/// Read what the text holds; a field that is missing or damaged leaves its value, a field that
/// names no curve is ignored.
void ReadSwitchState(std::string_view text, std::span<const int> fields, std::span<int> switches,
                     int& styleIndex);
void ReadColourState(std::string_view text, std::span<const int> fields, std::span<unsigned> colours);
