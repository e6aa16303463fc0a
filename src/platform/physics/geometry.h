#pragma once
// Outline clean-up and convex decomposition for Box2D's limits (convex polygons of at most eight
// vertices, no slivers, chain vertices apart).
#include <vector>

#include "platform/core/math.h"

namespace kb::geometry {

constexpr int kMaxPolygonVertices = 8;

float signed_area(const std::vector<Vec2>& poly);
// Drops repeated and collinear points and near-duplicates; the result runs counter-clockwise.
std::vector<Vec2> clean_outline(const std::vector<Vec2>& outline);
bool is_convex(const std::vector<Vec2>& ccw);
// Convex pieces of at most kMaxPolygonVertices vertices covering the outline, each counter-
// clockwise and big enough for Box2D. A self-crossing outline falls back to its convex hull
// (`ok` reads false then).
std::vector<std::vector<Vec2>> convex_pieces(const std::vector<Vec2>& outline, bool* ok = nullptr);
std::vector<Vec2> convex_hull(std::vector<Vec2> points);
// Whether a convex counter-clockwise piece is safe to hand to Box2D.
bool valid_piece(const std::vector<Vec2>& ccw);
// Chain vertices with neighbours closer than Box2D allows removed (also the closing pair of a
// loop).
std::vector<Vec2> clean_chain(const std::vector<Vec2>& points, bool loop);

}  // namespace kb::geometry
