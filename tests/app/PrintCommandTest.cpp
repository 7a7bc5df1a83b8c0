// coolload print: a report of the print menu, named by its title, written as PDF.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <pwd.h>
#include <random>
#include <unistd.h>

namespace {

// Stays unchanged: a report is written to the path given with -o.
const std::filesystem::path kOffice =
    std::filesystem::path(COOLLOAD_SOURCE_DIR) / "examples" / "office.clproj";

// Holds the PDF and the data folder with the print layouts, so a test can damage a layout without
// touching those of another test.
class PrintCommand : public testing::Test
{
protected:
    PrintCommand()
    {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("coolload-print-test-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
    }
    ~PrintCommand() override { std::filesystem::remove_all(folder); }

    ProgramRun Print(const std::string& report)
    {
        return RunProgram(BuiltProgram(), {"print", kOffice.string(), report, "-o", Pdf().string(),
                                           "--data-dir", (folder / "data").string()});
    }
    std::filesystem::path Pdf() const { return folder / "report.pdf"; }
    // A layout exists here only after a run of the program with this data folder has laid it out.
    std::filesystem::path Layout(const char* name) const
    {
        return folder / "data" / "Cooling Load" / "User-Standards" / "PrintLayouts" / name;
    }

    std::filesystem::path folder;
};

TEST_F(PrintCommand, WritesTheReportOfATitleWithOrWithoutItsTrailingBlank)
{
    for (const char* title : {"Kühllast Raumliste", "Kühlbilanz ", "Kühlbilanz"}) {
        // Otherwise the PDF of the title before would pass for the result of this one.
        std::filesystem::remove(Pdf());
        const ProgramRun run = Print(title);
        EXPECT_EQ(run.status, 0) << title << run.err;
        std::ifstream pdf(Pdf(), std::ios::binary);
        // Starts as five zero bytes, so a missing or shorter file fails the comparison instead of
        // matching by chance.
        std::string head(5, '\0');
        pdf.read(head.data(), 5);
        EXPECT_EQ(head, "%PDF-") << title;
    }
}

// Outside a desktop session no runtime folder is set: the program makes the user's own and says
// nothing of it; a folder of that name that others may enter is not taken.
TEST_F(PrintCommand, SaysNothingOfAMissingRuntimeFolder)
{
    // TMPDIR moves the program's temporary folder into the test's own, so the runtime folder is
    // created there and not in the shared one.
    const std::map<std::string, std::string> session = {{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", folder.string()}};
    const std::vector<std::string> print = {"print",        kOffice.string(), "Kühllast Raumliste",      "-o",
                                            Pdf().string(), "--data-dir",     (folder / "data").string()};
    const std::filesystem::path runtime = folder / ("runtime-" + std::string(getpwuid(geteuid())->pw_name));
    const ProgramRun run = RunProgram(BuiltProgram(), print, session);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Compares all permission bits: exactly 0700, nothing for group or others.
    EXPECT_EQ(std::filesystem::status(runtime).permissions(), std::filesystem::perms::owner_all);

    // Turns 0700 into 0701. That one bit is enough for the folder to be turned down in the second
    // run, which still prints but now gives the warning.
    std::filesystem::permissions(runtime, std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove(Pdf());
    const ProgramRun shared = RunProgram(BuiltProgram(), print, session);
    EXPECT_EQ(shared.status, 0) << shared.err;
    EXPECT_EQ(LinesWith(shared.err, "XDG_RUNTIME_DIR not set"), 1) << shared.err;
}

TEST_F(PrintCommand, AnUnknownTitleListsTheKnownOnes)
{
    // Part of the title "Kühllast Raumliste", which shows that a title must be given in full.
    const ProgramRun run = Print("Raumliste");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(LinesWith(run.err, "no report is titled \"Raumliste\""), 1) << run.err;
    // The two leading blanks belong to the list of titles and keep the error line itself from
    // being counted.
    EXPECT_EQ(LinesWith(run.err, "  Kühllast Raumliste"), 1) << run.err;
    EXPECT_EQ(LinesWith(run.err, "  Kühlbilanz"), 1) << run.err;
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
}

TEST_F(PrintCommand, AReportThatIsNotAvailableIsAnError)
{
    const auto empty = folder / "empty.clproj";
    // A valid project with nothing in it: it loads, so the refusal comes from the report and not
    // from reading the file.
    std::ofstream(empty)
        << R"({"format": "coolload project", "version": 1, "project": {"type": "project", "id": 1}})";
    const ProgramRun run =
        RunProgram(BuiltProgram(), {"print", empty.string(), "Kühlbilanz", "-o", Pdf().string(), "--data-dir",
                                    (folder / "data").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(LinesWith(run.err, "\"Kühlbilanz\" is not available for " + empty.string()), 1) << run.err;
    EXPECT_FALSE(std::filesystem::exists(Pdf()));
}

TEST_F(PrintCommand, AMissingOrDamagedLayoutIsAnErrorThatNamesTheFile)
{
    ASSERT_EQ(Print("Kühlbilanz").status, 0); // lays out the program's layouts
    std::ofstream(Layout("XKAKuehlbilanz.prx")) << "<p>{{#each}}</p>\n";
    ProgramRun run = Print("Kühlbilanz");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(LinesWith(run.err, "XKAKuehlbilanz.prx:1:"), 1) << run.err;

    std::filesystem::remove(Layout("XKARaumliste.prx"));
    std::filesystem::remove(Layout("XKARaumlistemitFeuchte.prx"));
    // A directory under the layout's name keeps the place taken, yet cannot be read as a file.
    std::filesystem::create_directory(Layout("XKARaumlistemitFeuchte.prx")); // not copied again
    run = Print("Kühllast Raumliste");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(LinesWith(run.err, "XKARaumlistemitFeuchte.prx"), 1) << run.err;
}

} // namespace
