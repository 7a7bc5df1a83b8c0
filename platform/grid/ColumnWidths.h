#pragma once
// Column widths that a user set, in characters, kept per grid name in the program's settings, so
// that a grid of the same name opens with them again.

#include <QString>

#include <optional>

namespace grid {

std::optional<double> StoredColumnWidth(const QString& gridName, int column);
void StoreColumnWidth(const QString& gridName, int column, double characters);

} // namespace grid
