// Killing the program while it saves leaves the old project or the new one, never a mixture of
// the two nor a shortened file: a child process saves two large projects by turns and is killed
// at moments spread over several saves.

#include "HostFixtures.h"
#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kRooms = 400; // about 1 MB of project file
constexpr int kKills = 40;
constexpr int kSavesSpanned = 3; // the kills fall anywhere within the first three saves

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
        wall.SetWidth(4.0 + i % 7);
        wall.SetHeight(2.75);
    }
    return document;
}

/// A child process that saves the two projects by turns, the second first, until it is killed.
pid_t StartSaving(const CQnDocument& first, const CQnDocument& second, const std::filesystem::path& file)
{
    const pid_t child = fork();
    if (child == 0)
        for (bool turn = false;; turn = !turn)
            if (SaveProject(turn ? first : second, file))
                _exit(EXIT_FAILURE);
    return child;
}

/// Kills the child and tells whether it was still saving, as it should be.
bool KilledWhileSaving(pid_t child)
{
    kill(child, SIGKILL);
    int status = 0;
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
    ASSERT_FALSE(SaveProject(*changed, file));
    const std::string newText = ReadFile(file);
    const auto longest = kSavesSpanned * TimeOfOneSave(*old, file);
    const std::string oldText = ReadFile(file);
    ASSERT_NE(oldText, newText);

    std::mt19937 random(14);
    std::uniform_int_distribution<long> delay(0, long(longest.count()));
    int foundNew = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = StartSaving(*old, *changed, file);
        ASSERT_GT(child, 0);
        const std::chrono::microseconds after(delay(random));
        std::this_thread::sleep_for(after);
        ASSERT_TRUE(KilledWhileSaving(child)) << "a save failed in the child";
        const std::string text = ReadFile(file);
        ASSERT_TRUE(text == oldText || text == newText)
            << "killed after " << after.count() << " µs, the file holds " << text.size()
            << " bytes that are neither project (" << oldText.size() << " or " << newText.size() << ")";
        foundNew += text == newText;
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<CQnDocument>>(LoadProject(file, registry)));
    }
    RecordProperty("kills_finding_the_new_project", foundNew);
}

} // namespace
