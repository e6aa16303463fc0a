// "gallery": every sprite, a beam and an aim line, particle effects, text at several sizes and
// each interface control on one screen, for reviewing the art in a single picture.
#include <string>
#include "data/vocabulary.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb {

namespace {

// Fires the burst emitters again and again, so every frame of the gallery shows effects.
class GalleryShow : public Component {
 public:
  // Empty until build_world hands over its emitters; burst skips whichever is not set.
  Ref<ParticleEmitter> flash, debris, ring;
  int clicks = 0;

  // The first burst comes almost at once, then one every 1.6 s. The longest-lived burst particle,
  // a piece of debris, lasts at most 1.5 s, so one explosion has faded before the next begins.
  void on_start() override { invoke_repeating<&GalleryShow::burst>(0.05, 1.6); }
  void burst() {
    // Each emitter brings its own count: 6 flashes, 18 pieces of debris and 1 ring go off
    // together.
    for (auto* e : {flash.get(), debris.get(), ring.get()})
      if (e) e->emit(e->burst);
  }
  // Shared handler of the back, Play and Shop buttons, so pressing them does something without
  // leaving the gallery.
  void count_click() { ++clicks; }
  KB_METHODS(GalleryShow, {"burst", &GalleryShow::burst},
             {"count_click", &GalleryShow::count_click})
};

// The object takes the sprite's name unless another is given. The renderer is returned so that
// callers can go on to set size, tiling, flipping or scale.
SpriteRenderer& sprite(World& w, const std::string& name, Vec2 pos, int order = 0, float rot = 0,
                       std::string object_name = {}) {
  GameObject& o = w.create_object(object_name.empty() ? name : object_name);
  o.transform().set_pose(pos, rot);
  auto& s = o.add<SpriteRenderer>();
  s.sprite = name;
  s.sorting_order = order;
  return s;
}

ParticleEmitter& emitter(World& w, const std::string& name, Vec2 pos) {
  GameObject& o = w.create_object(name);
  o.transform().set_position(pos);
  return o.add<ParticleEmitter>();
}

// Needs a GalleryShow that already exists, since the three burst emitters are handed to it at the
// end.
void build_world(World& w, GalleryShow& show) {
  GameObject& cam = w.create_object("Main Camera");
  cam.set_tag(tags::kMainCamera);
  // Half the view's height: the camera sees 11 units, from y -5.5 to 5.5.
  cam.add<Camera>().orthographic_size = 5.5f;

  auto& sky = sprite(w, "sky_gradient", {0, 0.5f}, -100);
  // Centred at 0.5, the sky spans y -5.1 to 6.1. It covers the top of the view, and the earth
  // hides the strip left open at the bottom.
  sky.size = {40, 11.2f};
  sprite(w, "mountain", {-4.5f, -0.9f}, -90).transform().set_local_scale({1.3f, 1.3f});
  sprite(w, "mountain", {4.2f, -1.3f}, -91).transform().set_local_scale({1.0f, 0.9f});
  sprite(w, "cloud", {-3.6f, 3.5f}, -80);
  sprite(w, "cloud", {5.8f, 3.3f}, -80).transform().set_local_scale({0.8f, 0.8f});
  // The grass spans y -3.2 to -2.2 and the earth below starts at exactly -3.2, so no seam shows.
  // Its upper edge is the ground_top used further down; move them together.
  auto& ground = sprite(w, "ground_grass", {0, -2.7f}, -50);
  ground.size = {40, 1.0f};
  ground.tiled = true;
  auto& earth = sprite(w, "ground_earth", {0, -4.5f}, -51);
  earth.size = {40, 2.6f};
  earth.tiled = true;

  // Castle materials, intact and with both damage overlays.
  const char* overlays[3] = {nullptr, "_damage1", "_damage2"};
  // Planks and beams go down the screen (y 2.7, 2.08, 1.46) while columns go to the right (x 1.2,
  // 1.95, 2.7), one place for each damage state.
  for (int i = 0; i < 3; ++i) {
    float y = 2.7f - i * 0.62f;
    sprite(w, "wood_plank", {-3.4f, y});
    sprite(w, "iron_beam", {-0.9f, y});
    sprite(w, "stone_column", {1.2f + i * 0.75f, 1.7f});
    // The intact state has a null suffix, which must not be appended to a string. The overlays sit
    // at the same place as their piece, one order higher, so they draw over it.
    if (overlays[i]) {
      sprite(w, std::string("wood_plank") + overlays[i], {-3.4f, y}, 1);
      sprite(w, std::string("iron_beam") + overlays[i], {-0.9f, y}, 1);
      sprite(w, std::string("stone_column") + overlays[i], {1.2f + i * 0.75f, 1.7f}, 1);
    }
  }
  sprite(w, "tnt_barrel", {3.7f, 1.1f});
  sprite(w, "bomb", {4.6f, 1.0f});
  sprite(w, "missile", {5.7f, 1.2f}, 0, 15.0f);

  // The two sides on the ground.
  const float ground_top = -2.2f;
  // The base is one order above the barrel and hides its lower end.
  sprite(w, "cannon_barrel_blue", {-6.4f, ground_top + 0.55f}, 0, 25.0f);
  sprite(w, "cannon_base", {-6.4f, ground_top + 0.35f}, 1);
  sprite(w, "soldier_blue", {-5.2f, ground_top + 0.4f});
  sprite(w, "soldier_blue", {-4.6f, ground_top + 0.4f});
  sprite(w, "flag_blue", {-3.8f, ground_top + 0.55f});
  // The red side mirrors the blue one about x = 0. Flipping mirrors only the picture, so the
  // barrel's angle is negated as well, from 25 to -25, to make it point up and to the left.
  auto& red_barrel = sprite(w, "cannon_barrel_red", {6.4f, ground_top + 0.55f}, 0, -25.0f);
  red_barrel.flip_x = true;
  sprite(w, "cannon_base", {6.4f, ground_top + 0.35f}, 1).flip_x = true;
  sprite(w, "soldier_red", {5.2f, ground_top + 0.4f}).flip_x = true;
  sprite(w, "soldier_red", {4.6f, ground_top + 0.4f}).flip_x = true;
  sprite(w, "flag_red", {3.8f, ground_top + 0.55f}).flip_x = true;

  // A laser beam and an aim guide.
  GameObject& beam = w.create_object("Beam");
  auto& l = beam.add<LineRenderer>();
  l.sprite = "laser_beam";
  l.start = {-1.6f, 0.35f};
  // The sparks emitter below stands at this same point, so the beam seems to strike something
  // there; change both together.
  l.end = {1.9f, -0.15f};
  l.width = 0.2f;
  l.sorting_order = 5;
  GameObject& aim = w.create_object("Aim");
  auto& a = aim.add<LineRenderer>();
  a.start = {-5.8f, -1.25f};
  a.end = {-4.0f, -0.2f};
  a.width = 0.05f;
  a.start_color = {1, 1, 1, 0.9f};
  // Fades to nothing along its length, from alpha 0.9 at the cannon.
  a.end_color = {1, 1, 1, 0.0f};
  a.sorting_order = 5;

  // Explosion: flash, shock ring and debris bursts, with smoke rising beside them.
  auto& flash = emitter(w, "Flash", {-0.6f, -1.3f});
  flash.sprite = "particle_soft";
  flash.burst = 6;
  flash.max_particles = 12;
  flash.speed_min = 0.0f, flash.speed_max = 0.6f;
  flash.lifetime_min = 0.5f, flash.lifetime_max = 0.9f;
  flash.size_start = 1.6f, flash.size_end = 0.4f;
  flash.color_start = Color::hex(0xFFE08A), flash.color_end = Color::hex(0xFF7A2F, 0.0f);
  flash.play_on_start = false;
  auto& ring = emitter(w, "Ring", {-0.6f, -1.3f});
  ring.sprite = "shock_ring";
  ring.burst = 1;
  ring.max_particles = 2;
  // The single ring particle stands still; the shock wave is only its growth from 0.4 to 2.6 while
  // it fades.
  ring.speed_min = ring.speed_max = 0.0f;
  ring.lifetime_min = ring.lifetime_max = 0.7f;
  ring.size_start = 0.4f, ring.size_end = 2.6f;
  ring.color_start = {1, 1, 1, 0.8f}, ring.color_end = {1, 1, 1, 0};
  ring.play_on_start = false;
  auto& debris = emitter(w, "Debris", {-0.6f, -1.3f});
  debris.sprite = "particle_debris";
  debris.burst = 18;
  debris.max_particles = 40;
  debris.speed_min = 2.0f, debris.speed_max = 4.5f;
  debris.spread = 150.0f;
  debris.gravity = 0.6f;
  debris.spin = 360.0f;
  debris.lifetime_min = 0.9f, debris.lifetime_max = 1.5f;
  debris.size_start = 0.16f, debris.size_end = 0.12f;
  debris.color_start = Color::hex(0xB07A45), debris.color_end = Color::hex(0x8B5A2B, 0.0f);
  debris.play_on_start = false;
  auto& smoke = emitter(w, "Smoke", {1.0f, -1.9f});
  smoke.sprite = "particle_smoke";
  // A steady rate instead of a burst. At 7 a second and at most 2.6 s of life about 18 puffs exist
  // at once, well under the limit of 30.
  smoke.rate = 7.0f;
  smoke.max_particles = 30;
  smoke.speed_min = 0.4f, smoke.speed_max = 0.8f;
  smoke.spread = 40.0f;
  smoke.lifetime_min = 1.8f, smoke.lifetime_max = 2.6f;
  smoke.size_start = 0.35f, smoke.size_end = 1.1f;
  smoke.spin = 30.0f;
  smoke.color_start = Color::hex(0x9AA0A6, 0.85f), smoke.color_end = Color::hex(0xC9CDD0, 0.0f);
  auto& sparks = emitter(w, "Sparks", {1.9f, -0.15f});
  sparks.sprite = "particle_spark";
  sparks.rate = 30.0f;
  sparks.max_particles = 40;
  sparks.speed_min = 1.0f, sparks.speed_max = 2.5f;
  sparks.direction = 150.0f;
  sparks.spread = 100.0f;
  sparks.gravity = 0.4f;
  sparks.lifetime_min = 0.2f, sparks.lifetime_max = 0.45f;
  sparks.size_start = 0.14f, sparks.size_end = 0.05f;
  sparks.color_start = Color::hex(0xFFF1B8), sparks.color_end = Color::hex(0xFF5A3D, 0.0f);
  show.flash = &flash;
  show.ring = &ring;
  show.debris = &debris;
}

void build_ui(World& w, GalleryShow& show) {
  // The last pair given to a bar item is its anchor on the canvas: {0, 1} is the top left corner
  // and {1, 1} the top right, so offsets there go inwards, with negative y downwards.
  GameObject& canvas = make_canvas(w, "GalleryCanvas");

  // Top bar: back, title, money and tickets.
  GameObject& back = make_button(canvas, "BotonAtras", "", {180, -125}, {120, 120}, "icon_back",
                                 ui_style::kButtonNeutral, {0, 1});
  back.get<Button>()->bind<&GalleryShow::count_click>(show);
  // With no label beside it the icon is moved to the middle: 60 is half the button's width of 120.
  // The child exists because an icon was named above.
  back.find_child("Icon")->get<UiRect>()->position = {60, 0};
  make_text(canvas, "Titulo", "Art gallery", {0, -125}, {800, 110}, 72, {0.5f, 1})
      .get<Text>()
      ->bold = true;
  GameObject& gold = make_panel(canvas, "PanelOro", {-255, -125}, {340, 110}, {1, 1});
  make_image(gold, "Coin", "icon_coin", {-110, 0}, {84, 84});
  auto& gold_text = *make_text(gold, "Oro", "12,450", {40, 0}, {220, 90}, 56).get<Text>();
  gold_text.bold = true;
  gold_text.color = ui_style::kGold;
  GameObject& tickets = make_panel(canvas, "PanelTickets", {-565, -125}, {230, 110}, {1, 1});
  make_image(tickets, "Ticket", "icon_ticket", {-55, 0}, {84, 84});
  make_text(tickets, "Tickets", "3", {45, 0}, {100, 90}, 56).get<Text>()->bold = true;

  // Text sizes, on a panel at the left.
  GameObject& sizes = make_panel(canvas, "PanelTextos", {290, 90}, {420, 300}, {0, 0.5f});
  // Each line moves down by 1.35 times its size plus 10, so larger text gets more room: the
  // centres fall at 105, 62.6, 9.4 and -60, inside the panel's 300 units of height.
  float y = 105;
  for (int px : {24, 32, 44, 60}) {
    auto& t = *make_text(sizes, "Texto" + std::to_string(px), "Castle " + std::to_string(px),
                         {0, y}, {380, px * 1.3f}, static_cast<float>(px))
                   .get<Text>();
    t.align_x = 0.0f;
    y -= px * 1.35f + 10;
  }

  // Controls along the bottom.
  GameObject& bar = make_panel(canvas, "PanelControles", {0, 145}, {1760, 190}, {0.5f, 0});
  make_button(bar, "BotonJugar", "Play", {-680, 0}, {340, 130}, "icon_play")
      .get<Button>()
      ->bind<&GalleryShow::count_click>(show);
  make_button(bar, "BotonTienda", "Shop", {-310, 0}, {340, 130}, "icon_coin", Color::hex(0x3C9A3C))
      .get<Button>()
      ->bind<&GalleryShow::count_click>(show);
  GameObject& locked = make_button(bar, "BotonBloqueado", "Locked", {60, 0}, {340, 130},
                                   "icon_lock", ui_style::kButtonDanger);
  // Shows the disabled look; it also gets no click handler.
  locked.get<Button>()->interactable = false;
  GameObject& power = make_slider(bar, "SliderFuerza", {440, 22}, {320, 56}, 0, 100, 65);
  power.get<Slider>()->whole_numbers = true;
  // Runs from 0 to 1 and stands at 0.4. It is a slider used as a health bar, so input is turned
  // off below.
  GameObject& hp = make_slider(bar, "BarraVida", {440, -48}, {320, 22}, 0, 1, 0.4f);
  auto* hp_slider = hp.get<Slider>();
  hp_slider->interactable = false;
  hp_slider->fill_color = Color::hex(0x5FA347);
  for (int i = 0; i < 3; ++i)
    make_image(bar, "Estrella" + std::to_string(i), i < 2 ? "icon_star" : "icon_star_empty",
               {670 + i * 72.0f, 0}, {80, 80});
}

}  // namespace

// The director is created first, because the world's emitters and the interface's buttons are both
// tied to its GalleryShow.
void register_gallery_scene() {
  SceneRegistry::instance().add(escenas::kGallery, [](World& w) {
    GameObject& director = w.create_object("GalleryDirector");
    auto& show = director.add<GalleryShow>();
    build_world(w, show);
    build_ui(w, show);
  });
}

}  // namespace kb
