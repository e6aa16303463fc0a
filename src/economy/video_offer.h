#pragma once
// The main menu's video offer as the player goes through it: the offer opens with the two prize
// cards face down and a draw button; the draw (the luck draw) turns them over and puts the watch
// button in its place, so every video is watched for a prize the player has seen. While no video
// is ready the menu's video button looks refused and says why (loading, none to be had, closed
// early); after a paid video the prize notice shows what was collected.
#include <array>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kb {

class controlvideorewarded;
class suerteeward;

class VideoOffer : public Component {
 public:
  Ref<controlvideorewarded> videos;
  Ref<suerteeward> luck;
  Ref<AudioSource> audio;
  std::string draw_clip = "lucky_draw";
  std::string prize_clip = "prize";

  Ref<GameObject> offer;        // the offer panel
  Ref<GameObject> draw_button;  // shown until the draw
  Ref<GameObject> watch_row;    // holds the watch button; shown after the draw
  std::array<Ref<GameObject>, 2> card_backs;

  Ref<Button> menu_button;  // the main menu's video button
  Ref<Text> status;         // its line: the loading notice, or that no video came
  std::string loading_text, none_text;
  // Shown after a video closed before its end (no prize; the next menu visit brings a new one),
  // in place of the badge, which no longer holds.
  Ref<GameObject> closed_note;

  // The video controller shows `paid` once it has paid; the notice follows as soon as no advert
  // covers the screen (the reward comes while the video is still up).
  Ref<GameObject> paid;
  Ref<GameObject> paid_notice;
  std::array<Ref<Image>, 2> paid_pictures;
  std::array<Ref<Text>, 2> paid_amounts;
  std::array<Ref<Text>, 2> paid_names;

  // The draw button: draws the prize and offers the video.
  void draw_prizes();
  // Closes the offer (its close button, back).
  void close();
  // Closes the prize notice.
  void close_notice();

  void on_frame() override;

  KB_METHODS(VideoOffer, {"draw_prizes", &VideoOffer::draw_prizes}, {"close", &VideoOffer::close},
             {"close_notice", &VideoOffer::close_notice})

 private:
  void face_down();
  bool offer_was_open_ = false;
};

}  // namespace kb
