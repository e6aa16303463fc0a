// The battle end on the battle test field: battle gold and its display, payments, statistics and
// stars as saved, the video offer and its payment, and the interstitial schedule.
#include "battle_fixture.h"

#include "damage/cabarnuetro.h"
#include "economy/controlvideorewardedenbatalla.h"
#include "menus/paginas_menu.h"

namespace kb::test {
namespace {

using K = BattleTestSetup::Kind;

class BattleEnd : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    write_player_save();  // 5000 gold
  }
  // Ends a battle of `setup` with `gold` earned: won, or lost.
  void end_with(const BattleTestSetup& setup, std::int32_t gold, bool won) {
    reopen(setup);
    seconds(1.1);  // the advert controllers are known
    controller().oroakibatalla = gold;
    won ? controller().hemosganado() : controller().hemosperdido();
    frames(1);
  }
  // The store as the next start of the game reads it from the save file.
  DatosSobreJuego& after_restart() {
    start_run();
    return store();
  }
};

TEST_F(BattleEnd, BattleGoldStartsFromTheCastleIsShownAndCopiedBackUntilTheEnd) {
  start_battle({.battle_gold = 300});
  auto& c = controller();
  EXPECT_EQ(text(c.textoorobatalla), "300");
  EXPECT_EQ(text(c.textooro), "5,000");  // in the language's form, as the menus write it
  auto* castle = world_->find_with_tag("castillomio")->get<cabarnuetro>();
  c.oroakibatalla += 150;  // as a broken enemy plank and others pay
  c.actualizarorobatalla();
  EXPECT_EQ(text(c.textoorobatalla), "450");
  EXPECT_EQ(castle->oronuestrobatallahora, 450);
  c.oroakibatalla -= 200;  // a repair
  c.actualizarorobatalla();
  EXPECT_EQ(text(c.textoorobatalla), "250");
  EXPECT_EQ(castle->oronuestrobatallahora, 250);

  c.hemosperdido();
  c.oroakibatalla += 100;
  c.actualizarorobatalla();
  EXPECT_EQ(text(c.textoorobatalla), "250") << "the display stops at the end";
  EXPECT_EQ(castle->oronuestrobatallahora, 250);
}

struct PayCase {
  const char* name;
  BattleTestSetup setup;
  bool won;
  std::int32_t gold;
  std::int32_t paid;      // added to the store's gold
  const char* won_count;  // shown on the panel
  const char* lost_count;
  std::int32_t DatosSobreJuego::*counter;  // the statistic that rises
};

class Payments : public BattleEnd, public ::testing::WithParamInterface<PayCase> {};

TEST_P(Payments, TheEndPaysCountsShowsAndSavesAndASecondEndOnlySaves) {
  const PayCase& p = GetParam();
  start_run();
  end_with(p.setup, p.gold, p.won);
  auto& c = controller();
  DatosSobreJuego& d = store();
  EXPECT_EQ(d.oro, 5000 + p.paid);
  EXPECT_EQ(d.*p.counter, 1);
  EXPECT_EQ(d.batallashechas, 1);
  EXPECT_EQ(text(c.textooro), texto_oro(5000 + p.paid));
  EXPECT_TRUE(visible(p.won ? c.ganamos : c.perdi));
  EXPECT_FALSE(visible(p.won ? c.perdi : c.ganamos));
  EXPECT_EQ(text(p.won ? c.ganarganar : c.perderganar), p.won_count);
  EXPECT_EQ(text(p.won ? c.ganarperder : c.perderperder), p.lost_count);
  if (p.won) {
    EXPECT_EQ(text(c.recompensagane), texto_oro(p.gold));
    EXPECT_EQ(visible(c.recompensatimecombat), p.setup.kind == K::Time);
  } else {
    EXPECT_EQ(text(c.recompensaperdi), texto_oro(p.paid));
  }

  // The other end comes too late: no counter moves, but the store is saved once more.
  d.oro += 7;  // a change nobody saved yet
  p.won ? c.hemosperdido() : c.hemosganado();
  EXPECT_EQ(d.batallashechas, 1);
  EXPECT_EQ(d.*p.counter, 1);
  EXPECT_TRUE(visible(p.won ? c.ganamos : c.perdi));

  DatosSobreJuego& again = after_restart();
  EXPECT_EQ(again.oro, 5000 + p.paid + 7);
  EXPECT_EQ(again.*p.counter, 1);
  EXPECT_EQ(again.batallashechas, 0) << "not saved";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Payments,
    ::testing::Values(
        PayCase{
            "individual_won", {}, true, 1234, 1234, "1", "0", &DatosSobreJuego::partidasganadas},
        PayCase{
            "individual_lost", {}, false, 1600, 533, "0", "1", &DatosSobreJuego::partidaperdida},
        PayCase{"time_won",
                {.kind = K::Time},
                true,
                700,
                2700,
                "1",
                "0",
                &DatosSobreJuego::niveltiempoparganas},
        PayCase{"time_lost",
                {.kind = K::Time},
                false,
                799,
                0,
                "0",
                "1",
                &DatosSobreJuego::niveltiempoparperdidas},
        PayCase{"league_2_won",
                {.kind = K::League, .league = 2},
                true,
                50,
                50,
                "1",
                "0",
                &DatosSobreJuego::medionivelganar},
        PayCase{"league_4_lost",
                {.kind = K::League, .league = 4},
                false,
                12000,
                2000,
                "0",
                "1",
                &DatosSobreJuego::lasernperder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleEnd, VideoTiersAndConsolationGoldAtTheirBorders) {
  struct Row {
    bool won;
    std::int32_t gold, paid, bonus;
  };
  const Row rows[] = {
      {true, 1500, 1500, 500},    {true, 1501, 1501, 800},   {true, 10000, 10000, 2000},
      {true, 10001, 10001, 2500}, {false, 799, 0, 500},      {false, 800, 400, 500},
      {false, 1500, 750, 500},    {false, 1501, 500, 800},   {false, 2500, 833, 800},
      {false, 2501, 625, 1500},   {false, 5001, 1000, 2000}, {false, 10001, 1666, 2500},
  };
  start_run();
  int offers = 0;
  for (const Row& r : rows) {
    const std::int32_t before = store().oro;
    end_with({}, r.gold, r.won);
    auto& c = controller();
    SCOPED_TRACE(std::to_string(r.gold) + (r.won ? " won" : " lost"));
    EXPECT_EQ(store().oro - before, r.paid);
    EXPECT_EQ(c.oroakibatallapremio, r.bonus);
    EXPECT_EQ(c.premioperder, r.won ? 0 : r.paid);
    // The offer (49 times in 100) shows the tier, and the video pays it.
    const bool offered = visible(r.won ? c.botonniveles : c.botonnivelesperder);
    if (offered) {
      ++offers;
      EXPECT_EQ(text(r.won ? c.texororewar : c.texororewarperder), "+" + texto_oro(r.bonus));
      EXPECT_EQ(c.controlrewar.get()->orodoblar, r.bonus);
      EXPECT_EQ(visible(c.botonsinniveles), r.won);
    }
  }
  EXPECT_GT(offers, 0);
  EXPECT_LT(offers, 12);
}

TEST_F(BattleEnd, AWatchedVideoPaysItsBonusOnceAndTheOfferGoesAway) {
  start_run();
  manejarCanvasprincipalprimero* c = nullptr;
  for (int tries = 0; tries < 20; ++tries) {
    end_with({}, 3000, true);
    c = &controller();
    if (visible(c->botonniveles)) break;
  }
  ASSERT_TRUE(visible(c->botonniveles)) << "no offer in 20 battles";
  const std::int32_t before = store().oro;
  ASSERT_TRUE(world_->system<UiSystem>().press_button("BotonVideo"));
  EXPECT_FALSE(visible(c->botonniveles));
  EXPECT_FALSE(visible(c->botonsinniveles));
  frames(3);  // the reward comes in the frame loop, the payment a frame later
  EXPECT_EQ(store().oro, before + 1500);
  EXPECT_EQ(text(c->textooro), texto_oro(before + 1500));
  // Another reward in the same battle pays nothing.
  auto* video = c->controlrewar.get();
  video->seguropremio = false;
  frames(2);
  EXPECT_EQ(store().oro, before + 1500);
  EXPECT_EQ(after_restart().oro, before + 1500);
}

TEST_F(BattleEnd, NoThanksPutsTheOfferAwayAndAnUnloadedVideoIsNeverOffered) {
  start_run();
  manejarCanvasprincipalprimero* c = nullptr;
  for (int tries = 0; tries < 20 && !(c && visible(c->botonniveles)); ++tries) {
    end_with({}, 100, true);
    c = &controller();
  }
  ASSERT_TRUE(visible(c->botonniveles));
  ASSERT_TRUE(world_->system<UiSystem>().press_button("BotonSinVideo"));
  EXPECT_FALSE(visible(c->botonniveles));
  EXPECT_FALSE(visible(c->imagenororea));
  EXPECT_FALSE(visible(c->texororewar));

  ads_->set_mode(AdMode::None);
  for (int i = 0; i < 12; ++i) {
    end_with({}, 100, i % 2 == 0);
    EXPECT_FALSE(visible(controller().botonniveles));
    EXPECT_FALSE(visible(controller().botonnivelesperder));
  }
}

struct StarCase {
  std::int32_t counted, destroyed;
  int stars;
};

TEST_F(BattleEnd, AWonLeagueLevelOpensTheNextAndIsRatedByThePiecesDestroyed) {
  const StarCase cases[] = {{20, 10, 1}, {20, 11, 2}, {20, 16, 3}, {2, 1, 3}, {0, 0, 1}};
  start_run();
  int level = 3;
  for (const StarCase& s : cases) {
    SCOPED_TRACE(std::to_string(s.destroyed) + " of " + std::to_string(s.counted));
    store().seleccionarnivelahora(level, level + 1, 3);
    reopen({.kind = K::League, .league = 3});
    seconds(1.1);
    auto& c = controller();
    c.porcentajetotal = s.counted;
    c.porcentajedestruidos = s.destroyed;
    c.hemosganado();
    EXPECT_EQ(c.estees, s.stars);
    EXPECT_EQ(c.porcentajetotal, s.counted - s.destroyed);
    EXPECT_EQ(store().puntos3[level], s.stars);
    EXPECT_TRUE(store().recorrer3[level + 1]);
    EXPECT_TRUE(visible(c.stars_row));
    {  // the panel makes room for the stars at once, before it is next drawn
      const UiRect& a = *c.stars_row.get()->get<UiRect>();
      const UiRect& b = *c.recompensagane.get()->game_object().transform().parent()->get<UiRect>();
      EXPECT_GE(std::fabs(a.position.y - b.position.y), (a.size.y + b.size.y) * 0.5f);
    }
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(c.star_images[static_cast<std::size_t>(i)].get()->sprite,
                i < s.stars ? c.star_sprite : c.star_empty_sprite);
    EXPECT_EQ(text(c.stars_text), std::to_string(s.stars) + " of 3 stars");  // and in words
    ++level;
  }
  EXPECT_EQ(store().dificilnivelganar, 5);
  // A worse replay lowers the rating; a defeat rates and opens nothing.
  store().seleccionarnivelahora(5, 6, 3);
  end_with({.kind = K::League, .league = 3}, 0, false);
  EXPECT_EQ(store().dificilnivelperder, 1);
  EXPECT_EQ(store().puntos3[5], 3);
  DatosSobreJuego& d = after_restart();
  EXPECT_EQ(d.puntos3[3], 1);
  EXPECT_EQ(d.puntos3[5], 3);
  EXPECT_TRUE(d.recorrer3[8]);
  EXPECT_FALSE(d.recorrer3[9]);
  EXPECT_EQ(d.dificilnivelganar, 5);
}

TEST_F(BattleEnd, ALeagueBattleNotPickedOnItsOwnMapCountsTheWinButRatesAndOpensNothing) {
  start_run();
  store().seleccionarnivelahora(7, 8, 1);    // picked on the league 1 map
  reopen({.kind = K::League, .league = 2});  // then a direct league 2 battle
  seconds(1.1);
  controller().porcentajetotal = 10;
  controller().porcentajedestruidos = 10;
  controller().hemosganado();
  EXPECT_EQ(store().medionivelganar, 1);
  EXPECT_EQ(store().puntos2[7], 0);
  EXPECT_FALSE(store().recorrer2[8]);
  EXPECT_EQ(store().puntos1[7], 0);
  EXPECT_FALSE(store().recorrer[8]);
}

TEST_F(BattleEnd, InterstitialsShowOnTheThirdFifthSeventhAndNinthEnd) {
  start_run();
  auto& adverts = world_->system<AdvertSystem>();
  std::string shown_at;
  for (int n = 1; n <= 9; ++n) {
    const int before = adverts.shown_count();
    end_with({}, 0, n % 2 == 1);
    seconds(1.7);  // 1.8 s of game time, part of it slowed down
    EXPECT_EQ(adverts.shown_count(), before) << "not before 1.8 s of game time, end " << n;
    seconds(0.8);
    if (adverts.shown_count() > before) shown_at += std::to_string(n);
    EXPECT_LE(adverts.shown_count(), before + 1);
  }
  EXPECT_EQ(shown_at, "3579");
}

}  // namespace
}  // namespace kb::test
