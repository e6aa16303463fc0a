/*
 * Keeps the enemy's half of the field empty between league rounds. on_start learns which league is
 * fought and sets the object's own end; on_frame then repeats the whole sweep, so pieces that
 * cross the edge later go too.
 */
#include "levels/destructorparacresrdenuevo.h"

#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/core/world.h"
#include "weapons/controladorlanzadormisiles.h"
#include "weapons/instanciadordtirachinas.h"
#include "weapons/manejarcanomesconcanvaspropio.h"
#include "weapons/manejarlaserconcanvaspropio.h"

namespace kb {

// The league is read once, here. Without a builder the flag keeps its value, and a lifetime of
// zero or less leaves the removal to someone else.
void destructorparacresrdenuevo::on_start() {
  if (GameObject* o = world().find_with_tag(tags::kObjetodesgaste))
    if (auto* b = o->get<creadordebatallasniveldedesgaste>())
      segurbatalaser = b->numeroestaligaes == 4;
  if (lifetime > 0.0f) world().destroy(game_object(), lifetime);
}

void destructorparacresrdenuevo::on_frame() {
  World& w = world();
  // The edge decides what counts as the enemy's: a plank at x -20 is removed in the cannon leagues
  // but stays in the laser league, where it may belong to the player's castle.
  const float from = segurbatalaser ? kLaserLeagueEnemySideX : kEnemySideX;
  for (const char* tag : {tags::kTablacorte, tags::kColumnas, tags::kColumnasmetal})
    for (GameObject* o : w.find_all_with_tag(tag))
      if (o->transform().position().x >= from) w.destroy(*o);
  for (const char* tag : {tags::kCastilloenemigo, tags::kPlayer, tags::kMontanaobstaculo,
                          tags::kMimisill, tags::kCanonenemigoinsta, tags::kTnT})
    for (GameObject* o : w.find_all_with_tag(tag)) w.destroy(*o);
  // The player's cannons, slingshots, lasers and missile launchers wait (the launcher and laser
  // panels are the player's only, wherever their objects' tags put them).
  for (GameObject* o : w.find_all_with_tag(tags::kCanon1))
    if (auto* p = o->get<manejarcanomesconcanvaspropio>()) p->timercanon1 = kHeldReload;
  for (GameObject* o : w.find_all_with_tag(tags::kInstanciadordetirachinas1))
    if (auto* s = o->get<instanciadordtirachinas>()) s->timer = kHeldSlingshotReload;
  for (auto* l : w.find_components<manejarlaserconcanvaspropio>()) l->timerlaser1 = kHeldReload;
  for (auto* l : w.find_components<controladorlanzadormisiles>()) l->timer8 = kHeldReload;
}

}  // namespace kb
