#pragma once
// How the zone levels and the room read their node: every attribute is offered to the record by name,
// and what no reader takes stays on the node for the readers that come later (the room's load lists)
// and for the next save.

class CProElex;
class CProNodeBase;

/// Takes the node's attributes off its front one by one and offers each to the record's
/// ReadAttribute. A consumed attribute is destroyed; the others are appended to the node again, in
/// the order in which they stood.
void OfferNodeAttributes(CProElex& record, CProNodeBase& node, int version);
