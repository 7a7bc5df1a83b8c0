#pragma once
// Runs build/bin/coolload (or a copy of it) as a process and keeps what it said.

#include "TestLocale.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct ProgramRun
{
    int status = -1; ///< the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

/// The program as the build made it.
std::filesystem::path BuiltProgram();

/// Runs the program with the arguments and with these variables added to its environment.
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment = {});

/// The number of lines of a text that contain a part.
int LinesWith(const std::string& text, const std::string& part);
