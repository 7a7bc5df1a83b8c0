#pragma once
// A project in the host for the reports to print: the module's records on every element, the host's
// data folder with the program's layouts, and the module's print entries as the host knows them.
//
//     ReportProject project;                          // a section, a storey, a dwelling
//     Raum& office = project.AddRoom(project.Dwelling());
//     project.Results(office)[ResultArray::CoolingLoad][14] = 1500.0f;

#include "../data/records/RecordBuilding.h"
#include "../support/TempTree.h"

#include "CDataTree.h"
#include "PrintEngine.h"
#include "PrintMenuEntry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ReportProject
{
public:
    /// A new project; with a file, that project loaded and calculated. The modules are present in
    /// the host (this module by default).
    explicit ReportProject(const std::filesystem::path& file = {}, const std::vector<int>& modules = {0x300});
    ~ReportProject();
    ReportProject(const ReportProject&) = delete;
    ReportProject& operator=(const ReportProject&) = delete;

    CQnDocument& Document() { return *m_document; }
    KXGebDaten& Building();
    CProElement& Project() { return m_document->GetProjectElement(); }
    CProElement& First(ElementType type) { return *m_document->GetElementsOfType(type).front(); }
    CProElement& Dwelling() { return First(ElementType::Dwelling); }
    CProElement& Storey() { return First(ElementType::Storey); }
    CProElement& Add(CProElement& parent, ElementType type) { return m_document->AddElement(parent, type); }
    Raum& AddRoom(CProElement& dwelling, double floorArea = 20.0, double volume = 60.0);

    static KXRaumDaten& RoomRecord(CProElement& room);
    static KXZoneDaten& LevelRecord(CProElement& level);
    /// The element's results, marked as those of a successful run for a room.
    HourlyLoadResults& Results(CProElement& element);

    /// Registers a print entry of another module, which makes that module present.
    void AddModule(int moduleId);

    /// Builds the report into a new engine and returns it.
    CPrintEngine& Build(PrintCallback callback);
    const std::filesystem::path& DataFolder() const { return m_data.Root(); }

private:
    TempTree m_data;
    HostRegistry m_registry;
    CQnDocument* m_document = nullptr;
    std::vector<std::unique_ptr<PrintMenuEntry>> m_modules;
    std::unique_ptr<CPrintEngine> m_engine;
};

/// The values of a key in the tree, depth first.
std::vector<std::string> ValuesOf(const CDataTree& tree, std::string_view key);
