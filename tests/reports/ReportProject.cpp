/*
 * Puts a project into the host, where the report callbacks look for it, and gives the tests short
 * ways to fill it and to read what was printed. The constructor registers the modules, prepares
 * the data folder and then hands a document to the host, keeping only a raw pointer to it. Tests
 * change elements and results first and then call Build, which runs a callback on a new engine.
 * ValuesOf gathers texts from the resulting tree. The destructor drops the engine and empties the
 * host again, so one project should live at a time.
 */
#include "ReportProject.h"

#include "DataFolders.h"
#include "ModuleTranslation.h"
#include "ProjectFile.h"
#include "QnHost.h"

ReportProject::ReportProject(const std::filesystem::path& file, const std::vector<int>& modules)
    : m_registry(RecordRegistry())
{
    // The entries go into the registry before a document is made from it.
    for (const int module : modules)
        AddModule(module);
    QnHost& host = QnHost::Instance();
    host.Settings().dataFolder = m_data.Root();
    EXPECT_EQ(PrepareDataFolder(m_data.Root(), COOLLOAD_SOURCE_DIR "/resources"), std::nullopt);
    std::unique_ptr<CQnDocument> document;
    if (file.empty()) {
        document = std::make_unique<CQnDocument>(m_registry);
    } else {
        auto loaded = LoadProject(file, m_registry);
        if (auto* error = std::get_if<ProjectFileError>(&loaded))
            ADD_FAILURE() << error->ToText();
        else
            document = std::move(std::get<std::unique_ptr<CQnDocument>>(loaded));
        if (document)
            document->Calculate();
    }
    // A failed load is reported as a test failure, yet an empty project takes its place, so
    // m_document is never null.
    if (!document)
        document = std::make_unique<CQnDocument>(m_registry);
    // The pointer is taken before the move, after which the local one is empty.
    m_document = document.get();
    host.SetDocument(std::move(document));
}

ReportProject::~ReportProject()
{
    m_engine.reset();
    QnHost::Instance().SetDocument(nullptr);
}

KXGebDaten& ReportProject::Building()
{
    return RecordBuilding::Record<KXGebDaten>(Project(), KX_BUILDING);
}

Raum& ReportProject::AddRoom(CProElement& dwelling, double floorArea, double volume)
{
    auto& room = static_cast<Raum&>(m_document->AddElement(dwelling, ElementType::Room));
    room.SetFloorArea(floorArea);
    room.SetVolume(volume);
    return room;
}

KXRaumDaten& ReportProject::RoomRecord(CProElement& room)
{
    return RecordBuilding::RoomRecord(room);
}

KXZoneDaten& ReportProject::LevelRecord(CProElement& level)
{
    // Returns the first record that is a KXZoneDaten or derives from it.
    for (CProElex* record : level.GetRecords())
        if (auto* zone = dynamic_cast<KXZoneDaten*>(record))
            return *zone;
    throw std::logic_error("the element has no level record");
}

HourlyLoadResults& ReportProject::Results(CProElement& element)
{
    if (element.GetType() == ElementType::Project)
        return Building().m_results;
    // A room is marked as calculated and then goes on to LevelRecord like the other levels, so
    // asking for a room's results changes the room.
    if (element.GetType() == ElementType::Room)
        RoomRecord(element).m_hasResults = true;
    return LevelRecord(element).m_results;
}

void ReportProject::AddModule(int moduleId)
{
    // Each entry has its own allocation, so its address holds when the vector grows.
    auto& entry = *m_modules.emplace_back(std::make_unique<PrintMenuEntry>());
    entry.moduleId = moduleId;
    m_registry.RegisterPrintEntry(entry);
}

CPrintEngine& ReportProject::Build(PrintCallback callback)
{
    // This destroys the engine of the previous Build, and references to that one end here.
    m_engine = CPrintEngine::newInstance(ModuleTranslation());
    EXPECT_TRUE(callback(1, nullptr, m_engine.get()));
    return *m_engine;
}

namespace {
void Collect(const CDataTree& tree, std::string_view key, std::vector<std::string>& values)
{
    // A node's own values come before those of its children, so the texts follow the order of the
    // lines.
    for (const CDataTree::Value& value : tree.GetValues())
        if (value.key == key)
            values.push_back(value.text);
    for (std::size_t i = 0; i < tree.GetChildCount(); ++i)
        Collect(tree.GetChild(i), key, values);
}
} // namespace

std::vector<std::string> ValuesOf(const CDataTree& tree, std::string_view key)
{
    std::vector<std::string> values;
    Collect(tree, key, values);
    return values;
}
