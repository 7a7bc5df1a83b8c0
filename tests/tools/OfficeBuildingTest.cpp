// The example office building, loaded from its committed file and calculated through the host.

#include "OfficeBuilding.h"
#include "ProjectBuilder.h"

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

const std::filesystem::path kOffice = COOLLOAD_SOURCE_DIR "/examples/office.clproj";

std::unique_ptr<CQnDocument> Load(const std::filesystem::path& file)
{
    auto loaded = LoadProject(file, BuilderRegistry());
    if (auto* error = std::get_if<ProjectFileError>(&loaded)) {
        ADD_FAILURE() << error->ToText();
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<CQnDocument>>(loaded));
}

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Raum* FindRoom(const CQnDocument& document, std::string_view number)
{
    for (CProElement* room : document.GetElementsOfType(ElementType::Room))
        if (room->GetNumber() == number)
            return static_cast<Raum*>(room);
    return nullptr;
}

} // namespace

TEST(OfficeBuilding, TheCommittedFileIsWhatTheGeneratorWrites)
{
    const std::filesystem::path written =
        std::filesystem::temp_directory_path() / "coolload-office-test.clproj";
    ASSERT_FALSE(SaveProject(*BuildOfficeBuilding(), written).has_value());
    const bool same = Contents(written) == Contents(kOffice);
    std::filesystem::remove(written);
    EXPECT_TRUE(same) << "rerun build/bin/make-office and commit examples/office.clproj";
}

TEST(OfficeBuilding, CalculatesEveryRoomWithoutAMessage)
{
    const std::unique_ptr<CQnDocument> document = Load(kOffice);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->Calculate());
    for (const MessageEntry& message : document->Messages().Entries())
        ADD_FAILURE() << message.text;
    const std::vector<CProElement*> rooms = document->GetElementsOfType(ElementType::Room);
    EXPECT_EQ(rooms.size(), 12u);
    EXPECT_EQ(document->GetElementsOfType(ElementType::Storey).size(), 2u);
    int loads[kLoadTypeCount] = {};
    for (CProElement* room : rooms) {
        SCOPED_TRACE(room->GetName());
        const KXRaumDaten& record = ProjectBuilder::RoomRecord(static_cast<Raum&>(*room));
        EXPECT_TRUE(record.m_hasResults);
        EXPECT_GT(record.m_results.GetPeakCoolingLoad(), 0.0f);
        for (int type = 0; type < kLoadTypeCount; ++type)
            loads[type] += record.GetLoads().Get(LoadType(type)).GetCount();
    }
    for (int type = 0; type < kLoadTypeCount; ++type)
        EXPECT_GT(loads[type], 0) << "no load of type " << type;
}

TEST(OfficeBuilding, HoldsAUserDefinedDayARoomGroupTheHumidityBalanceAndShadedWindows)
{
    const std::unique_ptr<CQnDocument> document = Load(kOffice);
    ASSERT_NE(document, nullptr);
    const KXGebDaten& building = *KXGebDaten::Of(*document);
    EXPECT_EQ(building.GetClimateSetting().m_designDay.GetKind(), DesignDayKind::OwnProfile);
    EXPECT_TRUE(building.GetClimateSetting().m_path.empty());
    EXPECT_EQ(building.m_humidityKonfig.enabled, 1);
    ASSERT_EQ(building.m_roomGroups.GetCount(), 1u);
    EXPECT_EQ(building.m_roomGroups.GetGroup(0)->GetRooms().size(), 4u);
    std::set<double> sides;
    int shaded = 0;
    for (CProElement* element : document->GetElementsOfType(ElementType::Component)) {
        auto& window = static_cast<CQnBauteil&>(*element);
        if (window.GetComponentType() != ComponentType::OuterWindow)
            continue;
        sides.insert(window.GetOrientation());
        const int configuration = ProjectBuilder::ComponentRecord(window).m_glazing.m_shadingConfigNumber;
        shaded += building.m_shadingConfigs.FindByNumber(configuration) != nullptr;
    }
    EXPECT_EQ(sides, (std::set<double>{0.0, 90.0, 180.0, 270.0}));
    EXPECT_GT(shaded, 0);
}

// Room 1.03 "Büro Südost" of the upper floor (6 m x 5 m x 3 m, roof above), by hand near 14 h
// (solar noon), outside 31.5 °C, room 26 °C:
//   people 2 x 75 W, lighting 12 W/m² x 30 m², 4 screens x 21 W, 2 workstations x 82 W:  760 W
//   south glass 2 x 1.35 m x 1.6 m x 0.7 = 3.0 m²: beam 800 W/m² (tau_b 0.45, altitude 60°) at
//     cos 0.51 and diffuse 230 W/m², SHGC 0.59 and 0.61, blinds passing 0.79:            900 W
//   east glass 1.5 m² in shade: diffuse 160 W/m² x 0.61:                                 150 W
//   windows 1.3 W/(m²K) x 6.5 m² x 5.5 K, walls 0.5 W/(m²K) x 26.5 m² x 5 K,
//     roof 0.48 W/(m²K) x 30 m² x 10 K (the heavy roof passes the daily mean sol-air):  260 W
//   infiltration 0.15/h x 90 m³ x 0.34 Wh/(m³K) x 5.5 K:                                  25 W
// (the estimate leaves out the overhangs outside, which the test takes away first)
// That is 2100 W if every gain reached the air at once. About 1050 W of it is convective (40 % of
// the people, 63 % of the LED light, 60 to 90 % of the devices, 46 % of the sun behind the blinds,
// the air); of the radiant 1050 W the concrete slabs and roof give back roughly half in the peak
// hour, so the peak lies near 1550 W.
TEST(OfficeBuilding, ThePeakOfASouthEastOfficeMatchesAHandEstimate)
{
    const std::unique_ptr<CQnDocument> document = Load(kOffice);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->Calculate());
    Raum* office = FindRoom(*document, "1.03");
    ASSERT_NE(office, nullptr);
    const float shadedPeak = ProjectBuilder::RoomRecord(*office).m_results.GetPeakCoolingLoad();

    for (CQnBauteil* component : office->GetComponents())
        ProjectBuilder::ComponentRecord(*component).m_glazing.m_shadingConfigNumber = -1;
    ASSERT_TRUE(document->Calculate());
    const float peak = ProjectBuilder::RoomRecord(*office).m_results.GetPeakCoolingLoad();
    EXPECT_GT(peak, 1050.0f);
    EXPECT_LT(peak, 2100.0f);
    EXPECT_NEAR(peak, 1550.0f, 300.0f);
    EXPECT_LT(shadedPeak, peak - 100.0f) << "the overhangs shade the south windows at noon";
}
