// What a committed cell of the shading elements grid stores in its element, and the question
// whether the value goes to the other elements at the same position.

#include "shading/CShadowViewDlg.h"
#include "shading/ShadingColumns.h"

#include "settings/verschattungsKonfig.h"

#include "FormatText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Lengths and shifts smaller than this count as zero when deciding whether the paired value is
// cleared.
constexpr double kEpsilon = std::numeric_limits<float>::epsilon();
constexpr double kPerMetre = 100.0; ///< cm
constexpr double kTiltLimit = 90.0; ///< degrees either way

using Position = verschattungsElement::Position;

// The clamp keeps the result a valid index into the three position names, even for a stored
// position outside 0 to 2.
int PositionIndex(const verschattungsElement& element)
{
    return std::clamp(static_cast<int>(element.position), 0, 2);
}

// Also used for percentages, which are stored as fractions: 50 % becomes 0.5 just as 50 cm becomes
// 0.5 m.
float Metres(double centimetres)
{
    return static_cast<float>(centimetres / kPerMetre);
}

float LimitedTilt(double degrees)
{
    return static_cast<float>(std::clamp(degrees, -kTiltLimit, kTiltLimit));
}

/// A wall distance, never behind the reveal.
float WallDistance(double centimetres, const verschattungsKonfig& configuration)
{
    // With a reveal of 0.2 m, an entry of -30 cm is stored as -0.2, while 15 cm stays 0.15.
    return std::max(Metres(centimetres), -configuration.revealDepth);
}

// The range test relies on the order of ShadingColumn: between its two ends also lie thickness,
// both depths and tilt. Name, position and edge distance belong to one element and are not offered
// to others.
bool AsksToPropagate(int column)
{
    return (column >= int(ShadingColumn::AbsoluteLength) && column <= int(ShadingColumn::RelativeShift)) ||
           column == int(ShadingColumn::WallDistance);
}

} // namespace

// The row must be a valid index into the elements. The value is stored first, then offered to the
// other elements, and ElementsChanged comes last, so that it finds all of them updated.
void CShadowViewDlg::OnCommit(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    verschattungsElement& element = configuration.elements[std::size_t(n.row)];
    StoreValue(n.column, n.number, n.text, element, configuration);
    constexpr std::pair<ShadingColumn, ShadingColumn> kPartners[] = {
        {ShadingColumn::AbsoluteLength, ShadingColumn::RelativeLength},
        {ShadingColumn::AbsoluteShift, ShadingColumn::RelativeShift},
        {ShadingColumn::Depth1, ShadingColumn::Depth2},
    };
    RedrawCell(n.column, n.row);
    // Storing one half of a pair can change the other, so the partner's cell in the same row is
    // redrawn too.
    for (const auto& [a, b] : kPartners) {
        if (n.column == int(a) || n.column == int(b))
            RedrawCell(n.column == int(a) ? int(b) : int(a), n.row);
    }
    if (AsksToPropagate(n.column) && configuration.elements.size() >= 2)
        Propagate(n.column, n.number, element, configuration);
    ElementsChanged(true);
    n.handled = 1;
}

// Takes the number in the grid's unit and stores metres or fractions. An absolute and a relative
// value exclude each other: a nonzero entry clears its partner, whereas an entry of zero leaves
// the partner as it is.
void CShadowViewDlg::StoreValue(int column, double v, const std::string& text, verschattungsElement& e,
                                const verschattungsKonfig& configuration)
{
    const float magnitude = Metres(std::abs(v));
    switch (ShadingColumn(column)) {
    case ShadingColumn::Name:
        e.name = text;
        return;
    case ShadingColumn::Position:
        // The cell holds the translated name, so the comparison translates too. The index of the
        // matching name is the position; a text that matches none changes nothing.
        for (int i = 0; i < 3; ++i) {
            if (text == T(kShadingPositionNames[i]))
                e.position = Position(i);
        }
        return;
    case ShadingColumn::AbsoluteLength:
        e.absoluteLength = magnitude;
        if (magnitude >= kEpsilon)
            e.relativeLength = 0.0f;
        return;
    case ShadingColumn::RelativeLength:
        e.relativeLength = magnitude;
        if (magnitude >= kEpsilon)
            e.absoluteLength = 0.0f;
        return;
    case ShadingColumn::Thickness:
        // A negative thickness becomes 0, whereas lengths and depths drop the sign: -5 gives 0
        // here but 0.05 there.
        e.thickness = std::max(Metres(v), 0.0f);
        return;
    case ShadingColumn::Depth1:
        e.depth1 = magnitude;
        // With the depths linked, either one overwrites the other, so the last entry decides both.
        if (m_depthLink)
            e.depth2 = e.depth1;
        return;
    case ShadingColumn::Depth2:
        e.depth2 = magnitude;
        if (m_depthLink)
            e.depth1 = e.depth2;
        return;
    case ShadingColumn::Tilt:
        e.tilt = LimitedTilt(v);
        return;
    case ShadingColumn::AbsoluteShift:
        // Shifts keep their sign, since a negative one moves the element up or to the left.
        e.absoluteShift = Metres(v);
        if (std::abs(e.absoluteShift) > kEpsilon)
            e.relativeShift = 0.0f;
        return;
    case ShadingColumn::RelativeShift:
        e.relativeShift = Metres(v);
        if (std::abs(e.relativeShift) > kEpsilon)
            e.absoluteShift = 0.0f;
        return;
    case ShadingColumn::EdgeDistance:
        e.edgeDistance = Metres(v);
        return;
    case ShadingColumn::WallDistance:
        e.wallDistance = WallDistance(v, configuration);
        return;
    }
}

void CShadowViewDlg::Propagate(int column, double v, const verschattungsElement& edited,
                               verschattungsKonfig& configuration)
{
    const Position position = edited.position;
    // The question shows the value as typed, in cm, percent or degrees, and not as converted for
    // storage.
    const std::string question =
        FormatText(T("Soll der Wert %g für alle anderen Verschattungselemente der Position \"%s\" "
                     "übernommen werden?"),
                   {v, T(kShadingPositionNames[PositionIndex(edited)])});
    // After No the edited element still keeps its new value, which OnCommit stored before asking.
    if (Ask(question) == Answer::No)
        return;
    for (verschattungsElement& e : configuration.elements) {
        if (e.position != position)
            continue;
        switch (ShadingColumn(column)) {
        case ShadingColumn::AbsoluteLength:
            e.absoluteLength = Metres(std::abs(v));
            e.relativeLength = -1.0f;
            break;
        case ShadingColumn::RelativeLength:
            e.relativeLength = Metres(std::abs(v));
            e.absoluteLength = 0.0f;
            break;
        case ShadingColumn::Depth1:
            e.depth1 = Metres(v);
            if (m_depthLink)
                e.depth2 = e.depth1;
            break;
        case ShadingColumn::Depth2:
            e.depth2 = Metres(v);
            if (m_depthLink)
                e.depth1 = e.depth2;
            break;
        case ShadingColumn::AbsoluteShift:
            e.absoluteShift = Metres(v);
            e.relativeShift = 0.0f;
            break;
        case ShadingColumn::RelativeShift:
            e.relativeShift = Metres(v);
            e.absoluteShift = 0.0f;
            break;
        default:
            // StoreValue applies its limits again for each element. The empty text does no harm,
            // because AsksToPropagate keeps the name and position columns from getting here.
            StoreValue(column, v, {}, e, configuration); // thickness, tilt, wall distance
            break;
        }
    }
    // Several rows may have changed, so redrawing the edited row's cells is not enough.
    RedrawGrid();
}
