#pragma once
// A line of segments (terrain surfaces, walls). One-sided by default, as Box2D chains are: an
// open chain is solid on the left of its direction, so a ground line listed from left to right is
// solid from above; a loop is solid from outside whatever its winding. Two-sided chains collide
// from both sides but may snag at their joints.
#include <vector>

#include "platform/physics/collider.h"

namespace kb {

class ChainCollider : public Collider {
 public:
  Field<std::vector<Vec2>> points{this, std::vector<Vec2>{}};
  Field<bool> loop{this, false};
  Field<bool> one_sided{this, true};

  void build_shape(ShapeSink& sink, Vec2 scale) const override;
  bool shape_changed() const override {
    return points.get() != built_points_ || offset.get() != built_offset_ ||
           loop.get() != built_loop_ || one_sided.get() != built_one_sided_;
  }
  void shape_built() override {
    built_points_ = points.get();
    built_offset_ = offset.get();
    built_loop_ = loop.get();
    built_one_sided_ = one_sided.get();
  }

 private:
  std::vector<Vec2> built_points_;
  Vec2 built_offset_{};
  bool built_loop_ = false;
  bool built_one_sided_ = true;
};

}  // namespace kb
