#pragma once
// The bit of the module's flag word (the word that the host shares with the module object) that the
// load lists set when a row insertion leaves a list with at least one load.

/// Bit 1 of the flag word.
inline constexpr unsigned kLoadListHoldsLoads = 0x2;

/// Sets the bit in the flag word of the cooling-load module registered with the host; nothing
/// while none is registered.
void MarkLoadListsFilled();
