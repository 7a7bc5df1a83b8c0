#pragma once
// The names of the kinds of building component, as lists and messages show them.

#include <string>

class CQnBauteil;

/// The translated name of the component's type, singular or plural ("Außenwand", "Außenwände"); empty
/// for a null component, type 0 or 10, or an unknown type.
std::string GetComponentTypeName(const CQnBauteil* component, bool plural);
