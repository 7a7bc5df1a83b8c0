#pragma once
// The last step of every report: the host treats each node of the report's data tree before it
// prints.

class CDataTree;

/// Hands the node to the host's routine for print data and then, in order, each of its subtrees the
/// same way: a node comes before its children, a subtree before the next child. A null node does
/// nothing.
void ProcessPrintTree(CDataTree* node);
