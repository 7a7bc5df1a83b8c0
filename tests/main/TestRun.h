#pragma once
// Runs every test with the recording dialogs installed; the common part of the two test mains.

int RunAllTests(int argc, char** argv);
