/*
 * Builds a layout in a World of its own and collects broken rules as readable messages.
 * check_castle first compares counts, tags, sprites and layers, then reduces what stands to Items
 * holding world-space outlines and bounds. Those Items feed the tests for side, overlap and
 * support. The optional settling run comes last because it moves the pieces, and the earlier tests
 * need them where the builder put them.
 */
#include "content/castles/castle_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/castles/castle_info.h"
#include "content/castles/castle_raising.h"
#include "content/catalogue.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

namespace {

constexpr float kTouch = 0.03f;    // gaps and overlaps smaller than this count as touching
constexpr float kOverlap = 0.01f;  // deeper than this is an overlap

using Poly = std::vector<Vec2>;

// One standing thing with its solid outlines in world space. The bounds start inside out, so the
// first point added replaces them.
struct Item {
  std::string label;
  GameObject* object = nullptr;
  std::vector<Poly> shapes;
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
};

// Gives the collider's outline in world space, with offset and transform applied. An unknown
// collider kind yields an empty outline, so the caller filters those out beforehand.
Poly world_shape(const Collider& c) {
  const Transform& t = c.transform();
  Poly local;
  if (auto* b = dynamic_cast<const BoxCollider*>(&c)) {
    const Vec2 h = b->size * 0.5f;
    local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  } else if (auto* p = dynamic_cast<const PolygonCollider*>(&c)) {
    local = p->points;
  } else if (auto* ci = dynamic_cast<const CircleCollider*>(&c)) {
    // A circle becomes an octagon with its corners on the rim, slightly smaller than the real
    // shape: for radius 1 the flat sides lie about 0.92 from the centre.
    for (int i = 0; i < 8; ++i)
      local.push_back(rotate_deg({ci->radius, 0}, 45.0f * static_cast<float>(i)));
  }
  Poly out;
  for (Vec2 p : local) out.push_back(t.transform_point(p + c.offset));
  return out;
}

// Separating axes: how deep two convex outlines overlap (<= 0: apart or touching).
float overlap_depth(const Poly& a, const Poly& b) {
  // Projects both outlines on the normal of each edge and keeps the smallest shared length. Boxes
  // of equal height spanning x 0 to 2 and 1.9 to 3 share 0.1 on the x axis, so the depth is 0.1.
  float depth = 1e30f;
  for (const Poly* p : {&a, &b})
    for (std::size_t i = 0; i < p->size(); ++i) {
      const Vec2 e = (*p)[(i + 1) % p->size()] - (*p)[i];
      const float len = std::sqrt(e.x * e.x + e.y * e.y);
      // Repeated points make an edge without direction, which has no normal to test.
      if (len < 1e-6f) continue;
      const Vec2 n{-e.y / len, e.x / len};
      float a0 = 1e30f, a1 = -1e30f, b0 = 1e30f, b1 = -1e30f;
      for (Vec2 v : a)
        a0 = std::min(a0, v.x * n.x + v.y * n.y), a1 = std::max(a1, v.x * n.x + v.y * n.y);
      for (Vec2 v : b)
        b0 = std::min(b0, v.x * n.x + v.y * n.y), b1 = std::max(b1, v.x * n.x + v.y * n.y);
      depth = std::min(depth, std::min(a1, b1) - std::max(a0, b0));
      // One axis that separates the outlines is proof enough, so the remaining edges need no look.
      if (depth <= 0) return depth;
    }
  return depth;
}

std::string at(Vec2 p) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(p.x),
                static_cast<double>(p.y));
  return buf;
}

}  // namespace

CastleCheck check_castle(const CastleLayout& layout, float settle_seconds) {
  CastleCheck out;
  auto problem = [&](const std::string& s) {
    // The list stops at 12 messages, so its length tells whether there are problems but not how
    // many.
    if (out.problems.size() < 12) out.problems.push_back(layout.name + ": " + s);
  };
  World world;
  GameObject& ground = world.create_object("Suelo");
  ground.set_tag(tags::kSuelo);
  // The ground box is 10 high and centred 5 below the origin, which puts its top exactly at the
  // layout's origin height.
  ground.transform().set_position({layout.origin.x, layout.origin.y - 5.0f});
  ground.add<BoxCollider>().size = {2000.0f, 10.0f};
  GameObject* root = world.spawn(castle_template(layout.name), layout.origin);
  // The castle templates raise a castle over several frames. It has to be finished here, or the
  // counts below would be read from a half-built castle.
  CastleRaising::finish_all(world);
  const CastleInfo* info = root ? root->get<CastleInfo>() : nullptr;
  if (!info) {
    problem("does not build");
    return out;
  }
  out.pieces = info->pieces;
  out.soldiers = info->soldiers;
  out.weapons = info->weapons;
  out.tnt = info->tnt;
  // The builder counts what it really made, so a smaller number than the layout's means something
  // was skipped.
  if (info->pieces != static_cast<int>(layout.pieces.size()) ||
      info->soldiers != static_cast<int>(layout.soldiers.size()) ||
      info->weapons != static_cast<int>(layout.weapons.size()) ||
      info->tnt != static_cast<int>(layout.tnt.size()))
    problem("some pieces or slots were not built (a missing template or look)");
  if (info->soldiers <= 0) problem("has no soldier: its side would lose at once");

  // The side's root and controller.
  const bool player = layout.is_player();
  if (root->tag() != layout.tag) problem("the root is not tagged \"" + layout.tag + "\"");
  const char* side_tag = player ? tags::kCastillomio : tags::kCastilloenemigo;
  // A root with another tag, such as a secondary enemy castle, skips the tests for a single root
  // and a controller.
  if (layout.tag == side_tag) {
    if (world.count_with_tag(side_tag) != 1)
      problem(std::string("needs exactly one \"") + side_tag + "\" object");
    if (info->controller != (player ? "cabarnuetro" : "cabar"))
      problem("the root has no controller slot of its side");
  }
  const std::size_t cannons = world.count_with_tag(player ? tags::kCanon1 : tags::kCanon2);
  if (player && cannons != 2 && cannons != 4 && cannons != 6)
    problem("a player castle for turn battles carries 2, 4 or 6 weapons, not " +
            std::to_string(cannons));
  if (!player && cannons > 7) problem("an enemy castle carries at most 7 weapons");

  // The enemy's castle is its side's one castle or a secondary one the league rounds clear away.
  if (!player && layout.tag != tags::kCastilloenemigo && layout.tag != tags::kCanonenemigoinsta)
    problem(std::string("an enemy castle's root is tagged \"") + tags::kCastilloenemigo +
            "\" or \"" + tags::kCanonenemigoinsta + "\"");
  // Between league rounds the cleaner removes whatever carries these tags: none of them may sit
  // on the player's own castle. Nor may the other side's marks appear on a castle.
  const std::vector<const char*> foreign =
      player ? std::vector<const char*>{tags::kPlayer,
                                        tags::kMimisill,
                                        tags::kCanonenemigoinsta,
                                        tags::kCastilloenemigo,
                                        tags::kCanon2,
                                        tags::kSoldadoenemigo}
             : std::vector<const char*>{tags::kFinish, tags::kCastillomio, tags::kCanon1,
                                        tags::kSoldadonuestro};

  // Tags, sprites and tap shapes of everything the castle made.
  world.for_each_object([&](const GameObject& o) {
    // The ground belongs to this check and not to the castle, so its tag is not judged.
    if (&o == &ground) return;
    if (o.tag() != "Untagged" && !tags::is_known(o.tag()))
      problem("\"" + o.name() + "\" has the unknown tag \"" + o.tag() + "\"");
    for (const char* t : foreign)
      if (o.tag() == t)
        problem("\"" + o.name() + "\" carries the tag \"" + t + "\" of the " +
                (player ? "enemy's side or of what the round cleaner removes" : "player's side"));
    for (auto* s : o.get_all<SpriteRenderer>())
      if (!s->sprite.empty() && !content().sprite_exists(s->sprite))
        problem("\"" + o.name() + "\" shows the missing sprite \"" + s->sprite + "\"");
    for (auto* t : o.get_all<TapShape>()) {
      (void)t;
      if (o.layer != layers::kIgnoreRays)
        problem("the tap shape of \"" + o.name() + "\" is not on layer 2");
    }
  });

  // What stands: each piece, soldier, barrel and weapon with its outline.
  std::vector<Item> items;
  // Relies on the children standing in build order: pieces, soldiers, TNT, weapons, then the rest.
  // With 3 pieces and 2 soldiers, children 0 to 2 are pieces and 3 to 4 soldiers. The number in a
  // label counts built things, so it matches the layout's index only when none before it was
  // skipped.
  const auto& children = root->transform().children();
  int index[4] = {0, 0, 0, 0};
  const char* kinds[4] = {"pieces", "soldiers", "tnt", "weapons"};
  const int counts[4] = {info->pieces, info->soldiers, info->tnt, info->weapons};
  int kind = 0;
  for (GameObject* child : children) {
    while (kind < 4 && index[kind] >= counts[kind]) ++kind;
    // What follows the weapons is spawners and decor, which hold nothing up and are not tested for
    // standing.
    if (kind >= 4) break;
    Item it;
    it.object = child;
    it.label = std::string(kinds[kind]) + "[" + std::to_string(index[kind]++) + "] " +
               child->name() + " at " + at(child->transform().position());
    std::vector<Collider*> colliders;
    child->collect_in_children(colliders);
    for (Collider* c : colliders) {
      const bool solid_shape = dynamic_cast<const BoxCollider*>(c) ||
                               dynamic_cast<const PolygonCollider*>(c) ||
                               dynamic_cast<const CircleCollider*>(c);
      // Triggers do not push other bodies, so they neither overlap nor support anything.
      if (c->is_trigger || !solid_shape) continue;
      it.shapes.push_back(world_shape(*c));
      for (Vec2 p : it.shapes.back())
        it.lo = {std::min(it.lo.x, p.x), std::min(it.lo.y, p.y)},
        it.hi = {std::max(it.hi.x, p.x), std::max(it.hi.y, p.y)};
    }
    if (!it.shapes.empty()) items.push_back(std::move(it));
  }
  out.min_x = 1e30f, out.max_x = -1e30f, out.max_y = -1e30f;
  const float ground_y = layout.origin.y;
  for (const Item& it : items) {
    out.min_x = std::min(out.min_x, it.lo.x);
    out.max_x = std::max(out.max_x, it.hi.x);
    out.max_y = std::max(out.max_y, it.hi.y);
    // The object's position is compared, not its edges. The negated comparisons below also report
    // a position that is not a number.
    const float x = it.object->transform().position().x;
    if (player ? !(x < kPlayerSideLimit) : !(x > kEnemySideLimit))
      problem(it.label + " stands on the wrong side of the field");
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const Item& a = items[i];
      const Item& b = items[j];
      // A cheap test on the bounds spares most pairs the axis test. Things that merely touch pass
      // on, and overlap_depth finds no real depth there.
      if (a.lo.x > b.hi.x || b.lo.x > a.hi.x || a.lo.y > b.hi.y || b.lo.y > a.hi.y) continue;
      for (const Poly& pa : a.shapes)
        for (const Poly& pb : b.shapes)
          if (overlap_depth(pa, pb) > kOverlap) {
            problem(a.label + " overlaps " + b.label);
            // Leaves both shape loops, so a pair with several overlapping shapes is reported once.
            goto next_pair;
          }
    next_pair:;
    }
  // Everything rests on the ground or on what is under it, its centre over what holds it.
  for (const Item& it : items) {
    const float bottom = it.lo.y;
    if (bottom < ground_y - kTouch) {
      problem(it.label + " sinks into the ground");
      continue;
    }
    float held0 = 1e30f, held1 = -1e30f;
    if (bottom <= ground_y + kTouch) {
      held0 = it.lo.x;
      held1 = it.hi.x;
    } else {
      for (const Item& other : items) {
        // A support is something whose top lies within kTouch of this bottom, judged by its bounds
        // and not its exact outline.
        if (&other == &it || std::fabs(other.hi.y - bottom) > kTouch) continue;
        const float a = std::max(it.lo.x, other.lo.x), b = std::min(it.hi.x, other.hi.x);
        // Contacts of 0.04 or narrower do not count. The others merge into one span: posts at 0 to
        // 1 and 4 to 5 hold a beam from 0 to 5, although its centre lies over the gap.
        if (b - a > 0.04f) held0 = std::min(held0, a), held1 = std::max(held1, b);
      }
    }
    // The span is still inside out when no support was found.
    if (held0 > held1) {
      problem(it.label + " rests on nothing");
      continue;
    }
    // A beam from 0 to 4 on a post from 0 to 1.5 has its centre at 2, beyond 1.52, and is
    // reported.
    const float cx = (it.lo.x + it.hi.x) * 0.5f;
    if (cx < held0 - 0.02f || cx > held1 + 0.02f)
      problem(it.label + " hangs over the edge of what holds it");
  }

  if (settle_seconds > 0) {
    struct Start {
      Rigidbody* body;
      Vec2 position;
      float rotation;
      const std::string* label;
    };
    std::vector<Start> start;
    for (const Item& it : items) {
      // Soldiers are rag dolls: let loose, they fall over, which says nothing of the castle.
      if (it.object->compare_tag(tags::kSoldadonuestro) ||
          it.object->compare_tag(tags::kSoldadoenemigo))
        continue;
      if (auto* rb = it.object->get<Rigidbody>()) {
        rb->set_kinematic(false);
        // The label is kept as a pointer into items, which must not change until the results are
        // read.
        start.push_back(
            {rb, it.object->transform().position(), it.object->transform().rotation(), &it.label});
      }
    }
    // Rounded up to whole frames: 2.01 seconds give 120.6, so 121 frames run.
    const int frames = static_cast<int>(std::ceil(settle_seconds * 60.0f));
    for (int f = 0; f < frames; ++f) world.frame(1.0 / 60.0);
    for (const Start& s : start) {
      const Vec2 now = s.body->transform().position();
      // Start and end are compared, not the path between, so a piece that rocks and comes back
      // counts as still.
      if (distance(now, s.position) > out.settle_move) {
        out.settle_move = distance(now, s.position);
        out.worst_mover = *s.label;
      }
      float turn = std::fabs(s.body->transform().rotation() - s.rotation);
      // Takes the shorter way round: a difference of 350 degrees counts as a turn of 10.
      turn = std::fmod(turn, 360.0f);
      out.settle_turn = std::max(out.settle_turn, std::min(turn, 360.0f - turn));
    }
  }
  return out;
}

}  // namespace kb
