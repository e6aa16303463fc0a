#pragma once
// Two circles and a box on one body. `size` is the full extent; the rounded ends lie along
// `direction`.
#include "platform/physics/collider.h"

namespace kb {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider : public Collider {
 public:
  Field<Vec2> size{this, Vec2{0.5f, 1.0f}};
  Field<CapsuleDirection> direction{this, CapsuleDirection::Vertical};

  void build_shape(ShapeSink& sink, Vec2 scale) const override;
  bool shape_changed() const override {
    return size.get() != built_size_ || offset.get() != built_offset_ ||
           direction.get() != built_direction_;
  }
  void shape_built() override {
    built_size_ = size.get();
    built_offset_ = offset.get();
    built_direction_ = direction.get();
  }

 private:
  Vec2 built_size_{};
  Vec2 built_offset_{};
  CapsuleDirection built_direction_ = CapsuleDirection::Vertical;
};

}  // namespace kb
