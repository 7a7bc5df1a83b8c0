#include "FileNames.h"

#include "Utf8.h"

#include <algorithm>

std::string MakeFileNameSafe(std::string_view name, std::size_t maxBytes)
{
    std::string safe(Utf8Prefix(name, maxBytes));
    for (char& c : safe) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F)
            c = '_';
    }
    if (!safe.empty() && std::all_of(safe.begin(), safe.end(), [](char c) { return c == '.'; }))
        std::fill(safe.begin(), safe.end(), '_');
    return safe;
}
