#include "app/bot/battle_bot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/manejar_canvasprincipalprimero.h"
#include "content/catalogue.h"
#include "damage/destrccioncanon.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "weapons/instanciador_de_disparos_canon1.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb::bot {

namespace {

using Launcher = InstanciadorDeDisparosCanon1;
using Panel = manejarcanomesconcanvaspropio;

// A projectile pushed at force x 7 for one 0.02 s step, per unit of its mass.
constexpr float kDefaultSpeedPerForce = 7.0f * 0.02f;
// A change of velocity between two frames beyond what gravity and wind give: the shot hit.
constexpr float kKnock = 2.5f;
constexpr int kLongestFlight = 900;  // frames
// The special kinds, strongest first (indices of the launcher's table).
constexpr std::array<int, 8> kSpecials = {8, 1, 6, 5, 4, 3, 7, 2};

const AmmunitionKind* table_kind(int k) {
  const auto& kinds = content().tuning.ammunition;
  return k >= 0 && static_cast<std::size_t>(k) < kinds.size() ? &kinds[static_cast<std::size_t>(k)]
                                                              : nullptr;
}

int kind_of_template(const std::string& name) {
  const auto& kinds = content().tuning.ammunition;
  for (std::size_t k = 0; k < kinds.size(); ++k)
    if (kinds[k].template_name == name) return static_cast<int>(k);
  return 0;
}

// Split bombs come apart near their target: where the body ends says nothing of the aim.
bool splits(int k) {
  const AmmunitionKind* kind = table_kind(k);
  return kind && (kind->bomb == "creardivisiondemuniciontres" || kind->bomb == "creardivisiocinco");
}

Camera* camera(World& w) {
  return w.system<RenderSystem>().main_camera();
}

}  // namespace

std::vector<Vec2> BattleBot::targets() const {
  std::vector<Vec2> out;
  for (const Cannon& c : cannons_) out.push_back(c.target_at);
  return out;
}

bool BattleBot::turn_battle() const {
  for (const Cannon& c : cannons_)
    if (auto* p = c.panel.get(); p && p->seguroesbatallaturno) return true;
  return false;
}

void BattleBot::find_cannons() {
  cannons_.clear();
  for (Panel* p : world().find_components<Panel>()) {
    Cannon c;
    c.panel = p;
    c.angle = first_angle;
    cannons_.push_back(std::move(c));
  }
}

void BattleBot::on_frame() {
  const bool lost_one =
      std::any_of(cannons_.begin(), cannons_.end(), [](const Cannon& c) { return !c.panel; });
  if (cannons_.empty() || lost_one) {
    steps_.clear();
    find_cannons();
  }
  if (speed_per_force_.empty()) speed_per_force_.assign(content().tuning.ammunition.size(), 0.0f);
  for (Cannon& c : cannons_) track(c);

  GameObject* referee = world().find_with_tag(tags::kCanvasbueno);
  auto* controller = referee ? referee->get<manejarCanvasprincipalprimero>() : nullptr;
  if (!controller || controller->hemosganadogt || controller->hemosperdidoogt) return;
  if (hold && steps_.empty()) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (hold) return;
  if (!steps_.empty()) {
    Step s = std::move(steps_.front());
    steps_.pop_front();
    if (!s.act()) {
      steps_.clear();
      return;
    }
    wait_ = s.wait;
    return;
  }
  if (cannons_.empty()) return;

  if (turn_battle()) {
    // A player waits for the camera to come to rest before tapping what it shows.
    if ((controller->moveramia || controller->moverene) && controller->timeturno > 0) return;
    for (Cannon& c : cannons_) {
      Panel* p = c.panel.get();
      if (p->disparoturnomio && !c.fired_this_turn &&
          (p->arre1 || controller->oroakibatalla >= Panel::kRepairPrice)) {
        c.fired_this_turn = true;  // one try a turn: a cannon it cannot reach is left alone
        aim_and_fire(c);
        return;
      }
    }
    // Every shot of the turn is out: once they have come down, the turn goes to the enemy.
    for (const Cannon& c : cannons_)
      if (c.flying) return;
    plan_turn_end();
    return;
  }
  // Real time: each cannon fires on its own reload; it is aimed again after each shot lands.
  for (std::size_t i = 0; i < cannons_.size(); ++i) {
    Cannon& c = cannons_[(next_cannon_ + i) % cannons_.size()];
    Panel* p = c.panel.get();
    const bool repairable = !p->arre1 && controller->oroakibatalla >= Panel::kRepairPrice;
    if ((c.needs_aim && p->arre1) || repairable) {
      next_cannon_ = (next_cannon_ + i + 1) % cannons_.size();
      aim_and_fire(c);
      return;
    }
  }
}

void BattleBot::track(Cannon& c) {
  Panel* p = c.panel.get();
  Launcher* l = p ? p->launcher() : nullptr;
  if (!l) return;
  if (l->shots_fired > c.shots_seen) {
    c.shots_seen = l->shots_fired;
    // A reload quicker than the flight fires again at the same aim: the shot still in the air
    // is the one that says where that aim falls, so it is followed to the end.
    if (c.flying) return;
    Shot s;
    s.object = l->last_shot;
    if (auto* force = p->sliderfuerzadisparocanon1.get()) s.force = force->value();
    if (auto* angle = p->sliderAngulocanon1.get()) s.angle = angle->value();
    s.kind = kind_of_template(l->last_template);
    if (GameObject* o = s.object.get()) s.path.points.push_back(o->transform().position());
    c.flying = std::move(s);
    return;
  }
  if (!c.flying) return;
  Shot& s = *c.flying;
  GameObject* o = s.object.get();
  if (!o || !o->active()) {
    landed(c, s);
    return;
  }
  s.path.points.push_back(o->transform().position());
  const auto* body = o->get<Rigidbody>();
  const Vec2 v = body ? body->velocity() : Vec2{};
  if (!s.speed && v.length() > 0.01f) {
    // Gravity has already pulled at it for a step or two; along x the launch is whole.
    const float c = std::cos(s.angle * 3.14159265f / 180.0f);
    s.speed = c > 0.2f ? v.x / c : (v + Vec2{0.0f, 9.81f * 0.02f}).length();
    if (s.force > 1.0f && *s.speed > 0 &&
        static_cast<std::size_t>(s.kind) < speed_per_force_.size())
      speed_per_force_[static_cast<std::size_t>(s.kind)] = *s.speed / s.force;
  }
  const bool knocked = s.speed && s.frames > 3 && (v - s.velocity).length() > kKnock;
  s.velocity = v;
  if (knocked || ++s.frames > kLongestFlight) landed(c, s);
}

void BattleBot::landed(Cannon& c, Shot& s) {
  Shot shot = std::move(s);
  c.flying.reset();
  c.needs_aim = true;
  if (splits(shot.kind) || !shot.speed || std::fabs(shot.angle - c.angle) > 0.3f || !c.target)
    return;
  const std::optional<float> m = miss(shot.path, c.target_at);
  if (!m) return;
  c.search.record(*shot.speed, *m, range_ratio(shot.path, c.target_at));
  if (c.search.out_of_reach()) {
    // Blocked or too far at this angle: a higher arc.
    c.angle = c.angle + angle_step > max_angle ? first_angle : c.angle + angle_step;
    c.target.reset();  // aimed afresh
  }
}

bool BattleBot::choose_target(Cannon& c) {
  GameObject* current = c.target.get();
  if (current && current->active()) {
    c.target_at = current->transform().position();
    return true;
  }
  // The enemy soldier nearest the front: the one the shots reach first.
  GameObject* best = nullptr;
  for (GameObject* s : world().find_all_with_tag(tags::kSoldadoenemigo))
    if (!best || s->transform().position().x < best->transform().position().x) best = s;
  if (!best) return false;
  c.target = best;
  c.target_at = best->transform().position();
  Panel* p = c.panel.get();
  const GameObject* muzzle = p ? p->disparadorinstanciadordebombasya.get() : nullptr;
  const Vec2 from = muzzle ? muzzle->transform().position() : c.target_at - Vec2{40, 0};
  const float guess = first_guess(c.target_at.x - from.x, c.target_at.y - from.y, c.angle);
  c.search.restart(guess > 0 ? guess : 20.0f);
  return true;
}

float BattleBot::force_for(int kind, float speed) const {
  float ratio = 0;
  if (static_cast<std::size_t>(kind) < speed_per_force_.size())
    ratio = speed_per_force_[static_cast<std::size_t>(kind)];
  if (ratio <= 0 && !speed_per_force_.empty()) ratio = speed_per_force_[0];
  if (ratio <= 0) {
    // Before its first shot: what the ammunition table says of the ordinary bomb.
    const AmmunitionKind* ordinary = table_kind(0);
    ratio = ordinary && ordinary->mass > 0 ? kDefaultSpeedPerForce / ordinary->mass
                                           : kDefaultSpeedPerForce;
  }
  return speed / ratio;
}

int BattleBot::kind_to_fire(const Cannon& c) const {
  if (!c.search.on_target()) return 0;
  GameObject* o = world().find_with_tag(tags::kGameController);
  const auto* store = o ? o->get<DatosSobreJuego>() : nullptr;
  if (!store) return 0;
  for (int k : kSpecials) {
    const auto& kind = Launcher::kinds()[static_cast<std::size_t>(k)];
    if (store->*kind.count > 0) return k;
  }
  return 0;
}

bool BattleBot::tap_slider(const char* name, float value) {
  if (!BotFinger(world()).tap_slider(name, value)) return false;
  ++taps;
  return true;
}

void BattleBot::aim_and_fire(Cannon& cannon) {
  if (!choose_target(cannon)) return;
  const std::size_t i = static_cast<std::size_t>(&cannon - cannons_.data());
  auto at = [this, i]() -> Cannon* { return i < cannons_.size() ? &cannons_[i] : nullptr; };
  // The tap on the cannon, where the camera shows it.
  steps_.push_back({[this, at] {
    Cannon* c = at();
    Panel* p = c ? c->panel.get() : nullptr;
    Camera* cam = camera(world());
    const auto* shape = p ? p->game_object().get<TapShape>() : nullptr;
    if (!cam || !shape) return false;
    const Vec2 s = cam->world_to_screen(shape->centre());
    const Vec2 screen = cam->screen_size();
    if (s.x < 0 || s.y < 0 || s.x > screen.x || s.y > screen.y) return false;
    if (world().system<UiSystem>().over_ui(s)) return false;
    BotFinger(world()).tap(s);
    ++taps;
    return true;
  }});
  steps_.push_back({[at] {
                      Cannon* c = at();
                      return c && c->panel && c->panel.get()->panel_open();
                    },
                    0});
  // A destroyed cannon is repaired first, when the gold is there.
  steps_.push_back({[this, at] {
    Cannon* c = at();
    Panel* p = c ? c->panel.get() : nullptr;
    if (!p || p->arre1) return true;
    ++taps;
    return BotFinger(world()).tap_control("BotonReparar");
  }});
  steps_.push_back({[this, at] {
    Cannon* c = at();
    return c && tap_slider("SliderAngulo", c->angle);
  }});
  steps_.push_back({[this, at] {
    Cannon* c = at();
    if (!c) return false;
    // The fastest an ordinary bomb leaves the barrel.
    if (auto* p = c->panel.get())
      if (auto* f = p->sliderfuerzadisparocanon1.get())
        c->search.set_max(f->max_value / force_for(0, 1.0f));
    return tap_slider("SliderFuerza", force_for(kind_to_fire(*c), c->search.next()));
  }});
  // The ammunition, when another kind is wanted.
  steps_.push_back({[this, at] {
    Cannon* c = at();
    Panel* p = c ? c->panel.get() : nullptr;
    Launcher* l = p ? p->launcher() : nullptr;
    if (!l) return false;
    const int want = kind_to_fire(*c);
    if (l->selected_kind() == want) return true;
    const AmmunitionKind* kind = table_kind(want);
    if (!kind || !BotFinger(world()).tap_control("BotonMunicion")) return false;
    ++taps;
    steps_.push_front({[this, name = "Boton" + kind->panel_button] {
      ++taps;
      return BotFinger(world()).tap_control(name);
    }});
    return true;
  }});
  steps_.push_back({[this, at] {
    Cannon* c = at();
    Panel* p = c ? c->panel.get() : nullptr;
    if (!p) return false;
    c->needs_aim = false;
    if (!p->seguroesbatallaturno && p->disparocanon1) return true;  // already firing
    ++taps;
    return BotFinger(world()).tap_control(p->seguroesbatallaturno ? "BotonFuegoTurno"
                                                                  : "BotonFuego");
  }});
}

void BattleBot::plan_turn_end() {
  BotFinger finger(world());
  if (!finger.control("BotonPasarTurno", nullptr)) return;  // not offered yet
  steps_.push_back({[this] {
    ++taps;
    for (Cannon& c : cannons_) c.fired_this_turn = false;
    return BotFinger(world()).tap_control("BotonPasarTurno");
  }});
}

}  // namespace kb::bot
