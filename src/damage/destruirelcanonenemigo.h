#pragma once
// An enemy cannon's damage component, on the object of its body (tagged "canon2"); the enemy's
// missile launcher carries it too. Shots of either side, stones and flying pieces lower its hit
// points; at 0 it is broken: collider off, the launcher object (the part that aims and fires)
// switched off, the broken look. It repairs itself after a random delay when the enemy castle
// has the gold, and pays for it. In a turn battle it is told when the enemy turn comes and then
// repairs and fires, or answers at once that its shot will not come: every told cannon answers
// exactly once, so the turn always returns to the player.
#include <cstdint>
#include <string>
#include <vector>

#include "damage/weapon_damage.h"

namespace kb {

class SpriteRenderer;
class cabar;
class manejarCanvasprincipalprimero;
class manejarmisildemovimientoautom;
class nuevoinstanciador;

class Destruirelcanonenemigo : public WeaponDamage {
 public:
  static constexpr std::int32_t kRepairGold = 50;  // the castle gold a self-repair asks for
  static constexpr std::int32_t kRepairPrice = 100;

  Ref<GameObject> batallaturno;
  bool seguroesbatallaturno = false;
  Ref<nuevoinstanciador> instancadorene;                    // the aim on the launcher object
  Ref<manejarCanvasprincipalprimero> manejarcanvas;         // the battle controller
  Ref<GameObject> objetocanvasprincipal;                    // its object ("canvasbueno")
  std::vector<Ref<GameObject>> canonesenemigosturno;        // objects tagged "canon2"
  std::int32_t porcrepararcanon = 55;                       // chance to repair at a turn
  Ref<manejarmisildemovimientoautom> manejarmisil;          // an enemy missile launcher's control
  bool segumisil = false;
  std::int32_t maporcentareparaportiem = 40;  // self-repair delay: up to but excluding this
  std::int32_t menporcentareparaportiem = 19;  // and from this, whole seconds
  bool pagado = false;  // the next repair is paid
  bool rotur = false;   // broken, no repair scheduled yet
  bool rotur1 = false;  // broken, not yet repaired
  float currenthitpointsgto = kHitPoints;
  bool segurocastill = true;  // the enemy castle's controller is not known yet
  Ref<GameObject> castillomio;
  Ref<cabar> rot;  // holds the enemy's battle gold
  Ref<GameObject> instanciadorenemigoquitarponerlo;  // the launcher object
  Ref<GameObject> tober;                             // the object whose renderer draws the body
  Ref<SpriteRenderer> este;
  std::string canonroto, canonbueno;  // broken and intact look
  Ref<GameObject> objetosenaldedestruircanon;  // warning sign, hidden at set-up

  void Killingy();
  void reponer();
  // The enemy turn has come: repair and fire, fire, or answer that the shot will not come.
  void mandardisparo23();
  // The turn's pending shot is cancelled (the field is being cleared between rounds).
  void paradedispapordesgast();
  // Whether the turn cycle asks this weapon at the enemy turn: an enemy missile launcher, which
  // shares this component, fires on its own timing and is never asked.
  bool takes_turns() const;
  // Whether it was told this turn and its answer has not come yet.
  bool owes_answer() const;

  // --- set-up and timed calls
  void actualizarbatallaturno();
  void actualizarnumeroliga() { league_check(); }
  void actualizardeentradaorobatallah();
  void actualizarlocalizadocastillo();
  void actualizarcanonesturno();

  void on_start() override;
  void on_frame() override;
  void on_collision_begin(const Collision& c) override;

  KB_METHODS(Destruirelcanonenemigo, {"Killingy", &Destruirelcanonenemigo::Killingy},
             {"reponer", &Destruirelcanonenemigo::reponer},
             {"mandardisparo23", &Destruirelcanonenemigo::mandardisparo23},
             {"paradedispapordesgast", &Destruirelcanonenemigo::paradedispapordesgast},
             {"actualizarbatallaturno", &Destruirelcanonenemigo::actualizarbatallaturno},
             {"actualizarnumeroliga", &Destruirelcanonenemigo::actualizarnumeroliga},
             {"actualizardeentradaorobatallah",
              &Destruirelcanonenemigo::actualizardeentradaorobatallah},
             {"actualizarlocalizadocastillo",
              &Destruirelcanonenemigo::actualizarlocalizadocastillo},
             {"actualizarcanonesturno", &Destruirelcanonenemigo::actualizarcanonesturno})

 protected:
  float& hit_points() override { return currenthitpointsgto; }

 private:
  // Tells the battle controller that this cannon's shot will not come.
  void answer_turn();
  // Repairs if the draw says so and fires this turn; false when it stays broken.
  void fire_this_turn();
};

}  // namespace kb
