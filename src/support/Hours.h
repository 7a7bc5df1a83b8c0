#pragma once
// Calculation hours and shown hours. The design day runs over the calculation hours 0 … 23; with
// daylight saving on, a shown hour is the calculation hour shifted by the project's offset in whole
// hours (−12 … 12). The forms here take the switch and the offset; the data model supplies the
// project's own.

/// (hour + offset) mod 24, in 0 … 23, with the switch on; else the hour.
int AddHourOffset(bool daylightSaving, int offset, int hour);

/// (hour − offset) mod 24, in 0 … 23, with the switch on; else the hour. Undoes AddHourOffset.
int SubtractHourOffset(bool daylightSaving, int offset, int hour);

/// For clock hours 1 … 24: hour + offset brought back into 1 … 24 by one step of 24.
int AddHourOffsetOneBased(bool daylightSaving, int offset, int hour);

/// A fractional calculation time shifted into a shown time in [0, 24).
double CalcTimeToDisplayTime(bool daylightSaving, int offset, double time);

/// A fractional shown time shifted back into a calculation time in [1, 24]: the clock times of the
/// hourly values run from 1 to 24, so 0.5 becomes 24.5.
double DisplayTimeToCalcTime(bool daylightSaving, int offset, double time);
