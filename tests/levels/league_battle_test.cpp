// League battles: the builder's reload steps and random rows, the clock's budget, start and loss,
// the round cleaner's removals and hold, and the real game: a level picked on its map node,
// fought round by round to the victory that opens the next level and rates this one.
#include <set>
#include <string>

#include "../menus/menu_fixture.h"
#include "battle/manejar_canvasprincipalprimero.h"
#include "content/catalogue.h"
#include "content/register.h"
#include "damage/cabar.h"
#include "damage/destruirsoldado.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "levels/destructorparacresrdenuevo.h"
#include "menus/controladormenucampana1.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/text.h"
#include "weapons/instanciadordtirachinas.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb::test {
namespace {

using B = creadordebatallasniveldedesgaste;

constexpr double kFrame = 1.0 / 60.0;

void run(World& w, double seconds, double frame = kFrame) {
  for (double t = 0; t < seconds; t += frame) w.frame(frame);
}

// --- the builder alone

struct LoneBuilder {
  World world;
  B* b = nullptr;
  explicit LoneBuilder(int league, std::uint64_t seed = 1) : world(WorldOptions{seed}) {
    GameObject& o = world.create_object("Constructor");
    o.set_tag(tags::kObjetodesgaste);
    b = &o.add<B>();
    b->numeroestaligaes = league;
  }
};

// The game's content, as it loads it (templates first, then the files that use them).
void load_game_content() {
  register_all_content();
  load_content(KB_SOURCE_DIR "/assets");
}

// The laser league's table as the game reads it (assets/leagues/league4.json).
LeagueProgress laser_progress() {
  load_game_content();
  LeagueProgress p;
  for (const LeagueStep& s : content().leagues.at(4).progress_steps) {
    LeagueProgress::Step step{s.level, {}};
    for (const auto& [f, v] : s.add) step.amounts.push_back({f, v, 0, false});
    for (const auto& [f, v] : s.set) step.amounts.push_back({f, v, 0, true});
    p.steps.push_back(step);
  }
  return p;
}

TEST(LeagueBuilder, TheLaserLeaguesReloadsShortenStepByStepAndNeverReachZero) {
  struct Case {
    std::set<int> open;
    int enemy, mine;
    float enemy_missile, my_missile, laser, beam;
  } cases[] = {
      {{0}, 14, 16, 14, 12, 12, 2},
      {{0, 5}, 12, 15, 10, 10, 10, 4},
      {{0, 5, 20}, 10, 13, 9, 8, 9, 5},
      // Levels 60 and 75 lower the player's reload by 5 and 6 like every other row (16 - 14):
      // a reload "set to -5" would fire every step.
      {{0, 5, 20, 60}, 9, 8, 7, 6, 8, 5},
      {{0, 5, 20, 60, 75}, 8, 2, 5, 4, 7, 6},
      {{0, 75}, 13, 10, 12, 10, 11, 3},  // a step counts by its own level alone
  };
  const LeagueProgress progress = laser_progress();
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.open.rbegin());
    LoneBuilder s(4);
    B& b = *s.b;
    b.tiemporecargaponer = 14;
    b.tiempomirecargaponer = 16;
    b.porcentiemrecargamisil = 14;
    b.porcentiemrecargamimisil = 12;
    b.porcentiemrecargalaser = 12;
    b.porcentiemduralaser = 2;
    b.progreso = progress;
    DatosSobreJuego d;
    for (int l : c.open) d.recorrer4.set(l, true);
    b.apply_league_progress(d);
    EXPECT_EQ(b.tiemporecargaponer, c.enemy);
    EXPECT_EQ(b.tiempomirecargaponer, c.mine);
    EXPECT_FLOAT_EQ(b.porcentiemrecargamisil, c.enemy_missile);
    EXPECT_FLOAT_EQ(b.porcentiemrecargamimisil, c.my_missile);
    EXPECT_FLOAT_EQ(b.porcentiemrecargalaser, c.laser);
    EXPECT_FLOAT_EQ(b.porcentiemduralaser, c.beam);
  }
  // From small scene values every adjusted time stays at its floor.
  LoneBuilder s(4);
  s.b->tiemporecargaponer = s.b->tiempomirecargaponer = 3;
  s.b->porcentiemrecargamisil = s.b->porcentiemrecargamimisil = s.b->porcentiemrecargalaser = 1;
  s.b->porcentiemduralaser = -9;
  s.b->progreso = progress;
  DatosSobreJuego d;
  for (int l : {5, 20, 60, 75}) d.recorrer4.set(l, true);
  s.b->apply_league_progress(d);
  EXPECT_EQ(s.b->tiemporecargaponer, B::kShortestWholeReload);
  EXPECT_EQ(s.b->tiempomirecargaponer, B::kShortestWholeReload);
  EXPECT_FLOAT_EQ(s.b->porcentiemrecargamisil, B::kShortestTime);
  EXPECT_FLOAT_EQ(s.b->porcentiemduralaser, B::kShortestTime);
}

TEST(LeagueBuilder, TheMissileLeagueDrawsItsRowsAmountsOverManySeeds) {
  load_game_content();
  const auto& rows = content().leagues.at(5).random_rows;
  ASSERT_EQ(rows.size(), 3u);
  std::set<int> enemy_cut, my_missile_cut;
  int first_row = 0;
  const int runs = 600;
  for (int seed = 1; seed <= runs; ++seed) {
    LoneBuilder s(5, static_cast<std::uint64_t>(seed));
    B& b = *s.b;
    b.tiemporecargaponer = 20;
    b.porcentiemrecargamisil = 20;
    b.porcentiemrecargamimisil = 20;
    for (const auto& row : rows) {
      std::vector<LeagueProgress::Amount> amounts;
      for (const auto& [f, r] : row) amounts.push_back({f, r.x, r.y, false});
      b.progreso.rows.push_back(amounts);
    }
    DatosSobreJuego d;
    b.apply_league_progress(d);
    enemy_cut.insert(20 - b.tiemporecargaponer);
    const int cut = 20 - static_cast<int>(b.porcentiemrecargamimisil);
    my_missile_cut.insert(cut);
    // Only the first row takes 6 from the enemy cannons.
    if (20 - b.tiemporecargaponer == 6) ++first_row;
  }
  EXPECT_EQ(enemy_cut, (std::set<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(my_missile_cut, (std::set<int>{1, 2, 3, 4, 5}));
  // The first row comes 36 times in 100 and gives 6 one time in four: about 54 of 600.
  EXPECT_GT(first_row, 30);
  EXPECT_LT(first_row, 80);
}

TEST(LeagueClock, TheBudgetSplitsIntoMinutesOf59Seconds) {
  struct Case {
    int budget, minutes;
    float seconds;
  } cases[] = {{59, 0, 3}, {60, 1, 4}, {58, 0, 61}, {118, 1, 3}, {119, 2, 4}, {0, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.budget);
    LoneBuilder s(5);
    s.b->tiempobatallatiempo = c.budget;
    s.b->tiempobatallatiempover = 3;
    s.b->minutera();
    EXPECT_EQ(s.b->minutoverte, c.minutes);
    EXPECT_FLOAT_EQ(s.b->tiempobatallatiempover, c.seconds);
  }
}

TEST(LeagueClock, ALongFirstFrameDoesNotLoseBeforeTheClockIsSized) {
  LoneBuilder s(5);
  s.b->segurobatallatiempo = true;  // as a timed level's builder sets it when created
  run(s.world, 3.5, 1.0 / 3.0);     // frames as long as the engine lets them be
  EXPECT_LE(s.b->tiempobatallatiempover, 0.0f);
  EXPECT_TRUE(s.b->segurobatallatiempo) << "still running: not sized, so not lost";
  EXPECT_FALSE(s.b->clock_sized());
}

// --- the round cleaner

TEST(RoundCleaner, ClearsTheEnemysSideAndHoldsThePlayersCannonsAndSlingshot) {
  for (int league : {1, 4}) {
    SCOPED_TRACE(league);
    World w(WorldOptions{1});
    GameObject& builder = w.create_object("Constructor");
    builder.set_tag(tags::kObjetodesgaste);
    builder.add<B>().numeroestaligaes = league;
    auto piece = [&](const char* tag, float x) -> GameObject& {
      GameObject& o = w.create_object(std::string("pieza ") + tag);
      o.set_tag(tag);
      o.transform().set_position({x, 1});
      return o;
    };
    Ref<GameObject> mine = &piece(tags::kTablacorte, -40);
    Ref<GameObject> laser_side = &piece(tags::kColumnas, -10);
    Ref<GameObject> theirs = &piece(tags::kColumnasmetal, 30);
    Ref<GameObject> castle = &piece(tags::kCastilloenemigo, 40);
    Ref<GameObject> outpost = &piece(tags::kCanonenemigoinsta, 80);
    Ref<GameObject> mountain = &piece(tags::kMontanaobstaculo, 2);
    Ref<GameObject> tnt = &piece(tags::kTnT, -45);  // wherever it stands
    GameObject& cannon = piece(tags::kCanon1, -35);
    auto& panel = cannon.add<manejarcanomesconcanvaspropio>();
    auto& sling = piece(tags::kInstanciadordetirachinas1, -38).add<instanciadordtirachinas>();
    sling.valordetimer = 0.1f;
    w.frame(kFrame);
    sling.volverainstam();  // a stone just let go: the next is due in 0.1 s
    GameObject& cleaner = w.create_object("Limpiador");
    auto& c = cleaner.add<destructorparacresrdenuevo>();
    c.lifetime = 2.0f;
    run(w, 1.0);
    EXPECT_EQ(c.segurbatalaser, league == 4);
    EXPECT_TRUE(mine);
    EXPECT_EQ(static_cast<bool>(laser_side), league == 4)
        << "x = -10 survives only the laser league";
    for (const auto* gone : {&theirs, &castle, &outpost, &mountain, &tnt}) EXPECT_FALSE(*gone);
    EXPECT_GE(panel.timercanon1, destructorparacresrdenuevo::kHeldReload - 0.05f);
    EXPECT_TRUE(sling.seguroproyectil) << "the slingshot loads nothing while the field is cleared";
    EXPECT_GE(sling.timer, destructorparacresrdenuevo::kHeldSlingshotReload - 0.05f);
    Ref<GameObject> late = &piece(tags::kColumnas, 20);
    w.frame(kFrame);
    EXPECT_FALSE(late) << "what comes while it lives goes too";
    run(w, 1.1);
    EXPECT_EQ(w.find("Limpiador"), nullptr) << "gone when its lifetime is over";
    Ref<GameObject> next = &piece(tags::kColumnas, 20);
    w.frame(kFrame);
    EXPECT_TRUE(next);
    run(w, destructorparacresrdenuevo::kHeldSlingshotReload);
    EXPECT_FALSE(sling.seguroproyectil) << "the held load comes once the cleaner is gone";
  }
}

// --- the real game

class LeagueGame : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    load_content(KB_SOURCE_DIR "/assets");
  }
  B& builder() { return component<B>(); }
  manejarCanvasprincipalprimero& referee() { return component<manejarCanvasprincipalprimero>(); }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
  std::string text_of(const Ref<Text>& t) { return t ? t.get()->text : std::string("?"); }
  // A finger's tap on a league map node, where the camera shows it.
  void tap_node(int level) {
    GameObject* o = world_->find("Nivel" + std::to_string(level + 1));
    ASSERT_NE(o, nullptr);
    Camera* cam = world_->system<RenderSystem>().main_camera();
    ASSERT_NE(cam, nullptr);
    const Vec2 s = cam->world_to_screen(o->transform().position());
    const long long f = static_cast<long long>(world_->time().frame) + 1;
    std::string error;
    auto script =
        InputScript::parse("{\"events\": [{\"frame\": " + std::to_string(f) + ", \"tap\": [" +
                               std::to_string(s.x) + ", " + std::to_string(s.y) + "]}]}",
                           &error);
    ASSERT_TRUE(script) << error;
    world_->system<InputSystem>().set_script(std::move(script));
    frames(4);
  }
  void kill_enemy_soldiers() {
    for (GameObject* o : world_->find_all_with_tag(tags::kSoldadoenemigo))
      if (auto* s = o->get<destruirsoldado>()) s->hit_points = 0;
  }
};

TEST_F(LeagueGame, MapNodesShowTheStoresLevelsAndStarsAndStartTheLevelTapped) {
  std::vector<int> stars(84, 0);
  stars[0] = 3, stars[1] = 2, stars[2] = 1;
  write_player_save({{"recorrerni2", open({0, 1, 2, 3, 5})}, {"puntitos2", stars}});
  start("menuliga22");
  auto node = [&](int level) -> controladormenucampana1& {
    return *world_->find("Nivel" + std::to_string(level + 1))->get<controladormenucampana1>();
  };
  // Before "actualizarprogreso" every node counts as locked: a tap does nothing.
  tap_node(0);
  EXPECT_EQ(scene(), "menuliga22");
  EXPECT_EQ(store().picked_level_league, 0);
  seconds(1.2);
  for (int level : {0, 1, 2, 3, 5}) EXPECT_TRUE(node(level).seguro) << level;
  for (int level : {4, 6, 83}) EXPECT_FALSE(node(level).seguro) << level;
  EXPECT_FALSE(node(0).dibujocandado.get()->active());
  EXPECT_TRUE(node(4).dibujocandado.get()->active());
  auto lit = [&](int level) {
    const auto& n = node(level);
    return std::to_string(n.estrellaizquierda.get()->active()) +
           std::to_string(n.estrellacentro.get()->active()) +
           std::to_string(n.estrellderecha.get()->active());
  };
  EXPECT_EQ(lit(0), "111");
  EXPECT_EQ(lit(1), "110");
  EXPECT_EQ(lit(2), "100");
  EXPECT_EQ(lit(3), "000");
  // An open level shows its three star places, those not earned as empty outlines; a locked one
  // shows its lock alone.
  EXPECT_TRUE(node(3).star_outlines.get()->active());
  EXPECT_FALSE(node(4).star_outlines.get()->active());
  // The camera stands over the last level of the first unbroken run (3; level 5 is cut off).
  const float node3 = node(3).transform().position().x;
  EXPECT_FLOAT_EQ(store().posiciocamaraliga1.get(3), node3);
  EXPECT_FLOAT_EQ(world_->system<RenderSystem>().main_camera()->transform().position().x, node3);
  // A locked node does nothing; an open one hands its level over and loads the battle.
  tap_node(4);
  seconds(0.7);
  EXPECT_EQ(scene(), "menuliga22");
  const int clicks_before = clicks();
  tap_node(3);
  EXPECT_EQ(clicks(), clicks_before + 1);
  EXPECT_EQ(store().numernivelyw, 3);
  EXPECT_EQ(store().numerosiguientenivel, 4);
  EXPECT_EQ(store().picked_level_league, 2);
  EXPECT_EQ(store().numerorepetirounds, content().leagues.at(2).levels[3].rounds);
  EXPECT_EQ(store().esbatallacontiempoes, 0);
  EXPECT_EQ(scene(), "menuliga22") << "the battle loads half a second later";
  seconds(0.6);
  EXPECT_EQ(scene(), "Scenemision6");
}

TEST_F(LeagueGame, AThreeRoundLevelIsWonRoundByRoundThenOpensTheNextAndRatesThisOne) {
  // Level 40 of league 1 has three rounds.
  ASSERT_EQ(content().leagues.at(1).levels[40].rounds, 3);
  std::vector<int> upto40;
  for (int i = 0; i <= 40; ++i) upto40.push_back(i);
  nlohmann::json flags = open({});
  for (int i : upto40) flags[static_cast<std::size_t>(i)] = true;
  write_player_save({{"recorrerni", flags}});
  start("menuliga1");
  seconds(1.2);
  tap_node(40);
  seconds(0.6);
  ASSERT_EQ(scene(), "Scenemision1");
  B& b = builder();
  EXPECT_EQ(b.numeroestaligaes, 1);
  EXPECT_EQ(b.numero1, 1);
  seconds(3.5);
  EXPECT_EQ(text_of(b.textofijo), "3");
  EXPECT_EQ(b.numeroderepetici, 2) << "the first castle was found at 1 s";
  EXPECT_TRUE(b.canvasroundcentro.get()->active()) << "the banner shows round 1";
  EXPECT_EQ(world_->count_with_tag(tags::kCastilloenemigo), 1u);
  EXPECT_EQ(world_->count_with_tag(tags::kCastillomio), 1u);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(text_of(b.textocuenta), std::to_string(round));
    seconds(2);
    ASSERT_GT(world_->count_with_tag(tags::kSoldadoenemigo), 0u);
    kill_enemy_soldiers();
    if (round == 3) break;
    seconds(4.5);  // the castle asks for the next round 4 s after its last soldier
    seconds(4.0);  // and the cleaner comes 4 s later
    ASSERT_NE(b.cleaner().get(), nullptr) << "the cleaner is at work";
    EXPECT_EQ(world_->count_with_tag(tags::kCastilloenemigo), 0u);
    EXPECT_EQ(world_->find_with_tag(tags::kMontanaobstaculo), nullptr);
    for (auto* p : world_->find_components<manejarcanomesconcanvaspropio>())
      EXPECT_GE(p->timercanon1, 9.9f) << "the player's cannons wait";
    EXPECT_FALSE(referee().hemosganadogt);
    seconds(8.5);  // the next castle at 10.8 s, found at 12.8 s
    EXPECT_EQ(b.cleaner().get(), nullptr);
    EXPECT_EQ(world_->count_with_tag(tags::kCastilloenemigo), 1u);
    EXPECT_EQ(b.numeroderepetici, 2 - round);
    EXPECT_EQ(text_of(b.roundcentrotexto), std::to_string(round + 1));
    seconds(3);
  }
  seconds(5);
  ASSERT_TRUE(referee().hemosganadogt) << "the third castle's fall wins";
  EXPECT_EQ(store().facilnivelganar, 1);
  EXPECT_TRUE(store().recorrer.get(41)) << "the next level opens";
  EXPECT_FALSE(store().recorrer.get(42));
  EXPECT_GE(store().puntos1.get(40), 1);
  EXPECT_EQ(store().puntos1.get(40), referee().estees);
  EXPECT_GT(referee().porcentajetotal + referee().porcentajedestruidos, 100)
      << "the three castles' pieces were counted";
  // And the stars show on the map.
  start("menuliga1");
  seconds(1.2);
  auto* n = world_->find("Nivel41")->get<controladormenucampana1>();
  EXPECT_EQ(n->numerodeestrellas, store().puntos1.get(40));
  EXPECT_TRUE(world_->find("Nivel42")->get<controladormenucampana1>()->seguro);
}

TEST_F(LeagueGame, ATimedLevelsClockStartsAfterItsCountAndItsEndLosesTheBattle) {
  write_player_save();
  start("boot");
  DatosSobreJuego& d = store();
  d.seleccionarnivelahora(2, 3, 5);
  d.numerorepetirounds = 1;
  d.esbatallacontiempoes = 1;
  ASSERT_TRUE(world_->open_scene("Scenemision2"));
  B& b = builder();
  EXPECT_TRUE(b.segurobatallatiempo);
  seconds(2.4);
  EXPECT_FALSE(b.canvastiempobatalla.get()->active());
  EXPECT_FALSE(b.clock_sized());
  seconds(0.3);
  ASSERT_TRUE(b.clock_sized());
  EXPECT_TRUE(b.canvastiempobatalla.get()->active());
  // The enemy's pieces give at least 36 s (and the 4 the clock starts with).
  EXPECT_GE(b.tiempobatallatiempo, 40);
  EXPECT_GE(b.minutoverte * 60 + static_cast<int>(b.tiempobatallatiempover), 30);
  EXPECT_EQ(text_of(b.tiempodurabatallaminutos), std::to_string(b.minutoverte));
  // Near its end, the clock's last second loses the battle.
  b.minutoverte = 0;
  b.tiempobatallatiempover = 0.5f;
  seconds(0.4);
  EXPECT_FALSE(referee().hemosperdidoogt);
  seconds(0.3);
  EXPECT_TRUE(referee().hemosperdidoogt);
  EXPECT_FALSE(b.segurobatallatiempo);
  EXPECT_EQ(store().misilnperder, 1);
}

TEST_F(LeagueGame, EscapePausesALeagueBattleOnceItsInterfaceIsThere) {
  write_player_save();
  start("Scenemision1");
  seconds(2.5);
  back();
  EXPECT_EQ(scene(), "Scenemision1");
  EXPECT_EQ(world_->time().scale(), 0.0);
}

}  // namespace
}  // namespace kb::test
