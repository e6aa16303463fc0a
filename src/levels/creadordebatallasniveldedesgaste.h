#pragma once
// The league battle's builder, on the object tagged "objetodesgaste". It places the landscape,
// the player's castle and one enemy castle after another: each enemy castle is a round, and when
// one falls (its controller calls crearlimpiador) a round cleaner clears the field and the next
// castle comes, until the level's rounds are used up. It sets the league's reload times (the
// weapons of both sides read them), shows the round count and banner, and in the laser and
// missile leagues may run a battle clock whose end loses the battle.
//
// Templates are named by the scene (a field left empty places nothing); the positions are scene
// objects. Castles take their position object's position and rotation; the landscape, the
// mountains and the secondary castle its position and the builder's own rotation.
#include <cstdint>
#include <string>
#include <vector>

#include "data/castle_number_receiver.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class DatosSobreJuego;
class Text;
class cabar;
class manejarCanvasprincipalprimero;

// How a league moves its reload times: fixed steps by the levels the player has opened (the laser
// league) and rows of random amounts (the missile league). The league tables hand them over.
struct LeagueProgress {
  struct Amount {
    std::string field;  // one of the builder's reload or duration fields
    float value = 0;    // added (steps) or the low end of the drawn amount (rows)
    float high = 0;     // rows: the high end
    bool set = false;   // steps: the field becomes the value instead
  };
  struct Step {
    int level = 0;  // applies when this level of the league is open
    std::vector<Amount> amounts;
  };
  std::vector<Step> steps;
  std::vector<std::vector<Amount>> rows;  // each amount drawn whole from [value, high], subtracted
};

class creadordebatallasniveldedesgaste : public Component, public CastleNumberReceiver {
 public:
  // Adjusted reloads and beam times never fall below these: a reload of 0 or less would fire
  // every step.
  static constexpr std::int32_t kShortestWholeReload = 1;
  static constexpr float kShortestTime = 0.5f;

  std::int32_t numeroestaligaes = 1;                 // 1..3 cannon leagues, 4 laser, 5 missile
  std::int32_t numero1 = 1;                          // the player's castle, 1..8
  std::int32_t numeroderepetici = 0;                 // rounds still to come
  std::int32_t numerocuenta = 0, numerocuenta1 = 0;  // round shown in the corner, in the banner
  // Reload times (whole seconds for the cannons) and the enemy laser's beam time.
  std::int32_t tiemporecargaponer = 12;    // enemy cannons
  std::int32_t tiempomirecargaponer = 14;  // the player's cannons
  float porcentiemrecargamisil = 40.0f;    // enemy missile launchers
  float porcentiemrecargamimisil = 20.0f;  // the player's missile launchers
  float porcentiemrecargalaser = 17.0f;    // enemy lasers
  float porcentiemduralaser = 4.0f;        // enemy laser beam
  // Percent chances (a draw of 0..99 at most this) of a centre mountain, a back mountain and a
  // secondary enemy castle in each round.
  std::int32_t porcentajedemontanasmedio = 50, porcentajedemontanasatras = 50,
               porcentajeenemigosecundario = 30;
  // The battle clock.
  std::int32_t tiempobatallatiempo = 0;  // budget in seconds
  std::int32_t minutoverte = 0;
  float tiempobatallatiempover = 3.0f;
  bool segurobatallatiempo = false;
  // Enemy pieces counted for the clock and for the battle controller.
  std::int32_t todosladrillos = 0, todoscolumnas = 0, todosmetal = 0;
  std::int32_t todosladrillos11 = 0, todoscolumnas22 = 0, todosmetal33 = 0;
  bool seguroesbatallaturno = false;
  bool se = false;  // the first round's terrain is made
  Ref<cabar> rot;   // the current enemy castle's controller
  Ref<manejarCanvasprincipalprimero> manejarcanvas;
  Ref<DatosSobreJuego> datossobrejuego;

  // The league's interface.
  Ref<Text> textofijo, textocuenta;  // total rounds, current round
  Ref<GameObject> canvasroundcentro;
  Ref<Text> roundcentrotexto;
  Ref<GameObject> canvastiempobatalla;
  Ref<Text> tiempodurabatallasegundos, tiempodurabatallaminutos;

  std::string limpiadorparacrear;              // the round cleaner
  std::string canvasprinci;                    // the battle interface
  std::vector<std::string> paisajes;           // paisaje1 .. paisaje6
  std::vector<std::string> montanascentro;     // montanacentro1 .. montanacentro10
  std::vector<std::string> montanasatras;      // montanaatras1 .. montanaatras10
  std::vector<std::string> castillos;          // Castillo1 .. Castillo8
  std::vector<std::string> castillosenemigos;  // castilloEnemigo1 .. castilloEnemigo25
  std::vector<std::string> castillossimples;   // castilloEnemigosimple1 .. 25
  Ref<GameObject> posicionfondo, posicionincicialmontana, posicionincicialmontanaatras, miposicion,
      posicionEnemigo1facil, posicionEnemigo2facil;

  LeagueProgress progreso;  // the league's reload steps and random rows

  void on_create() override;
  void on_start() override;
  void on_frame() override;

  // The enemy castle has fallen and rounds remain: clear the field and build the next round.
  void crearlimpiador();
  void llamarcastillo118(int numero);
  void receive_castle_number(std::int32_t number) override { llamarcastillo118(number); }

  // --- timed calls
  void actualizarbatallaturno();
  void Creacastillo();
  void Creacastilloenemigofacil();
  void instamciadorcanvas();
  void actualizardeentradaorobatallah();
  void actualizarlocalizadocastillo();
  void contadordecosas();
  void creadormontanas();
  void limpiuar();
  void actualizarronud();
  void ponercanvasroundcentro();
  void quitarcanvasroundcentro();
  void caltiemp();

  // The league's reload steps and random rows, applied to the fields above (at creation).
  void apply_league_progress(const DatosSobreJuego& store);
  // Splits the clock budget into minutes of 59 s and seconds (after the 3 starting seconds).
  void minutera();
  // The clock has been sized ("caltiemp" ran): only then can it run out.
  bool clock_sized() const { return clock_sized_; }
  const Ref<GameObject>& cleaner() const { return cleaner_; }

  KB_METHODS(creadordebatallasniveldedesgaste,
             {"crearlimpiador", &creadordebatallasniveldedesgaste::crearlimpiador},
             {"actualizarbatallaturno", &creadordebatallasniveldedesgaste::actualizarbatallaturno},
             {"Creacastillo", &creadordebatallasniveldedesgaste::Creacastillo},
             {"Creacastilloenemigofacil",
              &creadordebatallasniveldedesgaste::Creacastilloenemigofacil},
             {"instamciadorcanvas", &creadordebatallasniveldedesgaste::instamciadorcanvas},
             {"actualizardeentradaorobatallah",
              &creadordebatallasniveldedesgaste::actualizardeentradaorobatallah},
             {"actualizarlocalizadocastillo",
              &creadordebatallasniveldedesgaste::actualizarlocalizadocastillo},
             {"contadordecosas", &creadordebatallasniveldedesgaste::contadordecosas},
             {"creadormontanas", &creadordebatallasniveldedesgaste::creadormontanas},
             {"limpiuar", &creadordebatallasniveldedesgaste::limpiuar},
             {"actualizarronud", &creadordebatallasniveldedesgaste::actualizarronud},
             {"ponercanvasroundcentro", &creadordebatallasniveldedesgaste::ponercanvasroundcentro},
             {"quitarcanvasroundcentro",
              &creadordebatallasniveldedesgaste::quitarcanvasroundcentro},
             {"caltiemp", &creadordebatallasniveldedesgaste::caltiemp})

 private:
  void primerinstanciadordetodo();
  void show_round_numbers();
  void show_clock();
  // Counts the enemy's planks, columns and metal columns (x >= -22).
  void count_pieces(std::int32_t& planks, std::int32_t& columns, std::int32_t& metal) const;
  void floor_times();
  // Spawns one template drawn from `pool` (bounds-checked) at a position.
  void place_one_of(const std::vector<std::string>& pool, const Ref<GameObject>& at);
  void place_at_pose(const std::string& name, const Ref<GameObject>& at);
  void place_at_position(const std::string& name, const Ref<GameObject>& at);
  void remove_cleaner();

  Ref<GameObject> cleaner_;
  bool clock_sized_ = false;
};

}  // namespace kb
