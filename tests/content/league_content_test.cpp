// The league content: every template each league's builder names is there, the secondary
// castles are the kind the rounds clear away, and the level tables make a campaign (84 levels a
// league on a road from left to right, rounds that never fall back, sprints against the clock
// only where a clock exists).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/catalogue.h"
#include "content/levels/league_battle.h"
#include "content/register.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/core/world.h"

namespace kb {
namespace {

TEST(LeagueContent, EveryLeaguesBuilderNamesOnlyTemplatesThatExist) {
  register_all_content();
  load_content(KB_SOURCE_DIR "/assets");
  for (int league = 1; league <= 5; ++league) {
    SCOPED_TRACE(league);
    World w(WorldOptions{1});
    auto& b = w.create_object("Constructor").add<creadordebatallasniveldedesgaste>();
    league_battle::set_up_builder(b, league);
    EXPECT_EQ(b.paisajes.size(), 6u);
    EXPECT_EQ(b.montanascentro.size(), 10u);
    EXPECT_EQ(b.montanasatras.size(), 10u);
    EXPECT_EQ(b.castillos.size(), league >= 4 ? 4u : 8u);
    EXPECT_EQ(b.castillosenemigos.size(), 25u);
    EXPECT_EQ(b.castillossimples.size(), 25u);
    for (const auto* pool : {&b.paisajes, &b.montanascentro, &b.montanasatras, &b.castillos,
                             &b.castillosenemigos, &b.castillossimples})
      for (const std::string& name : *pool)
        EXPECT_NE(TemplateRegistry::instance().find(name), nullptr) << name;
    EXPECT_NE(TemplateRegistry::instance().find(b.limpiadorparacrear), nullptr);
    EXPECT_NE(TemplateRegistry::instance().find(b.canvasprinci), nullptr);
    EXPECT_GE(b.tiempomirecargaponer, 1);
    EXPECT_GE(b.tiemporecargaponer, 1);
    // Each level's own pool names castles that exist, with the league's weapon.
    const LeagueTable& t = content().leagues.at(league);
    std::map<int, const std::vector<std::string>*> pools;  // a level's own list comes first
    for (const LeaguePool& pool : t.pools) pools[pool.from] = &pool.castles;
    for (std::size_t i = 0; i < t.levels.size(); ++i)
      if (!t.levels[i].castles.empty()) pools[static_cast<int>(i)] = &t.levels[i].castles;
    for (const auto& [level, castles] : pools) {
      auto& lb = w.create_object("ConstructorNivel").add<creadordebatallasniveldedesgaste>();
      league_battle::set_up_builder(lb, league, level);
      EXPECT_EQ(lb.castillosenemigos.front(), castle_template(castles->front())) << level;
      for (const std::string& name : *castles) {
        const CastleLayout* layout = content().castle(name);
        ASSERT_NE(layout, nullptr) << name;
        const char* weapon = league == 4   ? "laser_enemy"
                             : league == 5 ? "missile_launcher_enemy"
                                           : "";
        if (*weapon) {
          EXPECT_TRUE(std::any_of(layout->weapons.begin(), layout->weapons.end(),
                                  [&](const auto& wp) { return wp.template_name == weapon; }))
              << name;
        }
      }
    }
  }
  // The secondary castles carry no controller and the tag the round cleaner clears.
  for (const std::string& name : league_battle::secondary_castles()) {
    const CastleLayout* layout = content().castle(name);
    ASSERT_NE(layout, nullptr) << name;
    EXPECT_EQ(layout->tag, tags::kCanonenemigoinsta) << name;
    EXPECT_TRUE(layout->controller.empty()) << name;
    EXPECT_TRUE(layout->weapons.empty()) << name;
  }
}

TEST(LeagueContent, TheLevelTablesMakeACampaign) {
  register_all_content();
  load_content(KB_SOURCE_DIR "/assets");
  for (int league = 1; league <= 5; ++league) {
    SCOPED_TRACE(league);
    ASSERT_EQ(content().leagues.count(league), 1u);
    const LeagueTable& t = content().leagues.at(league);
    ASSERT_EQ(t.levels.size(), 84u);
    int rounds = 0;
    for (std::size_t i = 0; i < t.levels.size(); ++i) {
      const LeagueLevel& l = t.levels[i];
      if (i > 0) {
        EXPECT_GT(l.pos.x, t.levels[i - 1].pos.x + 3.0f) << "nodes apart along the road, " << i;
      }
      EXPECT_LE(std::abs(l.pos.y), 5.0f) << i;
      if (l.timed) {
        EXPECT_GE(league, 4);
        EXPECT_EQ(l.rounds, 1) << "a sprint against the clock, " << i;
        continue;
      }
      EXPECT_GE(l.rounds, rounds) << "the rounds never fall back, " << i;
      rounds = l.rounds;
    }
    EXPECT_GE(rounds, 3) << "the league ends harder than it starts";
  }
}

}  // namespace
}  // namespace kb
