#include "battle/guided_battle.h"

#include <algorithm>
#include <cmath>

#include "battle/manejar_canvasprincipalprimero.h"
#include "data/datos_sobre_juego.h"
#include "data/player_settings.h"
#include "data/vocabulary.h"
#include "levels/difficulty_chooser.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "weapons/instanciador_de_disparos_canon1.h"
#include "weapons/manejarcanomesconcanvaspropio.h"
#include "weapons/nuevoinstanciador.h"
#include "weapons/one_button_aim.h"

namespace kb {

namespace {

using Launcher = InstanciadorDeDisparosCanon1;

// The prompt of each step the player does, and its keyboard or mouse way.
struct StepText {
  const char* prompt;
  const char* keys;
};
constexpr StepText kTexts[GuidedBattle::kSteps] = {
    {"guide.open", "guide.open_keys"},   {"guide.angle", "guide.angle_keys"},
    {"guide.force", "guide.force_keys"}, {"guide.fire", "guide.fire_keys"},
    {"guide.ammo", "guide.ammo_keys"},   {"guide.special", "guide.special_keys"},
    {"guide.zoom", "guide.zoom_keys"},   {"guide.pan", "guide.pan_keys"}};

void set_shown(const Ref<GameObject>& o, bool shown) {
  if (auto* g = o.get(); g && g->active_self() != shown) g->set_active(shown);
}

GameObject* find_below(GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (GameObject* c : root->transform().children())
    if (GameObject* hit = find_below(c, name)) return hit;
  return nullptr;
}

float slider_value(const Ref<Slider>& s) {
  auto* v = s.get();
  return v ? v->value() : 0.0f;
}

}  // namespace

void GuidedBattle::on_start() {
  // The store is there from the boot scene on; the lesson's bomb is lent before the cannons read
  // their counts.
  if (GameObject* o = world().find_with_tag(tags::kGameController))
    store_ = o->get<DatosSobreJuego>();
  if (DatosSobreJuego* d = store_.get(); d && d->*Launcher::kinds()[kLessonKind].count <= 0) {
    d->*Launcher::kinds()[kLessonKind].count = 1;
    lent_ = true;
  }
  mark_guided_battle_seen(world());
  still_ = reduced_motion(world());
  one_button_ = one_button_aim(world());
  // The battle is set up as the difficulty chooser would: the player's own castle against the
  // easy enemy, in real time.
  if (auto* chooser = world().find_component<DifficultyChooser>()) {
    chooser->castle = DifficultyChooser::Castle::Own;
    chooser->enemy = DifficultyChooser::Enemy::Easy;
    chooser->turns = false;
    chooser->fight();
  }
  show();
}

void GuidedBattle::on_destroy() {
  give_back_bomb();
}

void GuidedBattle::give_back_bomb() {
  if (!lent_) return;
  lent_ = false;
  DatosSobreJuego* d = store_.get();
  if (!d) return;
  std::int32_t& count = d->*Launcher::kinds()[kLessonKind].count;
  if (count > 0) {
    count -= 1;
    d->Guardar();
  }
}

void GuidedBattle::find_weapons() {
  panels_.clear();
  launchers_.clear();
  for (Panel* p : world().find_components<Panel>()) {
    panels_.emplace_back(p);
    p->valordeTimercanon1 = kCannonReload;
    if (Launcher* l = p->launcher()) launchers_.emplace_back(l);
  }
  std::sort(panels_.begin(), panels_.end(), [](const Ref<Panel>& a, const Ref<Panel>& b) {
    return a.get()->transform().position().x < b.get()->transform().position().x;
  });
  kinds_before_.assign(launchers_.size(), 0);
  shots_before_.assign(launchers_.size(), 0);
  for (std::size_t i = 0; i < launchers_.size(); ++i) {
    kinds_before_[i] = launchers_[i].get()->selected_kind();
    shots_before_[i] = launchers_[i].get()->shots_fired;
  }
  if (GameObject* o = world().find_with_tag(tags::kCanvasbueno))
    controller_ = o->get<manejarCanvasprincipalprimero>();
  enemy_.clear();
  for (nuevoinstanciador* n : world().find_components<nuevoinstanciador>()) enemy_.emplace_back(n);
}

GuidedBattle::Panel* GuidedBattle::open_panel() const {
  // A destroyed cannon fires nothing: its open panel counts as none.
  for (const Ref<Panel>& r : panels_)
    if (Panel* p = r.get(); p && p->panel_open() && p->arre1) return p;
  return nullptr;
}

GuidedBattle::Panel* GuidedBattle::working_cannon() const {
  for (const Ref<Panel>& r : panels_)
    if (Panel* p = r.get(); p && p->arre1) return p;
  return nullptr;
}

void GuidedBattle::watch_shots() {
  for (std::size_t i = 0; i < launchers_.size(); ++i) {
    Launcher* l = launchers_[i].get();
    if (!l) continue;
    const int fired = l->shots_fired - shots_before_[i];
    if (fired > 0) {
      shots_ += fired;
      // The shot left with what was selected before it (an emptied kind falls back at once).
      if (kinds_before_[i] > 0) special_shots_ += fired;
      if (kinds_before_[i] == kLessonKind) lent_ = false;  // the lent bomb is spent
    }
    shots_before_[i] = l->shots_fired;
    kinds_before_[i] = l->selected_kind();
  }
}

void GuidedBattle::hold_enemy() {
  if (holding_ && (shots_ >= kShotsBeforeEnemyFires || step_ >= Step::Done)) holding_ = false;
  if (!holding_) return;
  // The reload stays just short of firing: when the hold ends the enemy fires within a second.
  for (const Ref<nuevoinstanciador>& r : enemy_)
    if (nuevoinstanciador* n = r.get()) n->timer = std::max(n->timer, 1.0f);
}

void GuidedBattle::go(Step s) {
  step_ = s;
  watched_ = {};
  shots_at_step_ = shots_;
  moved_ = 0;
  if (s == Step::Done) {
    give_back_bomb();
    if (auto* c = canvas.get() ? canvas.get()->get<Canvas>() : nullptr)
      c->back_button = play_on_button;
  }
  show();
}

void GuidedBattle::advance() {
  Panel* open = open_panel();
  // Steps on the panel measure from where the panel stood when the step began (or when the
  // player switched to another cannon's).
  if (open && watched_.get() != open) {
    watched_ = Ref<Panel>(open);
    start_value_ = step_ == Step::Force ? slider_value(open->sliderfuerzadisparocanon1)
                                        : slider_value(open->sliderAngulocanon1);
  }
  Camera* cam = world().system<RenderSystem>().main_camera();
  const InputSystem& in = world().system<InputSystem>();
  const OneButtonAim* aim = nullptr;
  if (one_button_)
    if (GameObject* o = world().find_with_tag(tags::kCanvasbueno)) aim = o->get<OneButtonAim>();
  // With every cannon destroyed the panel steps cannot be done: on to the camera.
  if (step_ >= Step::OpenPanel && step_ <= Step::Special && !working_cannon()) {
    go(Step::Zoom);
    if (cam) camera_size_ = cam->orthographic_size;
    return;
  }
  switch (step_) {
    case Step::Waiting:
      // The interface comes a second after the castle; the cannons with it.
      if (++search_frames_ % 15 == 0 || panels_.empty()) {
        if (world().find_with_tag(tags::kCanvasbueno)) find_weapons();
      }
      if (!panels_.empty() && !launchers_.empty()) go(Step::OpenPanel);
      break;
    case Step::OpenPanel:
      if (open) go(Step::Angle);
      break;
    // A one-button sweep counts once it has been stopped.
    case Step::Angle:
      if (open &&
          std::fabs(slider_value(open->sliderAngulocanon1) - start_value_) >= kAngleChange &&
          (!aim || aim->phase() != OneButtonAim::Phase::Angle))
        go(Step::Force);
      break;
    case Step::Force:
      if (open &&
          std::fabs(slider_value(open->sliderfuerzadisparocanon1) - start_value_) >= kForceChange &&
          (!aim || aim->phase() == OneButtonAim::Phase::Idle))
        // A shot already on its way (the one button fires as it sets the force) is the fire.
        go(shots_ > shots_at_step_ ? Step::Ammo : Step::Fire);
      break;
    case Step::Fire:
      if (shots_ > shots_at_step_) go(Step::Ammo);
      break;
    case Step::Ammo:
      for (const Ref<Launcher>& l : launchers_)
        if (l && l.get()->selected_kind() > 0) {
          special_shots_ = 0;
          go(Step::Special);
          break;
        }
      break;
    case Step::Special:
      if (special_shots_ > 0) {
        go(Step::Zoom);
        if (cam) camera_size_ = cam->orthographic_size;
      }
      break;
    case Step::Zoom:
      // Only what two fingers (or the wheel) did counts.
      if (cam) {
        if (in.touch_count() == 2) moved_ += std::fabs(cam->orthographic_size - camera_size_);
        camera_size_ = cam->orthographic_size;
        if (moved_ >= kZoomChange) {
          go(Step::Pan);
          camera_x_ = cam->transform().position().x;
        }
      }
      break;
    case Step::Pan:
      if (cam) {
        const float x = cam->transform().position().x;
        if (in.touch_count() == 1 && !in.touch(0).over_ui) moved_ += std::fabs(x - camera_x_);
        camera_x_ = x;
        if (moved_ >= kPanChange) go(Step::Done);
      }
      break;
    case Step::Done:
    case Step::Over:
      break;
  }
}

void GuidedBattle::on_frame() {
  if (step_ != Step::Waiting) watch_shots();
  hold_enemy();
  if (step_ == Step::Over) return;
  // A battle that ends while the guide talks ends the guide too.
  if (const auto* c = controller_.get(); c && (c->hemosganadogt || c->hemosperdidoogt)) {
    give_back_bomb();
    step_ = Step::Over;
    set_shown(canvas, false);
    return;
  }
  advance();
  show();
}

bool GuidedBattle::target(Vec2* at, bool* sideways) {
  *sideways = false;
  auto* cv = canvas.get() ? canvas.get()->get<Canvas>() : nullptr;
  if (!cv) return false;
  Panel* open = open_panel();
  auto ui_target = [&](GameObject* o) {
    auto* r = o && o->active() ? o->get<UiRect>() : nullptr;
    if (!r) return false;
    const UiBox& b = r->screen_box;
    *at = cv->screen_to_canvas({b.x + b.w * 0.5f, b.y + b.h});
    return true;
  };
  // Without an open panel every panel step points back at the cannon.
  const bool needs_panel = step_ >= Step::Angle && step_ <= Step::Special;
  if (step_ == Step::OpenPanel || (needs_panel && !open)) {
    Panel* p = working_cannon();
    Camera* cam = world().system<RenderSystem>().main_camera();
    if (!p || !cam) return false;
    const Vec2 w = p->transform().position();
    *at = cv->screen_to_canvas(cam->world_to_screen({w.x, w.y + 1.2f}));
    return true;
  }
  if (one_button_ && (step_ == Step::Angle || step_ == Step::Force)) {
    // From the left: the hint above the button stays readable.
    GameObject* b = world().find("BotonUnBoton");
    auto* r = b ? b->get<UiRect>() : nullptr;
    if (!r) return false;
    *at = cv->screen_to_canvas({r->screen_box.x, r->screen_box.y + r->screen_box.h * 0.5f});
    *sideways = true;
    return true;
  }
  switch (step_) {
    case Step::Angle:
      return ui_target(open->sliderAngulocanon1 ? &open->sliderAngulocanon1.get()->game_object()
                                                : nullptr);
    case Step::Force:
      return ui_target(open->sliderfuerzadisparocanon1
                           ? &open->sliderfuerzadisparocanon1.get()->game_object()
                           : nullptr);
    case Step::Fire:
    case Step::Special: {
      GameObject* root = open->objetocanvascanonespart.get();
      if (!open->disparocanon1 || step_ == Step::Fire)
        return ui_target(find_below(root, "BotonFuego"));
      // Automatic fire is on: the shot comes as the reload bar runs out.
      return ui_target(find_below(root, "BarraRecarga"));
    }
    case Step::Ammo: {
      GameObject* grid = open->objetomunicion.get();
      if (grid && grid->active()) {
        // From the left, so the arrow hides no other choice of the grid.
        GameObject* cell = find_below(grid, "BotonPonerbomba4");
        auto* r = cell && cell->active() ? cell->get<UiRect>() : nullptr;
        if (!r) return false;
        const UiBox& b = r->screen_box;
        *at = cv->screen_to_canvas({b.x, b.y + b.h * 0.5f});
        *sideways = true;
        return true;
      }
      return ui_target(find_below(open->objetocanvascanonespart.get(), "BotonMunicion"));
    }
    default:
      return false;
  }
}

void GuidedBattle::show() {
  const bool doing = step_ >= Step::OpenPanel && step_ <= Step::Pan;
  set_shown(canvas, step_ != Step::Over);
  // The open ammunition grid stands where the card does: the card waits until it closes.
  const Panel* open = open_panel();
  const bool grid_open = open && open->objetomunicion && open->objetomunicion.get()->active();
  set_shown(card, doing && !grid_open);
  set_shown(done_card, step_ == Step::Done);
  set_shown(skip_button ? Ref<GameObject>(&skip_button.get()->game_object()) : Ref<GameObject>(),
            step_ != Step::Done);
  Vec2 at{};
  bool sideways = false;
  const bool points = doing && target(&at, &sideways);
  set_shown(arrow, points);
  set_shown(pinch, step_ == Step::Zoom);
  set_shown(pan, step_ == Step::Pan);
  if (!doing) return;
  // Before the panel is open, the panel steps first ask for it again.
  const bool needs_panel = step_ >= Step::Angle && step_ <= Step::Special;
  const int index = (needs_panel && !open) ? 0 : static_cast<int>(step_) - 1;
  const StepText& t = kTexts[index];
  // With one-button aiming, aiming and the force are taps on its button.
  const bool by_taps = one_button_ && (step_ == Step::Angle || step_ == Step::Force) && index > 0;
  if (auto* p = prompt.get())
    p->text = tr(world(), by_taps ? (step_ == Step::Angle ? "guide.angle_one" : "guide.force_one")
                                  : t.prompt);
  if (auto* k = keys.get()) k->text = tr(world(), by_taps ? "guide.one_keys" : t.keys);
  if (auto* c = counter.get())
    c->text = tr(world(), "guide.step",
                 {std::to_string(static_cast<int>(step_)), std::to_string(kSteps)});
  if (points)
    if (auto* r = arrow.get() ? arrow.get()->get<UiRect>() : nullptr) {
      clock_ += world().time().delta;
      // A gentle bob draws the eye; not with reduced motion.
      const float bob = still_ ? 0.0f : 10.0f * static_cast<float>(std::sin(clock_ * 6.0));
      auto* img = arrow.get()->get<Image>();
      if (sideways) {
        r->pivot = {1.0f, 0.5f};
        r->size = {128, 96};
        r->position = {at.x - 8.0f - bob, at.y};
        if (img) img->sprite = "guide_arrow_right";
      } else {
        r->pivot = {0.5f, 0.0f};
        r->size = {96, 128};
        r->position = {at.x, at.y + 8.0f + bob};
        if (img) img->sprite = "guide_arrow";
      }
    }
}

void GuidedBattle::skip() {
  world().system<AudioSystem>().play_interface("click");
  give_back_bomb();
  step_ = Step::Over;
  world().load_scene(escenas::kMenuPrincipal);
}

void GuidedBattle::play_on() {
  world().system<AudioSystem>().play_interface("click");
  step_ = Step::Over;
  set_shown(canvas, false);
}

}  // namespace kb
