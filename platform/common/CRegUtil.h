#pragma once
// The names under which the program keeps its settings (window placements of the tool dialogs).

#include <string>

struct CRegUtil
{
    /// The application's settings name.
    static std::string getRegApplikation() { return "coolload"; }
    /// The company's settings name, the folder above the application's.
    static std::string getRegCompany() { return "coolload"; }
};
