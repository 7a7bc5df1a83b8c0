/*
 * Empties the node completely before anything goes back, because an unread attribute appended
 * inside the loop would be taken again and the loop would never end.
 */
#include "records/NodeAttributes.h"

#include "CProElex.h"
#include "DataTree.h"

#include <memory>
#include <vector>

void OfferNodeAttributes(CProElex& record, CProNodeBase& node, int version)
{
    std::vector<std::unique_ptr<CProAttBase>> unread;
    while (std::unique_ptr<CProAttBase> attribute = node.TakeFirstAttr())
        if (!record.ReadAttribute(attribute->GetName(), attribute->GetValue(), version))
            unread.push_back(std::move(attribute));
    for (std::unique_ptr<CProAttBase>& attribute : unread)
        node.AppendAttr(std::move(attribute));
}
