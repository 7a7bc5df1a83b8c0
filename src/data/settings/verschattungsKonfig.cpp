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

verschattungsElement& verschattungsKonfig::InsertElementAt(std::size_t index)
{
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
    const CProAttBase* header = node.findAttr(kHeaderAttribute);
    if (header)
        ReadStoredFields(header->GetValue(), name, revealDepth, number);
    for (const CProAttBase* attribute = node.findAttr(kElementAttribute, header); attribute;
         attribute = node.findAttr(kElementAttribute, attribute))
        AppendElement().ReadFromText(attribute->GetValue());
}
