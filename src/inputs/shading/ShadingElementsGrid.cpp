// The grid of the shading elements of the selected configuration: one row per element, its values
// in display units (cm, %, degrees). A length or shift is given either absolutely or relative to
// the window's size; the other form is shown as a derived value. Every committed value goes straight
// into the element and may be passed on to the other elements at the same position.

#include "shading/CShadowGlView.h"
#include "shading/CShadowViewDlg.h"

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

constexpr double kEpsilon = std::numeric_limits<float>::epsilon();
constexpr double kPerMetre = 100.0; ///< cm
constexpr double kTiltLimit = 90.0; ///< degrees either way
constexpr double kSmallestSide = kComponentSizeMinimum;
constexpr int kSetupValue = 2;
constexpr const char* kLayoutName = "CShadowViewDlg";
constexpr const char* kGridName = "KXKL_ShadowDlg";
constexpr unsigned kNumberStyle = grid::kCentred;
constexpr unsigned kPositionStyle = grid::kChoicesOnly | grid::kActionOnClick | grid::kCentred;

struct ColumnInfo
{
    std::string_view header;
    std::string_view units; ///< empty for none
    grid::ColumnKind kind;
    const char* format;
    int width;
    std::string_view help;
};

using grid::ColumnKind;
constexpr ColumnInfo kColumns[kShadingColumnCount] = {
    {"@Spalte: Bezeichnung@Bez.", "", ColumnKind::Text, "", 12, "Bezeichnung"},
    {"@Spalte: Position@Pos.", "", ColumnKind::Text, "", 10, "Position zum Fenster in Ansichtsebene"},
    {"@Spalte: Länge absolut@Länge abs.", "cm", ColumnKind::Number, "", 10,
     "Absolute Höhe bei seitlichen bzw. Breite bei oberen Verschattungen"},
    {"@Spalte: Länge relativ@Länge rel.", "%", ColumnKind::Number, "%.1f", 10,
     "Relative Höhe bei seitlichen bzw. Breite bei oberen Verschattungen in %"},
    {"@Spalte: Dicke@Dicke", "cm", ColumnKind::Number, "", 10, "Dicke des Verschattungs-Elements"},
    {"@Spalte: Elementtiefe oben/links@Tiefe 1", "cm", ColumnKind::Number, "", 10,
     "Tiefe des Verschattungs-Elements oben (bzw. links), exklusive des Wandabstands"},
    {"@Spalte: Elementtiefe unten/rechts@Tiefe 2", "cm", ColumnKind::Number, "", 10,
     "Tiefe des Verschattungs-Elements unten (bzw. rechts), exklusive des Wandabstands"},
    {"@Spalte: Neigungswinkel@Neigung", "°", ColumnKind::Number, "%.1f", 10,
     "Neigungswinkel des Verschattungs-Elements"},
    {"@Spalte: Verschiebung absolut@Versch. abs.", "cm", ColumnKind::Number, "", 10,
     "Absolute Verschiebung relativ zur Mitte der Fenster- bzw. Laibungskante\nEin positiver Wert "
     "verschiebt das Element nach unten (bzw. rechts),\nein negativer Wert verschiebt nach oben (bzw. "
     "links)"},
    {"@Spalte: Verschiebung relativ@Versch. rel.", "%", ColumnKind::Number, "%.1f", 10,
     "Prozentuale Verschiebung relativ zur Mitte der Fenster- bzw. Laibungskante\nEin positiver Wert "
     "verschiebt das Element nach unten (bzw. rechts),\nein negativer Wert verschiebt nach oben (bzw. "
     "links)"},
    {"@Spalte: Abstand zur Fensterkante@Abst. Fenst.", "cm", ColumnKind::Number, "", 10,
     "Seitlicher Abstand zur Fenster- bzw. zur Laibungskante"},
    {"@Spalte: Wandabstand@Abst. Wand", "cm", ColumnKind::Number, "", 10,
     "Abstand des Verschattungs-Elements von der Wand"},
};

constexpr std::string_view kPositionNames[] = {"Links", "Rechts", "Oben"};

using Position = verschattungsElement::Position;

int PositionIndex(const verschattungsElement& element)
{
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
    if (std::abs(absolute) >= kEpsilon)
        return {absolute * kPerMetre, false};
    return {std::abs(relative) <= kEpsilon ? 0.0 : size * relative * kPerMetre, true};
}

Shown RelativeShown(double relative, double absolute, double size)
{
    if (std::abs(relative) >= kEpsilon)
        return {relative * kPerMetre, false};
    return {std::abs(absolute) <= kEpsilon ? 0.0 : absolute / size * kPerMetre, true};
}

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
    return std::max(Metres(centimetres), -configuration.revealDepth);
}

bool AsksToPropagate(int column)
{
    return (column >= int(ShadingColumn::AbsoluteLength) && column <= int(ShadingColumn::RelativeShift)) ||
           column == int(ShadingColumn::WallDistance);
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
    for (const ColumnInfo& column : kColumns) {
        QString header = Tr(column.header, texts) + "\n";
        if (!column.units.empty())
            header += QString::fromStdString(texts.TranslateUnits(column.units));
        const bool position = &column == &kColumns[int(ShadingColumn::Position)];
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
    n.handled = 0;
    if (n.code == Code::RowLeft || n.code == Code::RowShown) {
        n.handled = 1;
        return;
    }
    if (!m_selected)
        return;
    verschattungsKonfig& configuration = *m_selected;
    const bool inside = n.row >= 0 && std::size_t(n.row) < configuration.elements.size();
    switch (n.code) {
    case Code::RowInsert:
        return OnInsert(n, configuration);
    case Code::RowDelete:
        return OnDelete(n, configuration);
    default:
        break;
    }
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
            n.text = T(kColumns[n.column].help);
            n.handled = 1;
        }
        return;
    default:
        return;
    }
}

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
    std::string text = T(kPositionNames[PositionIndex(element)]);
    for (const std::string_view name : kPositionNames)
        text += "|" + T(name);
    return text + "|";
}

void CShadowViewDlg::OnCellText(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    const verschattungsElement& e = configuration.elements[std::size_t(n.row)];
    const double size = SizeFor(e);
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
    n.handled = 0;
}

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
    for (const auto& [a, b] : kPartners) {
        if (n.column == int(a) || n.column == int(b))
            RedrawCell(n.column == int(a) ? int(b) : int(a), n.row);
    }
    if (AsksToPropagate(n.column) && configuration.elements.size() >= 2)
        Propagate(n.column, n.number, element, configuration);
    ElementsChanged(true);
    n.handled = 1;
}

void CShadowViewDlg::StoreValue(int column, double v, const std::string& text, verschattungsElement& e,
                                const verschattungsKonfig& configuration)
{
    const float magnitude = Metres(std::abs(v));
    switch (ShadingColumn(column)) {
    case ShadingColumn::Name:
        e.name = text;
        return;
    case ShadingColumn::Position:
        for (int i = 0; i < 3; ++i) {
            if (text == T(kPositionNames[i]))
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
        e.thickness = std::max(Metres(v), 0.0f);
        return;
    case ShadingColumn::Depth1:
        e.depth1 = magnitude;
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
    const std::string question =
        FormatText(T("Soll der Wert %g für alle anderen Verschattungselemente der Position \"%s\" "
                     "übernommen werden?"),
                   {v, T(kPositionNames[PositionIndex(edited)])});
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
            StoreValue(column, v, {}, e, configuration); // thickness, tilt, wall distance
            break;
        }
    }
    RedrawGrid();
}

void CShadowViewDlg::OnInsert(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    const std::size_t row = std::min(std::size_t(std::max(n.row, 0)), configuration.elements.size());
    verschattungsElement& element = configuration.InsertElementAt(row);
    element.relativeLength = 1.0f;
    if (m_windowElement)
        element.absoluteLength = 0.0f;
    const int number = m_windowElement ? int(configuration.elements.size()) : int(row) + 1;
    element.name = FormatText(T("@Verschattungselement@VE1!%d"), {number});
    ElementsChanged(true);
    HighlightElement(int(row));
    RedrawGrid();
    n.handled = 1;
}

void CShadowViewDlg::OnDelete(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    if (n.row >= 0 && std::size_t(n.row) < configuration.elements.size()) {
        configuration.RemoveElementAt(std::size_t(n.row));
        ElementsChanged(true);
    }
    n.handled = 1;
}

void CShadowViewDlg::OnCopy(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    CProNodeBase node;
    configuration.elements[std::size_t(n.row)].WriteToText(node, verschattungsKonfig::kElementAttribute);
    n.text = node.WriteToString();
    n.handled = 1;
}

void CShadowViewDlg::OnPaste(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    CProNodeBase node;
    const CProAttBase* stored = nullptr;
    if (!node.ReadFromString(n.text))
        stored = node.findAttr(verschattungsKonfig::kElementAttribute);
    if (stored) {
        configuration.elements[std::size_t(n.row)].ReadFromText(stored->GetValue());
        RedrawGrid();
        ElementsChanged(true);
    }
    n.handled = 1;
}

void CShadowViewDlg::OnCellAction(grid::GridNotification& n, verschattungsKonfig& configuration)
{
    if (n.column == int(ShadingColumn::Position)) {
        m_grid->SetEditorText(PositionChoices(configuration.elements[std::size_t(n.row)]));
        ConfigurationChanged();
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
    RedrawCell(-1, -1);
}

void CShadowViewDlg::ElementsChanged(bool rebuild)
{
    if (rebuild)
        RebuildViewBodies();
    ConfigurationChanged();
}

bool CShadowViewDlg::GetHelpText(int controlId, std::string& text)
{
    static constexpr std::pair<int, std::string_view> kHelp[] = {
        {kShadowAddButton, "@ToolTip@Eine neue Verschattungskonfiguration hinzufügen."},
        {kShadowConfigurationList, "@ToolTip@Auswahl der Verschattungskonfiguration."},
        {kShadowDepthLinkBox, "@ToolTip@Aktiviert: Eine Eingabe in ein Feld der Spalten Tiefe 1 bzw. 2 wird "
                              "automatisch im entsprechend anderen Feld übernommen."},
        {kShadowPauseBox, "@ToolTip@Die angezeigte Tageszeit-Simulation pausieren oder fortsetzen."},
        {kShadowRevealDepthEdit, "@ToolTip@Die äußere Laibungstiefe des Fensters in cm."},
        {kShadowRemoveButton, "@ToolTip@Die aktuell ausgewählte Verschattungskonfiguration entfernen."},
        {kShadowNameEdit, "@ToolTip@Die Bezeichnung der aktuell gewählten Verschattungskonfiguration."},
        {kShadowSampleWidthEdit, "@ToolTip@Die Breite des angezeigten Beispielfensters."},
        {kShadowSampleHeightEdit, "@ToolTip@Die Höhe des angezeigten Beispielfensters."},
        {kShadowFastForwardButton,
         "@ToolTip@Knopf gedrückt halten: Die angezeigte Tageszeit-Simulation vorspulen."},
        {kShadowRewindButton,
         "@ToolTip@Knopf gedrückt halten: Die angezeigte Tageszeit-Simulation zurückspulen."},
    };
    for (const auto& [id, key] : kHelp) {
        if (id == controlId) {
            text = T(key);
            return true;
        }
    }
    int column = -1;
    int row = -1;
    if (controlId != kShadowElementsGrid || !m_grid)
        return false;
    m_grid->GetHelpCell(column, row);
    if (column < 0 || column >= kShadingColumnCount)
        return false;
    text = T(kColumns[column].help);
    return true;
}
