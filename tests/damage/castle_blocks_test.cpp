// Castle blocks: what a knock costs at the edges of each material's thresholds, the damage looks
// and creaks as the hit points fall, the release to physics, the break and its reward.
#include <set>

#include "damage/quitarvida_objetos.h"
#include "damage/quitarvidabigahierro.h"
#include "damage/quitarvidacolumnas.h"
#include "damage/reward_popup.h"
#include "field_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite_renderer.h"

namespace kb::test {
namespace {

class CastleBlocks : public FieldTest {
 protected:
  // Strikes a frozen block of `material` standing at x = 5 with a ball from its left.
  float knock(const std::string& material, Vec2 velocity, const char* tag,
              bool make_noise_first = false) {
    open();
    GameObject& p = piece(material, {5, 3}, {0.5f, 2});
    auto* b = p.get<CastleBlock>();
    frames(1);
    const float before = b->hit_points;
    if (make_noise_first) p.get<AudioSource>()->play_one_shot("iron_creak", 0.1f);
    striker({5 - 0.25f - 0.1f - 0.03f, 3}, velocity, tag);
    frames(3);
    return before - b->hit_points;
  }
};

TEST_F(CastleBlocks, KnocksCostWhatTheMaterialSaysAndThresholdsAreStrict) {
  struct Case {
    const char* material;
    Vec2 velocity;  // its squared length is the knock
    const char* tag;
    float loss;
  };
  const Case cases[] = {
      {"wood", {7, 0}, tags::kProjectil, 3},          // 49 > 36
      {"wood", {5, 0}, tags::kProjectil, 1},          // 18 < 25 < 36
      {"wood", {4, 0}, tags::kProjectil, 0},          // 16 < 18
      {"wood", {6, 0}, tags::kProjectil, 0},          // exactly 36: neither above nor below
      {"wood", {3, 3}, tags::kProjectil, 0},          // exactly 18
      {"wood", {5, 0}, "", 1},                        // any knock counts for wood
      {"stone", {5, 0}, tags::kProyectilenemigo, 1},  // 16.33 < 25 < 49
      {"stone", {7, 0}, tags::kProjectil, 0},         // exactly 49
      {"stone", {3.5f, 3.5f}, "", 1},                 // 24.5
      {"stone", {8, 0}, "", 3},                       // 64 > 49
      {"iron", {9, 0}, tags::kProjectil, 4},          // 81: 3 above 64 and 1 above 21.33
      {"iron", {8, 0}, tags::kProjectil, 1},          // exactly 64: only the lower rule
      {"iron", {4, 4}, tags::kProyectilenemigo, 1},   // 32
      {"iron", {5, 0}, "", 1},                        // not a shot, audio idle
      {"iron", {4, 0}, "", 0},                        // 16 < 21.33
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.material) + " at " + std::to_string(c.velocity.x) + "," +
                 std::to_string(c.velocity.y) + " by \"" + c.tag + "\"");
    EXPECT_FLOAT_EQ(knock(c.material, c.velocity, c.tag), c.loss);
  }
  // A beam knocked by what is not a shot loses nothing while its audio is busy.
  EXPECT_FLOAT_EQ(knock("iron", {5, 0}, "", true), 0);
}

TEST_F(CastleBlocks, KnocksSoundOnlyAboveTheirThresholds) {
  // A shot at speed 4 is silent on wood; another block at speed 4 makes a break sound.
  knock("wood", {4, 0}, tags::kProjectil);
  EXPECT_EQ(played("wood_creak") + played("wood_knock"), 0);
  EXPECT_EQ(played("wood_clack") + played("wood_thud"), 0);
  knock("wood", {4, 0}, "");
  EXPECT_EQ(played("wood_clack") + played("wood_thud"), 1);
  knock("wood", {5, 0}, tags::kProjectil);
  EXPECT_EQ(played("wood_creak") + played("wood_knock"), 1);
}

TEST_F(CastleBlocks, APlankIsReleasedAtFifteenAndCreaksOnce) {
  GameObject& p = piece("wood", {5, 3}, {2, 0.4f});
  auto& plank = block<QuitarvidaObjetos>(p);
  auto* rb = p.get<Rigidbody>();
  frames(1);
  plank.currenthitpointstablacorte = 16;
  frames(10);
  EXPECT_TRUE(rb->is_kinematic()) << "frozen at 16";
  EXPECT_TRUE(plank.overlay.get()->enabled) << "damaged at 18 or less";
  EXPECT_EQ(played("wood_creak"), 0);
  plank.currenthitpointstablacorte = 15;
  frames(10);
  EXPECT_FALSE(rb->is_kinematic());
  EXPECT_EQ(played("wood_creak"), 1);
}

TEST_F(CastleBlocks, AColumnCreaksAndShowsItsStagesAsItFalls) {
  const std::string first = "stone_column_damage1";
  {
    GameObject& p = piece("stone", {5, 3}, {0.5f, 2});
    auto& column = block<Quitarvidacolumnas>(p);
    frames(1);
    column.currenthitpoints = 21;  // 35 to 21 in one blow
    frames(2);
    EXPECT_EQ(played("stone_creak") + played("stone_creak_low"), 1);
    EXPECT_EQ(column.overlay.get()->sprite, first);
    EXPECT_TRUE(p.get<Rigidbody>()->is_kinematic());
    column.currenthitpoints = 7;  // a later blow
    frames(2);
    EXPECT_EQ(played("stone_creak") + played("stone_creak_low"), 2);
    EXPECT_NE(column.overlay.get()->sprite, first);
    EXPECT_FALSE(p.get<Rigidbody>()->is_kinematic());
  }
  open();
  GameObject& p = piece("stone", {5, 3}, {0.5f, 2});
  auto& column = block<Quitarvidacolumnas>(p);
  frames(1);
  column.currenthitpoints = 7;  // 35 to 7 in one blow: both stages at once, the first look stays
  frames(1);
  EXPECT_TRUE(column.stages_reached[0] && column.stages_reached[1]);
  // Both creaks sound, unless both draws chose the same clip (a source plays a clip once a frame).
  EXPECT_GE(played("stone_creak") + played("stone_creak_low"), 1);
  EXPECT_EQ(column.overlay.get()->sprite, first);
}

TEST_F(CastleBlocks, DamageOperationsTakeTheirAmountsAndFreeWhereTheTableSays) {
  GameObject& w1 = piece("wood", {5, 3}, {2, 0.4f});
  GameObject& w2 = piece("wood", {10, 3}, {2, 0.4f});
  GameObject& s1 = piece("stone", {15, 3}, {0.5f, 2});
  GameObject& i1 = piece("iron", {20, 3}, {2, 0.3f});
  frames(1);
  block<QuitarvidaObjetos>(w1).resta();
  block<QuitarvidaObjetos>(w2).restamucho();
  block<Quitarvidacolumnas>(s1).restarmucho();
  block<quitarvidabigahierro>(i1).restarmuchohierro();
  EXPECT_EQ(block<QuitarvidaObjetos>(w1).currenthitpointstablacorte, 17);
  EXPECT_TRUE(w1.get<Rigidbody>()->is_kinematic());
  EXPECT_EQ(block<QuitarvidaObjetos>(w2).currenthitpointstablacorte, 13);
  EXPECT_FALSE(w2.get<Rigidbody>()->is_kinematic());
  EXPECT_EQ(block<Quitarvidacolumnas>(s1).currenthitpoints, 21);
  EXPECT_FALSE(s1.get<Rigidbody>()->is_kinematic());
  EXPECT_EQ(block<quitarvidabigahierro>(i1).currenthitpointsmetales, 31);
  EXPECT_TRUE(i1.get<Rigidbody>()->is_kinematic());
}

TEST_F(CastleBlocks, AnEnemyBlockPaysOnceWithItsPopUpAPlayerBlockNever) {
  cabar& castle = enemy_castle();
  (void)castle;
  GameObject& plank = piece("wood", {5, 3}, {2, 0.4f});
  GameObject& column = piece("stone", {10, 3}, {0.5f, 2});
  GameObject& beam = piece("iron", {15, 3}, {2, 0.3f});
  GameObject& mine = piece("wood", {-20, 3}, {2, 0.4f});
  seconds(2.2);  // each has learnt its side
  battle().oroakibatalla = 0;
  // Each is broken by its operation (as a knock at 0 hit points breaks it) and then again by its
  // frame check: the sound and effect twice, the reward once.
  for (GameObject* p : {&plank, &column, &beam, &mine}) {
    p->get<CastleBlock>()->hit_points = 0;
    p->get<CastleBlock>()->break_block();
  }
  frames(2);
  EXPECT_EQ(plank.get<CastleBlock>()->breaks(), 2);
  EXPECT_EQ(battle().oroakibatalla, 5 + 10 + 15);
  EXPECT_EQ(battle().porcentajedestruidos, 3);
  EXPECT_EQ(count("popup_plank"), 1);
  EXPECT_EQ(count("popup_column"), 1);
  EXPECT_EQ(count("popup_metal"), 0) << "iron pays without a message";
  EXPECT_EQ(count("fx_break_wood"), 4) << "twice for each plank";
  EXPECT_EQ(played("wood_break"), 4);
  EXPECT_FALSE(plank.get<BoxCollider>()->enabled);
  EXPECT_FALSE(plank.get<SpriteRenderer>()->enabled);
  const Ref<GameObject> broken(plank);
  seconds(1.5);
  EXPECT_FALSE(broken) << "removed 1.4 s after it broke";
}

TEST_F(CastleBlocks, ABlastsPopUpsAddUpInsteadOfPilingUp) {
  enemy_castle();
  // A heap of 30 planks and one column broken in the same frame, and one plank far off.
  std::vector<GameObject*> pieces;
  for (int i = 0; i < 30; ++i)
    pieces.push_back(&piece("wood", {5.0f + 0.05f * i, 3.0f + 0.05f * i}, {2, 0.4f}));
  pieces.push_back(&piece("stone", {6, 3}, {0.5f, 2}));
  pieces.push_back(&piece("wood", {40, 3}, {2, 0.4f}));
  seconds(2.2);
  for (GameObject* p : pieces) {
    p->get<CastleBlock>()->hit_points = 0;
    p->get<CastleBlock>()->break_block();
  }
  frames(2);
  auto shown = [&] {
    std::multiset<long long> amounts;
    for (RewardPopup* p : w().find_components<RewardPopup>()) amounts.insert(p->amount());
    return amounts;
  };
  EXPECT_EQ(shown(), (std::multiset<long long>{5, 30 * 5 + 10}));
  EXPECT_EQ(count("Premio"), 2) << "one label each";
  EXPECT_TRUE(w().find("CanvasPremios"));
  seconds(3);
  EXPECT_EQ(count("Premio"), 0) << "and they go";

  // Twenty pieces far apart: no more than a handful show, and none of the gold is lost.
  pieces.clear();
  for (int i = 0; i < 20; ++i) pieces.push_back(&piece("wood", {5.0f + 10 * i, 3}, {2, 0.4f}));
  seconds(2.2);
  for (GameObject* p : pieces) {
    p->get<CastleBlock>()->hit_points = 0;
    p->get<CastleBlock>()->break_block();
  }
  frames(2);
  long long total = 0;
  for (long long a : shown()) total += a;
  EXPECT_EQ(total, 20 * 5);
  EXPECT_EQ(shown().size(), static_cast<std::size_t>(RewardPopup::kMostShown));
}

TEST_F(CastleBlocks, ABlockBrokenInItsFirstTwoSecondsNeverPays) {
  enemy_castle();
  GameObject& p = piece("wood", {5, 3}, {2, 0.4f});
  auto& plank = block<QuitarvidaObjetos>(p);
  seconds(1.5);
  plank.currenthitpointstablacorte = 0;
  frames(2);  // broken before it knew its side
  EXPECT_EQ(plank.breaks(), 1);
  seconds(0.7);  // it has learnt it now, and is still there
  ASSERT_TRUE(Ref<GameObject>(p));
  EXPECT_TRUE(plank.segurorecopdeposicion);
  plank.Kill();
  EXPECT_EQ(battle().oroakibatalla, 0);
  EXPECT_EQ(battle().porcentajedestruidos, 0);
}

// A test part that removes another object when its own object is struck.
class RemoveOnKnock : public Component {
 public:
  Ref<GameObject> victim;
  void on_collision_begin(const Collision&) override {
    if (auto* v = victim.get()) world().destroy(*v);
  }
};

TEST_F(CastleBlocks, AKnockWhoseOtherSideWasRemovedEarlierInTheBatchIsNoShot) {
  GameObject& p = piece("wood", {5, 3}, {2, 0.4f});
  auto& plank = block<QuitarvidaObjetos>(p);
  frames(1);
  // Two shots strike in the same step; the first one's report removes the second, whose report
  // then comes with an empty object, collider and body.
  GameObject& first = striker({3.85f, 3}, {7, 0}, tags::kProjectil);
  GameObject& second = striker({6.15f, 3}, {-7, 0}, tags::kProjectil);
  first.add<RemoveOnKnock>().victim = second;
  second.add<RemoveOnKnock>().victim = first;
  frames(3);
  EXPECT_FLOAT_EQ(plank.currenthitpointstablacorte, 25 - 3 - 3);
}

}  // namespace
}  // namespace kb::test
