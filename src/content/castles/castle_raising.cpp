/*
 * Queues castles and stands them up in batches, oldest first. raise starts a castle and appends an
 * entry; on_frame, once a physics step has passed since the last batch, hands a budget to
 * raise_some, which places pieces and then the finish. An entry keeps a reference to the root and
 * the layout's name, and both are looked up again for each batch, so a root or layout that has
 * gone meanwhile ends the entry instead of leaving a stale pointer.
 */
#include "content/castles/castle_raising.h"

#include "content/castles/castle_builder.h"
#include "content/catalogue.h"
#include "content/data/castle_layout.h"
#include "content/data/tuning.h"
#include "damage/castle_block.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

namespace {

CastleRaising* raising_of(const World& world) {
  return world.find_component<CastleRaising>();
}

// What a castle's finish places besides its controller.
int finish_units(const CastleLayout& l) {
  return static_cast<int>(l.soldiers.size() + l.tnt.size() + l.weapons.size() + l.spawners.size() +
                          l.decor.size());
}

}  // namespace

void CastleRaising::raise(GameObject& root, const CastleLayout& layout) {
  World& world = root.world();
  CastleRaising* r = raising_of(world);
  if (!r) r = &world.create_object("CastleRaising").add<CastleRaising>();
  begin_castle(root, layout);
  // An idle queue counts from here, so the first batch waits for a physics step after this call:
  // with steps_ at 40, on_frame returns until it reaches 41.
  if (r->castles_.empty()) r->steps_at_last_batch_ = r->steps_;
  Castle& c = r->castles_.emplace_back();
  c.root = root;
  c.layout = layout.name;
  c.pieces.reserve(layout.pieces.size());
}

bool CastleRaising::raising(const GameObject& root) {
  const CastleRaising* r = raising_of(root.world());
  if (!r) return false;
  for (const Castle& c : r->castles_)
    if (c.root.get() == &root) return true;
  return false;
}

void CastleRaising::finish_all(World& world) {
  if (CastleRaising* r = raising_of(world)) r->raise_some(-1);
}

void CastleRaising::on_frame() {
  // One batch for each physics step: the step after it meets only the bodies it made.
  if (castles_.empty() || steps_ == steps_at_last_batch_) return;
  steps_at_last_batch_ = steps_;
  raise_some(kPerFrame);
}

void CastleRaising::raise_some(int budget) {
  // Taken before the loop, because a large finish can take a limited budget below zero, which must
  // not then read as unlimited.
  const bool unlimited = budget < 0;
  const ContentCatalogue& content_now = content();
  while (!castles_.empty() && (unlimited || budget > 0)) {
    // A deque: a castle placed by what this one places joins the back, and this one stays put.
    Castle& c = castles_.front();
    GameObject* root = c.root.get();
    const CastleLayout* layout = root ? content_now.castle(c.layout) : nullptr;
    if (!layout) {
      if (root)
        log_error("castle \"", c.layout, "\" is gone from the content; it stays unfinished");
      castles_.pop_front();
      continue;
    }
    for (; c.next < layout->pieces.size() && (unlimited || budget > 0); ++c.next, --budget)
      c.pieces.emplace_back(build_piece(*root, *layout, c.next, content_now.tuning, false));
    if (c.next < layout->pieces.size()) return;
    // The finish waits for a frame with room for it (a whole frame always has).
    if (!unlimited && budget < finish_units(*layout) && budget < kPerFrame) return;
    // 250 pieces take batches of 100, 100 and 50. With 50 left, a finish of 30 goes in now and
    // leaves 20 for the next castle; one of 60 or 130 waits for the next batch and its full 100.
    budget -= finish_units(*layout);
    std::vector<GameObject*> pieces;
    pieces.reserve(c.pieces.size());
    for (const Ref<GameObject>& p : c.pieces) {
      GameObject* piece = p.get();
      // A piece destroyed meanwhile stays in the list as null, so that index i still means piece i
      // of the layout.
      pieces.push_back(piece);
      if (!piece) continue;
      const auto* block = piece->get<CastleBlock>();
      if (block && block->segurokill) continue;  // broken before it was ever shown
      if (auto* s = piece->get<SpriteRenderer>()) s->enabled = true;
    }
    // This ends the life of c; root and layout point outside the entry and stay usable.
    castles_.pop_front();
    root->set_tag(layout->tag);
    finish_castle(*root, *layout, pieces);
  }
}

int CastleRaising::pieces_to_come(std::string_view tag, float from_x) const {
  const ContentCatalogue& content_now = content();
  int n = 0;
  for (const Castle& c : castles_) {
    const GameObject* root = c.root.get();
    const CastleLayout* layout = root ? content_now.castle(c.layout) : nullptr;
    if (!layout) continue;
    // Pieces already placed are skipped: with 100 of 250 placed, indexes 100 to 249 are tested.
    // One exactly at from_x counts.
    for (std::size_t i = c.next; i < layout->pieces.size(); ++i) {
      const LayoutPiece& p = layout->pieces[i];
      const MaterialTuning* m = content_now.tuning.material(p.material);
      if (m && m->tag == tag && castle_point(*root, *layout, p.position).x >= from_x) ++n;
    }
  }
  return n;
}

}  // namespace kb
