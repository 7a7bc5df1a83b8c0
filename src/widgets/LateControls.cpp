/*
 * Each factory is a function-local static, so the lookup by library and function name is set up at
 * the first call and the same object serves later calls.
 */
#include "LateControls.h"

#include "LibraryLoader.h"

grid::GridControl* CreateGrid(QWidget& parent)
{
    static const LateFunction<grid::GridControl*(QWidget*)> create(grid::kLibraryName,
                                                                   grid::kCreateFunctionName);
    return create(&parent);
}

chart::ChartControl* CreateChart(QWidget& parent)
{
    static const LateFunction<chart::ChartControl*(QWidget*)> create(chart::kLibraryName,
                                                                     chart::kCreateFunctionName);
    return create(&parent);
}
