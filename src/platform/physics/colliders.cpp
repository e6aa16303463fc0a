// The shapes of the collider kinds, in their object's frame.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/chain_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"

namespace kb {

void BoxCollider::build_shape(ShapeSink& sink, Vec2 s) const {
  // The offset is added before scaling, so it grows and mirrors with the object. A mirrored scale
  // turns the winding round, which the sink allows.
  const Vec2 h = size * 0.5f;
  const Vec2 pts[4] = {scale(offset + Vec2{-h.x, -h.y}, s), scale(offset + Vec2{h.x, -h.y}, s),
                       scale(offset + Vec2{h.x, h.y}, s), scale(offset + Vec2{-h.x, h.y}, s)};
  sink.polygon(pts, 4);
}

void CircleCollider::build_shape(ShapeSink& sink, Vec2 s) const {
  // A circle can't become an ellipse, so the larger axis decides: radius 0.5 under scale (2, -3)
  // gives 1.5.
  sink.circle(scale(offset, s), radius * std::max(std::fabs(s.x), std::fabs(s.y)));
}

void CapsuleCollider::build_shape(ShapeSink& sink, Vec2 s) const {
  const Vec2 centre = scale(offset, s);
  Vec2 extent{std::fabs(size->x * s.x), std::fabs(size->y * s.y)};
  const bool vertical = direction == CapsuleDirection::Vertical;
  const float across = vertical ? extent.x : extent.y;
  const float along = vertical ? extent.y : extent.x;
  const float r = across * 0.5f;
  if (along <= across) {  // too short for a body between the ends: a circle
    sink.circle(centre, std::max(r, along * 0.5f));
    return;
  }
  // Distance from the centre to each end circle's centre. An upright 1 by 3 capsule has r = 0.5
  // and half = 1, so its ends reach 1.5 from the centre.
  const float half = along * 0.5f - r;
  const Vec2 axis = vertical ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f};
  const Vec2 side = vertical ? Vec2{1.0f, 0.0f} : Vec2{0.0f, 1.0f};
  sink.circle(centre + axis * half, r);
  sink.circle(centre - axis * half, r);
  // The box stops at the circle centres and is as wide as the circles, so the sides run on
  // smoothly into the ends.
  const Vec2 pts[4] = {centre - axis * half - side * r, centre - axis * half + side * r,
                       centre + axis * half + side * r, centre + axis * half - side * r};
  sink.polygon(pts, 4);
}

void PolygonCollider::build_shape(ShapeSink& sink, Vec2 s) const {
  std::vector<Vec2> pts;
  pts.reserve(points.size());
  for (Vec2 p : points) pts.push_back(scale(p + offset, s));
  sink.polygon(pts.data(), pts.size());
}

void ChainCollider::build_shape(ShapeSink& sink, Vec2 s) const {
  std::vector<Vec2> pts;
  pts.reserve(points.size());
  for (Vec2 p : points) pts.push_back(scale(p + offset, s));
  // A mirrored object mirrors its chain: keep the solid side where it was meant to be.
  if (s.x * s.y < 0.0f) std::reverse(pts.begin(), pts.end());
  // Scale (-1, 1) turns a ground line (0,0), (1,0) into one running right to left; reversing it
  // makes it solid from above again. Two negative axes are a half turn and need no reversal.
  sink.chain(pts.data(), pts.size(), loop, one_sided);
}

}  // namespace kb
