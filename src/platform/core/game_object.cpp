/*
 * Stores each object's local pose and its place in the parent tree, and derives world values on
 * demand by walking up the parents, so no world pose is cached that could go stale. Pose setters,
 * except the one for physics, go through mark_written, which counts the write and tells the world.
 * Changes of name, tag, active flag and parent are passed on to the world for objects in the
 * scene.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/world.h"

namespace kb {

// --- Transform

void Transform::mark_written() {
  // The serial rises on every write, but an object that already has a slot in the written list
  // isn't noted again.
  ++write_serial_;
  if (owner_->written_slot_ < 0) owner_->world_->note_written(*owner_);
}

void Transform::set_local_position(Vec2 p) {
  local_position_ = p;
  mark_written();
}
void Transform::set_local_rotation(float degrees) {
  local_rotation_ = degrees;
  mark_written();
}
void Transform::set_local_scale(Vec2 s) {
  local_scale_ = s;
  mark_written();
}

Vec2 Transform::position() const {
  return parent_ ? parent_->transform_.transform_point(local_position_) : local_position_;
}

float Transform::rotation() const {
  float r = local_rotation_;
  for (GameObject* p = parent_; p; p = p->transform_.parent_) r += p->transform_.local_rotation_;
  return r;
}

// A per-axis product up the chain; rotations between the levels play no part in it.
Vec2 Transform::lossy_scale() const {
  Vec2 s = local_scale_;
  for (GameObject* p = parent_; p; p = p->transform_.parent_)
    s = scale(s, p->transform_.local_scale_);
  return s;
}

Vec2 Transform::transform_point(Vec2 local) const {
  Vec2 p = local_position_ + rotate_deg(scale(local, local_scale_), local_rotation_);
  return parent_ ? parent_->transform_.transform_point(p) : p;
}

// Undoes transform_point from the root down. Without a parent, at position (10, 0), rotation 90
// and scale (2, 2), the world point (10, 2) becomes (0, 2), then (2, 0), then (1, 0). An axis
// scaled to zero can't be undone and gives 0.
Vec2 Transform::inverse_transform_point(Vec2 world) const {
  Vec2 p = parent_ ? parent_->transform_.inverse_transform_point(world) : world;
  Vec2 q = rotate_deg(p - local_position_, -local_rotation_);
  return {local_scale_.x != 0.0f ? q.x / local_scale_.x : 0.0f,
          local_scale_.y != 0.0f ? q.y / local_scale_.y : 0.0f};
}

Vec2 Transform::transform_direction(Vec2 local) const {
  return rotate_deg(local, rotation());
}

void Transform::set_position(Vec2 p) {
  local_position_ = parent_ ? parent_->transform_.inverse_transform_point(p) : p;
  mark_written();
}

void Transform::set_rotation(float degrees) {
  local_rotation_ = parent_ ? degrees - parent_->transform_.rotation() : degrees;
  mark_written();
}

void Transform::set_pose(Vec2 p, float degrees) {
  set_position(p);
  set_rotation(degrees);
}

void Transform::set_pose_from_physics(Vec2 p, float degrees) {
  local_position_ = parent_ ? parent_->transform_.inverse_transform_point(p) : p;
  local_rotation_ = parent_ ? degrees - parent_->transform_.rotation() : degrees;
}

void Transform::set_parent(GameObject* new_parent, bool keep_world_pose) {
  if (new_parent == parent_) return;
  // Refuse cycles: the new parent may not be this object or one of its descendants.
  for (GameObject* p = new_parent; p; p = p->transform_.parent_)
    if (p == owner_) return;
  // Read before the links change: afterwards these calls would go through the new parent.
  const Vec2 wp = position();
  const float wr = rotation();
  const Vec2 ws = lossy_scale();
  if (parent_) {
    auto& siblings = parent_->transform_.children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), owner_), siblings.end());
  }
  parent_ = new_parent;
  if (parent_) parent_->transform_.children_.push_back(owner_);
  if (keep_world_pose) {
    local_position_ = parent_ ? parent_->transform_.inverse_transform_point(wp) : wp;
    local_rotation_ = parent_ ? wr - parent_->transform_.rotation() : wr;
    // World scale 2 under a parent of world scale 4 becomes local 0.5; where the parent's axis is
    // zero, the world value is stored undivided.
    Vec2 ps = parent_ ? parent_->transform_.lossy_scale() : Vec2{1, 1};
    local_scale_ = {ps.x != 0.0f ? ws.x / ps.x : ws.x, ps.y != 0.0f ? ws.y / ps.y : ws.y};
  }
  mark_written();
  if (owner_->in_scene_ && !owner_->destroyed_)
    owner_->world_->refresh_active(*owner_, parent_ ? parent_->active_in_hierarchy_ : true);
}

// --- GameObject

GameObject::~GameObject() = default;

void GameObject::set_name(std::string name) {
  if (name == name_) return;
  const bool indexed = in_scene_ && active_in_hierarchy_ && !destroyed_;
  // Must run while the old name is still in place; the condition is taken once so that removing
  // and adding stay paired.
  if (indexed) world_->index_remove(*this);
  name_ = std::move(name);
  if (indexed) world_->index_add(*this);
}

void GameObject::set_tag(std::string tag) {
  if (tag == tag_) return;
  const bool indexed = in_scene_ && active_in_hierarchy_ && !destroyed_;
  if (indexed) world_->index_remove(*this);
  tag_ = std::move(tag);
  if (indexed) world_->index_add(*this);
}

void GameObject::set_active(bool active) {
  if (active == active_self_ || destroyed_) return;
  active_self_ = active;
  // Outside the scene only the flag is stored. A root counts as having an active parent.
  if (in_scene_) {
    GameObject* p = transform_.parent_;
    world_->refresh_active(*this, p ? p->active_in_hierarchy_ : true);
  }
}

// The layer changed: physics finds the object among the written ones.
void GameObject::field_written() {
  if (in_scene_ && world_) world_->note_written(*this);
}

GameObject* GameObject::find_child(std::string_view name) const {
  // Inactive children are found too; among equal names the first in child order wins.
  for (auto* c : transform_.children_)
    if (!c->destroyed_ && c->name_ == name) return c;
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  world_->attach_component(*this, std::move(c));
}

}  // namespace kb
