/*
 * Gives one interstitial a single chance to appear: it is requested as the component starts, and
 * nothing here retries or reloads it if it is not ready when GameOver is called.
 */
#include "economy/controladorinterticiales.h"

#include "economy/ad_units.h"
#include "platform/core/world.h"
#include "platform/ui/adverts.h"

namespace kb {

void controladorinterticiales::on_start() {
  interstitial = world().system<AdvertSystem>().create(
      AdKind::Interstitial,
      ad_units::unit(world(), ad_units::kInterstitialKey, ad_units::kInterstitialDefault));
  interstitial->load();
}

void controladorinterticiales::GameOver() {
  // The null test covers a call that comes before on_start has created the advert.
  if (interstitial && interstitial->is_loaded()) interstitial->show();
}

}  // namespace kb
