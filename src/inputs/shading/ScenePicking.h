#pragma once
// Which shading element lies under the pointer: a ray from the eye through the pixel, met with
// every face of every visible shading body as the view draws it (model manipulations applied); the
// nearest face wins. Plain geometry, without OpenGL's selection mode.

#include "CEnvironment.h"

/// The nearest visible shading element (3000 .. 3999) that the ray from the eye along the
/// direction meets; 0 for none.
int NearestElementOnRay(const CEnvironment& scene, const WdGeVector3d& eye, const WdGeVector3d& direction);
