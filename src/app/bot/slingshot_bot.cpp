/*
 * Throws the slingshot's projectile and buys shields by posting finger events spread over many
 * frames. While the battle lasts, on_frame() first lets follow() watch the last throw, then
 * advances a drag or a shield purchase under way, and otherwise looks for something new to begin.
 * start_drag() turns the aim search's next launch speed into a pull, finger_steps() plays the
 * drag, and landed() gives the measured speed and the miss back to the search. step_ and
 * shield_step_ are -1 when nothing is under way, and the cannon hand's hold flag is raised while
 * either runs.
 */
#include "app/bot/slingshot_bot.h"

#include <algorithm>
#include <cmath>

#include "app/bot/battle_bot.h"
#include "app/bot/bot_finger.h"
#include "battle/manejar_canvasprincipalprimero.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/spring_joint.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"
#include "weapons/creardivisionbombatirachinas.h"
#include "weapons/instanciadordtirachinas.h"
#include "weapons/lanzartirachinas.h"
#include "weapons/manejarescudoindividual.h"

namespace kb::bot {

namespace {

constexpr float kPi = 3.14159265f;
// Before its first throw: what a spring of the slingshot's stiffness gives per unit of pull.
constexpr float kFirstSpeedPerPull = 3.9f;
constexpr float kMaxPull = 9.0f, kMinPull = 1.0f;
constexpr float kKnock = 2.5f;
constexpr int kLongestFlight = 900;
constexpr int kSplitAfter = 30;  // frames of flight before the triple bomb's tap

manejarCanvasprincipalprimero* referee(World& w) {
  GameObject* o = w.find_with_tag(tags::kCanvasbueno);
  return o ? o->get<manejarCanvasprincipalprimero>() : nullptr;
}

lanzartirachinas* loaded(const instanciadordtirachinas& s) {
  GameObject* root = s.loaded.get();
  auto* l = root ? root->get_in_children<lanzartirachinas>() : nullptr;
  return l && !l->free() && l->verle2 && l->spring ? l : nullptr;
}

}  // namespace

bool SlingshotBot::screen_point(Vec2 world_point, Vec2& screen, bool press) const {
  Camera* cam = world().system<RenderSystem>().main_camera();
  if (!cam) return false;
  screen = cam->world_to_screen(world_point);
  const Vec2 size = cam->screen_size();
  // The margin is 4% of the height on all four sides, so 40 pixels on a screen 1000 high.
  const float m = 0.04f * size.y;
  return screen.x > m && screen.y > m && screen.x < size.x - m && screen.y < size.y - m &&
         (!press || !world().system<UiSystem>().over_ui(screen));
}

void SlingshotBot::on_frame() {
  auto* c = referee(world());
  if (!c || c->hemosganadogt || c->hemosperdidoogt) return;
  // Comes before the early returns below, since a throw must be sampled each frame even while the
  // hand waits or buys a shield.
  follow();
  auto* hand = game_object().get<BattleBot>();
  if (step_ >= 0) {
    finger_steps();
    return;
  }
  if (shield_step_ >= 0) {
    shield();
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (hand && !hand->idle()) return;
  if (shield()) return;
  if (!flying_ && start_drag()) return;
}

bool SlingshotBot::shield() {
  auto* hand = game_object().get<BattleBot>();
  auto generators = world().find_components<manejarescudoindividual>();
  manejarescudoindividual* g = generators.empty() ? nullptr : generators.front();
  auto* c = referee(world());
  auto done = [&] {
    shield_step_ = -1;
    if (hand) hand->hold = false;
    return false;
  };
  if (!g || !c) return done();
  if (shield_step_ < 0) {
    if (!g->ready() || c->oroakibatalla < manejarescudoindividual::kGoldNeeded) return false;
    const auto* shape = g->game_object().get<TapShape>();
    Vec2 s;
    if (!shape || !screen_point(shape->centre(), s)) return false;
    if (hand) hand->hold = true;
    BotFinger(world()).tap(s);
    shield_step_ = 0;
    return true;
  }
  // The generator's tap set the count to 0, so with kTapFrames at 3 two calls wait and the third
  // taps the buy button.
  if (++shield_step_ < BotFinger::kTapFrames) return true;
  if (BotFinger(world()).tap_control("BotonEscudo")) ++shields_bought;
  wait_ = BotFinger::kTapFrames;
  return done();
}

bool SlingshotBot::start_drag() {
  auto spawners = world().find_components<instanciadordtirachinas>();
  if (spawners.empty()) return false;
  lanzartirachinas* l = loaded(*spawners.front());
  GameObject* anchor = l ? l->catapult.get() : nullptr;
  if (!anchor) return false;
  // The enemy soldier nearest the front.
  GameObject* current = target_.get();
  // An active target is kept from throw to throw, so the search keeps what it learned; only a new
  // target restarts it.
  if (!current || !current->active()) {
    GameObject* best = nullptr;
    for (GameObject* s : world().find_all_with_tag(tags::kSoldadoenemigo))
      if (!best || s->transform().position().x < best->transform().position().x) best = s;
    if (!best) return false;
    target_ = best;
    const Vec2 at = anchor->transform().position();
    const Vec2 d = best->transform().position() - at;
    const float guess = first_guess(d.x, d.y, angle);
    search_.restart(guess > 0 ? guess : 25.0f);
    current = best;
  }
  target_at_ = current->transform().position();
  // On target, the next loads are the bombs the player has, through the slingshot's panel
  // (open since the last press on the slingshot).
  if (search_.on_target() && spawners.front()->selected_kind() == 1)
    if (GameObject* store_object = world().find_with_tag(tags::kGameController))
      if (const auto* store = store_object->get<DatosSobreJuego>()) {
        // The first kind in stock wins, in this order. The tap takes up the whole call, and a drag
        // can begin only after the wait.
        const char* button = store->bombagranded > 0   ? "BotonTiraGrande"
                             : store->bombatripled > 0 ? "BotonTiraTriple"
                             : store->bombatiempod > 0 ? "BotonTiraTiempo"
                                                       : nullptr;
        if (button && BotFinger(world()).tap_control(button)) {
          wait_ = BotFinger::kTapFrames;
          return true;
        }
      }
  const float per_pull = speed_per_pull > 0 ? speed_per_pull : kFirstSpeedPerPull;
  // The search works in launch speeds, the hand in pulls. At 3.9 per unit the search is capped at
  // 35.1, and a wanted speed of 19.5 becomes a pull of 5.
  search_.set_max(per_pull * kMaxPull);
  const float pull = std::clamp(search_.next() / per_pull, kMinPull, kMaxPull);
  const float a = angle * kPi / 180.0f;
  const Vec2 back = anchor->transform().position() - Vec2{std::cos(a), std::sin(a)} * pull;
  Vec2 from, to;
  if (!screen_point(l->transform().position(), from) || !screen_point(back, to, false)) {
    wait_ = 30;  // the camera looks elsewhere: later
    return false;
  }
  from_ = from;
  to_ = to;
  step_ = 0;
  if (auto* hand = game_object().get<BattleBot>()) hand->hold = true;
  Throw t;
  t.pull = pull;
  t.shot = &l->game_object();
  flying_ = std::move(t);
  finger_steps();
  return true;
}

// With drag_frames at 14 the press comes at step 0, the moves at 1 to 14, a still hold at 15 and
// 16 and the release at 17; at 20 the drag ends and the cannon hand is let go.
void SlingshotBot::finger_steps() {
  auto& input = world().system<InputSystem>();
  if (step_ == 0) {
    input.post_finger_down(kFinger, from_);
  } else if (step_ <= drag_frames) {
    const float t = static_cast<float>(step_) / static_cast<float>(drag_frames);
    input.post_finger_move(kFinger, from_ + (to_ - from_) * t);
  } else if (step_ == drag_frames + 3) {
    input.post_finger_up(kFinger, to_);
    ++throws;
  } else if (step_ > drag_frames + 5) {
    step_ = -1;
    if (auto* hand = game_object().get<BattleBot>()) hand->hold = false;
    return;
  }
  ++step_;
}

void SlingshotBot::follow() {
  if (!flying_ || step_ >= 0) return;
  Throw& t = *flying_;
  GameObject* o = t.shot.get();
  auto* l = o ? o->get<lanzartirachinas>() : nullptr;
  if (!o || !o->active()) return landed();
  // A projectile that is not free but has verle2 set can be dragged again, so the record is
  // dropped; with verle2 unset the wait goes on.
  if (l && !l->free()) {
    // Still in the bands (or put back): nothing thrown yet.
    if (l->verle2) flying_.reset();
    return;
  }
  const auto* body = o->get<Rigidbody>();
  const Vec2 v = body ? body->velocity() : Vec2{};
  t.path.points.push_back(o->transform().position());
  // The first free frame gives the launch speed: a pull of 5 that leaves at 20 sets 4 per unit for
  // later throws.
  if (!t.measured) {
    t.measured = true;
    t.speed = v.length();
    if (t.pull > 0.5f && t.speed > 0) speed_per_pull = t.speed / t.pull;
  }
  // A triple bomb is split by a tap in flight, a moment after it leaves.
  if (t.frames == kSplitAfter && o->get<creardivisionbombatirachinas>()) {
    Camera* cam = world().system<RenderSystem>().main_camera();
    if (cam) BotFinger(world()).tap({cam->screen_size().x * 0.5f, cam->screen_size().y * 0.62f});
  }
  // A jump in velocity above 2.5 between two frames is read as a hit. The first four frames are
  // exempt, as t.velocity starts at zero and the launch itself would look like one.
  const bool knocked = t.frames > 3 && (v - t.velocity).length() > kKnock;
  t.velocity = v;
  if (knocked || ++t.frames > kLongestFlight) landed();
}

void SlingshotBot::landed() {
  Throw t = std::move(*flying_);
  flying_.reset();
  // A throw that never left the bands, or whose target is gone, teaches the search nothing.
  // Otherwise the speed recorded is the measured one, not the one asked for.
  if (!t.measured || !target_) return;
  if (const auto m = miss(t.path, target_at_))
    search_.record(t.speed, *m, range_ratio(t.path, target_at_));
}

}  // namespace kb::bot
