#pragma once
// One list of stored fields serves a record for writing and for reading: the record names its fields
// once, in the stored order, and hands them to WriteStoredFields or ReadStoredFields.
//
// Reading is forgiving: a field whose sub-string is missing, is no number, is not finite or names no
// known mode keeps the value it held, so a damaged attribute leaves the defaults in place of what it
// cannot give.

#include "DataTree.h"

#include <cmath>
#include <string_view>
#include <tuple>
#include <type_traits>

/// The stored values of a mode: specialise with `first` and `last` for each enum that is stored.
template <class Enum> struct StoredEnumRange;

namespace stored_fields {

template <class T> void Write(CProAttBase& attribute, const T& field)
{
    if constexpr (std::is_enum_v<T>)
        attribute.setSubString(static_cast<int>(field));
    else
        attribute.setSubString(field);
}

template <class T> void Read(CProAttBase& attribute, T& field)
{
    if constexpr (std::is_enum_v<T>) {
        int value = 0;
        if (attribute.getSubString(value) && value >= StoredEnumRange<T>::first &&
            value <= StoredEnumRange<T>::last)
            field = static_cast<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        T value = field;
        if (attribute.getSubString(value) && std::isfinite(value))
            field = value;
    } else {
        attribute.getSubString(field);
    }
}

} // namespace stored_fields

/// Adds the attribute `name` to the node with one sub-string per field, in the order given.
template <class... Fields>
CProAttBase& WriteStoredFields(CProNodeBase& node, std::string_view name, const Fields&... fields)
{
    CProAttBase& attribute = node.AddAttr(std::string(name));
    attribute.setSubStringReset();
    (stored_fields::Write(attribute, fields), ...);
    attribute.setSubStringFlush();
    return attribute;
}

/// Reads the fields, in the order given, from an attribute value.
template <class... Fields> void ReadStoredFields(std::string_view value, Fields&... fields)
{
    CProAttBase attribute;
    attribute.getSubStringReset(value);
    (stored_fields::Read(attribute, fields), ...);
}

/// The fields of a record that names them in a static VisitStoredFields, as a tuple of references:
/// two records compare equal when their tuples do.
template <class Record> auto TieStoredFields(Record& record)
{
    return Record::VisitStoredFields(record, [](auto&... fields) { return std::tie(fields...); });
}

/// WriteStoredFields and ReadStoredFields of such a record.
template <class Record>
CProAttBase& WriteRecordFields(const Record& record, CProNodeBase& node, std::string_view name)
{
    return Record::VisitStoredFields(record, [&](const auto&... fields) -> CProAttBase& {
        return WriteStoredFields(node, name, fields...);
    });
}
template <class Record> void ReadRecordFields(Record& record, std::string_view value)
{
    Record::VisitStoredFields(record, [&](auto&... fields) { ReadStoredFields(value, fields...); });
}
