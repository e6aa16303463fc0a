#pragma once
// The barrel of an enemy cannon (or of the enemy laser). Its launcher is a child that turns with
// it and fires along the barrel's own +x with a negative power, so the barrel's art points along
// its local -x: a rotation of -10 degrees aims up and to the left, 10 degrees above the horizon.
// Each operation draws an angle from its own range and turns the barrel there.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class AngulodelCanonenemigo : public Component {
 public:
  // The ranges, in degrees (both ends can be drawn).
  static constexpr float kCalcular[2] = {-15.0f, -7.0f};  // flat shot
  static constexpr float kCalcula1[2] = {-63.0f, -30.0f};
  static constexpr float kSumarangl1[2] = {-68.0f, -40.0f};
  static constexpr float kSumarangl12[2] = {-72.0f, -50.0f};
  static constexpr float kSumarangnuevo[2] = {-75.0f, -65.0f};
  static constexpr float kSumaranglaser[2] = {-66.0f, -60.0f};

  // How far towards a drawn angle the barrel turns at once; above 1 counts as 1.
  float rot = 4.0f;

  void calcular();
  void calcula1();
  void sumarangl1();
  void sumarangl12();
  void sumarangnuevo();
  void sumaranglaser();
  // Points the barrel's muzzle end at a world point (the enemy laser): the barrel's -x towards a
  // point on its left, its +x towards a point on its right.
  void gtulaser(Vec2 point);

  // Turns towards `degrees` by the fraction `rot` along the shorter way round.
  void turn_to(float degrees);

  KB_METHODS(AngulodelCanonenemigo, {"calcular", &AngulodelCanonenemigo::calcular},
             {"calcula1", &AngulodelCanonenemigo::calcula1},
             {"sumarangl1", &AngulodelCanonenemigo::sumarangl1},
             {"sumarangl12", &AngulodelCanonenemigo::sumarangl12},
             {"sumarangnuevo", &AngulodelCanonenemigo::sumarangnuevo},
             {"sumaranglaser", &AngulodelCanonenemigo::sumaranglaser})

 private:
  void draw(const float (&range)[2]);
};

}  // namespace kb
