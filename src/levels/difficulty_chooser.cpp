/*
 * Turns the taps on the chooser into three choices and, on fight, into calls on the battle's
 * builder. Each choose method plays the click, stores its choice and redraws the rings, so the
 * rings follow the stored values. on_frame watches the builder's castle number, because it decides
 * whether the player's own castle may be chosen. started_battle_ closes both ways out once the
 * battle has been started.
 */
#include "levels/difficulty_chooser.h"

#include <string>

#include "data/vocabulary.h"
#include "levels/game_maneger_crearbatalla.h"
#include "menus/controlador_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "scenery/pinch_zoom.h"

namespace kb {

namespace {

// Exactly one ring of the row is left active, the one at the chosen index; unset references are
// skipped.
template <std::size_t N>
void mark(const std::array<Ref<GameObject>, N>& rings, std::size_t chosen) {
  for (std::size_t i = 0; i < N; ++i)
    if (GameObject* r = rings[i].get()) r->set_active(i == chosen);
}

// The battle camera's zoom and pan wait behind the chooser: a pinch or wheel over it is the
// chooser's, not the field's.
void camera_controls(World& world, bool on) {
  if (Camera* cam = world.system<RenderSystem>().main_camera())
    if (auto* zoom = cam->game_object().get<PinchZoom>()) zoom->enabled = on;
}

}  // namespace

// References already set are kept and only missing ones are looked up. The default choice is the
// player's own castle, so it is changed to the easy set before the first drawing if the builder
// has no number from 1 to 8.
void DifficultyChooser::on_start() {
  if (!click.get()) click = game_object().get<AudioSource>();
  if (!menu.get()) menu = game_object().get<ControladorMenu>();
  if (!builder.get())
    if (GameObject* b = world().find_with_tag(tags::kIndividibata))
      builder = b->get<gameManegerCrearbatalla>();
  if (!own_castle_placeable() && castle == Castle::Own) castle = Castle::Easy;
  show_own_castle();
  show_choices();
  camera_controls(world(), false);
}

void DifficultyChooser::on_frame() {
  // The store may hand the builder another castle number after the chooser has started.
  if (auto* b = builder.get(); b && b->numero1 != shown_number_) {
    // show_own_castle stores the number it has drawn, so this block runs once per change and not
    // on every frame.
    show_own_castle();
    if (castle == Castle::Own && !own_castle_placeable()) castle = Castle::Easy;
    show_choices();
  }
}

bool DifficultyChooser::own_castle_placeable() const {
  const auto* b = builder.get();
  return b && b->numero1 >= 1 && b->numero1 <= 8;
}

void DifficultyChooser::show_own_castle() {
  const auto* b = builder.get();
  // -1 stands for no builder, and the button then shows the lock.
  shown_number_ = b ? b->numero1 : -1;
  const bool ok = own_castle_placeable();
  // Refused, not disabled: a tap shakes it and clicks, and the choice stays as it was.
  if (auto* button = own_button.get()) button->refused = !ok;
  if (auto* picture = own_picture.get())
    picture->sprite = ok ? "menu_castle_cannon_" + std::to_string(shown_number_) : "icon_lock";
  if (auto* name = own_name.get())
    name->text = ok ? tr(world(), "castle.cannon", {std::to_string(shown_number_)})
                    : tr(world(), "chooser.no_own_castle");
}

void DifficultyChooser::show_choices() {
  // The enum value is the ring's index, so Castle::Medium lights the third ring. Reordering an
  // enum means reordering its rings.
  mark(castle_marks, static_cast<std::size_t>(castle));
  mark(enemy_marks, static_cast<std::size_t>(enemy));
  mark(mode_marks, turns ? 1u : 0u);
}

void DifficultyChooser::play_click() {
  if (auto* a = click.get()) a->play();
}

// Without a placeable castle the earlier choice stays, though the click still sounds.
void DifficultyChooser::choose_own_castle() {
  play_click();
  if (own_castle_placeable()) castle = Castle::Own;
  show_choices();
}
void DifficultyChooser::choose_easy_castle() {
  play_click();
  castle = Castle::Easy;
  show_choices();
}
void DifficultyChooser::choose_medium_castle() {
  play_click();
  castle = Castle::Medium;
  show_choices();
}
void DifficultyChooser::choose_hard_castle() {
  play_click();
  castle = Castle::Hard;
  show_choices();
}
void DifficultyChooser::choose_easy_enemy() {
  play_click();
  enemy = Enemy::Easy;
  show_choices();
}
void DifficultyChooser::choose_medium_enemy() {
  play_click();
  enemy = Enemy::Medium;
  show_choices();
}
void DifficultyChooser::choose_hard_enemy() {
  play_click();
  enemy = Enemy::Hard;
  show_choices();
}
void DifficultyChooser::choose_real_time() {
  play_click();
  turns = false;
  show_choices();
}
void DifficultyChooser::choose_turns() {
  play_click();
  turns = true;
  show_choices();
}

// Does nothing without a builder, and the flag stops a second tap from placing both sides twice.
void DifficultyChooser::fight() {
  auto* b = builder.get();
  if (!b || started_battle_) return;
  started_battle_ = true;
  play_click();
  camera_controls(world(), true);
  // The marker is created before the builder's calls, so it is already there for whatever they
  // spawn.
  if (turns) world().create_object("BatallaTurnos").set_tag(tags::kBatallaturnos);
  // The enemy's side comes first; the player's call after it hides the chooser and starts the
  // delay of the battle interface.
  switch (enemy) {
    case Enemy::Easy:
      b->Creacastilloenemigofacil();
      break;
    case Enemy::Medium:
      b->Creacastilloenemigomedio();
      break;
    case Enemy::Hard:
      b->Creacastilloenemigodificil();
      break;
  }
  switch (castle) {
    case Castle::Own:
      b->ponerlo();
      break;
    case Castle::Easy:
      b->Creacastillomiofacil();
      break;
    case Castle::Medium:
      b->Creacastillomiomedio();
      break;
    case Castle::Hard:
      b->Creacastillomiodificil();
      break;
  }
}

// Ignored once fight has gone through, so a late back press cannot leave the battle that is being
// set up.
void DifficultyChooser::back() {
  if (started_battle_) return;
  if (auto* m = menu.get()) m->BotonSceneMenuPrincipal();
}

}  // namespace kb
