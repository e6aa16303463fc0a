// The enemy's turn in a turn battle with real enemy cannons: every cannon told answers once,
// whether it fires, is broken and loses its shot, is broken while its shot is pending or is
// removed before it fires, so the turn always comes back to the player.
#include "../weapons/cannon_fixture.h"
#include "damage/destruirelcanonenemigo.h"
#include "damage/destruirnuestrosodado.h"
#include "data/vocabulary.h"
#include "weapons/nuevoinstanciador.h"

namespace kb::test {
namespace {

class EnemyTurns : public CannonTest {
 protected:
  bool players_turn() {
    auto& c = controller();
    return c.moveramia && !c.moverene;
  }
  // Waits (up to `limit` seconds) for the end-of-turn button: the player's turn is on.
  bool until_players_turn(double limit) {
    for (int i = 0; i < static_cast<int>(limit * 60) && !visible(controller().canvasbotonturnos);
         ++i)
      frames(1);
    return visible(controller().canvasbotonturnos);
  }
  std::vector<Destruirelcanonenemigo*> enemy_cannons() {
    std::vector<Destruirelcanonenemigo*> out;
    for (auto* d : world_->find_components<Destruirelcanonenemigo>())
      if (d->game_object().active()) out.push_back(d);
    return out;
  }
  // The player's soldiers outlive any shot, so the battle goes on for every turn asked of it.
  void keep_players_soldiers() {
    for (auto* s : world_->find_components<destruirnuestrosodado>()) s->hit_points = 1e9f;
  }
};

TEST_F(EnemyTurns, TheTurnAlwaysComesBackWhateverHappensToTheCannonsMidTurn) {
  start_field({.enemy = "enemy_sample_3", .turns = true});
  const std::size_t cannons = enemy_cannons().size();
  ASSERT_GE(cannons, 3u);
  keep_players_soldiers();
  int turns = 0;
  for (std::uint64_t round = 1; round <= 8; ++round) {
    SCOPED_TRACE("turn " + std::to_string(round));
    ASSERT_TRUE(until_players_turn(25)) << "the turn did not come back";
    ++turns;
    world_->random().reseed(round * 7919);
    ASSERT_TRUE(world_->system<UiSystem>().press_button("BotonPasarTurno"));
    EXPECT_FALSE(players_turn());
    // Something happens to one cannon while the shots are pending: it is broken, removed, or
    // broken and struck again; or nothing happens.
    seconds(world_->random().range_float(0.0f, 8.0f));
    auto all = enemy_cannons();
    if (!all.empty()) {
      Destruirelcanonenemigo& d = *all[round % all.size()];
      switch (round % 4) {
        case 0:
          d.currenthitpointsgto = 0;
          break;
        case 1:
          world_->destroy(d.game_object());
          break;
        case 2:
          d.Killingy();
          d.currenthitpointsgto = -20;
          break;
        default:
          break;
      }
    }
  }
  EXPECT_EQ(turns, 8);
  int fired = 0;
  for (auto* aim : world_->find_components<nuevoinstanciador>()) fired += aim->shots_fired;
  EXPECT_GT(fired, 0) << "the cannons left fired at their turns";
}

}  // namespace
}  // namespace kb::test
