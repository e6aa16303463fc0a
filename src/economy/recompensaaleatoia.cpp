/*
 * Runs one box opening as a chain of timed calls: a tap hides the closed boxes, segundallamada
 * draws, credits and shows the prizes, and quitaresteobjeto restores the screen. The flag seguro23
 * is false from the tap until the end of the chain, which keeps a second opening from overlapping.
 * Prizes are saved when drawn, so closing early through collect loses nothing.
 */
#include "economy/recompensaaleatoia.h"

#include "data/saturating.h"
#include "data/vocabulary.h"
#include "economy/shown.h"
#include "platform/core/world.h"
#include "platform/services/vibration.h"

namespace kb {

void recompensaaleatoia::on_start() {
  esteaudio = game_object().get<AudioSource>();
  objeto = world().find(names::kGamemanager);
  // Without this object the store reference stays as it was; give then still shows the prizes when
  // no store is found, but credits nothing.
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  show_prizes(false);
  set_shown(collect_button, false);
}

void recompensaaleatoia::show_prizes(bool shown) {
  set_shown(dosizpremiiitoi, shown);
  set_shown(dosderepremiiitoi, shown);
  set_shown(dosiztext, shown);
  set_shown(dosiztextx, shown);
  set_shown(dosderetext, shown);
  set_shown(dosderetextx, shown);
  set_shown(left_name, shown);
  set_shown(right_name, shown);
}

void recompensaaleatoia::segundaacaja() {
  if (!seguro23) return;  // a box is already opening
  if (auto* a = esteaudio.get()) a->play_one_shot(crujirr, 0.6f);
  set_shown(boto1, false);
  set_shown(boto2, false);
  set_shown(boto3, false);
  set_shown(imageca2, true);
  invoke<&recompensaaleatoia::segundallamada>(kOpenSeconds);
  // Stays false through the 1 second before the draw and the 2 seconds of display, unless collect
  // ends the display sooner.
  seguro23 = false;
}

const std::string& recompensaaleatoia::picture_of(prizes::Prize prize) const {
  using P = prizes::Prize;
  switch (prize) {
    case P::BigBomb:
      return bombagrande;
    case P::TimeBomb:
      return bombatiempo;
    case P::TripleBomb:
      return bombatriple;
    case P::QuintupleBomb:
      return bombaquintuple;
    case P::ComboBomb:
      return bombacombo;
    case P::DemolitionBomb:
      return bombademolition;
    case P::PenetratingBomb:
      return bombaperforante;
    case P::NuclearBomb:
    case P::Gold:  // the box holds no gold
      break;
  }
  // Nuclear bombs use this picture, and so would any kind not handled above.
  return bombasuper;
}

// Fills in one side and credits it. The texts and picture are set before the store is looked up,
// so they appear even without one. It runs once for each side, so an opening saves twice.
void recompensaaleatoia::give(const prizes::Part& part, Ref<Image>& picture, Ref<Text>& amount,
                              Ref<Text>& name) {
  if (auto* n = name.get()) n->text = prizes::name_of(prize_names, part.prize);
  if (auto* p = picture.get()) p->sprite = picture_of(part.prize);
  if (auto* t = amount.get()) t->text = std::to_string(part.amount);
  auto* d = datossobre.get();
  if (!d) return;
  // Gold has no bomb count, so the null pointer skips the addition.
  if (std::int32_t* count = prizes::count_of(*d, part.prize)) sat_add_to(*count, part.amount);
  d->Guardar();
}

void recompensaaleatoia::segundallamada() {
  // Kept in a member so the drawn prizes can still be read after the panel closes.
  last_draw = prizes::draw_box(world().random());
  give(last_draw.left, dosizpremiiitoi, dosiztext, left_name);
  give(last_draw.right, dosderepremiiitoi, dosderetext, right_name);
  show_prizes(true);
  set_shown(collect_button, true);
  invoke<&recompensaaleatoia::quitaresteobjeto>(kShowSeconds);
  if (auto* a = esteaudio.get()) a->play_one_shot(crujirr22, 0.8f);
  vibration(world()).vibrate(kPrizeBuzzMs, 0.5f);  // a light buzz in the hand with the prizes
}

// Reached by the timer or through collect, so it has to undo everything the opening changed,
// including the flag that allows the next one.
void recompensaaleatoia::quitaresteobjeto() {
  show_prizes(false);
  set_shown(collect_button, false);
  seguro23 = true;
  set_shown(objetoocanvas, false);
  set_shown(boto1, true);
  set_shown(boto2, true);
  set_shown(boto3, true);
  set_shown(imageca1, false);
  set_shown(imageca2, false);
  set_shown(imageca3, false);
}

void recompensaaleatoia::collect() {
  // Only while the prizes are up: before they are drawn the panel must stay.
  if (!is_invoking<&recompensaaleatoia::quitaresteobjeto>()) return;
  // The timer must go first. If the player collects after 0.5 seconds, the old call would still
  // come 1.5 seconds later and could close a newly opened box.
  cancel_invoke<&recompensaaleatoia::quitaresteobjeto>();
  quitaresteobjeto();
}

}  // namespace kb
