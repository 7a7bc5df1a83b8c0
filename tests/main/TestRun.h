#pragma once
// Runs every test with the recording dialogs installed; the common part of the two test mains.

#include <filesystem>

/// Runs the tests in a temporary folder of this process's own: whatever a test writes below the
/// system's temporary folder (with a fixed name or not) lands there, so that tests that run at the
/// same time never meet in a file. The folder goes when the tests end.
int RunAllTests(int argc, char** argv);

/// The system's temporary folder as it was before the tests took one of their own: the place for
/// what test processes may share on purpose, such as a locale built once.
const std::filesystem::path& SharedTempFolder();
