#pragma once
// How the items of a catalogue's data sets are shown: caption and unit of each key.

#include <string>
#include <string_view>

/// The translated caption of an item's key; an unknown key is reported and is its own caption.
std::string GetItemCaption(std::string_view key);
/// The unit of an item's key as shown (empty for none); an unknown key is reported and is its own
/// unit text.
std::string GetItemUnit(std::string_view key);
/// Whether the selection dialog lists the item (the raw optics of a glazing are not listed).
bool IsItemShown(std::string_view key);
/// The line of an item in the selection dialog: caption, ": ", value, " ", unit.
std::string GetItemLine(std::string_view key, std::string_view value);
