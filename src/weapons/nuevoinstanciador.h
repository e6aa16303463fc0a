#pragma once
// An enemy cannon's aim and fire, on its launcher (the object at the muzzle, a child of the
// barrel, from which shots leave along its +x with a negative power). It brackets one of the
// player's soldiers: it follows its own shot to where it comes down, measures the miss along x and
// moves its power in proportion, with coarser steps for larger misses. A start-up preset gives the
// first power and angle from the cannon's place on the field (flat, or steep over a mountain); a
// patience countdown makes it give up a correction run, take a fresh angle and soldier and, as
// patience runs low, turn to its special shot. The difficulty (big shots, reload) comes from the
// battle's builder or level manager. In real time it fires on its reload; in a turn battle once
// per enemy turn, when its damage component says so, and it answers the battle controller for
// every turn it was asked for.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kb {

class AngulodelCanonenemigo;
class AudioSource;
class Rigidbody;
class batalladedesgasteenniveless;
class creadordebatallasniveldedesgaste;
class gameManegerCrearbatalla;
class gamemagerdenivele;
class manejarCanvasprincipalprimero;

class nuevoinstanciador : public Component {
 public:
  // The presets switch at these launcher positions along x.
  static constexpr float kFarX = 70.0f, kFarthestX = 95.0f;
  static constexpr float kForceFactor = 6.0f;  // the push is the power times this, for one step
  static constexpr float kPassAfterShot = 7.0f;
  static constexpr float kFirstAim = 2.0f, kFirstPass = 6.0f;
  static constexpr float kShortLimit = -1500.0f;  // short shots stop adding power below this
  static constexpr float kMountainX = 6.0f;       // a mountain in front of the enemy
  static constexpr float kOwnGround = 5.0f;       // a shot this near the launcher hit home

  // --- set in the template
  std::string projectile1, projectile2, projectile3, projectile4;  // the four shot kinds
  std::string particulashumo;                                      // muzzle smoke
  Ref<GameObject> angulocanon;                                     // the barrel
  Ref<AngulodelCanonenemigo> scripangulo;
  Ref<AudioSource> miaudio;  // played with every shot

  // --- aim and timing
  float power = 0.0f;
  float timer = 0.0f;          // real-time reload countdown
  float valorTimer6 = 15.0f;   // reload time
  float timercontador = 0.0f;  // patience countdown
  float tiempoapuntando = 135.0f;
  bool grande = false;          // patience ran out: the next pass starts afresh
  float contadoraorro = 0.0f;   // turn battles: cool-down since the last shot
  bool segurturno1dispar = false;  // this turn's shot is allowed (the damage component)
  bool estadestruidocanon = false;  // the cannon is destroyed (the damage component)
  bool seguroesbatallaturno = false;
  bool seguredisparoalternatibo = false;  // real-time firing armed by the first aim
  std::int32_t porcentajedificultadentre0y100 = 0;  // chance of a big shot, percent
  bool segurdificultad = false;
  bool haymontana = false;
  bool bomba1 = true, bomba2 = false, bomba3 = false, bomba4 = false;  // the next shot's kind

  // --- what it follows
  Ref<Rigidbody> posicionbo1;  // the last shot
  Vec2 bk{};                   // where the last shot came down (the origin before the first)
  std::vector<Ref<GameObject>> soldados;
  std::int32_t longitus = 0;
  Ref<GameObject> posicionsoldadoam;  // the target soldier
  float ma = 0.0f;                    // this pass's roll, 0..99
  float magnitud2 = 0.0f;             // launcher to the last impact, along x
  Ref<manejarCanvasprincipalprimero> manejarcanvas;
  Ref<gamemagerdenivele> refecabar;
  Ref<batalladedesgasteenniveless> refecabarnivel;
  Ref<gameManegerCrearbatalla> batallaindividual;
  Ref<creadordebatallasniveldedesgaste> scridesgasteepisodios;

  // Shots this launcher has fired (the battle command's summary).
  std::int32_t shots_fired = 0;

  // Fires now (the reload countdown, or the turn's timed call).
  void CrearBolas();
  // Schedules this turn's shot when it is allowed.
  void turnodisparo();
  // Forgets this turn's pending shot without answering (the field is being cleared).
  void cancel_turn_shot();
  // Turns it was asked for whose answer has not gone yet.
  int answers_owed() const { return answers_owed_; }

  // --- the aim's steps
  void actualizar3();  // target choice
  void ahora();
  void ahoramonta();
  void manejerposicion();
  void medirnuevo();
  void tiempodeapuntarcanones();
  void actualizadificultad();
  void actuadificultadepisodios();
  // Selects one shot kind (1..4); the others are cleared.
  void select_kind(int kind);
  int selected_kind() const;

  // --- timed calls
  void actualizardeentradaorobatallah();
  void actualizarmont();
  void veresto();
  void crearAnguloyPower();

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;
  void on_destroy() override;

  KB_METHODS(nuevoinstanciador, {"CrearBolas", &nuevoinstanciador::CrearBolas},
             {"turnodisparo", &nuevoinstanciador::turnodisparo},
             {"actualizar3", &nuevoinstanciador::actualizar3},
             {"actualizardeentradaorobatallah", &nuevoinstanciador::actualizardeentradaorobatallah},
             {"actualizarmont", &nuevoinstanciador::actualizarmont},
             {"veresto", &nuevoinstanciador::veresto},
             {"crearAnguloyPower", &nuevoinstanciador::crearAnguloyPower})

 private:
  void fire(const std::string& kind);
  void answer_turn();
  void first_aim(bool mountain);
  void choose_kind();
  // Turns asked for (turnodisparo scheduled a shot) and not answered yet.
  int answers_owed_ = 0;
};

}  // namespace kb
