#include "content/castles/castle_builder.h"

#include <cmath>
#include <string>

#include "content/behaviours.h"
#include "content/castles/castle_info.h"
#include "content/castles/castle_templates.h"
#include "content/castles/piece_templates.h"
#include "content/data/castle_layout.h"
#include "content/data/tuning.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

PieceLook choose_piece_look(const MaterialTuning& material, const LayoutPiece& piece) {
  PieceLook best;
  float best_misfit = 1e30f;
  const float aspect = piece.size.x / piece.size.y;
  for (const SpriteVariant& v : material.sprites) {
    if (v.shape != piece.shape || v.size.y <= 0) continue;
    const float own = v.size.x / v.size.y;
    // Roofs stand on their base: they are never turned.
    for (int turned = 0; turned < (piece.shape == "box" ? 2 : 1); ++turned) {
      const float misfit = std::fabs(std::log(turned ? aspect * own : aspect / own));
      if (misfit < best_misfit - 1e-4f) {
        best_misfit = misfit;
        best.variant = &v;
        best.size = turned ? Vec2{piece.size.y, piece.size.x} : piece.size;
        best.rotation = piece.rotation + (turned ? 90.0f : 0.0f);
      }
    }
  }
  return best;
}

std::vector<Vec2> piece_outline(const LayoutPiece& piece, Vec2 size) {
  const float hw = size.x * 0.5f, hh = size.y * 0.5f;
  if (piece.shape == "roof") return {{-hw, -hh}, {hw, -hh}, {0, hh}};
  return {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
}

namespace {

float piece_area(const LayoutPiece& p) {
  return p.size.x * p.size.y * (p.shape == "roof" ? 0.5f : 1.0f);
}

}  // namespace

void build_castle(GameObject& root, const CastleLayout& layout, const Tuning& tuning) {
  World& world = root.world();
  root.set_tag(layout.tag);
  auto& info = root.add<CastleInfo>();
  info.layout = layout.name;
  info.side = layout.side;
  info.controller = layout.controller.name;
  const Transform& frame = root.transform();
  auto place = [&](Vec2 at) { return frame.transform_point(at - layout.origin); };
  const float turn = frame.rotation();

  std::vector<GameObject*> pieces(layout.pieces.size(), nullptr);
  for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
    const LayoutPiece& p = layout.pieces[i];
    const MaterialTuning* m = tuning.material(p.material);
    if (!m) continue;  // the reader refuses these; a hand-made layout may not
    const PieceLook look = choose_piece_look(*m, p);
    if (!look.variant) continue;
    const float mass = std::max(0.05f, piece_area(p) * m->density);
    pieces[i] = world.spawn(m->template_name, place(p.position), turn + look.rotation, &root,
                            [&](GameObject& o) {
                              if (auto* s = o.get<SpriteRenderer>()) {
                                s->sprite = look.variant->sprite;
                                s->size = look.size;
                              }
                              if (auto* rb = o.get<Rigidbody>()) {
                                rb->set_kinematic(p.kinematic);
                                rb->mass = mass;
                              }
                              finish_piece(o, *m, *look.variant, look.size);
                              if (p.shape == "box") {
                                auto& box = o.add<BoxCollider>();
                                box.size = look.size;
                                box.friction = m->friction;
                              } else {
                                auto& poly = o.add<PolygonCollider>();
                                poly.points = piece_outline(p, look.size);
                                poly.friction = m->friction;
                              }
                            });
    if (pieces[i]) ++info.pieces;
  }
  auto spawn_slots = [&](const std::vector<LayoutSlot>& slots, int& count) {
    for (const LayoutSlot& s : slots)
      if (world.spawn(s.template_name, place(s.position), turn + s.rotation, &root)) ++count;
  };
  spawn_slots(layout.soldiers, info.soldiers);
  spawn_slots(layout.tnt, info.tnt);
  spawn_slots(layout.weapons, info.weapons);
  for (const LayoutSpawner& s : layout.spawners) {
    GameObject& o = world.create_object(s.behaviour.name, &root);
    o.transform().set_position(place(s.position));
    attach_behaviour(o, s.behaviour);
  }
  for (const LayoutDecor& d : layout.decor) {
    GameObject* parent = &root;
    if (d.on >= 0 && static_cast<std::size_t>(d.on) < pieces.size() && pieces[d.on])
      parent = pieces[d.on];
    GameObject& o = world.create_object(d.sprite, parent);
    o.transform().set_pose(place(d.position), turn + d.rotation);
    auto& s = o.add<SpriteRenderer>();
    s.sprite = d.sprite;
    s.size = d.size;
    s.flip_x = d.flip;
    s.sorting_order = kDecorOrder;
  }
  attach_behaviour(root, layout.controller);
}

}  // namespace kb
