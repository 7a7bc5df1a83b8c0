#pragma once
// The values of a component as the faces list shows and reads them: orientation codes, lengths
// with a decimal comma, leading numbers, and the settings that pass from one component to another
// (type defaults, clipboard).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CProNodeBase;
class CQnBauteil;

/// The customary German orientation codes ("N", "NO", "O", ... "NW", or the digits of a number pad,
/// "8" north, "6" east, "2" south, "4" west), or degrees from 0 to 360; in degrees from north over
/// east. Whatever follows a blank or "/" is ignored, so that a shown text reads back. None for
/// anything else.
std::optional<double> ParseOrientation(std::string_view text);
/// "S / 180°": the code of a multiple of 45° (else the degrees alone), then the degrees.
std::string OrientationText(double degrees);

/// A length or area as shown: the shortest exact form with a decimal comma.
std::string FormatDecimal(double value);
/// The number at the start of the text (rest ignored; a comma ends it); none when it starts with none.
std::optional<double> NumberAtStart(std::string_view text);

/// The settings of a component as a node: the host's values (designation and place excepted) and
/// the component record. Reading it into another component gives it the same settings.
std::unique_ptr<CProNodeBase> WriteComponentSettings(const CQnBauteil& component);
/// False for a node that is not such settings; the component stays as it was then.
bool ReadComponentSettings(CQnBauteil& component, const CProNodeBase& node);
