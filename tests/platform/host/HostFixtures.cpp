/*
 * Supplies the records, the sample project and the file, folder and locale helpers that the host's
 * tests share. The registry creates a record for each level, the sample project is built on that
 * registry, and the records append to one log whenever they read or calculate. That log lives as
 * long as the process, so a test that checks it has to clear it first. The folder and the locale
 * undo their effects in their destructors.
 */
#include "HostFixtures.h"

#include <mutex>

#include "TestLocale.h"

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <locale>
#include <random>
#include <unistd.h>

std::vector<std::string>& RecordLog()
{
    static std::vector<std::string> log;
    return log;
}

// Notes whether the element was already attached before doing anything else; a record without one
// logs id 0. Text and number are taken in the order WriteToNode puts them in, and a node without
// "VALUE" leaves both defaults standing.
bool NamedRecord::ReadFromNode(CProNodeBase& node, int)
{
    elementKnownWhileReading = GetElement() != nullptr;
    RecordLog().push_back("read " + GetKey() + " " +
                          std::to_string(GetElement() ? GetElement()->GetId() : 0));
    if (CProAttBase* value = node.findAttr("VALUE")) {
        value->getSubStringReset();
        value->getSubString(text);
        value->getSubString(number);
    }
    return true;
}

std::unique_ptr<CProNodeBase> NamedRecord::WriteToNode() const
{
    auto node = std::make_unique<CProNodeBase>(GetKey());
    CProAttBase& value = node->AddAttr("VALUE");
    value.setSubStringReset();
    value.setSubString(text);
    value.setSubString(number);
    value.setSubStringFlush();
    return node;
}

bool NamedRecord::Calculate(CalculationPhase phase)
{
    static std::mutex mutex; // the rooms calculate side by side
    // Guards the shared log, which parallel pushes could corrupt. The element is used without a
    // check, so a record must be attached before it calculates.
    const std::lock_guard lock(mutex);
    RecordLog().push_back("calc " + std::to_string(int(phase)) + " " + std::to_string(GetElement()->GetId()));
    return true;
}

bool ZoneRecord::ReadAttribute(const std::string& name, const std::string& value, int)
{
    if (name != "KX_ZONE")
        return false;
    CProAttBase attribute(name, value);
    attribute.getSubStringReset();
    attribute.getSubString(zone);
    return true;
}

// The base class reads first, while "VALUE" is still on the node to be found by name. The loop
// then empties the node. What is not consumed waits in a separate list, because appending it at
// once would keep the loop from ever ending. VALUE, KX_ZONE, FOREIGN thus becomes VALUE, FOREIGN.
bool ZoneRecord::ReadFromNode(CProNodeBase& node, int version)
{
    NamedRecord::ReadFromNode(node, version);
    std::vector<std::unique_ptr<CProAttBase>> kept;
    while (auto attribute = node.TakeFirstAttr())
        if (!ReadAttribute(attribute->GetName(), attribute->GetValue(), version))
            kept.push_back(std::move(attribute));
    for (auto& attribute : kept)
        node.AppendAttr(std::move(attribute));
    return true;
}

std::unique_ptr<CProNodeBase> ZoneRecord::WriteToNode() const
{
    auto node = NamedRecord::WriteToNode();
    CProAttBase& zoneAttribute = node->AddAttr("KX_ZONE");
    zoneAttribute.setSubStringReset();
    zoneAttribute.setSubString(zone);
    zoneAttribute.setSubStringFlush();
    return node;
}

HostRegistry TestRegistry()
{
    HostRegistry registry;
    registry.RegisterDataClass(1, "KX_BUILDING", [] { return std::make_unique<NamedRecord>("KX_BUILDING"); });
    // Each factory holds its own string copy of the key, so it does not depend on the loop
    // variable when it is called later.
    for (const auto& [level, key] :
         {std::pair{2, "KX_BAUAB"}, {3, "KX_GESCH"}, {4, "KX_WOHN"}, {5, "KX_RAUM"}})
        registry.RegisterDataClass(level, key,
                                   [key = std::string(key)] { return std::make_unique<ZoneRecord>(key); });
    registry.RegisterDataClass(6, "KX_BT_DATEN", [] { return std::make_unique<NamedRecord>("KX_BT_DATEN"); });
    return registry;
}

namespace {

// Holds separators, quotes, a backslash and letters outside ASCII, so that missing escaping or a
// wrong encoding shows in a round trip.
const std::string kAwkwardName = R"(Büro: Nord | 100 % "Süd" / Ost \ West äöüß)";

CQnBauteil& AddComponent(CQnDocument& document, CProElement& parent, ComponentType type, double width,
                         double height)
{
    auto& component = static_cast<CQnBauteil&>(document.AddElement(parent, ElementType::Component));
    component.SetComponentType(type);
    component.SetWidth(width);
    component.SetHeight(height);
    return component;
}

} // namespace

std::unique_ptr<CQnDocument> SampleProject(const HostRegistry& registry)
{
    auto document = std::make_unique<CQnDocument>(registry);
    // The room's cooling temperature is bound to this name further down and takes its 24.5 from
    // here.
    document->Variables().push_back({"Tkühl", "T", 24.5});
    document->Constructions().push_back(
        {1,
         "Außenwand: 36,5 cm",
         "AW1",
         {{"Kalksandstein", 0.365, 0.99, 1800, 0.2778, false}, {"Luft", 0.04, 0.25, 1.2, 0.28, true}},
         {}});
    // No layers, only a U-value: the opposite case to the wall above, which has layers and no
    // U-value.
    document->Constructions().push_back({2, "Fenster \"3-fach\"", "AF1", {}, 0.7});
    CProElement& dwelling = *document->GetElementsOfType(ElementType::Dwelling).front();
    auto& room = static_cast<Raum&>(document->AddElement(dwelling, ElementType::Room));
    room.SetNumber("0.01");
    room.SetName(kAwkwardName);
    room.SetFloorArea(20.25);
    room.SetVolume(0.1 + 0.2); // a sum that is not 0.3 in binary
    room.CoolingDesignTemperature().BindToVariable(*document, "Tkühl");
    CQnBauteil& wall = AddComponent(*document, room, ComponentType::OuterWall, 4.5, 2.75);
    wall.SetUValueText("Außenwand: 36,5 cm");
    wall.SetOrientation(202.5);
    // The parent is the wall, not the room, which is what makes the window an inserted component.
    CQnBauteil& window = AddComponent(*document, wall, ComponentType::OuterWindow, 1.26, 1.385);
    window.SetGlassShare(0.7);
    window.SetShortName("AF\\1");
    CQnBauteil& floor = AddComponent(*document, room, ComponentType::Floor, 4.5, 4.5);
    floor.SetKind(ComponentKind::Horizontal);
    floor.SetMedium(int(Medium::Ground));
    // The cast is unchecked, so the registry passed in must create NamedRecord objects, or classes
    // derived from it, for the rooms, as TestRegistry does.
    static_cast<NamedRecord*>(room.GetRecord("KX_RAUM"))->text = kAwkwardName;
    static_cast<NamedRecord*>(room.GetRecord("KX_RAUM"))->number = 1.0 / 3.0;
    return document;
}

std::string ReadFile(const std::filesystem::path& file)
{
    // Binary mode keeps line ends as they are, so texts can be compared byte for byte. A file that
    // cannot be opened gives an empty string.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

TemporaryFolder::TemporaryFolder()
{
    std::random_device random;
    m_path = std::filesystem::temp_directory_path() / ("coolload-test-" + std::to_string(random()));
    std::filesystem::create_directories(m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    // A test may have taken rights away from the folder, so they are restored before the removal.
    // The error code keeps both calls from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

namespace {} // namespace

GermanLocale::GermanLocale()
{
    if (GermanLocaleFolder().empty())
        return;
    // Must come before setlocale, which looks there for the locale. The object counts as active
    // only if the switch succeeded and the decimal mark really is a comma.
    setenv("LOCPATH", GermanLocaleFolder().c_str(), 1);
    m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && *std::localeconv()->decimal_point == ',';
}

GermanLocale::~GermanLocale()
{
    // Goes back to "C", the locale a program starts in, and not to one set before this object.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}
