#pragma once
// What a cell shows and what a user typed into it: numbers with a decimal comma by the column's
// printf format, choice texts "current|choice 1|choice 2", and typed numbers with comma or point.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace grid {

/// A number as its cell shows it: the column's format (one floating conversion; another or none
/// gives up to three decimals without trailing zeros) with a decimal comma, and no sign on a zero.
QString CellNumberText(double value, const std::string& format);

/// A cell's text split at "|": the current value first, then the choices (none for a plain text).
struct ChoiceText
{
    QString current;
    QStringList choices;
};
ChoiceText SplitChoices(const std::string& text);

/// A typed number (comma or point, blanks around it); nothing for a text that is no finite number.
std::optional<double> ReadTypedNumber(const QString& text);
/// A typed whole number; nothing for a fraction or a number outside int.
std::optional<int> ReadTypedInteger(const QString& text);

} // namespace grid
