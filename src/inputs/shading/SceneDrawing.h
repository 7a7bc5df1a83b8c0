#pragma once
// How the 3-D view draws the scene's records with fixed-function OpenGL: vertices, primitives with
// their materials, objects with their model manipulations (the picking name is the object's id),
// the ground grid, and the two lights of the sun and the sky through the day. Immediate mode: the
// scene is drawn anew every frame. Needs a current OpenGL context.

#include "CEnvironment.h"

#include <array>

void DrawVertex(const tagVERTEX& vertex, bool skipColour);
void DrawPrimitive(const tagPRIMITIVE& primitive, bool skipVertexColours);
void DrawObject(const tagOGLOBJECT& object);
/// Each visible object under its id as picking name.
void DrawObjects(const COGLObjectsContainer& objects);
void DrawObjectNormals(const COGLObjectsContainer& objects);
/// Bodies, windows and shadows, in that order; the normals too when asked.
void DrawEnvironment(const CEnvironment& scene, bool showNormals);
/// Blue lines every tenth of the size over a square of that size from (x0, y0), at height z.
void DrawGroundGrid(double size, double x0, double y0, double z);

/// The two directional lights at a solar altitude: light 0 the sun, light 1 the sky's blue from the
/// opposite side. Between -10° and +10° both shine, their colours blended into dusk.
struct SceneLights
{
    std::array<float, 4> sun{};
    std::array<float, 4> sky{};
    bool sunOn = false;
    bool skyOn = false;
};
SceneLights LightsAtAltitude(double altitudeDegrees);
/// The sun's altitude and azimuth (radians, azimuth from south towards west) at the scene's time of
/// day for its site and date; without a design month (0 or below), 21 May at 50° N, 5° E, meridian 15°.
std::pair<double, double> SceneSunAngles(const CEnvironment& scene);
/// Switches the lights for the scene's time of day, or off.
void SetupLighting(const CEnvironment& scene, bool on);
