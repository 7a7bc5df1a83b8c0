#pragma once
// What the reader and the writer of the project file share: the JSON type, the names of the element
// types and the keys of each object. Numbers pass through std::to_chars and std::from_chars only.

#include "HostTypes.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

using Json = nlohmann::ordered_json;

/// The first key of every project file; it tells a project from other JSON.
inline constexpr std::string_view kProjectFormatName = "coolload project";

/// "project", "section", "storey", "dwelling", "room", "component".
std::string_view ElementTypeName(ElementType type);
std::optional<ElementType> ElementTypeFromName(std::string_view name);

/// Whether the records of a level read by taking their attributes off the node, so that what they
/// leave there is unread and is saved again beside their new node (the zone levels).
bool KeepsUnreadAttributes(ElementType type);

/// A JSON text that did not parse: where, and what the parser expected.
struct JsonSyntaxError
{
    int line = 0;
    int column = 0;
    std::string message;
};

/// Parses JSON; every number with a fraction or exponent is read with std::from_chars.
std::variant<Json, JsonSyntaxError> ParseJson(std::string_view text);
