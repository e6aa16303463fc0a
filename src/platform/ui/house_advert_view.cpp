/*
 * Refreshes the advert's close button and countdown each frame from the state AdvertSystem
 * reports. The button's click goes back to that system, so the view keeps no advert state of its
 * own.
 */
#include "platform/ui/house_advert_view.h"

#include <cmath>

#include "platform/ui/adverts.h"
#include "platform/ui/button.h"

namespace kb {
namespace {

std::string with_seconds(const std::string& format, double seconds) {
  std::string out = format;
  // Rounded up, so 2.1 seconds reads as 3 and 0 appears only when the time is over; negative
  // remainders also read as 0.
  const std::string n = std::to_string(static_cast<long long>(std::ceil(std::max(0.0, seconds))));
  if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, n);
  return out;
}

}  // namespace

void HouseAdvertView::on_start() {
  if (GameObject* b = close_button.get())
    if (auto* button = b->get<Button>())
      button->on_click_action = [&w = world()] { w.system<AdvertSystem>().close_showing(); };
  // Sets the button and text at once, without waiting for the first frame.
  on_frame();
}

void HouseAdvertView::on_frame() {
  const AdvertSystem& ads = world().system<AdvertSystem>();
  const Advert* ad = ads.showing();
  if (GameObject* b = close_button.get()) b->set_active(ads.can_close());
  Text* t = countdown.get();
  // The button is updated before this exit, so it works without a countdown text.
  if (!t || !ad) return;
  if (ad->kind() == AdKind::Rewarded) {
    t->text = ads.reward_earned()
                  ? reward_ready
                  : with_seconds(reward_in, AdvertSystem::kRewardedLength - ads.seconds_shown());
  } else {
    t->text = ads.can_close()
                  ? std::string()
                  : with_seconds(close_in, AdvertSystem::kCloseAfter - ads.seconds_shown());
  }
}

}  // namespace kb
