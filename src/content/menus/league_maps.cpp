// The five league maps ("menuliga1", "menuliga22", "menuligades33", "menuligalaser",
// "menuligamisil"): a landscape the player drags along, a road of level nodes (each with its lock
// and its stars) read from the league's table, the level numbers, the loading panel the nodes
// show, and the top bar back to the league selection. The camera starts over the last level of
// the first unbroken run of open levels.
#include <algorithm>
#include <string>

#include "content/catalogue.h"
#include "content/menus/menu_kit.h"
#include "data/activarpanelloading.h"
#include "data/vocabulary.h"
#include "menus/controlador_menu.h"
#include "menus/controladormenucampana1.h"
#include "menus/map_star_count.h"
#include "menus/node_numbers.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/ui_rect.h"
#include "scenery/map_parallax.h"
#include "scenery/movernubesmenu.h"
#include "scenery/pinchdemenuligas.h"

namespace kb {

namespace {

using namespace menu_kit;
using C = controladormenucampana1;

constexpr float kCameraSize = 10.0f;
constexpr float kCameraY = 0.8f;
constexpr float kNodeSize = 2.6f;
constexpr float kEdge = 30.0f;  // scenery beyond the first and last node

// A backdrop layer: its art, the art's own height (a tile of it is as tall as the SVG says, at
// 100 pixels a unit), how tall it shows on the map and where its bottom edge stands. The art is
// scaled to the shown height, never cropped: a cropped tile loses its tree tops and peaks.
struct Layer {
  const char* art;
  float art_height;
  float height;
  float bottom;
};

struct MapLook {
  const char* sky;
  Layer far;
  Layer near;
  const char* ground;
  const char* soil;
  Color node;  // the colour of the nodes' plates
};

// The camera sees y -9.2 .. 10.8; the top bar covers the band above 7.7, so the far layer's
// peaks stand just under it, with sky enough between them for the clouds, and the near layer's
// crest runs behind the road.
MapLook look(int league) {
  switch (league) {
    case 2:
      return {"sky_gradient",
              {"backdrop_peaks_far", 36, 16, -4.5f},
              {"backdrop_pines_near", 15.6f, 12, -7},
              "ground_grass",
              "ground_soil",
              Color::hex(0xE8EEF2)};
    case 3:
      return {"sky_desert",
              {"backdrop_dunes_far", 15, 11, -3.5f},
              {"backdrop_dunes_near", 12, 10, -7},
              "ground_sand",
              "sand_soil",
              Color::hex(0xFFE3B0)};
    case 4:
      return {"sky_gradient",
              {"backdrop_mountains_far", 24, 16, -4.5f},
              {"backdrop_hills_near", 14, 11, -7},
              "ground_grass",
              "ground_soil",
              Color::hex(0xCFE3FF)};
    case 5:
      // The shore's own earth runs on into the ground below it.
      return {"sky_gradient",
              {"backdrop_sea_far", 10, 10, -3.5f},
              {"backdrop_shore_near", 14, 14, -7},
              "ground_earth",
              "ground_soil",
              Color::hex(0xFFD6D2)};
    default:
      return {"sky_gradient",
              {"backdrop_hills_far", 14, 12, -5},
              {"backdrop_meadow_near", 13, 10, -7},
              "ground_grass",
              "ground_soil",
              Color::hex(0xFFFFFF)};
  }
}

GameObject& sprite(World& world, const std::string& name, const std::string& art, Vec2 at,
                   Vec2 size, int order, bool tiled = false, GameObject* parent = nullptr) {
  GameObject& o = world.create_object(name, parent);
  o.transform().set_position(at);
  auto& s = o.add<SpriteRenderer>();
  s.sprite = art;
  s.size = size;
  s.sorting_order = order;
  s.tiled = tiled;
  return o;
}

// A layer `width` wide centred on x = `mid`, drifting with the camera by `follow`.
void backdrop(World& world, const char* name, const Layer& l, float mid, float width, int order,
              float follow) {
  const float scale = l.height / l.art_height;
  GameObject& o = sprite(world, name, l.art, {mid, l.bottom + l.height * 0.5f},
                         {width / scale, l.art_height}, order, true);
  o.transform().set_local_scale({scale, scale});
  o.add<MapParallax>().follow = follow;
}

void scenery(World& world, int league, float width) {
  const MapLook l = look(league);
  const float mid = width * 0.5f, w = width + 2 * kEdge + 40;
  // The sky, farthest of all, travels almost wholly with the camera.
  sprite(world, "Cielo", l.sky, {mid, 8}, {w, 40}, -100).add<MapParallax>().follow = 0.9f;
  backdrop(world, "Lejos", l.far, mid, w, -90, 0.5f);
  backdrop(world, "Cerca", l.near, mid, w, -85, 0.2f);
  sprite(world, "Superficie", l.ground, {mid, -7.6f}, {w, 1.2f}, -50, true);
  sprite(world, "Tierra", l.soil, {mid, -10.2f}, {w, 4.4f}, -51, true);
  // The clouds drift over the far mountains and travel with the camera more than they do, so
  // they are spread over the stretch of sky the road's whole length shows.
  constexpr float kCloudFollow = 0.7f;
  GameObject& clouds = world.create_object("Nubes");
  clouds.add<MapParallax>().follow = kCloudFollow;
  const float sky_span = width * (1.0f - kCloudFollow) + 40.0f;
  for (int i = 0; i < 6; ++i) {
    GameObject& cloud = sprite(
        world, "Nube" + std::to_string(i + 1), i % 2 ? "backdrop_cloud_a" : "backdrop_cloud_b",
        {-20.0f + static_cast<float>(i) * sky_span / 5.0f, 5.2f + 0.8f * static_cast<float>(i % 3)},
        {9, 3.6f}, -95, false, &clouds);
    cloud.add<Movernubesmenu>().speed = 1;
  }
}

// One level's node: its plate, the lock over it, its three stars above it and its tap shape.
GameObject& level_node(World& world, int league, int level, const LeagueLevel& data, Color color) {
  GameObject& node = sprite(world, "Nivel" + std::to_string(level + 1), "map_node", data.pos,
                            {kNodeSize, kNodeSize}, 5);
  node.get<SpriteRenderer>()->color = color;
  auto& tap = node.add<TapShape>();
  tap.radius = kNodeSize * 0.55f;
  auto& sound = node.add<AudioSource>();
  sound.clip = "click";
  sound.priority = AudioSystem::kInterfacePriority;
  auto& c = node.add<C>();
  c.estaligaes = league;
  c.esteniveles = level;
  c.cuantosroundshay = data.rounds;
  c.esbatatiempo1y0noesbatiempo = data.timed ? 1 : 0;
  c.dibujocandado =
      &sprite(world, "Candado", "map_node_lock", data.pos, {kNodeSize, kNodeSize}, 7, false, &node);
  if (data.timed)
    sprite(world, "Reloj", "menu_hourglass", data.pos + Vec2{1.15f, -0.9f}, {1.2f, 1.2f}, 8, false,
           &node);
  const Vec2 star_at[3] = {{-0.95f, 1.35f}, {0.0f, 1.7f}, {0.95f, 1.35f}};
  Ref<GameObject>* stars[3] = {&c.estrellaizquierda, &c.estrellacentro, &c.estrellderecha};
  Ref<SpriteRenderer>* renderers[3] = {&c.izquierda, &c.centro, &c.derecha};
  GameObject& outlines = world.create_object("Huecos", &node);
  outlines.set_active(false);
  c.star_outlines = &outlines;
  for (int i = 0; i < 3; ++i) {
    // Under each star its empty outline, a little larger, so an earned star covers it whole.
    sprite(world, "Hueco" + std::to_string(i + 1), "icon_star_empty", data.pos + star_at[i],
           {1.0f, 1.0f}, 6, false, &outlines);
    GameObject& s = sprite(world, "Estrella" + std::to_string(i + 1), "icon_star",
                           data.pos + star_at[i], {0.95f, 0.95f}, 6, false, &node);
    s.set_active(false);
    *stars[i] = &s;
    *renderers[i] = s.get<SpriteRenderer>();
  }
  return node;
}

void road(World& world, const std::vector<LeagueLevel>& levels) {
  for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
    const Vec2 a = levels[i].pos, b = levels[i + 1].pos;
    for (int k = 1; k <= 3; ++k) {
      const float t = static_cast<float>(k) / 4.0f;
      sprite(world, "Camino", "map_path_dot", a + (b - a) * t, {0.42f, 0.36f}, 3);
    }
  }
}

void build_map(World& world, int league) {
  Page p = begin_page(world, "map.league" + std::to_string(league),
                      method_name<&ControladorMenu::BotonMENUligas>(), league);
  // The map's own landscape stands in for the menu's background.
  if (GameObject* bg = world.find("Fondo")) bg->set_active(false);
  const auto found = content().leagues.find(league);
  const LeagueTable* table = found == content().leagues.end() ? nullptr : &found->second;
  const std::vector<LeagueLevel> none;
  const auto& levels = table ? table->levels : none;
  float width = table ? table->map_width : 0.0f;
  for (const auto& l : levels) width = std::max(width, l.pos.x + 8.0f);

  // The camera pans from the first node to the last, and waits over the first one until it
  // learns which level the player has reached.
  const float first = levels.empty() ? 0.0f : levels.front().pos.x;
  const float last = levels.empty() ? 0.0f : levels.back().pos.x;
  GameObject& left = world.create_object("farLeft");
  left.transform().set_position({first, kCameraY});
  GameObject& right = world.create_object("farRight");
  right.transform().set_position({last, kCameraY});
  GameObject& cam = world.create_object("Main Camera");
  cam.set_tag(tags::kMainCamera);
  cam.transform().set_position({first, kCameraY});
  cam.add<Camera>().orthographic_size = kCameraSize;
  auto& pan = cam.add<pinchdemenuligas>();
  pan.numeroligaeseste = league;
  pan.farLeft = &left;
  pan.farRight = &right;

  scenery(world, league, width);
  road(world, levels);
  // The road starts at the player's flag.
  if (!levels.empty())
    sprite(world, "Salida", "map_flag", levels.front().pos + Vec2{-3.6f, 0.9f}, {1.6f, 2.4f}, 4);
  GameObject& numbers_canvas = make_canvas(world, "Numeros", -5);
  auto& numbers = numbers_canvas.add<NodeNumbers>();
  numbers.canvas = numbers_canvas.get<Canvas>();
  numbers.offset = {0.0f, 0.0f};
  const Color plate = look(league).node;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    GameObject& node = level_node(world, league, static_cast<int>(i), levels[i], plate);
    Text& t = label(numbers_canvas, "Numero" + std::to_string(i + 1), std::to_string(i + 1), {0, 0},
                    {120, 70}, 48, {0.0f, 0.0f}, Color::hex(0x5A3A1C), true);
    t.shadow = false;
    numbers.labels.push_back({&node, &t.game_object(), node.get<C>()->dibujocandado});
  }

  // Bottom: the stars earned so far, what to do, and the shops.
  GameObject& stars = make_panel(*p.canvas, "Estrellas", {0, 0}, {480, 100});
  {
    auto* r = stars.get<UiRect>();
    r->anchor_min = r->anchor_max = {0.04f, 0.05f};
    r->pivot = {0.0f, 0.0f};
  }
  make_image(stars, "Icono", "icon_star", {56, 0}, {76, 76}, {0.0f, 0.5f});
  auto& count = stars.add<MapStarCount>();
  count.league = league;
  count.levels = static_cast<int>(levels.size());
  count.text =
      &label(stars, "Texto", "", {50, 0}, {350, 80}, 34, {0.5f, 0.5f}, ui_style::kGold, true);
  GameObject& hint = make_panel(*p.canvas, "Ayuda", {0, 0}, {740, 100});
  {
    auto* r = hint.get<UiRect>();
    r->anchor_min = r->anchor_max = {0.5f, 0.05f};
    r->pivot = {0.5f, 0.0f};
  }
  label(hint, "Texto", tr(world, "map.hint"), {0, 0}, {700, 84}, 30).wrap = true;
  GameObject& shops =
      button(*p.canvas, "BotonTiendas", tr(world, "menu.shops"), {0, 0}, {330, 100}, *p.menu,
             method_name<&ControladorMenu::BotonEscena2>(), "menu_cart", kGoldButton);
  {
    auto* r = shops.get<UiRect>();
    r->anchor_min = r->anchor_max = {0.96f, 0.05f};
    r->pivot = {1.0f, 0.0f};
  }

  // The loading panel the nodes ask for.
  GameObject& loading = make_canvas(world, "PanelCargando", 100);
  loading.get<Canvas>()->modal = true;
  GameObject& veil = make_ui_object(loading, "Velo", {0, 0}, {0, 0});
  {
    auto* r = veil.get<UiRect>();
    r->anchor_min = {0, 0};
    r->anchor_max = {1, 1};
    r->size = {0, 0};
  }
  veil.add<Image>().color = Color::hex(0x0E141B, 0.8f);
  label(loading, "Texto", tr(world, "common.loading"), {0, 0}, {800, 120}, 64, {0.5f, 0.5f},
        ui_style::kText, true);
  loading.set_active(false);
  GameObject& lp = world.create_object("Cargando");
  lp.set_tag(tags::kObjetoloading);
  lp.add<Activarpanelloading>().estecanvasloading = &loading;
}

}  // namespace

void register_league_maps() {
  const char* maps[5] = {escenas::kLiga1Mapa, escenas::kLiga2Mapa, escenas::kLiga3Mapa,
                         escenas::kLiga4Mapa, escenas::kLiga5Mapa};
  for (int l = 1; l <= 5; ++l)
    SceneRegistry::instance().add(maps[l - 1], [l](World& w) { build_map(w, l); });
}

}  // namespace kb
