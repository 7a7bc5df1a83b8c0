#pragma once
// The twelve test examples of VDI 6007 Blatt 1 as projects: the rooms S, L and the corner room, their
// build-ups, gains, weather and method, entered through the host and the module's records as a user
// would enter them. examples/vdi6007/testbeispiel-NN.clproj are these projects saved; to write them
// again, run the data tests with COOLLOAD_WRITE_EXAMPLES=1.

#include "../records/RecordBuilding.h"

#include <filesystem>
#include <memory>
#include <string>

inline constexpr int kExampleCount = 12;

/// "Testbeispiel 1" ... "Testbeispiel 12": the kernel recognises its prescribed irradiance by this name.
std::string ExampleRoomName(int example);
/// examples/vdi6007/testbeispiel-01.clproj ...
std::filesystem::path ExampleFile(int example);
/// Examples 5, 8, 9, 10 and 12 take their irradiance from diagnostic mode.
bool NeedsDiagnosticMode(int example);

/// The example's project, built from the figures of the standard.
std::unique_ptr<RecordBuilding> BuildExampleProject(int example);
