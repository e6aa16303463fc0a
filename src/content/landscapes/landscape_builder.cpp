/*
 * Turns a landscape's plain data into children of a root object: terrain first, then picture
 * layers, controllers and boundary triggers. Terrain points stay in the root's own space, while
 * the positions of the other three are carried to world space through the root's transform as it
 * stands at the call, so place the root before calling.
 */
#include "content/landscapes/landscape_builder.h"

#include "content/behaviours.h"
#include "content/data/landscape.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/chain_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

void build_landscape(GameObject& root, const Landscape& l) {
  World& world = root.world();
  const Transform& frame = root.transform();
  for (const TerrainBody& t : l.terrain) {
    GameObject& o = world.create_object(t.name, &root);
    o.set_tag(t.tag);
    // The outline's points are measured from the root, so the body sits exactly on it.
    o.transform().set_local_position({});
    // One static body whose colliders are the outline's convex parts (or its surface line).
    for (const auto& piece : t.pieces) {
      auto& poly = o.add<PolygonCollider>();
      poly.points = piece;
      poly.friction = t.friction;
    }
    if (!t.chain.empty()) {
      auto& chain = o.add<ChainCollider>();
      chain.points = t.chain;
      chain.friction = t.friction;
    }
  }
  for (const LandscapeLayer& layer : l.layers) {
    GameObject& o = world.create_object(layer.name, &root);
    o.transform().set_pose(frame.transform_point(layer.position),
                           frame.rotation() + layer.rotation);
    auto& s = o.add<SpriteRenderer>();
    s.sprite = layer.sprite;
    s.size = layer.size;
    s.tiled = layer.tiled;
    s.flip_x = layer.flip;
    s.sorting_order = layer.order;
    attach_behaviour(o, layer.behaviour);
    // Comes last, once the sprite and the behaviour are attached.
    if (!layer.active) o.set_active(false);
  }
  for (const LandscapeController& c : l.controllers) {
    GameObject& o = world.create_object(c.behaviour.name, &root);
    o.transform().set_position(frame.transform_point(c.position));
    attach_behaviour(o, c.behaviour);
  }
  // One slot serves every boundary: it has a name and no fields, since the attach function
  // registered under that name reads none.
  BehaviourSlot remover;
  remover.name = "destruirporfronter";
  for (const WorldBoundary& b : l.boundaries) {
    GameObject& o = world.create_object("Frontera", &root);
    o.transform().set_position(frame.transform_point(b.position));
    auto& box = o.add<BoxCollider>();
    box.size = b.size;
    box.is_trigger = true;
    attach_behaviour(o, remover);
  }
}

}  // namespace kb
