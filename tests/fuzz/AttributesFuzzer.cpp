// A record's stored node (its attribute values as a project file holds them), read into one of the
// six records of a small building: the record that the node names, else the one that the first
// byte chooses; the rest is the node's text.
// The record then checks itself, writes its node, reads it back and the building is calculated.

#include "ResultChecks.h"

#include "records/RecordClasses.h"

#include "ProjectFile.h"

namespace {

/// A building with one room that holds a window in an outside wall.
struct SmallBuilding
{
    SmallBuilding()
    {
        CProElement& room = building.AddRoom();
        CQnBauteil& wall = building.AddComponent(room, ComponentType::OuterWall, 5.0, 3.0);
        building.AddComponent(wall, ComponentType::OuterWindow);
        InitProjectDefaults(building.Document());
    }

    std::vector<CProElex*> Records()
    {
        std::vector<CProElex*> records;
        CQnDocument& document = building.Document();
        for (CProElex* record : document.GetProjectElement().GetRecords())
            records.push_back(record);
        for (CProElement* element : document.GetElementsOfType(ElementType::All))
            for (CProElex* record : element->GetRecords())
                records.push_back(record);
        return records;
    }

    RecordBuilding building;
};

/// The record that the node names; when none, the one that the byte chooses.
CProElex& Choose(const std::vector<CProElex*>& records, const std::string& name, std::uint8_t choice)
{
    for (CProElex* record : records)
        if (record->GetKey() == name)
            return *record;
    return *records[choice % records.size()];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::InstallDialogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    CProNodeBase node;
    if (node.ReadFromString(fuzz::AsText(data + 1, size - 1)))
        return 0;
    SmallBuilding small;
    const std::vector<CProElex*> records = small.Records();
    CProElex& record = Choose(records, node.GetName(), data[0]);
    node.SetName(record.GetKey());
    record.ReadFromNode(node, kProjectFormatVersion);
    record.Check();
    const std::unique_ptr<CProNodeBase> written = record.WriteToNode();
    record.ReadFromNode(*written, kProjectFormatVersion);
    fuzz::CalculateAndCheck(small.building.Document());
    return 0;
}
