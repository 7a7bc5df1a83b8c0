#pragma once
// The decimal separator of the numbers in the diagnostic logs. It is "." unless a developer's test
// asks for the user's own while it runs; the process locale is never changed for it, so that no other
// text, stored file or window of the program can be touched by it.

#include <string>

/// The separator that the log rows and the calculators' log numbers are written with.
const std::string& LogDecimalSeparator();

/// The decimal separator of the user's default locale (LC_ALL, else LC_NUMERIC, else LANG), read
/// without setting the process locale; "." when that locale is not installed.
std::string UserDecimalSeparator();

/// Writes the logs with that separator while alive, then with the one before.
class ScopedLogDecimalSeparator
{
public:
    explicit ScopedLogDecimalSeparator(std::string separator);
    ~ScopedLogDecimalSeparator();
    ScopedLogDecimalSeparator(const ScopedLogDecimalSeparator&) = delete;
    ScopedLogDecimalSeparator& operator=(const ScopedLogDecimalSeparator&) = delete;

private:
    std::string m_previous;
};

/// The number's text with its "." replaced by the logs' separator.
std::string WithLogDecimalSeparator(std::string number);
