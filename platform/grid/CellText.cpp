/*
 * Turns cell values into shown text and typed text back into values. A double goes through printf
 * with the column's format, or a default one when that format is unfit, and gets a decimal comma
 * last, so the steps in between work on a point.
 */
#include "CellText.h"

#include "NumberText.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace grid {

namespace {

constexpr const char* kDefaultFormat = "%.3f";

/// True for "[text]%[flags][width][.precision]conversion[text]" with one floating conversion: the
/// only formats that may meet a double.
bool IsFloatingFormat(const std::string& format)
{
    // A second percent sign rules the format out, so "%%" falls back to the default as well.
    const auto percent = format.find('%');
    if (percent == std::string::npos || format.find('%', percent + 1) != std::string::npos)
        return false;
    // In "%6.1f mm" the search skips "6.1" and stops at "f". "%ld" and "%*f" stop at "l" and "*"
    // and are refused, since snprintf gets one double and nothing else.
    const auto conversion = format.find_first_not_of("-+ #0123456789.", percent + 1);
    return conversion != std::string::npos &&
           std::string("fFeEgG").find(format[conversion]) != std::string::npos;
}

void DropTrailingZeros(std::string& text)
{
    // Without a point the zeros carry value: "100" must not become "1".
    if (text.find('.') == std::string::npos || text.find_first_of("eE") != std::string::npos)
        return;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
}

bool ShowsZero(const std::string& text)
{
    return text.find_first_of("123456789") == std::string::npos;
}

} // namespace

QString CellNumberText(double value, const std::string& format)
{
    const bool given = IsFloatingFormat(format);
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, given ? format.c_str() : kDefaultFormat, value);
    std::string text = buffer;
    if (!given)
        DropTrailingZeros(text);
    // -0.0004 prints as "-0.000" and is trimmed to "-0"; dropping the sign gives "0".
    if (ShowsZero(text) && text.find('-') != std::string::npos)
        text.erase(text.find('-'), 1);
    QString shown = QString::fromStdString(text);
    shown.replace(u'.', u',');
    return shown;
}

ChoiceText SplitChoices(const std::string& text)
{
    // Splitting gives at least one part even for an empty text, so takeFirst has something to
    // take.
    QStringList parts = QString::fromStdString(text).split(u'|');
    ChoiceText choice{parts.takeFirst(), {}};
    for (const QString& part : parts)
        if (!part.isEmpty())
            choice.choices.append(part);
    return choice;
}

std::optional<double> ReadTypedNumber(const QString& text)
{
    return ParseEditNumber(text.toStdString());
}

std::optional<int> ReadTypedInteger(const QString& text)
{
    const std::optional<double> value = ReadTypedNumber(text);
    // The range is checked before the cast, because converting a double outside int is undefined.
    if (!value || std::trunc(*value) != *value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace grid
