#pragma once
// The game data store: everything that outlives a scene (gold, castles, ammunition, statistics,
// league progress, refill timers) and the choices a menu hands to the battle it loads. It lives
// on the boot scene's object named "Gamemanager", tagged "GameController", which survives every
// scene load. Other components read and write its fields directly and call Guardar() after a
// change that must last.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/safe_array.h"
#include "platform/core/component.h"

namespace kb {

struct Datosaguardar;
class SaveFile;

class DatosSobreJuego : public Component {
 public:
  // --- gold and castles
  std::int32_t oro = 0;
  std::int32_t numerocastillo = 1;       // selected cannon castle, 1..8
  std::int32_t numerocastillolaser = 1;  // selected laser castle, 1..4
  std::int32_t numerocastillomisil = 1;  // selected missile castle, 1..4
  // Cannon castles 2..8 (castle 1 is always owned).
  bool gcomprado2 = false, gcomprado3 = false, gcomprado4 = false, gcomprado5 = false,
       gcomprado6 = false, gcomprado7 = false, gcomprado8 = false;
  // Laser castles 1..4.
  bool gcomprado9 = true, gcomprado10 = false, gcomprado11 = false, gcomprado12 = false;
  // Missile castles 1..4.
  bool gcomprado13 = true, gcomprado14 = false, gcomprado15 = false, gcomprado16 = false;
  // Reserved ownership flags.
  bool gcomprado17 = false, gcomprado18 = false, gcomprado19 = false, gcomprado20 = false,
       gcomprado21 = false, gcomprado22 = false, gcomprado23 = false, gcomprado24 = false,
       gcomprado25 = false;

  // --- ammunition counts
  std::int32_t bombagranded = 0;
  std::int32_t bombatiempod = 0;
  std::int32_t bombatripled = 0;
  std::int32_t bombaquintuple = 0;
  std::int32_t bombacombo = 0;
  std::int32_t bombademolition = 0;
  std::int32_t bombapenetrante = 0;
  std::int32_t bombanuclear = 0;
  std::int32_t misilautomatic = 0;
  std::int32_t misilmanual = 0;
  // Reserved counts.
  std::int32_t bombacongeladora = 0, bombafuego = 0, bombaterremoto = 0, bombamultiple = 0,
               bombaracimo = 0, bombatraca = 0, bombarebote = 0, bombanucleartriple = 0;

  // --- statistics: battles won and lost
  std::int32_t partidasganadas = 0, partidaperdida = 0;              // individual battles
  std::int32_t niveltiempoparganas = 0, niveltiempoparperdidas = 0;  // time battles
  std::int32_t facilnivelganar = 0, facilnivelperder = 0;            // league 1
  std::int32_t medionivelganar = 0, medionivelperder = 0;            // league 2
  std::int32_t dificilnivelganar = 0, dificilnivelperder = 0;        // league 3
  std::int32_t lasernganar = 0, lasernperder = 0;                    // league 4
  std::int32_t misilnganar = 0, misilnperder = 0;                    // league 5
  std::int32_t batallashechas = 0;  // battles ended since the app started (not saved)

  // --- league progress: open levels and stars of leagues 1..5 (and reserved ones)
  LevelFlags recorrer, recorrer2, recorrer3, recorrer4, recorrer5;
  LevelStars puntos1, puntos2, puntos3, puntos4, puntos5;
  LevelFlags recorrer6, recorrer7, recorrer8, recorrer9;
  LevelStars puntos6, puntos7, puntos8, puntos9;
  SafeArray<bool, 80> recorrerpremio;
  SafeArray<bool, 100> recorrerpremionuevo;
  // Horizontal position of each level node on the league map (not saved).
  SafeArray<float, 84> posiciocamaraliga1;

  // --- handed from a menu to the battle it loads (not saved)
  std::int32_t numeroligaestoy = 0;  // 0 main menu, 1..5 the league map the player came from
  std::int32_t numernivelyw = 0;
  std::int32_t numerosiguientenivel = 0;
  std::int32_t numerorepetirounds = 0;
  std::int32_t esbatallacontiempoes = 0;
  // The league (1..5) of the level numernivelyw was picked in; 0 before any pick. A league
  // battle reached without a pick on its own map (the direct league buttons) must not rate or
  // open a level from a pick made on another league's map: see level_pick_is_for().
  std::int32_t picked_level_league = 0;
  bool level_pick_is_for(int liga) const {
    return liga >= 1 && liga <= 5 && picked_level_league == liga;
  }

  // --- refill timers (dates as local date-time text; nullopt: never set)
  std::int32_t numerobatallatiempo = 2;
  std::optional<std::string> fecharecompen;
  bool empiezaretoss = false;
  std::int32_t numerosumistrs = 3;
  std::optional<std::string> fechasuministros;
  bool empiezasuminstros = false;
  std::int32_t numerovideosr = 3;
  std::optional<std::string> fechasumireward;
  bool empiezasumireward = false;
  std::optional<std::string> fechasuministrosnuevos;  // reserved
  bool empiezasuminstrosnuevos = false;               // reserved
  std::int32_t numerosumistrsnuevos = 0;              // reserved

  // --- reserved level data
  std::int32_t nivelnum1 = 1, nivelnum2 = 2, nivelnum3 = 3, nivelnum4 = 4, nivelnum5 = 5,
               nivelnum6 = 6, nivelnum7 = 7, nivelnum8 = 8, nivelnum9 = 9, nivelnum10 = 10,
               nivelnum11 = 11, nivelnum12 = 12;
  bool desbloquera2 = false, desbloquera3 = false, desbloquera4 = false, desbloquera5 = false,
       desbloquera6 = false, desbloquera7 = false, desbloquera8 = false, desbloquera9 = false,
       desbloquera10 = false, desbloquera11 = false, desbloquera12 = false;
  std::int32_t utillizarnivel = 0;

  // --- what the player must be told about the save (not saved)
  // Set when the save cannot be read, opened or written, or another copy of the game holds the
  // data folder. The main menu shows them, one at a time, through take_save_notice().
  struct SaveNotice {
    enum class Kind {
      Damaged,         // path: where the unreadable file was kept
      Unopenable,      // path: the file that cannot be opened, left where it is; saving is off
      AlreadyRunning,  // path: the data folder another copy of the game uses; saving is off
      NotSaved,        // path: the save file; the game keeps trying
    };
    Kind kind = Kind::Damaged;
    std::string path;
    std::string reason;
    bool restored_from_backup = false;  // Damaged: the progress came back from the backup
  };
  const std::vector<SaveNotice>& save_notices() const { return save_notices_; }
  // The oldest notice not yet shown, once: the call returns it and forgets it.
  std::optional<SaveNotice> take_save_notice();
  // Saving is off for this run: the save cannot be opened, or another copy of the game owns the
  // data folder.
  bool saving_blocked() const;

  // --- persistence
  void Guardar();
  void Cargar();
  // The record Guardar writes, and taking one in as Cargar does, normalised as a load normalises
  // it (tests and tools use these).
  Datosaguardar to_record() const;
  void apply_record(Datosaguardar& record);
  void apply_fresh_start();
  const std::string& ruta_de_archivo() const { return rutadearchivo; }

  // --- castles
  void ponercomprarcastillo1();
  void comprarcastillo2();
  void comprarcastillo3();
  void comprarcastillo4();
  void comprarcastillo5();
  void comprarcastillo6();
  void comprarcastillo7();
  void comprarcastillo8();
  void comprarcastillo9();
  void comprarcastillo10();
  void comprarcastillo11();
  void comprarcastillo12();
  void comprarcastillo13();
  void comprarcastillo14();
  void comprarcastillo15();
  void comprarcastillo16();

  // --- levels
  // Also records the league of the pick (picked_level_league).
  void seleccionarnivelahora(int numero, int numero2, int liga);
  void subirnivel();
  void subirnivel2();
  void subirnivel3();
  void subirnivel4();
  void subirnivel5();

  // --- hand-over of the selected castle to the battle builders of the scene
  void actualizar();
  void actualizar137();
  void actualizar1378();
  void actualizarelnivel();

  DatosSobreJuego();
  ~DatosSobreJuego() override;
  void on_create() override;
  void on_start() override;
  // Tries a failed save again: at the next frame, then once a second while it keeps failing.
  void on_frame() override;

  KB_METHODS(DatosSobreJuego, {"Guardar", &DatosSobreJuego::Guardar},
             {"Cargar", &DatosSobreJuego::Cargar},
             {"ponercomprarcastillo1", &DatosSobreJuego::ponercomprarcastillo1},
             {"comprarcastillo2", &DatosSobreJuego::comprarcastillo2},
             {"comprarcastillo3", &DatosSobreJuego::comprarcastillo3},
             {"comprarcastillo4", &DatosSobreJuego::comprarcastillo4},
             {"comprarcastillo5", &DatosSobreJuego::comprarcastillo5},
             {"comprarcastillo6", &DatosSobreJuego::comprarcastillo6},
             {"comprarcastillo7", &DatosSobreJuego::comprarcastillo7},
             {"comprarcastillo8", &DatosSobreJuego::comprarcastillo8},
             {"comprarcastillo9", &DatosSobreJuego::comprarcastillo9},
             {"comprarcastillo10", &DatosSobreJuego::comprarcastillo10},
             {"comprarcastillo11", &DatosSobreJuego::comprarcastillo11},
             {"comprarcastillo12", &DatosSobreJuego::comprarcastillo12},
             {"comprarcastillo13", &DatosSobreJuego::comprarcastillo13},
             {"comprarcastillo14", &DatosSobreJuego::comprarcastillo14},
             {"comprarcastillo15", &DatosSobreJuego::comprarcastillo15},
             {"comprarcastillo16", &DatosSobreJuego::comprarcastillo16},
             {"subirnivel", &DatosSobreJuego::subirnivel},
             {"subirnivel2", &DatosSobreJuego::subirnivel2},
             {"subirnivel3", &DatosSobreJuego::subirnivel3},
             {"subirnivel4", &DatosSobreJuego::subirnivel4},
             {"subirnivel5", &DatosSobreJuego::subirnivel5},
             {"actualizar", &DatosSobreJuego::actualizar},
             {"actualizar137", &DatosSobreJuego::actualizar137},
             {"actualizar1378", &DatosSobreJuego::actualizar1378},
             {"actualizarelnivel", &DatosSobreJuego::actualizarelnivel})

  // Where the game's store lives in a scene: the object named "Gamemanager" (menus and shops)
  // or the first object tagged "GameController" (battle components).
  static DatosSobreJuego* find_by_name(const World& world);
  static DatosSobreJuego* find_by_tag(const World& world);

 private:
  void comprar(bool& owned, std::int32_t price, std::int32_t& selection, std::int32_t value);
  void abrir_nivel(LevelFlags& league);

  void tell(SaveNotice notice);

  std::string rutadearchivo;
  std::unique_ptr<SaveFile> save_file_;
  std::vector<SaveNotice> save_notices_;
  bool save_error_logged_ = false;
  bool save_pending_ = false;  // the last save failed and is to be tried again
  int retry_in_frames_ = 0;
  bool removed_as_second_ = false;
};

}  // namespace kb
