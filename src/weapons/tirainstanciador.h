#pragma once
// The slingshot's panel: four ammunition buttons (stones, and the big, time and triple bombs
// while the store has one) and the three bomb counts, kept up every frame.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class DatosSobreJuego;
class Text;
class instanciadordtirachinas;

class tirainstanciador : public Component {
 public:
  static constexpr float kClickVolume = 0.6f;

  Ref<AudioSource> miaudio;
  Ref<GameObject> objetodatosdeljuego;
  Ref<DatosSobreJuego> datossobrejuego;
  Ref<GameObject> disparadorinstanciadordebombasya;  // the slingshot's spawner
  Ref<instanciadordtirachinas> instaciadordebolas;
  Ref<Text> textonumerobombatim, textonumerobombagrnn, textonumerobombaTRIPLE;

  void Ponerbomba1();
  void Ponerbomba2();
  void Ponerbomba3();
  void Ponerbomba4();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(tirainstanciador, {"Ponerbomba1", &tirainstanciador::Ponerbomba1},
             {"Ponerbomba2", &tirainstanciador::Ponerbomba2},
             {"Ponerbomba3", &tirainstanciador::Ponerbomba3},
             {"Ponerbomba4", &tirainstanciador::Ponerbomba4})

 private:
  void click();
  void show_counts();
  void choose(std::int32_t DatosSobreJuego::*count, void (instanciadordtirachinas::*select)());
};

}  // namespace kb
