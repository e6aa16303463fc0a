// The lasers of both sides on a small field, through their real templates: what a beam burns per
// second by tag, the bursts of the player's laser (manual and automatic), its destruction and
// repair, and the enemy laser choosing a soldier, turning at once and firing on its own clock.
#include <gtest/gtest.h>

#include <cmath>

#include "../damage/field_fixture.h"
#include "content/weapons/laser_weapons.h"
#include "damage/destrccioncanon.h"
#include "damage/destrccioncanon2.h"
#include "damage/destruirelcanonenemigo.h"
#include "damage/destruirellaserenemigo.h"
#include "damage/destruirnuestrosodado.h"
#include "damage/destruirsoldado.h"
#include "damage/quitarvida_objetos.h"
#include "damage/quitarvidabigahierro.h"
#include "damage/quitarvidacolumnas.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/slider.h"
#include "weapons/instanciadorlaserenemigo45.h"
#include "weapons/laserinstanciador11.h"
#include "weapons/manejarlaserconcanvaspropio.h"

namespace kb::test {
namespace {

using Panel = manejarlaserconcanvaspropio;

class LaserTest : public FieldTest {
 protected:
  static constexpr Vec2 kPlayerAt{-30, 0.25f}, kEnemyAt{30, 0.25f};

  GameObject& laser(bool enemy, Vec2 at) {
    GameObject* l = w().spawn(enemy ? laser_weapons::kEnemy : laser_weapons::kPlayer, at);
    EXPECT_NE(l, nullptr);
    frames(2);
    return *l;
  }
  Panel& panel(GameObject& l) { return *l.find_child("Toque")->get<Panel>(); }
  laserinstanciador11& beam(GameObject& l) {
    return *l.find_child("Canon")->find_child("Boca")->get<laserinstanciador11>();
  }
  instanciadorlaserenemigo45& enemy_beam(GameObject& l) {
    return *l.find_child("Canon")->find_child("Boca")->get<instanciadorlaserenemigo45>();
  }
  // The height of the beam's origin above the laser's body.
  static float muzzle_y(Vec2 at) { return at.y + laser_weapons::kPivotHeight; }
};

// Hit points a second that the player's beam takes from the first thing on its way.
TEST_F(LaserTest, PlayerBeamBurnsTheFirstThingByItsTag) {
  struct Case {
    const char* what;
    float rate;
  };
  for (const Case& c : {Case{"wood", 50}, Case{"stone", 33}, Case{"iron", 33},
                        Case{"soldadoenemigo", 32}, Case{"canon2", 15}}) {
    SCOPED_TRACE(c.what);
    open();
    enemy_castle();
    GameObject& l = laser(false, kPlayerAt);
    const Vec2 spot{-10, muzzle_y(kPlayerAt)};
    // The hit points of what stands in the beam: a plain float, or a castle block's own.
    float* hp = nullptr;
    CastleBlock* block_hp = nullptr;
    std::string what = c.what;
    if (what == "soldadoenemigo") {
      GameObject* s = w().spawn("soldier_enemy", spot);
      hp = &s->get<destruirsoldado>()->currenthitpoint3e;
    } else if (what == "canon2") {
      GameObject& e = laser(true, spot);
      hp = &e.get<destruirellaserenemigo>()->currenthitpointsgto;
    } else {
      block_hp = &block<CastleBlock>(piece(what, spot, {0.5f, 3.0f}));
    }
    auto read = [&] { return block_hp ? float(block_hp->hit_points) : *hp; };
    frames(1);
    if (block_hp)
      block_hp->hit_points = 100;  // it lasts the second
    else
      *hp = 100;
    panel(l).sliderAngulocanon1.get()->set_value(0);  // level with the target
    frames(1);
    const float before = read();
    beam(l).abrirfuego = true;
    // A soldier under the beam is let loose and falls out of it: a tenth of a second is measured.
    const double span = what == "soldadoenemigo" ? 0.1 : 1.0;
    seconds(span);
    EXPECT_NEAR(before - read(), c.rate * span, c.rate * span * 0.1f);
    EXPECT_TRUE(l.find_child("Canon")->find_child("Boca")->find_child("Chispas")->active());
  }
}

TEST_F(LaserTest, OwnPieceInTheWayTakesTheBeamAndAGoneTargetStopsNothing) {
  enemy_castle();
  GameObject& l = laser(false, kPlayerAt);
  GameObject& own = piece("wood", {-26, muzzle_y(kPlayerAt)}, {0.5f, 3.0f});
  GameObject& far = piece("wood", {-10, muzzle_y(kPlayerAt)}, {0.5f, 3.0f});
  const float far_hp = block<QuitarvidaObjetos>(far).currenthitpointstablacorte;
  beam(l).abrirfuego = true;
  frames(10);
  EXPECT_EQ(beam(l).blanco.get(), &own);
  w().destroy(own);  // the beam goes on to the next thing
  frames(10);
  EXPECT_LT(block<QuitarvidaObjetos>(far).currenthitpointstablacorte, far_hp);
  w().destroy(far);
  frames(5);
  EXPECT_FALSE(beam(l).blanco);
  EXPECT_FALSE(beam(l).seguro1) << "nothing left: the line ends at the far-end marker";
}

TEST_F(LaserTest, ManualShotsOnlyAfterTheReloadAndAutomaticBursts) {
  GameObject& l = laser(false, kPlayerAt);
  Panel& p = panel(l);
  seconds(9.5);  // the reload shows about 0.5 s left
  p.firemanualcanon1();
  seconds(1.0);
  EXPECT_FALSE(p.firing()) << "a press during the reload is not remembered";
  p.firemanualcanon1();
  frames(2);
  EXPECT_TRUE(p.firing());
  seconds(7.8);
  EXPECT_TRUE(p.firing());
  seconds(0.4);
  EXPECT_FALSE(p.firing()) << "a beam lasts 8 s";
  // Automatic: a beam each time the reload runs out, with no more presses.
  p.fireautomaticcanon1();
  seconds(9.7);
  EXPECT_FALSE(p.firing());
  seconds(0.5);
  EXPECT_TRUE(p.firing());
  seconds(8.0);
  EXPECT_FALSE(p.firing());
  seconds(10.1);
  EXPECT_TRUE(p.firing());
  EXPECT_EQ(p.bursts, 3);
}

TEST_F(LaserTest, DestroyedDuringABeamItStopsAndSilencesAndRepairNeeds200Gold) {
  GameObject& l = laser(false, kPlayerAt);
  Panel& p = panel(l);
  auto& damage = *l.get<Destrccioncanon2>();
  p.fireautomaticcanon1();
  seconds(10.5);
  ASSERT_TRUE(p.firing());
  auto* hum = l.find_child("Canon")->find_child("Boca")->get<AudioSource>();
  EXPECT_TRUE(hum->is_playing());
  damage.currenthitpoints = 0;
  frames(2);
  EXPECT_FALSE(p.firing());
  EXPECT_FALSE(p.arre1);
  EXPECT_FALSE(hum->is_playing()) << "a destroyed laser's sound stops";
  seconds(20);
  EXPECT_FALSE(p.firing()) << "destroyed, it never fires";
  battle().oroakibatalla = 199;
  p.reperarrcanon1();
  EXPECT_TRUE(damage.estadestruidolaser);
  battle().oroakibatalla = 200;
  p.reperarrcanon1();
  EXPECT_FALSE(damage.estadestruidolaser);
  EXPECT_EQ(battle().oroakibatalla, 0);
  EXPECT_EQ(damage.currenthitpoints, 20);
  seconds(9.5);
  EXPECT_FALSE(p.firing()) << "a repair starts a full reload";
  seconds(1.0);
  EXPECT_TRUE(p.firing());
}

TEST_F(LaserTest, EnemyLaserAimsAtAPlayerSoldierAtOnceAndBurnsIt) {
  GameObject* s = w().spawn("soldier_player", {-10, 3.0f});
  auto& soldier = *s->get<destruirnuestrosodado>();
  GameObject& l = laser(true, kEnemyAt);
  soldier.currenthitpointsvida = 100;
  auto& e = enemy_beam(l);
  seconds(3.9);
  EXPECT_FALSE(e.posicionsoldadoam);
  seconds(0.2);  // the first aim, 4 s after start
  ASSERT_EQ(e.posicionsoldadoam.get(), s);
  const Vec2 from = e.transform().position();
  const Vec2 to = s->transform().position() - from;
  const Vec2 facing = e.transform().transform_direction({-1, 0});
  EXPECT_NEAR(std::atan2(facing.y, facing.x), std::atan2(to.y, to.x), 0.02f) << "turned at once";
  // Its first beam comes 1-3 s late plus the 17 s reload, and lasts 4 s.
  int waited = 0;
  while (!e.abrirfuegoenemigo && waited < 60 * 30) frames(1), ++waited;
  const double began = w().time().game_time;
  EXPECT_GE(began, 18.0 - 0.1);
  EXPECT_LE(began, 20.0 + 0.1);
  // Let loose by the beam, the soldier falls out of it: its first tenth of a second is measured.
  const float before = soldier.currenthitpointsvida;
  seconds(0.1);
  EXPECT_NEAR(before - soldier.currenthitpointsvida, 2.1f, 0.3f);
  seconds(3.8);
  EXPECT_TRUE(e.abrirfuegoenemigo);
  seconds(0.2);
  EXPECT_FALSE(e.abrirfuegoenemigo);
}

TEST_F(LaserTest, EnemyBeamBurnsPlayerWeaponsAtTheirRates) {
  GameObject& l = laser(true, kEnemyAt);
  const Vec2 spot{10, muzzle_y(kEnemyAt)};  // level with the beam
  GameObject& cannon = *w().spawn("cannon_player", spot);
  frames(2);
  auto& hp = cannon.get<DestrccionCanon>()->currenthitpoints;
  enemy_beam(l).valorgytr = 0;
  enemy_beam(l).timercanon1 = 0;
  frames(2);
  ASSERT_TRUE(enemy_beam(l).abrirfuegoenemigo);
  const float before = hp;
  seconds(1.0);
  EXPECT_NEAR(before - hp, 8.0f, 0.5f);
  seconds(1.6);
  EXPECT_TRUE(cannon.get<DestrccionCanon>()->estadestruido) << "20 hit points last 2.5 s";
}

}  // namespace
}  // namespace kb::test
