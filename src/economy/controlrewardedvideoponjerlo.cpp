/*
 * Carries one rewarded video from loading to removal. on_start finds the menu's controller and
 * hooks up the two advert events, the controller calls verestvideoyaa to show the video, and an
 * earned reward raises one flag there and one here. on_frame turns the local flag into a delayed
 * removal.
 */
#include "economy/controlrewardedvideoponjerlo.h"

#include "data/vocabulary.h"
#include "economy/ad_units.h"
#include "economy/controlvideorewarded.h"
#include "platform/core/world.h"
#include "platform/ui/adverts.h"

namespace kb {

void controlrewardedvideoponjerlo::on_start() {
  objetodatosdeljuego = world().find_with_tag(tags::kGameController);
  if (auto* o = objetodatosdeljuego.get()) datossobrejuego = o->get<DatosSobreJuego>();
  objdccctra = world().find_with_tag(tags::kControlpublireward);
  if (auto* o = objdccctra.get()) controlcentral = o->get<controlvideorewarded>();
  video = world().system<AdvertSystem>().create(
      AdKind::Rewarded,
      ad_units::unit(world(), ad_units::kMenuRewardedKey, ad_units::kMenuRewardedDefault));
  // The handlers only schedule a call or set flags, and reach the controller only while it lives.
  video->on(AdEvent::Loaded, *this, [this] {
    if (auto* c = controlcentral.get()) c->seacargadovideorecompensas();
  });
  video->on(AdEvent::RewardEarned, *this, [this] {
    if (auto* c = controlcentral.get()) c->segupremioo = true;
    segusdestruirse = true;
  });
  // Loading starts only after both handlers are attached, so neither event can be missed.
  video->load();
}

void controlrewardedvideoponjerlo::on_frame() {
  if (!segusdestruirse) return;
  // The 0.4 s delay ends before the 0.5 s after which the controller spawns the next video object.
  world().destroy(game_object(), kRemoveAfter);
  // Cleared so that the following frames do not schedule the removal again.
  segusdestruirse = false;
}

void controlrewardedvideoponjerlo::verestvideoyaa() {
  if (video && video->is_loaded()) video->show();
}

}  // namespace kb
