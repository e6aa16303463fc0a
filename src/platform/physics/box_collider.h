/*
 * Holds a box as full size plus offset and remembers the pair last built, so shape_changed() is
 * true only while they differ.
 */
#pragma once
#include "platform/physics/collider.h"

namespace kb {

class BoxCollider : public Collider {
 public:
  Field<Vec2> size{this, Vec2{1.0f, 1.0f}};

  void build_shape(ShapeSink& sink, Vec2 scale) const override;
  bool shape_changed() const override {
    return size.get() != built_size_ || offset.get() != built_offset_;
  }
  void shape_built() override {
    built_size_ = size.get();
    built_offset_ = offset.get();
  }

 private:
  Vec2 built_size_{};
  Vec2 built_offset_{};
};

}  // namespace kb
