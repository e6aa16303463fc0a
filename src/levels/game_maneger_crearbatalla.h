#pragma once
// The individual battle's builder, on the object tagged "individibata". When the scene starts it
// picks the landscape (three families, five landscapes); the difficulty chooser's buttons then
// place the player's castle (their own, or a random one of a set) and the enemy side: a random
// enemy castle of the chosen difficulty, perhaps a solid mountain between the castles, and the
// wind with that difficulty's intervals. The battle interface follows the player's castle by 1 s.
//
// Templates are named by the scene (a field left empty places nothing); the positions are scene
// objects. Castles and the wind take their position object's position and rotation, landscapes
// and mountains its position and the builder's own rotation.
#include <cstdint>
#include <string>
#include <vector>

#include "data/castle_number_receiver.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class DatosSobreJuego;

class gameManegerCrearbatalla : public Component, public CastleNumberReceiver {
 public:
  std::int32_t numero1 = 1;  // the player's own castle, 1..8 (from the store's numerocastillo)
  std::int32_t porcentbombasindividual = 0;  // bomb percentage of the enemy cannons
  // The enemy cannons' reload in seconds, set with the enemy side (0: each keeps its own).
  float enemy_reload_seconds = 0.0f;
  // In a turn battle, how many enemy cannons fire in one enemy turn (0: all; the battle
  // controller reads it).
  std::int32_t enemy_cannons_per_turn = 0;
  // Shortest and longest interval between wind changes, in seconds (the wind reads them).
  float ellimitemenotiemaire = 25.0f;
  float ellimitemayortiemaire = 89.0f;
  bool espaisaje1 = false, espaisaje2 = false, espaisaje3 = false;  // the landscape's family
  Ref<AudioSource> audiomio;  // played when the enemy castle is placed
  Ref<DatosSobreJuego> datossobrejuego;
  Ref<GameObject> canvaselegirdificulktad;  // the difficulty chooser
  std::string canvasprinci;                 // the battle interface

  // The player's castles: 1..8 their own by number, 1..10 the easy random set.
  std::string Castillo1, Castillo2, Castillo3, Castillo4, Castillo5, Castillo6, Castillo7,
      Castillo8, Castillo9, Castillo10;
  std::string Castillomedio1, Castillomedio2, Castillomedio3, Castillomedio4, Castillomedio5,
      Castillomedio6, Castillomedio7, Castillomedio8, Castillomedio9, Castillomedio10;
  std::string Castillodificil1, Castillodificil2, Castillodificil3, Castillodificil4,
      Castillodificil5, Castillodificil6, Castillodificil7, Castillodificil8, Castillodificil9,
      Castillodificil10;
  // Enemy castles: 1..10 easy, 11..20 medium, 21..40 hard.
  std::string castilloEnemigo1, castilloEnemigo2, castilloEnemigo3, castilloEnemigo4,
      castilloEnemigo5, castilloEnemigo6, castilloEnemigo7, castilloEnemigo8, castilloEnemigo9,
      castilloEnemigo10, castilloEnemigo11, castilloEnemigo12, castilloEnemigo13, castilloEnemigo14,
      castilloEnemigo15, castilloEnemigo16, castilloEnemigo17, castilloEnemigo18, castilloEnemigo19,
      castilloEnemigo20, castilloEnemigo21, castilloEnemigo22, castilloEnemigo23, castilloEnemigo24,
      castilloEnemigo25, castilloEnemigo26, castilloEnemigo27, castilloEnemigo28, castilloEnemigo29,
      castilloEnemigo30, castilloEnemigo31, castilloEnemigo32, castilloEnemigo33, castilloEnemigo34,
      castilloEnemigo35, castilloEnemigo36, castilloEnemigo37, castilloEnemigo38, castilloEnemigo39,
      castilloEnemigo40;
  // Landscapes: family 1 (mountains, village), family 2 (hills, sea), family 3 (desert).
  std::string paisaje1montanas, paisajepobles, paisaje2montes, paisajemar, paisaje3desierto;
  // Solid mountains, two per family.
  std::string montanasinhueco1paisa1, montanasinhueco2paisa1, montesinhueco1paisa2,
      montesinhueco2paisa2, desmontanasinhueco1paisa3, desmontanasinhueco2paisa3;
  std::string objectcreaaire;  // the wind area

  Ref<GameObject> miposicion, posicionEnemigo1facil, posicionincicialmontanacentro, posicionfondo,
      posiciondeaire;

  // What each difficulty's button places (scene values; the content sets them from tuning).
  enum class Set { PlayerEasy, PlayerMedium, PlayerHard, EnemyEasy, EnemyMedium, EnemyHard };
  struct EnemySide {
    int bombs_low, bombs_high;
    int mountain_up_to;  // a mountain when a draw from 1 to 99 is at most this
    Set castles;
    int shortest_low, shortest_high, longest_low, longest_high;
    float reload = 0.0f;   // the enemy cannons' reload (0: their own)
    int turn_cannons = 0;  // enemy cannons firing in one turn (0: all)
  };
  EnemySide easy_enemy{35, 69, 60, Set::EnemyEasy, 25, 34, 75, 89};
  EnemySide medium_enemy{55, 79, 70, Set::EnemyMedium, 25, 31, 52, 89};
  EnemySide hard_enemy{70, 89, 79, Set::EnemyHard, 25, 29, 45, 84};

  void on_create() override;
  void on_start() override;

  // The chooser's operations.
  void ponerlo();  // the player's own castle, number numero1
  void Creacastillomiofacil();
  void Creacastillomiomedio();
  void Creacastillomiodificil();
  void Creacastilloenemigofacil();
  void Creacastilloenemigomedio();
  void Creacastilloenemigodificil();
  void llamarcastillo1(int numero);
  void creaireya();           // places the wind area (the last step of placing the enemy side)
  void instamciadorcanvas();  // spawns the battle interface (timed, 1 s after the castle)

  // The store hands the selected castle over through this.
  void receive_castle_number(std::int32_t number) override { llamarcastillo1(number); }

  // The templates of a set, in order (the player's sets: 10; the enemy's: easy 10, medium 10,
  // hard 20). Tests and the content check read them.
  std::vector<std::string*> set(Set which);
  // The landscapes by family (1..3) and the solid mountains of each family.
  std::vector<std::string*> landscapes(int family);
  std::vector<std::string*> mountains(int family);

  KB_METHODS(gameManegerCrearbatalla, {"ponerlo", &gameManegerCrearbatalla::ponerlo},
             {"Creacastillomiofacil", &gameManegerCrearbatalla::Creacastillomiofacil},
             {"Creacastillomiomedio", &gameManegerCrearbatalla::Creacastillomiomedio},
             {"Creacastillomiodificil", &gameManegerCrearbatalla::Creacastillomiodificil},
             {"Creacastilloenemigofacil", &gameManegerCrearbatalla::Creacastilloenemigofacil},
             {"Creacastilloenemigomedio", &gameManegerCrearbatalla::Creacastilloenemigomedio},
             {"Creacastilloenemigodificil", &gameManegerCrearbatalla::Creacastilloenemigodificil},
             {"instamciadorcanvas", &gameManegerCrearbatalla::instamciadorcanvas},
             {"creaireya", &gameManegerCrearbatalla::creaireya})

 private:
  void place_player(const std::string& castle);
  void place_enemy_side(const EnemySide& side);
  // Spawns a castle or the wind at the pose of `at`, a landscape or mountain at its position
  // with the builder's rotation. Empty names and missing positions place nothing.
  void place_at_pose(const std::string& name, const Ref<GameObject>& at);
  void place_at_position(const std::string& name, const Ref<GameObject>& at);
};

}  // namespace kb
