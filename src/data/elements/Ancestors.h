#pragma once
// Walks up the host's building tree: from any element to the section, storey, dwelling or room that
// holds it, and to the module's record there.

#include "HostTypes.h"

#include <string_view>

class CProElement;
class CProElex;
class Raum;

/// The element itself when it has the type, else its nearest ancestor of that type; null for a null
/// element or when no element up to the project has the type.
CProElement* FindAncestorElementOfType(CProElement* element, ElementType type);
const CProElement* FindAncestorElementOfType(const CProElement* element, ElementType type);

/// The record under the key at the element that FindAncestorElementOfType finds; null when there is
/// no such element or it has no such record.
CProElex* GetAncestorData(const CProElement* element, ElementType type, std::string_view key);

/// The room that a record belongs to; null when its element is no room. A record without an element
/// is a fault of the caller and is reported.
Raum* GetOwnerRoomElement(const CProElex* record);
