#pragma once
// A missile-defence station. When an object tagged "Respawn" (an enemy missile) enters its
// detection area it launches an interceptor missile upwards, at most one in flight and launches
// at least 3 s apart, and from 1.5 s after the launch steers it every frame towards where the
// tracked object is then (the newest one to enter). If the tracked object is gone while the
// interceptor still flies, the interceptor destroys itself 3 s later.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Collider;
class movermisilbuscaautomatica;

class radardemisil : public Component {
 public:
  static constexpr float kCoolDown = 3.0f;
  static constexpr double kSteerAfter = 1.5;

  std::string bola1misil;    // the interceptor missile
  Ref<GameObject> lanzador;  // where it is launched from (the station itself when unset)
  float timer = 3.0f;
  Vec2 ikk{};
  Ref<GameObject> sombra;   // the tracked object
  Ref<GameObject> sombra2;  // the interceptor in flight
  Ref<movermisilbuscaautomatica> crear;
  // What it has done this battle (the battle report's defence counts): enemy missiles that
  // entered its area, interceptors launched and enemy missiles they took down.
  int detected = 0, launches = 0, intercepts = 0;

  void mandar();

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

  KB_METHODS(radardemisil, {"mandar", &radardemisil::mandar})
};

}  // namespace kb
