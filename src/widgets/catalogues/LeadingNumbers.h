#pragma once
// Numbers at the start of a text, read as the C library's conversions read them but without the
// process locale: blanks, an optional sign, then as many characters as form a number; what follows
// is ignored, and a text that starts with no number gives 0. Catalogue values ("76.1") and the bulk
// editor's entries ("VK3 (Süd)" after its first two letters) are read this way.

#include <string_view>

/// The whole number at the start of the text; 0 without one. Beyond the range of int, the nearest
/// end of it.
int LeadingInteger(std::string_view text);

/// The decimal number (with a point) at the start of the text; 0 without one.
double LeadingNumber(std::string_view text);
