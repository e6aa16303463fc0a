#pragma once
// A projectile loaded into a slingshot: it waits in the cradle (kinematic, on a trigger, held by
// its spring to the anchor) until a finger presses near it; it then follows the finger, at most
// `maxStretch` from the anchor, with the two bands stretched to it and a creak once the pull
// passes `maxtension`. Let go, the spring pulls it back through the cradle; the moment it has
// passed the anchor (the spring starts to slow it) it is let go for good at the speed it had:
// spring gone, collider solid, free of the slingshot. It can be grabbed once; let go in the
// cradle (a tap on the slingshot), it waits there for the next grab.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kb {

class AudioSource;
class CircleCollider;
class LineRenderer;
class PinchZoom;
class Rigidbody;
class SpringJoint;
class instanciadordtirachinas;

class lanzartirachinas : public Component {
 public:
  static constexpr float kGrabReach = 5.0f;  // how near the press must be, in x and in y
  // Let go nearer the cradle than this, it goes back to the cradle and can be grabbed again.
  static constexpr float kTapReach = 0.6f;

  Ref<AudioSource> esteaudio;
  std::string tensar = "band_creak", soltar = "band_snap";
  float tiempodedestruirse = 0.5f;
  Ref<GameObject> referenciaparades;  // goes at the release
  Ref<GameObject> instanciadortirachinos;
  Ref<instanciadordtirachinas> tirachino;
  bool seguroconectarinstanciador = true;
  bool segurosonidotensar = false;
  float maxtension = 4.0f;
  float sqrmaxtension = 16.0f;
  float maxStretch = 9.0f;
  float maxStretchSqr = 81.0f;
  Ref<LineRenderer> catapultLineFront, catapultLineBack;
  Ref<CircleCollider> circle;
  Ref<SpringJoint> spring;
  bool clickedOn = false;
  Ref<GameObject> catapult;  // the anchor
  Vec2 prevVelocity{};
  float circleRadius = 0;
  bool verle = true;   // not held
  bool verle2 = true;  // a grab is still possible
  Vec2 mouseWorldPoint2{};
  Ref<PinchZoom> pink;
  bool segurocamara = true;

  // Released for good (free of the slingshot).
  bool free() const { return released_; }

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_collision_begin(const Collision& c) override;

 private:
  void look_around();
  void dragging();
  void refresh_bands();
  Vec2 anchor() const;
  Rigidbody* body() const;
  bool released_ = false;
};

}  // namespace kb
