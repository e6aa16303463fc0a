#pragma once
// Any simple outline in local coordinates, convex or not, any winding. Outlines with more than
// eight vertices or with dents are split into convex pieces on one body.
#include <vector>

#include "platform/physics/collider.h"

namespace kb {

class PolygonCollider : public Collider {
 public:
  Field<std::vector<Vec2>> points{
      this, std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};

  void build_shape(ShapeSink& sink, Vec2 scale) const override;
  bool shape_changed() const override {
    return points.get() != built_points_ || offset.get() != built_offset_;
  }
  void shape_built() override {
    built_points_ = points.get();
    built_offset_ = offset.get();
  }

 private:
  std::vector<Vec2> built_points_;
  Vec2 built_offset_{};
};

}  // namespace kb
