// make-office [FILE]: writes the example office building, by default over examples/office.clproj
// of the source tree. Rerun it after a change of tools/building/OfficeBuilding.cpp and commit the
// file it wrote:
//
//     make build && build/bin/make-office

#include "OfficeBuilding.h"

#include "ProjectFile.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::cerr << "usage: make-office [FILE]\n";
        return 2;
    }
    const std::filesystem::path file = argc == 2 ? argv[1] : COOLLOAD_SOURCE_DIR "/examples/office.clproj";
    if (const auto failed = SaveProject(*BuildOfficeBuilding(), file)) {
        std::cerr << "make-office: " << failed->ToText() << '\n';
        return 1;
    }
    return 0;
}
