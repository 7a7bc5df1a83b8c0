#pragma once
// Which shading element lies under the pointer: a ray from the eye through the pixel, met with
// every face of every visible body as the view draws it (model manipulations applied); the nearest
// face wins, so that a tree or a wall in front of an element hides it. Plain geometry, without
// OpenGL's selection mode.

#include "CEnvironment.h"

/// The shading element (3000 .. 3999) whose face the ray from the eye along the direction meets
/// first of all visible bodies; 0 when it meets none first.
int NearestElementOnRay(const CEnvironment& scene, const WdGeVector3d& eye, const WdGeVector3d& direction);
