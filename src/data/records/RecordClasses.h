#pragma once
// The registration of the module's record classes with the host, and the defaults of a project.

#include "settings/RecordKeys.h"

#include "HostRegistry.h"

#include <string>
#include <string_view>

class CQnDocument;
class CQnExtensionModule;

/// Registers a record class under its host class number and key; one entry of the module's
/// registrations.
template <class Record, DataClassLevel level, const std::string_view& key>
void RegisterRecordClass(HostRegistry& registry, CQnExtensionModule& /*module*/)
{
    registry.RegisterDataClass(int(level), std::string(key), &Record::CreateObject);
}

/// Gives a project without shading configurations the two ready-made ones; a project that has any
/// keeps them. A project without a building record is reported and stays as it is.
void InitProjectDefaults(CQnDocument& document);
