/*
 * Fits a dome to a box around the castle root's children, once, at start: grow widens the box for
 * each child, then the sprite and the trigger outline are sized from the same half-width and
 * height. With no root or nothing to measure, everything stays as it was placed.
 */
#include "weapons/shield_cover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

namespace {

void grow(const GameObject& o, const GameObject& self, Vec2& lo, Vec2& hi, bool& any) {
  if (&o == &self) return;
  const Vec2 p = o.transform().position();
  Vec2 half{0.3f, 0.3f};
  // The longer side serves for both directions, so a piece turned by 90 degrees still fits: a 2 by
  // 1 sprite reaches 1 each way.
  if (const auto* s = o.get<SpriteRenderer>(); s && s->size.x > 0)
    half = {0.5f * std::max(s->size.x, s->size.y), 0.5f * std::max(s->size.x, s->size.y)};
  lo = {std::min(lo.x, p.x - half.x), std::min(lo.y, p.y - half.y)};
  hi = {std::max(hi.x, p.x + half.x), std::max(hi.y, p.y + half.y)};
  any = true;
}

}  // namespace

void ShieldCover::on_start() {
  GameObject* root = castle.get();
  if (!root) {
    GameObject* generator = game_object().transform().parent();
    root = generator ? generator->transform().parent() : nullptr;
  }
  if (!root) return;
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  bool any = false;
  for (const GameObject* child : root->transform().children())
    grow(*child, game_object(), lo, hi, any);
  if (!any) return;
  // A rounded dome (a superellipse of power 4) whose flanks clear the castle's corners: its
  // half-width and height are the castle's, with the margin, times 2^(1/4).
  constexpr float kCorner = 1.19f;
  const float ground = lo.y;
  // A castle 10 wide with the 1.6 margin gets (5 + 1.6) * 1.19, about 7.85, to each side.
  const float half_width = (0.5f * (hi.x - lo.x) + margin) * kCorner;
  const float height = std::max(min_height, (hi.y - ground + margin) * kCorner);
  transform().set_position({0.5f * (lo.x + hi.x), ground});
  transform().set_rotation(0.0f);
  if (auto* s = dome.get()) {
    s->size = {2.0f * half_width, height};
    s->transform().set_local_position({0.0f, 0.5f * height});
  }
  if (auto* poly = game_object().get<PolygonCollider>()) {
    constexpr int kSteps = 24;
    std::vector<Vec2> outline;
    for (int i = 0; i <= kSteps; ++i) {
      const float t = 3.14159265f * static_cast<float>(i) / kSteps;
      // The square roots give the curve x^4 + y^4 = 1 before scaling; at 45 degrees both factors
      // are about 0.84, or 1/1.19. At the last step rounding can take the sine just below zero,
      // hence its abs.
      const float c = std::cos(t), s = std::sin(t);
      outline.push_back(
          {half_width * std::copysign(std::sqrt(std::abs(c)), c), height * std::sqrt(std::abs(s))});
    }
    poly->points = std::move(outline);  // an unchanged outline is not rebuilt
  }
}

}  // namespace kb
