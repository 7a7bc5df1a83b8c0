#pragma once
// The style bits, row flags and markings of the grid, each named once. The values are those that the
// dialogs pass; what each one does is the grid's, read from how the dialogs use it.

namespace grid {

/// Column style bits, the last argument of AddColumn.
enum ColumnStyle : unsigned
{
    /// Values left-aligned, also in a centred column (the faces list's designation, width and height,
    /// which hold codes and formulas as typed).
    kAlignLeft = 0x80,
    /// Values right-aligned, also in a centred column (counts and shares of the load lists, the
    /// results table's loads beside its centred hour column).
    kAlignRight = 0x100,
    /// A placeholder that stands where a column does not apply: never shown, never offered.
    kHidden = 0x400,
    /// The user cannot resize the column (state images, the narrow profile buttons).
    kFixedWidth = 0x800,
    /// The cells only show values unless SetCellEditable makes one editable (the results table, the
    /// faces list, whose dialog decides cell by cell).
    kReadOnly = 0x1000,
    /// A click on a cell runs its cell action at once (the narrow profile buttons, the position of a
    /// shading element, whose action opens the choices).
    kActionOnClick = 0x2000,
    /// Values centred (the faces list, the shading elements, the design-day hours).
    kCentred = 0x4000,
    /// Each cell carries a small "..." button that runs the cell action (catalogues, editors).
    kButton = 0x4000000,
    /// No free typing: the editor offers only the cell's choices, and a cell without choices cannot
    /// be edited (the shading position; generated design-day temperatures).
    kChoicesOnly = 0x8000000,
};

/// Cell style bits, for SetCellStyle.
enum CellStyle : unsigned
{
    /// The value was derived from its partner column, not entered.
    kDerivedFromPartner = 0x400000,
};

/// Row flags, for SetRowFlag.
enum RowFlag : unsigned
{
    /// The row belongs to the row above it (a component inserted into another one): its cell in
    /// column 0 is indented.
    kSubordinateRow = 1,
};

/// Cell markings, for SetCellMarking.
enum class Marking
{
    None = 0,
    /// Missing or invalid input; in the results table the hour of the smallest value.
    Invalid = 1,
    /// In the results table the hour of the largest value.
    Peak = 2,
};

} // namespace grid
