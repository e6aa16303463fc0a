#pragma once
// The reward box, opened by spending one supply on the main menu: three closed boxes; the one
// tapped opens (all three give way to the opened box) and a second later two prizes, a left and a
// right one, are drawn, shown with their pictures and amounts, added to the store and saved; two
// seconds later the panel closes and the boxes are back for the next supply.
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

class recompensaaleatoia : public Component {
 public:
  Ref<AudioSource> esteaudio;
  std::string crujirr = "box_open";  // the box opening
  std::string crujirr22 = "prize";   // the prizes appearing
  Ref<GameObject> objetoocanvas;     // the reward box panel
  Ref<GameObject> objeto;
  Ref<DatosSobreJuego> datossobre;
  Ref<Image> imageca1, imageca2, imageca3;  // the opened box
  Ref<GameObject> boto1, boto2, boto3;      // the closed boxes (buttons)
  Ref<Image> dosizpremiiitoi;
  Ref<Text> dosiztext, dosiztextx;
  Ref<Image> dosderepremiiitoi;
  Ref<Text> dosderetext, dosderetextx;
  std::string bombagrande, bombatiempo, bombatriple, bombaquintuple, bombacombo, bombademolition,
      bombaperforante, bombasuper;  // prize pictures
  bool seguro23 = true;             // a box may be opened
  // Shown with the prizes: takes the panel away at once instead of after the two seconds (the
  // panel's back button too).
  Ref<GameObject> collect_button;
  // Under each prize: what it is.
  Ref<Text> left_name, right_name;
  prizes::PrizeNames prize_names;

  // The prizes of the last opening, as drawn.
  prizes::BoxDraw last_draw;

  static constexpr double kOpenSeconds = 1.0;
  static constexpr double kShowSeconds = 2.0;
  static constexpr int kPrizeBuzzMs = 120;

  // The button of each of the three boxes.
  void segundaacaja();
  // --- timed calls
  void segundallamada();
  void quitaresteobjeto();
  // The collect button: closes the panel now, once the prizes are shown (they are already
  // credited).
  void collect();

  void on_start() override;

  KB_METHODS(recompensaaleatoia, {"segundaacaja", &recompensaaleatoia::segundaacaja},
             {"segundallamada", &recompensaaleatoia::segundallamada},
             {"quitaresteobjeto", &recompensaaleatoia::quitaresteobjeto},
             {"collect", &recompensaaleatoia::collect})

 private:
  void give(const prizes::Part& part, Ref<Image>& picture, Ref<Text>& amount, Ref<Text>& name);
  const std::string& picture_of(prizes::Prize prize) const;
  void show_prizes(bool shown);
};

}  // namespace kb
