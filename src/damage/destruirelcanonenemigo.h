#pragma once
// An enemy cannon's damage component, on the object of its body (tagged "canon2"). For now it
// carries only what the turn cycle needs: the battle controller tells it that the enemy turn
// has come, and it answers once. The aiming and firing come with the enemy's cannons; until
// then a told cannon cannot fire and answers at once, as any cannon that cannot shoot must.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class manejarCanvasprincipalprimero;

class Destruirelcanonenemigo : public Component {
 public:
  Ref<manejarCanvasprincipalprimero> manejarcanvas;  // the battle controller ("canvasbueno")
  Ref<GameObject> objetocanvasprincipal;

  // The enemy turn has come: fire once, or answer that the shot will not come.
  void mandardisparo23();
  // The pending turn shot is cancelled (the field is being cleared between rounds).
  void paradedispapordesgast();
  // Whether the turn cycle should tell this weapon and wait for its answer. Missile launchers,
  // which share this component, fire on their own timing and are never told.
  bool takes_turns() const { return true; }
  // Whether it was told and has not answered yet.
  bool owes_answer() const { return owes_answer_; }

  // A weapon removed while it owes an answer still answers, so the turn goes on.
  void on_destroy() override;

 private:
  void answer_turn();
  bool owes_answer_ = false;
};

}  // namespace kb
