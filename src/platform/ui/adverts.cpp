#include "platform/ui/adverts.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/house_advert_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb {
namespace {

// Sums of frame times fall short of whole seconds by rounding errors.
constexpr double kTolerance = 1e-9;

}  // namespace

// --- one advert

void Advert::load() {
  if (state_ != State::Fresh || !system_) return;
  state_ = State::Loading;
  advertising(system_->world_).load(id_, kind_, unit_, system_->queue_);
}

void Advert::show() {
  if (state_ == State::Loaded && system_) system_->start_showing(*this);
}

void Advert::on(AdEvent event, Component& receiver, std::function<void()> handler) {
  if (handler) handlers_.push_back({event, Ref<Component>(receiver), std::move(handler)});
}

// --- the system

AdvertSystem::AdvertSystem(World& world) : world_(world) {}

AdvertSystem::~AdvertSystem() {
  // Whatever the service still says about this world's adverts is dropped, and adverts outliving
  // their world answer nothing more.
  queue_->close();
  auto& service = world_.services().advertising;
  for (auto& a : adverts_) {
    if (service) service->release(a->id_);
    a->handlers_.clear();
    a->system_ = nullptr;
  }
}

std::shared_ptr<Advert> AdvertSystem::create(AdKind kind, std::string unit) {
  std::shared_ptr<Advert> a(new Advert(*this, kind, std::move(unit)));
  adverts_.push_back(a);
  return a;
}

std::shared_ptr<Advert> AdvertSystem::find(AdId id) const {
  for (auto& a : adverts_)
    if (a->id_ == id) return a;
  return nullptr;
}

void AdvertSystem::start_showing(Advert& advert) {
  if (showing_) {
    log_warn("adverts: one advert is already on screen; this one stays loaded");
    return;
  }
  showing_ = find(advert.id_);
  advert.state_ = Advert::State::Showing;
  ++shown_count_;
  advertising(world_).show(advert.id_, *this);
}

void AdvertSystem::put_up_house_advert(AdId id, AdKind) {
  if (!showing_ || showing_->id_ != id || house_) return;  // only the advert being shown
  house_ = true;
  house_rewarded_ = false;
  shown_for_ = 0.0;
  queue_->report(id, AdEvent::Shown);
  pause_audio();
  GameObject* overlay = nullptr;
  if (const Template* t = TemplateRegistry::instance().find(kHouseTemplate)) {
    overlay = &world_.spawn(*t);
    if (!overlay->get_in_children<HouseAdvertView>(true)) {
      log_error("adverts: the template \"", kHouseTemplate, "\" has no HouseAdvertView");
      world_.destroy(*overlay);
      overlay = nullptr;
    }
  }
  if (!overlay) {
    build_plain_overlay();
  } else {
    overlay_ = overlay;
  }
  if (GameObject* o = overlay_.get()) world_.keep_across_loads(*o);
}

void AdvertSystem::pause_audio() {
  if (auto* audio = world_.find_system<AudioSystem>(); audio && !audio->paused()) {
    audio->pause_all();
    paused_audio_ = true;
  }
}

// The engine's own house advert, for games that bring none: a dark veil over everything, a
// panel, the countdown and the close button.
void AdvertSystem::build_plain_overlay() {
  GameObject& canvas = make_canvas(world_, "HouseAdvert", kOverlayOrder);
  GameObject& veil = make_ui_object(canvas, "Velo", {0, 0}, {0, 0});
  auto* r = veil.get<UiRect>();
  r->anchor_min = {0, 0};
  r->anchor_max = {1, 1};
  veil.add<Image>().color = Color::hex(0x0E141B, 0.92f);  // takes every touch
  GameObject& panel = make_panel(canvas, "Panel", {0, 0}, {1200, 700});
  make_text(panel, "Titulo", "KEEPBREAKER", {0, 180}, {1000, 140}, 110).get<Text>()->color =
      ui_style::kGold;
  auto& view = canvas.add<HouseAdvertView>();
  view.countdown = make_text(panel, "Cuenta", "", {0, -120}, {600, 120}, 80).get<Text>();
  view.close_button = &make_button(panel, "BotonCerrarAnuncio", "\xE2\x9C\x95", {-20, -20},
                                   {130, 130}, {}, ui_style::kButtonNeutral, {1.0f, 1.0f});
  view.close_button->get<UiRect>()->pivot = {1.0f, 1.0f};
  overlay_ = &canvas;
}

void AdvertSystem::close_showing() {
  if (!can_close()) return;
  queue_->report(showing_->id_, AdEvent::Closed);
  take_down_house_advert();  // at once: the player asked
}

void AdvertSystem::take_down_house_advert() {
  house_ = false;
  if (GameObject* o = overlay_.get()) world_.destroy(*o);
  overlay_.reset();
}

// What a report does to its advert's state. Loaded and FailedToLoad answer a load once; a reward
// counts only for an advert that has been on screen (while up, or just after it closed, as some
// services say it late), so a stray one never pays for a video nobody watched; the others pass
// as the service says them (a service may say RewardEarned twice: the game copes).
bool AdvertSystem::apply(Advert& a, AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
    case AdEvent::FailedToLoad:
      if (a.state_ != Advert::State::Loading) return false;
      a.state_ = event == AdEvent::Loaded ? Advert::State::Loaded : Advert::State::Failed;
      return true;
    case AdEvent::Shown:
      if (showing_.get() == &a) pause_audio();
      return true;
    case AdEvent::RewardEarned:
      if (a.state_ != Advert::State::Showing && a.state_ != Advert::State::Done) return false;
      a.rewarded_ = true;
      return true;
    case AdEvent::Closed:
      if (a.state_ == Advert::State::Showing) a.state_ = Advert::State::Done;
      if (showing_.get() == &a) {
        showing_.reset();
        if (house_) take_down_house_advert();
        if (paused_audio_) {
          if (auto* audio = world_.find_system<AudioSystem>()) audio->resume_all();
          paused_audio_ = false;
        }
      }
      return true;
  }
  return false;
}

void AdvertSystem::before_frame() {
  const double dt = world_.time().unscaled_delta;
  advertising(world_).update(dt, *queue_);
  if (house_ && showing_) {
    shown_for_ += dt;
    if (showing_->kind_ == AdKind::Rewarded && !house_rewarded_ &&
        shown_for_ + kTolerance >= kRewardedLength) {
      house_rewarded_ = true;
      queue_->report(showing_->id_, AdEvent::RewardEarned);
    }
  }
  // Reports made while the handlers run (an advert shown from a Loaded handler) wait for the
  // next frame.
  std::vector<Pending> batch;
  for (const AdEventQueue::Report& r : queue_->take()) {
    std::shared_ptr<Advert> a = find(r.id);
    if (a && apply(*a, r.event)) batch.push_back({std::move(a), r.event});
  }
  deliver(batch);
  // Adverts nobody holds any more, and that have nothing left to say, are forgotten.
  std::erase_if(adverts_, [this](const std::shared_ptr<Advert>& a) {
    if (a.use_count() != 1 || a == showing_) return false;
    advertising(world_).release(a->id_);
    return true;
  });
}

void AdvertSystem::deliver(const std::vector<Pending>& batch) {
  for (const Pending& p : batch) {
    Advert& a = *p.advert;
    for (std::size_t i = 0; i < a.handlers_.size(); ++i) {
      if (a.handlers_[i].event != p.event || !a.handlers_[i].receiver.get()) continue;
      const std::function<void()> run = a.handlers_[i].run;  // a handler may add handlers
      run();
    }
  }
}

}  // namespace kb
