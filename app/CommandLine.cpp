/*
 * Turns the arguments into Options, or into one sentence that says what is wrong with them.
 * ParseCommandLine walks the arguments once, hands options to TakeOption and collects the rest as
 * words; ForWords then decides from the words between window, calc and print, so options may stand
 * before, between or after them. The helpers that return an optional string use it for the
 * problem: an empty optional means success. The first problem ends the parsing.
 */
#include "CommandLine.h"

#include <charconv>

namespace {

constexpr std::string_view kDataDirOption = "--data-dir";
constexpr std::string_view kThreadsOption = "--threads";
constexpr int kMostThreads = 1024;

/// A whole number of threads from 1 to the largest, or nothing.
std::optional<int> ReadThreadCount(std::string_view text)
{
    int count = 0;
    // from_chars skips no blanks and takes no plus sign, and the whole text has to be used up: "8"
    // gives 8, "8x" stops early, an empty text and "99999999999" report an error, and "-2" is read
    // but lies below 1. 1024 passes, 1025 does not.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 1 || count > kMostThreads)
        return std::nullopt;
    return count;
}

std::optional<std::string> TakeThreads(std::string_view text, Options& options)
{
    options.threads = ReadThreadCount(text);
    if (!options.threads)
        return "--threads needs a whole number from 1 to " + std::to_string(kMostThreads) + ": --threads N";
    return std::nullopt;
}

struct Parsed
{
    Options options;
    std::vector<std::string> words; ///< what is not an option
};

// Handles the option at i. An option with a separate value moves i on to that value, so the
// caller's loop continues behind it. The value may also be joined: "--threads=8" is cut after 9 +
// 1 characters, which leaves "8". When options set the same field, the last one counts, as with
// --help and --version.
std::optional<std::string> TakeOption(const std::vector<std::string>& arguments, std::size_t& i,
                                      Parsed& parsed)
{
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h")
        parsed.options.command = Command::Help;
    else if (argument == "--version")
        parsed.options.command = Command::Version;
    else if (argument == "--diagnostic")
        parsed.options.diagnostic = true;
    else if (argument == "-o" || argument == "--output") {
        // The step comes before the test: for an option at the very end i now equals the size, and
        // arguments[i] is not read. The next argument is taken as the value whatever it begins
        // with.
        if (++i == arguments.size() || arguments[i].empty())
            return "-o needs a file: -o FILE.pdf";
        parsed.options.output = arguments[i];
    } else if (argument == kDataDirOption) {
        if (++i == arguments.size() || arguments[i].empty())
            return "--data-dir needs a folder: --data-dir DIR";
        parsed.options.dataFolder = arguments[i];
    } else if (argument == kThreadsOption) {
        // With no next argument an empty text goes through the same check, so the message is that
        // of a bad number.
        if (++i == arguments.size())
            return TakeThreads("", parsed.options);
        return TakeThreads(arguments[i], parsed.options);
    } else if (argument.starts_with(std::string(kThreadsOption) + "="))
        return TakeThreads(std::string_view(argument).substr(kThreadsOption.size() + 1), parsed.options);
    else if (argument.starts_with(std::string(kDataDirOption) + "=") &&
             argument.size() > kDataDirOption.size() + 1)
        parsed.options.dataFolder = argument.substr(kDataDirOption.size() + 1);
    else
        return "unknown option " + argument + "; see coolload --help";
    return std::nullopt;
}

std::variant<Options, std::string> ForWords(Parsed parsed)
{
    Options& options = parsed.options;
    const auto& words = parsed.words;
    // Help and version win over the words: "coolload calc --help" shows the help although calc
    // lacks its project.
    if (options.command == Command::Help || options.command == Command::Version)
        return options;
    if (!words.empty() && words[0] == "calc") {
        if (words.size() != 2)
            return std::string("calc needs exactly one project: coolload calc PROJECT");
        options.command = Command::Calc;
        options.project = words[1];
    } else if (!words.empty() && words[0] == "print") {
        if (words.size() != 3 || options.output.empty())
            return std::string(
                "print needs a project, a report and a file: coolload print PROJECT REPORT -o FILE.pdf");
        options.command = Command::Print;
        options.project = words[1];
        options.report = words[2];
    } else if (words.size() > 1) {
        // words[1] is the first word too many: for "a.clproj b.clproj" the message names b.clproj.
        return "too many arguments (" + words[1] + "); see coolload --help";
    } else if (!words.empty()) {
        options.project = words[0];
    }
    // Without any words the command is still Window and the project empty.
    return options;
}

} // namespace

std::variant<Options, std::string> ParseCommandLine(const std::vector<std::string>& arguments)
{
    Parsed parsed;
    bool onlyWords = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A lone "-" is a word. Behind "--" everything is one, so "-- -x.clproj" names a project
        // that begins with a dash, and a second "--" is a word too.
        if (onlyWords || !arguments[i].starts_with("-") || arguments[i] == "-")
            parsed.words.push_back(arguments[i]);
        else if (arguments[i] == "--")
            onlyWords = true;
        else if (auto problem = TakeOption(arguments, i, parsed))
            return *problem;
    }
    return ForWords(std::move(parsed));
}

std::string UsageText()
{
    // Nothing ties this text to the code: a change to the options in TakeOption, the commands in
    // ForWords or the values of ExitStatus has to be repeated here.
    return "Usage:\n"
           "  coolload [PROJECT]             open the window, with the project if one is named\n"
           "  coolload calc PROJECT          calculate a project (*.clproj) and list the peak cooling\n"
           "                                 load of each room and the messages\n"
           "  coolload print PROJECT REPORT -o FILE.pdf\n"
           "                                 write a report of the print menu, named by its title\n"
           "                                 (\"Kühllast Raumliste\"), as PDF\n"
           "Options:\n"
           "  --diagnostic                   let the module write its diagnostic logs\n"
           "  --data-dir DIR                 keep catalogues, layouts and logs in DIR instead of the\n"
           "                                 user's data folder ($XDG_DATA_HOME/coolload)\n"
           "  --threads N                    calculate the rooms on N threads (default: the setting\n"
           "                                 Calculation/Threads of coolload.conf, else one per core)\n"
           "  --help                         show this text\n"
           "  --version                      show the version\n"
           "Exit status: 0 done; 1 the calculation posted an error or raised a support report;\n"
           "2 unusable arguments or file.\n";
}
