#pragma once
// The path missile: the player's automatic missile and the enemy launcher's missile. Launched
// pointing up, it climbs without steering for 2 s, then turns towards the three path points that
// the path trigger handed it on the way up, then towards a point straight above its target at the
// height of the third, then dives towards the target at the fixed height -3 with a faster turn,
// and flies straight on from there until it meets something. Weapons set it off only after 3 s
// of flight, so it leaves its own launcher in peace.
#include "platform/core/math.h"
#include "projectiles/guided_missile.h"

namespace kb {

class Collider;
class Destruirelcanonenemigo;
class destruirellaserenemigo;

class misilmover12 : public GuidedMissile {
 public:
  static constexpr float kDiveHeight = -3.0f;
  static constexpr float kDiveTurn = 6.0f;
  static constexpr float kBlastRadius = 3.5f;
  static constexpr double kRemoveAfter = 2.0;

  float velocidadderotacion = 3.0f;
  bool posicione1 = false, posicione2 = false, posicione3 = false, posicione4 = false;
  bool objetive = false;
  Vec2 posici1{}, posici2{}, posici3{}, posici4{}, objetivo{};
  float huj = 4.0f, hujf = 2.0f;
  float maxstrechtsspg = 16.0f, maxstrechtsspgf = 4.0f;
  Ref<Destruirelcanonenemigo> destruelcaenemigo;
  Ref<destruirellaserenemigo> delaserenemig;

  void recibirtrayectoriami(Vec2 tra1, Vec2 tra2, Vec2 tra3, Vec2 blancofi);

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

 private:
  // Steers towards `point`; marks it reached within the squared radius.
  void stage(Vec2 point, bool& reached, float radius_sqr, float turn);
};

}  // namespace kb
