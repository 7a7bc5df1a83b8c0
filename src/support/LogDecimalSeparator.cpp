/*
 * One process-wide string holds the separator; readers get it by reference, and a scoped object
 * swaps it for its lifetime. Nested scopes must therefore end in reverse order of creation.
 */
#include "LogDecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

#include <utility>

namespace {

std::string& CurrentSeparator()
{
    static std::string separator = ".";
    return separator;
}

} // namespace

const std::string& LogDecimalSeparator()
{
    return CurrentSeparator();
}

std::string UserDecimalSeparator()
{
    // An empty name takes the environment's locale; the object is ours alone and freed at once.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
    if (user == locale_t(nullptr))
        return ".";
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    std::string separator = radix && *radix ? radix : ".";
    // radix points into the locale's own data, so the text is copied into separator before the
    // locale is freed.
    freelocale(user);
    return separator;
}

ScopedLogDecimalSeparator::ScopedLogDecimalSeparator(std::string separator)
    : m_previous(std::exchange(CurrentSeparator(), std::move(separator)))
{}

ScopedLogDecimalSeparator::~ScopedLogDecimalSeparator()
{
    CurrentSeparator() = std::move(m_previous);
}

std::string WithLogDecimalSeparator(std::string number)
{
    const std::string& separator = LogDecimalSeparator();
    // Only the first point is replaced: with "," the text "1.5" becomes "1,5", while "12" stays as
    // it is.
    if (const auto point = number.find('.'); point != std::string::npos && separator != ".")
        number.replace(point, 1, separator);
    return number;
}
