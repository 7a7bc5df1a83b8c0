/*
 * Walks a report tree recursively, reading the child count only after the host has treated the
 * node.
 */
#include "PrintTree.h"

#include "CDataTree.h"
#include "QnHost.h"

void ProcessPrintTree(CDataTree* node)
{
    if (!node)
        return;
    QnHost::Instance().ProcessPrintNode(*node);
    for (std::size_t i = 0; i < node->GetChildCount(); ++i)
        ProcessPrintTree(&node->GetChild(i));
}
