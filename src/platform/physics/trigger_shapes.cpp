// Exact overlap tests of Box2D shapes for the trigger tracking: the same answers as Box2D's own
// tests, most of them reached by cheaper arithmetic.
#include "platform/physics/physics_internal.h"

namespace kb::detail {

namespace {

// Whether a circle (centre in world space) touches a polygon: the test of Box2D's
// b2CollidePolygonAndCircle, same arithmetic in the same order, without building the manifold.
bool circle_touches_polygon(b2Vec2 centre, float circle_radius, const b2PolygonShape& poly,
                            const b2Transform& xp) {
  const b2Vec2 c = b2MulT(xp, centre);
  const float radius = poly.m_radius + circle_radius;
  int normal_index = 0;
  float separation = -b2_maxFloat;
  for (int32 i = 0; i < poly.m_count; ++i) {
    const float s = b2Dot(poly.m_normals[i], c - poly.m_vertices[i]);
    if (s > radius) return false;
    if (s > separation) {
      separation = s;
      normal_index = i;
    }
  }
  if (separation < b2_epsilon) return true;
  const b2Vec2 v1 = poly.m_vertices[normal_index];
  const b2Vec2 v2 = poly.m_vertices[normal_index + 1 < poly.m_count ? normal_index + 1 : 0];
  if (b2Dot(c - v1, v2 - v1) <= 0.0f) return b2DistanceSquared(c, v1) <= radius * radius;
  if (b2Dot(c - v2, v1 - v2) <= 0.0f) return b2DistanceSquared(c, v2) <= radius * radius;
  const b2Vec2 face_centre = 0.5f * (v1 + v2);
  return b2Dot(c - face_centre, poly.m_normals[normal_index]) <= radius;
}

// How far from the edge a shortcut must be to stand for Box2D's distance test, whose own error is
// far smaller.
constexpr float kSure = 1e-3f;

// The largest separation of `b`'s vertices from the faces of `a` (Box2D's b2FindMaxSeparation):
// above 0, a gap at least that wide lies between the polygons' cores.
float max_separation(const b2PolygonShape& a, const b2Transform& xa, const b2PolygonShape& b,
                     const b2Transform& xb) {
  const b2Transform xf = b2MulT(xb, xa);
  float most = -b2_maxFloat;
  for (int32 i = 0; i < a.m_count; ++i) {
    const b2Vec2 n = b2Mul(xf.q, a.m_normals[i]);
    const b2Vec2 v = b2Mul(xf, a.m_vertices[i]);
    float least = b2_maxFloat;
    for (int32 j = 0; j < b.m_count; ++j) least = b2Min(least, b2Dot(n, b.m_vertices[j] - v));
    most = b2Max(most, least);
  }
  return most;
}

// Two convex polygons: clearly apart or clearly overlapping by their faces' separations, and
// Box2D's distance test only near the edge.
bool polygons_overlap(const b2PolygonShape& a, const b2Transform& xa, const b2PolygonShape& b,
                      const b2Transform& xb) {
  const float gap = b2Max(max_separation(a, xa, b, xb), max_separation(b, xb, a, xa));
  if (gap > a.m_radius + b.m_radius + kSure) return false;
  if (gap < -kSure) return true;
  return b2TestOverlap(&a, 0, &b, 0, xa, xb);
}

}  // namespace

bool shapes_overlap(const b2Shape* a, int ia, const b2Transform& xa, const b2Shape* b, int ib,
                    const b2Transform& xb) {
  const b2Shape::Type ta = a->GetType(), tb = b->GetType();
  if (ta == b2Shape::e_circle || tb == b2Shape::e_circle) {
    const bool a_circle = ta == b2Shape::e_circle;
    const b2Shape* other = a_circle ? b : a;
    const auto* circle = static_cast<const b2CircleShape*>(a_circle ? a : b);
    const b2Transform& xc = a_circle ? xa : xb;
    const b2Transform& xo = a_circle ? xb : xa;
    const b2Vec2 centre = b2Mul(xc, circle->m_p);
    if (other->GetType() == b2Shape::e_circle) {
      const b2Vec2 d = centre - b2Mul(xo, static_cast<const b2CircleShape*>(other)->m_p);
      const float radius = other->m_radius + circle->m_radius;
      return b2Dot(d, d) <= radius * radius;
    }
    if (other->GetType() == b2Shape::e_polygon)
      return circle_touches_polygon(centre, circle->m_radius,
                                    *static_cast<const b2PolygonShape*>(other), xo);
  }
  if (ta == b2Shape::e_polygon && tb == b2Shape::e_polygon)
    return polygons_overlap(*static_cast<const b2PolygonShape*>(a), xa,
                            *static_cast<const b2PolygonShape*>(b), xb);
  return b2TestOverlap(a, ia, b, ib, xa, xb);
}

bool polygon_holds(const b2PolygonShape& poly, const b2Transform& xf, const b2AABB& box) {
  const b2Vec2 corners[4] = {box.lowerBound,
                             {box.upperBound.x, box.lowerBound.y},
                             box.upperBound,
                             {box.lowerBound.x, box.upperBound.y}};
  for (const b2Vec2& corner : corners) {
    const b2Vec2 local = b2MulT(xf, corner);
    for (int32 i = 0; i < poly.m_count; ++i)
      if (b2Dot(poly.m_normals[i], local - poly.m_vertices[i]) > -kSure) return false;
  }
  return true;
}

bool colliders_overlap(const ColliderRec& trigger, const ColliderRec& other, float margin) {
  for (b2Fixture* tf : trigger.fixtures) {
    const b2Shape* ts = tf->GetShape();
    const b2Transform& tx = tf->GetBody()->GetTransform();
    for (int tc = 0; tc < ts->GetChildCount(); ++tc) {
      b2AABB tb = tf->GetAABB(tc);
      tb.lowerBound -= b2Vec2(margin, margin);
      tb.upperBound += b2Vec2(margin, margin);
      for (b2Fixture* of : other.fixtures) {
        const b2Shape* os = of->GetShape();
        for (int oc = 0; oc < os->GetChildCount(); ++oc) {
          const b2AABB& ob = of->GetAABB(oc);
          if (!b2TestOverlap(tb, ob)) continue;
          if (ts->GetType() == b2Shape::e_polygon &&
              polygon_holds(*static_cast<const b2PolygonShape*>(ts), tx, ob))
            return true;
          if (shapes_overlap(ts, tc, tx, os, oc, of->GetBody()->GetTransform())) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace kb::detail
