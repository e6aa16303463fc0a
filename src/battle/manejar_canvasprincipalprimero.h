#pragma once
// The battle's referee and head-up display, on the object tagged "canvasbueno": it learns the
// battle kind from the builders' markers, keeps and shows the gold earned in this battle, runs
// the turn cycle of turn battles (the player's turn, then every enemy cannon fires once, then the
// player again) with the camera's travel between the castles, pauses and leaves the battle, and
// ends it once in victory or defeat: payments, statistics, stars, the slow-down behind the end
// panel, the advert schedule and the video offer, play again.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class Camera;
class ControladorMenu;
class DatosSobreJuego;
class Destruirelcanonenemigo;
class Image;
class PinchZoom;
class Text;
class cabarnuetro;
class controladorinterticiales;
class controlvideorewardedenbatalla;
class creadordebatallasniveldedesgaste;
class instacciadordemontanas;
class manejarcanomesconcanvaspropio;

class manejarCanvasprincipalprimero : public Component {
 public:
  // Where the camera travels at the start of each turn, and the size it travels to.
  static constexpr Vec2 kPlayerSide{-15.0f, 15.31f};
  static constexpr Vec2 kEnemySide{27.0f, 15.31f};
  static constexpr float kTravelSize = 36.0f;
  static constexpr float kTravelSeconds = 2.0f;
  static constexpr int kEnemySlots = 8;
  static constexpr int kPlayerSlots = 6;

  // --- sound: the source on this object (clicks and the end jingles), and the jingles
  Ref<AudioSource> esteaudio, audiomio;
  std::string victoriaa = "victory", derrota = "defeat";

  // --- the enemy castle's pieces (counted by the builders and the pieces) and the stars
  std::int32_t porcentajetotal = 0;
  std::int32_t porcentajedestruidos = 0;
  std::int32_t estees = 0;

  // --- play-again buttons of the victory panel, the defeat panel and the pause menu
  Ref<GameObject> botonvolverajugar, botonvolverajugarperder, botonvolverjugapausa;

  // --- the state of the battle
  bool hemosganadogt = false, hemosperdidoogt = false;
  bool primeroenganarlapartida = false;  // the battle is running
  bool segurocanvasdelmenu = true;       // pausing is allowed
  bool segupartidaligas = false;         // league battle
  bool segurobatallatiempo = false;      // time battle
  bool segubataindividual = false;       // individual battle
  bool segurrpausamisil = false;         // league 4 or 5: the other pause menu
  bool seguroesbatallaturno = false;     // turn battle

  // --- pause menus (league 4 and 5, every other battle) and the loading panel
  Ref<GameObject> pausamisil, menupausa, canloading;

  // --- advert controllers: templates spawned at creation, and the controllers found later
  std::string objetocreadorinterticiales, objetocreadordevideoreward;
  Ref<controladorinterticiales> scripintert;
  Ref<GameObject> objetopubli;
  Ref<controlvideorewardedenbatalla> controlrewar;
  Ref<GameObject> objetocontrolreward;

  // --- the turn cycle: banners, the end-of-turn button, the cannons of both sides
  Ref<GameObject> canvasturnos;
  Ref<Text> temiturno, eneturno;
  Ref<GameObject> canvasbotonturnos;
  std::vector<Ref<GameObject>> canonesenemigosturno;
  Ref<Destruirelcanonenemigo> scripdestruircanon0, scripdestruircanon1, scripdestruircanon2,
      scripdestruircanon3, scripdestruircanon4, scripdestruircanon5, scripdestruircanon6,
      scripdestruircanon7;
  std::int32_t contadorcanonenemigo = 0;  // answers still to come in this enemy turn
  // At most this many enemy cannons fire in one enemy turn, in rotation (0: all of them). The
  // individual battle's builder gives it per difficulty.
  std::int32_t enemy_cannons_per_turn = 0;
  std::vector<Ref<GameObject>> canonesmiosturno;
  Ref<manejarcanomesconcanvaspropio> scripdestruirmicanon0, scripdestruirmicanon1,
      scripdestruirmicanon2, scripdestruirmicanon3, scripdestruirmicanon4, scripdestruirmicanon5;
  Ref<Camera> micamera;
  Ref<PinchZoom> mipink;
  bool moveramia = false, moverene = false;  // the camera travels to the player's / enemy's side
  float timeturno = 0.0f;                    // seconds of travel left

  // --- gold: earned in this battle, and the store's
  std::int32_t oroakibatalla = 0;
  Ref<Text> textoorobatalla;
  Ref<cabarnuetro> rotcanon;
  Ref<GameObject> castilcanon;
  std::int32_t oroakigeneral = 0;
  Ref<Text> textooro;
  Ref<GameObject> objetodatosdeljuego;
  Ref<DatosSobreJuego> datossobrejuego;
  Ref<GameObject> menuuu;
  Ref<ControladorMenu> scriptmenuuu;
  std::vector<Ref<GameObject>> coleccion, coleccionapuntadores;

  // --- the end
  bool seguroquitartodoscanvas = false;  // weapon panels and aim markers hidden every frame
  bool segurotiempoganarperder = false;  // the end slow-down runs
  float tiempo = 4.0f;                   // game seconds at 0.8 before the deep slow-down
  std::int32_t oroakibatallapremio = 0;  // what the video would add
  std::int32_t premioperder = 0;         // consolation gold of a defeat
  Ref<GameObject> ganamos, perdi, perdinivel;
  Ref<Text> recompensagane, ganarganar, ganarperder;
  Ref<Text> recompensaperdi, perderganar, perderperder;
  Ref<GameObject> recompensatimecombat;
  Ref<Text> recompensatime;
  Ref<GameObject> botonniveles, botonsinniveles;
  Ref<Image> imagenororea;
  Ref<Text> texororewar;
  Ref<GameObject> botonnivelesperder;
  Ref<Image> imagenororeaperder;
  Ref<Text> texororewarperder;
  // The stars of a won league level, shown on the victory panel (sprites for earned and not).
  Ref<GameObject> stars_row;
  std::array<Ref<Image>, 3> star_images;
  Ref<Text> stars_text;  // the same count in words ("2 of 3 stars")
  std::string star_sprite = "icon_star", star_empty_sprite = "icon_star_empty";

  // The battle kind's builders, when the scene has them.
  Ref<instacciadordemontanas> time_builder;
  Ref<creadordebatallasniveldedesgaste> league_builder;

  // --- called by the battle's components and buttons
  void restardisparosenemigos();
  void botonpasarturnomio();
  void desgasteturnoinicio();
  void parardieneturnos();
  void parardispamioturnos();
  void actualizarorobatalla();
  void actualizaroro();
  void pausa();
  void restart();
  void salir();
  void irniveles();
  void hemosganado();
  void hemosperdido();
  void saberporcentajedestruc();
  void volverajugar();
  void ponervideoreward();
  // The "no, thanks" button of the video offer on the victory panel: the offer goes away.
  void rechazarvideoreward();

  // --- timed calls
  void actualizarbatallaturno();
  void actualizapublicidad();
  void hacermiturno();
  void ponerbotonturno();
  void Quitatextmitu();
  void Quitatextturnene();
  void acab();
  void ponerpublicidadya();

  void on_create() override;
  void on_start() override;
  void on_frame() override;

  // The league of a league battle (1..5), or 0.
  int league() const;
  // The cannons the turn cycle asks at the enemy turn, and the panels it gives the turn to.
  Destruirelcanonenemigo* enemy_slot(int k) const;
  manejarcanomesconcanvaspropio* player_slot(int k) const;

  KB_METHODS(manejarCanvasprincipalprimero,
             {"restardisparosenemigos", &manejarCanvasprincipalprimero::restardisparosenemigos},
             {"botonpasarturnomio", &manejarCanvasprincipalprimero::botonpasarturnomio},
             {"desgasteturnoinicio", &manejarCanvasprincipalprimero::desgasteturnoinicio},
             {"parardieneturnos", &manejarCanvasprincipalprimero::parardieneturnos},
             {"parardispamioturnos", &manejarCanvasprincipalprimero::parardispamioturnos},
             {"actualizarorobatalla", &manejarCanvasprincipalprimero::actualizarorobatalla},
             {"actualizaroro", &manejarCanvasprincipalprimero::actualizaroro},
             {"pausa", &manejarCanvasprincipalprimero::pausa},
             {"restart", &manejarCanvasprincipalprimero::restart},
             {"salir", &manejarCanvasprincipalprimero::salir},
             {"irniveles", &manejarCanvasprincipalprimero::irniveles},
             {"hemosganado", &manejarCanvasprincipalprimero::hemosganado},
             {"hemosperdido", &manejarCanvasprincipalprimero::hemosperdido},
             {"saberporcentajedestruc", &manejarCanvasprincipalprimero::saberporcentajedestruc},
             {"volverajugar", &manejarCanvasprincipalprimero::volverajugar},
             {"ponervideoreward", &manejarCanvasprincipalprimero::ponervideoreward},
             {"rechazarvideoreward", &manejarCanvasprincipalprimero::rechazarvideoreward},
             {"actualizarbatallaturno", &manejarCanvasprincipalprimero::actualizarbatallaturno},
             {"actualizapublicidad", &manejarCanvasprincipalprimero::actualizapublicidad},
             {"hacermiturno", &manejarCanvasprincipalprimero::hacermiturno},
             {"ponerbotonturno", &manejarCanvasprincipalprimero::ponerbotonturno},
             {"Quitatextmitu", &manejarCanvasprincipalprimero::Quitatextmitu},
             {"Quitatextturnene", &manejarCanvasprincipalprimero::Quitatextturnene},
             {"acab", &manejarCanvasprincipalprimero::acab},
             {"ponerpublicidadya", &manejarCanvasprincipalprimero::ponerpublicidadya})

 private:
  Ref<Destruirelcanonenemigo>& enemy_ref(int k);
  Ref<manejarcanomesconcanvaspropio>& player_ref(int k);
  void click();
  void bind_cannons();
  void bind_player_cannons();
  void hide_weapon_panels();
  void hide_pause_menus();
  void show_play_again(bool shown);
  void end_of_battle_frame();
  void leave_slow_down();
  void take_cannons_out_of_action();
  void play_jingle(const std::string& clip);
  void save();
  void video_offer(bool won);
  void show_stars();
  int turn_rotation_ = 0;  // the first enemy cannon of the next limited turn
};

}  // namespace kb
