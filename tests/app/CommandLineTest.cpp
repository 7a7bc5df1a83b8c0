/*
 * Starts the program as a child process and checks its exit status and the lines on its two output
 * streams. The Coolload fixture gives a test its own folder for program data, changed examples,
 * settings and partial copies of the program, and the two parameterised suites derive from it to
 * run tables of cases. Calc() covers the plain calculation, while tests that need other arguments
 * call RunProgram directly. In the expectations, status 2 means the request could not be carried
 * out, and status 1 a calculation that ended with an error message.
 */
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <functional>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace {

// Lies in the source tree, so tests read it in place and write altered versions into their own
// folder.
const std::filesystem::path kExample =
    std::filesystem::path(COOLLOAD_SOURCE_DIR) / "examples" / "minimal.clproj";

// GoogleTest builds a new fixture object for every test, so a test starts with an empty folder and
// leaves nothing behind for the next one.
class Coolload : public testing::Test
{
protected:
    Coolload()
    {
        // The random suffix keeps tests apart that run at the same time in separate processes;
        // with a fixed name, one destructor could delete the folder another test still uses.
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("coolload-app-test-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
    }
    ~Coolload() override { std::filesystem::remove_all(folder); }

    // Runs "calc" with the data folder inside the test's folder. The fixture does not create
    // "data", so the first run of a test is given a path that does not exist yet. Entries of the
    // environment are added to the inherited one.
    ProgramRun Calc(const std::filesystem::path& project,
                    const std::filesystem::path& program = BuiltProgram(),
                    const std::map<std::string, std::string>& environment = {})
    {
        return RunProgram(program, {"calc", project.string(), "--data-dir", (folder / "data").string()},
                          environment);
    }

    /// A copy of the program and its libraries in a folder of its own, without the module.
    std::filesystem::path ProgramWithoutModule()
    {
        // The module KXKL.so is a shared library without the "lib" prefix, so this rule drops it
        // and keeps the libraries named lib*.so.
        return ProgramWithout([](const std::string& name) { return !name.starts_with("lib"); });
    }

    /// A copy of the program, its libraries and the module, without one library.
    std::filesystem::path ProgramWithoutLibrary(const std::string& missing)
    {
        // KXKL.so has to be let through by name, since the prefix rule would drop it. For
        // "libcl_chart.so" the copy thus holds the module and the other lib*.so files.
        return ProgramWithout([missing](const std::string& name) {
            return name == missing || (!name.starts_with("lib") && name != "KXKL.so");
        });
    }

    // Copies the program and the .so files next to it into folder/bin, except those for which
    // leftOut returns true, and returns the path of the copied program. It works once per folder:
    // copy_file throws when the target exists, so a caller that wants a second copy must remove
    // "bin" first.
    std::filesystem::path ProgramWithout(const std::function<bool(const std::string&)>& leftOut)
    {
        const auto copy = folder / "bin";
        std::filesystem::create_directories(copy);
        std::filesystem::copy_file(BuiltProgram(), copy / "coolload");
        for (const auto& entry : std::filesystem::directory_iterator(BuiltProgram().parent_path())) {
            const std::string name = entry.path().filename().string();
            // The extension is the part after the last dot, so a name such as "libx.so.1" has the
            // extension ".1" and is not copied.
            if (entry.path().extension() == ".so" && !leftOut(name))
                std::filesystem::copy_file(entry.path(), copy / name);
        }
        return copy / "coolload";
    }

    std::filesystem::path folder;
};

TEST_F(Coolload, CalcListsTheRoomsOfTheExample)
{
    const ProgramRun run = Calc(kExample);
    // Statuses 0 and 1 both pass, because this test is about the room list and not about messages
    // on the rooms.
    EXPECT_NE(run.status, 2) << run.err;
    // The tabs tie number and name to neighbouring columns, so a message that merely mentions the
    // room is not counted.
    EXPECT_EQ(LinesWith(run.out, "1.01\tBüro Süd\t"), 1) << run.out;
    EXPECT_EQ(LinesWith(run.out, "1.02\tBesprechung Ost\t"), 1) << run.out;
}

/// The number of the first line of a text that contains a part; -1 when none does.
int FirstLineWith(const std::string& text, const std::string& part)
{
    // Counts from 0: in "a\nb\n" the part "b" is found at 1. The -1 for a missing part lets
    // callers compare positions directly, as a missing line then fails the comparison with the
    // line expected before it.
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line); ++number)
        if (line.find(part) != std::string::npos)
            return number;
    return -1;
}

/// The example with its text changed at one place.
std::filesystem::path ChangedExample(const std::filesystem::path& folder, const std::string& from,
                                     const std::string& to)
{
    // Replaces the first occurrence only, so the text to change must be specific enough to hit the
    // intended object first.
    std::ifstream stream(kExample, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const std::size_t at = text.find(from);
    // An EXPECT, because the ASSERT macros need a function that returns void. When the text is not
    // found the test is marked as failed and an unchanged copy is still written.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    const auto file = folder / "changed.clproj";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program opens it.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// The second room of the example has no floor area, which is an error of that room: it is calculated,
// but the summary leaves it and its volume out (20 m², 55 m³ and 16 m², 44 m³ in the example), and
// comes between the rooms and the messages.
TEST_F(Coolload, CalcPrintsTheSummaryBetweenTheRoomsAndTheMessages)
{
    const ProgramRun run = Calc(ChangedExample(folder, "\"floorArea\": 16.0", "\"floorArea\": 0.0"));
    EXPECT_EQ(run.status, 1) << run.err;
    // Must be above 0, not just found: at least one line comes before the last room.
    const int lastRoom = FirstLineWith(run.out, "1.02\tBesprechung Ost\t");
    const int summary = FirstLineWith(run.out, "Berücksichtigte Räume: 1 von 2");
    const int firstMessage =
        FirstLineWith(run.out, "error: room 1.02 Besprechung Ost: Raum hat noch keine Fläche!");
    EXPECT_GT(lastRoom, 0) << run.out;
    EXPECT_GT(summary, lastRoom) << run.out;
    EXPECT_GT(firstMessage, summary) << run.out;
    // Only the total after "von" is pinned. It is 20.0 because the second room now has no area;
    // unchanged, the total would be 20 + 16 = 36.0.
    EXPECT_EQ(LinesWith(run.out, " m² von 20.0 m²"), 1) << run.out;
    // The second room still has its 44 m³, so this line shows that a room with an error leaves
    // both sides of "von"; otherwise 99.0 would appear.
    EXPECT_EQ(LinesWith(run.out, "Gekühltes Volumen: 55.0 m³ von 55.0 m³"), 1) << run.out;
    EXPECT_EQ(LinesWith(run.out, "Trockene Gebäudekühllast: "), 1) << run.out;
}

TEST_F(Coolload, CalcOfAProjectSwitchedOffForTheModuleSaysSoInItsSummary)
{
    // The new key is inserted right behind the type of the project object, the first place where
    // this text stands, so the JSON stays valid.
    const ProgramRun run = Calc(ChangedExample(folder, "\"type\": \"project\",",
                                               "\"type\": \"project\", \"inactiveModules\": [768],"));
    EXPECT_NE(run.status, 2) << run.err;
    EXPECT_EQ(LinesWith(run.out, "Modul ist deaktiviert"), 1) << run.out;
    // The message takes the place of the summary's figures, so the count of rooms must be absent.
    EXPECT_EQ(LinesWith(run.out, "Berücksichtigte Räume"), 0) << run.out;
}

TEST_F(Coolload, AMissingModuleIsReportedOnceAndTheProgramGoesOn)
{
    const ProgramRun run = Calc(kExample, ProgramWithoutModule());
    // A missing module is no failure of the run: the rooms are still listed from the project,
    // while the summary is gone and the notice goes to the error output.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(LinesWith(run.err, "KXKL.so was not found"), 1) << run.err;
    EXPECT_EQ(LinesWith(run.out, "Büro Süd"), 1) << run.out;
    EXPECT_EQ(LinesWith(run.out, "Berücksichtigte Räume"), 0) << run.out;
}

TEST_F(Coolload, AModuleWithoutItsEntryFunctionIsReportedOnceAndTheProgramGoesOn)
{
    const auto program = ProgramWithoutModule();
    // Puts a genuine library under the module's name, so that loading it succeeds and the search
    // for the entry function is the step that fails.
    std::filesystem::copy_file(program.parent_path() / "libcl_common.so", program.parent_path() / "KXKL.so");
    const ProgramRun run = Calc(kExample, program);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(LinesWith(run.err, "has no function TevrinQNFunc10"), 1) << run.err;
    EXPECT_EQ(LinesWith(run.out, "Büro Süd"), 1) << run.out;
}

// One box says what is wrong with the chart library, however many charts the report holds (the
// office's room-by-room report has 96), and the report comes all the same.
TEST_F(Coolload, WithoutAUsableChartLibraryOneBoxSaysSoAndTheReportComesWithoutItsCharts)
{
    const struct
    {
        const char* what;
        const char* standIn; ///< a library of ours under the chart library's name; none: no file
        const char* says;
    } cases[] = {
        {"missing", nullptr, "Required program part libcl_chart.so cannot be found."},
        {"without its function", "libcl_grid.so",
         "Required program part libcl_chart.so is not compatible with the current program version."},
    };
    const auto office = std::filesystem::path(COOLLOAD_SOURCE_DIR) / "examples" / "office.clproj";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both removals make the cases independent. Without the first, copy_file would throw on
        // the existing program; without the second, the PDF of the case before would satisfy the
        // exists() check below.
        std::filesystem::remove_all(folder / "bin");
        std::filesystem::remove(folder / "report.pdf");
        const auto program = ProgramWithoutLibrary("libcl_chart.so");
        if (c.standIn)
            std::filesystem::copy_file(program.parent_path() / c.standIn,
                                       program.parent_path() / "libcl_chart.so");
        const auto pdf = folder / "report.pdf";
        const ProgramRun print =
            RunProgram(program, {"print", office.string(), "Kühllast raumweise detailliert mit Grafik", "-o",
                                 pdf.string(), "--data-dir", (folder / "data").string()});
        EXPECT_EQ(print.status, 0) << print.err;
        // The title of the box is counted as well as its text, so a second box with other words
        // would also fail the test.
        EXPECT_EQ(LinesWith(print.err, "DLL Error"), 1) << print.err;
        EXPECT_EQ(LinesWith(print.err, c.says), 1) << print.err;
        EXPECT_TRUE(std::filesystem::exists(pdf));
        // The same incomplete program must still calculate, which shows that "calc" does not
        // depend on the chart library.
        const ProgramRun calc = Calc(kExample, program);
        EXPECT_EQ(calc.status, 0) << calc.err;
        EXPECT_EQ(LinesWith(calc.out, "Büro Süd"), 1) << calc.out;
    }
}

// Compares the whole output with that of a run in the inherited locale, so a single decimal comma,
// such as "20,0" for "20.0", fails the test.
TEST_F(Coolload, AGermanLocaleChangesNothing)
{
    const auto& locales = GermanLocaleFolder();
    if (locales.empty())
        GTEST_SKIP() << "no German locale can be built here (localedef)";
    const ProgramRun plain = Calc(kExample);
    // LOCPATH makes the C library look for locales in the folder built for the tests, and LC_ALL
    // takes precedence over LANG and the other LC_ variables that are inherited.
    const ProgramRun german =
        Calc(kExample, BuiltProgram(), {{"LOCPATH", locales.string()}, {"LC_ALL", "de_DE.UTF-8"}});
    EXPECT_EQ(german.status, plain.status);
    EXPECT_EQ(german.out, plain.out);
}

// One unusable project file. An empty text means that no file is written, and the text "folder"
// also makes the test name a directory as the project.
struct BrokenFile
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char* what;
    std::string text; ///< null for a missing file
    const char* words;
};

class BrokenProject : public Coolload, public testing::WithParamInterface<BrokenFile>
{};

TEST_P(BrokenProject, GivesOneClearErrorAndExitStatus2)
{
    const auto file = folder / "project.clproj";
    if (!GetParam().text.empty())
        std::ofstream(file, std::ios::binary) << GetParam().text;
    // For this case project.clproj is written too but not used; the directory folder.clproj is
    // what the program is given.
    if (GetParam().text == "folder")
        std::filesystem::create_directories(folder / "folder.clproj");
    const auto named = GetParam().text == "folder" ? folder / "folder.clproj" : file;
    const ProgramRun run = Calc(named);
    EXPECT_EQ(run.status, 2);
    // The message must start its explanation with the path as it was given, and just one line may
    // do so.
    EXPECT_EQ(LinesWith(run.err, named.string() + ": "), 1) << run.err;
    EXPECT_EQ(LinesWith(run.err, GetParam().words), 1) << run.err;
    // The project is refused before anything is printed, so a script that reads the output gets no
    // partial result.
    EXPECT_EQ(run.out, "");
}

// Opens the file object and stops before the project's value. A case therefore adds the project
// object and one more brace for the file, except where it is meant to be cut off.
const std::string kHead = R"({"format": "coolload project", "version": 1, "project": )";

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenProject,
    testing::Values(
        BrokenFile{"truncated", kHead + R"({"type": "project", "id": 1, "name": "Bür)", "line 1, column"},
        BrokenFile{"wrong_type", kHead + R"({"type": "project", "id": 1, "children": {}}})",
                   "project.children: expected a list"},
        BrokenFile{"duplicate_id",
                   kHead + R"({"type": "project", "id": 1, "children": [{"type": "section", "id": 1}]}})",
                   "the id 1 is given twice"},
        BrokenFile{"newer_version", R"({"format": "coolload project", "version": 2, "project": {}})",
                   "update coolload"},
        BrokenFile{"folder", "folder", "folder"}, BrokenFile{"missing", "", "does not exist"}),
    [](const auto& info) { return std::string(info.param.what); });

struct Arguments
{
    const char* what;
    std::vector<std::string> arguments;
    int status;
    const char* words; ///< on stdout for status 0, else on stderr
};

class CommandLine : public Coolload, public testing::WithParamInterface<Arguments>
{};

// Passes the arguments as they stand; unlike Calc(), it adds no --data-dir.
TEST_P(CommandLine, AnswersWithItsStatus)
{
    const ProgramRun run = RunProgram(BuiltProgram(), GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    // The stream follows from the actual status, so help and version texts must come on the
    // standard output and refusals on the error output.
    EXPECT_NE((run.status == 0 ? run.out : run.err).find(GetParam().words), std::string::npos)
        << run.out << run.err;
}

// The thread cases cover both spellings, "--threads 0" and "--threads=2.5", and a missing value.
// "coolload 0." fixes the major version only, so later minor versions pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(
        Arguments{"help", {"--help"}, 0, "coolload calc PROJECT"},
        Arguments{"version", {"--version"}, 0, "coolload 0."},
        Arguments{"print_without_file", {"print", kExample.string(), "Kühlbilanz"}, 2, "-o FILE.pdf"},
        Arguments{"calc_without_project", {"calc"}, 2, "calc needs exactly one project"},
        Arguments{"unknown_option", {"calc", kExample.string(), "--fast"}, 2, "unknown option --fast"},
        Arguments{"data_dir_without_folder",
                  {"calc", kExample.string(), "--data-dir"},
                  2,
                  "--data-dir needs a folder"},
        Arguments{"threads_without_number", {"calc", kExample.string(), "--threads"}, 2, "--threads needs"},
        Arguments{"threads_zero", {"calc", kExample.string(), "--threads", "0"}, 2, "--threads needs"},
        Arguments{"threads_not_whole", {"calc", kExample.string(), "--threads=2.5"}, 2, "--threads needs"},
        Arguments{"threads_two", {"calc", kExample.string(), "--threads", "2"}, 0, "Büro Süd"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Coolload, TheWindowWithoutADisplaySaysWhatToDoInstead)
{
    // RunProgram can set variables but not remove them, so the display variables are emptied.
    // QT_QPA_PLATFORM is emptied as well, since an inherited value such as "offscreen" would let
    // the window open without a display.
    const ProgramRun run = RunProgram(BuiltProgram(), {kExample.string()},
                                      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(LinesWith(run.err, "coolload calc PROJECT"), 1) << run.err;
}

// The thread setting of coolload.conf: a usable number calculates, anything else is refused by name
// and with the status of unusable input; --threads holds over it.
TEST_F(Coolload, TheThreadSettingIsCheckedLikeTheOption)
{
    struct Case
    {
        const char* setting;
        std::vector<std::string> options;
        int status;
    };
    // "0" and "2000" are numbers outside the accepted range and "many" is no number. The last case
    // pairs the bad setting with a valid option and must succeed.
    for (const Case& c : {Case{"3", {}, 0}, Case{"0", {}, 2}, Case{"many", {}, 2}, Case{"2000", {}, 2},
                          Case{"many", {"--threads", "2"}, 0}}) {
        std::filesystem::create_directories(folder / "config" / "coolload");
        // Opening the file truncates it, so the setting of the previous case is gone.
        std::ofstream(folder / "config" / "coolload" / "coolload.conf")
            << "[Calculation]\nThreads=" << c.setting << "\n";
        std::vector<std::string> arguments{"calc", kExample.string(), "--data-dir",
                                           (folder / "data").string()};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ProgramRun run =
            RunProgram(BuiltProgram(), arguments, {{"XDG_CONFIG_HOME", (folder / "config").string()}});
        EXPECT_EQ(run.status, c.status) << c.setting << ": " << run.err;
        // The key is named once when the setting is refused and not at all otherwise, also when
        // --threads replaces an unusable setting.
        EXPECT_EQ(LinesWith(run.err, "Calculation/Threads"), c.status == 2 ? 1 : 0) << c.setting << run.err;
    }
}

TEST_F(Coolload, ADataFolderThatCannotBeMadeIsUnusable)
{
    // A regular file already holds the name, so no directory can be created there, whatever rights
    // the user has.
    std::ofstream(folder / "plain") << "a file";
    const ProgramRun run =
        RunProgram(BuiltProgram(), {"calc", kExample.string(), "--data-dir", (folder / "plain").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(LinesWith(run.err, "--data-dir"), 1) << run.err;
}

} // namespace
