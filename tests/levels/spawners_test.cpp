// The spawners templates carry: their choices at the borders of their draws, the difficulty a
// castle on a mountain takes from a hand-laid level (or from its own draws), and the unpacking
// of a template's children.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/vocabulary.h"
#include "levels/batalladedesgasteenniveless.h"
#include "levels/content_spawners.h"
#include "levels/creadordecastillosenmontanasaleatorio.h"
#include "levels/gamemagerdenivele.h"
#include "platform/core/world.h"

namespace kb {
namespace {

using Mountain = Creadordecastillosenmontanasaleatorio;

TEST(Spawners, ChoicesAtTheBordersOfTheirDraws) {
  struct Case {
    // All three choosers share one signature, two draws in and a choice number out, so one table
    // serves them. The rows sit on both sides of each border, for instance 74 and 75 for the first
    // draw.
    int (*choose)(int, int);
    int a, b, expected;
  } cases[] = {
      {Mountain::random_difficulty, 74, 49, 1},
      {Mountain::random_difficulty, 75, 45, 3},
      {Mountain::random_difficulty, 75, 44, 2},
      {Mountain::random_difficulty, 10, 60, 2},
      {estacreadordecanonesebcastillos::choose, 49, 74, 1},  // a cannon
      {estacreadordecanonesebcastillos::choose, 49, 75, 0},  // nothing
      {estacreadordecanonesebcastillos::choose, 74, 0, 0},
      {estacreadordecanonesebcastillos::choose, 75, 0, 2},  // TNT
      {estacreadortntysoldados::choose, 49, 74, 1},         // a soldier
      {estacreadortntysoldados::choose, 49, 75, 2},         // TNT
      {estacreadortntysoldados::choose, 50, 29, 3},         // the barrels
      {estacreadortntysoldados::choose, 50, 30, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.choose(c.a, c.b), c.expected) << c.a << " " << c.b;
  // Each difficulty's four castles by two even coin tosses; no castle outside 1..3.
  EXPECT_EQ(Mountain::castle_number(1, 0, 0), 1);
  // The first toss picks a pair of castles and the second one of that pair, each turning over at
  // 50. For (2, 50, 0) that is 4 for the difficulty before it, 2 for the first toss and 1 to start
  // counting from one: castle 7.
  EXPECT_EQ(Mountain::castle_number(1, 0, 50), 2);
  EXPECT_EQ(Mountain::castle_number(2, 50, 0), 7);
  EXPECT_EQ(Mountain::castle_number(3, 99, 99), 12);
  EXPECT_EQ(Mountain::castle_number(0, 0, 0), 0);
  EXPECT_EQ(Mountain::castle_number(4, 0, 0), 0);
}

TEST(Spawners, RandomDifficultiesComeInTheirSharesOverAllDraws) {
  // Walking all 10,000 pairs once makes the counts exact, so no tolerance is needed.
  std::map<int, int> n;
  for (int a = 0; a < 100; ++a)
    for (int b = 0; b < 100; ++b) ++n[Mountain::random_difficulty(a, b)];
  // Easy is a first draw below 75 with a second below 50: 75 x 50 = 3750. Medium is the other 3750
  // of those plus 25 x 45 = 1125, and hard is the remaining 25 x 55 = 1375.
  EXPECT_EQ(n[1], 3750);  // 37.5 % easy
  EXPECT_EQ(n[2], 4875);  // 48.75 % medium
  EXPECT_EQ(n[3], 1375);  // 13.75 % hard
}

// Spawn counts by template name, shared by the tests of this file, so each test clears them before
// it counts. Reading a name that was never spawned gives 0.
std::map<std::string, int>& placed() {
  static std::map<std::string, int> m;
  return m;
}
// Registers a counting template on first use and returns its name; later calls find it already
// there. The lambda captures the name by value because it outlives this call.
std::string probe(const std::string& name) {
  const std::string t = "spawnprobe/" + name;
  if (!TemplateRegistry::instance().find(t))
    TemplateRegistry::instance().add(t, [t](GameObject&) { ++placed()[t]; });
  return t;
}

// A mountain carrying the castle spawner number `which`, in `world`.
void mountain(World& world, int which) {
  if (!TemplateRegistry::instance().find("spawnprobe/mountain"))
    TemplateRegistry::instance().add("spawnprobe/mountain", [](GameObject&) {});
  world.spawn(*TemplateRegistry::instance().find("spawnprobe/mountain"), {}, 0, nullptr,
              [&](GameObject& root) {
                GameObject& o = world.create_object("Creador", &root);
                auto& s = o.add<Mountain>();
                s.numerinstanciador1a3 = which;
                // Slots count from 0 and castle names from 1, so castle 1 sits in slot 0.
                for (int n = 1; n <= 12; ++n)
                  s.castilloenemigosinenmontana[n - 1] = probe("castle" + std::to_string(n));
              });
  // The spawner gets its frame here, so a test must create its level managers before calling this
  // function.
  world.frame(1.0 / 60.0);
}

// Sums the four castles of one difficulty: `first` is 1 for easy, 5 for medium and 9 for hard.
int castles_of(int first) {
  int n = 0;
  for (int c = first; c < first + 4; ++c) n += placed()["spawnprobe/castle" + std::to_string(c)];
  return n;
}

TEST(Spawners, ACastleOnAMountainFollowsItsLevelsDifficultyOrItsOwnDraws) {
  // In a hand-laid level: spawner 1, 2, 3 take the level's first, second and third value.
  for (int which = 0; which <= 4; ++which) {
    placed().clear();
    for (int seed = 1; seed <= 40; ++seed) {
      // The seed still varies which of the four castles comes, so the checks below count whole
      // groups.
      World world(WorldOptions{static_cast<std::uint64_t>(seed)});
      GameObject& level = world.create_object("Nivel");
      level.set_tag(tags::kGamemanajerdenivlleparabombas);
      auto& m = level.add<gamemagerdenivele>();
      m.elegirdificultad1o2o3y4esbatatie = 0;  // builds nothing itself
      m.gradodedificultadinst1amontade1a3 = 3;
      m.gradodedificultadinst2amontade1a3 = 1;
      m.gradodedificultadinsta3montade1a3 = 7;  // no such difficulty
      mountain(world, which);
    }
    // Spawner 2 reads difficulty 1 and spawner 1 reads 3, one castle per seed. Spawner 3 reads 7
    // and spawners 0 and 4 have no value of their own, so these place nothing.
    EXPECT_EQ(castles_of(1), which == 2 ? 40 : 0) << which;
    // No value above is 2, so a medium castle here would mean that the spawner fell back on its
    // own draws.
    EXPECT_EQ(castles_of(5), 0) << which;
    EXPECT_EQ(castles_of(9), which == 1 ? 40 : 0) << which;
  }
  // Both managers: a castle for each.
  placed().clear();
  {
    World world(WorldOptions{3});
    GameObject& a = world.create_object("Nivel");
    a.set_tag(tags::kGamemanajerdenivlleparabombas);
    a.add<gamemagerdenivele>().elegirdificultad1o2o3y4esbatatie = 0;
    GameObject& b = world.create_object("Desgaste");
    b.set_tag(tags::kObjetodesgastedeniveles);
    b.add<batalladedesgasteenniveless>().nigradodedificultadinsta1montade1a3 = 2;
    mountain(world, 1);
  }
  EXPECT_EQ(castles_of(1), 1);
  EXPECT_EQ(castles_of(5), 1);
  // A randomly built battle: its own draws, about 37.5 / 48.75 / 13.75 %.
  placed().clear();
  // With 2000 runs the standard deviation of a share is about 0.011, well inside the 0.03 allowed.
  // The seeds are fixed, so the outcome repeats from run to run.
  const int runs = 2000;
  for (int seed = 1; seed <= runs; ++seed) {
    World world(WorldOptions{static_cast<std::uint64_t>(seed)});
    mountain(world, 1);
  }
  EXPECT_NEAR(castles_of(1) / double(runs), 0.375, 0.03);
  EXPECT_NEAR(castles_of(5) / double(runs), 0.4875, 0.03);
  EXPECT_NEAR(castles_of(9) / double(runs), 0.1375, 0.03);
  // Even a hard castle is expected about 2000 x 0.1375 / 4 = 69 times, so a zero means it cannot
  // be reached.
  for (int c = 1; c <= 12; ++c) EXPECT_GT(placed()["spawnprobe/castle" + std::to_string(c)], 0);
}

TEST(Spawners, CastleSlotsAddToTheirCastleAndAPackageUnpacksItself) {
  placed().clear();
  World world(WorldOptions{5});
  GameObject& castle = world.create_object("Castillo");
  int cannons = 0, soldiers = 0;
  for (int i = 0; i < 400; ++i) {
    GameObject& o = world.create_object("Hueco", &castle);
    auto& c = o.add<estacreadordecanonesebcastillos>();
    c.canonencastillo = probe("cannon");
    c.crearuntnth = probe("tnt");
    c.posicioncanon = c.posiciontnt = &o;
    GameObject& p = world.create_object("Hueco2", &castle);
    auto& s = p.add<estacreadortntysoldados>();
    s.crearsoldado = probe("soldier");
    s.crearuntnt = probe("tnt2");
    s.dosbarrilesvertical = probe("barrels");
    s.posicionsoldado = s.posiciontnt = &p;
  }
  world.frame(1.0 / 60.0);
  cannons = placed()["spawnprobe/cannon"];
  soldiers = placed()["spawnprobe/soldier"];
  // The shares follow from the borders tested above: a cannon needs a first draw below 50 and a
  // second below 75, 0.5 x 0.75 = 0.375. The barrels need 50 or more and then below 30, 0.5 x 0.3
  // = 0.15.
  EXPECT_NEAR(cannons / 400.0, 0.375, 0.07);
  EXPECT_NEAR(placed()["spawnprobe/tnt"] / 400.0, 0.25, 0.07);
  EXPECT_NEAR(soldiers / 400.0, 0.375, 0.07);
  EXPECT_NEAR(placed()["spawnprobe/tnt2"] / 400.0, 0.125, 0.06);
  EXPECT_NEAR(placed()["spawnprobe/barrels"] / 400.0, 0.15, 0.06);

  GameObject& package = world.create_object("Paquete");
  package.add<ControlDeplantillas>();
  world.create_object("Uno", &package);
  world.create_object("Dos", &package);
  world.frame(1.0 / 60.0);
  world.frame(1.0 / 60.0);
  EXPECT_EQ(world.find("Paquete"), nullptr);
  ASSERT_NE(world.find("Uno"), nullptr);
  // A null parent shows that the child was moved to the top level before its package went.
  EXPECT_EQ(world.find("Uno")->transform().parent(), nullptr);
  EXPECT_NE(world.find("Dos"), nullptr);
}

}  // namespace
}  // namespace kb
