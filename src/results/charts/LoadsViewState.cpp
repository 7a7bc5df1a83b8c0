/*
 * Writes the chart page's view state to text and reads it back by position alone. The same two
 * index lists drive both directions, which keeps writer and reader in step; a changed order or a
 * dropped dummy would shift the later fields of states already stored.
 */
#include "LoadsViewState.h"

#include "SubString.h"

namespace {

// The switches in the order of their fields, around the style index.
constexpr int kSwitchesBeforeStyle[] = {0, 1, 6, 7, 8, 9, 10};
// Together with the list above, this names each of the curves 0 … 10 exactly once; the style index
// and a dummy stand between the two groups.
constexpr int kSwitchesAfterStyle[] = {2, 3, 4, 5};
constexpr int kDummy = 0; ///< a field that stored states keep and nothing reads

} // namespace

std::string WriteLoadsSwitches(const LoadsViewState& state)
{
    SubStringWriter writer;
    writer.Add(kDummy);
    for (const int curve : kSwitchesBeforeStyle)
        writer.Add(state.switches[curve]);
    writer.Add(state.styleIndex);
    writer.Add(kDummy);
    for (const int curve : kSwitchesAfterStyle)
        writer.Add(state.switches[curve]);
    return writer.Text();
}

std::string WriteLoadsColours(const LoadsViewState& state)
{
    SubStringWriter writer;
    for (const unsigned colour : state.colours)
        writer.Add(colour);
    return writer.Text();
}

void ReadLoadsSwitches(std::string_view text, LoadsViewState& state)
{
    SubStringReader reader(text);
    int dummy = 0;
    // Read only to step past the field; otherwise switch 0 would receive the dummy's value.
    reader.Get(dummy);
    for (const int curve : kSwitchesBeforeStyle)
        reader.Get(state.switches[curve]);
    reader.Get(state.styleIndex);
    reader.Get(dummy);
    for (const int curve : kSwitchesAfterStyle)
        reader.Get(state.switches[curve]);
}

void ReadLoadsColours(std::string_view text, LoadsViewState& state)
{
    SubStringReader reader(text);
    for (unsigned& colour : state.colours)
        reader.Get(colour);
}
