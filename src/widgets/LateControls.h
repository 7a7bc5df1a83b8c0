#pragma once
// The grid and the chart come from their own libraries, loaded at the first control that a dialog
// makes. While a library is missing, one "DLL Error" box says so and the dialogs go on without that
// control: every caller checks the pointer it gets.

#include "ChartControl.h"
#include "GridControl.h"

class QWidget;

/// A new grid as a child of the parent (owned by it); null without the grid library.
grid::GridControl* CreateGrid(QWidget& parent);

/// A new chart as a child of the parent (owned by it); null without the chart library.
chart::ChartControl* CreateChart(QWidget& parent);
