/*
 * Plays a battle without a player's input and reports how the enemy's cannons aim. probe_aim
 * builds the field, adds a watching component and steps the world at 60 frames a second; the
 * watcher writes each shot and the time of the first kill into the report as they happen. Soldiers
 * and broken pieces are instead counted by probe_aim, before and after the run.
 */
#include "castlegen/aim_probe.h"

#include <cmath>
#include <map>

#include "content/catalogue.h"
#include "content/layer_matrix.h"
#include "damage/castle_block.h"
#include "data/vocabulary.h"
#include "levels/game_maneger_crearbatalla.h"
#include "platform/core/world.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "weapons/nuevoinstanciador.h"

namespace kb::castlegen {

namespace {

// Follows every enemy launcher of the field: a new shot when its count grows, its landing when
// the shot is gone (the launcher keeps where it came down).
class AimWatch : public Component {
 public:
  // Borrowed from probe_aim, which sets it before the first frame and keeps the report alive for
  // the whole run.
  AimReport* report = nullptr;

  void on_frame() override {
    const double now = world().time().game_time;
    // Launchers are switched off while their cannon is broken: they are followed all the same.
    std::vector<nuevoinstanciador*> aims;
    world().for_each_object([&](const GameObject& o) {
      if (auto* a = o.get<nuevoinstanciador>()) aims.push_back(a);
    });
    // Known flights are updated before new shots are looked for. The position is overwritten while
    // the shot exists, so its last value stands as the landing; x above 0 means it came down on
    // the enemy's own side.
    for (Flight& f : flights_) {
      if (f.index < 0) continue;
      AimShot& s = report->shots[static_cast<std::size_t>(f.index)];
      if (auto* body = f.shot.get()) {
        s.landed = body->game_object().transform().position().x;
      } else {
        s.flight = static_cast<float>(now - s.at);
        s.home = s.landed > 0.0f;
        f.index = -1;
      }
    }
    for (nuevoinstanciador* aim : aims) {
      auto [it, fresh] = cannons_.try_emplace(aim->handle().index, Cannon{});
      Cannon& c = it->second;
      // Cannons are numbered from 0 in the order they are first seen: the third gets index 2.
      if (fresh) c.index = static_cast<int>(cannons_.size()) - 1;
      if (aim->shots_fired > c.fired) {
        c.fired = aim->shots_fired;
        AimShot s;
        s.cannon = c.index;
        s.at = now;
        s.x = aim->transform().position().x;
        s.y = aim->transform().position().y;
        s.angle = aim->transform().rotation();
        s.power = aim->power;
        s.kind = aim->selected_kind();
        s.landed = s.x;
        if (GameObject* t = aim->posicionsoldadoam.get()) s.target = t->transform().position().x;
        // The index is taken before the push, so it names the entry added next. An index stays
        // valid when the vector grows, where a pointer might not.
        flights_.push_back({aim->posicionbo1, static_cast<int>(report->shots.size())});
        report->shots.push_back(s);
      }
    }
    const int left = static_cast<int>(world().count_with_tag(tags::kSoldadonuestro));
    if (left < report->player_soldiers_at_start && report->first_kill < 0) report->first_kill = now;
  }

 private:
  struct Cannon {
    int index = 0;
    int fired = 0;
  };
  struct Flight {
    Ref<Rigidbody> shot;
    int index = -1;
  };
  std::map<std::uint32_t, Cannon> cannons_;
  std::vector<Flight> flights_;
};

}  // namespace

AimReport probe_aim(const AimField& f) {
  AimReport report;
  World world(game_world_options(f.seed));
  // The individual battle's builder, for the bomb percentage (it places nothing itself here).
  GameObject& builder = world.create_object("Creador");
  builder.set_tag(tags::kIndividibata);
  builder.add<gameManegerCrearbatalla>().porcentbombasindividual = f.bombs;
  world.spawn(landscape_template(f.landscape));
  if (!f.mountain.empty()) world.spawn(landscape_template(f.mountain));
  world.spawn(castle_template(f.player));
  GameObject* enemy = world.spawn(castle_template(f.enemy));
  if (f.wind != 0) {
    GameObject& wind = world.create_object("Viento");
    auto& area = wind.add<BoxCollider>();
    area.is_trigger = true;
    area.size = {300, 160};
    // Relative to its object, the wind spans x from -150 to 150 and y from -2 to 158.
    area.offset = {0, 78};
    auto& push = wind.add<AreaEffector>();
    push.force_magnitude = -f.wind;  // towards the player
  }
  world.create_object("Sonda").add<AimWatch>().report = &report;
  // One frame runs before the starting counts are taken.
  world.frame(1.0 / 60.0);
  auto intact_enemy_pieces = [&] {
    int n = 0;
    for (CastleBlock* b : world.find_components<CastleBlock>())
      if (b->breaks() == 0 && b->transform().position().x > 0) ++n;
    return n;
  };
  const int pieces = intact_enemy_pieces();
  report.player_soldiers_at_start = static_cast<int>(world.count_with_tag(tags::kSoldadonuestro));
  const int frames = static_cast<int>(f.seconds * 60);
  for (int i = 0; i < frames; ++i) world.frame(1.0 / 60.0);
  report.player_soldiers_left = static_cast<int>(world.count_with_tag(tags::kSoldadonuestro));
  // The drop in intact pieces: 40 before and 33 after gives 7, including pieces that are gone
  // altogether.
  if (enemy) report.enemy_pieces_broken = pieces - intact_enemy_pieces();
  return report;
}

}  // namespace kb::castlegen
