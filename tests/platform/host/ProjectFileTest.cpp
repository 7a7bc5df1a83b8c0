/*
 * Checks that projects survive saving and loading, and that faulty files are refused with a place
 * and a message. Most tests write a file into a temporary folder, load it with the test registry
 * and look at the document or save it again and compare the texts. Others edit the saved JSON
 * first, to bring in foreign data, gaps or values out of range. LoadProject returns either a
 * document or an error, and the tests tell the two apart by the type held.
 */
#include "ProjectFile.h"
#include "HostFixtures.h"
#include "QnHost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

class ProjectFile : public testing::Test
{
protected:
    void SetUp() override { RecordLog().clear(); }

    // For files that must load: an error becomes a test failure with its text and a null pointer,
    // so callers assert the pointer before they use it. Tests that expect an error call
    // LoadProject themselves.
    std::unique_ptr<CQnDocument> Load(const std::filesystem::path& file)
    {
        auto loaded = LoadProject(file, registry);
        if (auto* error = std::get_if<ProjectFileError>(&loaded)) {
            ADD_FAILURE() << error->ToText();
            return nullptr;
        }
        return std::move(std::get<std::unique_ptr<CQnDocument>>(loaded));
    }

    // A failed save is recorded as a failure, but the test goes on with whatever the file then
    // holds.
    std::string SaveAndRead(const CQnDocument& document, const std::string& name)
    {
        const auto file = folder / name;
        if (auto error = SaveProject(document, file))
            ADD_FAILURE() << error->ToText();
        return ReadFile(file);
    }

    /// Saves the sample, loads it and saves it again; both texts.
    std::pair<std::string, std::string> RoundTrip()
    {
        const std::string first = SaveAndRead(*SampleProject(registry), "first.clproj");
        auto loaded = Load(folder / "first.clproj");
        // If loading failed, the second text stays empty and differs from the first. Both files
        // remain in the folder, and several tests load "second.clproj" afterwards to look at data
        // that has been written twice and read once.
        return {first, loaded ? SaveAndRead(*loaded, "second.clproj") : std::string()};
    }

    HostRegistry registry = TestRegistry();
    TemporaryFolder folder;
};

TEST_F(ProjectFile, SavedLoadedAndSavedAgainIsIdenticalByteForByte)
{
    const auto [first, second] = RoundTrip();
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find(R"(Büro: Nord | 100 % \"Süd\" / Ost \\ West äöüß)"), std::string::npos) << first;
}

TEST_F(ProjectFile, AGermanLocaleChangesNoByte)
{
    // Saved before the switch to the German locale, so it can serve as the reference for both
    // texts made under it.
    const std::string underC = RoundTrip().first;
    GermanLocale german;
    if (!german.IsActive())
        GTEST_SKIP() << "no German locale can be built here (localedef)";
    // Loading runs under the comma locale too: if it cut 20.25 off at the point, the second text
    // would differ even though the first was written correctly.
    const auto [first, second] = RoundTrip();
    EXPECT_EQ(first, underC);
    EXPECT_EQ(second, underC);
}

TEST_F(ProjectFile, TheExampleLoadsAndSavesStably)
{
    auto example = Load(std::filesystem::path(COOLLOAD_SOURCE_DIR) / "examples" / "minimal.clproj");
    ASSERT_TRUE(example);
    // The example may be laid out differently from what the program writes, so the comparison is
    // between the first and second save and not with the example itself.
    const std::string first = SaveAndRead(*example, "first.clproj");
    auto again = Load(folder / "first.clproj");
    ASSERT_TRUE(again);
    EXPECT_EQ(SaveAndRead(*again, "second.clproj"), first);
    const auto rooms = again->GetElementsOfType(ElementType::Room);
    ASSERT_EQ(rooms.size(), 2u);
    for (const CProElement* room : rooms) {
        const auto components = room->GetComponents();
        ASSERT_FALSE(components.empty());
        // The flat list puts an inserted component directly behind the wall that holds it, hence
        // window at 1 and wall at 0.
        EXPECT_EQ(components[1]->GetComponentType(), ComponentType::OuterWindow);
        EXPECT_EQ(components[1]->GetParentComponent(), components[0]);
        for (const CQnBauteil* component : components)
            EXPECT_TRUE(again->GetUValue(component->GetUValueText(), component->GetComponentType()))
                << component->GetName();
    }
}

TEST_F(ProjectFile, ValuesComeBackExactly)
{
    RoundTrip();
    auto document = Load(folder / "second.clproj");
    ASSERT_TRUE(document);
    const auto& room = *static_cast<const Raum*>(document->GetElementsOfType(ElementType::Room).front());
    // Compared exactly, not nearly: the sum is 0.30000000000000004 in binary, and a writer with
    // too few digits would bring back 0.3.
    EXPECT_EQ(room.GetVolume(), 0.1 + 0.2);
    EXPECT_EQ(room.GetName(), R"(Büro: Nord | 100 % "Süd" / Ost \ West äöüß)");
    EXPECT_EQ(room.CoolingDesignTemperature().GetVariable(), "Tkühl");
    // The temperature still follows its variable after loading: both the binding and the
    // variable's value of 24.5 must have come back.
    EXPECT_EQ(room.CoolingDesignTemperature().GetCelsius(), 24.5);
    const auto& record = *static_cast<const NamedRecord*>(room.GetRecord("KX_RAUM"));
    EXPECT_EQ(record.text, room.GetName());
    // This number travels inside the record's attribute text and not as a JSON number, so it tests
    // a second way of writing numbers.
    EXPECT_EQ(record.number, 1.0 / 3.0);
    ASSERT_EQ(document->Constructions().size(), 2u);
    // Compared with a freshly built sample, so each layer is checked without repeating its numbers
    // here.
    EXPECT_EQ(document->Constructions()[0].layers, SampleProject(registry)->Constructions()[0].layers);
    EXPECT_EQ(document->Constructions()[1].uValue, 0.7);
}

TEST_F(ProjectFile, InsertedComponentsSitInTheirWallAndTheRoomListsThemFlat)
{
    RoundTrip();
    auto document = Load(folder / "second.clproj");
    ASSERT_TRUE(document);
    const CProElement& room = *document->GetElementsOfType(ElementType::Room).front();
    const auto components = room.GetComponents();
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(components[0]->GetComponentType(), ComponentType::OuterWall);
    EXPECT_EQ(components[1]->GetParentComponent(), components[0]);
    EXPECT_EQ(components[1]->GetKind(), ComponentKind::Inserted);
    EXPECT_EQ(components[1]->GetRoom(), &room);
    EXPECT_EQ(components[2]->GetKind(), ComponentKind::Horizontal);
    // The window counts in the flat list, so the floor is at 2 although it is only the second
    // component directly under the room.
    EXPECT_EQ(room.GetComponentPosition(*components[2]), 2);
    // 12.375 m² of wall less 1.7451 m² of window leaves 10.6299 m².
    EXPECT_DOUBLE_EQ(components[0]->GetNetArea(), 4.5 * 2.75 - 1.26 * 1.385);
}

// The flag is written only where it is set: a file saved before it existed reads as "not used",
// and a project without surface heating saves as it did then.
TEST_F(ProjectFile, ASurfaceHeatingFlagComesBackAndFilesWithoutItReadAsNotUsed)
{
    auto project = SampleProject(registry);
    const std::string without = SaveAndRead(*project, "without.clproj");
    EXPECT_EQ(without.find("surfaceHeating"), std::string::npos);
    // Index 2 is the floor, behind the wall and its window.
    CQnBauteil& floor = *project->GetElementsOfType(ElementType::Room).front()->GetComponents()[2];
    floor.SetUsedForSurfaceHeating(true);
    SaveAndRead(*project, "with.clproj");
    // The same checks run on both files; only the floor's flag may differ between them, so a flag
    // that spread to the wall or window would show.
    for (const auto& [name, flagged] : {std::pair{"without.clproj", false}, std::pair{"with.clproj", true}}) {
        SCOPED_TRACE(name);
        auto document = Load(folder / name);
        ASSERT_TRUE(document);
        const auto components = document->GetElementsOfType(ElementType::Room).front()->GetComponents();
        ASSERT_EQ(components.size(), 3u);
        EXPECT_FALSE(components[0]->IsUsedForSurfaceHeating());
        EXPECT_FALSE(components[1]->IsUsedForSurfaceHeating());
        EXPECT_EQ(components[2]->IsUsedForSurfaceHeating(), flagged);
    }
}

TEST_F(ProjectFile, RecordsAreAttachedBeforeTheyReadTheBuildingFirst)
{
    RoundTrip();
    // The round trip has loaded a project as well, so its entries must go before the load that is
    // examined here.
    RecordLog().clear();
    auto document = Load(folder / "second.clproj");
    ASSERT_TRUE(document);
    ASSERT_FALSE(RecordLog().empty());
    EXPECT_EQ(RecordLog().front(), "read KX_BUILDING 1");
    for (const CProElement* element : document->GetElementsOfType(ElementType::All))
        for (const CProElex* record : element->GetRecords())
            EXPECT_TRUE(static_cast<const NamedRecord*>(record)->elementKnownWhileReading)
                << record->GetKey();
}

/// The nodes of the first room of a file.
Json& RoomNodes(Json& file)
{
    // Goes down from the project through section, storey and dwelling to the room, taking the
    // first child each time. The result refers into the given file, so edits through it change
    // that file.
    return file["project"]["children"][0]["children"][0]["children"][0]["children"][0]["nodes"];
}

TEST_F(ProjectFile, OtherModulesNodesAndUnreadZoneAttributesSurviveTheBuildingsNodeIsReplaced)
{
    SaveAndRead(*SampleProject(registry), "first.clproj");
    Json file = Json::parse(ReadFile(folder / "first.clproj"));
    // The room's node gets an attribute no reader knows, the building's one it no longer writes,
    // and the project a node of another module with a repeated attribute.
    Json& roomAttributes = RoomNodes(file)[0]["attributes"];
    // Put at the front, so the zone record has to take it off the node and put it back. After
    // saving it stands last, behind the attributes the record writes itself.
    roomAttributes.insert(roomAttributes.begin(), Json::array({"FOREIGN", "1:2:"}));
    // The building's record leaves its node untouched while reading, yet this attribute must be
    // gone after saving, because the node the record writes replaces the old one.
    file["project"]["nodes"][0]["attributes"].push_back(Json::array({"OBSOLETE", "x:"}));
    // Attributes are stored as a list of pairs, which is why the name "A" can occur twice; an
    // object with names as keys could not hold both.
    const Json other = Json::parse(R"({"name": "OTHER_MODULE", "attributes": [["A", "1:"], ["A", "2:"]]})");
    file["project"]["nodes"].push_back(other);
    WriteFile(folder / "edited.clproj", file.dump(2));

    auto document = Load(folder / "edited.clproj");
    ASSERT_TRUE(document);
    const std::string saved = SaveAndRead(*document, "saved.clproj");
    Json savedFile = Json::parse(saved);
    EXPECT_EQ(RoomNodes(savedFile)[0]["attributes"].back(), Json::array({"FOREIGN", "1:2:"}));
    EXPECT_EQ(savedFile["project"]["nodes"][0]["attributes"].dump().find("OBSOLETE"), std::string::npos);
    // The foreign node keeps its content and its place behind the building's node.
    EXPECT_EQ(savedFile["project"]["nodes"][1], other);
    auto again = Load(folder / "saved.clproj");
    ASSERT_TRUE(again);
    // Foreign data must not move or pile up when the file is loaded and saved once more.
    EXPECT_EQ(SaveAndRead(*again, "again.clproj"), saved);
}

TEST_F(ProjectFile, AnElementWithoutANodeGetsADefaultRecordAndIdsAreNeverReused)
{
    // Only the project and a section are given, so storey and dwelling have to be added while
    // loading. The highest id in use is 7, but "lastId" says that ids up to 40 were handed out
    // before.
    WriteFile(folder / "bare.clproj", R"({"format": "coolload project", "version": 1, "lastId": 40,
        "project": {"type": "project", "id": 1, "children": [{"type": "section", "id": 7}]}})");
    auto document = Load(folder / "bare.clproj");
    ASSERT_TRUE(document);
    const CProElement& storey = *document->GetElementsOfType(ElementType::Storey).front();
    EXPECT_GT(storey.GetId(), 40) << "a new level takes an id above every one handed out";
    EXPECT_EQ(document->GetElementsOfType(ElementType::Dwelling).size(), 1u);
    // The section has no nodes in the file, so its record can hold nothing but the defaults of its
    // class, such as "Vorgabe".
    const auto* record = static_cast<const NamedRecord*>(document->FindElement(7)->GetRecord("KX_BAUAB"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->text, "Vorgabe");
}

struct BrokenFile
{
    const char* what;
    std::string text;
    const char* place;   ///< part of the reported place
    const char* message; ///< part of the reported message
};

class BrokenProjectFile : public ProjectFile, public testing::WithParamInterface<BrokenFile>
{};

// Loads directly, without the fixture's Load, which would report the expected error as a failure.
// Place and message are only searched for a part, so their wording around it may change.
TEST_P(BrokenProjectFile, GivesOneClearErrorWithThePlace)
{
    const BrokenFile& broken = GetParam();
    const auto file = folder / "broken.clproj";
    WriteFile(file, broken.text);
    auto loaded = LoadProject(file, registry);
    ASSERT_TRUE(std::holds_alternative<ProjectFileError>(loaded));
    const auto& error = std::get<ProjectFileError>(loaded);
    EXPECT_EQ(error.file, file);
    EXPECT_NE(error.place.find(broken.place), std::string::npos) << error.ToText();
    EXPECT_NE(error.message.find(broken.message), std::string::npos) << error.ToText();
}

/// A file of format version 1 around a project element.
std::string WithProject(const std::string& project)
{
    // "lastId" is left out here, as the file format allows.
    return R"({"format": "coolload project", "version": 1, "project": )" + project + "}";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenProjectFile,
    testing::Values(
        BrokenFile{
            "truncated",
            R"({"format": "coolload project", "version": 1, "project": {"type": "project", "id": 1, "children": [)",
            "line 1", "not valid JSON"},
        BrokenFile{"wrong type", WithProject(R"({"type": "project", "id": "one"})"), "project.id",
                   "expected a whole number"},
        BrokenFile{
            "wrong nested type",
            WithProject(
                R"({"type": "project", "id": 1, "children": [{"type": "section", "id": 2, "name": 5}]})"),
            "project.children[0].name", "expected a text"},
        BrokenFile{"duplicate id",
                   WithProject(R"({"type": "project", "id": 1, "children": [{"type": "section", "id": 1}]})"),
                   "project.children[0].id", "given twice"},
        BrokenFile{"newer version", R"({"format": "coolload project", "version": 99, "project": {}})",
                   "version", "newer coolload"},
        BrokenFile{"not a project", R"({"name": "x"})", "format", "not a coolload project"},
        BrokenFile{"level skipped",
                   WithProject(R"({"type": "project", "id": 1, "children": [{"type": "room", "id": 2}]})"),
                   "project.children[0].type", "\"section\""},
        BrokenFile{"misspelt key", WithProject(R"({"type": "project", "id": 1, "nmae": "x"})"),
                   "project.nmae", "unknown key"},
        BrokenFile{"repeated key",
                   WithProject("{\"type\": \"project\", \"id\": 1, \"children\": [],\n"
                               "\"name\": \"A\", \"children\": [{\"type\": \"section\", \"id\": 2}]}"),
                   "line 2", "\"children\" stands twice"},
        BrokenFile{"number out of range", WithProject("{\"type\": \"project\",\n\"id\": 1, \"x\": 1e999}"),
                   "line 2", "1e999"},
        BrokenFile{"kind 10 outside a wall",
                   WithProject(
                       R"({"type": "project", "id": 1, "children": [{"type": "section", "id": 2, "children": [
                   {"type": "storey", "id": 3, "children": [{"type": "dwelling", "id": 4, "children": [{"type": "room", "id": 5,
                   "children": [{"type": "component", "id": 6, "kind": 10}]}]}]}]}]})"),
                   "children[0].kind", "kind 10"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "wrong type" becomes
        // "wrong_type". The names must also stay distinct within the suite.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

/// The first object of the file, depth first, that holds a key and whose "type" is the given one
/// (any type when it is empty).
Json* FirstHolding(Json& json, const std::string& key, const std::string& type)
{
    // An object is tested before its contents, so the outermost match wins: "id" with "component"
    // finds the first wall and not the window inside it. The pointer refers into the given JSON
    // and is null when nothing matches.
    if (json.is_object() && json.contains(key) && (type.empty() || json.value("type", "") == type))
        return &json;
    if (json.is_structured())
        for (auto& item : json)
            if (Json* found = FirstHolding(item, key, type))
                return found;
    return nullptr;
}

struct StoredValue
{
    const char* type; ///< the element type that holds it, or "" for a construction's layer or a variable
    const char* key;
    double outside;    ///< a value outside its range
    double edge;       ///< the nearest value that stays allowed
    const char* range; ///< as the error quotes it
};

TEST_F(ProjectFile, AValueOutsideItsRangeIsRefusedWithItsPlaceAndTheRangeAndItsEdgeIsRead)
{
    const std::string saved = SaveAndRead(*SampleProject(registry), "sample.clproj");
    // The rows try lower and upper ends. A thickness of 0.00001 is refused although the smaller 0
    // is read, because 0 stands for no thickness and the range proper starts at 0.0001.
    for (const StoredValue& value : std::vector<StoredValue>{
             {"component", "glassShare", 1.5, 1.0, "use 0 to 1"},
             {"component", "glassShare", -1.0, 0.0, "use 0 to 1"},
             {"component", "width", -0.5, 0.0, "0 m or more"},
             {"component", "partialArea", -1.0, 0.0, "0 m² or more"},
             {"room", "length", -4.0, 0.0, "0 to 1000 m"},
             {"room", "volume", -1.0, 1.0e8, "0 to 100000000 m³"},
             {"room", "coolingCeilingCapacity", -5.0, 0.0, "0 to 10000000 W"},
             {"room", "heatingDesignTemperature", -300.0, -273.15, "-273.15 to 273.15 °C"},
             {"storey", "height", 0.0, 0.1, "0.1 to 100 m"},
             {"", "density", -2420.0, 0.0, "0 to 30000 kg/m³"},
             {"", "specificHeat", -0.2, 0.0, "Wh/(kg K)"},
             {"", "thickness", 0.00001, 0.0, "0.0001 to 10 m (or 0 for none)"},
             {"", "conductivity", 2000.0, 1000.0, "0.001 to 1000 W/(m K)"},
             {"", "value", 300.0, 273.15, "-273.15 to 273.15 °C"}}) {
        SCOPED_TRACE(std::string(value.type) + " " + value.key + " " + std::to_string(value.outside));
        for (const bool allowed : {false, true}) {
            // Parsed afresh for each pass, so an edit never reaches the next case.
            Json json = Json::parse(saved);
            // An element may leave a key out: its first element of the type takes it.
            Json* holder = FirstHolding(json, *value.type ? "id" : value.key, value.type);
            // For an element the search went by "id", since the key itself may be missing from the
            // file; the assignment below then adds it. Layers and variables have no type and are
            // found by the key itself.
            ASSERT_NE(holder, nullptr);
            (*holder)[value.key] = allowed ? value.edge : value.outside;
            const auto file = folder / "edited.clproj";
            WriteFile(file, json.dump(2));
            auto loaded = LoadProject(file, registry);
            if (allowed) {
                EXPECT_TRUE(std::holds_alternative<std::unique_ptr<CQnDocument>>(loaded));
                // An edge value only has to load; the checks below need an error to look at.
                continue;
            }
            ASSERT_TRUE(std::holds_alternative<ProjectFileError>(loaded));
            const auto& error = std::get<ProjectFileError>(loaded);
            // The dot in front makes the whole last part of the path match, so a longer key with
            // the same ending would not pass.
            EXPECT_TRUE(error.place.ends_with(std::string(".") + value.key)) << error.ToText();
            EXPECT_NE(error.message.find(value.range), std::string::npos) << error.ToText();
        }
    }
}

TEST_F(ProjectFile, AFolderAndAMissingFileAreNamedForWhatTheyAre)
{
    // std::get throws if a document comes back instead of an error, which fails the test.
    const auto folderError = std::get<ProjectFileError>(LoadProject(folder.Path(), registry));
    EXPECT_NE(folderError.message.find("folder"), std::string::npos) << folderError.ToText();
    const auto missing = std::get<ProjectFileError>(LoadProject(folder / "none.clproj", registry));
    EXPECT_NE(missing.message.find("does not exist"), std::string::npos) << missing.ToText();
    // A device that delivers zeros without end: it has to be recognised by its kind, because
    // reading it to the end would never finish.
    const auto device = std::get<ProjectFileError>(LoadProject("/dev/zero", registry));
    EXPECT_NE(device.message.find("not a project file"), std::string::npos) << device.ToText();
}

TEST_F(ProjectFile, AFailedLoadLeavesTheOpenProjectAsItWas)
{
    QnHost& host = QnHost::Instance();
    // Only the address is compared later, which shows that the failed load did not put another
    // document in its place.
    CQnDocument& open = host.NewProject();
    WriteFile(folder / "broken.clproj", "{");
    // A true result is the error; the lone brace is not complete JSON.
    EXPECT_TRUE(host.OpenProject(folder / "broken.clproj"));
    EXPECT_EQ(host.GetDocument(), &open);
    // The host is one instance for the whole process and not part of the fixture, so the test
    // shuts it down itself.
    host.Shutdown();
}

} // namespace
