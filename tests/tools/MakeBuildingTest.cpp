// make-building: the project it writes loads and calculates, with the mix the benchmark asks for.

#include "ProjectBuilder.h"

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace {

const std::string kProgram = COOLLOAD_BINARY_DIR "/bin/make-building";

// The command goes through the shell, so callers must quote arguments that could be split or
// vanish. Returns the exit code, or -1 if the command did not end normally; error output is
// dropped.
int RunMakeBuilding(const std::string& arguments)
{
    const int status = std::system((kProgram + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Components of a room, those inserted into others included.
int CountComponents(const CProElement& holder)
{
    int count = 0;
    // A component counts itself and what is inserted into it: a wall holding two windows gives 3.
    for (const auto& child : holder.GetChildren())
        if (child->GetType() == ElementType::Component)
            count += 1 + CountComponents(*child);
    return count;
}

// What the outer windows of a building have in common: the sets collapse equal values, so their
// sizes tell how many different dimensions and orientations occur.
struct WindowMix
{
    std::set<std::pair<double, double>> sizes;
    std::set<double> sides;
    int windows = 0;
    int shaded = 0;
};

WindowMix Windows(const CQnDocument& document)
{
    WindowMix mix;
    for (CProElement* element : document.GetElementsOfType(ElementType::Component)) {
        auto& window = static_cast<CQnBauteil&>(*element);
        // The document's list holds components of other types as well; they must not enter the
        // mix.
        if (window.GetComponentType() != ComponentType::OuterWindow)
            continue;
        mix.sizes.emplace(window.GetWidth(), window.GetHeight());
        mix.sides.insert(window.GetOrientation());
        ++mix.windows;
        // The comparison adds 1 or 0. A number of 0 or more refers to a shading configuration, a
        // negative one means none.
        mix.shaded += ProjectBuilder::ComponentRecord(window).m_glazing.m_shadingConfigNumber >= 0;
    }
    return mix;
}

} // namespace

TEST(MakeBuilding, WritesAProjectOfDifferentRoomsThatCalculatesWithoutAMessage)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "coolload-make-building-test.clproj";
    ASSERT_EQ(RunMakeBuilding("20 " + file.string()), 0);
    auto loaded = LoadProject(file, BuilderRegistry());
    // Removed before the first assertion on the result, so a failing test leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<CQnDocument>>(loaded))
        << std::get<ProjectFileError>(loaded).ToText();
    CQnDocument& document = *std::get<std::unique_ptr<CQnDocument>>(loaded);
    EXPECT_TRUE(document.Calculate());
    // Each message becomes a failure of its own, so the log shows all their texts and not just
    // that there were some.
    for (const MessageEntry& message : document.Messages().Entries())
        ADD_FAILURE() << message.text;

    EXPECT_EQ(document.Constructions().size(), 20u);
    const std::vector<CProElement*> rooms = document.GetElementsOfType(ElementType::Room);
    ASSERT_EQ(rooms.size(), 20u);
    std::set<std::pair<double, double>> floors;
    for (CProElement* element : rooms) {
        auto& room = static_cast<Raum&>(*element);
        EXPECT_EQ(CountComponents(room), 10);
        int loads = 0;
        // The four loads are summed over the load types, so the test fixes their number but not
        // their kinds.
        for (int type = 0; type < kLoadTypeCount; ++type)
            loads += ProjectBuilder::RoomRecord(room).GetLoads().Get(LoadType(type)).GetCount();
        EXPECT_EQ(loads, 4);
        EXPECT_GT(ProjectBuilder::RoomRecord(room).m_results.GetPeakCoolingLoad(), 0.0f);
        floors.emplace(room.GetLength(), room.GetWidth());
    }
    EXPECT_EQ(floors.size(), 20u); // every room has a floor of its own
    const WindowMix windows = Windows(document);
    EXPECT_EQ(windows.sizes.size(), 5u);
    EXPECT_EQ(windows.sides, (std::set<double>{0.0, 90.0, 180.0, 270.0}));
    // One window in three is shaded, rounded up: 7 windows would give (7 + 2) / 3 = 3.
    EXPECT_EQ(windows.shaded, (windows.windows + 2) / 3);
}

TEST(MakeBuilding, RefusesACountThatIsNotAPositiveNumber)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "coolload-make-building-bad.clproj";
    // The single quotes added below keep the empty count as an argument; without them the shell
    // would drop it and the path would move into its place.
    for (const std::string count : {"0", "-3", "12x", "", "many"}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(RunMakeBuilding("'" + count + "' " + file.string()), 2);
    }
    // A missing file name ends with the same exit code as a bad count.
    EXPECT_EQ(RunMakeBuilding("5"), 2);
    // A refused count must be noticed before the output file is created.
    EXPECT_FALSE(std::filesystem::exists(file));
}
