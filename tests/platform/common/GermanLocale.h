#pragma once
// A German desktop's number punctuation for the length of a test: the C++ locale gets a decimal
// comma and a thousands point, and the C locale becomes de_DE when the machine has it or can make
// it (localedef into a private folder, which LOCPATH then names).

#include "TestLocale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>
#include <unistd.h>

namespace german_locale {

struct Punctuation : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

inline bool SetCommaLocale(const char* name)
{
    return std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',';
}

/// The name of a C locale with a decimal comma, made once if need be; null when there is none.
inline const char* FindOrMakeCommaLocale()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_AT.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (SetCommaLocale(name))
            return name;
    static const bool made =
        !GermanLocaleFolder().empty() && setenv("LOCPATH", GermanLocaleFolder().c_str(), 1) == 0;
    return made && SetCommaLocale("de_DE.UTF-8") ? "de_DE.UTF-8" : nullptr;
}

} // namespace german_locale

class GermanLocale
{
public:
    GermanLocale()
        : m_cxx(std::locale::global(std::locale(std::locale::classic(), new german_locale::Punctuation))),
          m_cName(german_locale::FindOrMakeCommaLocale())
    {}
    ~GermanLocale()
    {
        std::locale::global(m_cxx);
        std::setlocale(LC_ALL, "C");
    }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    /// The C locale in force, null when the machine has none with a decimal comma.
    const char* CName() const { return m_cName; }

private:
    std::locale m_cxx;
    const char* m_cName;
};
