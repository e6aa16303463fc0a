/*
 * Polls the offer once a frame and drives its panels: on_frame turns the cards down when the offer
 * opens, swaps the paid marker for the notice and keeps the menu button's state, while
 * draw_prizes, close and close_notice act between frames. The prize pictures and texts belong to
 * the luck draw, so face_down hides them there and the notice copies them from there.
 */
#include "economy/video_offer.h"

#include "economy/controlrewardedvideoponjerlo.h"
#include "economy/controlvideorewarded.h"
#include "economy/shown.h"
#include "economy/suerteeward.h"
#include "platform/core/world.h"
#include "platform/ui/adverts.h"

namespace kb {

void VideoOffer::face_down() {
  set_shown(draw_button, true);
  set_shown(watch_row, false);
  for (auto& b : card_backs) set_shown(b, true);
  if (auto* l = luck.get()) {
    set_shown(l->dosizpremiiitoi, false);
    set_shown(l->dosderepremiiitoi, false);
    set_shown(l->dosiztext, false);
    set_shown(l->dosderetext, false);
    set_shown(l->left_name, false);
    set_shown(l->right_name, false);
  }
}

void VideoOffer::draw_prizes() {
  auto* l = luck.get();
  // Without a luck draw the cards stay down and the watch row stays hidden.
  if (!l) return;
  l->segundallamada();
  if (auto* a = audio.get()) a->play_one_shot(draw_clip, 0.8f);
  set_shown(draw_button, false);
  for (auto& b : card_backs) set_shown(b, false);
  set_shown(watch_row, true);
}

void VideoOffer::close() {
  if (auto* a = audio.get()) a->play();
  set_shown(offer, false);
}

void VideoOffer::close_notice() {
  if (auto* a = audio.get()) a->play();
  set_shown(paid_notice, false);
}

void VideoOffer::on_frame() {
  // A freshly opened offer starts face down.
  const bool offer_open = offer && offer.get()->active();
  // Only the change from closed to open resets the cards; doing it in every open frame would undo
  // a draw at once.
  if (offer_open && !offer_was_open_) face_down();
  offer_was_open_ = offer_open;

  // A prize paid: what the luck draw showed is what was paid.
  const bool advert_up = world().system<AdvertSystem>().showing() != nullptr;
  // The paid marker works as a one-time signal: hiding it keeps the notice and its sound from
  // repeating in the next frame, and while an advert is up it simply waits.
  if (paid && paid.get()->active() && !advert_up) {
    set_shown(paid, false);
    if (auto* l = luck.get()) {
      const Ref<Image>* from[2] = {&l->dosizpremiiitoi, &l->dosderepremiiitoi};
      const Ref<Text>* amounts[2] = {&l->dosiztext, &l->dosderetext};
      const Ref<Text>* names[2] = {&l->left_name, &l->right_name};
      for (std::size_t i = 0; i < 2; ++i) {
        // A missing source or target skips that one item and leaves its old content.
        if (auto* p = paid_pictures[i].get(); p && from[i]->get())
          p->sprite = from[i]->get()->sprite;
        if (auto* t = paid_amounts[i].get(); t && amounts[i]->get())
          t->text = amounts[i]->get()->text;
        if (auto* t = paid_names[i].get(); t && names[i]->get()) t->text = names[i]->get()->text;
      }
    }
    set_shown(paid_notice, true);
    if (auto* a = audio.get()) a->play_one_shot(prize_clip, 0.8f);
  }

  // The menu's button: refused unless a video is ready, and its line says why.
  auto* v = videos.get();
  if (!v) return;
  const bool ready = v->seacargadovideo && v->seguroapretarboton;
  if (auto* b = menu_button.get()) b->refused = !ready;
  const Advert* ad = nullptr;
  if (auto* o = v->elscripdelvideoo.get()) ad = o->video.get();
  // While there is no advert object ad is null and the line reads as loading; only a failed advert
  // gives none_text.
  if (auto* t = status.get()) t->text = ad && ad->failed() ? none_text : loading_text;
  const bool closed_early = ad && ad->finished() && !ad->reward_earned();
  set_shown(closed_note, closed_early);
  if (closed_early) {
    set_shown(v->rojosumis, false);
    set_shown(v->suministrospoderojo, false);
  }
}

}  // namespace kb
