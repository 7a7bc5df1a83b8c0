// What a component takes when it gets a designation, what the components inserted into it take
// from it, example faces for an empty room, and the host's commands of the faces list.

#include "CFacesDlg.h"
#include "FaceValues.h"

#include "elements/Adjacency.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "settings/KXAusPageInfo.h"
#include "settings/RecordKeys.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "DataTree.h"
#include "Designations.h"
#include "HostDialogs.h"

#include <cmath>

namespace {

constexpr double kLeast = 0.001;       // m: a size below counts as none
// Guards the divisions in AlignInsertedComponents: a side must be longer than this before an area
// is divided by it.
constexpr double kTiny = 0.00001;      // m
constexpr double kDefaultRatio = 0.75; // height / width of an inserted component without a shape

// Negative values mean "leave as it is" because 0 is a real setting in all three numbers: types 1
// to 4 get medium 0 and type 9 a tilt of 0°.
struct TypeDefault
{
    int medium;     ///< -1: left as it is
    int kind;       ///< -1: left as it is
    double tilt;    ///< < 0: left as it is
    bool radiation; ///< outside solar absorption 0, emissions 0.92
};

// A type without a case, 11 or 13 for example, gets the entry that changes nothing, so
// ApplyTypeDefaults keeps its medium, kind, tilt and radiation.
TypeDefault DefaultOf(int type)
{
    switch (type) {
    case 1:
    case 2:
        return {0, -1, -1.0, true};
    case 3:
    case 12:
        return {0, -1, -1.0, false};
    case 4:
        return {0, 5, 30.0, false};
    case 5:
    case 6:
        return {3, -1, -1.0, true};
    case 7:
        return {3, -1, -1.0, false};
    case 8:
        return {3, 9, 180.0, false};
    case 9:
        return {3, 9, 0.0, false};
    case 10:
        return {21, 0, 0.0, false};
    default:
        return {-1, -1, -1.0, false};
    }
}

// A missing record gives null: ApplyTypeDefaults then does nothing at all, while
// AlignInsertedComponents skips just the child concerned.
KXBauteilDaten* RecordOf(const CQnBauteil& c)
{
    return dynamic_cast<KXBauteilDaten*>(c.GetRecord(KX_BT_DATEN));
}

// These types reach from floor to ceiling, so ApplyTypeDefaults gives them the height of the room
// or, failing that, of the storey.
bool HasFaceHeight(int type)
{
    return type == 3 || type == 7;
}

// For these types the height field holds the length of the room and the width field its width.
bool LiesFlat(int type)
{
    return type == 4 || type == 8 || type == 9;
}

/// The example faces of an empty room: designation, orientation (degrees, -1 none) and whether
/// the width is the room's first side (else its second). Opposite walls take the same side: the
/// south and north walls the first, the west and east walls the second.
struct ExampleFace
{
    std::string_view designation;
    double orientation;
    bool firstSide;
};
// The order counts: GenerateExampleFaces pairs the entries with the created faces by index and
// puts the window into the first one.
constexpr ExampleFace kExampleFaces[] = {
    {"AW", 180.0, true}, {"IW", 270.0, false}, {"IW", 90.0, false},
    {"IW", 0.0, true},   {"DE", -1.0, false},  {"FB", -1.0, false},
};

} // namespace

// Each step may overwrite the one before: the stored settings of the type, then the fixed values
// of DefaultOf, the sizes from the room, the temperature mode, and last what a like component
// above provides. Moving a step changes which source wins.
void CFacesDlg::ApplyTypeDefaults(CQnBauteil& c, int row)
{
    KXBauteilDaten* record = RecordOf(c);
    Raum* room = GetRoomElement();
    if (!record || !room)
        return;
    const int type = int(c.GetComponentType());
    // Read first, so that stored settings fill in only what the fixed values below leave alone.
    if (const CProNodeBase* stored = c.GetDocument().GetComponentDefaults(c.GetComponentType()))
        ReadComponentSettings(c, *stored);
    const TypeDefault d = DefaultOf(type);
    if (d.radiation) {
        record->m_glazing.m_radiation.solarOutside = 0.0f;
        record->m_glazing.m_radiation.longWaveInside = record->m_glazing.m_radiation.longWaveOutside = 0.92f;
    }
    // An inserted component keeps its kind whatever its type suggests, as it still sits in another
    // one.
    if (d.kind >= 0 && c.GetKind() != ComponentKind::Inserted)
        c.SetKind(ComponentKind(d.kind));
    if (d.medium >= 0)
        c.SetMedium(d.medium);
    if (d.tilt >= 0.0)
        c.SetTilt(d.tilt);
    // The storey is expected two levels above the room. If something else stands there, the cast
    // below gives null and the height stays as it is.
    const CProElement* storey = room->GetParent() ? room->GetParent()->GetParent() : nullptr;
    // The room's own height comes first. The storey's counts only when the room has none and it
    // exceeds a millimetre.
    if (HasFaceHeight(type) && room->GetHeight() > 0.0)
        c.SetHeight(room->GetHeight());
    else if (const auto* s = dynamic_cast<const Storey*>(storey);
             HasFaceHeight(type) && s && s->GetHeight() > kLeast)
        c.SetHeight(s->GetHeight());
    // A room 5 m long and 4 m wide gives a face with height 5 and width 4. A missing side leaves
    // the value already there.
    if (LiesFlat(type) && room->GetLength() > 0.0)
        c.SetHeight(room->GetLength());
    if (LiesFlat(type) && room->GetWidth() > 0.0)
        c.SetWidth(room->GetWidth());
    if (type >= 1 && type <= 4)
        record->SetAdjacentTemperatureModeFromText(T("Außentemperatur"));
    else if (type >= 5 && type <= 9 && c.GetMedium() == int(Medium::OtherRoom))
        record->SetAdjacentTemperatureModeFromText(T("Adiabat (symmetrisch belastet)"));
    else
        record->SetAdjacentTemperatureModeFromText(T("Temperaturvorgabe (Raum)"));
    // The last like component above takes its part.
    const CQnBauteil* like = nullptr;
    // The loop runs on after a match, so the nearest like component above wins. With row 0 nothing
    // is searched.
    for (int above = 0; above < row; ++above)
        if (const CQnBauteil* other = ComponentAt(above);
            other && other != &c && int(other->GetComponentType()) == type)
            like = other;
    if (!like) {
        c.SetUValueText({});
    } else {
        if (type >= 1 && type <= 9)
            c.SetUValueText(like->GetUValueText());
        // The size of the like component replaces both the stored one and that of the room. Types
        // not named here keep their own size and take at most the U-value and the convective
        // share.
        if (type == 1 || type == 2 || type == 5 || type == 6) {
            c.SetWidth(like->GetWidth());
            c.SetHeight(like->GetHeight());
        }
        const KXBauteilDaten* likeRecord = RecordOf(*like);
        if (likeRecord && (type == 1 || type == 2 || type == 5 || type == 6 || type == 12))
            record->m_glazing.m_convectiveShare = likeRecord->m_glazing.m_convectiveShare;
    }
    // These two types let no sunlight through, so their g-value becomes a constant 0 whatever was
    // set or stored before.
    if (type == 2 || type == 6)
        record->m_glazing.SetConstantSHGC(0);
}

bool CFacesDlg::ChooseAdjacency(CQnBauteil& c)
{
    if (c.GetParentComponent())
        return false; // an inserted component takes the medium of the one it sits in
    const std::vector<int> media = GetAllowedAdjacencyTypes(c.GetComponentType());
    if (media.empty())
        return false;
    std::vector<std::string> items;
    // If the present medium is not among the allowed ones, the first entry is preselected.
    int current = 0;
    for (int medium : media) {
        if (medium == c.GetMedium())
            current = int(items.size());
        // Entries and media are filled in step, so the chosen position serves directly as the
        // index into the media.
        items.push_back(GetAdjacencyText(medium, true));
    }
    const std::optional<int> chosen =
        CurrentHostDialogs().ChooseFromList(T("Bauteil grenzt an"), items, current);
    if (!chosen || *chosen < 0 || *chosen >= int(media.size()))
        return false;
    c.SetMedium(media[std::size_t(*chosen)]);
    KXBauteilDaten* record = RecordOf(c);
    // The temperature mode follows the medium: outside air brings the outside temperature, and
    // leaving outside air brings the room temperature. Other modes, such as an individual profile,
    // survive a change between two inner media. The medium is read back from the component and not
    // taken from the choice.
    if (record && c.GetMedium() == int(Medium::OutsideAir))
        record->SetAdjacentTemperatureModeFromText(T("Außentemperatur"));
    else if (record && record->m_adjacentMode == int(AdjacentTemperatureMode::OutsideAir))
        record->SetAdjacentTemperatureModeFromText(T("Temperaturvorgabe (Raum)"));
    return true;
}

// Brings each inserted component into line with its parent in three steps: the medium, the
// temperature condition, and a size that does not exceed the parent's.
void CFacesDlg::AlignInsertedComponents(CQnBauteil& parent)
{
    KXBauteilDaten* parentRecord = RecordOf(parent);
    for (CQnBauteil* child : parent.GetInsertedComponents()) {
        KXBauteilDaten* childRecord = RecordOf(*child);
        if (!parentRecord || !childRecord)
            continue;
        // SetMedium is tried only if the medium is allowed for the child, and it may still refuse.
        // In both cases the child gets the error, while mode and size are adjusted all the same.
        if (!IsAdjacencyTypeAllowed(child, parent.GetMedium(), false) ||
            !child->SetMedium(parent.GetMedium())) {
            parent.GetDocument().AddError(
                *child, kCoolingLoadModuleId,
                T("Angrenzendes Medium des übergeordneten Bauteils ist nicht auf dieses anwendbar."),
                kFirstGrid, std::make_unique<KXAusPageInfo>(KXAusPageInfo::Topic::EnvelopeFaces), -1, -1);
            child->IncErrorCount();
        }
        // The child stores the parent's effective mode. The profile is copied only when the parent
        // has one of its own.
        childRecord->m_adjacentMode = parentRecord->GetEffectiveAdjacentTemperatureMode();
        if (parentRecord->m_adjacentMode == int(AdjacentTemperatureMode::Individual))
            childRecord->SetAdjacentTemperatureProfile(parentRecord->GetAdjacentTemperatureProfile());
        const double area = parent.GetArea();
        // With all four sides known, each side is limited by itself: a child 3 m wide and 1 m high
        // in a parent 2 m wide and 2.5 m high becomes 2 m by 1 m.
        if (parent.GetWidth() > 0.0 && parent.GetHeight() > 0.0 && child->GetWidth() > 0.0 &&
            child->GetHeight() > 0.0) {
            child->SetHeight(std::min(child->GetHeight(), parent.GetHeight()));
            child->SetWidth(std::min(child->GetWidth(), parent.GetWidth()));
        } else if (child->GetArea() > area) {
            // Where a side is missing, only the area can be compared. A child without any side
            // takes the parent's proportions, or the default ratio if the parent has none; testing
            // both sides also avoids a division by zero.
            const double ratio = parent.GetWidth() != 0.0 && parent.GetHeight() != 0.0
                                     ? parent.GetHeight() / parent.GetWidth()
                                     : kDefaultRatio;
            // A side that is given stays, and the other is shortened until the product equals the
            // parent's area.
            if (child->GetWidth() > kTiny)
                child->SetHeight(area / child->GetWidth());
            else if (child->GetHeight() > kTiny)
                child->SetWidth(area / child->GetHeight());
            else {
                // Solves height * width = area for the given ratio: an area of 3 m² at 0.75 gives
                // a height of 1.5 m and a width of 2 m.
                child->SetHeight(std::sqrt(ratio * area));
                child->SetWidth(child->GetHeight() / ratio);
            }
            child->SetArea(0.0);
        }
    }
}

// The counterpart of the first step in ApplyTypeDefaults, which reads these settings when a
// component next gets the type. Types outside 1 to 10 are not stored.
void CFacesDlg::StoreAsTypeDefaults(const CQnBauteil& c)
{
    const int type = int(c.GetComponentType());
    if (type >= 1 && type <= 10)
        c.GetDocument().SetComponentDefaults(c.GetComponentType(), WriteComponentSettings(c));
}

void CFacesDlg::GenerateExampleFaces()
{
    Raum* room = GetRoomElement();
    if (!room || !room->GetComponents().empty())
        return;
    // Gives up only if all three sizes are missing; a single one is enough to create the faces.
    if (room->GetLength() < kLeast && room->GetWidth() < kLeast && room->GetFloorArea() < kLeast)
        return;
    CQnDocument& document = room->GetDocument();
    std::vector<CQnBauteil*> faces;
    for (const ExampleFace& face : kExampleFaces) {
        auto& c = static_cast<CQnBauteil&>(document.AddElement(*room, ElementType::Component));
        ::SetDesignation(c, face.designation);
        faces.push_back(&c);
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        CQnBauteil& c = *faces[i];
        // Row 0 keeps the search for a like component from running, so the faces do not copy sizes
        // from one another.
        ApplyTypeDefaults(c, 0);
        if (KXBauteilDaten* record = RecordOf(c))
            record->ApplyDefaultRadiationFactors();
        // 0° is a real direction, so only negative values are skipped. Those faces keep the size
        // that the type defaults gave them.
        if (kExampleFaces[i].orientation >= 0.0) {
            c.SetOrientation(kExampleFaces[i].orientation);
            c.SetWidth(kExampleFaces[i].firstSide ? room->GetLength() : room->GetWidth());
        }
    }
    CQnBauteil& wall = *faces.front();
    auto& window = static_cast<CQnBauteil&>(document.AddElement(wall, ElementType::Component));
    // The window goes through the checked method, with row 1 because row 0 would allow no
    // comparison with the wall above it. Its sizes are set afterwards, as the type defaults could
    // overwrite them.
    SetDesignation(window, "AF", 1);
    window.SetUValueText("1");
    // Half of each side covers a quarter of the wall: 5 m by 2.5 m gives 2.5 m by 1.25 m. The wall
    // has its final size only after the loop above.
    window.SetHeight(wall.GetHeight() / 2.0);
    window.SetWidth(wall.GetWidth() / 2.0);
    window.SetArea(0.0);
    NotifyModified();
    if (GetGrid())
        GetGrid()->RefreshCell(-1, -1);
    UpdateData(false);
}

bool CFacesDlg::IsCommandEnabled(int command) const
{
    // Without a grid the column is -1, which matches none of the measuring columns, so both
    // measuring commands are off.
    const int column = GetGrid() ? GetGrid()->CurrentColumn() : -1;
    // Lengths and areas come from a drawing only where the host offers one.
    const bool measures = CurrentHostDialogs().OffersInteractiveInput();
    switch (command) {
    case kPickLength:
        return measures && (column == int(FacesColumn::Width) || column == int(FacesColumn::Height));
    case kPickArea:
        return measures && column == int(FacesColumn::Area);
    default:
        return true;
    }
}

bool CFacesDlg::RunCommand(int command)
{
    switch (command) {
    case kPickLength:
    case kPickArea:
        // A measuring command that is not enabled does nothing but still returns true, since it
        // belongs to this list. False is left to commands that are unknown here.
        if (IsCommandEnabled(command))
            PickMeasure();
        return true;
    case kRoomGeometry:
        OnRoomGeometry();
        return true;
    case kOpenLayerComponents:
        OnOpenLayerComponents();
        return true;
    case kOpenVariables:
        OnOpenVariables();
        return true;
    default:
        return false;
    }
}

void CFacesDlg::OnRoomGeometry()
{
    // A cancelled dialog reports no change, and the list is not filled anew.
    if (Raum* room = GetRoomElement(); room && CurrentHostDialogs().EditRoomGeometry(*room)) {
        NotifyModified();
        UpdateData(false);
    }
}

void CFacesDlg::OnOpenLayerComponents()
{
    const CQnBauteil* c = GetGrid() ? ComponentAt(GetGrid()->CurrentRow()) : nullptr;
    CurrentHostDialogs().OpenConstructionEditor(c ? c->GetUValueText() : "");
}

void CFacesDlg::OnOpenVariables()
{
    const int column = GetGrid() ? GetGrid()->CurrentColumn() : -1;
    // Outside the height column, and without a grid, the editor opens with the temperature
    // variables.
    CurrentHostDialogs().OpenVariableEditor(column == int(FacesColumn::Height) ? kHeightVariable
                                                                               : kTemperatureVariable);
}

void CFacesDlg::PickMeasure()
{
    grid::GridControl* g = GetGrid();
    if (!g)
        return;
    // The cell is noted before the editor closes and the drawing takes over, so the measured value
    // goes to the cell where the command was given.
    const int row = g->CurrentRow();
    const int column = g->CurrentColumn();
    g->EndEdit();
    CQnBauteil* c = ComponentAt(row);
    const bool area = column == int(FacesColumn::Area);
    // Without a component in the row, nobody is asked to measure.
    const std::optional<double> value = c ? CurrentHostDialogs().MeasureInDrawing(area) : std::nullopt;
    if (!value)
        return;
    if (column == int(FacesColumn::Width))
        c->SetWidth(*value);
    else if (column == int(FacesColumn::Height))
        c->SetHeight(*value);
    // Only one description of the size stays valid: a measured area clears both sides, and a
    // measured side clears the area in the line below.
    if (area) {
        c->SetWidth(0.0);
        c->SetHeight(0.0);
    }
    c->SetArea(area ? *value : 0.0);
    NotifyModified();
    g->RefreshCell(-1, -1);
    g->SetCurrentCell(column + 1, row);
}
