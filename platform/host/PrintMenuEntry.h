#pragma once
// An entry of the host's print menu: a report of a module, or a group of them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CPrintEngine;

/// Asked with mode 0 whether the report can be produced now; with any other mode it fills the
/// engine (layout and data tree) and returns whether that succeeded.
using PrintCallback = bool (*)(int mode, void* unused, CPrintEngine* engine);

class PrintMenuEntry
{
public:
    PrintMenuEntry() = default;
    PrintMenuEntry(const PrintMenuEntry&) = delete;
    PrintMenuEntry& operator=(const PrintMenuEntry&) = delete;

    static constexpr int kGroupKind = 12;
    static constexpr int kSeparateKind = 10;

    std::string title;
    int moduleId = 0;
    bool isGroup = false;
    int kind = 0;
    CPrintEngine* engine = nullptr; ///< owned by the module
    PrintCallback callback = nullptr;
    std::vector<PrintMenuEntry*> children; ///< a group's reports, in menu order
};
