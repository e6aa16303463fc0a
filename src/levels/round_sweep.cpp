/*
 * Destroys leftover objects by tag on every frame and rewrites the cannon timers in the same pass,
 * so whatever appears late is caught on the next frame.
 */
#include "levels/round_sweep.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb {

namespace {

// The top of what carries `o` (a mountain's terrain belongs to its mountain).
GameObject& top_of(GameObject& o) {
  GameObject* at = &o;
  while (GameObject* p = at->transform().parent()) at = p;
  return *at;
}

}  // namespace

void RoundSweep::on_frame() {
  World& w = world();
  // These tags are filtered by position: a piece at x = -27 goes, one at -27.5 stays.
  for (const char* tag : {tags::kTablacorte, tags::kColumnas, tags::kColumnasmetal})
    for (GameObject* o : w.find_all_with_tag(tag))
      if (o->transform().position().x >= kEnemySideFrom) w.destroy(*o);
  for (const char* tag : {tags::kCastilloenemigo, tags::kCanonenemigoinsta, tags::kTnT})
    for (GameObject* o : w.find_all_with_tag(tag)) w.destroy(*o);
  // The tag may sit on a child, so the removal starts from the topmost parent.
  for (GameObject* o : w.find_all_with_tag(tags::kMontanaobstaculo)) w.destroy(top_of(*o));
  // Set again on each frame, so the timer cannot move far from 10 while this component lives.
  for (GameObject* o : w.find_all_with_tag(tags::kCanon1))
    if (auto* panel = o->get<manejarcanomesconcanvaspropio>()) panel->timercanon1 = 10;
}

}  // namespace kb
