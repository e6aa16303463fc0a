#pragma once
// The interceptor missile of a missile-defence station: it flies up from the station and turns
// only when the station feeds it a point (where its target is now). It explodes on planks,
// player weapons and the ground, and when it meets an object tagged "Respawn" (an enemy
// missile) it takes that object with it. Told to, it destroys itself 3 s later.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Collider;
class radardemisil;

class movermisilbuscaautomatica : public Component {
 public:
  static constexpr float kTurn = 2.0f;
  static constexpr double kSelfDestruct = 3.0;

  float altura = 2, gy = 0, altura2 = 0;
  bool segurodemovimiento = true, segurodebomba = true;
  Vec2 diff{}, positioni{};
  float target = 0;
  float timer = 5, timer2 = 0;
  std::string explosiontierrramisil2, ondmisil2;
  Ref<radardemisil> estacion;  // the station that launched it (it counts what it takes)

  void gtuhyt2(Vec2 jk);
  void autodestruccion();
  void ftr();

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

  KB_METHODS(movermisilbuscaautomatica, {"ftr", &movermisilbuscaautomatica::ftr},
             {"autodestruccion", &movermisilbuscaautomatica::autodestruccion})

 private:
  void explode(bool ground);
};

}  // namespace kb
