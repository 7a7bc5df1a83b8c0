/*
 * Fetches the daylight-saving shift from the open project's building record, falling back to a
 * default one, and applies it to turn shown hours into stored hours.
 */
#include "ClimateHours.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "Hours.h"
#include "QnHost.h"
#include "records/KXGebDaten.h"

HourShift OpenProjectHourShift()
{
    const CQnDocument* document = QnHost::Instance().GetDocument();
    const KXGebDaten* building = document ? KXGebDaten::Of(*document) : nullptr;
    return building ? building->GetHourShift() : HourShift{};
}

int StoredHourOfShown(HourShift shift, int shownHour)
{
    return SubtractHourOffset(shift.daylightSaving, shift.offset, shownHour);
}
