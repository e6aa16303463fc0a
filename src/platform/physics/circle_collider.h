/*
 * Holds a circle as radius plus offset and compares both with the values last built.
 */
#pragma once
#include "platform/physics/collider.h"

namespace kb {

class CircleCollider : public Collider {
 public:
  Field<float> radius{this, 0.5f};  // a radius near 0 overlaps nothing

  void build_shape(ShapeSink& sink, Vec2 scale) const override;
  bool shape_changed() const override {
    return radius.get() != built_radius_ || offset.get() != built_offset_;
  }
  void shape_built() override {
    built_radius_ = radius.get();
    built_offset_ = offset.get();
  }

 private:
  // Negative, so the default radius reads as changed until shape_built() runs.
  float built_radius_ = -1.0f;
  Vec2 built_offset_{};
};

}  // namespace kb
