#pragma once
// The command line of coolload:
//   coolload [PROJECT]                          the window
//   coolload calc PROJECT                       peak load of each room and the messages
//   coolload print PROJECT REPORT -o FILE.pdf   one report of the print menu as PDF
//   --diagnostic   --data-dir DIR   --threads N   --help   --version

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class ExitStatus : int
{
    Done = 0,
    CalculationFailed = 1, ///< the calculation posted an error or raised a support report
    Unusable = 2,          ///< unusable arguments or file
};

enum class Command
{
    Window,
    Calc,
    Print,
    Help,
    Version,
};

struct Options
{
    Command command = Command::Window;
    std::filesystem::path project; ///< empty when none was named
    bool diagnostic = false;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<int> threads;   ///< of the rooms phase, 1 or more
    std::string report;           ///< print: the report's title in the print menu
    std::filesystem::path output; ///< print: the PDF to write
};

/// The options of the arguments after the program's name, or what is wrong with them.
std::variant<Options, std::string> ParseCommandLine(const std::vector<std::string>& arguments);

/// The text of --help.
std::string UsageText();
