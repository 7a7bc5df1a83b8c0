#pragma once
// Reading a stored temperature setting so that it reads back as written.

#include <string_view>

class temperature;

/// temperature::ReadFromText, with the stored bounds kept: reading 24 hours expands the former
/// constant first, which would widen the bounds to hold a constant that the hours then replace.
void ReadStoredSetpoint(temperature& setpoint, std::string_view value);
