#pragma once
// Loading the module: a shared library beside the program whose one export returns the module
// object. The library stays loaded until the process ends, since the records, pages and print
// entries that it registered live in it.

#include "CQnExtensionModule.h"

#include <filesystem>
#include <string>
#include <variant>

inline constexpr const char* kModuleFileName = "KXKL.so";

/// The module object, or what went wrong (a missing file, a library that does not load, one
/// without the entry function, an entry function that gives no object).
std::variant<CQnExtensionModule*, std::string> LoadModule(const std::filesystem::path& file);
