/*
 * Sets up a one-room project inside the host singleton for the lifetime of a test and takes it
 * away afterwards. The constructor points the host at a temporary data folder, fills the document
 * and hands its ownership to the host, keeping plain pointers to document, room and wall. The
 * accessors go through these pointers, so they hold only as long as the host keeps this document.
 * The destructor puts back the former document and folder.
 */
#include "RoomProject.h"

#include "ConstantDesignDay.h"

#include "QnHost.h"
#include "TempFiles.h"
#include "elements/ModuleFolders.h"
#include "loads/CInternalHeatLoad.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPictures = fs::path(COOLLOAD_SOURCE_DIR) / "resources" / "pictures";

} // namespace

RoomProject::RoomProject()
{
    HostSettings& settings = QnHost::Instance().Settings();
    m_savedDataFolder = settings.dataFolder;
    m_dataFolder = UniqueTempFileName("room-page", ".d");
    // Must come before GetSupportFolder() is asked, so that the folder and the pictures land in
    // the temporary place.
    settings.dataFolder = m_dataFolder;
    fs::create_directories(GetSupportFolder());
    for (const char* page : {"ZonePage", "ProjectPage", "EbenenPage"})
        for (const std::string& file : {std::string(page) + ".emf", std::string(page) + "-Clickmap.emf"})
            fs::copy_file(kPictures / file, GetSupportFolder() / file);

    auto document = std::make_unique<CQnDocument>(RecordRegistry());
    // Taken before the move into the host below; moving a unique_ptr leaves the object at its
    // address.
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
    m_document->Constructions().push_back(HeavyOuterWall("Außenwand schwer"));
    m_wall = &static_cast<CQnBauteil&>(m_document->AddElement(*m_room, ElementType::Component));
    m_wall->SetComponentType(ComponentType::OuterWall);
    m_wall->SetName("Südwand");
    m_wall->SetArea(10.0);
    m_wall->SetOrientation(180.0);
    m_wall->SetTilt(90.0);
    m_wall->SetUValueText("Außenwand schwer");
    // The listener captures this, so the document must not be updated once the fixture is gone.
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
    // The error_code form does not throw, which in a destructor would end the test program.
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
