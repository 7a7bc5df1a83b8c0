// Writing a project file: the document as indented JSON, replacing the old file atomically, so that
// a failure or a killed program leaves the old file whole.

#include "AtomicFile.h"
#include "CQnDocument.h"
#include "ProjectFile.h"
#include "ProjectJson.h"

namespace {

// Turns a node and everything below it into JSON by calling itself for each child. "attributes"
// and "children" are left out when empty, so a node with only a name becomes {"name": "x"}.
// Attributes are written as pairs in a list, not as object members, which keeps their order: one
// attribute b with the value 3 gives [["b", "3"]].
Json NodeToJson(const CProNodeBase& node)
{
    Json json;
    json["name"] = node.GetName();
    if (node.GetAttrCount() > 0) {
        Json& attributes = json["attributes"] = Json::array();
        for (std::size_t i = 0; i < node.GetAttrCount(); ++i)
            attributes.push_back(Json::array({node.GetAttr(i).GetName(), node.GetAttr(i).GetValue()}));
    }
    if (node.GetChildCount() > 0) {
        Json& children = json["children"] = Json::array();
        for (std::size_t i = 0; i < node.GetChildCount(); ++i)
            children.push_back(NodeToJson(node.GetChild(i)));
    }
    return json;
}

// Returns the first stored node with exactly this name, or null when there is none. The pointer
// leads into the element's own list, so use it only while that list is unchanged.
const CProNodeBase* StoredNode(const CProElement& element, std::string_view name)
{
    for (const CProNodeBase& node : element.GetStoredNodes())
        if (node.GetName() == name)
            return &node;
    return nullptr;
}

// A zone record's unread attributes and child nodes follow what it wrote, unless it wrote the
// same name again.
void AddUnreadParts(CProNodeBase& written, const CProNodeBase& unread)
{
    // The search also sees what this loop has just appended, so of two unread attributes with the
    // same name only the first is kept.
    for (std::size_t i = 0; i < unread.GetAttrCount(); ++i)
        if (!written.findAttr(unread.GetAttr(i).GetName()))
            written.AppendAttr(
                std::make_unique<CProAttBase>(unread.GetAttr(i).GetName(), unread.GetAttr(i).GetValue()));
    // Children are compared by name alone and not merged: when the record wrote a child of that
    // name, the unread one is dropped with all that it holds.
    for (std::size_t i = 0; i < unread.GetChildCount(); ++i)
        if (!written.findChild(unread.GetChild(i).GetName()))
            written.AddChild(std::make_unique<CProNodeBase>(unread.GetChild(i)));
}

// Writes one node for each record, in the order of the records, and after them the stored nodes
// that no record claims.
Json NodesToJson(const CProElement& element)
{
    Json nodes = Json::array();
    for (const CProElex* record : element.GetRecords()) {
        // A record may return no node. An empty one named after its key then takes its place, so
        // that the record still appears in the file and unread parts have a node to go into.
        std::unique_ptr<CProNodeBase> written = record->WriteToNode();
        if (!written)
            written = std::make_unique<CProNodeBase>(record->GetKey());
        // The stored node is looked up by the record's key, not by the name of the node just
        // written. For types outside Section to Room it is left out altogether, because the loop
        // below skips it too.
        if (const CProNodeBase* unread = StoredNode(element, record->GetKey());
            unread && KeepsUnreadAttributes(element.GetType()))
            AddUnreadParts(*written, *unread);
        nodes.push_back(NodeToJson(*written));
    }
    // A stored node whose name is the key of a record was dealt with above; writing it here as
    // well would put two nodes of that name into the file.
    for (const CProNodeBase& node : element.GetStoredNodes())
        if (!element.GetRecord(node.GetName()))
            nodes.push_back(NodeToJson(node)); // another module's
    return nodes;
}

// The JSON type tells the two cases apart: a bound temperature becomes an object such as
// {"variable": "x"}, an unbound one a plain number in degrees Celsius.
Json TemperatureToJson(const CTemperatur& temperature)
{
    return temperature.IsBound() ? Json{{"variable", temperature.GetVariable()}}
                                 : Json(temperature.GetCelsius());
}

// Adds the keys that only one element type has; types without a branch here get none. The casts
// are unchecked, so GetType must agree with the real class of the element.
void AddFields(Json& json, const CProElement& element)
{
    if (element.GetType() == ElementType::Storey) {
        const auto& storey = static_cast<const Storey&>(element);
        json["height"] = storey.GetHeight();
        json["slabThickness"] = storey.GetSlabThickness();
    } else if (element.GetType() == ElementType::Room) {
        const auto& room = static_cast<const Raum&>(element);
        json["floorArea"] = room.GetFloorArea();
        json["volume"] = room.GetVolume();
        json["height"] = room.GetHeight();
        json["length"] = room.GetLength();
        json["width"] = room.GetWidth();
        json["coolingDesignTemperature"] = TemperatureToJson(room.CoolingDesignTemperature());
        json["heatingDesignTemperature"] = TemperatureToJson(room.HeatingDesignTemperature());
        // Written only where a plant is entered, so that files without one stay as they were.
        if (room.GetCoolingCeilingCapacity() != 0.0)
            json["coolingCeilingCapacity"] = room.GetCoolingCeilingCapacity();
        if (room.GetSurfaceCoolingCapacity() != 0.0)
            json["surfaceCoolingCapacity"] = room.GetSurfaceCoolingCapacity();
    } else if (element.GetType() == ElementType::Component) {
        const auto& component = static_cast<const CQnBauteil&>(element);
        // Enumerators go into the file as their integer values, here and for "kind", so
        // renumbering either enum changes the meaning of files already saved.
        json["componentType"] = int(component.GetComponentType());
        if (!component.GetParentComponent())
            json["kind"] = int(component.GetKind());
        json["medium"] = component.GetMedium();
        json["width"] = component.GetWidth();
        json["height"] = component.GetHeight();
        // An area that was not entered is saved as 0.0, whatever GetArea returns, so the key is
        // present either way.
        json["area"] = component.HasEnteredArea() ? component.GetArea() : 0.0;
        json["count"] = component.GetCount();
        json["orientation"] = component.GetOrientation();
        json["tilt"] = component.GetTilt();
        json["glassShare"] = component.GetGlassShare();
        json["partialArea"] = component.GetPartialArea();
        json["outside"] = component.IsOutside();
        // Saved as text because it may be the name of a construction instead of a number;
        // ComponentsUsingConstruction compares this same text with a name.
        json["uValue"] = component.GetUValueText();
        // Written only where it is set, so that files without surface heating stay as they were.
        if (component.IsUsedForSurfaceHeating())
            json["surfaceHeating"] = true;
    }
}

// Writes an element with its whole subtree. The JSON type keeps keys in the order in which they
// are added, so the order of these statements is the order in the file.
Json ElementToJson(const CProElement& element)
{
    Json json;
    json["type"] = ElementTypeName(element.GetType());
    json["id"] = element.GetId();
    json["name"] = element.GetName();
    json["number"] = element.GetNumber();
    json["shortName"] = element.GetShortName();
    if (const std::vector<int> inactive = element.GetInactiveModules(); !inactive.empty())
        json["inactiveModules"] = inactive;
    // Written only as false; an element marked for print has no such key.
    if (!element.IsMarkedForPrint())
        json["printMark"] = false;
    AddFields(json, element);
    json["nodes"] = NodesToJson(element);
    // Unlike in NodeToJson, the list is written even when it is empty.
    Json& children = json["children"] = Json::array();
    for (const auto& child : element.GetChildren())
        children.push_back(ElementToJson(*child));
    return json;
}

Json ConstructionToJson(const Construction& construction)
{
    Json json{{"id", construction.id},
              {"name", construction.name},
              {"shortDesignation", construction.shortDesignation}};
    // Tests whether a value is present, not whether it differs from zero: a U-value of 0.0 is
    // still written.
    if (construction.uValue)
        json["uValue"] = *construction.uValue;
    if (!construction.layers.empty()) {
        Json& layers = json["layers"] = Json::array();
        for (const Layer& layer : construction.layers) {
            Json& item = layers.emplace_back(Json{{"material", layer.material},
                                                  {"thickness", layer.thickness},
                                                  {"conductivity", layer.conductivity},
                                                  {"density", layer.density},
                                                  {"specificHeat", layer.specificHeat}});
            if (layer.isAirLayer)
                item["airLayer"] = true;
        }
    }
    return json;
}

Json DocumentToJson(const CQnDocument& document)
{
    Json json{{"format", kProjectFormatName},
              {"version", kProjectFormatVersion},
              {"lastId", document.GetLastId()},
              {"sectionsInUse", document.SectionsInUse()},
              {"dwellingsInUse", document.DwellingsInUse()}};
    // The ordered JSON object keeps its members in a vector, so adding a key can move the others.
    // This reference must not be used once "constructions" has been added below.
    Json& variables = json["variables"] = Json::array();
    for (const Variable& variable : document.Variables())
        variables.push_back(
            Json{{"name", variable.name}, {"kind", variable.kind}, {"value", variable.value}});
    Json& constructions = json["constructions"] = Json::array();
    for (const Construction& construction : document.Constructions())
        constructions.push_back(ConstructionToJson(construction));
    json["project"] = ElementToJson(document.GetProjectElement());
    return json;
}

/// What a failed replacement means for the user, and what to do about it.
std::string FailureText(const ReplaceFailure& failure, const std::filesystem::path& folder)
{
    const std::string reason = " (" + std::string(SystemErrorText(failure.error)) + ")";
    switch (failure.step) {
    case ReplaceFailure::Step::Create:
        // A bare file name such as "a.json" has an empty parent path, which is shown as ".".
        return "cannot create a file in the folder \"" + (folder.empty() ? "." : folder.string()) + "\"" +
               reason + "; save into a folder that you may write to";
    case ReplaceFailure::Step::Write:
        return "the project could not be written" + reason +
               "; the old file is unchanged: free some space or save elsewhere";
    // Leaves the switch for the return below, so that the function ends in a return whatever the
    // step is.
    case ReplaceFailure::Step::Replace:
        break;
    }
    return "the written project could not replace the file" + reason +
           "; the old file is unchanged: save under another name";
}

std::optional<ProjectFileError> WriteAtomically(const std::filesystem::path& file, std::string_view text)
{
    // With an error code the check does not throw. If the path cannot be examined it yields false,
    // and ReplaceFile then reports what is wrong.
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
        return ProjectFileError{file, {}, "this is a folder; save the project under a file name"};
    if (const auto failure = ReplaceFile(file, text))
        return ProjectFileError{file, {}, FailureText(*failure, file.parent_path())};
    return std::nullopt;
}

} // namespace

// Returns nothing on success. The whole text is built in memory before the disk is touched, so a
// document that cannot be turned into JSON leaves the old file as it was.
std::optional<ProjectFileError> SaveProject(const CQnDocument& document, const std::filesystem::path& file)
{
    std::string text;
    try {
        // The conversion copies strings unchecked; it is dump that throws on text that is not
        // valid UTF-8, so it has to stay inside the try block.
        text = DocumentToJson(document).dump(2) + "\n";
    } catch (const Json::exception&) {
        return ProjectFileError{
            file, {}, "a name or value holds text that is not UTF-8; correct it and save again"};
    }
    return WriteAtomically(file, text);
}
