#pragma once
// Two circles and a box on one body. `size` is the full extent; the rounded ends lie along
// `direction`.
#include "platform/physics/collider.h"

namespace kb {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider : public Collider {
 public:
  Vec2 size{0.5f, 1.0f};
  CapsuleDirection direction = CapsuleDirection::Vertical;

  void build_shape(ShapeSink& sink, Vec2 scale) const override;
  bool shape_changed() const override {
    return size != built_size_ || offset != built_offset_ || direction != built_direction_;
  }
  void shape_built() override {
    built_size_ = size;
    built_offset_ = offset;
    built_direction_ = direction;
  }

 private:
  Vec2 built_size_{};
  Vec2 built_offset_{};
  CapsuleDirection built_direction_ = CapsuleDirection::Vertical;
};

}  // namespace kb
