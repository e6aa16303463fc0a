#pragma once
// The time battle's builder, on the object tagged "CAAN". The moment it is created it uses up a
// time-battle ticket, draws the player's castle (one of sixteen), builds the whole field (a
// landscape of three families; a monument or an ordinary enemy castle; the player's castle as an
// ordinary castle with a mountain in front, or as its slingshot variant) and sizes the battle
// clock from the enemy's planks, columns and metal columns. The clock then runs down every frame
// and loses the battle when it is empty.
//
// Templates are named by the scene (a field left empty places nothing); positions are scene
// objects. Castles take their position object's pose, landscapes and mountains its position and
// the builder's own rotation.
#include <cstdint>
#include <string>
#include <vector>

#include "data/castle_number_receiver.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class DatosSobreJuego;
class Random;
class Text;
class manejarCanvasprincipalprimero;

class instacciadordemontanas : public Component, public CastleNumberReceiver {
 public:
  static constexpr float kEnemySideFrom =
      -22.0f;                               // pieces counted for the clock stand here or right
  static constexpr int kClockSplits = 5;    // at most five minutes come out of the budget
  static constexpr int kBudgetMinute = 59;  // a minute of the budget is 59 s
  static constexpr float kStartSeconds = 4.0f;

  std::int32_t numero11 = 1;  // the player's castle, 1..16
  bool seguridad = true;      // the player's castle has not been placed yet
  std::int32_t minutoverte = 0;
  float tiempobatallatiempover = kStartSeconds;  // seconds left in the current minute
  float tiempoduracionbatalla = 0;               // the budget before it is split
  bool segurobatallatiempo = true;               // the clock runs
  std::int32_t todosladrillos = 0, todoscolumnas = 0, todosmetal = 0;
  Ref<Text> tiempodurabatallasegundos, tiempodurabatallaminutos;
  Ref<DatosSobreJuego> datossobrejuego;
  Ref<manejarCanvasprincipalprimero> manejarcanvas;
  std::string objectcanvasprincipal;

  // Landscapes: family 1 (mountains, village), family 2 (hills, bay), family 3 (desert).
  std::string paisaje1montanas, paisajepueblo, paisaje2montes, paisajebahia, paisaje3desierto;
  // Solid mountains, two per family, and hollow-top mountains, three per family.
  std::string montanasinhueco1paisa1, montanasinhueco2paisa1, montesinhueco1paisa2,
      montesinhueco2paisa2, desmontanasinhueco1paisa3, desmontanasinhueco2paisa3;
  std::string montanahuecoarriba1paisa1, montanahuecoarriba2paisa1, montanahuecoarriba3paisa1,
      monteshuecoarriba1paisa2, monteshuecoarriba2paisa2, monteshuecoarriba3paisa2,
      desmontanahuecoarriba1paisa3, desmontanahuecoarriba2paisa3, desmontanahuecoarriba3paisa3;
  // The player's castles and their slingshot variants, 1..16.
  std::vector<std::string> Castillo = std::vector<std::string>(16);
  std::vector<std::string> Castillotira = std::vector<std::string>(16);
  // Ordinary enemy castles 1..10; monument castles 1..30, of which the draw uses the first 15.
  std::vector<std::string> castilloEnemigo = std::vector<std::string>(10);
  std::vector<std::string> monumentoe = std::vector<std::string>(30);

  Ref<GameObject> posicionfondo, posicionincicialmontanacentro, posicionmontanamasatrasde,
      miposicion, miposiciontira, posicionEnemigo1facil, posicionmonumento;

  void on_create() override;
  void on_start() override;
  void on_frame() override;

  void llamarcastillo11(int numero);
  void receive_castle_number(std::int32_t number) override { llamarcastillo11(number); }

  void elegirpaisaje();  // builds the field
  void caltiemp();       // sizes the clock
  // --- timed calls
  void actualizardeentradaorobatallah();  // finds the battle controller (2 s)
  void instamciadorcanvas();              // spawns the battle interface (1.8 s)

  // The seconds one count adds to the budget, drawn from its band (planks, columns, metal).
  static int plank_seconds(int count, Random& random);
  static int column_seconds(int count, Random& random);
  static int metal_seconds(int count, Random& random);
  // Splits a budget into whole minutes of 59 s (at most five) and adds what is left below 59 to
  // the seconds counter; a remainder of 59 or more is dropped.
  static void minutera(float budget, std::int32_t& minutes, float& seconds);

  // The landscapes by family (1..3), the solid and the hollow-top mountains of each family.
  std::vector<std::string*> landscapes(int family);
  std::vector<std::string*> solid_mountains(int family);
  std::vector<std::string*> hollow_mountains(int family);

  KB_METHODS(instacciadordemontanas,
             {"actualizardeentradaorobatallah",
              &instacciadordemontanas::actualizardeentradaorobatallah},
             {"instamciadorcanvas", &instacciadordemontanas::instamciadorcanvas},
             {"elegirpaisaje", &instacciadordemontanas::elegirpaisaje},
             {"caltiemp", &instacciadordemontanas::caltiemp})

 private:
  int family_ = 0;
  void place_solid_mountain(Random& random);
  void place_after_ordinary_enemy(Random& random);
  void show_clock(bool minutes);
  void place_at_pose(const std::string& name, const Ref<GameObject>& at);
  void place_at_position(const std::string& name, const Ref<GameObject>& at);
};

}  // namespace kb
