#pragma once
// A shading configuration: the plate-like shading elements in front of a window, each placed above
// the window or at its left or right side. Lengths in m, angles in degrees, relative values as
// fractions of the window's height or width. Components refer to a configuration by its number.

#include "settings/StoredFields.h"

#include <string>
#include <string_view>
#include <vector>

class CProNodeBase;

struct verschattungsElement
{
    enum class Position : int
    {
        Left = 0,  ///< "Links"
        Right = 1, ///< "Rechts"
        Above = 2, ///< "Oben"
    };

    virtual ~verschattungsElement() = default;

    int active = 1; ///< 1: the element is in use
    std::string name;
    Position position = Position::Above;
    // Of each absolute/relative pair the relative value counts unless it is (almost) zero; a relative
    // length counts only when it is positive.
    float edgeDistance = 0.15f;  ///< lateral distance to the window or reveal edge
    float absoluteLength = 0.0f; ///< height of a side element, width of a top element
    float relativeLength = 0.0f; ///< the same as a fraction of the window's height or width
    float absoluteShift = 0.0f;  ///< from the middle of the window or reveal edge, up or right
    float relativeShift = 0.0f;  ///< the same as a fraction
    float depth1 = 0.2f;         ///< top or left part, without the wall distance
    float depth2 = 0.2f;         ///< bottom or right part, without the wall distance
    float wallDistance = 0.0f;
    float tilt = 0.0f; ///< degrees
    float thickness = 0.02f;

    /// Reads the 13 sub-strings; what is missing or damaged keeps its value.
    void ReadFromText(std::string_view value);
    /// Adds the attribute with the 13 sub-strings.
    void WriteToText(CProNodeBase& node, std::string_view attributeName) const;

    /// The stored fields in their stored order (the relative values last).
    template <class Self, class Visit> static decltype(auto) VisitStoredFields(Self& self, Visit&& visit)
    {
        return visit(self.active, self.name, self.position, self.edgeDistance, self.absoluteLength,
                     self.absoluteShift, self.depth1, self.depth2, self.wallDistance, self.tilt,
                     self.thickness, self.relativeLength, self.relativeShift);
    }

    bool operator==(const verschattungsElement& other) const
    {
        return TieStoredFields(*this) == TieStoredFields(other);
    }
};

template <> struct StoredEnumRange<verschattungsElement::Position>
{
    static constexpr int first = 0;
    static constexpr int last = 2;
};

struct verschattungsKonfig
{
    static constexpr std::string_view kNodeName = "KX_GEB_VEKONF";
    static constexpr std::string_view kHeaderAttribute = "GD";
    static constexpr std::string_view kElementAttribute = "KX_GEB_VEELEM";

    virtual ~verschattungsKonfig() = default;

    std::string name;
    float revealDepth = 0.0f; ///< outer reveal depth of the window, m
    int number = 0;           ///< what components refer to
    std::vector<verschattungsElement> elements;

    /// The reveal depth rounded to 6 decimals.
    double GetRevealDepth() const;
    /// A default element at the end.
    verschattungsElement& AppendElement();
    /// A default element at index i, or at the end when i is past it.
    verschattungsElement& InsertElementAt(std::size_t index);
    /// Removes the element at i; an index past the end does nothing.
    void RemoveElementAt(std::size_t index);

    /// Adds a child KX_GEB_VEKONF: "GD" (name, reveal depth, number), then one KX_GEB_VEELEM per element.
    void WriteToNode(CProNodeBase& node) const;
    /// Reads a KX_GEB_VEKONF node: "GD", then the elements that follow it (from the first
    /// attribute on when there is no "GD").
    void ReadFromNode(const CProNodeBase& node);

    bool operator==(const verschattungsKonfig& other) const
    {
        return name == other.name && revealDepth == other.revealDepth && number == other.number &&
               elements == other.elements;
    }
};
