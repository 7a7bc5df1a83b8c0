#pragma once
// A German locale for the tests that check that a German desktop changes no stored byte.

#include <filesystem>

/// A folder holding a compiled de_DE.UTF-8 locale (for LOCPATH), built once per machine; empty when
/// it cannot be made.
const std::filesystem::path& GermanLocaleFolder();
