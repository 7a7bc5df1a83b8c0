#pragma once
// The clock hours of the design-day dialogs: a shown hour 0..23 (clock hour h + 1) stands for the
// stored hour that the project's daylight saving shifts it to.

#include "settings/operatingTime.h"

/// The daylight saving of the open project; none without an open project.
HourShift OpenProjectHourShift();

/// The stored hour 0..23 of the shown hour 0..23.
int StoredHourOfShown(HourShift shift, int shownHour);
