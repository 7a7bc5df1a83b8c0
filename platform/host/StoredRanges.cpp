#include "StoredRanges.h"

#include "NumberText.h"

std::string StoredRange::Text() const
{
    const std::string unit = *this->unit ? std::string(" ") + this->unit : std::string();
    std::string text = high == kUnbounded ? FormatNumber(low) + unit + " or more"
                                          : FormatNumber(low) + " to " + FormatNumber(high) + unit;
    return zeroForNotEntered ? text + " (or 0 for none)" : text;
}
