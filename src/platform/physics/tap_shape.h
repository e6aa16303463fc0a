#pragma once
// Shapes that taps can pick, kept apart from the physics world: a circle or a box on the object's
// pose and layer. A tap is a point pick; of the shapes under the point whose layer is in the mask,
// the one whose centre is nearest wins (the earliest made on a tie).
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace kb {

enum class TapShapeKind { Circle, Box };

class TapShape : public Component {
 public:
  TapShapeKind shape = TapShapeKind::Circle;
  float radius = 0.5f;    // circle, scaled by the object's larger scale
  Vec2 size{1.0f, 1.0f};  // box, turned and scaled with the object
  Vec2 offset{};

  Vec2 centre() const;
  bool contains(Vec2 world_point) const;
  static TapShape* pick(World& world, Vec2 world_point, std::uint32_t layer_mask = kAllLayers);

  void on_enable() override;
  void on_disable() override;
};

class TapShapes final : public WorldSystem {
 public:
  explicit TapShapes(World&) {}
  TapShape* pick(Vec2 world_point, std::uint32_t layer_mask) const;
  std::size_t size() const { return shapes_.size(); }

 private:
  friend class TapShape;
  std::vector<TapShape*> shapes_;  // enabled in the hierarchy
};

}  // namespace kb
