// Hand-laid levels: every layout file reads and together they hold single-castle levels of each
// difficulty, countdowns and attrition levels up to eight rounds; an attrition level builds its
// rounds one after the other and its last castle's fall wins; the loader checks the numbers it
// is handed; a countdown loses when it reaches 0; and the real scene, from the campaign page.
#include <map>
#include <set>
#include <string>

#include "../menus/menu_fixture.h"
#include "battle/manejar_canvasprincipalprimero.h"
#include "content/catalogue.h"
#include "content/data/hand_level.h"
#include "content/data/json_reader.h"
#include "damage/cabar.h"
#include "data/vocabulary.h"
#include "levels/batalladedesgasteenniveless.h"
#include "levels/gamemagerdenivele.h"
#include "levels/gamemanagerdenivellesprincipal.h"

namespace kb::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Steps whole frames until the time asked for is covered, so it can overrun by part of a frame.
// The tests ask for a little more than a timer needs, such as 4.1 s for an event at 4 s.
void run(World& w, double seconds) {
  for (double t = 0; t < seconds; t += kFrame) w.frame(kFrame);
}

// Counts how often each probe was spawned, by full template name. The map outlives a test, so a
// test that counts clears it first. Looking up a name that was never spawned gives 0.
std::map<std::string, int>& placed() {
  static std::map<std::string, int> m;
  return m;
}
// Gives the name of a template that does nothing but count its own spawns. The registry is shared
// by the whole process, so a second call with the same name finds the template and adds nothing.
// The lambda holds its own copy of the name because it outlives this call.
std::string probe(const std::string& name) {
  const std::string t = "levelprobe/" + name;
  if (!TemplateRegistry::instance().find(t))
    TemplateRegistry::instance().add(t, [t](GameObject&) { ++placed()[t]; });
  return t;
}
// An enemy castle whose controller the attrition manager finds.
std::string enemy_castle(int round) {
  const std::string t = "levelprobe/castle" + std::to_string(round);
  if (!TemplateRegistry::instance().find(t))
    TemplateRegistry::instance().add(t, [t](GameObject& o) {
      ++placed()[t];
      // The tag is what fall() searches by to remove the castle now standing.
      o.set_tag(tags::kCastilloenemigo);
      o.add<cabar>().numersoladados1 = 1;
    });
  return t;
}

TEST(HandLaidLevels, EveryLayoutReadsAndTheyCoverEveryKind) {
  register_all_content();
  // The name checks below look castles and landscapes up in content(), so it has to be loaded
  // before the first layout is read.
  load_content(KB_SOURCE_DIR "/assets");
  std::map<std::string, int> kinds;
  std::set<int> difficulties;
  int most_rounds = 0;
  for (int n = 0; n < kHandLevels; ++n) {
    const std::string path = KB_SOURCE_DIR "/assets/levels/level_" + std::to_string(n) + ".json";
    std::string text, error;
    ASSERT_TRUE(read_text_file(path, text, &error)) << error;
    DataReader reader(path);
    HandLevel l;
    HandLevelNames names;
    // An empty answer stands for a castle the content does not have; otherwise the castle's tag
    // decides between the two kinds.
    names.castle_kind = [](std::string_view c) -> std::string {
      const CastleLayout* l = content().castle(c);
      if (!l) return "";
      return l->tag == tags::kCastilloenemigo ? "enemy" : "secondary";
    };
    names.mountain_exists = [](std::string_view m) { return content().landscape(m) != nullptr; };
    names.landscape_exists = names.mountain_exists;
    ASSERT_TRUE(read_hand_level(reader, text, names, l)) << reader.error();
    ++kinds[l.kind];
    if (l.kind == "single") difficulties.insert(l.difficulty);
    if (l.kind == "attrition") most_rounds = std::max(most_rounds, l.rounds);
  }
  // Comparing whole sets checks both ways: each of 1, 2 and 3 occurs among the single levels, and
  // no other value does.
  EXPECT_EQ(difficulties, (std::set<int>{1, 2, 3}));
  EXPECT_GT(kinds["countdown"], 0);
  EXPECT_GT(kinds["attrition"], 0);
  // Equality says that no attrition level has more rounds than the limit and that at least one
  // reaches it.
  EXPECT_EQ(most_rounds, kHandLevelRounds);
}

TEST(HandLaidLevels, ABadLayoutIsRefusedWithItsEntry) {
  // In turn: an unknown kind, nine rounds with an empty list, three rounds with one entry, a
  // single level with a mountain but no castle, and a single level with two castles. Castle "a" is
  // known to the check below, so its name is not what gets an entry refused.
  const char* bad[] = {
      R"({"kind": "race", "landscape": "hills", "round_list": [{"enemies": [{"castle": "a"}]}]})",
      R"({"kind": "attrition", "rounds": 9, "landscape": "hills", "round_list": []})",
      R"({"kind": "attrition", "rounds": 3, "landscape": "hills",
          "round_list": [{"enemies": [{"castle": "a"}]}]})",
      R"({"kind": "single", "landscape": "hills", "round_list": [{"enemies": [{"mountain": "m"}]}]})",
      R"({"kind": "single", "landscape": "hills",
          "round_list": [{"enemies": [{"castle": "a"}, {"castle": "a"}]}]})",
  };
  HandLevelNames names;
  names.castle_kind = [](std::string_view c) -> std::string { return c == "a" ? "enemy" : ""; };
  for (const char* text : bad) {
    DataReader reader("bad.json");
    HandLevel l;
    EXPECT_FALSE(read_hand_level(reader, text, names, l)) << text;
    EXPECT_NE(reader.error().find("bad.json"), std::string::npos);
  }
}

// An attrition manager over probe rounds; the castles' falls are the controller's calls.
struct Attrition {
  World world{WorldOptions{9}};
  batalladedesgasteenniveless* m = nullptr;
  explicit Attrition(int rounds) {
    // The shared template is empty because it is registered once per process, while the number of
    // rounds differs per test. The spawn callback below does the real setup.
    if (!TemplateRegistry::instance().find("levelprobe/attrition"))
      TemplateRegistry::instance().add("levelprobe/attrition", [](GameObject&) {});
    GameObject& at = world.create_object("Sitio");
    world.spawn(*TemplateRegistry::instance().find("levelprobe/attrition"), {}, 0, nullptr,
                [&](GameObject& o) {
                  // The fields are filled inside the spawn callback, as the manager is already at
                  // work when spawn returns: the first test finds the counter object placed
                  // straight after construction.
                  o.set_tag(tags::kObjetodesgastedeniveles);
                  m = &o.add<batalladedesgasteenniveless>();
                  m->numeroderepetici = rounds;
                  m->objetocontagaire = probe("contador");
                  m->limpiadorparacrear = probe("limpiador");
                  // Each round gets a third object, also those where the manager should place
                  // none, so that a wrong placement would be counted.
                  for (int r = 0; r < batalladedesgasteenniveless::kRounds; ++r) {
                    m->rondas[r].enemygoprincipal = enemy_castle(r + 1);
                    m->rondas[r].enemygo3 = probe("tercero" + std::to_string(r + 1));
                    m->rondas[r].posicioenemigoprincipal = m->rondas[r].posicioenemigo3 = &at;
                  }
                });
  }
  // The current castle falls: gone, and its controller asks for the next round 4 s later.
  void fall() {
    if (GameObject* c = world.find_with_tag(tags::kCastilloenemigo)) world.destroy(*c);
    m->crearlimpiadornivel();
  }
};

// Follows numeroderepetici down from 3: it is 2 once the first castle is found, 1 after the second
// and 0 after the third. Each fall starts the same sequence: the cleaner within 1.1 s, the next
// castle within 6.1 s, and the count lowered by 9.1 s.
TEST(HandLaidLevels, AnAttritionLevelBuildsItsRoundsInTurnAndItsLastFallWins) {
  placed().clear();
  Attrition a(3);
  EXPECT_EQ(placed()["levelprobe/contador"], 1);
  run(a.world, 4.1);
  EXPECT_EQ(placed()["levelprobe/castle1"], 1);
  EXPECT_EQ(a.m->numeroderepetici, 2) << "the first castle was found at 4 s";
  ASSERT_NE(a.m->rot.get(), nullptr);
  a.fall();
  run(a.world, 1.1);
  EXPECT_EQ(placed()["levelprobe/limpiador"], 1);
  run(a.world, 5.0);
  EXPECT_EQ(placed()["levelprobe/castle2"], 1);
  EXPECT_EQ(placed()["levelprobe/tercero2"], 1) << "rounds 1..3 place their third object";
  run(a.world, 3.0);
  EXPECT_EQ(a.m->numeroderepetici, 1);
  a.fall();
  run(a.world, 9.1);
  EXPECT_EQ(placed()["levelprobe/castle3"], 1);
  EXPECT_EQ(a.m->numeroderepetici, 0);
  // The count reaches 0 first; a few more frames let the manager clear seguroestenivelduracion on
  // the last castle's controller.
  run(a.world, 0.1);
  ASSERT_NE(a.m->rot.get(), nullptr);
  EXPECT_FALSE(a.m->rot->seguroestenivelduracion) << "the third castle's fall wins";
  EXPECT_EQ(a.m->textofijo.get(), nullptr);
  // Its castle removed, the write is skipped.
  a.world.destroy(a.m->rot->game_object());
  run(a.world, 0.1);
  EXPECT_EQ(a.m->rot.get(), nullptr);
  EXPECT_EQ(placed()["levelprobe/castle4"], 0);
}

// Eleven rounds are cut to eight, and finding the first castle leaves 7. Seven falls, for r from 2
// to 8, bring that to 0.
TEST(HandLaidLevels, MoreThanEightRoundsEndAfterTheEighthAndRoundsBeyondAreNeverBuilt) {
  placed().clear();
  Attrition a(11);
  run(a.world, 4.1);
  EXPECT_EQ(a.m->numeroderepetici, 7) << "eight rounds, the first found";
  for (int r = 2; r <= 8; ++r) {
    a.fall();
    run(a.world, 9.1);
    EXPECT_EQ(placed()["levelprobe/castle" + std::to_string(r)], 1) << r;
    EXPECT_EQ(placed()["levelprobe/tercero" + std::to_string(r)], r <= 3 ? 1 : 0) << r;
  }
  EXPECT_EQ(a.m->numeroderepetici, 0);
  run(a.world, 0.1);
  EXPECT_FALSE(a.m->rot->seguroestenivelduracion);
  a.m->numeroderepetici = 1;  // a call past the eighth round builds nothing
  a.fall();
  run(a.world, 9.1);
  // Still 1 after the forced extra call: the manager does not start over from the first round.
  EXPECT_EQ(placed()["levelprobe/castle1"], 1);
}

TEST(HandLaidLevels, TheLoaderPlacesOnlyLevelsAndCastlesThatExist) {
  struct Case {
    int level, castle;
    const char* layout;  // the probe spawned for the level, or none
    const char* castle_probe;
  } cases[] = {
      {0, 1, "level0", "own1"},   {12, 5, "level12", "own5"}, {13, 6, nullptr, "owned6"},
      {83, 8, nullptr, "owned8"}, {-1, 9, nullptr, nullptr},  {3, 0, "level3", nullptr},
  };
  for (const Case& c : cases) {
    placed().clear();
    World world(WorldOptions{1});
    GameObject& o = world.create_object("Cargador");
    o.set_tag(tags::kAire);
    auto& l = o.add<gamemanagerdenivellesprincipal>();
    for (int n = 0; n < 13; ++n) l.objetonivel[n] = probe("level" + std::to_string(n));
    // Castle numbers start at 1 and array indexes at 0: castle 5 is Castillo[4], and castle 6 is
    // owned_beyond_five[0].
    for (int n = 1; n <= 5; ++n) l.Castillo[n - 1] = probe("own" + std::to_string(n));
    for (int n = 6; n <= 8; ++n) l.owned_beyond_five[n - 6] = probe("owned" + std::to_string(n));
    l.miposicion = &o;
    l.receive_level(c.level, c.castle);
    l.crearcreadordeniveles();
    l.Creacastillo28();
    // The sum over all probes catches an extra object that checks by name would miss. Level 12
    // with castle 5 must give 2, level 83 with castle 8 gives 1, and level -1 with castle 9 gives
    // 0.
    int total = 0;
    for (const auto& [k, v] : placed()) total += v;
    EXPECT_EQ(total, (c.layout ? 1 : 0) + (c.castle_probe ? 1 : 0)) << c.level << " " << c.castle;
    if (c.layout) {
      EXPECT_EQ(placed()[std::string("levelprobe/") + c.layout], 1);
    }
    if (c.castle_probe) {
      EXPECT_EQ(placed()[std::string("levelprobe/") + c.castle_probe], 1);
    }
  }
}

class HandLevelScene : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    load_content(KB_SOURCE_DIR "/assets");
  }
};

TEST_F(HandLevelScene, TheCampaignPageLeadsToTheLevelsAndACountdownLosesAtZero) {
  // The save is written before the scene starts, so that the game finds a player when it loads.
  write_player_save();
  start(escenas::kCampanna);
  ASSERT_TRUE(tap("BotonNivelesAMano"));
  EXPECT_EQ(world_->scene_name(), escenas::kNivelesAManoMenu);
  ASSERT_TRUE(tap("Nivel7"));  // level 6: a countdown
  EXPECT_EQ(world_->scene_name(), escenas::kNivelesAMano);
  frames(150);
  auto& m = component<gamemagerdenivele>();
  // A countdown level shows as difficulty 4, beside the 1 to 3 of single levels, and its clock is
  // running.
  EXPECT_EQ(m.elegirdificultad1o2o3y4esbatatie, 4);
  EXPECT_TRUE(m.segurobatallatiempo);
  EXPECT_EQ(world_->count_with_tag(tags::kCastilloenemigo), 1u);
  EXPECT_EQ(world_->count_with_tag(tags::kCastillomio), 1u);
  EXPECT_EQ(world_->count_with_tag(tags::kMontanaobstaculo), 2u) << "centre and back mountains";
  // The half second of slack keeps one frame from taking the clock below 30, and the text shows
  // whole seconds only.
  m.tiempobatallatiempo = 30.5f;
  frames(1);
  EXPECT_EQ(world_->find("Segundos")->get<Text>()->text, "30");
  // So little time is left that two frames are enough for the clock to run out and the loss to
  // reach the canvas. The clock's own flag must then be off.
  m.tiempobatallatiempo = 0.01f;
  frames(2);
  EXPECT_TRUE(component<manejarCanvasprincipalprimero>().hemosperdidoogt);
  EXPECT_FALSE(m.segurobatallatiempo);
}

}  // namespace
}  // namespace kb::test
