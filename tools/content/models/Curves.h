#pragma once

#include "tools/content/models/Mesh.h"

// Curves are cut into straight pieces that stray from them by no more than a tolerance.
namespace builder {

using Polygon = std::vector<Vec2>;

// How many sides a circle needs.
int Sides(float radius, float tolerance);

// A smooth curve through all the points but the first and the last, which only steer its ends.
std::vector<Vec4> Spline(const std::vector<Vec4>& points, float tolerance);
// The same from the first point to the last.
std::vector<Vec4> OpenSpline(std::vector<Vec4> points, float tolerance);
Polygon ClosedSpline(const Polygon& points, float tolerance);

// Rounds each corner, beginning `reach` before it. An open line keeps its ends.
Polygon RoundCorners(const Polygon& points, float reach, bool closed, float tolerance);

// Positive when the points run anticlockwise.
float SignedArea(const Polygon& polygon);
// Negative inside. A profile to be turned has no edge on its axis, so that edge can be left out of the measuring.
float DistanceTo(const Polygon& polygon, Vec2 point, bool skipAxis = false);
// Fills an anticlockwise polygon with triangles that face +z.
Mesh Fill(Polygon polygon);

}  // namespace builder
