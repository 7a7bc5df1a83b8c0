#include "RoomProject.h"

#include "QnHost.h"
#include "TempFiles.h"
#include "elements/ModuleFolders.h"
#include "loads/CInternalHeatLoad.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPictures = fs::path(COOLLOAD_SOURCE_DIR) / "resources" / "pictures";

/// A heavy outer wall, inside to outside; specific heats in Wh/(kg K).
Construction HeavyOuterWall()
{
    Construction wall;
    wall.id = 1;
    wall.name = "Außenwand schwer";
    wall.shortDesignation = "AW1";
    wall.layers = {{"Beton", 0.24, 2.035, 2100, 0.92 / 3.6, false},
                   {"Dämmung", 0.062, 0.047, 75, 0.84 / 3.6, false},
                   {"Verkleidung", 0.025, 0.45, 1300, 1.05 / 3.6, false}};
    return wall;
}

void SetConstantDesignDay(KXGebDaten& building)
{
    building.m_solarRadiationOff = 1;
    ClimateDay& day = building.GetClimateSetting().m_designDay;
    day.SetMonth(7);
    day.SetDay(21);
    day.SetTauBeam(0.467f);
    day.SetTauDiffuse(1.949f);
    for (int hour = 0; hour < 24; ++hour) {
        day.SetDryBulb(hour, 32.0f);
        day.SetDewPoint(hour, 15.0f);
    }
}

} // namespace

RoomProject::RoomProject()
{
    HostSettings& settings = QnHost::Instance().Settings();
    m_savedDataFolder = settings.dataFolder;
    m_dataFolder = UniqueTempFileName("room-page", ".d");
    settings.dataFolder = m_dataFolder;
    fs::create_directories(GetSupportFolder());
    for (const char* page : {"ZonePage", "ProjectPage", "EbenenPage"})
        for (const std::string& file : {std::string(page) + ".emf", std::string(page) + "-Clickmap.emf"})
            fs::copy_file(kPictures / file, GetSupportFolder() / file);

    auto document = std::make_unique<CQnDocument>(RecordRegistry());
    m_document = document.get();
    CProElement& dwelling = *m_document->GetElementsOfType(ElementType::Dwelling).front();
    m_room = &static_cast<Raum&>(m_document->AddElement(dwelling, ElementType::Room));
    m_room->SetName("Büro");
    m_room->SetNumber("1.01");
    m_room->SetShortName("B1");
    m_room->SetFloorArea(20.0);
    m_room->SetVolume(60.0);
    m_room->CoolingDesignTemperature() = CTemperatur(22.0);
    SetConstantDesignDay(Building());
    m_document->Constructions().push_back(HeavyOuterWall());
    m_wall = &static_cast<CQnBauteil&>(m_document->AddElement(*m_room, ElementType::Component));
    m_wall->SetComponentType(ComponentType::OuterWall);
    m_wall->SetName("Südwand");
    m_wall->SetArea(10.0);
    m_wall->SetOrientation(180.0);
    m_wall->SetTilt(90.0);
    m_wall->SetUValueText("Außenwand schwer");
    m_document->SetUpdateListener([this] {
        if (m_document->IsRecalculationRequested())
            Calculate();
    });
    m_previous = QnHost::Instance().SetDocument(std::move(document));
}

RoomProject::~RoomProject()
{
    QnHost::Instance().SetDocument(std::move(m_previous));
    QnHost::Instance().Settings().dataFolder = m_savedDataFolder;
    std::error_code error;
    fs::remove_all(m_dataFolder, error);
}

KXGebDaten& RoomProject::Building() const
{
    return RecordBuilding::Record<KXGebDaten>(m_document->GetProjectElement(), KX_BUILDING);
}

KXRaumDaten& RoomProject::RoomRecord() const
{
    return RecordBuilding::RoomRecord(*m_room);
}

CInternalHeatLoad& RoomProject::AddPeople(float count, float watts)
{
    CInternalHeatLoad& people = *RoomRecord().GetInternalLoadsOfType(0).AddHeatLoad(0);
    people.SetName("Mitarbeiter");
    people.m_count = count;
    people.m_loadPerUnit = watts;
    return people;
}

bool RoomProject::Calculate()
{
    return m_document->Calculate();
}
