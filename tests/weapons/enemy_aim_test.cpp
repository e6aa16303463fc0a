// The enemy cannon's own aim on a small field: its first power and angle from where its launcher
// stands, the power steps by the size and side of a miss, the home and mountain checks, the
// patience that gives up a run and leads to the special shot, and the turn shot's delay.
#include "../damage/field_fixture.h"
#include "content/weapons/enemy_cannon.h"
#include "platform/physics/rigidbody.h"
#include "weapons/angulodel_canonenemigo.h"
#include "weapons/nuevoinstanciador.h"

namespace kb::test {
namespace {

class EnemyAim : public FieldTest {
 protected:
  // An enemy cannon whose launcher stands near `x` (the muzzle is a little to its left), with a
  // mountain in front of it when asked, and no difficulty source in the field.
  nuevoinstanciador& cannon(float x, bool mountain = false, std::uint64_t seed = 1) {
    open(seed);
    if (mountain) {
      GameObject& m = w().create_object("Montana");
      m.set_tag(tags::kMontanaobstaculo);
      m.transform().set_position({0, 0});
    }
    w().spawn(enemy_cannon::kTemplate, {x, 1});
    frames(1);
    auto all = w().find_components<nuevoinstanciador>();
    EXPECT_EQ(all.size(), 1u);
    return *all.front();
  }
  float barrel(nuevoinstanciador& aim) {
    return aim.angulocanon.get()->transform().local_rotation();
  }
  float launcher_x(nuevoinstanciador& aim) { return aim.transform().position().x; }
  GameObject& soldier_at(float x) {
    GameObject& s = w().create_object("Soldado");
    s.set_tag(tags::kSoldadonuestro);
    s.transform().set_position({x, 0});
    return s;
  }
};

TEST_F(EnemyAim, TheFirstAimComesFromTheLaunchersPlaceAndTheMountain) {
  struct Case {
    float x;
    bool mountain;
    float power_lo, power_hi, angle_lo, angle_hi;
  };
  const Case cases[] = {
      {40, false, -1000, -850, -15, -7},    // flat shot
      {71, false, -1150, -1100, -66, -60},  // from 70 on
      {97, false, -1400, -1250, -66, -60},  // past 95
      {40, true, -1100, -950, -63, -30},    // over the mountain
      {72, true, -1250, -1150, -66, -60},  {97, true, -1400, -1250, -66, -60},
  };
  for (const Case& c : cases)
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE("x " + std::to_string(c.x) + (c.mountain ? " mountain" : "") + " seed " +
                   std::to_string(seed));
      nuevoinstanciador& aim = cannon(c.x, c.mountain, seed);
      seconds(2.1);
      EXPECT_EQ(aim.haymontana, c.mountain);
      EXPECT_TRUE(aim.seguredisparoalternatibo);
      EXPECT_GE(aim.power, c.power_lo);
      EXPECT_LE(aim.power, c.power_hi);
      EXPECT_GE(barrel(aim), c.angle_lo - 0.01f);
      EXPECT_LE(barrel(aim), c.angle_hi + 0.01f);
    }
}

TEST_F(EnemyAim, APassStepsThePowerByTheMissAndItsSide) {
  struct Case {
    float miss;  // signed: below zero the shot went past the soldier (towards the player)
    float power, after;
  };
  const Case cases[] = {
      {-40, -1000, -1000 + 7 * 40}, {-30, -1000, -1000 + 6 * 30}, {-20, -1000, -1000 + 5 * 20},
      {-19, -1000, -1000 + 4 * 19}, {-2, -1000, -1000 + 4 * 2},   {-1, -1000, -1000 + 1},
      {-0.05f, -1000, -1000},       {40, -1000, -1000 - 7 * 40},  {30, -1000, -1000 - 6 * 30},
      {20, -1000, -1000 - 6 * 20},  {8, -1000, -1000 - 5 * 8},    {4, -1000, -1000 - 4 * 4},
      {2, -1000, -1000 - 3 * 2},    {1, -1000, -1000 - 1},        {0.05f, -1000, -1000},
      {40, -1500, -1500 - 7 * 40},  {40, -1510, -1510},           {0, -1000, -1000},
  };
  nuevoinstanciador& aim = cannon(40);
  GameObject& s = soldier_at(-30);
  aim.posicionsoldadoam = &s;
  for (const Case& c : cases) {
    SCOPED_TRACE("miss " + std::to_string(c.miss) + " at power " + std::to_string(c.power));
    aim.power = c.power;
    aim.bk = {-30 + c.miss, 0};
    aim.manejerposicion();
    EXPECT_NEAR(aim.power, c.after, 0.01f);
  }
  // Before the first shot the impact point is the origin: 30 short of this soldier.
  nuevoinstanciador& fresh = cannon(40);
  fresh.posicionsoldadoam = &soldier_at(-30);
  fresh.power = -1000;
  fresh.manejerposicion();
  EXPECT_NEAR(fresh.power, -1000 - 6 * 30, 0.01f);
}

TEST_F(EnemyAim, AShotAtHomeOrShortOfTheMountainTakesTheFixedSteepAim) {
  nuevoinstanciador& aim = cannon(40);
  aim.posicionsoldadoam = &soldier_at(-30);
  aim.power = -900;
  aim.bk = {launcher_x(aim) - 4.0f, 0};  // within 5 of the launcher
  aim.manejerposicion();
  EXPECT_FLOAT_EQ(aim.power, -1150);
  EXPECT_LE(barrel(aim), -65 + 0.01f);
  EXPECT_GE(barrel(aim), -75 - 0.01f);

  for (float x : {40.0f, 75.0f}) {
    nuevoinstanciador& m = cannon(x, true);
    seconds(1.5);  // the mountain is looked for after 1.3 s
    ASSERT_TRUE(m.haymontana);
    m.posicionsoldadoam = &soldier_at(-30);
    m.power = -900;
    m.bk = {3, 0};  // it came down on the mountain
    m.manejerposicion();
    const bool far = launcher_x(m) >= 70;
    EXPECT_FLOAT_EQ(m.power, far ? -1290 : -1180);
    EXPECT_GE(barrel(m), (far ? -68 : -72) - 0.01f);
    EXPECT_LE(barrel(m), (far ? -40 : -50) + 0.01f);
  }
}

TEST_F(EnemyAim, PatienceRunsOutIntoAFreshAimAndLowPatienceFiresTheSpecialShot) {
  nuevoinstanciador& aim = cannon(40);
  GameObject& a = soldier_at(-30);
  aim.posicionsoldadoam = &a;
  seconds(2.1);
  // Patience at or below 15: every shot is the special kind, whatever the bomb percentage.
  aim.porcentajedificultadentre0y100 = 100;
  for (int i = 0; i < 20; ++i) {
    aim.timercontador = 15;
    aim.crearAnguloyPower();
    EXPECT_TRUE(aim.bomba3);
    EXPECT_EQ(aim.bomba1 + aim.bomba2 + aim.bomba3 + aim.bomba4, 1);
  }
  // With patience left, the roll against the bomb percentage picks the kind.
  aim.timercontador = 100;
  aim.porcentajedificultadentre0y100 = -1;
  for (int i = 0; i < 10; ++i) {
    aim.crearAnguloyPower();
    EXPECT_TRUE(aim.bomba1);
  }
  aim.porcentajedificultadentre0y100 = 100;
  int big = 0;
  for (int i = 0; i < 20; ++i) {
    aim.crearAnguloyPower();
    big += aim.bomba2 || aim.bomba4;
  }
  EXPECT_EQ(big, 20);

  // Out of patience: the next pass keeps the power, draws new patience and a new soldier.
  aim.timercontador = 0.01f;
  frames(2);
  EXPECT_TRUE(aim.grande);
  aim.power = -1234;
  aim.bk = {-80, 0};
  w().destroy(a);
  GameObject& b = soldier_at(-35);
  frames(1);
  aim.crearAnguloyPower();
  EXPECT_FALSE(aim.grande);
  EXPECT_FLOAT_EQ(aim.power, -1234);
  EXPECT_GE(aim.timercontador, 86);
  EXPECT_LE(aim.timercontador, 135);
  EXPECT_EQ(aim.posicionsoldadoam.get(), &b);
}

TEST_F(EnemyAim, TheTurnShotWaitsForTheCoolDown) {
  struct Case {
    float cool_down;
    double lo, hi;  // the delay's bounds in seconds
  };
  const Case cases[] = {{0, 1, 2}, {-0.5f, 1, 2}, {9, 7, 9}, {4, 3, 5}, {12, 7, 9}};
  for (const Case& c : cases)
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE("cool-down " + std::to_string(c.cool_down) + " seed " + std::to_string(seed));
      nuevoinstanciador& aim = cannon(40, false, seed);
      aim.contadoraorro = c.cool_down;
      aim.turnodisparo();  // not allowed this turn: nothing
      EXPECT_FALSE(aim.is_invoking<&nuevoinstanciador::CrearBolas>());
      aim.segurturno1dispar = true;
      aim.turnodisparo();
      EXPECT_FALSE(aim.segurturno1dispar);
      const double from = w().time().game_time;
      while (aim.shots_fired == 0 && w().time().game_time - from < 12) frames(1);
      const double waited = w().time().game_time - from;
      EXPECT_GE(waited, c.lo - 0.02);
      EXPECT_LE(waited, c.hi + 0.02);
    }
}

TEST_F(EnemyAim, AShotLeavesFromTheMuzzleTowardsThePlayerAndIsFollowedToWhereItStops) {
  nuevoinstanciador& aim = cannon(40);
  seconds(2.1);
  aim.select_kind(1);
  aim.CrearBolas();
  frames(1);
  auto* shot = aim.posicionbo1.get();
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shot->game_object().compare_tag(tags::kProyectilenemigo));
  EXPECT_LT(shot->velocity().x, 0) << "towards the player";
  EXPECT_GT(shot->velocity().y, 0) << "upwards at a flat angle";
  EXPECT_NEAR(aim.timer, aim.valorTimer6, 0.05f);
  seconds(1.0);
  EXPECT_LT(aim.bk.x, launcher_x(aim) - 10);
}

}  // namespace
}  // namespace kb::test
