/*
 * Builds a fixed-difficulty level from one timed call and, for difficulty 4, also runs a
 * countdown. on_start chooses which crear... method fires after kBuildDelay; all four end in
 * place_level and differ in its two mountain flags. segurobatallatiempo gates on_frame, so
 * difficulties 1 to 3 skip the countdown. At expiry the battle controller stored by actualiza6v is
 * told that the battle is lost.
 */
#include "levels/gamemagerdenivele.h"

#include <cmath>

#include "battle/manejar_canvasprincipalprimero.h"
#include "data/vocabulary.h"
#include "levels/content_spawners.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace kb {

namespace {
constexpr double kBuildDelay = 1.0;
constexpr double kControllerDelay = 0.5;
}  // namespace

void gamemagerdenivele::on_start() {
  world().time().set_scale(1.0);
  segurobatallatiempo = false;
  switch (elegirdificultad1o2o3y4esbatatie) {
    case 1:
      invoke<&gamemagerdenivele::crearnivelfacil>(kBuildDelay);
      break;
    case 2:
      invoke<&gamemagerdenivele::crearnivelmedio>(kBuildDelay);
      break;
    case 3:
      invoke<&gamemagerdenivele::crearniveldificil>(kBuildDelay);
      break;
    case 4:
      invoke<&gamemagerdenivele::crearniveltiempobatalla>(kBuildDelay);
      invoke<&gamemagerdenivele::actualiza6v>(kControllerDelay);
      if (auto* c = canvastiempobatalla.get()) c->set_active(true);
      segurobatallatiempo = true;
      break;
    default:
      log_warn("hand-laid level: difficulty ", elegirdificultad1o2o3y4esbatatie,
               " is not 1..4; nothing is built");
  }
}

void gamemagerdenivele::on_frame() {
  if (!segurobatallatiempo) return;
  tiempobatallatiempo -= world().time().delta_time();
  // Truncated and held at 0: 119.98 s shows as 119, and a last frame that overshoots to -0.01
  // shows 0.
  if (auto* t = tiempodurabatalla.get())
    t->text = std::to_string(static_cast<int>(std::trunc(std::max(0.0f, tiempobatallatiempo))));
  if (tiempobatallatiempo <= 0) {
    // The lookup 0.5 s after start may have found no controller, so it is tried again here.
    // Clearing the flag afterwards keeps the loss from being reported again on the next frame.
    if (!canvasprinciplalv) actualiza6v();
    if (auto* c = canvasprinciplalv.get()) c->hemosperdido();
    segurobatallatiempo = false;
  }
}

void gamemagerdenivele::actualiza6v() {
  if (GameObject* o = world().find_with_tag(tags::kCanvasbueno))
    canvasprinciplalv = o->get<manejarCanvasprincipalprimero>();
}

void gamemagerdenivele::place_level(bool centre_mountain, bool back_mountain) {
  const Vec2 here = transform().position();
  const float turn = transform().rotation();
  // The landscape and the centre mountain stand at the builder's own pose; the other pieces take
  // position objects.
  if (!paisaje1.empty()) world().spawn(paisaje1, here, turn);
  spawn_beside(*this, enemygoprincipal, posicioenemigoprincipal.get());
  spawn_beside(*this, enemygo2, posicioenemigo2.get());
  spawn_beside(*this, enemygo3, posicioenemigo3.get());
  spawn_beside(*this, enemygo4, posicioenemigo4.get());
  if (centre_mountain && !montanadelcentro.empty()) world().spawn(montanadelcentro, here, turn);
  if (back_mountain) spawn_beside(*this, montanadelatras, posicionmontanamasdetras.get());
}

void gamemagerdenivele::crearnivelfacil() {
  place_level(false, false);
}
void gamemagerdenivele::crearnivelmedio() {
  place_level(true, false);
}
void gamemagerdenivele::crearniveldificil() {
  place_level(true, true);
}
void gamemagerdenivele::crearniveltiempobatalla() {
  place_level(true, true);
}

}  // namespace kb
