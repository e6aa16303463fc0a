#pragma once
// The enemy laser's damage component, on the object of its body (tagged "canon2"). Like the
// enemy cannon's, without the turns: at 0 hit points the laser is broken (collider off, beam
// stopped and its reload restarted, the launcher object off, bulbs, pillar and lens hidden, the
// broken look), and it repairs itself 20 to 89 s later when the enemy castle has 100 gold.
#include <cstdint>
#include <string>

#include "damage/weapon_damage.h"

namespace kb {

class SpriteRenderer;
class cabar;
class instanciadorlaserenemigo45;

class destruirellaserenemigo : public WeaponDamage {
 public:
  static constexpr std::int32_t kRepairGold = 100;
  static constexpr std::int32_t kRepairPrice = 100;
  static constexpr int kShortestRepair = 20, kLongestRepair = 90;  // seconds, the last excluded

  bool pagado = false;
  bool rotur = false;
  bool rotur1 = false;
  float currenthitpointsgto = kHitPoints;
  bool segurocastill = true;
  Ref<GameObject> castillomio;
  Ref<cabar> rot;
  Ref<GameObject> instanciadorenemigoquitarponerlo;  // the launcher object
  Ref<instanciadorlaserenemigo45> scriplaseenemigo;
  Ref<GameObject> tober;
  Ref<SpriteRenderer> este;
  std::string canonroto, canonbueno;
  // Lit bulb, unlit bulb, rear pillar and lens.
  Ref<SpriteRenderer> bombienc, bomapa, pilardetr, lupae;

  void Killingy();
  void reponer();
  void actualizarnumeroliga() { league_check(); }
  void actualizarlocalizadocastillo();

  void on_start() override;
  void on_frame() override;
  void on_collision_begin(const Collision& c) override;

  KB_METHODS(destruirellaserenemigo, {"Killingy", &destruirellaserenemigo::Killingy},
             {"reponer", &destruirellaserenemigo::reponer},
             {"actualizarnumeroliga", &destruirellaserenemigo::actualizarnumeroliga},
             {"actualizarlocalizadocastillo",
              &destruirellaserenemigo::actualizarlocalizadocastillo})

 protected:
  float& hit_points() override { return currenthitpointsgto; }
};

}  // namespace kb
