/*
 * Works the lasers and missile launchers by queueing small finger steps and running them one at a
 * time over the frames. When nothing is queued and the cannon hand is idle, on_frame() picks the
 * first weapon that needs something, and plan_laser() or plan_launch() fills steps_ with opening
 * the panel, the repair or firing taps, and closing it. A step that returns false drops the rest
 * of its plan, and wait_ spaces the steps out. The cannon hand is held from planning until the
 * queue empties. A missile in flight takes over the frames once the queue is empty.
 */
#include "app/bot/weapon_bot.h"

#include <algorithm>
#include <cmath>

#include "app/bot/battle_bot.h"
#include "app/bot/bot_finger.h"
#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/soldier.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "projectiles/movermisil.h"
#include "weapons/controladorlanzadormisiles.h"
#include "weapons/laser_beam.h"
#include "weapons/laserinstanciador11.h"
#include "weapons/manejarlaserconcanvaspropio.h"

namespace kb::bot {

namespace {

constexpr float kPi = 3.14159265358979f;

Camera* camera(World& w) {
  return w.system<RenderSystem>().main_camera();
}

}  // namespace

void WeaponBot::find_weapons() {
  // Rebuilding drops each laser's target and automatic mark, so on_frame() plans the working ones
  // afresh.
  lasers_.clear();
  launchers_.clear();
  for (auto* p : world().find_components<manejarlaserconcanvaspropio>())
    lasers_.push_back({p, {}, false});
  for (auto* c : world().find_components<controladorlanzadormisiles>()) launchers_.push_back({c});
  cannons_ = game_object().get<BattleBot>();
  found_ = !lasers_.empty() || !launchers_.empty();
}

bool WeaponBot::on_screen(Vec2 world_point, Vec2& screen) const {
  Camera* cam = camera(world());
  if (!cam) return false;
  screen = cam->world_to_screen(world_point);
  const Vec2 size = cam->screen_size();
  return screen.x >= 0 && screen.y >= 0 && screen.x <= size.x && screen.y <= size.y;
}

bool WeaponBot::open(GameObject& tapped) {
  // A point off the screen or under the interface gets no tap, and the false then ends the plan
  // that asked for it.
  const auto* shape = tapped.get<TapShape>();
  Vec2 s;
  if (!shape || !on_screen(shape->centre(), s) || world().system<UiSystem>().over_ui(s))
    return false;
  BotFinger(world()).tap(s);
  ++taps;
  return true;
}

bool WeaponBot::tap_slider(const char* name, float value) {
  if (!BotFinger(world()).tap_slider(name, value)) return false;
  ++taps;
  return true;
}

GameObject* WeaponBot::nearest_soldier(Vec2 from) const {
  GameObject* best = nullptr;
  float best_d = 1e30f;
  for (GameObject* s : world().find_all_with_tag(tags::kSoldadoenemigo)) {
    const Vec2 d = s->transform().position() - from;
    const float dd = d.x * d.x + d.y * d.y;
    if (dd < best_d) best_d = dd, best = s;
  }
  return best;
}

// The beam's angle: one whose first meeting is an enemy soldier, nearest the way to `towards`;
// else one whose first meeting is a part of the enemy castle, nearest that way; else that way.
float WeaponBot::beam_angle(Vec2 from, Vec2 towards, float lo, float hi) const {
  const Vec2 d = towards - from;
  const float wanted = std::clamp(std::atan2(d.y, d.x) * 180.0f / kPi, lo, hi);
  float best_soldier = 1e9f, best_castle = 1e9f;
  // From -8 to 30 this casts 153 rays a quarter of a degree apart. With wanted at 10, soldiers met
  // first at 12 and 14.5 and a castle part at 10 give 12, as soldiers come before castle parts.
  for (float a = lo; a <= hi; a += 0.25f) {
    const Vec2 dir{std::cos(a * kPi / 180.0f), std::sin(a * kPi / 180.0f)};
    const auto hit = laser_beam::first_solid(world(), {from, dir});
    Collider* c = hit ? hit->get() : nullptr;
    if (!c || hit->point.x <= 0) continue;
    GameObject* o = &c->game_object();
    // The hit may be on a soldier's part, so the tag compared is that of the soldier who owns it.
    if (auto* part = o->get<SoldierPart>())
      if (auto* soldier = part->soldier.get()) o = &soldier->game_object();
    const std::string& tag = o->tag();
    const bool enemy_part = tag == tags::kTablacorte || tag == tags::kColumnas ||
                            tag == tags::kColumnasmetal || tag == tags::kCanon2 ||
                            tag == tags::kTnT;
    // The starting 1e9 lies farther from wanted than any angle scanned, so the first find replaces
    // it; at equal distance the lower angle stays.
    if (tag == tags::kSoldadoenemigo && std::fabs(a - wanted) < std::fabs(best_soldier - wanted))
      best_soldier = a;
    if (enemy_part && std::fabs(a - wanted) < std::fabs(best_castle - wanted)) best_castle = a;
  }
  if (best_soldier < 1e8f) return best_soldier;
  if (best_castle < 1e8f) return best_castle;
  return wanted;
}

void WeaponBot::plan_laser(Laser& l) {
  manejarlaserconcanvaspropio* p = l.panel.get();
  auto* beam = p ? p->instaciadordebolas.get() : nullptr;
  if (!p || !beam) return;
  const Vec2 from = beam->ray.origin;
  GameObject* soldier = nearest_soldier(from);
  // A working laser with no soldier left gets no plan; a broken one still gets the steps that
  // repair it.
  if (!soldier && p->arre1) return;
  const std::size_t i = static_cast<std::size_t>(&l - lasers_.data());
  // Steps run on later frames, when find_weapons() may have rebuilt lasers_, so they keep an index
  // and look the laser up again instead of holding a pointer that could dangle.
  auto at = [this, i]() -> Laser* { return i < lasers_.size() ? &lasers_[i] : nullptr; };
  float angle = 0;
  if (soldier) {
    const Slider* range = p->sliderAngulocanon1.get();
    angle = beam_angle(from, soldier->transform().position(), range ? range->min_value : -8.0f,
                       range ? range->max_value : 30.0f);
    // on_frame() plans this laser again once the target is gone or more than kReaimAfter has
    // passed since this time.
    l.target = soldier;
    l.aimed_at = world().time().game_time;
  }
  steps_.push_back({[this, at] {
    Laser* x = at();
    return x && x->panel && open(x->panel.get()->game_object());
  }});
  // Posts no tap, so it needs no wait: it checks that the step before opened the panel, and false
  // drops the slider and button steps that depend on it.
  steps_.push_back({[at] {
                      Laser* x = at();
                      return x && x->panel && x->panel.get()->panel_open();
                    },
                    0});
  steps_.push_back({[this, at] {
    Laser* x = at();
    auto* panel = x ? x->panel.get() : nullptr;
    // The state is read when the step runs, not when it was planned; a working laser passes
    // without a tap, and true keeps the rest of the plan alive.
    if (!panel || panel->arre1) return true;
    ++taps;
    return BotFinger(world()).tap_control("BotonRepararLaser");
  }});
  if (soldier) {
    steps_.push_back({[this, angle] { return tap_slider("SliderAngulo", angle); }});
    steps_.push_back({[this, at] {
      Laser* x = at();
      auto* panel = x ? x->panel.get() : nullptr;
      if (!panel || panel->disparocanon1) return true;
      x->automatic = true;
      ++taps;
      return BotFinger(world()).tap_control("BotonAutoLaser");
    }});
  }
  steps_.push_back({[this] {
    ++taps;
    return BotFinger(world()).tap_control("BotonCerrarPanel");
  }});
}

void WeaponBot::plan_launch(Launcher& l) {
  controladorlanzadormisiles* c = l.control.get();
  if (!c) return;
  const std::size_t i = static_cast<std::size_t>(&l - launchers_.data());
  auto at = [this, i]() -> controladorlanzadormisiles* {
    return i < launchers_.size() ? launchers_[i].control.get() : nullptr;
  };
  steps_.push_back({[this, at] {
    auto* x = at();
    return x && open(x->game_object());
  }});
  steps_.push_back({[at] {
                      auto* x = at();
                      return x && x->panel_open();
                    },
                    0});
  // The branch is chosen at planning time. A broken launcher is only repaired here; firing it
  // takes a later plan.
  if (!c->arre1misill) {
    steps_.push_back({[this] {
      ++taps;
      return BotFinger(world()).tap_control("BotonRepararMisil");
    }});
  } else if (c->bomba1 && c->tiempo1) {
    // Drag the marker onto a soldier: down on the marker, along, up over the soldier.
    auto marker_at = [this, at](Vec2& s) {
      auto* x = at();
      auto* m = x ? x->objectparaapu.get() : nullptr;
      return m && m->active() && on_screen(m->transform().position(), s);
    };
    steps_.push_back({[this, marker_at] {
                        Vec2 s;
                        if (!marker_at(s)) return false;
                        world().system<InputSystem>().post_finger_down(kFinger, s);
                        return true;
                      },
                      2});
    steps_.push_back({[this, at] {
                        auto* x = at();
                        auto* m = x ? x->objectparaapu.get() : nullptr;
                        GameObject* soldier =
                            m ? nearest_soldier(m->transform().position()) : nullptr;
                        Vec2 s;
                        if (!soldier || !on_screen(soldier->transform().position(), s)) {
                          // The finger is already down from the step before, and false drops the
                          // step that would lift it, so it is lifted here.
                          world().system<InputSystem>().post_finger_up(kFinger, {0, 0});
                          return false;
                        }
                        auto& input = world().system<InputSystem>();
                        input.post_finger_move(kFinger, s);
                        return true;
                      },
                      2});
    steps_.push_back({[this] {
      auto& input = world().system<InputSystem>();
      // The soldier's screen point is not kept from the step before, so the release uses the input
      // system's current pointer position.
      input.post_finger_up(kFinger, input.pointer_position());
      ++taps;
      return true;
    }});
    steps_.push_back({[this] {
      ++taps;
      return BotFinger(world()).tap_control("BotonFuegoMisil");
    }});
  } else {
    // on_frame() plans a working launcher only when it has stock, so tiempo2 is set in this
    // branch; with bomba2 already set the first tap is left out.
    if (!c->bomba2) {
      steps_.push_back({[this] {
        ++taps;
        return BotFinger(world()).tap_control("BotonMisilManual");
      }});
    }
    steps_.push_back({[this] {
      ++taps;
      return BotFinger(world()).tap_control("BotonFuegoMisil");
    }});
  }
  steps_.push_back({[this] {
    ++taps;
    return BotFinger(world()).tap_control("BotonCerrarPanel");
  }});
}

// A manual missile in flight: a tap on its target now and then.
void WeaponBot::steer() {
  if (!steered_) {
    // Only a missile with segurodebomba set is steered; with several, the last one found is kept.
    for (auto* m : world().find_components<Movermisil>())
      if (m->segurodebomba) {
        steered_ = &m->game_object();
        steer_target_ = nearest_soldier(m->transform().position());
      }
    if (!steered_) return;
  }
  if (steer_wait_ > 0) {
    --steer_wait_;
    return;
  }
  // A tap comes at most once in kSteerEvery + 1 calls, and the countdown restarts even when the
  // target is off the screen.
  steer_wait_ = kSteerEvery;
  if (!steer_target_) steer_target_ = nearest_soldier(steered_.get()->transform().position());
  Vec2 s;
  if (GameObject* t = steer_target_.get(); t && on_screen(t->transform().position(), s)) {
    BotFinger(world()).tap(s);
    ++taps;
  }
}

void WeaponBot::on_frame() {
  if (!found_ ||
      std::any_of(lasers_.begin(), lasers_.end(), [](const Laser& l) { return !l.panel; }))
    find_weapons();
  GameObject* referee = world().find_with_tag(tags::kCanvasbueno);
  auto* controller = referee ? referee->get<manejarCanvasprincipalprimero>() : nullptr;
  if (!controller || controller->hemosganadogt || controller->hemosperdidoogt) return;
  // While a missile exists, steps already queued still finish, but no new plan starts: steer()
  // takes the frame, even when it finds nothing to steer.
  if (steered_ || !world().find_components<Movermisil>().empty()) {
    if (steered_ && !steered_.get()->get<Movermisil>()->segurodebomba) steered_ = {};
    if (steps_.empty()) {
      steer();
      return;
    }
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  BattleBot* cannons = cannons_.get();
  if (!steps_.empty()) {
    // The step is moved out because pop_front() destroys the one in the queue. The hold ends with
    // the last step or with a failed one, which clears the rest.
    Step s = std::move(steps_.front());
    steps_.pop_front();
    if (!s.act()) steps_.clear();
    wait_ = s.wait;
    if (steps_.empty() && cannons) cannons->hold = false;
    return;
  }
  if (cannons && !cannons->idle()) return;
  for (Laser& l : lasers_) {
    auto* p = l.panel.get();
    if (!p) continue;
    const bool broken = !p->arre1;
    // Lasers come before launchers, and one weapon is planned at a time. A broken laser waits for
    // the gold; a working one is planned when it has no target, is not marked automatic or was
    // aimed too long ago.
    if ((broken && controller->oroakibatalla >= manejarlaserconcanvaspropio::kRepairPrice) ||
        (!broken &&
         (!l.target || !l.automatic || world().time().game_time - l.aimed_at > kReaimAfter))) {
      plan_laser(l);
      if (!steps_.empty()) break;
    }
  }
  if (steps_.empty())
    for (Launcher& l : launchers_) {
      auto* c = l.control.get();
      if (!c) continue;
      const bool broken = !c->arre1misill;
      const bool stock = (c->bomba1 && c->tiempo1) || c->tiempo2;
      if ((broken && controller->oroakibatalla >= controladorlanzadormisiles::kRepairPrice) ||
          (!broken && c->timer8 <= 0 && stock)) {
        plan_launch(l);
        break;
      }
    }
  // Raised only with steps queued, since it is the end of those steps that lowers it again here.
  if (!steps_.empty() && cannons) cannons->hold = true;
}

}  // namespace kb::bot
