#pragma once
// The project file *.clproj: indented JSON with a format version, written so that a person can read,
// diff and write it by hand. Saving writes a temporary file, syncs and renames it.
//
//   {"format": "coolload project", "version": 1, "lastId": 20,
//    "sectionsInUse": false, "dwellingsInUse": false,
//    "variables": [{"name": "Tsoll", "kind": "T", "value": 26.0}],           "T" in °C, "H" in m
//    "constructions": [{"id": 1, "name": "...", "shortDesignation": "AW1",
//                       "layers": [{"material": "...", "thickness": 0.175,   m, inside to outside
//                                   "conductivity": 0.99, "density": 1800.0,  W/(m K), kg/m³
//                                   "specificHeat": 0.2778, "airLayer": true}]},   Wh/(kg K)
//                      {"id": 2, "name": "...", "uValue": 1.3}],             W/(m² K)
//    "project": {"type": "project", "id": 1, "name": "...", "nodes": [...], "children": [
//      {"type": "section", ... "children": [{"type": "storey", "height": 3.0, "slabThickness": 0.25,
//        "children": [{"type": "dwelling", "children": [{"type": "room", "number": "1.01",
//          "floorArea": 20.0, "volume": 55.0, "height": 2.75, "length": 5.0, "width": 4.0,
//          "coolingDesignTemperature": 26.0 or {"variable": "Tsoll"}, "heatingDesignTemperature": 20.0,
//          "coolingCeilingCapacity": 600.0, "surfaceCoolingCapacity": 300.0 (W, only when entered),
//          "children": [{"type": "component", "shortName": "AW", "componentType": 3, "kind": 0,
//            "medium": 0, "width": 5.0, "height": 2.75, "area": 0.0 (from width and height),
//            "count": 1.0, "orientation": 180.0, "tilt": 90.0, "glassShare": 0.0,
//            "partialArea": 0.0, "outside": true, "uValue": "construction name or number",
//            "surfaceHeating": true (only for a component that carries surface heating or cooling),
//            "children": [the components inserted into this one]}]}]}]}]}]}}
//
// Every element has an id above 0 of its own, may name "inactiveModules" and, when it is left out
// of the printed reports, has "printMark": false. Its "nodes" are the modules' data-tree nodes:
// {"name": "KX_RAUM", "attributes": [["KX_ZONE", "0:"], ...], "children": [...]}, attributes in
// order and possibly repeated. Keys may be left out (their
// defaults are those above); unknown keys are refused, so that a misspelt one is found.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class CQnDocument;
class HostRegistry;

inline constexpr int kProjectFormatVersion = 1;

/// Why a file could not be loaded or saved: the file, the place in it and the remedy.
struct ProjectFileError
{
    std::filesystem::path file;
    std::string place;   ///< e.g. "line 12, column 5" or "elements[3].id"; empty when none
    std::string message; ///< what is wrong and what to do about it
    std::string ToText() const;
};

/// Loads a project: attaches each element's records before they read (the building first) and
/// hands every record its node. A failed load returns the error and leaves nothing behind.
std::variant<std::unique_ptr<CQnDocument>, ProjectFileError> LoadProject(const std::filesystem::path& file,
                                                                         const HostRegistry& registry);

/// Saves a project; on failure the file that was there stays whole.
std::optional<ProjectFileError> SaveProject(const CQnDocument& document, const std::filesystem::path& file);
