/*
 * Tunes the point effector on its own object from the tag of what enters. The latest entrant with
 * a listed tag decides the force, replacing the setting of the one before.
 */
#include "projectiles/explosion_bomba_efecto.h"

#include "damage/quitarvida_objetos.h"
#include "data/vocabulary.h"
#include "platform/physics/collider.h"
#include "platform/physics/point_effector.h"

namespace kb {

void ExplosionBombaEfecto::on_trigger_enter(Collider& other) {
  if (other.destroyed() || other.game_object().destroyed()) return;
  GameObject& o = other.game_object();
  // Replaced before the tag lookup, so an entrant without this component leaves it null, even if
  // its tag is not listed.
  quitarvida2 = o.get<QuitarvidaObjetos>();
  auto it = settings.find(o.tag());
  if (it == settings.end()) return;
  if (auto* effector = game_object().get<PointEffector>()) {
    effector->force_magnitude = it->second.force;
    effector->force_variation = it->second.variation;
  }
  if (o.compare_tag(tags::kTablacorte))
    if (auto* plank = quitarvida2.get()) plank->currenthitpointstablacorte -= it->second.damage;
}

}  // namespace kb
