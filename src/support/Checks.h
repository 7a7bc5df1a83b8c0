#pragma once
// Checks of what must not happen. A failed check beeps and shows the support-information dialog with
// the caller's source file and line; the caller then goes on along its own safe path. No check ever
// ends the program. The dialog's "Don't show again..." box silences every check until unload.

#include <source_location>
#include <string_view>

/// Reports "Non-intended routine is being used" when the condition is false.
void ReportUnintendedRoutine(bool condition, std::source_location where = std::source_location::current());

/// Reports "Unexpected Null Pointer (Invalid Memory)" when the pointer is null.
void ReportNullPointer(const void* pointer, std::source_location where = std::source_location::current());

/// Reports the caller's own, already translated message when the condition is false.
void ReportFailedCheck(bool condition, std::string_view message,
                       std::source_location where = std::source_location::current());

/// The dialog itself: beeps, then shows the message with the module's path, the source file's name
/// (without folder and extension) and the line.
void ShowSupportInformation(std::string_view message, std::string_view sourceFile, int line);

/// The source file's name without folder and extension, as the report shows it.
std::string_view SourceFileName(std::string_view path);

/// Whether a user silenced the checks; starts false with each load of the module.
bool AreChecksSilenced();
void SetChecksSilenced(bool silenced);
