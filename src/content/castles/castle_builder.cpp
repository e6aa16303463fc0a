/*
 * Turns a CastleLayout into game objects under a root that already stands in the field.
 * build_castle runs the steps in their required order: begin_castle adds the CastleInfo,
 * build_piece makes the pieces and counts them there, and finish_castle adds what stands among
 * them and ends with the controller. Layout coordinates go through castle_point, so the root's own
 * position and rotation carry over to the whole castle. A piece or slot that cannot be built is
 * left out and not counted, which lets a caller compare the counts with the layout.
 */
#include "content/castles/castle_builder.h"

#include <algorithm>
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

// Compares proportions by the absolute logarithm of their ratio, so twice too wide and twice too
// narrow are equally bad. A 1 x 4 box has aspect 0.25; against a 4 x 1 look (own 4) it scores |ln
// 0.0625| = 2.77 upright and |ln 1| = 0 turned, so the look is used turned, with size 4 x 1 and 90
// degrees added.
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
      // The small margin keeps the first candidate on a near tie: upright wins over turned, and an
      // earlier sprite over a later one.
      if (misfit < best_misfit - 1e-4f) {
        best_misfit = misfit;
        best.variant = &v;
        best.size = turned ? Vec2{piece.size.y, piece.size.x} : piece.size;
        best.rotation = piece.rotation + (turned ? 90.0f : 0.0f);
      }
    }
  }
  // With no look of the piece's shape the variant is still null, and build_piece then gives up on
  // the piece.
  return best;
}

std::vector<Vec2> piece_outline(const LayoutPiece& piece, Vec2 size) {
  const float hw = size.x * 0.5f, hh = size.y * 0.5f;
  if (piece.shape == "roof") return {{-hw, -hh}, {hw, -hh}, {0, hh}};
  return {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
}

namespace {

// A roof is a triangle, so it fills half its box and weighs half as much as a box of that size.
float piece_area(const LayoutPiece& p) {
  return p.size.x * p.size.y * (p.shape == "roof" ? 0.5f : 1.0f);
}

}  // namespace

// The layout's origin lands exactly on the root; other points keep their offset from it, turned
// with the root.
Vec2 castle_point(const GameObject& root, const CastleLayout& layout, Vec2 at) {
  return root.transform().transform_point(at - layout.origin);
}

void begin_castle(GameObject& root, const CastleLayout& layout) {
  auto& info = root.add<CastleInfo>();
  info.layout = layout.name;
  info.side = layout.side;
  info.controller = layout.controller.name;
}

GameObject* build_piece(GameObject& root, const CastleLayout& layout, std::size_t index,
                        const Tuning& tuning, bool drawn) {
  if (index >= layout.pieces.size()) return nullptr;
  const LayoutPiece& p = layout.pieces[index];
  const MaterialTuning* m = tuning.material(p.material);
  if (!m) return nullptr;  // the reader refuses these; a hand-made layout may not
  const PieceLook look = choose_piece_look(*m, p);
  if (!look.variant) return nullptr;
  // A 2 x 1 roof of density 0.5 weighs 2 * 0.5 * 0.5 = 0.5; the floor of 0.05 keeps tiny pieces
  // from becoming almost massless.
  const float mass = std::max(0.05f, piece_area(p) * m->density);
  GameObject* piece =
      root.world().spawn(m->template_name, castle_point(root, layout, p.position),
                         root.transform().rotation() + look.rotation, &root, [&](GameObject& o) {
                           if (auto* s = o.get<SpriteRenderer>()) {
                             s->sprite = look.variant->sprite;
                             s->size = look.size;
                             // Just the renderer is switched off: an undrawn piece still has its
                             // body and its collider.
                             if (!drawn) s->enabled = false;
                           }
                           if (auto* rb = o.get<Rigidbody>()) {
                             rb->set_kinematic(p.kinematic);
                             rb->mass = mass;
                           }
                           finish_piece(o, *m, *look.variant, look.size);
                           if (p.shape == "box") {
                             auto& box = o.add<BoxCollider>();
                             // The collider takes the look's size, not the piece's, because the
                             // object's rotation already holds the quarter turn: 4 x 1 turned by
                             // 90 degrees covers the 1 x 4 box of the layout.
                             box.size = look.size;
                             box.friction = m->friction;
                           } else {
                             auto& poly = o.add<PolygonCollider>();
                             poly.points = piece_outline(p, look.size);
                             poly.friction = m->friction;
                           }
                         });
  if (piece)
    if (auto* info = root.get<CastleInfo>()) ++info->pieces;
  return piece;
}

void finish_castle(GameObject& root, const CastleLayout& layout,
                   const std::vector<GameObject*>& pieces) {
  World& world = root.world();
  auto* info = root.get<CastleInfo>();
  const float turn = root.transform().rotation();
  auto place = [&](Vec2 at) { return castle_point(root, layout, at); };
  auto spawn_slots = [&](const std::vector<LayoutSlot>& slots, int CastleInfo::*count) {
    for (const LayoutSlot& s : slots)
      if (world.spawn(s.template_name, place(s.position), turn + s.rotation, &root) && info)
        ++(info->*count);
  };
  // This order matters: check_castle tells the root's children apart by walking pieces, soldiers,
  // TNT and weapons in turn, using the counts.
  spawn_slots(layout.soldiers, &CastleInfo::soldiers);
  spawn_slots(layout.tnt, &CastleInfo::tnt);
  spawn_slots(layout.weapons, &CastleInfo::weapons);
  for (const LayoutSpawner& s : layout.spawners) {
    GameObject& o = world.create_object(s.behaviour.name, &root);
    o.transform().set_position(place(s.position));
    attach_behaviour(o, s.behaviour);
  }
  for (const LayoutDecor& d : layout.decor) {
    GameObject* parent = &root;
    // Decor with a negative or out-of-range index, or on a piece that was not built, hangs from
    // the root instead. Its layout position is measured from the castle's origin in either case,
    // not from the piece.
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
  // Comes last so that the controller is attached to a castle whose contents and counts are
  // complete.
  attach_behaviour(root, layout.controller);
}

void build_castle(GameObject& root, const CastleLayout& layout, const Tuning& tuning) {
  root.set_tag(layout.tag);
  begin_castle(root, layout);
  // Failed pieces keep a nullptr entry, so that the indices still match the layout's, which decor
  // refers to.
  std::vector<GameObject*> pieces(layout.pieces.size(), nullptr);
  for (std::size_t i = 0; i < layout.pieces.size(); ++i)
    pieces[i] = build_piece(root, layout, i, tuning, true);
  finish_castle(root, layout, pieces);
}

}  // namespace kb
