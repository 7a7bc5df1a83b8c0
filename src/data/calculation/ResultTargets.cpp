// Where a failure of a room's zone is shown: which element, list, cell and dialog.

#include "calculation/RoomCalculation.h"

#include "records/KXBauteilDaten.h"
#include "records/KXRaumDaten.h"
#include "settings/KXAusPageInfo.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "NumberText.h"
#include "zone/WdZone.h"

namespace {

using Topic = KXAusPageInfo::Topic;

constexpr int kAreaColumn = 11;
constexpr int kUValueColumn = 12;
// Net areas strictly below this count as missing when the component behind a NoArea failure is
// looked for.
constexpr double kSmallestArea = 0.001; // m²

// Points at the room itself; row and column stay 0 because no cell is meant.
ResultTarget AtRoom(CProElement* room, int controlId, Topic topic)
{
    return {room, controlId, int(topic), 0, 0};
}

bool IsWindow(ComponentType type)
{
    return type == ComponentType::OuterWindow || type == ComponentType::InnerWindow ||
           type == ComponentType::RoofWindow;
}

/// A component whose U-value text is a number above 0 and yet names a construction that the host
/// does not find.
bool HasMissingConstruction(const CQnBauteil& component)
{
    // The number is tested for presence before it is read. A wall with the text "0.35" and no
    // construction of that name matches; a text of "0" or any window does not.
    const auto number = ParseEditNumber(component.GetUValueText());
    return !IsWindow(component.GetComponentType()) && number && *number > 0.0 &&
           !component.GetDocument().FindConstruction(component.GetUValueText());
}

/// The component's cell in the faces list, or the room alone when there is no such component.
ResultTarget AtComponent(CProElement* room, CQnBauteil* component, int column)
{
    // Topic -1 means that no dialog is offered; the failure is still shown at the room.
    if (!component)
        return {room, kNoControl, -1, 0, 0};
    return {component, kFirstGridControl, int(Topic::EnvelopeFaces), column,
            room->GetComponentPosition(*component)};
}

} // namespace

// Works backwards from the code to the input at fault. The zone reports no component, so the
// search repeats a matching test over the room's components, or looks at the zone's surfaces for
// missing transfer functions.
ResultTarget RoomCalculation::ReportResultCode(ResultCode code) const
{
    CProElement* room = m_room.GetRoomElement();
    // The first match in the room's list order wins, and components that take no part in the
    // calculation are passed over.
    const auto firstComponent = [room](auto accepts) -> CQnBauteil* {
        for (CQnBauteil* component : room->GetComponents())
            if (component->TakesPart() && accepts(*component))
                return component;
        return nullptr;
    };
    switch (code) {
    case ResultCode::NoSurfaces:
    case ResultCode::NoRoomArea:
        return AtRoom(room, kFirstGridControl, Topic::EnvelopeFaces);
    case ResultCode::NoLayers:
        return AtComponent(room, firstComponent(HasMissingConstruction), kUValueColumn);
    case ResultCode::NoArea:
        return AtComponent(room,
                           firstComponent([](const CQnBauteil& c) { return c.GetNetArea() < kSmallestArea; }),
                           kAreaColumn);
    case ResultCode::NoTransferFunctions:
        // Counts down, so the last surface without transfer functions is the one shown. Surface
        // and component share the index; a surface beyond the list or without a component is
        // skipped.
        for (int i = m_zone->GetSurfaceCount() - 1; i >= 0; --i)
            if (m_zone->GetSurface(i).ctf.empty() && std::size_t(i) < m_surfaceComponents.size() &&
                m_surfaceComponents[i])
                return AtComponent(room, m_surfaceComponents[i]->GetElement(), kUValueColumn);
        // No surface could be traced to a component, so the room is shown and the column has no
        // effect.
        return AtComponent(room, nullptr, 0);
    case ResultCode::InvalidOutsideTemperature:
    case ResultCode::InvalidSite:
    case ResultCode::InvalidTime:
    case ResultCode::InvalidTurbidity:
        return AtRoom(room, kNoControl, Topic::ClimateAndSite);
    case ResultCode::InvalidTargetTemperature:
        return AtRoom(room, kNoControl, Topic::SetTemperatures);
    case ResultCode::InvalidGroundReflectance:
        return AtRoom(room, kNoControl, Topic::CalculationSettings);
    // Codes without an input to point at are shown at the room, with no control and no dialog.
    default:
        return {room, kNoControl, -1, 0, 0};
    }
}
