#pragma once
// The release sensor of a castle piece: a trigger area a little larger than the piece. Castle
// pieces stand frozen until a neighbouring piece moves away from it (breaks, is thrown or
// falls): then the piece it belongs to is let go to physics, and what rested on it follows.
// A loose piece that has come to rest is frozen again (see CastleBlock): its sensor then wraps
// the whole piece, and anything solid that leaves it (what it lies on or leans against, or a
// shot passing by) lets it go again. A soldier's rag doll at rest has one too.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kb {

class descolgarrajola : public Component {
 public:
  Ref<GameObject> exterior;  // the piece it belongs to
  float rest_reach = 0.08f;  // how far beyond a piece at rest the sensor reaches
  bool around_rest = false;  // wrapped round a piece frozen where it came to rest

  void on_start() override;
  void on_trigger_exit(Collider& other) override;

  // What it holds is free: nothing is left for it to do until the piece rests again.
  void disarm();
  // Wraps the piece (its size, in its own frame, about `centre`) and watches for anything solid
  // leaving. It serves a rag doll frozen at rest the same way.
  void arm_around(Vec2 piece_size, Vec2 centre = {});
  bool armed() const { return enabled; }
};

}  // namespace kb
