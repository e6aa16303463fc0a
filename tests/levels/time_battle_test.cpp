// The time battle: the clock's budget arithmetic at its borders and its bands, the builder's
// draws over many seeds (families, monuments, the player's castle and its variant, the mountains
// after each kind of enemy), and the real scene: the ticket, the clock on screen, a battle lost
// on time and one won before the clock runs out.
#include <map>
#include <string>

#include "../menus/menu_fixture.h"
#include "battle/manejar_canvasprincipalprimero.h"
#include "content/castles/castle_info.h"
#include "content/catalogue.h"
#include "damage/cabar.h"
#include "data/vocabulary.h"
#include "levels/instacciadordemontanas.h"
#include "platform/core/random.h"

namespace kb::test {
namespace {

using B = instacciadordemontanas;

TEST(TimeBattleClock, TheBudgetSplitsIntoMinutesOf59SecondsAtMostFiveTimes) {
  struct Case {
    float budget;
    int minutes;
    float seconds;
  } cases[] = {
      {60, 1, 5},   // 59 s make the minute, 1 s joins the 4 the clock starts with
      {118, 1, 4},  // the remainder of exactly 59 is dropped
      {40, 0, 44},  // below a minute: all seconds
      {59, 0, 4},   // 59 is not above 59, and not below it either: dropped
      {58, 0, 62},  // 58 s all join the seconds
      {177, 2, 4},  // 2 x 59 and a remainder of 59, dropped
      {354, 5, 4},  // five minutes, then 59 left over is dropped
      {400, 5, 4},  // at most five splits: the 105 s left are dropped too
  };
  for (const Case& c : cases) {
    std::int32_t minutes = 0;
    float seconds = B::kStartSeconds;
    B::minutera(c.budget, minutes, seconds);
    EXPECT_EQ(minutes, c.minutes) << c.budget;
    EXPECT_FLOAT_EQ(seconds, c.seconds) << c.budget;
  }
}

TEST(TimeBattleClock, EachCountAddsSecondsFromItsBand) {
  struct Case {
    int (*seconds)(int, Random&);
    int count, lo, hi;
  } cases[] = {
      {B::plank_seconds, 70, 10, 34},   {B::plank_seconds, 71, 15, 34},
      {B::plank_seconds, 130, 15, 34},  {B::plank_seconds, 131, 20, 54},
      {B::plank_seconds, 200, 20, 54},  {B::plank_seconds, 201, 40, 89},
      {B::column_seconds, 49, 7, 14},   {B::column_seconds, 50, 15, 24},
      {B::column_seconds, 119, 20, 34}, {B::column_seconds, 120, 25, 49},
      {B::column_seconds, 180, 35, 54}, {B::column_seconds, 181, 35, 54},
      {B::metal_seconds, 69, 15, 29},   {B::metal_seconds, 70, 20, 39},
      {B::metal_seconds, 179, 25, 49},  {B::metal_seconds, 180, 30, 49},
  };
  Random r(7);
  for (const Case& c : cases) {
    int lo = 1000, hi = -1;
    for (int i = 0; i < 400; ++i) {
      const int s = c.seconds(c.count, r);
      lo = std::min(lo, s);
      hi = std::max(hi, s);
    }
    EXPECT_EQ(lo, c.lo) << c.count;
    EXPECT_EQ(hi, c.hi) << c.count;
  }
}

// --- the builder alone: every template it names a probe that counts where it was spawned

std::map<std::string, int>& spawned() {
  static std::map<std::string, int> counts;
  return counts;
}

std::string probe(const std::string& name) {
  const std::string t = "timeprobe/" + name;
  if (!TemplateRegistry::instance().find(t))
    TemplateRegistry::instance().add(t, [t](GameObject& o) {
      ++spawned()[t + (o.transform().position().x > 1 ? "@back" : "")];
    });
  return t;
}

void set_probes(B& b) {
  for (int f = 1; f <= 3; ++f) {
    int n = 0;
    for (std::string* s : b.landscapes(f))
      *s = probe("landscape" + std::to_string(f) + "-" + std::to_string(++n));
    n = 0;
    for (std::string* s : b.solid_mountains(f))
      *s = probe("solid" + std::to_string(f) + "-" + std::to_string(++n));
    n = 0;
    for (std::string* s : b.hollow_mountains(f))
      *s = probe("hollow" + std::to_string(f) + "-" + std::to_string(++n));
  }
  for (int n = 1; n <= 16; ++n) {
    b.Castillo[n - 1] = probe("castle" + std::to_string(n));
    b.Castillotira[n - 1] = probe("sling" + std::to_string(n));
  }
  for (int n = 1; n <= 10; ++n) b.castilloEnemigo[n - 1] = probe("enemy" + std::to_string(n));
  for (int n = 1; n <= 30; ++n) b.monumentoe[n - 1] = probe("monument" + std::to_string(n));
}

// Builds the field in a world of its own (no store: the castle number stays as given).
B* lone_builder(World& world, int castle) {
  if (!TemplateRegistry::instance().find("timeprobe/builder"))
    TemplateRegistry::instance().add("timeprobe/builder", [](GameObject&) {});
  GameObject& at = world.create_object("Origen");
  GameObject& back = world.create_object("Atras");
  back.transform().set_position({50, 0});
  B* out = nullptr;
  world.spawn(*TemplateRegistry::instance().find("timeprobe/builder"), {}, 0, nullptr,
              [&](GameObject& o) {
                o.set_tag(tags::kCAAN);
                auto& b = o.add<B>();
                set_probes(b);
                b.numero11 = castle;
                b.posicionfondo = b.posicionincicialmontanacentro = b.miposicion =
                    b.miposiciontira = b.posicionEnemigo1facil = b.posicionmonumento = &at;
                b.posicionmontanamasatrasde = &back;
                out = &b;
              });
  return out;
}

int count(const std::string& prefix) {
  int n = 0;
  for (const auto& [k, v] : spawned())
    if (k.rfind("timeprobe/" + prefix, 0) == 0) n += v;
  return n;
}

TEST(TimeBattleDraws, FamiliesMonumentsCastlesAndMountainsOverManySeeds) {
  spawned().clear();
  const int runs = 4000;
  for (int seed = 1; seed <= runs; ++seed) {
    World world(WorldOptions{static_cast<std::uint64_t>(seed)});
    lone_builder(world, 1 + seed % 16);
  }
  auto share = [&](const std::string& p) { return static_cast<double>(count(p)) / runs; };
  EXPECT_NEAR(share("landscape1"), 33.0 / 100, 0.03);
  EXPECT_NEAR(share("landscape2"), 67.0 / 100 * 51 / 100, 0.03);
  EXPECT_NEAR(share("landscape3"), 67.0 / 100 * 49 / 100, 0.03);
  EXPECT_NEAR(share("monument"), 80.0 / 99, 0.03);
  EXPECT_EQ(count("monument") + count("enemy"), runs);
  EXPECT_NEAR(share("castle"), 50.0 / 99, 0.03);
  EXPECT_EQ(count("castle") + count("sling"), runs) << "one player castle, of one variant";
  for (int n = 1; n <= 15; ++n) EXPECT_GT(count("monument" + std::to_string(n)), 0) << n;
  for (int n = 16; n <= 30; ++n)
    EXPECT_EQ(spawned()["timeprobe/monument" + std::to_string(n)], 0) << "only 15 are drawn";
  for (int n = 1; n <= 16; ++n) {
    EXPECT_GT(spawned()["timeprobe/castle" + std::to_string(n)], 0) << n;
    EXPECT_GT(spawned()["timeprobe/sling" + std::to_string(n)], 0) << n;
  }
  // Hollow-top mountains come only after an ordinary enemy castle and an ordinary player castle;
  // the bay's third one further back is the mountains' third.
  const int hollow = count("hollow");
  EXPECT_GT(hollow, 0);
  EXPECT_LT(hollow, count("enemy"));
  EXPECT_EQ(spawned()["timeprobe/hollow2-3@back"], 0);
  EXPECT_GT(spawned()["timeprobe/hollow1-3@back"], 0);
  EXPECT_GT(spawned()["timeprobe/hollow1-1"], 0);
  EXPECT_GT(spawned()["timeprobe/hollow1-1@back"], 0);
}

TEST(TimeBattleDraws, EveryCastleNumberPlacesItsOwnTemplateAndOthersNone) {
  for (int n = 0; n <= 17; ++n) {
    spawned().clear();
    for (int seed = 1; seed <= 40; ++seed) {
      World world(WorldOptions{static_cast<std::uint64_t>(seed)});
      lone_builder(world, n);
    }
    for (int m = 1; m <= 16; ++m) {
      const bool own = m == n;
      EXPECT_EQ(spawned()["timeprobe/castle" + std::to_string(m)] > 0, own) << n << " " << m;
      EXPECT_EQ(spawned()["timeprobe/sling" + std::to_string(m)] > 0, own) << n << " " << m;
    }
  }
}

// --- the real scene

class TimeBattle : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    load_content(KB_SOURCE_DIR "/assets");
  }
  B& builder() { return component<B>(); }
  DatosSobreJuego& store() { return component<DatosSobreJuego>(); }
  std::string clock_text(const char* which) {
    GameObject* o = world_->find(which);
    return o && o->get<Text>() ? o->get<Text>()->text : "";
  }
};

TEST_F(TimeBattle, TheSceneUsesATicketShowsTheClockAndLosesWhenItRunsOut) {
  write_player_save({{"numerbatatiempo", 2}});
  start(escenas::kTiempo);
  EXPECT_EQ(store().numerobatallatiempo, 1) << "the ticket goes as the scene is built";
  frames(30);  // the castles stand up
  EXPECT_EQ(world_->count_with_tag(tags::kCastilloenemigo), 1u);
  EXPECT_EQ(world_->count_with_tag(tags::kCastillomio), 1u);
  EXPECT_GE(builder().tiempoduracionbatalla, 24.0f);
  EXPECT_EQ(clock_text("Minutos"), std::to_string(builder().minutoverte));
  frames(150);  // the interface, then the battle controller
  ASSERT_NE(world_->find_with_tag(tags::kCanvasbueno), nullptr);
  // One minute left and the seconds about to pass 0: the clock rolls over to 0:60.
  builder().minutoverte = 1;
  builder().tiempobatallatiempover = 0.001f;
  frames(1);
  EXPECT_EQ(builder().minutoverte, 0);
  EXPECT_EQ(clock_text("Segundos"), "60");  // the roll-over shows 60
  builder().tiempobatallatiempover = 0.02f;
  frames(2);
  auto& c = component<manejarCanvasprincipalprimero>();
  EXPECT_TRUE(c.hemosperdidoogt) << "the clock ran out";
  EXPECT_FALSE(builder().segurobatallatiempo);
  EXPECT_EQ(store().niveltiempoparperdidas, 1);
  // The ticket was saved with the scene: a new run still has one.
  start(escenas::kMenuPrincipal);
  EXPECT_EQ(store().numerobatallatiempo, 1);
}

// The clock is sized by the enemy's pieces as soon as the builder has placed its castles, while
// they are still standing up: it counts the pieces to come too. (Castles that mountains bring
// later are not in its count.)
TEST_F(TimeBattle, TheClockCountsEveryEnemyPieceOfCastlesStillStandingUp) {
  write_player_save();
  start(escenas::kTiempo);
  const B& b = builder();
  const int counted[3] = {b.todosladrillos, b.todoscolumnas, b.todosmetal};
  frames(40);
  const char* piece_tags[3] = {tags::kTablacorte, tags::kColumnas, tags::kColumnasmetal};
  int total = 0;
  for (int k = 0; k < 3; ++k) {
    int standing = 0;
    for (GameObject* o : world_->find_all_with_tag(piece_tags[k])) {
      const GameObject* castle = o->transform().parent();
      if (castle && !castle->transform().parent() && castle->get<CastleInfo>() &&
          o->transform().position().x >= B::kEnemySideFrom)
        ++standing;
    }
    EXPECT_EQ(counted[k], standing) << piece_tags[k];
    total += standing;
  }
  EXPECT_GT(total, 20) << "a castle's worth";
}

TEST_F(TimeBattle, FellingTheLastEnemySoldierBeforeTheClockWinsTheBonus) {
  write_player_save({{"oro", 1000}});
  start(escenas::kTiempo);
  frames(200);  // past the castles' recounts
  GameObject* enemy = world_->find_with_tag(tags::kCastilloenemigo);
  ASSERT_NE(enemy, nullptr);
  enemy->get<cabar>()->numersoladados1 = 0;
  frames(2);
  auto& c = component<manejarCanvasprincipalprimero>();
  EXPECT_TRUE(c.hemosganadogt);
  EXPECT_EQ(store().niveltiempoparganas, 1);
  EXPECT_EQ(store().oro, 1000 + 2000 + c.oroakibatalla);
  // The clock running out afterwards changes nothing.
  builder().minutoverte = 0;
  builder().tiempobatallatiempover = 0.01f;
  frames(2);
  EXPECT_FALSE(c.hemosperdidoogt);
  EXPECT_EQ(store().niveltiempoparperdidas, 0);
}

}  // namespace
}  // namespace kb::test
