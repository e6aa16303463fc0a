/*
 * Registers the "boot" scene as a function that fills a World when the scene is built. It makes
 * the data store object first, then the loading screen, and last the waiting object, which is
 * handed a pointer to the screen's slider. The screen has to come before the wait, because that
 * pointer is taken from it.
 */
#include "content/boot.h"
#include "data/vocabulary.h"

#include "data/datos_sobre_juego.h"
#include "data/esperacargardatos.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb {

GameObject& create_game_data_store(World& world) {
  GameObject& o = world.create_object(names::kGamemanager);
  o.set_tag(tags::kGameController);
  o.add<DatosSobreJuego>();
  return o;
}

namespace {

// The boot screen: the menu's sky and landscape, the game's name and a loading bar that fills
// over the wait.
Slider& build_boot_screen(World& world) {
  GameObject& canvas = make_canvas(world, "CanvasCarga");
  GameObject& sky = make_ui_object(canvas, "Cielo", {0, 0}, {0, 0});
  sky.get<UiRect>()->set_anchors({0, 0}, {1, 1});
  auto& sky_image = sky.add<Image>();
  sky_image.color = Color::hex(0x8FD0F5);
  sky_image.raycast_target = false;
  GameObject& art =
      make_image(canvas, "Paisaje", "menu_background", {0, 540}, {2560, 1080}, {0.5f, 0.0f});
  art.get<Image>()->raycast_target = false;

  GameObject& panel = make_panel(canvas, "PanelCarga", {0, 40}, {1180, 420});
  GameObject& title = make_text(panel, "Titulo", "KEEPBREAKER", {0, 70}, {1080, 200}, 150);
  auto* t = title.get<Text>();
  t->bold = true;
  t->color = ui_style::kGold;
  GameObject& bar = make_slider(panel, "Barradecarga", {0, -110}, {900, 46}, 0.0f, 1.0f, 0.0f);
  auto* slider = bar.get<Slider>();
  // The bar shows progress and takes no input, so the player cannot drag it.
  slider->interactable = false;
  return *slider;
}

}  // namespace

void register_boot_scene() {
  SceneRegistry::instance().add("boot", [](World& world) {
    create_game_data_store(world);
    Slider& bar = build_boot_screen(world);
    GameObject& wait = world.create_object("Esperacargardatos");
    // The pointer is not owned: the bar belongs to the canvas built above in the same World, and
    // the wait must not outlive it.
    wait.add<Esperacargardatos>().barradecarga = &bar;
  });
}

}  // namespace kb
