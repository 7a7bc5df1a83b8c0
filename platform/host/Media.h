#pragma once
// The host's names of the 22 media that can lie behind a component.

#include <string>

/// A short name without blank, dash or apostrophe, unique among the 22 ("AL", "ER", ...).
const std::string& MediumShortName(int code);
/// The long German name; empty for a code outside 0..21.
const std::string& MediumLongName(int code);
