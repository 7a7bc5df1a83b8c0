#pragma once

#include <filesystem>

/// The full path of the module file that holds this code (the loaded library, or the program that
/// links it directly).
std::filesystem::path ModuleFilePath();

/// The folder of that file.
std::filesystem::path ModuleFolder();
