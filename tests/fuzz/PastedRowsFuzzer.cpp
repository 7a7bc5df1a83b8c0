// A row pasted into one of the room's lists, read as the lists read the clipboard's text: the first
// byte chooses the list (people, lighting, machines, infiltration, mass flows, or the faces), the
// rest is the text. The room is then calculated.

#include "ResultChecks.h"

#include "faces/FaceValues.h"
#include "loads/LoadListRows.h"
#include "records/RecordClasses.h"

#include "loads/CInternalLoads.h"

namespace {

constexpr int kFacesList = kLoadTypeCount;

/// Adds a load to the list, as a list's new row does.
CInternalLoad* AddLoad(CInternalLoads& loads, LoadType type)
{
    constexpr unsigned kId = 1;
    switch (type) {
    case LoadType::Infiltration:
        return loads.AddInfiltrationLoad(kId);
    case LoadType::MassFlows:
        return loads.AddMassFlowLoad(kId);
    default:
        return loads.AddHeatLoad(kId);
    }
}

void PasteIntoLoads(RecordBuilding& building, Raum& room, LoadType type, std::string_view text)
{
    CInternalLoads& loads = RecordBuilding::RoomRecord(room).GetInternalLoads(int(type));
    if (CInternalLoad* load = AddLoad(loads, type))
        (void)PasteLoadRow(*load, loads.GetTypeKey(), text);
    fuzz::CalculateAndCheck(building.Document());
}

void PasteIntoFaces(RecordBuilding& building, Raum& room, std::string_view text)
{
    CQnBauteil& wall = building.AddComponent(room, ComponentType::OuterWall, 5.0, 3.0);
    CProNodeBase node;
    if (!node.ReadFromString(text))
        (void)ReadComponentSettings(wall, node);
    fuzz::CalculateAndCheck(building.Document());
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
    RecordBuilding building;
    Raum& room = building.AddRoom();
    InitProjectDefaults(building.Document());
    const int list = data[0] % (kFacesList + 1);
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    if (list == kFacesList)
        PasteIntoFaces(building, room, text);
    else
        PasteIntoLoads(building, room, LoadType(list), text);
    return 0;
}
