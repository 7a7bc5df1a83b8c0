// make-building ROOMS FILE: writes a project of ROOMS different rooms for the benchmark, each with
// 10 components and 4 loads, to FILE.

#include "GeneratedBuilding.h"

#include "ProjectFile.h"

#include <charconv>
#include <iostream>
#include <string_view>

namespace {

constexpr int kMostRooms = 1'000'000;

int Usage()
{
    std::cerr << "usage: make-building ROOMS FILE   (ROOMS from 1 to " << kMostRooms << ")\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Usage();
    const std::string_view text = argv[1];
    int rooms = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rooms);
    if (error != std::errc() || end != text.data() + text.size() || rooms < 1 || rooms > kMostRooms)
        return Usage();
    if (const auto failed = SaveProject(*BuildGeneratedBuilding(rooms), argv[2])) {
        std::cerr << "make-building: " << failed->ToText() << '\n';
        return 1;
    }
    return 0;
}
