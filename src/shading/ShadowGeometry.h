#pragma once
// The polygon operations that turn a shading body into the shadow it casts on the window pane and
// measure it: manipulations applied in software, sun-facing faces, clipping at the pane's plane,
// projection along the sun ray, one outline per body, clipping to the pane, and cutting the shadows
// of different bodies apart so that no part of the pane counts twice. Polygons are mode 9 unless a
// name says otherwise; coordinates in m in the scene frame.

#include "SceneObjects.h"

#include <vector>

/// Moves every vertex by the manipulations in list order: scale and translate move the position,
/// rotate (degrees) turns position and normal about the axis through the origin.
void ApplyManipulations(tagPRIMITIVE& primitive, const std::vector<tagMXMANIP>& manipulations);

/// Turns positions and normals about the axis through the origin (radians).
void RotatePrimitive(tagPRIMITIVE& primitive, const WdGeVector3d& axis, double angle);

/// u = p1 - p0, v = p2 - p0 and the unit normal of u x v; false for fewer than 3 vertices.
bool GetPlaneBasis(const tagPRIMITIVE& primitive, WdGeVector3d& u, WdGeVector3d& v, WdGeVector3d& n);

/// Whether the sun ray (the direction in which the light travels) meets the face's front: the face's
/// first normal points against it by more than 90 degrees.
bool FacesSun(const tagPRIMITIVE& face, const WdGeVector3d& sunRay);

/// One polygon per face (3 vertices of triangles, 4 of quads, all of a polygon) appended to the
/// object; strips and fans stop the split.
void SplitIntoObjectPolygons(const tagPRIMITIVE& primitive, tagOGLOBJECT& object);

/// Area of the faces of a triangles, quads or polygon primitive (m²); 0 for other modes.
double PrimitiveArea(const tagPRIMITIVE& primitive);
double ObjectArea(const tagOGLOBJECT& object);

/// Crossing of p1-p2 with p3-p4 in x and y: t on the first, u on the second. False for parallel
/// segments (|D| < tol); else whether both lie within (tol, 1 - tol), or [-tol, 1 + tol] inclusive.
bool SegmentIntersection2D(const WdGeVector3d& p1, const WdGeVector3d& p2, const WdGeVector3d& p3,
                           const WdGeVector3d& p4, double& t, double& u, bool inclusive, double tol);

/// Keeps the part of the face on the outer side of the pane's plane (the first vertex of the window
/// and its normal). Vertices in the plane stay, so that faces that touch the pane cast their shadow.
void ClipByPlane(tagPRIMITIVE& face, const tagPRIMITIVE& window);

/// The face's shadow along the sun ray on the pane's plane; empty when the sun shines on the back.
void ProjectOntoPlane(const tagPRIMITIVE& face, const WdGeVector3d& sunRay, tagPRIMITIVE& shadow,
                      const tagPRIMITIVE& window);

/// One outline of all faces of a body's shadow, which lie in one plane: the convex hull of their
/// corners, which is the exact union for the convex bodies of the scene.
void MergeObjectFaces(const tagOGLOBJECT& object, tagPRIMITIVE& out);

/// The part of a polygon in the pane's plane that lies on the (convex) pane; empty when it misses.
void ClipToPolygon(tagPRIMITIVE& polygon, const tagPRIMITIVE& window);

/// Cuts every shadow by the edge lines of the shadows after it, so that each piece lies wholly inside
/// or outside each later shadow.
void SplitOverlappingShadows(COGLObjectsContainer& shadows);
/// Removes the pieces that a later shadow covers; the areas left add up to the union's.
void RemoveCoveredPieces(COGLObjectsContainer& shadows);
