#pragma once
// One list of a record's stored fields serves reading and writing alike: a record's VisitStoredFields
// hands its fields, in their stored order, to a StoredFieldWriter or a StoredFieldReader.
//
// Reading is forgiving of damaged files: a sub-string that is missing, is no number, or lies outside
// the field's bounds leaves the field as it was, so that a record keeps its constructor's value.

#include "DataTree.h"
#include "SubString.h"

#include <string>
#include <string_view>

/// The admissible values of a stored number, both ends included.
template <class T> struct Bounds
{
    T low;
    T high;
    bool Contains(T value) const { return value >= low && value <= high; } // false for NaN
};

inline constexpr Bounds<int> kSwitch{0, 1};
inline constexpr Bounds<int> kPercent{0, 100};

/// A position that is written with a fixed text and skipped when read.
struct SparePosition
{
    std::string_view written;
};
inline constexpr SparePosition kEmptyPosition{""};
inline constexpr SparePosition kZeroPosition{"0"};

/// Appends fields as sub-strings of one attribute value.
class StoredFieldWriter
{
public:
    template <class T> StoredFieldWriter& operator()(const T& field)
    {
        m_writer.Add(field);
        return *this;
    }
    template <class T> StoredFieldWriter& operator()(const T& field, Bounds<T>) { return (*this)(field); }
    StoredFieldWriter& operator()(SparePosition spare)
    {
        m_writer.Add(spare.written);
        return *this;
    }
    const std::string& Text() const { return m_writer.Text(); }

private:
    SubStringWriter m_writer;
};

/// Takes fields off an attribute value in the order they were written.
class StoredFieldReader
{
public:
    explicit StoredFieldReader(std::string_view value) : m_reader(value) {}

    template <class T> StoredFieldReader& operator()(T& field)
    {
        m_reader.Get(field);
        return *this;
    }
    template <class T> StoredFieldReader& operator()(T& field, Bounds<T> bounds)
    {
        T read = field;
        if (m_reader.Get(read) && bounds.Contains(read))
            field = read;
        return *this;
    }
    StoredFieldReader& operator()(SparePosition)
    {
        std::string ignored;
        m_reader.Get(ignored);
        return *this;
    }

private:
    SubStringReader m_reader;
};

/// Adds an attribute to the node whose value holds what `visit` hands to its StoredFieldWriter.
template <class Visit>
CProAttBase& WriteFieldsAttribute(CProNodeBase& node, std::string_view name, Visit&& visit)
{
    StoredFieldWriter writer;
    visit(writer);
    return node.AddAttr(std::string(name), writer.Text());
}

/// Reads an attribute value into what `visit` hands to its StoredFieldReader.
template <class Visit> void ReadFieldsAttribute(std::string_view value, Visit&& visit)
{
    StoredFieldReader reader(value);
    visit(reader);
}
