/*
 * Turns a load into clipboard text and back through a node with one attribute, whose name is the
 * list's type key, and deletes runs of rows.
 */
#include "loads/LoadListRows.h"

#include "loads/CInternalLoads.h"

#include "DataTree.h"

namespace {

/// The node of a row on the clipboard.
constexpr const char* kClipboardNode = "CLIPBOARD";

} // namespace

std::string LoadRowText(const CInternalLoad& load, const std::string& typeKey)
{
    CProNodeBase node(kClipboardNode);
    CProAttBase& attribute = node.AddAttr(typeKey);
    attribute.setSubStringReset();
    load.WriteToText(attribute);
    attribute.setSubStringFlush();
    return node.WriteToString();
}

bool PasteLoadRow(CInternalLoad& load, const std::string& typeKey, std::string_view text)
{
    CProNodeBase node;
    // A true result from ReadFromString counts as failure. The attribute count is tested before
    // attribute 0 is touched.
    if (node.ReadFromString(text) || node.GetName() != kClipboardNode || node.GetAttrCount() == 0 ||
        node.GetAttr(0).GetName() != typeKey)
        return false;
    CProAttBase& attribute = node.GetAttr(0);
    load.ResetDefaults();
    attribute.getSubStringReset();
    load.ReadFromText(attribute);
    return true;
}

bool RemoveLoadRows(CInternalLoads& loads, int row, int count)
{
    bool removed = false;
    // The index stays put because later rows move up: row 2, count 3 in a list of four removes
    // two.
    for (int left = count; left > 0 && loads.RemoveAt(row); --left)
        removed = true;
    return removed;
}
