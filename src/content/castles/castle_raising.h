#pragma once
// Castles stand up over a few frames. A castle of several hundred pieces built in one frame
// stalls it (the spawns, then the physics step that meets every new body and release sensor), so
// the castle templates hand their layout to the world's one CastleRaising. It places a fixed
// number of pieces a frame, one batch for each physics step, castles in the order they were
// placed, and the rest of a castle (soldiers, TNT, weapons, spawners, flags, controller) once all
// its pieces stand. Until then its pieces are not drawn and its root has no tag: no look-up finds
// a castle that is not whole yet, and the player never sees one. A count rather than a time
// budget keeps a seed's battle the same on every machine.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "levels/pieces_to_come.h"
#include "platform/core/game_object.h"

namespace kb {

struct CastleLayout;

class CastleRaising final : public PiecesToCome {
 public:
  // What a frame places: pieces, and each soldier, TNT, weapon, spawner and flag of the finish.
  static constexpr int kPerFrame = 100;

  // Raises the castle of this root (placed, with nothing under it yet) from the layout.
  static void raise(GameObject& root, const CastleLayout& layout);
  // Whether the castle of this root is still being raised.
  static bool raising(const GameObject& root);
  // Finishes at once every castle still being raised in the world: for tools, checks and tests
  // that look at a castle as soon as they have placed it.
  static void finish_all(World& world);

  void on_physics_step() override { ++steps_; }
  void on_frame() override;
  int pieces_to_come(std::string_view tag, float from_x) const override;

 private:
  struct Castle {
    Ref<GameObject> root;
    std::string layout;
    std::size_t next = 0;  // the next piece of the layout to place
    std::vector<Ref<GameObject>> pieces;
  };
  // Places up to `budget` units, castle after castle; a negative budget places everything.
  void raise_some(int budget);
  std::deque<Castle> castles_;
  std::uint64_t steps_ = 0;
  std::uint64_t steps_at_last_batch_ = 0;
};

}  // namespace kb
