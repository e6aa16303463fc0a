// The castles' weapons: what each kind of knock costs each of the five weapon kinds at the edges
// of their thresholds, the markers that make them untouchable, destruction and repair of every
// kind, the enemy's self-repair paid from its castle's gold, and the enemy cannon's decision at
// its turn.
#include "content/weapons/enemy_cannon.h"
#include "content/weapons/player_cannon.h"
#include "damage/destrccioncanon.h"
#include "damage/destrccioncanon2.h"
#include "damage/destruirelcanonenemigo.h"
#include "damage/destruirellaserenemigo.h"
#include "damage/recibirdanosyreparar.h"
#include "economy/arregladorcanones.h"
#include "field_fixture.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/controladorlanzadormisiles.h"
#include "weapons/instanciadorlaserenemigo45.h"
#include "weapons/manejarcanomesconcanvaspropio.h"
#include "weapons/manejarlaserconcanvaspropio.h"
#include "weapons/nuevoinstanciador.h"

namespace kb::test {
namespace {

enum class Kind { PlayerCannon, PlayerLaser, PlayerMissiles, EnemyCannon, EnemyLaser };
const char* name(Kind k) {
  const char* n[] = {"player cannon", "player laser", "player missiles", "enemy cannon",
                     "enemy laser"};
  return n[static_cast<int>(k)];
}

constexpr Vec2 kAt{5, 3};
constexpr Vec2 kBox{0.9f, 0.66f};

class WeaponDamageTest : public FieldTest {
 protected:
  // A weapon of that kind standing at kAt; the laser and missile bodies are built here the way
  // their templates will be: a kinematic tagged body with a box and its damage component.
  GameObject& weapon(Kind k) {
    if (k == Kind::PlayerCannon) return *w().spawn(player_cannon::kTemplate, kAt);
    if (k == Kind::EnemyCannon) return *w().spawn(enemy_cannon::kTemplate, kAt);
    GameObject& o = w().create_object("Arma");
    o.transform().set_position(kAt);
    o.set_tag(k == Kind::EnemyLaser ? tags::kCanon2 : tags::kCanon1);
    auto& rb = o.add<Rigidbody>();
    rb.body_type = BodyType::Kinematic;
    o.add<BoxCollider>().size = kBox;
    if (k == Kind::PlayerLaser) {
      GameObject& panel = w().create_object("PanelLaser");
      panel.add<manejarlaserconcanvaspropio>();
      auto& d = o.add<Destrccioncanon2>();
      d.objetocanonencuestionlaser = &panel;
      d.canonbono = "cannon_base";
      d.canonmalo = "cannon_base_broken";
      o.add<SpriteRenderer>().sprite = "cannon_base";
      d.bombillaapag = &part("Apagada");
      d.bombillaen = &part("Encendida");
      d.apoyodetras = &part("Apoyo");
      d.lupaentera = &part("Lupa");
    } else if (k == Kind::PlayerMissiles) {
      GameObject& outer = w().create_object("Lanzador");
      outer.add<controladorlanzadormisiles>();
      o.add<recibirdanosyreparar>().objetoexteriorvisible = &outer;
    } else {
      GameObject& launcher = w().create_object("LaserEnemigo", &o);
      launcher.add<instanciadorlaserenemigo45>();
      auto& d = o.add<destruirellaserenemigo>();
      d.instanciadorenemigoquitarponerlo = &launcher;
      d.tober = &o;
      o.add<SpriteRenderer>().sprite = "cannon_base";
      d.canonbueno = "cannon_base";
      d.canonroto = "cannon_base_broken";
      d.bombienc = &part("Encendida");
      d.bomapa = &part("Apagada");
      d.pilardetr = &part("Pilar");
      d.lupae = &part("Lupa");
    }
    return o;
  }
  SpriteRenderer& part(const char* n) { return w().create_object(n).add<SpriteRenderer>(); }
  static float& hp(GameObject& o) {
    if (auto* d = o.get<DestrccionCanon>()) return d->currenthitpoints;
    if (auto* d = o.get<Destrccioncanon2>()) return d->currenthitpoints;
    if (auto* d = o.get<recibirdanosyreparar>()) return d->danos;
    if (auto* d = o.get<Destruirelcanonenemigo>()) return d->currenthitpointsgto;
    return o.get<destruirellaserenemigo>()->currenthitpointsgto;
  }
  bool box_on(GameObject& o) { return o.get<BoxCollider>()->enabled; }
  // What one knock from the left costs a fresh weapon.
  float knock(Kind k, Vec2 velocity, const char* tag) {
    open();
    GameObject& o = weapon(k);
    frames(1);
    striker({kAt.x - kBox.x / 2 - 0.1f - 0.03f, kAt.y}, velocity, tag);
    frames(3);
    return 20.0f - hp(o);
  }
};

TEST_F(WeaponDamageTest, EachKnockCostsWhatItsWeaponsThresholdSays) {
  using K = Kind;
  struct Case {
    Kind kind;
    const char* tag;
    float speed;  // along x: the knock's squared speed is its square
    float loss;
  };
  const float above30 = 5.57f, below30 = 5.38f;  // 31.0, 28.9
  const Case cases[] = {
      // Either side's shots, above a squared speed of 30; the player's missiles at any speed.
      {K::PlayerCannon, tags::kProjectil, above30, 20},
      {K::PlayerCannon, tags::kProjectil, below30, 0},
      {K::PlayerCannon, tags::kProyectilenemigo, above30, 20},
      {K::PlayerLaser, tags::kProyectilenemigo, above30, 20},
      {K::PlayerLaser, tags::kProjectil, below30, 0},
      {K::PlayerMissiles, tags::kProjectil, 1, 20},
      {K::PlayerMissiles, tags::kProyectilenemigo, 1, 20},
      {K::EnemyCannon, tags::kProyectilenemigo, above30, 20},  // its own side's shot
      {K::EnemyCannon, tags::kProjectil, below30, 0},
      {K::EnemyLaser, tags::kProjectil, above30, 20},
      // Slingshot stones: never the player's cannon; above 15 the laser; above 10 the enemy's.
      {K::PlayerCannon, tags::kMuniuciontirachinas, 8, 0},
      {K::PlayerLaser, tags::kMuniuciontirachinas, 3.9f, 20},
      {K::PlayerLaser, tags::kMuniuciontirachinas, 3.8f, 0},
      {K::PlayerMissiles, tags::kMuniuciontirachinas, 1, 20},
      {K::EnemyCannon, tags::kMuniuciontirachinas, 3.2f, 20},
      {K::EnemyCannon, tags::kMuniuciontirachinas, 3, 0},  // exactly 10
      {K::EnemyLaser, tags::kMuniuciontirachinas, 3.2f, 20},
      // Flying pieces: 5 above 25 (exactly 25 nothing), above 9 for the missile launcher.
      {K::PlayerCannon, tags::kTablacorte, 5.1f, 5},
      {K::PlayerCannon, tags::kTablacorte, 5, 0},
      {K::PlayerLaser, tags::kColumnas, 5.1f, 5},
      {K::EnemyCannon, tags::kColumnasmetal, 5.1f, 5},
      {K::EnemyCannon, tags::kColumnas, 5, 0},
      {K::EnemyLaser, tags::kTablacorte, 5.1f, 5},
      {K::PlayerMissiles, tags::kTablacorte, 3.1f, 5},
      {K::PlayerMissiles, tags::kTablacorte, 3, 0},
      // Anything else, however fast, nothing.
      {K::EnemyCannon, "", 9, 0},
      {K::PlayerMissiles, tags::kSuelo, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(name(c.kind)) + " struck by \"" + c.tag + "\" at " +
                 std::to_string(c.speed));
    EXPECT_FLOAT_EQ(knock(c.kind, {c.speed, 0}, c.tag), c.loss);
  }
}

TEST_F(WeaponDamageTest, InTimeBattlesAndTheLaserAndMissileLeaguesNothingReachesAWeapon) {
  for (int marker = 0; marker < 3; ++marker) {
    SCOPED_TRACE(marker);
    open();
    GameObject& m = w().create_object("Marcador");
    if (marker == 0) {
      m.set_tag(tags::kCAAN);
    } else {
      m.set_tag(tags::kObjetodesgaste);
      m.add<creadordebatallasniveldedesgaste>().numeroestaligaes = marker == 1 ? 4 : 5;
    }
    std::vector<GameObject*> all;
    for (Kind k : {Kind::PlayerCannon, Kind::PlayerLaser, Kind::PlayerMissiles, Kind::EnemyCannon,
                   Kind::EnemyLaser})
      all.push_back(&weapon(k));
    frames(2);
    for (GameObject* o : all) EXPECT_FALSE(box_on(*o)) << o->name();
  }
}

TEST_F(WeaponDamageTest, PlayerWeaponsBreakAtZeroAndComeBackOnlyWhenRepaired) {
  // The cannon: collider off, broken look, its panel out of action, until restours.
  GameObject& cannon = weapon(Kind::PlayerCannon);
  frames(1);
  auto& d = *cannon.get<DestrccionCanon>();
  auto& panel = *d.objetodatosbatalla1.get();
  d.currenthitpoints = 0;
  frames(1);
  EXPECT_TRUE(d.estadestruido);
  EXPECT_FALSE(box_on(cannon));
  EXPECT_FALSE(panel.arre1);
  EXPECT_EQ(d.este.get()->sprite, "cannon_base_broken");
  d.currenthitpoints = -40;  // struck again while broken: still broken, nothing else
  frames(3);
  EXPECT_TRUE(d.estadestruido);
  d.restours();
  frames(1);
  EXPECT_FALSE(d.estadestruido);
  EXPECT_FLOAT_EQ(d.currenthitpoints, 20);
  EXPECT_TRUE(box_on(cannon));
  EXPECT_TRUE(panel.arre1);
  EXPECT_EQ(d.este.get()->sprite, "cannon_base");

  // The laser: its bulbs, support and lens go with it; the lit bulb stays off after repair.
  GameObject& laser = weapon(Kind::PlayerLaser);
  frames(2);
  auto& l = *laser.get<Destrccioncanon2>();
  EXPECT_FALSE(l.sdg) << "its panel was found";
  l.currenthitpoints = 0;
  frames(1);
  EXPECT_TRUE(l.estadestruidolaser);
  EXPECT_FALSE(l.objetodatosbatalla1.get()->arre1);
  for (auto* r : {&l.bombillaen, &l.bombillaapag, &l.apoyodetras, &l.lupaentera})
    EXPECT_FALSE(r->get()->enabled);
  EXPECT_EQ(l.este.get()->sprite, "cannon_base_broken");
  l.restourslaser();
  EXPECT_TRUE(box_on(laser));
  EXPECT_TRUE(l.objetodatosbatalla1.get()->arre1);
  EXPECT_TRUE(l.bombillaapag.get()->enabled && l.apoyodetras.get()->enabled &&
              l.lupaentera.get()->enabled);
  EXPECT_FALSE(l.bombillaen.get()->enabled);
  EXPECT_EQ(l.este.get()->sprite, "cannon_base");

  // The missile launcher: its control told once.
  GameObject& missiles = weapon(Kind::PlayerMissiles);
  frames(1);
  auto& m = *missiles.get<recibirdanosyreparar>();
  m.danos = 0;
  frames(1);
  EXPECT_TRUE(m.destruidomisil);
  EXPECT_FALSE(m.controlmisilmanual.get()->arre1misill);
  EXPECT_FALSE(box_on(missiles));
  m.reparadorinterior();
  EXPECT_FALSE(m.destruidomisil);
  EXPECT_FLOAT_EQ(m.danos, 20);
  EXPECT_TRUE(box_on(missiles));
}

TEST_F(WeaponDamageTest, EnemyWeaponsRepairThemselvesForTheirCastlesGoldUntilItRunsShort) {
  cabar& castle = enemy_castle();
  GameObject& cannon = weapon(Kind::EnemyCannon);
  auto& d = *cannon.get<Destruirelcanonenemigo>();
  seconds(3.1);  // the castle is found after 3 s; the weapons are counted after 1
  ASSERT_FALSE(d.segurocastill);
  castle.oroparalabatalla = 1000;
  GameObject& launcher = *d.instanciadorenemigoquitarponerlo.get();
  auto& aim = *d.instancadorene.get();

  d.currenthitpointsgto = 0;
  frames(1);
  EXPECT_TRUE(d.rotur1);
  EXPECT_FALSE(launcher.active());
  EXPECT_FALSE(box_on(cannon));
  EXPECT_TRUE(aim.estadestruidocanon);
  EXPECT_EQ(d.este.get()->sprite, "cannon_base_broken_enemy");
  frames(1);
  EXPECT_TRUE(d.is_invoking<&Destruirelcanonenemigo::reponer>());
  seconds(40);  // 19 up to 40 s with one or two weapons
  EXPECT_FALSE(d.rotur1);
  EXPECT_TRUE(launcher.active());
  EXPECT_TRUE(box_on(cannon));
  EXPECT_FALSE(aim.estadestruidocanon);
  EXPECT_EQ(d.este.get()->sprite, "cannon_base");
  EXPECT_EQ(castle.oroparalabatalla, 900);
  aim.timer = 99;
  d.reponer();  // repaired again (unpaid): the next shot comes after half the reload
  EXPECT_FLOAT_EQ(aim.timer, 0.5f * aim.valorTimer6);

  // Quick repairs from here on; the bounds reversed are safe and mean the lower one.
  d.menporcentareparaportiem = 1;
  d.maporcentareparaportiem = 0;
  int repairs = 1;
  for (int i = 0; i < 15; ++i) {
    d.currenthitpointsgto = 0;
    seconds(1.2);
    if (!d.rotur1) ++repairs;
  }
  EXPECT_EQ(repairs, 10) << "paid while the gold was at least 50";
  EXPECT_EQ(castle.oroparalabatalla, 0);
  EXPECT_TRUE(d.rotur1);

  // The enemy laser asks for 100 and also pays 100.
  w().destroy(cannon);
  frames(1);
  castle.oroparalabatalla = 150;
  GameObject& laser = weapon(Kind::EnemyLaser);
  auto& l = *laser.get<destruirellaserenemigo>();
  seconds(3.1);
  ASSERT_TRUE(l.scriplaseenemigo);
  auto& beam = *l.scriplaseenemigo.get();
  beam.abrirfuegoenemigo = true;
  beam.timercanon1 = 1;
  l.currenthitpointsgto = 0;
  frames(1);
  EXPECT_FALSE(beam.abrirfuegoenemigo);
  EXPECT_FLOAT_EQ(beam.timercanon1, beam.valordeTimercanon1);
  EXPECT_FLOAT_EQ(beam.timerduraapuntar, beam.valordetimerdurarayoene);
  EXPECT_FALSE(l.instanciadorenemigoquitarponerlo.get()->active());
  for (auto* r : {&l.bombienc, &l.bomapa, &l.pilardetr, &l.lupae}) EXPECT_FALSE(r->get()->enabled);
  seconds(90);
  EXPECT_FALSE(l.rotur1);
  EXPECT_EQ(castle.oroparalabatalla, 50);
  EXPECT_TRUE(l.bomapa.get()->enabled && l.pilardetr.get()->enabled && l.lupae.get()->enabled);
  EXPECT_FALSE(l.bombienc.get()->enabled);
  EXPECT_EQ(l.este.get()->sprite, "cannon_base");
  l.currenthitpointsgto = 0;
  seconds(90);
  EXPECT_TRUE(l.rotur1) << "50 is short of what the laser asks";
}

TEST_F(WeaponDamageTest, AtItsTurnABrokenEnemyCannonRepairsAndFiresOrLosesItsShot) {
  GameObject& marker = w().create_object("Turnos");
  marker.set_tag(tags::kBatallaturnos);
  cabar& castle = enemy_castle();
  GameObject& cannon = weapon(Kind::EnemyCannon);
  auto& d = *cannon.get<Destruirelcanonenemigo>();
  seconds(3.1);
  castle.oroparalabatalla = 30;
  auto& aim = *d.instancadorene.get();
  d.currenthitpointsgto = 0;
  seconds(30);
  ASSERT_TRUE(d.rotur1) << "no self-repair in a turn battle";

  // Short of 50: every turn is answered at once as lost.
  for (int turn = 0; turn < 3; ++turn) {
    battle().contadorcanonenemigo = 1;
    d.mandardisparo23();
    EXPECT_EQ(battle().contadorcanonenemigo, 0);
    EXPECT_TRUE(d.rotur1);
  }
  // With the gold and a sure draw: the first repair is free, the next one is paid.
  castle.oroparalabatalla = 500;
  d.porcrepararcanon = 100;
  battle().contadorcanonenemigo = 1;
  d.mandardisparo23();
  EXPECT_FALSE(d.rotur1);
  EXPECT_EQ(castle.oroparalabatalla, 500);
  EXPECT_EQ(battle().contadorcanonenemigo, 1) << "it answers when its shot leaves";
  seconds(10);
  EXPECT_EQ(aim.shots_fired, 1);
  EXPECT_EQ(battle().contadorcanonenemigo, 0);
  d.currenthitpointsgto = 0;
  frames(1);
  battle().contadorcanonenemigo = 1;
  d.mandardisparo23();
  EXPECT_EQ(castle.oroparalabatalla, 400);
  // A never-repairing draw loses the turn.
  d.currenthitpointsgto = 0;
  frames(1);
  d.porcrepararcanon = 0;
  battle().contadorcanonenemigo = 2;
  d.mandardisparo23();
  EXPECT_EQ(battle().contadorcanonenemigo, 1);
}

TEST_F(WeaponDamageTest, TheCannonRepairerMendsForItsCoinsWhichGrowWithGameTime) {
  GameObject& cannon = weapon(Kind::PlayerCannon);
  auto& fixer = w().create_object("Arreglador").add<ArregladorCanones>();
  frames(1);
  auto& d = *cannon.get<DestrccionCanon>();
  fixer.destruccioncanon1 = &d;
  EXPECT_EQ(fixer.monedas, 100);
  auto break_it = [&] {
    d.currenthitpoints = 0;
    frames(1);
    ASSERT_TRUE(d.estadestruido);
  };
  break_it();
  fixer.arreglarcanon1();
  EXPECT_FALSE(d.estadestruido);
  EXPECT_EQ(fixer.monedas, 0);
  break_it();
  fixer.arreglarcanon1();
  EXPECT_TRUE(d.estadestruido) << "no coins left";
  fixer.arreglarcanon2();  // no second cannon bound: nothing, and nothing taken
  seconds(20.05);
  EXPECT_EQ(fixer.monedas, 60);
  w().time().set_scale(0);  // paused: no coins come
  frames(2000);
  w().time().set_scale(1);
  EXPECT_EQ(fixer.monedas, 60);
  seconds(20.05);
  EXPECT_EQ(fixer.monedas, 120);
  fixer.arreglarcanon1();
  EXPECT_FALSE(d.estadestruido);
  EXPECT_EQ(fixer.monedas, 20);
}

}  // namespace
}  // namespace kb::test
