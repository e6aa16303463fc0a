/*
 * Lets the player drag a projectile back from its anchor and shoot it. on_frame takes it through
 * its states: a press near it starts the hold, dragging moves it, and letting go either puts it
 * back or hands it to the spring. After a shot, the first drop in speed ends the spring's work and
 * frees the projectile. verle is false during a hold, verle2 turns false at a grab and comes back
 * only after a tap, and prevVelocity carries the speed from one frame to the next.
 */
#include "weapons/lanzartirachinas.h"

#include "damage/destrir.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/spring_joint.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"
#include "scenery/pinch_zoom.h"
#include "weapons/instanciadordtirachinas.h"

namespace kb {

using L = lanzartirachinas;

namespace {
constexpr float kReleaseVolume = 0.6f;
}

// The anchor is the body at the other end of the spring, so it has to be found while the spring
// still exists.
void L::on_create() {
  segurocamara = seguroconectarinstanciador = verle = verle2 = true;
  spring = game_object().get<SpringJoint>();
  if (auto* s = spring.get())
    if (auto* anchor_body = s->connected_body.get()) catapult = &anchor_body->game_object();
}

void L::on_start() {
  esteaudio = game_object().get<AudioSource>();
  circle = game_object().get<CircleCollider>();
  for (const auto& band : {catapultLineFront, catapultLineBack})
    if (auto* l = band.get()) l->set_position(0, l->transform().position());
  if (auto* c = circle.get()) circleRadius = c->radius;
  // The limits are compared as squares, which are worked out only here; a later change to
  // maxStretch or maxtension would not move the thresholds.
  maxStretchSqr = maxStretch * maxStretch;
  sqrmaxtension = maxtension * maxtension;
  refresh_bands();
  look_around();
}

// Without an anchor object this gives the projectile's own position, so the distance on letting go
// is zero and counts as a tap.
Vec2 L::anchor() const {
  const GameObject* a = catapult.get();
  return a ? a->transform().position() : transform().position();
}

Rigidbody* L::body() const {
  return game_object().get<Rigidbody>();
}

// Repeated each frame until the slingshot and the camera exist, whichever order they appear in.
// Each search ends once its object is found, even if that object lacks the component wanted.
void L::look_around() {
  if (seguroconectarinstanciador) {
    instanciadortirachinos = world().find_with_tag(tags::kInstanciadordetirachinas1);
    if (auto* o = instanciadortirachinos.get()) {
      tirachino = o->get<instanciadordtirachinas>();
      seguroconectarinstanciador = false;
    }
  }
  if (segurocamara) {
    if (Camera* cam = world().system<RenderSystem>().main_camera()) {
      pink = cam->game_object().get<PinchZoom>();
      segurocamara = false;
    }
  }
}

void L::on_frame() {
  look_around();
  auto& input = world().system<InputSystem>();
  Camera* cam = world().system<RenderSystem>().main_camera();
  // A press on an interface control is the control's, never a grab.
  if (input.pointer_down() && verle2 && cam &&
      !world().system<UiSystem>().over_ui(input.pointer_position())) {
    mouseWorldPoint2 = cam->screen_to_world(input.pointer_position());
    const Vec2 d = mouseWorldPoint2 - transform().position();
    if (std::abs(d.x) < kGrabReach && std::abs(d.y) < kGrabReach) {
      if (auto* p = pink.get()) p->seguromoverca = false;
      verle = false;
      // The spring is off during the hold so that it does not pull against the finger.
      if (auto* s = spring.get()) s->enabled = false;
      verle2 = false;
      clickedOn = true;
    }
  }
  // Letting go 0.5 from the anchor gives 0.25, under the limit of 0.36, and is a tap; 0.7 gives
  // 0.49 and is a shot. A tap leaves the spring off and the body as it was, so the projectile
  // rests there until the next grab.
  if (!verle && input.pointer_up() &&
      (transform().position() - anchor()).length_squared() < kTapReach * kTapReach) {
    // Let go where it was taken: a tap (on the slingshot, for its panel), not a shot.
    transform().set_position(anchor());
    verle = verle2 = true;
    clickedOn = false;
    if (auto* p = pink.get()) p->seguromoverca = true;
  } else if (!verle && input.pointer_up()) {
    if (auto* s = spring.get()) s->enabled = true;
    if (auto* rb = body()) rb->set_kinematic(false);
    verle = true;
    clickedOn = false;
    // The wait for the next projectile starts when the finger lifts, not when this one leaves the
    // spring.
    if (auto* t = tirachino.get()) t->volverainstam();
    if (auto* p = pink.get()) p->seguromoverca = true;
  }
  if (clickedOn) dragging();
  // Once the spring is gone the bands go too, and the return keeps the release below from running
  // again.
  if (!spring) {
    for (const auto& band : {catapultLineFront, catapultLineBack})
      if (auto* l = band.get()) world().destroy(l->game_object());
    return;
  }
  Rigidbody* rb = body();
  const Vec2 v = rb ? rb->velocity() : Vec2{};
  // If the speed reads 18, 20, then 19, the drop shows on the third frame and the projectile
  // leaves at 20, before the spring can take more from it.
  if (rb && !rb->is_kinematic() && prevVelocity.length_squared() > v.length_squared()) {
    // Past the anchor: the spring has begun to hold it back. It goes at the speed it had.
    if (auto* a = esteaudio.get()) a->play_one_shot(soltar, kReleaseVolume);
    if (auto* s = spring.get()) world().destroy(*s);
    rb->set_velocity(prevVelocity);
    if (auto* c = circle.get()) c->is_trigger = false;
    transform().set_parent(nullptr);
    if (auto* walls = referenciaparades.get()) world().destroy(*walls);
    // Its flight's time limit starts now.
    if (auto* limit = game_object().get<Destrir>()) limit->enabled = true;
    released_ = true;
  }
  // Read again from the body rather than taken from v, since the release above may just have
  // changed the velocity.
  if (!clickedOn) prevVelocity = rb ? rb->velocity() : Vec2{};
  refresh_bands();
}

void L::dragging() {
  Camera* cam = world().system<RenderSystem>().main_camera();
  if (!cam) return;
  const Vec2 from = anchor();
  Vec2 point = cam->screen_to_world(world().system<InputSystem>().pointer_position());
  const Vec2 v = point - from;
  const float pull = v.length_squared();
  // The flag gives one creak per crossing: with the default limit of 4, a pull to 5 sounds once,
  // and easing back to 4 or less arms it again.
  if (pull > sqrmaxtension && !segurosonidotensar) {
    if (auto* a = esteaudio.get()) a->play_one_shot(tensar, 1.0f);
    segurosonidotensar = true;
  }
  if (pull <= sqrmaxtension && segurosonidotensar) segurosonidotensar = false;
  // Keeps the direction and cuts the length: with the default limit, a finger 12 away holds the
  // projectile at 9.
  if (pull > maxStretchSqr) point = from + v.normalized() * maxStretch;
  transform().set_position(point);
}

void L::refresh_bands() {
  auto* front = catapultLineFront.get();
  if (!front) return;
  const Vec2 d = transform().position() - front->transform().position();
  // The bands reach past the centre to the far side of the projectile. With the band at (0, 0),
  // the projectile at (-3, -4) and a radius of 0.5, the length grows from 5 to 5.5 and the point
  // is (-3.3, -4.4).
  const Vec2 hold = front->transform().position() + d.normalized() * (d.length() + circleRadius);
  for (const auto& band : {catapultLineFront, catapultLineBack})
    if (auto* l = band.get()) l->set_position(1, hold);
}

// A touch while the walls still stand removes them too, but after a delay, whereas the release
// removes them without one.
void L::on_collision_begin(const Collision&) {
  if (auto* walls = referenciaparades.get()) world().destroy(*walls, tiempodedestruirse);
}

}  // namespace kb
