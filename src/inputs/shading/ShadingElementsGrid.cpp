// The grid of the shading elements of the selected configuration: one row per element, its values
// in display units (cm, %, degrees). A length or shift is given either absolutely or relative to
// the window's size; the other form is shown as a derived value. Every committed value goes straight
// into the element and may be passed on to the other elements at the same position.

#include "shading/CShadowGlView.h"
#include "shading/CShadowViewDlg.h"
#include "shading/ShadingColumns.h"

#include "calculation/WindowShading.h"
#include "elements/ComponentGeometry.h"
#include "settings/verschattungsKonfig.h"

#include "CProElement.h"
#include "DataTree.h"
#include "FormatText.h"
#include "TranslateWindow.h"
#include "Translation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Lengths and shifts are stored as floats in metres or as fractions; anything smaller than this,
// about 0.0000001, counts as not given.
constexpr double kEpsilon = std::numeric_limits<float>::epsilon();
constexpr double kPerMetre = 100.0; ///< cm
constexpr double kSmallestSide = kComponentSizeMinimum;
constexpr int kSetupValue = 2;
constexpr const char* kLayoutName = "CShadowViewDlg";
constexpr const char* kGridName = "KXKL_ShadowDlg";
constexpr unsigned kNumberStyle = grid::kCentred;
constexpr unsigned kPositionStyle = grid::kChoicesOnly | grid::kActionOnClick | grid::kCentred;

using Position = verschattungsElement::Position;

int PositionIndex(const verschattungsElement& element)
{
    // Guards the lookup in the three position names: a stored value below 0 becomes 0 and one
    // above 2 becomes 2.
    return std::clamp(static_cast<int>(element.position), 0, 2);
}

/// A value and whether it is derived from its partner column.
struct Shown
{
    double value;
    bool derived;
};

/// An absolute length or shift, or the one that follows from the relative value.
Shown AbsoluteShown(double absolute, double relative, double size)
{
    // An absolute value wins over the relative one, and the comparison by magnitude keeps negative
    // shifts: -0.3 m is shown as -30 and not derived.
    if (std::abs(absolute) >= kEpsilon)
        return {absolute * kPerMetre, false};
    // With no absolute value, 0.5 of a 1.2 m side gives 60 cm, marked as derived. If both are
    // missing the cell shows a derived 0.
    return {std::abs(relative) <= kEpsilon ? 0.0 : size * relative * kPerMetre, true};
}

// The mirror of AbsoluteShown: the relative value wins here, so when both are stored neither
// column is marked as derived.
Shown RelativeShown(double relative, double absolute, double size)
{
    if (std::abs(relative) >= kEpsilon)
        return {relative * kPerMetre, false};
    // 0.3 m on a 1.2 m side gives 25 %. The size is a divisor here, so it must not be 0; SizeFor
    // passes the smallest side along for this.
    return {std::abs(absolute) <= kEpsilon ? 0.0 : absolute / size * kPerMetre, true};
}

} // namespace

void CShadowViewDlg::SetupGrid()
{
    if (!m_grid)
        return;
    const CTranslationModule& texts = Translations();
    m_grid->Reset();
    m_grid->SetSetupValue(kSetupValue);
    m_grid->SetLayoutName(kLayoutName, 1);
    // The columns must be added in the order of ShadingColumn, because the notifications carry a
    // bare column index that OnCellText casts back to that enum.
    for (const ShadingColumnInfo& column : ShadingColumns()) {
        QString header = Tr(column.header, texts) + "\n";
        if (!column.units.empty())
            header += QString::fromStdString(texts.TranslateUnits(column.units));
        // The position column is recognised by its address, which works only while
        // ShadingColumns() returns the same storage on each call.
        const bool position = &column == &ShadingColumns()[int(ShadingColumn::Position)];
        m_grid->AddColumn(column.kind, header, column.format, column.width,
                          position ? kPositionStyle : kNumberStyle);
    }
    m_grid->FinishSetup(0, 0, 1);
    m_grid->SetName(kGridName);
    RedrawGrid();
}

void CShadowViewDlg::OnGridNotify(grid::GridNotification& n)
{
    using grid::Code;
    // Starts as not handled; a branch that deals with the notification sets it to 1.
    n.handled = 0;
    // Acknowledged before the selection is checked, so these two count as handled even with no
    // configuration chosen.
    if (n.code == Code::RowLeft || n.code == Code::RowShown) {
        n.handled = 1;
        return;
    }
    if (!m_selected)
        return;
    verschattungsKonfig& configuration = *m_selected;
    // The comparison with 0 has to come first: cast to size_t, a row of -1 would become a huge
    // number.
    const bool inside = n.row >= 0 && std::size_t(n.row) < configuration.elements.size();
    switch (n.code) {
    case Code::RowInsert:
        return OnInsert(n, configuration);
    case Code::RowDelete:
        return OnDelete(n, configuration);
    default:
        break;
    }
    // Insert and delete have been dispatched by now because they check the row themselves. The
    // handlers below index the elements directly and rely on this test.
    if (!inside)
        return;
    switch (n.code) {
    case Code::CellText:
        return OnCellText(n, configuration);
    case Code::CellCommitted:
        return OnCommit(n, configuration);
    case Code::CurrentRowChanged:
        HighlightElement(n.row);
        n.handled = 1;
        return;
    case Code::Clipboard:
        return OnCopy(n, configuration);
    case Code::Paste:
        return OnPaste(n, configuration);
    case Code::CellAction:
        return OnCellAction(n, configuration);
    case Code::CellTooltip:
        if (n.column >= 0 && n.column < kShadingColumnCount) {
            n.text = T(ShadingColumns()[n.column].help);
            n.handled = 1;
        }
        return;
    default:
        return;
    }
}

// An element above the window is measured against the width, one at a side against the height.
// Without a window component the sample window's size is used, held at the smallest side or more.
double CShadowViewDlg::SizeFor(const verschattungsElement& element) const
{
    const bool top = element.position == Position::Above;
    const auto* window = dynamic_cast<const CQnBauteil*>(m_windowElement);
    if (!window)
        return std::max(double(top ? m_sampleWidth : m_sampleHeight), kSmallestSide);
    return top ? GetComponentWidth(window, kSmallestSide) : GetComponentHeight(window, kSmallestSide);
}

std::string CShadowViewDlg::PositionChoices(const verschattungsElement& element) const
{
    // The current choice comes first, then the full list, each entry closed by a bar: with B
    // chosen out of A, B and C the text is "B|A|B|C|".
    std::string text = T(kShadingPositionNames[PositionIndex(element)]);
    for (const std::string_view name : kShadingPositionNames)
        text += "|" + T(name);
    return text + "|";
}

void CShadowViewDlg::OnCellText(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    const verschattungsElement& e = configuration.elements[std::size_t(n.row)];
    const double size = SizeFor(e);
    // The style is set on every query, in both directions, so a cell loses its derived mark as
    // soon as it gets a value of its own.
    const auto show = [&](Shown shown) {
        n.number = shown.value;
        m_grid->SetCellStyle(n.column, n.row, grid::kDerivedFromPartner, shown.derived);
    };
    n.handled = 1;
    switch (ShadingColumn(n.column)) {
    case ShadingColumn::Name:
        n.text = e.name;
        return;
    case ShadingColumn::Position:
        n.text = PositionChoices(e);
        return;
    case ShadingColumn::AbsoluteLength:
        // A relative length counts only when it is positive.
        return show(AbsoluteShown(e.absoluteLength, std::max(e.relativeLength, 0.0f), size));
    case ShadingColumn::RelativeLength:
        // Tested without the magnitude, unlike a shift, so a negative relative length counts as
        // missing. Passing 0.0 then forces the derived branch: relative -0.2 with an absolute 0.6
        // m on a 1.2 m side shows a derived 50 %.
        return show(e.relativeLength >= kEpsilon
                        ? Shown{e.relativeLength * kPerMetre, false}
                        : RelativeShown(0.0, std::max(e.absoluteLength, 0.0f), size));
    case ShadingColumn::Thickness:
        n.number = e.thickness * kPerMetre;
        return;
    case ShadingColumn::Depth1:
        n.number = e.depth1 * kPerMetre;
        return;
    case ShadingColumn::Depth2:
        n.number = e.depth2 * kPerMetre;
        return;
    case ShadingColumn::Tilt:
        n.number = e.tilt;
        return;
    case ShadingColumn::AbsoluteShift:
        return show(AbsoluteShown(e.absoluteShift, e.relativeShift, size));
    case ShadingColumn::RelativeShift:
        return show(RelativeShown(e.relativeShift, e.absoluteShift, size));
    case ShadingColumn::EdgeDistance:
        n.number = e.edgeDistance * kPerMetre;
        return;
    case ShadingColumn::WallDistance:
        n.number = e.wallDistance * kPerMetre;
        return;
    }
    // Reached only for a column outside the enum's cases; it takes back the early acknowledgement.
    n.handled = 0;
}

void CShadowViewDlg::OnInsert(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    // Any row is accepted: a negative one inserts at the top, one past the end appends. With two
    // elements, row 7 becomes 2.
    const std::size_t row = std::min(std::size_t(std::max(n.row, 0)), configuration.elements.size());
    verschattungsElement& element = configuration.InsertElementAt(row);
    // A new element spans the full side. With a window the absolute length is cleared as well,
    // since it would otherwise take precedence over this value.
    element.relativeLength = 1.0f;
    if (m_windowElement)
        element.absoluteLength = 0.0f;
    // The count already includes the new element: inserting at row 0 before three others gives
    // number 4 with a window and 1 without.
    const int number = m_windowElement ? int(configuration.elements.size()) : int(row) + 1;
    element.name = FormatText(T("@Verschattungselement@VE1!%d"), {number});
    // The bodies must be rebuilt before the highlight, which selects the new element's body by its
    // row.
    ElementsChanged(true);
    HighlightElement(int(row));
    RedrawGrid();
    n.handled = 1;
}

void CShadowViewDlg::OnDelete(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    // This runs ahead of the caller's row check, so it makes its own. An invalid row changes
    // nothing but still counts as handled.
    if (n.row >= 0 && std::size_t(n.row) < configuration.elements.size()) {
        configuration.RemoveElementAt(std::size_t(n.row));
        ElementsChanged(true);
    }
    n.handled = 1;
}

void CShadowViewDlg::OnCopy(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    CProNodeBase node;
    // The element travels as text in a single attribute of a temporary node. OnPaste looks for the
    // same attribute name, so the two must stay in step.
    configuration.elements[std::size_t(n.row)].WriteToText(node, verschattungsKonfig::kElementAttribute);
    n.text = node.WriteToString();
    n.handled = 1;
}

void CShadowViewDlg::OnPaste(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    CProNodeBase node;
    const CProAttBase* stored = nullptr;
    // A zero result means the text was read. Clipboard text that can't be read, or lacks the
    // attribute, leaves the element as it is.
    if (!node.ReadFromString(n.text))
        stored = node.findAttr(verschattungsKonfig::kElementAttribute);
    if (stored) {
        // Overwrites the element in the current row; pasting never adds a row.
        configuration.elements[std::size_t(n.row)].ReadFromText(stored->GetValue());
        RedrawGrid();
        ElementsChanged(true);
    }
    n.handled = 1;
}

void CShadowViewDlg::OnCellAction(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    if (n.column == int(ShadingColumn::Position)) {
        // Only offered: the choice itself arrives as a commit, which tells the project.
        m_grid->SetEditorText(PositionChoices(configuration.elements[std::size_t(n.row)]));
    }
    n.handled = 1;
}

void CShadowViewDlg::RedrawCell(int column, int row)
{
    if (m_grid)
        m_grid->RefreshCell(column, row);
}

void CShadowViewDlg::RedrawGrid()
{
    // The pair -1, -1 stands for the whole grid instead of one cell.
    RedrawCell(-1, -1);
}

void CShadowViewDlg::ElementsChanged(bool rebuild)
{
    // The rebuild comes first because it also writes the scene's normalised elements back to the
    // project shading, so that is done by the time the project is told.
    if (rebuild)
        RebuildViewBodies();
    ConfigurationChanged();
}
