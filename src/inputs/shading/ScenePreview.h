#pragma once
// The small world around the window in the shading dialog's view: ground under a sky box, the
// building's storeys, and the wall of the window's room with the pane, its opposite wall and inner
// pane. None of it casts shadows on the pane; only the shading bodies do. The preview takes the
// storeys and the room from the host's elements, which is why it lives beside the dialog and not
// in the scene.

#include "CEnvironment.h"

class CProElement;
class CQnDocument;
class ShadingProject;

/// What the dialog's sample window and building measure (m).
struct PreviewSizes
{
    double sampleWidth = 2.0;
    double sampleHeight = 1.3;
    double storeyHeight = 2.7; ///< floor to floor, while the project gives no storeys
    double buildingSize = 16.0;
};

/// Rebuilds object 1: the ground square at the centre and the sky box of that height over it.
void BuildSkyAndGround(CEnvironment& scene, const WdGeVector3d& centre, double sizeX, double sizeY,
                       double skyHeight);
/// The preview's building behind the wall surface (y = 0 to Y), storey by storey.
void BuildBuilding(CEnvironment& scene, double X, double Y, double innerX, double innerY);
/// The wall around the pane (object 1000), the room's opposite wall (1001) and its inner pane (2001).
void BuildFacade(CEnvironment& scene, double a, double b, double innerA, double innerB);

/// The sample window, upright and facing south, in the project's storeys with the building and its
/// facade; always true.
bool PrepareExampleScene(CEnvironment& scene, const PreviewSizes& sizes, const CQnDocument* document,
                         const ShadingProject* project, int configurationNumber);
/// The real window in its storey and room, with the building when asked; false without an element
/// or for one without a room, storey and building section above it.
bool PrepareSceneForWindow(CEnvironment& scene, const CProElement* windowElement, int configurationNumber,
                           bool withBuilding, const ShadingProject* project);
