/*
 * Builds the individual battle's scene around one gameManegerCrearbatalla: it is given the
 * template names of castles, landscapes and mountains, then the marker objects that say where they
 * go, then the chooser canvas. Only names and places are prepared here; no castle or landscape is
 * created directly. Castle names come in two passes, numbered defaults first and the content's
 * tuning over them, so tuning loaded later has no effect on a scene already built.
 */
#include "content/levels/individual_battle.h"
#include "content/menus/menu_kit.h"

#include <string>

#include "content/catalogue.h"
#include "content/levels/difficulty_chooser_ui.h"
#include "content/scenery/battle_camera.h"
#include "content/scenery/wind_area.h"
#include "data/vocabulary.h"
#include "economy/arregladorcanones.h"
#include "levels/game_maneger_crearbatalla.h"
#include "menus/paginas_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/services/settings.h"
#include "platform/ui/string_table.h"

namespace kb::individual_battle {

namespace {

// The battle interface, made by the battle's own content.
constexpr const char* kInterface = "canvasprinci";

// Joins stem and number, then makes the template name: "cannon_" and 3 give
// castle_template("cannon_3").
std::string numbered(const char* stem, int n) {
  return castle_template(stem + std::to_string(n));
}

GameObject& place(World& world, const char* name, Vec2 at) {
  GameObject& o = world.create_object(name);
  o.transform().set_position(at);
  return o;
}

// Each difficulty's castles, big-shot chance, reload and turn shots, as the tuning gives them.
void apply_tuning(gameManegerCrearbatalla& b, const IndividualBattleTuning& t) {
  // Without tuning from the content, the numbered castles and the builder's own figures stay.
  if (!t.read) return;
  using S = gameManegerCrearbatalla::Set;
  // Three lists in one order, easy, medium, hard: index d must mean the same difficulty in
  // `sides`, `sets` and t.difficulty.
  gameManegerCrearbatalla::EnemySide* sides[3] = {&b.easy_enemy, &b.medium_enemy, &b.hard_enemy};
  const S sets[3] = {S::EnemyEasy, S::EnemyMedium, S::EnemyHard};
  for (int d = 0; d < 3; ++d) {
    const IndividualEnemyTuning& e = t.difficulty[d];
    sides[d]->bombs_low = e.big_shots_low;
    sides[d]->bombs_high = e.big_shots_high;
    sides[d]->reload = e.reload_seconds;
    sides[d]->turn_cannons = e.turn_cannons;
    // The set is a list of pointers to the builder's names, so assigning through them changes the
    // builder. A tuning with 4 castles replaces the first 4 and leaves the numbered ones after
    // them.
    auto castles = b.set(sets[d]);
    for (std::size_t i = 0; i < castles.size() && i < e.castles.size(); ++i)
      *castles[i] = castle_template(e.castles[i]);
  }
}

}  // namespace

void set_templates(gameManegerCrearbatalla& b) {
  b.canvasprinci = kInterface;
  b.objectcreaaire = wind_area::kTemplate;
  // The easy set starts with the eight cannon castles the player can own.
  auto easy = b.set(gameManegerCrearbatalla::Set::PlayerEasy);
  // Places 1 to 8 take cannon_1 to cannon_8; 9 and 10 take player_easy_9 and player_easy_10, so
  // the number goes on and does not start again at 1.
  for (int n = 1; n <= 10; ++n)
    *easy[n - 1] = n <= 8 ? numbered("cannon_", n) : numbered("player_easy_", n);
  auto medium = b.set(gameManegerCrearbatalla::Set::PlayerMedium);
  auto hard = b.set(gameManegerCrearbatalla::Set::PlayerHard);
  for (int n = 1; n <= 10; ++n) {
    *medium[n - 1] = numbered("player_medium_", n);
    *hard[n - 1] = numbered("player_hard_", n);
  }
  const std::pair<gameManegerCrearbatalla::Set, const char*> enemies[] = {
      {gameManegerCrearbatalla::Set::EnemyEasy, "enemy_easy_"},
      {gameManegerCrearbatalla::Set::EnemyMedium, "enemy_medium_"},
      {gameManegerCrearbatalla::Set::EnemyHard, "enemy_hard_"}};
  for (auto [set, stem] : enemies) {
    auto castles = b.set(set);
    for (std::size_t i = 0; i < castles.size(); ++i)
      *castles[i] = numbered(stem, static_cast<int>(i) + 1);
  }
  // Has to follow the loop above, which would otherwise write the numbered names over the tuned
  // ones.
  apply_tuning(b, content().tuning.individual);
  b.paisaje1montanas = landscape_template("mountains");
  b.paisajepobles = landscape_template("village");
  b.paisaje2montes = landscape_template("hills");
  b.paisajemar = landscape_template("sea");
  b.paisaje3desierto = landscape_template("desert");
  b.montanasinhueco1paisa1 = landscape_template("mountain_rock_1");
  b.montanasinhueco2paisa1 = landscape_template("mountain_rock_2");
  b.montesinhueco1paisa2 = landscape_template("mountain_hills_1");
  b.montesinhueco2paisa2 = landscape_template("mountain_hills_2");
  b.desmontanasinhueco1paisa3 = landscape_template("mountain_desert_1");
  b.desmontanasinhueco2paisa3 = landscape_template("mountain_desert_2");
}

void build_scene(World& world) {
  aplicar_volumen_guardado(world);
  menu_kit::prepare_strings(world);
  make_battle_camera(world);

  GameObject& builder_object = world.create_object("ConstructorBatalla");
  builder_object.set_tag(tags::kIndividibata);
  auto& horn = builder_object.add<AudioSource>();
  horn.clip = "battle_horn";
  horn.volume = 0.8f;
  auto& builder = builder_object.add<gameManegerCrearbatalla>();
  // Names go in before the chooser exists, so a choice finds the sets filled.
  set_templates(builder);
  builder.miposicion = &place(world, "PosicionMia", {0, 0});
  builder.posicionEnemigo1facil = &place(world, "PosicionEnemigo", {0, 0});
  builder.posicionincicialmontanacentro = &place(world, "PosicionMontana", {0, 0});
  builder.posicionfondo = &place(world, "PosicionFondo", {0, 0});
  builder.posiciondeaire = &place(world, "PosicionAire", {kWindX, 0});
  // The two refer to each other: the chooser is given the builder to act on, and the builder gets
  // the canvas so that it can hide it.
  builder.canvaselegirdificulktad = &build_difficulty_chooser(world, builder);
  // Created after the builder: it has the store hand the selected castle over at once.
  world.create_object("ArregladorCanones").add<ArregladorCanones>();
}

void register_scene() {
  SceneRegistry::instance().add(escenas::kIndividual, build_scene);
}

}  // namespace kb::individual_battle
