/*
 * Turns a chart page's curve switches, colours and style index into stored strings and back, one
 * sub-string per entry of the caller's field list. Positions alone tie a value to its field, so
 * writing and reading need the same list in the same order.
 */
#include "ChartViewState.h"

#include "SubString.h"

namespace {

// Turns down the negative field codes as well as an index past the span's end.
bool NamesCurve(int field, std::size_t count)
{
    return field >= 0 && std::size_t(field) < count;
}

} // namespace

std::string WriteSwitchState(std::span<const int> fields, std::span<const int> switches, int styleIndex)
{
    SubStringWriter writer;
    for (const int field : fields)
        writer.Add(field == kStyleField                 ? styleIndex
                   : NamesCurve(field, switches.size()) ? switches[std::size_t(field)]
                                                        : 0);
    return writer.Text();
}

std::string WriteColourState(std::span<const int> fields, std::span<const unsigned> colours)
{
    SubStringWriter writer;
    for (const int field : fields)
        writer.Add(NamesCurve(field, colours.size()) ? colours[std::size_t(field)] : 0u);
    return writer.Text();
}

void ReadSwitchState(std::string_view text, std::span<const int> fields, std::span<int> switches,
                     int& styleIndex)
{
    SubStringReader reader(text);
    for (const int field : fields) {
        // A field without a curve still takes its sub-string, into this throwaway, so that later
        // fields stay aligned: with fields {-2, 0} the second value reaches switches[0].
        int ignored = 0;
        reader.Get(field == kStyleField                 ? styleIndex
                   : NamesCurve(field, switches.size()) ? switches[std::size_t(field)]
                                                        : ignored);
    }
}

void ReadColourState(std::string_view text, std::span<const int> fields, std::span<unsigned> colours)
{
    SubStringReader reader(text);
    for (const int field : fields) {
        unsigned ignored = 0;
        reader.Get(NamesCurve(field, colours.size()) ? colours[std::size_t(field)] : ignored);
    }
}
