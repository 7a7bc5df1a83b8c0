#pragma once
// What the pickers copy from the data set that the user chose into the caller's fields. A value
// that the set ought to hold but lacks is reported and leaves its field as it was; a value that has
// an alternative or a default may be absent without a report.

#include <string>
#include <string_view>

struct DATA_SET;
class SHGCData;

/// The fields of an internal load (people, lighting, machines) that a catalogue set fills.
struct InternalLoadValues
{
    std::string name;
    float count = 0.0f;         ///< units
    float countPerArea = 0.0f;  ///< persons per m² of floor, instead of the count
    int convectiveShare = 100;  ///< % of the sensible load
    float loadPerUnit = 0.0f;   ///< W
    float loadPerArea = 0.0f;   ///< W/m² of floor, instead of the load per unit
    int usageFactor = 100;      ///< %
    float vapourRelease = 0.0f; ///< g/h per unit
};

/// The set's name and load values. Share and usage factor start at 100 %, the vapour release at
/// 0; a count absolute ("CNT_ABS") clears the count per area and a count per area ("CNT_SPZ") the
/// count, a load per area ("HEAT_M") clears the load per unit, a radiant share ("FRAC_R") gives
/// the convective share 100 - it ("FRAC_C" else).
void CopyInternalLoad(const DATA_SET& set, InternalLoadValues& values);

/// A glazing's optics in place of the old ones: name, SHGC curve and diffuse value, and in the
/// layout of version 2 the transmittance and both reflectances (each left at its 100 % default
/// while the set has none) and the absorptance of each glass layer, from the outside in.
void CopyWindowShgc(const DATA_SET& set, SHGCData& optics);

/// The item of that key as a decimal number, or a whole one, into the field; a missing item is
/// reported and leaves the field.
void CopyNumber(const DATA_SET& set, std::string_view key, float& field);
void CopyInteger(const DATA_SET& set, std::string_view key, int& field);
