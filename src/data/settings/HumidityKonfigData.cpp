/*
 * Moves the humidity settings between the object and its attribute, with the node functions adding
 * the null check and the attribute lookup around the shared record helpers.
 */
#include "settings/HumidityKonfigData.h"

void HumidityKonfigData::ReadFromText(std::string_view value)
{
    ReadRecordFields(*this, value);
}

void HumidityKonfigData::ReadFromNode(const CProNodeBase* node, const CProAttBase* after)
{
    if (!node)
        return;
    if (const CProAttBase* attribute = node->findAttr(kAttributeName, after))
        ReadFromText(attribute->GetValue());
}

void HumidityKonfigData::WriteToNode(CProNodeBase* node) const
{
    if (node)
        WriteRecordFields(*this, *node, kAttributeName);
}
