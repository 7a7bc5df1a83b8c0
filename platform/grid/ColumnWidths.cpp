/*
 * Reads and writes one settings entry per grid name and column; an entry that is absent, not a
 * number or not positive counts as no stored width.
 */
#include "ColumnWidths.h"

#include <QSettings>

#include <cmath>

namespace grid {

namespace {

QString SettingsKey(const QString& gridName, int column)
{
    return QStringLiteral("GridColumns/%1/%2").arg(gridName).arg(column);
}

} // namespace

std::optional<double> StoredColumnWidth(const QString& gridName, int column)
{
    bool ok = false;
    const double characters = QSettings().value(SettingsKey(gridName, column)).toDouble(&ok);
    if (!ok || !std::isfinite(characters) || characters <= 0.0)
        return std::nullopt;
    return characters;
}

void StoreColumnWidth(const QString& gridName, int column, double characters)
{
    // Rounded to tenths of a character: 12.34 becomes 123.4, then 123, and is stored as 12.3.
    QSettings().setValue(SettingsKey(gridName, column), std::round(characters * 10.0) / 10.0);
}

} // namespace grid
