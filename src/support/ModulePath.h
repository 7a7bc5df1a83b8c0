#pragma once

#include <filesystem>

/// The full path of the module file that holds the given code or data: the loaded library, or the
/// program itself. Empty when the address lies in no file.
std::filesystem::path ModuleFilePathOf(const void* address);

/// The folder of that file.
std::filesystem::path GetModuleFolder(const void* address);

/// The full path of the module file that holds this code (the loaded library, or the program that
/// links it directly).
std::filesystem::path ModuleFilePath();

/// The folder of that file.
std::filesystem::path ModuleFolder();
