// Every record reads a node whose attribute values are damaged without crashing or hanging, and keeps
// a form that it can write and read again.

#include "RecordBuilding.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// Values that a damaged or hand-edited file may hold in any attribute.
std::vector<std::string> DamagedValues()
{
    std::vector<std::string> values = {
        "",
        ":",
        "::::::::",
        "x:y:z:",
        "nan:nan:nan:nan:",
        "inf:-inf:1e400:",
        "-1:-1:-1:",
        "99:99:99:",
        "2147483648:-2147483649:",
        "1e30:1e30:",
        "\\:\\\\:",
        "0,1,2:5:6:",
        "24,24,",
        "$T1=20:",
        "\xff\xfe\x80:",
        std::string(100000, ':'),
        std::string(50000, ',') + ":",
    };
    std::mt19937 random(17);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 20; ++i) {
        std::string noise(std::size_t(1 + i * 7), ' ');
        for (char& c : noise)
            c = char(byte(random));
        values.push_back(noise);
    }
    return values;
}

/// A record's node with each attribute damaged in turn, read by a new record of the element, which
/// then writes a node that reads back to itself.
void ReadEachAttributeDamaged(const CProElex& record, CQnDocument& document)
{
    const std::unique_ptr<CProNodeBase> written = record.WriteToNode();
    CProElement& element = *record.GetElement();
    const HostRegistry::DataClass* dataClass = nullptr;
    for (const HostRegistry::DataClass& candidate : document.GetRegistry().DataClasses())
        if (candidate.key == record.GetKey())
            dataClass = &candidate;
    ASSERT_NE(dataClass, nullptr);
    for (std::size_t attribute = 0; attribute < written->GetAttrCount(); ++attribute)
        for (const std::string& damaged : DamagedValues()) {
            CProNodeBase node = *written;
            node.GetAttr(attribute).SetValue(damaged);
            CProElex& fresh = element.SetRecord(dataClass->factory());
            fresh.ReadFromNode(node, 0);
            const std::unique_ptr<CProNodeBase> rewritten = fresh.WriteToNode();
            CProElex& again = element.SetRecord(dataClass->factory());
            CProNodeBase copy = *rewritten;
            again.ReadFromNode(copy, 0);
            ASSERT_EQ(again.WriteToNode()->WriteToString(), rewritten->WriteToString())
                << node.GetAttr(attribute).GetName();
        }
}

} // namespace

TEST(DamagedNodes, EveryRecordReadsThemWithoutCrashingOrHanging)
{
    // Out-of-range profile hours and the like may make a reader report what it saw.
    ExpectSupportReports allowed;
    Dialogs().silenceNextReport = true;
    RecordBuilding project;
    Raum& room = project.AddRoom();
    CQnBauteil& wall = project.AddComponent(room, ComponentType::OuterWall);
    RecordBuilding::RoomRecord(room).GetInternalLoads(0).AddHeatLoad(0);
    RecordBuilding::RoomRecord(room).GetInternalLoads(3).AddInfiltrationLoad(0);
    CreateDefaultShadingConfigs(project.Building().m_shadingConfigs);

    std::vector<CProElex*> records = {
        &project.Building(),       &project.SectionRecord(),          &project.StoreyRecord(),
        &project.DwellingRecord(), &RecordBuilding::RoomRecord(room), &RecordBuilding::ComponentRecord(wall)};
    for (CProElex* record : records) {
        SCOPED_TRACE(record->GetKey());
        ReadEachAttributeDamaged(*record, project.Document());
    }
}
