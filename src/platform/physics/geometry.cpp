/*
 * Turns free-form outlines into convex polygons within Box2D's limits. convex_pieces() first
 * cleans the outline; one that is_convex() accepts is cut into fans, otherwise a self-crossing one
 * is replaced by its hull, and the rest are cut into triangles and merged into larger pieces. Each
 * piece must pass valid_piece() to be returned, so degenerate input can give an empty result. The
 * corner tests rely on the counter-clockwise order that clean_outline() sets up.
 */
#include "platform/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace kb::geometry {
namespace {

// Box2D welds polygon vertices closer than half its linear slop (0.005) and refuses chain
// vertices closer than the slop itself; stay well clear of both.
constexpr float kWeld = 0.006f;
constexpr float kMinArea = 1e-5f;

bool finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Positive for a left turn at b, negative for a right turn, zero when straight: (0,0), (1,0),
// (1,1) gives 1.
float tri_cross(Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, c - b);
}

// Needs a counter-clockwise triangle. Its border counts as inside, so a vertex lying on an ear's
// edge also blocks that ear.
bool point_in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
  return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

// The signs must differ strictly, so segments that merely touch or overlap along one line don't
// count as crossing.
bool segments_cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
  const float d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
  return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
         ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

bool self_crossing(const std::vector<Vec2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      // The first and last edges share vertex 0. Neighbouring edges are skipped the same way by
      // starting j at i + 2.
      if (i == 0 && j == n - 1) continue;
      if (segments_cross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

// Ear clipping into triangles, as index triples into a counter-clockwise outline.
std::vector<std::vector<int>> triangulate(const std::vector<Vec2>& p) {
  std::vector<std::vector<int>> tris;
  std::vector<int> idx(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<int>(i);
  std::size_t guard = 0;
  while (idx.size() > 3 && guard++ < p.size() * p.size()) {
    bool clipped = false;
    const std::size_t n = idx.size();
    for (std::size_t i = 0; i < n; ++i) {
      const int a = idx[(i + n - 1) % n], b = idx[i], c = idx[(i + 1) % n];
      if (tri_cross(p[a], p[b], p[c]) <= 0.0f) continue;  // reflex corner
      bool empty = true;
      for (int k : idx)
        if (k != a && k != b && k != c && point_in_triangle(p[k], p[a], p[b], p[c])) {
          empty = false;
          break;
        }
      if (!empty) continue;
      tris.push_back({a, b, c});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // Erasing shifted the positions in idx, so the search starts over with a new n.
      break;
    }
    // Without an ear, which rounding can cause, another pass would find none either. The corners
    // still in idx then add no triangle.
    if (!clipped) break;
  }
  if (idx.size() == 3) tris.push_back({idx[0], idx[1], idx[2]});
  return tris;
}

bool convex_indices(const std::vector<Vec2>& p, const std::vector<int>& poly) {
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i)
    if (tri_cross(p[poly[i]], p[poly[(i + 1) % n]], p[poly[(i + 2) % n]]) < 0.0f) return false;
  return true;
}

// Joins two polygons along a shared edge (b -> a in `x`, a -> b in `y`), or returns empty.
std::vector<int> merge(const std::vector<int>& x, const std::vector<int>& y) {
  const std::size_t nx = x.size(), ny = y.size();
  for (std::size_t i = 0; i < nx; ++i) {
    const int a = x[i], b = x[(i + 1) % nx];
    for (std::size_t j = 0; j < ny; ++j) {
      if (y[j] != b || y[(j + 1) % ny] != a) continue;
      // For x = {0, 1, 2} and y = {0, 2, 3} the shared edge is 2 -> 0 in x, and the result is {0,
      // 1, 2, 3}. Both inputs must wind the same way, or the edge wouldn't appear reversed in y.
      std::vector<int> out;
      for (std::size_t k = 0; k < nx; ++k) out.push_back(x[(i + 1 + k) % nx]);  // b ... a
      for (std::size_t k = 2; k < ny; ++k) out.push_back(y[(j + k) % ny]);      // after a
      return out;
    }
  }
  return {};
}

}  // namespace

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones, 0 for an
// empty one.
float signed_area(const std::vector<Vec2>& poly) {
  float a = 0.0f;
  for (std::size_t i = 0; i < poly.size(); ++i) a += cross(poly[i], poly[(i + 1) % poly.size()]);
  return a * 0.5f;
}

std::vector<Vec2> clean_outline(const std::vector<Vec2>& outline) {
  std::vector<Vec2> p;
  for (Vec2 v : outline)
    if (finite(v) && (p.empty() || distance(p.back(), v) > kWeld)) p.push_back(v);
  while (p.size() > 1 && distance(p.front(), p.back()) <= kWeld) p.pop_back();
  bool changed = true;
  // Removing a point changes the corners at both its neighbours, so passes repeat until one
  // removes nothing. Fewer than three points may remain, and callers must check for that.
  while (changed && p.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const std::size_t n = p.size();
      Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      // The tolerance grows with the squared distance from a to c, so long edges allow for more
      // rounding. The tip of a spike that folds straight back also has a cross product near zero
      // and goes too.
      if (std::fabs(cross(b - a, c - b)) <= 1e-7f * (1.0f + (c - a).length_squared())) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
  }
  if (p.size() >= 3 && signed_area(p) < 0.0f) std::reverse(p.begin(), p.end());
  return p;
}

bool is_convex(const std::vector<Vec2>& p) {
  if (p.size() < 3) return false;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (tri_cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
  return true;
}

// Monotone chain: after sorting by x, then y, one pass builds the lower side from left to right
// and a second the upper side back again. Points that don't make a left turn are popped, so
// collinear ones drop out. Fewer than three finite points come back merely sorted.
std::vector<Vec2> convex_hull(std::vector<Vec2> pts) {
  std::erase_if(pts, [](Vec2 v) { return !finite(v); });
  std::sort(pts.begin(), pts.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  std::vector<Vec2> h(pts.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 1] - h[k - 2], pts[i] - h[k - 2]) <= 0.0f) --k;
    h[k++] = pts[i];
  }
  // The limit t keeps this pass from popping points of the finished lower side.
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 1] - h[k - 2], pts[i - 1] - h[k - 2]) <= 0.0f) --k;
    h[k++] = pts[i - 1];
  }
  // The second pass ends on the starting point, so the last entry is a duplicate.
  h.resize(k - 1);
  return h;
}

bool valid_piece(const std::vector<Vec2>& p) {
  if (p.size() < 3 || p.size() > static_cast<std::size_t>(kMaxPolygonVertices)) return false;
  // Compares all pairs, not just neighbours, because Box2D welds any two vertices that are too
  // close.
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = i + 1; j < p.size(); ++j)
      if (distance(p[i], p[j]) <= kWeld) return false;
  return signed_area(p) > kMinArea && is_convex(p);
}

std::vector<std::vector<Vec2>> convex_pieces(const std::vector<Vec2>& outline, bool* ok) {
  if (ok) *ok = true;
  std::vector<std::vector<Vec2>> out;
  std::vector<Vec2> p = clean_outline(outline);
  if (p.size() < 3) return out;
  auto emit_fan = [&out](const std::vector<Vec2>& convex) {
    // A convex outline with too many vertices: fans of at most eight around its first vertex.
    for (std::size_t start = 1; start + 1 < convex.size(); start += kMaxPolygonVertices - 2) {
      // Ten vertices give 0 to 7, then 0, 7, 8, 9. Stepping by six makes consecutive fans share an
      // edge, here 0-7, and leaves no gap.
      std::vector<Vec2> piece{convex[0]};
      for (std::size_t k = start; k < convex.size() && piece.size() < kMaxPolygonVertices; ++k)
        piece.push_back(convex[k]);
      if (valid_piece(piece)) out.push_back(std::move(piece));
    }
  };
  if (is_convex(p)) {
    emit_fan(p);
    return out;
  }
  if (self_crossing(p)) {
    if (ok) *ok = false;
    emit_fan(convex_hull(p));
    return out;
  }
  std::vector<std::vector<int>> polys = triangulate(p);
  // Hertel-Mehlhorn: join neighbours while the union stays convex and small enough.
  bool joined = true;
  while (joined) {
    joined = false;
    for (std::size_t i = 0; i < polys.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < polys.size() && !joined; ++j) {
        // The two ends of the shared edge are counted twice, hence the - 2: two triangles make a
        // quad.
        if (polys[i].size() + polys[j].size() - 2 > static_cast<std::size_t>(kMaxPolygonVertices))
          continue;
        std::vector<int> m = merge(polys[i], polys[j]);
        if (m.empty() || !convex_indices(p, m)) continue;
        polys[i] = std::move(m);
        polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
        // Ends both inner loops, since the erase moved later polygons; the outer loop scans again
        // from the start.
        joined = true;
      }
  }
  for (auto& poly : polys) {
    std::vector<Vec2> piece;
    for (int k : poly) piece.push_back(p[k]);
    // Collinear corners left by merging are harmless to Box2D but not to valid_piece.
    piece = clean_outline(piece);
    if (valid_piece(piece)) out.push_back(std::move(piece));
  }
  return out;
}

std::vector<Vec2> clean_chain(const std::vector<Vec2>& points, bool loop) {
  // Unlike clean_outline(), this keeps collinear points and the given order, because a chain's
  // direction decides its solid side.
  std::vector<Vec2> p;
  for (Vec2 v : points)
    if (finite(v) && (p.empty() || distance(p.back(), v) > kWeld)) p.push_back(v);
  if (loop)
    while (p.size() > 1 && distance(p.front(), p.back()) <= kWeld) p.pop_back();
  return p;
}

}  // namespace kb::geometry
