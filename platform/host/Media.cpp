/*
 * Translates a medium's code into its short and long German name. Both public functions go through
 * NamesOf, which checks the range, so any int may be passed.
 */
#include "Media.h"

#include "HostTypes.h"

#include <array>

namespace {

struct MediumNames
{
    std::string shortName;
    std::string longName;
};

// Indexed by the code. The short names are matched exactly when a user types one.
const std::array<MediumNames, kMediumCount>& Names()
{
    // A row's position is its code, so rows must follow the order of Medium: code 5,
    // UnheatedCellar, finds "UK". A row too many does not compile, but a missing one would leave
    // empty names at the end.
    static const std::array<MediumNames, kMediumCount> names{{
        {"AL", "grenzt an Außenluft"},
        {"UR", "grenzt an einen unbeheizten Raum"},
        {"ER", "grenzt an Erdreich (ground)"},
        {"i,j", "grenzt an einen anderen Raum"},
        {"NB", "grenzt an ein beheiztes Nachbargebäude"},
        {"UK", "grenzt an einen unbeheizten Keller"},
        {"UD", "grenzt an einen unbeheizten Dachraum"},
        {"TH", "grenzt an ein unbeheiztes Treppenhaus"},
        {"GA", "grenzt an eine Garage"},
        {"WIG", "grenzt an einen unbeheizten Wintergarten"},
        {"HL", "grenzt an eine hinterlüftete Luftschicht"},
        {"KK", "grenzt an einen Kriechkeller"},
        {"UN", "grenzt an ein unbeheiztes Nachbargebäude"},
        {"DF", "grenzt an eine offene Durchfahrt"},
        {"SC", "grenzt an einen unbeheizten Schacht"},
        {"GW", "grenzt an Grundwasser"},
        {"NE", "grenzt an eine andere Nutzungseinheit"},
        {"KR", "grenzt an einen Kühlraum"},
        {"TR", "grenzt an einen Technikraum"},
        {"WS", "grenzt an Wasser"},
        {"ND", "--"},
        {"i,i", "grenzt beidseitig an diesen Raum"},
    }};
    return names;
}

const MediumNames& NamesOf(int code)
{
    // Codes such as -1 or 22 get this empty entry. It is static because the callers pass on
    // references to its strings.
    static const MediumNames none;
    return code >= 0 && code < kMediumCount ? Names()[std::size_t(code)] : none;
}

} // namespace

const std::string& MediumShortName(int code)
{
    return NamesOf(code).shortName;
}

const std::string& MediumLongName(int code)
{
    return NamesOf(code).longName;
}
