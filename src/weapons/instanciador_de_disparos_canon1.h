#pragma once
// The projectile launcher on the muzzle of each player cannon. It holds the selected ammunition
// kind; when the cannon's panel fires it spawns one projectile of that kind at the muzzle and
// pushes it out along the barrel with a force of the force slider's value x 7 (applied for one
// physics step, so the launch speed is F x 0.02 / mass), shows muzzle smoke, plays the shot,
// and for a counted kind takes one unit from the game data store and saves it. A counted kind
// that runs out falls back to the ordinary bomb, which is unlimited.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class DatosSobreJuego;

class InstanciadorDeDisparosCanon1 : public Component {
 public:
  static constexpr float kForceFactor = 7.0f;
  static constexpr int kKinds = 9;

  // Selection flags, one per kind: exactly one is set after start-up.
  bool bomba1 = false, bomba2 = false, bomba3 = false, bomba4 = false, bombaquintuple = false,
       bombacombo = false, bombademolition = false, bombapenetrante = false, bombanuclear = false;
  // Ready flags of the counted kinds: a kind fires only while its flag is set.
  bool tiempo2 = false, tiempo3 = false, tiempo4 = false, tiempoquintuple = false,
       tiempocombo = false, tiempodemolition = false, tiempopenetrante = false,
       tiemponuclear = false;
  // Counts of the counted kinds, copied from the store.
  std::int32_t numero1 = 0, numero2 = 0, numero4 = 0, numeroquintuple = 0, numerocombo = 0,
               numerodemolition = 0, numeropenetrante = 0, numeronuclear = 0;
  // The projectile template of each kind (from the ammunition table), and the muzzle smoke.
  std::string projectile1, projectile2, projectile3, projectile4, projectilequintuple,
      projectilecombo, projectiledemolition, projectilepenetrante, projectilenuclear;
  std::string particulashumo;
  Ref<AudioSource> miaudio;  // the muzzle's source; its clip is the shot
  Ref<GameObject> objetodelosdatos;
  Ref<DatosSobreJuego> scridatosjueg;

  // Shots launched so far, and the last one launched and its template (the battle's report and
  // the bot, which watches where its shots come down, read them).
  std::int32_t shots_fired = 0;
  Ref<GameObject> last_shot;
  std::string last_template;

  void CrearBolas(float valor);
  void ponbomba1();
  void ponbomba2();
  void ponbomba3();
  void ponbomba4();
  void ponbombaquintuple();
  void ponbombacombo();
  void ponbombademolition();
  void ponbombapenetrante();
  void ponbombanuclear();
  void actualizartiempobombas();
  void actualizadificultadmia();  // timed: the cached counts from the store

  void on_start() override;

  // The ammunition kinds in firing order and where the launcher and the store keep each one's
  // state. The ordinary bomb (first) has no count, cache or ready flag. The ammunition table in
  // assets/tuning/ammunition.json is checked against these names when it is read.
  struct Kind {
    std::string_view selection_flag, select_operation, count_field, cached_count, ready_flag,
        template_field;
    bool InstanciadorDeDisparosCanon1::*selected;
    bool InstanciadorDeDisparosCanon1::*ready;           // null for the ordinary bomb
    std::int32_t InstanciadorDeDisparosCanon1::*cached;  // null for the ordinary bomb
    std::int32_t DatosSobreJuego::*count;                // null for the ordinary bomb
    std::string InstanciadorDeDisparosCanon1::*projectile;
    void (InstanciadorDeDisparosCanon1::*select)();
  };
  static const std::array<Kind, kKinds>& kinds();
  // The kind whose selection flag is set (the first, if several are), or -1.
  int selected_kind() const;
  // The template field of that name (projectile1, ...), or nullptr.
  std::string* projectile_field(std::string_view name);
  // The store's units of kind k; the ordinary bomb has as many as it likes (-1).
  std::int32_t store_count(int k) const;

  KB_METHODS(InstanciadorDeDisparosCanon1, {"ponbomba1", &InstanciadorDeDisparosCanon1::ponbomba1},
             {"ponbomba2", &InstanciadorDeDisparosCanon1::ponbomba2},
             {"ponbomba3", &InstanciadorDeDisparosCanon1::ponbomba3},
             {"ponbomba4", &InstanciadorDeDisparosCanon1::ponbomba4},
             {"ponbombaquintuple", &InstanciadorDeDisparosCanon1::ponbombaquintuple},
             {"ponbombacombo", &InstanciadorDeDisparosCanon1::ponbombacombo},
             {"ponbombademolition", &InstanciadorDeDisparosCanon1::ponbombademolition},
             {"ponbombapenetrante", &InstanciadorDeDisparosCanon1::ponbombapenetrante},
             {"ponbombanuclear", &InstanciadorDeDisparosCanon1::ponbombanuclear},
             {"actualizartiempobombas", &InstanciadorDeDisparosCanon1::actualizartiempobombas},
             {"actualizadificultadmia", &InstanciadorDeDisparosCanon1::actualizadificultadmia})

 private:
  void select(int k);
  void fall_back(int k);
  bool launch(const std::string& template_name, float force);
};

}  // namespace kb
