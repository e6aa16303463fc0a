#pragma once
// The blast family: a circular trigger area, a child of its bomb, that handles what enters it by
// tag while it is armed (castle pieces, weapons, soldiers) and at any time (TNT barrels). A push
// is a force for one step of (target position - blast centre) x factor, not normalised, given
// only to bodies that can move at that moment. The six members differ in their values (the blast
// table) and in how they are armed; each names its own armed flag.
#include "platform/core/component.h"
#include "projectiles/blast_rules.h"

namespace kb {

class CircleCollider;
class GameObject;

class BlastArea : public Component {
 public:
  BlastRules rules;
  bool armed = false;
  float contadorexplosion = 0;  // age of the blast: seconds armed
  float timer = -1;             // what is left of its life (blasts with a life only)

  // Sets the circle's radius and arms it.
  void arm(float radius);
  CircleCollider* area() const;
  // Whether it handles entries now (a blast with a life stops when it runs out).
  bool acting() const { return rules.life < 0 || timer >= 0; }

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

 protected:
  // Whether the age grows while unarmed too (the chain's small blasts age from creation).
  virtual bool ages_always() const { return false; }

 private:
  void strike_piece(GameObject& o, const BlastPieceRule& rule);
  void strike_soldier(GameObject& o, bool player);
  void push(GameObject& o, float factor);
};

}  // namespace kb
