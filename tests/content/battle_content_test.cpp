// The individual battle's content: every template its builder names exists; the castles of each
// set stand where the battlefield wants them and obey the turn rules; the landscapes come in
// their families with their solid mountains between the castles; and every effect ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/castles/castle_checks.h"
#include "content/castles/castle_info.h"
#include "content/levels/individual_battle.h"
#include "content_fixture.h"
#include "data/vocabulary.h"
#include "levels/game_maneger_crearbatalla.h"
#include "platform/core/world.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/particle_emitter.h"

namespace kb {
namespace {

using test::loaded_content;
using Set = gameManegerCrearbatalla::Set;

// The builder of the scene, on its own object, with the names the scene gives it.
struct Builder {
  World world;
  gameManegerCrearbatalla* b;
  Builder() {
    b = &world.create_object("Constructor").add<gameManegerCrearbatalla>();
    individual_battle::set_templates(*b);
  }
};

std::string layout_of(const std::string& template_name) {
  const std::string prefix = "castle/";
  return template_name.rfind(prefix, 0) == 0 ? template_name.substr(prefix.size()) : "";
}

TEST(BattleContent, EveryNameTheBuilderHoldsIsATemplate) {
  loaded_content();
  Builder s;
  std::vector<std::string*> names = {&s.b->objectcreaaire};
  for (Set set : {Set::PlayerEasy, Set::PlayerMedium, Set::PlayerHard, Set::EnemyEasy,
                  Set::EnemyMedium, Set::EnemyHard})
    for (std::string* n : s.b->set(set)) names.push_back(n);
  for (int f = 1; f <= 3; ++f) {
    for (std::string* n : s.b->landscapes(f)) names.push_back(n);
    for (std::string* n : s.b->mountains(f)) names.push_back(n);
  }
  EXPECT_EQ(names.size(), 1u + 30 + 40 + 5 + 6);
  // The enemy sets may name a castle twice (the tuning makes it likelier so); nothing else may.
  const auto enemy_sets = [&s] {
    std::set<const std::string*> out;
    for (Set set : {Set::EnemyEasy, Set::EnemyMedium, Set::EnemyHard})
      for (std::string* n : s.b->set(set)) out.insert(n);
    return out;
  }();
  std::set<std::string> distinct;
  std::size_t counted = 0;
  for (const std::string* n : names) {
    EXPECT_NE(TemplateRegistry::instance().find(*n), nullptr) << *n;
    if (enemy_sets.count(n)) continue;
    distinct.insert(*n);
    ++counted;
  }
  EXPECT_EQ(distinct.size(), counted) << "no template is named twice";
  // The player's own castles by number are the eight cannon castles of the shop.
  const auto easy = s.b->set(Set::PlayerEasy);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(layout_of(*easy[n - 1]), "cannon_" + std::to_string(n));
  EXPECT_EQ(s.b->canvasprinci, "canvasprinci");
}

// The chooser offers turns with every set, so every castle of every set fits a turn battle:
// the player's carry 1 to 3 cannons (2, 4 or 6 objects tagged "canon1"), the enemy's at most 7
// ("canon2"). Player castles stand between x -75 and -27; enemy castles right of the centre
// mountain, between x 8 and 112, their cannons between 20 and 110.
TEST(BattleContent, EveryCastleOfTheSetsFitsTheFieldAndTheTurnRules) {
  const ContentCatalogue& c = loaded_content();
  Builder s;
  std::map<Set, int> pieces;
  for (Set set : {Set::PlayerEasy, Set::PlayerMedium, Set::PlayerHard, Set::EnemyEasy,
                  Set::EnemyMedium, Set::EnemyHard}) {
    for (const std::string* name : s.b->set(set)) {
      const CastleLayout* layout = c.castle(layout_of(*name));
      ASSERT_NE(layout, nullptr) << *name;
      SCOPED_TRACE(layout->name);
      const bool enemy = set >= Set::EnemyEasy;
      EXPECT_EQ(layout->is_player(), !enemy);
      const CastleCheck check = check_castle(*layout);
      for (const auto& p : check.problems) ADD_FAILURE() << p;
      if (enemy) {
        EXPECT_LE(check.weapons, 7);
        EXPECT_GE(check.min_x, 8.0f);
        EXPECT_LE(check.max_x, 112.0f);
        for (const LayoutSlot& w : layout->weapons) {
          EXPECT_GE(w.position.x, 20.0f);
          EXPECT_LE(w.position.x, 110.0f);
        }
      } else {
        // Three cannons at most (a shield generator besides them takes no turn).
        const auto cannons = std::count_if(
            layout->weapons.begin(), layout->weapons.end(),
            [](const LayoutSlot& w) { return w.template_name != "shield_generator"; });
        EXPECT_TRUE(cannons >= 1 && cannons <= 3) << cannons << " cannons";
        EXPECT_GE(check.min_x, -75.0f);
        EXPECT_LT(check.max_x, -27.0f);
      }
      // From a few dozen to several hundred pieces.
      EXPECT_GE(check.pieces, 30);
      EXPECT_LE(check.pieces, 900);
      pieces[set] += check.pieces;
    }
  }
  // A harder set is bigger: more pieces on average.
  EXPECT_LT(pieces[Set::PlayerMedium], pieces[Set::PlayerHard]);
  EXPECT_LT(pieces[Set::EnemyEasy], pieces[Set::EnemyMedium]);
  EXPECT_LT(pieces[Set::EnemyMedium] / 10, pieces[Set::EnemyHard] / 20);
}

// The village belongs to the mountains' family and the sea to the hills'; each family's solid
// mountains stand between the castles, spanning about x -2..6 from the ground up.
TEST(BattleContent, LandscapesComeInTheirFamiliesWithTheirMountainsBetweenTheCastles) {
  const ContentCatalogue& c = loaded_content();
  Builder s;
  for (int family = 1; family <= 3; ++family) {
    for (const std::string* name : s.b->landscapes(family)) {
      const Landscape* l = c.landscape(name->substr(std::string("landscape/").size()));
      ASSERT_NE(l, nullptr) << *name;
      EXPECT_EQ(l->kind, "landscape");
      EXPECT_EQ(l->family, family) << l->name;
    }
    for (const std::string* name : s.b->mountains(family)) {
      SCOPED_TRACE(*name);
      World world;
      GameObject* root = world.spawn(*name);
      ASSERT_NE(root, nullptr);
      world.frame(0.05);  // one physics step builds the colliders
      GameObject* mountain = world.find_with_tag(tags::kMontanaobstaculo);
      ASSERT_NE(mountain, nullptr);
      EXPECT_EQ(world.find_with_tag(tags::kSuelo), nullptr) << "a mountain brings no ground";
      Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
      for (auto* p : mountain->get_all<PolygonCollider>()) {
        Vec2 a, b;
        ASSERT_TRUE(p->bounds(a, b));
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
      }
      EXPECT_NEAR(lo.y, 0.0f, 0.05f);
      EXPECT_LE(lo.x, -2.0f);
      EXPECT_GE(lo.x, -3.0f);
      EXPECT_GE(hi.x, 5.5f);
      EXPECT_LE(hi.x, 7.0f);
      EXPECT_GE(hi.y, 4.0f);
      EXPECT_LE(hi.y, 10.0f);
    }
  }
}

// Whatever shows particles goes away on its own: no effect template leaves an object behind.
TEST(BattleContent, EveryEffectEnds) {
  loaded_content();
  int effects = 0;
  for (const std::string& name : TemplateRegistry::instance().names()) {
    World world;
    GameObject* root = world.spawn(name);
    ASSERT_NE(root, nullptr) << name;
    std::vector<ParticleEmitter*> emitters;
    root->collect_in_children(emitters);
    if (emitters.empty()) continue;
    ++effects;
    Ref<GameObject> effect(root);
    for (int f = 0; f < 60 * 30 && effect.get(); ++f) world.frame(1.0 / 60.0);
    EXPECT_EQ(effect.get(), nullptr) << name << " is still there after 30 s";
  }
  RecordProperty("effects", effects);
}

}  // namespace
}  // namespace kb
