#pragma once
// The base of a module object. The host loads the module, calls its one exported function to get
// this object and then calls its operations in this order: RegisterWithHost, RegisterPrintEntries,
// InitProjectDefaults for each project, ReleasePrintData when the print data may go.

#include <string>

class CQnDocument;
class HostRegistry;

class CQnExtensionModule
{
public:
    virtual ~CQnExtensionModule() = default;

    virtual void ReleasePrintData() {}
    virtual void RegisterPrintEntries(HostRegistry& registry) = 0;
    virtual void RegisterWithHost(HostRegistry& registry) = 0;
    virtual void InitProjectDefaults(CQnDocument& /*document*/) {}

    // What the host reads of the module after registration.
    int moduleId = 0;
    int secondId = 0;
    std::string title; ///< two lines
    std::string shortTitle;
    int titleModuleId = 0;
    CQnExtensionModule* self = nullptr;
    /// The word that module and host share; its bits are the module's to define.
    unsigned flags = 0;
};

/// The name of the one function that a module exports: no arguments, returns the module object.
inline constexpr const char* kModuleEntryName = "TevrinQNFunc10";
using ModuleEntryFunction = CQnExtensionModule* (*)();
