/*
 * Holds the steps of a laser beam as free functions that keep no state of their own; the caller
 * owns the ray, the timers and the parts, and calls them frame by frame. cast finds where the beam
 * ends, places the line and sparks there and returns the object to burn, which the caller can pass
 * to burn_piece or free_soldier. Most part pointers may be null, and that part is then skipped.
 */
#include "weapons/laser_beam.h"

#include "damage/quitarvida_objetos.h"
#include "damage/quitarvidabigahierro.h"
#include "damage/quitarvidacolumnas.h"
#include "damage/soldier.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace kb::laser_beam {

namespace {

// kDetectors is a layer index, so it is shifted into a bit before being taken out of the mask.
constexpr std::uint32_t kBeamLayers = kAllLayers & ~(1u << layers::kDetectors);

// A limb whose soldier no longer exists is returned as itself.
GameObject* burned_object(GameObject& hit) {
  if (auto* part = hit.get<SoldierPart>())
    if (auto* s = part->soldier.get()) return &s->game_object();
  return &hit;
}

}  // namespace

std::optional<RaycastHit> first_solid(World& world, const Ray& ray) {
  // Takes the first solid hit in the order raycast_all lists them and skips hits whose collider is
  // gone.
  for (RaycastHit& h :
       world.system<PhysicsWorld>().raycast_all(ray.origin, ray.direction, kLength, kBeamLayers))
    if (Collider* c = h.get(); c && !c->is_trigger) return h;
  return std::nullopt;
}

Cast cast(World& world, const Ray& ray, Vec2 muzzle, const Parts& parts) {
  Cast c;
  const auto hit = first_solid(world, ray);
  Collider* collider = hit ? hit->get() : nullptr;
  if (collider) {
    c.hit = true;
    c.distance = hit->distance;
    c.point = hit->point;
    c.object = Ref<GameObject>(burned_object(collider->game_object()));
    if (parts.line) parts.line->set_position(1, c.point);
    // The sparks are only moved here; switching them on is left to the caller, who knows whether
    // the thing hit should spark.
    if (parts.sparks) parts.sparks->transform().set_position(c.point);
    return c;
  }
  // Without a far-end marker the line keeps its previous end point.
  if (parts.line && parts.far_end)
    parts.line->set_position(1, parts.far_end->transform().position());
  if (parts.sparks) {
    parts.sparks->transform().set_position(muzzle);
    parts.sparks->set_active(false);
  }
  return c;
}

void bulbs(SpriteRenderer* lit, SpriteRenderer* unlit, bool firing) {
  if (lit) lit->enabled = firing;
  if (unlit) unlit->enabled = !firing;
}

void show_line(LineRenderer* line, Vec2 muzzle, bool shown) {
  if (!line) return;
  if (shown) line->set_position(0, muzzle);
  line->enabled = shown;
}

void sparks_on(GameObject* sparks) {
  if (sparks && !sparks->active_self()) sparks->set_active(true);
}

void sparks_off(GameObject* sparks) {
  if (sparks && sparks->active_self()) sparks->set_active(false);
}

void sound_firing(AudioSource* source, const std::string& crackle, float volume) {
  if (!source) return;
  source->loop = true;
  // A beam that resumes during the fade finds the source still playing, so the hum goes on and
  // only its volume is restored below.
  if (!source->is_playing() || source->volume <= 0.0f) source->play();
  if (!crackle.empty()) source->play_one_shot(crackle, kCrackleVolume);
  source->volume = volume;
}

void sound_off(AudioSource* source, float dt) {
  if (!source) return;
  source->loop = false;
  if (source->volume > 0.0f) {
    // The fade is a fixed 0.2 of volume per second, so its length depends on the start: a volume
    // of 1 takes 5 s, one of 0.06 about 0.3 s.
    source->volume -= dt / kFadeSeconds;
    if (source->volume <= 0.0f) {
      source->volume = 0.0f;
      source->stop();
    }
  }
}

// The tag alone decides the result: a piece with a matching tag gives true even if the component
// is absent and nothing is subtracted. Hit points are only lowered here, with no check for zero.
bool burn_piece(GameObject& o, float plank, float column, float metal, float dt) {
  const std::string& tag = o.tag();
  if (tag == tags::kTablacorte) {
    if (auto* b = o.get<QuitarvidaObjetos>()) b->currenthitpointstablacorte -= plank * dt;
    return true;
  }
  if (tag == tags::kColumnas) {
    if (auto* b = o.get<Quitarvidacolumnas>()) b->currenthitpoints -= column * dt;
    return true;
  }
  if (tag == tags::kColumnasmetal) {
    if (auto* b = o.get<quitarvidabigahierro>()) b->currenthitpointsmetales -= metal * dt;
    return true;
  }
  return false;
}

// Ends with the body movable whatever it was before; the order of the two calls matters, since the
// reverse would leave it kinematic.
void free_soldier(GameObject& o) {
  if (auto* rb = o.get<Rigidbody>()) {
    rb->set_kinematic(true);
    rb->set_kinematic(false);
  }
}

}  // namespace kb::laser_beam
