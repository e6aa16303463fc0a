// The content check: every content file reads cleanly, every castle builds headless and obeys the
// game's rules, every template builds, and every name a file or template uses exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "content/behaviours.h"
#include "content/castles/castle_checks.h"
#include "content/castles/castle_info.h"
#include "content/castles/castle_templates.h"
#include "content/data/json_reader.h"
#include "content_fixture.h"
#include "data/vocabulary.h"
#include "platform/audio/synth.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/chain_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/sprite_renderer.h"

namespace kb {
namespace {

using test::assets;
using test::loaded_content;

bool clip_exists(const std::string& name) {
  const auto names = ClipRegistry::instance().names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ContentFiles, EveryFileReadsCleanlyAndEveryFileIsKnown) {
  const ContentCatalogue& c = loaded_content();
  for (const auto& e : c.errors) ADD_FAILURE() << e;
  EXPECT_EQ(c.castles.size(), json_stems(assets() + "/castles").size());
  EXPECT_EQ(c.landscapes.size(), json_stems(assets() + "/landscapes").size());
  for (int league = 1; league <= 5; ++league) EXPECT_TRUE(c.leagues.count(league)) << league;
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(c.castle("cannon_" + std::to_string(k))) << k;
  // The tuning tables carry the values the game's rules give.
  const MaterialTuning* wood = c.tuning.material("wood");
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(wood->tag, tags::kTablacorte);
  EXPECT_EQ(wood->hit_points, 25);
  EXPECT_EQ(c.tuning.material_with_tag(tags::kColumnasmetal)->reward_gold, 15);
  ASSERT_EQ(c.tuning.ammunition.size(), 9u);
  EXPECT_EQ(c.tuning.ammunition[1].cached_count, "numero1");
  EXPECT_EQ(c.tuning.blasts.at("Sperbombinterior").tnt_threshold, 82);
  EXPECT_EQ(c.tuning.blasts.at("bombanucleinterior").waves.size(), 3u);
  EXPECT_EQ(c.tuning.bombs.at("bombaimpacto").radius, 1.9f);
}

TEST(ContentFiles, MaterialsAndAmmunitionNameTemplatesSpritesAndClipsThatExist) {
  const ContentCatalogue& c = loaded_content();
  World world;
  for (const auto& [name, m] : c.tuning.materials) {
    SCOPED_TRACE(name);
    GameObject* piece = world.spawn(m.template_name);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->tag(), m.tag) << "the template's tag is the material's";
    for (const auto& v : m.sprites) {
      EXPECT_TRUE(c.sprite_exists(v.sprite)) << v.sprite;
      for (const auto& d : v.damage) EXPECT_TRUE(c.sprite_exists(d)) << d;
    }
    for (const auto& [field, clip] : m.sounds) EXPECT_TRUE(clip_exists(clip)) << field;
  }
  for (const auto& kind : c.tuning.ammunition) {
    SCOPED_TRACE(kind.kind);
    GameObject* shot = world.spawn(kind.template_name);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->tag(), tags::kProjectil);
    EXPECT_NE(shot->get<Rigidbody>(), nullptr);
  }
}

// Every template builds, and what it builds uses known tags, existing sprites and layer 2 for
// its tap shapes.
TEST(ContentFiles, EveryTemplateBuildsWithKnownNames) {
  const ContentCatalogue& c = loaded_content();
  std::vector<std::string> names;
  for (const auto& [n, l] : c.castles) names.push_back(castle_template(n));
  for (const auto& [n, l] : c.landscapes) names.push_back(landscape_template(n));
  for (const std::string& n : castle_template_names()) names.push_back(n);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    World world;
    ASSERT_NE(world.spawn(name), nullptr);
    world.frame(1.0 / 60.0);
    world.for_each_object([&](const GameObject& o) {
      EXPECT_TRUE(o.tag() == "Untagged" || tags::is_known(o.tag())) << o.tag();
      for (auto* s : o.get_all<SpriteRenderer>())
        EXPECT_TRUE(s->sprite.empty() || c.sprite_exists(s->sprite)) << s->sprite;
      if (o.get<TapShape>()) {
        EXPECT_EQ(o.layer, layers::kIgnoreRays) << o.name();
      }
    });
  }
}

TEST(ContentFiles, LandscapesHaveTaggedSolidGroundBoundariesAndSceneryOnTheirLayers) {
  const ContentCatalogue& c = loaded_content();
  ASSERT_TRUE(c.landscape("hills"));
  for (const auto& [name, l] : c.landscapes) {
    SCOPED_TRACE(name);
    World world;
    GameObject* root = world.spawn(landscape_template(name));
    ASSERT_NE(root, nullptr);
    world.frame(0.05);
    if (l.kind == "landscape") {
      GameObject* ground = world.find_with_tag(tags::kSuelo);
      ASSERT_NE(ground, nullptr);
      // The castles' ground is at y = 0 from the player's side to the enemy's.
      Vec2 lo, hi;
      auto colliders = ground->get_all<PolygonCollider>();
      ASSERT_FALSE(colliders.empty());
      ASSERT_TRUE(colliders[0]->bounds(lo, hi));
      for (float x : {-70.0f, -30.0f, 15.0f, 100.0f})
        EXPECT_TRUE(std::any_of(colliders.begin(), colliders.end(), [&](PolygonCollider* p) {
          return p->overlap_point({x, -0.05f}) && !p->overlap_point({x, 0.05f});
        })) << x;
      EXPECT_GE(l.boundaries.size(), 3u);
    }
    for (const TerrainBody& t : l.terrain)
      for (const auto& piece : t.pieces) EXPECT_LE(piece.size(), 8u);
    for (const LandscapeLayer& layer : l.layers)
      if (!layer.behaviour.empty()) {
        EXPECT_EQ(find_behaviour_kind(layer.behaviour.name)->place, SlotPlace::LandscapeLayer);
      }
  }
}

// The art uses flat shapes and gradients only: no text (words belong to the string table), no
// filters, scripts, pictures or anything fetched from outside the file.
TEST(ContentFiles, SpritesUseOnlyTheFeaturesOfTheArt) {
  namespace fs = std::filesystem;
  const std::set<std::string> allowed = {
      "svg",      "g",       "path", "rect",           "circle",         "ellipse", "line",
      "polyline", "polygon", "defs", "linearGradient", "radialGradient", "stop"};
  const std::regex element("<([a-zA-Z][a-zA-Z0-9]*)");
  const std::regex outside(R"((href\s*=\s*"[^#])|url\(\s*[^#\s])");
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(assets() + "/sprites")) {
    if (e.path().extension() != ".svg") continue;
    ++files;
    std::string text;
    ASSERT_TRUE(read_text_file(e.path().string(), text, nullptr));
    SCOPED_TRACE(e.path().filename().string());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), element);
         it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(allowed.count((*it)[1])) << "element <" << (*it)[1] << ">";
    EXPECT_EQ(text.find("filter"), std::string::npos);
    EXPECT_FALSE(std::regex_search(text, outside)) << "refers outside the file";
  }
  EXPECT_GT(files, 50);
}

class CastleRules : public ::testing::TestWithParam<std::string> {};

// On its side, with soldiers, its root and controller slot, nothing overlapping, everything
// resting on something, and sound enough to stand when every piece is let loose.
TEST_P(CastleRules, BuildsHeadlessAndObeysTheRules) {
  const ContentCatalogue& c = loaded_content();
  const CastleLayout* layout = c.castle(GetParam());
  ASSERT_NE(layout, nullptr);
  const CastleCheck check = check_castle(*layout, 1.5f);
  for (const auto& p : check.problems) ADD_FAILURE() << p;
  EXPECT_GT(check.soldiers, 0);
  EXPECT_LT(check.settle_move, 0.6f) << check.worst_mover;
  if (layout->is_player()) {
    EXPECT_LT(check.max_x, -27.0f);
    EXPECT_GE(check.min_x, -75.0f);
  } else {
    EXPECT_GT(check.min_x, -20.0f);
  }
}

// As the battle has it (pieces frozen until something frees them) the castle does not move at
// all while nothing touches it.
TEST_P(CastleRules, StandsStillUntilHit) {
  const ContentCatalogue& c = loaded_content();
  const CastleLayout* layout = c.castle(GetParam());
  ASSERT_NE(layout, nullptr);
  World world;
  world.spawn(landscape_template("hills"));
  GameObject* root = world.spawn(castle_template(layout->name), layout->origin);
  ASSERT_NE(root, nullptr);
  std::vector<std::pair<Ref<GameObject>, Vec2>> start;
  for (GameObject* child : root->transform().children())
    start.push_back({Ref<GameObject>(child), child->transform().position()});
  for (int f = 0; f < 120; ++f) world.frame(1.0 / 60.0);
  for (const auto& [ref, p] : start) {
    const GameObject* o = ref.get();
    if (!o) continue;  // a weapon's passing part (a beam, a spark) may come and go
    const float moved = distance(o->transform().position(), p);
    if (o->compare_tag(tags::kTnT))
      EXPECT_LT(moved, 0.02f) << "a loose barrel settles where it stands";
    else
      EXPECT_EQ(moved, 0.0f) << o->name() << " at " << p.x << ", " << p.y;
  }
}

std::vector<std::string> castle_names() {
  return json_stems(KB_SOURCE_DIR "/assets/castles");
}

INSTANTIATE_TEST_SUITE_P(Castles, CastleRules, ::testing::ValuesIn(castle_names()),
                         [](const auto& info) { return info.param; });

// Owned cannon castles grow with their price: more pieces, more of the strong materials, taller
// or wider.
TEST(CastleRules, OwnedCannonCastlesGrowStrongerWithTheirPrice) {
  const ContentCatalogue& c = loaded_content();
  float previous_strength = 0;
  for (int k = 1; k <= 8; ++k) {
    const CastleLayout* l = c.castle("cannon_" + std::to_string(k));
    ASSERT_NE(l, nullptr);
    float strength = 0;
    for (const LayoutPiece& p : l->pieces)
      strength += c.tuning.material(p.material)->hit_points * p.size.x * p.size.y;
    EXPECT_GT(strength, previous_strength * 1.15f) << "cannon_" << k;
    previous_strength = strength;
  }
}

}  // namespace
}  // namespace kb
