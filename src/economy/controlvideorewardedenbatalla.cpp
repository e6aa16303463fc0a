/*
 * Pays a gold bonus for one rewarded video at the end of a battle. The store and the battle
 * controller are looked up by tag a second after the start, and again at payment if still missing.
 * Two flags carry the state: the reward event sets seguropremio to false, and on_frame pays only
 * while seguropremio22 is still true.
 */
#include "economy/controlvideorewardedenbatalla.h"

#include "battle/manejar_canvasprincipalprimero.h"
#include "data/datos_sobre_juego.h"
#include "data/saturating.h"
#include "data/vocabulary.h"
#include "economy/ad_units.h"
#include "platform/core/world.h"
#include "platform/ui/adverts.h"

namespace kb {

void controlvideorewardedenbatalla::on_start() {
  invoke<&controlvideorewardedenbatalla::find_store>(1.0);
  invoke<&controlvideorewardedenbatalla::find_controller>(1.0);
  video = world().system<AdvertSystem>().create(
      AdKind::Rewarded,
      ad_units::unit(world(), ad_units::kBattleRewardedKey, ad_units::kBattleRewardedDefault));
  // The service's events only set flags; the payment happens in the frame loop.
  video->on(AdEvent::Loaded, *this, [this] { seguseacargado = true; });
  video->on(AdEvent::RewardEarned, *this, [this] { seguropremio = false; });
  video->load();
}

void controlvideorewardedenbatalla::find_store() {
  objetodatosdeljuego = world().find_with_tag(tags::kGameController);
  if (auto* o = objetodatosdeljuego.get()) datossobrejuego = o->get<DatosSobreJuego>();
}

void controlvideorewardedenbatalla::find_controller() {
  objetocanvasprincipi = world().find_with_tag(tags::kCanvasbueno);
  if (auto* o = objetocanvasprincipi.get())
    sripcanvasprincipal = o->get<manejarCanvasprincipalprimero>();
}

void controlvideorewardedenbatalla::activarvideoenbatalla() {
  // Returning before the offers are hidden leaves them on screen, so the player can tap again once
  // the video is ready.
  if (!video || !video->is_loaded()) return;
  if (auto* c = sripcanvasprincipal.get()) {
    for (auto* offer : {&c->botonniveles, &c->botonsinniveles, &c->botonnivelesperder})
      if (auto* o = offer->get()) o->set_active(false);
  }
  video->show();
}

void controlvideorewardedenbatalla::on_frame() {
  if (seguropremio || !seguropremio22) return;
  if (!datossobrejuego) find_store();  // the reward never waits for the look-up
  auto* d = datossobrejuego.get();
  // Both flags are still untouched here, so without a store the payment is tried again in the next
  // frame.
  if (!d) return;
  sat_add_to(d->oro, orodoblar);
  d->Guardar();
  if (!sripcanvasprincipal) find_controller();
  // The battle controller is told after the gold has been added; if it cannot be found, the
  // payment still stands.
  if (auto* c = sripcanvasprincipal.get()) c->actualizaroro();
  seguropremio = true;
  // From here a further reward event may set seguropremio to false again, but the test at the top
  // of on_frame stops a second payment.
  seguropremio22 = false;
}

}  // namespace kb
