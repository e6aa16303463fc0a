#pragma once
// The enemy castle's controller, on the object tagged "castilloenemigo": it counts the enemy's
// soldiers and, when none is left, wins the battle (or, in an attrition battle, asks its builder
// for the next castle 4 s later); it holds the enemy's battle gold, which the enemy's weapons
// spend on repairs, and shows the reward pop-ups where enemy pieces and soldiers fall.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class creadordebatallasniveldedesgaste;
class manejarCanvasprincipalprimero;

class cabar : public Component {
 public:
  static constexpr double kLookUpDelay = 3.0;
  static constexpr double kAttritionLookUpDelay = 0.5;
  static constexpr double kNextRoundDelay = 4.0;

  std::vector<Ref<GameObject>> soldadosquehay;  // the soldiers at the last count
  std::int32_t longy = 0;
  std::int32_t oroparalabatalla = 0;  // the enemy's battle gold: 1000, 2000 or 3000
  std::int32_t numersoladados1 = 0;   // soldiers alive (the castle's count until the recount)
  bool dey = true;                    // the end of the enemy side has not been reported yet
  Ref<GameObject> gamemanegercrearguerra;
  Ref<manejarCanvasprincipalprimero> canvasprinciplal;
  Ref<GameObject> objetovivelduracion;  // the attrition battle builder ("objetodesgaste")
  Ref<creadordebatallasniveldedesgaste> desgartescrip;
  Ref<GameObject>
      objetovivelduracionnivel;          // a hand-laid attrition level ("objetodesgastedeniveles")
  Ref<Component> scripdesgstenivel;      // its manager
  bool seguroestenivelduracion = false;  // an attrition battle of either kind
  // Reward pop-ups (templates) for a plank, a column, a metal column and a soldier.
  std::string numerodepremio, numerodepremiocolumna, numerodepremiometal, numerodepremiosoldado;
  float target = 0;  // rotation of the pop-ups

  void crearmensajepremio(Vec2 lkip);
  void crearmensajepremiocolumna(Vec2 lkip);
  void crearmensajepremiometal(Vec2 lkip);
  void crearmensajepremiosoldado(Vec2 lkip);
  // One soldier less.
  void testarsoldado();

  // --- timed calls
  void actualizaniveldeduracion();
  void actualizaniveldeduracionennivel();
  void actualiza6();
  void actualizarsoldadosahora();
  void mandardesgaste();
  void mandardesgastenivel();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(cabar, {"actualizaniveldeduracion", &cabar::actualizaniveldeduracion},
             {"actualizaniveldeduracionennivel", &cabar::actualizaniveldeduracionennivel},
             {"actualiza6", &cabar::actualiza6},
             {"actualizarsoldadosahora", &cabar::actualizarsoldadosahora},
             {"mandardesgaste", &cabar::mandardesgaste},
             {"mandardesgastenivel", &cabar::mandardesgastenivel},
             {"testarsoldado", &cabar::testarsoldado})

 private:
  void pop_up(const std::string& what, Vec2 at);
  void victory();
};

}  // namespace kb
