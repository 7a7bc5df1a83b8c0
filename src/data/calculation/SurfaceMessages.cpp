/*
 * Posts errors to a room's envelope-faces list; the room is both target and source for its own
 * messages, while a component's are shown through its room.
 */
#include "calculation/SurfaceMessages.h"

#include "elements/Ancestors.h"
#include "settings/KXAusPageInfo.h"

#include "CProElement.h"
#include "Checks.h"

void PostRoomFacesMessage(Raum& room, std::string text)
{
    PostElementMessage({MessageKind::Error, room, room, std::move(text), KXAusPageInfo::Topic::EnvelopeFaces,
                        kFirstGridControl, -1, -1});
}

void PostComponentFacesMessage(CQnBauteil& component, int column, std::string text)
{
    CProElement* room = FindAncestorElementOfType(component.GetParent(), ElementType::Room);
    ReportNullPointer(room);
    // Without a room above the component nothing is posted, since both target and row come from
    // it.
    if (!room)
        return;
    PostElementMessage({MessageKind::Error, *room, component, std::move(text),
                        KXAusPageInfo::Topic::EnvelopeFaces, kFirstGridControl, column,
                        room->GetComponentPosition(component)});
}
