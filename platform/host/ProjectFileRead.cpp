// Reading a project file. Every fault stops the load with the place in the file and a remedy; the
// document is built aside and handed over only when the whole file was read.

#include "CQnDocument.h"
#include "JsonObjectReader.h"
#include "ProjectFile.h"
#include "ProjectJson.h"

#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <vector>

namespace {

constexpr int kMaxComponentNesting = 8; ///< a window in a wall is 1
/// Bytes. A project of 10,000 rooms of 10 components each takes about 320 MB.
constexpr std::uintmax_t kMaxFileSize = std::uintmax_t(1) << 30;

// Builds one document in a single walk down the JSON and then lets the records read their nodes. A
// fault is thrown as FormatFault from any depth; the half-built document belongs to the reader and
// goes with it. An instance serves for one Read, because the document is moved out at the end and
// the ids seen stay in m_idPlaces.
class ProjectReader
{
public:
    ProjectReader(const HostRegistry& registry, int version) : m_registry(registry), m_version(version) {}

    // The order of the steps matters: the document must exist before anything is put into it, the
    // variables must be there before a room's temperature binds to one, and the records read after
    // that, when the tree, the variables and the constructions are complete.
    std::unique_ptr<CQnDocument> Read(const ObjectReader& file)
    {
        const ObjectReader project(file.Required("project"), "project",
                                   {"type", "id", "name", "number", "shortName", "inactiveModules",
                                    "printMark", "nodes", "children"});
        const int projectId = ReadId(project);
        if (project.Text("type", "project") != "project")
            throw FormatFault{project.PlaceOf("type"), "the top element must be of type \"project\""};
        m_document = CQnDocument::CreateForLoading(m_registry, projectId);
        m_document->SetSectionsInUse(file.Flag("sectionsInUse", false));
        m_document->SetDwellingsInUse(file.Flag("dwellingsInUse", false));
        ReadVariables(file.List("variables"), file.PlaceOf("variables"));
        ReadConstructions(file.List("constructions"), file.PlaceOf("constructions"));
        CProElement& root = m_document->GetProjectElement();
        ReadCommon(project, root);
        ReadChildren(project, root, 0);
        m_document->ReserveIds(file.Integer("lastId", 0));
        ReadRecords();
        m_document->EnsureLevels();
        // A member is not moved by a plain return and a unique_ptr cannot be copied, hence the
        // explicit move; m_document is null afterwards.
        return std::move(m_document);
    }

private:
    // Gives the id of the project or an element after two checks: above 0, and not yet met in this
    // file. There is no default to fall back on. All element types share one number space, so a
    // room with id 7 rules out a component with id 7.
    int ReadId(const ObjectReader& object)
    {
        const int id = object.Integer("id", std::nullopt);
        if (id <= 0)
            throw FormatFault{object.PlaceOf("id"), "an id must be above 0"};
        // emplace leaves a known id's entry as it was and returns it, so known->second is the
        // place where the id stood first and the message can name both.
        if (const auto [known, added] = m_idPlaces.emplace(id, object.Place()); !added)
            throw FormatFault{object.PlaceOf("id"), "the id " + std::to_string(id) +
                                                        " is given twice (also at " + known->second +
                                                        "); give each element an id of its own"};
        return id;
    }

    void ReadVariables(const Json& list, const std::string& place)
    {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ObjectReader item(list[i], Indexed(place, i), {"name", "kind", "value"});
            Variable variable{item.Text("name"), item.Text("kind"), 0.0};
            if (!IsValidVariableName(variable.name))
                throw FormatFault{item.PlaceOf("name"),
                                  "a variable needs a name without \":\", \",\", \"=\", \"$\" and \"\\\""};
            // Must precede the value: the choice of the range below takes every kind other than
            // temperature for a height.
            if (variable.kind != kTemperatureVariable && variable.kind != kHeightVariable)
                throw FormatFault{item.PlaceOf("kind"),
                                  "the kind must be \"T\" (temperature) or \"H\" (height)"};
            variable.value =
                NumberInRange(item, "value", 0.0,
                              variable.kind == kTemperatureVariable ? StoredRanges::kTemperature
                                                                    : StoredRanges::kHeightVariable);
            if (m_document->FindVariable(variable.name, variable.kind))
                throw FormatFault{item.PlaceOf("name"),
                                  "the variable \"" + variable.name + "\" is defined twice; remove one"};
            m_document->Variables().push_back(std::move(variable));
        }
    }

    void ReadConstructions(const Json& list, const std::string& place)
    {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ObjectReader item(list[i], Indexed(place, i),
                                    {"id", "name", "shortDesignation", "uValue", "layers"});
            Construction construction;
            // Not read through ReadId: a construction's id may equal an element's, as components
            // refer to a construction by its name.
            construction.id = item.Integer("id", 0);
            construction.name = item.Text("name");
            construction.shortDesignation = item.Text("shortDesignation");
            // Set only when the key is there, so that a construction described by layers keeps the
            // uValue that Construction starts with instead of a stated 0.
            if (item.Has("uValue"))
                construction.uValue = NumberInRange(item, "uValue", 0.0, StoredRanges::kDirectUValue);
            const Json& layers = item.List("layers");
            for (std::size_t j = 0; j < layers.size(); ++j)
                construction.layers.push_back(ReadLayer(ObjectReader(
                    layers[j], Indexed(item.PlaceOf("layers"), j),
                    {"material", "thickness", "conductivity", "density", "specificHeat", "airLayer"})));
            if (construction.name.empty())
                throw FormatFault{item.Place(),
                                  "a construction needs a name, by which components refer to it"};
            // The name is the key by which a component's uValue refers to its construction, so two
            // of the same name would leave the reference open.
            if (m_document->FindConstruction(construction.name))
                throw FormatFault{item.PlaceOf("name"), "the construction \"" + construction.name +
                                                            "\" is defined twice; rename one"};
            m_document->Constructions().push_back(std::move(construction));
        }
    }

    static Layer ReadLayer(const ObjectReader& item)
    {
        using namespace StoredRanges;
        // Filled by position: the values must stand in the order of Layer's members, and since
        // four of them are numbers the compiler would not notice two that were swapped.
        return {item.Text("material"),
                NumberInRange(item, "thickness", 0.0, kLayerThickness),
                NumberInRange(item, "conductivity", 0.0, kLayerConductivity),
                NumberInRange(item, "density", 0.0, kLayerDensity),
                NumberInRange(item, "specificHeat", 0.0, kLayerSpecificHeat),
                item.Flag("airLayer", false)};
    }

    // Accepts two forms. A number, or a missing key, gives a fixed temperature, the latter the
    // fallback; anything else must be an object such as {"variable": "Tsoll"}, which binds to the
    // variable of that name. For this the document's variables must have been read.
    CTemperatur ReadTemperature(const ObjectReader& object, std::string_view key, double fallback) const
    {
        if (!object.Has(key) || object.Required(key).is_number())
            return CTemperatur(NumberInRange(object, key, fallback, StoredRanges::kTemperature));
        const ObjectReader bound(object.Required(key), object.PlaceOf(key), {"variable"});
        CTemperatur temperature;
        const std::string name = bound.Text("variable");
        if (!temperature.BindToVariable(*m_document, name))
            throw FormatFault{bound.PlaceOf("variable"),
                              "no temperature variable \"" + name +
                                  "\" is defined; add it to \"variables\" or write a number"};
        return temperature;
    }

    // Fills what the project and the elements below it have in common. The nodes are only stored
    // here; ReadRecords hands them to the records once the whole tree stands.
    void ReadCommon(const ObjectReader& object, CProElement& element)
    {
        element.SetName(object.Text("name"));
        element.SetNumber(object.Text("number"));
        element.SetShortName(object.Text("shortName"));
        element.SetMarkedForPrint(object.Flag("printMark", true));
        const Json& inactive = object.List("inactiveModules");
        for (std::size_t i = 0; i < inactive.size(); ++i)
            element.SetActiveFor(
                ObjectReader::AsInteger(inactive[i], Indexed(object.PlaceOf("inactiveModules"), i)), false);
        const Json& nodes = object.List("nodes");
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            CProNodeBase node = ReadNode(nodes[i], Indexed(object.PlaceOf("nodes"), i), 1);
            // ReadRecords matches nodes to records by name, so a second node of the same name
            // would be read into the same record after the first. Only the element's own nodes are
            // compared; nodes further down may repeat a name.
            for (const CProNodeBase& held : element.GetStoredNodes())
                if (held.GetName() == node.GetName())
                    throw FormatFault{Indexed(object.PlaceOf("nodes"), i),
                                      "the element holds two nodes \"" + node.GetName() + "\"; remove one"};
            element.GetStoredNodes().push_back(std::move(node));
        }
    }

    static CProNodeBase ReadNode(const Json& value, const std::string& place, int depth)
    {
        // The caller passes depth 1 for an element's own node and each level of children adds 1,
        // so nodes down to level kMaxDepth pass and the next is refused before anything of it is
        // read.
        if (depth > CProNodeBase::kMaxDepth)
            throw FormatFault{place, "the nodes are nested deeper than " +
                                         std::to_string(CProNodeBase::kMaxDepth) + " levels"};
        const ObjectReader object(value, place, {"name", "attributes", "children"});
        CProNodeBase node(object.Text("name"));
        if (node.GetName().empty())
            throw FormatFault{object.Place(), "a node needs a name"};
        const Json& attributes = object.List("attributes");
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            const Json& pair = attributes[i];
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                throw FormatFault{Indexed(object.PlaceOf("attributes"), i),
                                  "an attribute is a list of two texts: [name, value]"};
            node.AddAttr(pair[0].get<std::string>(), pair[1].get<std::string>());
        }
        const Json& children = object.List("children");
        for (std::size_t i = 0; i < children.size(); ++i)
            node.AddChild(std::make_unique<CProNodeBase>(
                ReadNode(children[i], Indexed(object.PlaceOf("children"), i), depth + 1)));
        return node;
    }

    void ReadChildren(const ObjectReader& object, CProElement& parent, int componentNesting)
    {
        const Json& children = object.List("children");
        const std::optional<ElementType> level = ChildLevel(parent.GetType());
        if (!level) {
            if (!children.empty())
                throw FormatFault{object.PlaceOf("children"), "this element holds no elements"};
            return;
        }
        for (std::size_t i = 0; i < children.size(); ++i)
            ReadElement(children[i], Indexed(object.PlaceOf("children"), i), parent, *level,
                        componentNesting);
    }

    // Adds one element and then descends into its children, depth first. The element joins its
    // parent before its fields are read, because ReadKind asks the component for the component it
    // stands in.
    void ReadElement(const Json& value, const std::string& place, CProElement& parent, ElementType level,
                     int componentNesting)
    {
        if (!value.is_object())
            WrongType(place, value, "an object");
        // Looked up in the raw JSON, before an ObjectReader exists: the allowed keys depend on the
        // type, and an element in the wrong place would otherwise be blamed for a key that its own
        // type does have.
        const std::string typeName =
            value.contains("type") && value["type"].is_string() ? value["type"].get<std::string>() : "";
        const auto type = ElementTypeFromName(typeName);
        if (type != level)
            throw FormatFault{place + ".type", "expected an element of type \"" +
                                                   std::string(ElementTypeName(level)) + "\" here"};
        const ObjectReader object(value, place, KeysOf(level));
        const int id = ReadId(object);
        // Counts components alone, and before the test: one that stands in a room is 1, one
        // inserted into it 2, and the ninth in a chain is refused. The count is passed by value,
        // so neighbours do not add to each other's.
        if (level == ElementType::Component && ++componentNesting > kMaxComponentNesting)
            throw FormatFault{place, "components are inserted into each other too deeply"};
        CProElement& element = *m_document->AddElementWithId(parent, level, id, false);
        ReadCommon(object, element);
        ReadFields(object, element);
        ReadChildren(object, element, componentNesting);
    }

    static const std::vector<std::string_view>& KeysOf(ElementType type)
    {
        // Each list is built at the first call and then returned by reference. The longer ones
        // repeat the nine common keys, because ReadId, ReadCommon and ReadChildren ask every
        // element for them; a field newly read in ReadRoom or ReadComponent has to be added here
        // too, or a file that names it is refused.
        static const std::vector<std::string_view> common{
            "type", "id", "name", "number", "shortName", "inactiveModules", "printMark", "nodes", "children"};
        static const std::vector<std::string_view> storey{
            "type",      "id",    "name",     "number", "shortName",    "inactiveModules",
            "printMark", "nodes", "children", "height", "slabThickness"};
        static const std::vector<std::string_view> room{"type",
                                                        "id",
                                                        "name",
                                                        "number",
                                                        "shortName",
                                                        "inactiveModules",
                                                        "printMark",
                                                        "nodes",
                                                        "children",
                                                        "floorArea",
                                                        "volume",
                                                        "height",
                                                        "length",
                                                        "width",
                                                        "coolingDesignTemperature",
                                                        "heatingDesignTemperature",
                                                        "coolingCeilingCapacity",
                                                        "surfaceCoolingCapacity"};
        static const std::vector<std::string_view> component{
            "type",       "id",          "name",     "number",        "shortName",     "inactiveModules",
            "printMark",  "nodes",       "children", "componentType", "kind",          "medium",
            "width",      "height",      "area",     "count",         "orientation",   "tilt",
            "glassShare", "partialArea", "outside",  "uValue",        "surfaceHeating"};
        switch (type) {
        case ElementType::Storey:
            return storey;
        case ElementType::Room:
            return room;
        case ElementType::Component:
            return component;
        default:
            return common;
        }
    }

    void ReadFields(const ObjectReader& object, CProElement& element) const
    {
        if (element.GetType() == ElementType::Storey) {
            auto& storey = static_cast<Storey&>(element);
            storey.SetHeight(
                NumberInRange(object, "height", storey.GetHeight(), StoredRanges::kStoreyHeight));
            storey.SetSlabThickness(NumberInRange(object, "slabThickness", storey.GetSlabThickness(),
                                                  StoredRanges::kSlabThickness));
        } else if (element.GetType() == ElementType::Room) {
            ReadRoom(object, static_cast<Raum&>(element));
        } else if (element.GetType() == ElementType::Component) {
            ReadComponent(object, static_cast<CQnBauteil&>(element));
        }
    }

    void ReadRoom(const ObjectReader& object, Raum& room) const
    {
        using namespace StoredRanges;
        room.SetFloorArea(object.Number("floorArea", 0.0)); // the module names a room without one
        room.SetVolume(NumberInRange(object, "volume", 0.0, kRoomVolume));
        room.SetHeight(NumberInRange(object, "height", 0.0, kRoomHeight));
        room.SetLength(NumberInRange(object, "length", 0.0, kRoomLength));
        room.SetWidth(NumberInRange(object, "width", 0.0, kRoomLength));
        room.SetCoolingCeilingCapacity(
            NumberInRange(object, "coolingCeilingCapacity", 0.0, kCoolingCapacity));
        room.SetSurfaceCoolingCapacity(
            NumberInRange(object, "surfaceCoolingCapacity", 0.0, kCoolingCapacity));
        room.CoolingDesignTemperature() =
            ReadTemperature(object, "coolingDesignTemperature", room.CoolingDesignTemperature().GetCelsius());
        room.HeatingDesignTemperature() =
            ReadTemperature(object, "heatingDesignTemperature", room.HeatingDesignTemperature().GetCelsius());
    }

    static void ReadComponent(const ObjectReader& object, CQnBauteil& component)
    {
        // The code is held to the last enumerator, Deduction, before the cast, so the cast gives
        // no value beyond the enumeration.
        component.SetComponentType(
            ComponentType(CodeInRange(object, "componentType", 0, int(ComponentType::Deduction))));
        component.SetMedium(CodeInRange(object, "medium", int(Medium::OutsideAir), kMediumCount - 1));
        ReadKind(object, component);
        using namespace StoredRanges;
        component.SetWidth(NumberInRange(object, "width", 0.0, kComponentSize));
        component.SetHeight(NumberInRange(object, "height", 0.0, kComponentSize));
        component.SetArea(NumberInRange(object, "area", 0.0, kComponentArea));
        // The modules' checks name a count, an orientation or a tilt that cannot be right.
        component.SetCount(object.Number("count", 1.0));
        component.SetOrientation(object.Number("orientation", 180.0));
        component.SetTilt(object.Number("tilt", 90.0));
        component.SetGlassShare(NumberInRange(object, "glassShare", 0.0, kGlassShare));
        component.SetPartialArea(NumberInRange(object, "partialArea", 0.0, kComponentArea));
        component.SetOutside(object.Flag("outside", true));
        component.SetUsedForSurfaceHeating(object.Flag("surfaceHeating", false));
        // Kept as the text of the file, a construction's name or a number. It is not compared with
        // the constructions here, so a name that matches none does not stop the load at this
        // point.
        component.SetUValueText(object.Text("uValue"));
    }

    // An inserted component takes its kind from where it stands; the others name theirs.
    static void ReadKind(const ObjectReader& object, CQnBauteil& component)
    {
        // Without the key the component's own kind is taken. For an inserted one this must be 10,
        // or the file could not leave "kind" out as the message below asks.
        const int kind = object.Integer("kind", int(component.GetKind()));
        const bool inserted = component.GetParentComponent() != nullptr;
        if (inserted && kind == int(ComponentKind::Inserted))
            return;
        if (inserted)
            throw FormatFault{object.PlaceOf("kind"),
                              "a component inside another is always of kind 10; remove \"kind\""};
        // kind stays a plain int until it equals one of the three, so an unlisted code such as 7
        // is never turned into a ComponentKind; it runs through the loop to the throw.
        for (const ComponentKind known :
             {ComponentKind::Normal, ComponentKind::Roof, ComponentKind::Horizontal})
            if (kind == int(known))
                return component.SetKind(known);
        throw FormatFault{
            object.PlaceOf("kind"),
            kind == int(ComponentKind::Inserted)
                ? "kind 10 is for a component inside another; move it into the \"children\" of its wall"
                : "the kind must be 0 (normal), 5 (roof) or 9 (horizontal)"};
    }

    // Each element gets its records before they read, the building first.
    void ReadRecords()
    {
        // For each element in turn the records are attached and then given the stored node whose
        // name is their key, so the elements before it have been read by then. A node that no
        // record claims is passed over without a fault, and a record without a node is not read at
        // all.
        for (CProElement* element : m_document->GetElementsOfType(ElementType::All))
            for (CProElex* record : m_document->AttachRecords(*element))
                for (CProNodeBase& node : element->GetStoredNodes())
                    if (node.GetName() == record->GetKey())
                        record->ReadFromNode(node, m_version);
    }

    const HostRegistry& m_registry;
    int m_version;
    std::unique_ptr<CQnDocument> m_document;
    // Maps an id to the place where it was first given; the ids of constructions are not in it.
    std::map<int, std::string> m_idPlaces;
};

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string& text)
{
    // With an error_code these calls report a failure in their result and do not throw
    // filesystem_error, which LoadProject does not catch.
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return "the file does not exist; check the name and the folder";
    if (std::filesystem::is_directory(status))
        return "this is a folder, not a project file; name a *.clproj file";
    // Tested before the stream is opened, as a pipe could keep the reader waiting without end.
    if (!std::filesystem::is_regular_file(status))
        return "this is a device or a pipe, not a project file; name a *.clproj file";
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A failed file_size returns the largest uintmax_t, so it is refused here as well and cannot
    // reach resize. A file of exactly 1 GiB, 1,073,741,824 bytes, still passes.
    if (size > kMaxFileSize)
        return "the file is larger than any project could be; name a *.clproj file";
    std::ifstream stream(file, std::ios::binary);
    if (stream) {
        // In one piece, and on to the end as it stands should the file grow meanwhile.
        text.resize(std::size_t(size));
        stream.read(text.data(), std::streamsize(size));
        // gcount is what really arrived: had the file shrunk from 100 bytes to 60, text is cut to
        // 60. The stream has then failed and the append is skipped; after a full read it is still
        // good and takes whatever was added since.
        text.resize(std::size_t(stream.gcount()));
        if (stream)
            text.append(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    // Only a stream that did not open or broke down counts as a fault; plain fail is left out,
    // because a short read sets it too.
    if (!stream.is_open() || stream.bad())
        return "the file cannot be read; check that you may read it";
    return std::nullopt;
}

// Before anything else, so that other JSON or a newer file is named for what it is.
ProjectFileError CheckFormat(const std::filesystem::path& file, const Json& top, int& version)
{
    if (!top.is_object() || !top.contains("format") || top["format"] != kProjectFormatName)
        return {file, "format",
                "this is not a coolload project (\"format\" must be \"" + std::string(kProjectFormatName) +
                    "\")"};
    if (!top.contains("version"))
        return {file, "version",
                "the format version is missing; add \"version\": " + std::to_string(kProjectFormatVersion)};
    version = ObjectReader::AsInteger(top["version"], "version");
    if (version > kProjectFormatVersion)
        return {file, "version",
                "the file has format version " + std::to_string(version) +
                    ", which a newer coolload wrote; this one reads up to version " +
                    std::to_string(kProjectFormatVersion) + ": update coolload"};
    if (version < 1)
        return {file, "version", "the format version must be 1 or above"};
    // An empty message stands for success; version has been set by then.
    return {};
}

} // namespace

std::string ProjectFileError::ToText() const
{
    return file.string() + ": " + (place.empty() ? "" : place + ": ") + message;
}

// Goes through four stages, each of which can end the load: file to text, text to JSON, the check
// of format and version, and the building of the document. Problems of the file and its syntax
// come back as values; a FormatFault thrown deeper down is turned into the same error type here.
std::variant<std::unique_ptr<CQnDocument>, ProjectFileError> LoadProject(const std::filesystem::path& file,
                                                                         const HostRegistry& registry)
{
    std::string text;
    if (auto problem = ReadWholeFile(file, text))
        return ProjectFileError{file, {}, *problem};
    auto parsed = ParseJson(text);
    if (auto* syntax = std::get_if<JsonSyntaxError>(&parsed))
        return ProjectFileError{
            file, "line " + std::to_string(syntax->line) + ", column " + std::to_string(syntax->column),
            "the file is not valid JSON (" + syntax->message +
                "); mend it there, or restore a copy if it was cut short"};
    try {
        const Json& json = std::get<Json>(parsed);
        int version = 0;
        if (ProjectFileError error = CheckFormat(file, json, version); !error.message.empty())
            return error;
        // Made only after CheckFormat: the list of keys would otherwise refuse foreign JSON for
        // its first unknown key before it is named as no project.
        const ObjectReader top(json, "",
                               {"format", "version", "lastId", "sectionsInUse", "dwellingsInUse", "variables",
                                "constructions", "project"});
        // The reader is a temporary: when Read throws, it is destroyed on the way to the catch,
        // and the unfinished document with it.
        return ProjectReader(registry, version).Read(top);
    } catch (const FormatFault& fault) {
        return ProjectFileError{file, fault.place.empty() ? "the top" : fault.place, fault.message};
    }
}
