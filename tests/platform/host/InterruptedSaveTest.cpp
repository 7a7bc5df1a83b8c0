// Killing the program while it saves leaves the old project or the new one, never a mixture of
// the two nor a shortened file: a child process saves two large projects by turns and is killed
// at moments spread over several saves. What a killed save leaves beside the project goes with the
// next save or open of it.

#include "HostFixtures.h"
#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kRooms = 400; // about 1 MB of project file
constexpr int kKills = 40;
constexpr int kSavesSpanned = 3; // the kills fall anywhere within the first three saves

// Adds 400 rooms with a wall each to the sample's one room. Two projects made with different names
// differ in the project's name and in the name of each added room, so a mixture of their files
// matches neither text.
std::unique_ptr<CQnDocument> LargeProject(const HostRegistry& registry, const std::string& name)
{
    auto document = SampleProject(registry);
    document->GetProjectElement().SetName(name);
    CProElement& dwelling = *document->GetElementsOfType(ElementType::Dwelling).front();
    for (int i = 0; i < kRooms; ++i) {
        auto& room = static_cast<Raum&>(document->AddElement(dwelling, ElementType::Room));
        room.SetNumber(std::to_string(i));
        room.SetName(name + " " + std::to_string(i));
        room.SetFloorArea(10.0 + i);
        auto& wall = static_cast<CQnBauteil&>(document->AddElement(room, ElementType::Component));
        wall.SetComponentType(ComponentType::OuterWall);
        // Widths run from 4 m to 10 m and then start again: room 6 gets 10 m, room 7 gets 4 m.
        wall.SetWidth(4.0 + i % 7);
        wall.SetHeight(2.75);
    }
    return document;
}

/// A child process that saves the two projects by turns, the second first, until it is killed.
pid_t StartSaving(const CQnDocument& first, const CQnDocument& second, const std::filesystem::path& file)
{
    // Returns twice: the parent gets the child's id, or -1 if no process could be made, which the
    // caller checks. The child never leaves the loop below except by ending.
    const pid_t child = fork();
    // SaveProject returns an error or nothing, so a true result means a failed save. _exit then
    // ends the child without running the exit handlers and without flushing the output buffers it
    // inherited from the test.
    if (child == 0)
        for (bool turn = false;; turn = !turn)
            if (SaveProject(turn ? first : second, file))
                _exit(EXIT_FAILURE);
    return child;
}

/// The names in the folder, hidden ones too.
std::set<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

/// Kills the child and tells whether it was still saving, as it should be.
bool KilledWhileSaving(pid_t child)
{
    kill(child, SIGKILL);
    int status = 0;
    // Waiting also makes sure that the child is gone before the caller reads the file. A child
    // that ended by itself after a failed save has an exit status instead of a signal, and that
    // gives false.
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::chrono::microseconds TimeOfOneSave(const CQnDocument& document, const std::filesystem::path& file)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(SaveProject(document, file));
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

TEST(InterruptedSave, LeavesTheOldProjectOrTheNewOneWhole)
{
    const HostRegistry registry = TestRegistry();
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "project.clproj";
    const auto old = LargeProject(registry, "alt");
    const auto changed = LargeProject(registry, "neu");
    // The new project is saved first and the old one last, so the file holds the old one when the
    // kills begin. The child in turn starts with the new one, so its first finished save changes
    // the file.
    ASSERT_FALSE(SaveProject(*changed, file));
    const std::string newText = ReadFile(file);
    // The delays scale with the speed of the machine: if one save takes 20 ms, the kills fall
    // between 0 and 60 ms after the fork.
    const auto longest = kSavesSpanned * TimeOfOneSave(*old, file);
    const std::string oldText = ReadFile(file);
    ASSERT_NE(oldText, newText);

    // A fixed seed repeats the same sequence of random numbers in each run; the range they are
    // mapped to still follows the measured time.
    std::mt19937 random(14);
    std::uniform_int_distribution<long> delay(0, long(longest.count()));
    int foundNew = 0;
    int leftBehind = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = StartSaving(*old, *changed, file);
        ASSERT_GT(child, 0);
        const std::chrono::microseconds after(delay(random));
        std::this_thread::sleep_for(after);
        ASSERT_TRUE(KilledWhileSaving(child)) << "a save failed in the child";
        // Read before LoadProject runs, so this is the state the kill itself left.
        const std::string text = ReadFile(file);
        ASSERT_TRUE(text == oldText || text == newText)
            << "killed after " << after.count() << " µs, the file holds " << text.size()
            << " bytes that are neither project (" << oldText.size() << " or " << newText.size() << ")";
        foundNew += text == newText;
        // Less one for the project itself; the rest are files of the killed save.
        leftBehind += int(FilesIn(folder.Path()).size()) - 1;
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<CQnDocument>>(LoadProject(file, registry)));
        // This also gives the next round a clean start, so leftBehind counts each remainder only
        // once.
        ASSERT_EQ(FilesIn(folder.Path()), std::set<std::string>{"project.clproj"})
            << "opening the project removes what the killed save left";
    }
    // Both counts depend on timing, so they are reported with the result and not asserted.
    RecordProperty("kills_finding_the_new_project", foundNew);
    RecordProperty("kills_leaving_a_temporary_file", leftBehind);
}

TEST(InterruptedSave, TheNextSaveOrOpenRemovesOnlyWhatSavesOfThatProjectLeft)
{
    const HostRegistry registry = TestRegistry();
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const std::filesystem::path file = folder / "project.clproj";
    const auto document = SampleProject(registry);
    ASSERT_FALSE(SaveProject(*document, file));
    // The names to be removed: a dot, the project's file name, another dot and exactly six letters
    // or digits.
    const std::set<std::string> leftovers = {".project.clproj.a1B2c3", ".project.clproj.ZZZZZZ"};
    // Near misses, each breaking one condition: five or seven characters, a dash, a further
    // suffix, another project, no leading dot. The last two have a matching name but are a folder
    // and a symbolic link.
    const std::set<std::string> kept = {
        "project.clproj",         ".project.clproj.a1B2c",      ".project.clproj.a1B2c34",
        ".project.clproj.a1B-c3", ".project.clproj.a1B2c3.bak", ".other.clproj.a1B2c3",
        "project.clproj.a1B2c3",  ".project.clproj.d1r3ct",     ".project.clproj.l1nk00"};
    // Lies in another folder and must keep its text, which shows that the link was not followed.
    const std::filesystem::path target = elsewhere / "linked.txt";
    std::ofstream(target) << "mine";
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "save");
        for (const std::string& name : leftovers)
            std::ofstream(folder / name) << "{\"format\": \"coolload project\", \"vers";
        for (const std::string& name : kept)
            if (name == ".project.clproj.d1r3ct")
                std::filesystem::create_directories(folder / name / "inside");
            else if (name == ".project.clproj.l1nk00")
                std::filesystem::create_symlink(target, folder / name);
            else if (name != "project.clproj")
                std::ofstream(folder / name) << "not ours";
        if (open)
            ASSERT_TRUE(std::holds_alternative<std::unique_ptr<CQnDocument>>(LoadProject(file, registry)));
        else
            ASSERT_FALSE(SaveProject(*document, file));
        EXPECT_EQ(FilesIn(folder.Path()), kept);
        EXPECT_EQ(ReadFile(target), "mine");
        // Clears the stage for the second pass, where create_symlink would throw if the link were
        // still there. Removing the link does not touch its target.
        for (const std::string& name : kept)
            if (name != "project.clproj")
                std::filesystem::remove_all(folder / name);
    }
}

} // namespace
