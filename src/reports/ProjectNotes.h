#pragma once
// The notes of the project results report: one line for every project-wide switch that changes the
// calculation (solar radiation, internal shading, internal loads switched off, humidity limits).

class CDataTree;
class KXGebDaten;

/// Each note that applies as a child of the notes node, its text under ZUS_INFO, in a fixed order.
void AddProjectNotes(CDataTree& notes, const KXGebDaten& building);
