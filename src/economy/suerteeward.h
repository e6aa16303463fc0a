#pragma once
// The luck draw of the main menu's video: it fixes the prize that the next rewarded video pays
// (the pending prize of the video controller on the same object), and shows it, a left and a right
// part with picture and amount. Nothing reaches the store until the video's reward is earned, or
// the direct credit runs.
#include <cstdint>
#include <string>

#include "data/datos_sobre_juego.h"
#include "economy/prize_draws.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kb {

class controlvideorewarded;

class suerteeward : public Component {
 public:
  Ref<AudioSource> esteaudio;
  std::string crujirr22 = "prize";
  Ref<GameObject> objcanvasss;  // the luck draw panel
  Ref<Text> dosiztext, dosderetext;
  Ref<Image> dosizpremiiitoi, dosderepremiiitoi;
  Ref<GameObject> objeto;
  Ref<DatosSobreJuego> datossobre;
  // The last bomb prize drawn: kind (1 combo, 2 demolition, 3 penetrating, 4 nuclear) and amount;
  // the last gold prize drawn.
  std::int32_t quebombaes = 0, numpreimiobom = 0, numpremioro = 0;
  std::string oro, bombacombo, bombademolition, bombaperforante, bombasuper;  // prize pictures
  Ref<controlvideorewarded> scriprewarunizio;
  // Under each prize: what it is.
  Ref<Text> left_name, right_name;
  prizes::PrizeNames prize_names;

  // The prizes of the last draw, as drawn.
  prizes::LuckDraw last_draw;

  // Draws the video prize (it replaces the pending prize).
  void segundallamada();
  // Credits the last drawn prize straight to the store. Not for a button beside the video's:
  // the video pays the pending prize itself, so both together would pay twice.
  void guardarpremioreward();
  // --- timed call: hides the luck draw panel
  void quitarcanvas();

  void on_start() override;

  KB_METHODS(suerteeward, {"segundallamada", &suerteeward::segundallamada},
             {"guardarpremioreward", &suerteeward::guardarpremioreward},
             {"quitarcanvas", &suerteeward::quitarcanvas})

 private:
  void part(const prizes::Part& p, Ref<Image>& picture, Ref<Text>& amount, Ref<Text>& name);
};

}  // namespace kb
