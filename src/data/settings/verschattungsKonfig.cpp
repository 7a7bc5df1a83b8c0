/*
 * Keeps a shading configuration's ordered list of elements and turns it into one child node and
 * back. The header attribute is written first and the elements follow as attributes that share one
 * name, so their order in the node is their order in the list. Reading appends to the list without
 * emptying it, so a second read into the same object adds the elements again.
 */
#include "settings/verschattungsKonfig.h"

#include "DataTree.h"
#include "Rounding.h"

namespace {

constexpr int kRevealDecimals = 6;

} // namespace

void verschattungsElement::ReadFromText(std::string_view value)
{
    ReadRecordFields(*this, value);
}

void verschattungsElement::WriteToText(CProNodeBase& node, std::string_view attributeName) const
{
    WriteRecordFields(*this, node, attributeName);
}

double verschattungsKonfig::GetRevealDepth() const
{
    return RoundToDecimals(revealDepth, kRevealDecimals);
}

verschattungsElement& verschattungsKonfig::AppendElement()
{
    return elements.emplace_back();
}

// The returned reference holds only until the list next changes, because the elements lie in a
// vector.
verschattungsElement& verschattungsKonfig::InsertElementAt(std::size_t index)
{
    // With two elements, index 1 pushes the second one back, while 2 and 7 both append.
    if (index >= elements.size())
        return AppendElement();
    return *elements.emplace(elements.begin() + static_cast<std::ptrdiff_t>(index));
}

void verschattungsKonfig::RemoveElementAt(std::size_t index)
{
    if (index < elements.size())
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
}

void verschattungsKonfig::WriteToNode(CProNodeBase& node) const
{
    CProNodeBase& own = node.AddChild(std::string(kNodeName));
    WriteStoredFields(own, kHeaderAttribute, name, revealDepth, number);
    for (const verschattungsElement& element : elements)
        element.WriteToText(own, kElementAttribute);
}

void verschattungsKonfig::ReadFromNode(const CProNodeBase& node)
{
    // By position rather than by repeated searches, so that a node of very many elements reads in
    // one pass.
    std::size_t first = 0;
    // The first header ends the search. With the header at position 1, reading starts at 2 and an
    // element at 0 is passed over.
    for (std::size_t i = 0; i < node.GetAttrCount(); ++i)
        if (node.GetAttr(i).GetName() == kHeaderAttribute) {
            ReadStoredFields(node.GetAttr(i).GetValue(), name, revealDepth, number);
            first = i + 1;
            break;
        }
    for (std::size_t i = first; i < node.GetAttrCount(); ++i)
        if (node.GetAttr(i).GetName() == kElementAttribute)
            AppendElement().ReadFromText(node.GetAttr(i).GetValue());
}
