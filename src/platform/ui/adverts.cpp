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
  const auto answer = advertising(system_->world_).answer_load(kind_, unit_);
  fills_ = answer.fills;
  answer_in_ = std::max(0.0, answer.after_seconds);
  state_ = State::Loading;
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
  // Adverts outliving their world answer nothing more.
  for (auto& a : adverts_) {
    a->handlers_.clear();
    a->system_ = nullptr;
  }
}

std::shared_ptr<Advert> AdvertSystem::create(AdKind kind, std::string unit) {
  std::shared_ptr<Advert> a(new Advert(*this, kind, std::move(unit)));
  adverts_.push_back(a);
  return a;
}

std::shared_ptr<Advert> AdvertSystem::shared(Advert& advert) {
  for (auto& a : adverts_)
    if (a.get() == &advert) return a;
  return nullptr;
}

void AdvertSystem::queue(const std::shared_ptr<Advert>& advert, AdEvent event) {
  if (advert) pending_.push_back({advert, event});
}

void AdvertSystem::start_showing(Advert& advert) {
  if (showing_) {
    log_warn("adverts: one advert is already on screen; this one stays loaded");
    return;
  }
  showing_ = shared(advert);
  advert.state_ = Advert::State::Showing;
  shown_for_ = 0.0;
  rewarded_ = false;
  ++shown_count_;
  queue(showing_, AdEvent::Shown);
  if (advertising(world_).mode() != AdMode::House) {  // watched to the end at once
    if (advert.kind_ == AdKind::Rewarded) {
      rewarded_ = true;
      queue(showing_, AdEvent::RewardEarned);
    }
    finish_showing();
    return;
  }
  if (auto* audio = world_.find_system<AudioSystem>(); audio && !audio->paused()) {
    audio->pause_all();
    paused_audio_ = true;
  }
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
  if (can_close()) finish_showing();
}

void AdvertSystem::finish_showing() {
  if (!showing_) return;
  showing_->state_ = Advert::State::Done;
  queue(showing_, AdEvent::Closed);
  showing_.reset();
  if (GameObject* o = overlay_.get()) world_.destroy(*o);
  overlay_.reset();
  if (paused_audio_) {
    if (auto* audio = world_.find_system<AudioSystem>()) audio->resume_all();
    paused_audio_ = false;
  }
}

void AdvertSystem::before_frame() {
  const double dt = world_.time().unscaled_delta;
  for (std::size_t i = 0; i < adverts_.size(); ++i) {
    Advert& a = *adverts_[i];
    if (a.state_ != Advert::State::Loading) continue;
    a.answer_in_ -= dt;
    if (a.answer_in_ > kTolerance) continue;
    a.state_ = a.fills_ ? Advert::State::Loaded : Advert::State::Failed;
    queue(adverts_[i], a.fills_ ? AdEvent::Loaded : AdEvent::FailedToLoad);
  }
  if (showing_) {
    shown_for_ += dt;
    if (showing_->kind_ == AdKind::Rewarded && !rewarded_ &&
        shown_for_ + kTolerance >= kRewardedLength) {
      rewarded_ = true;
      queue(showing_, AdEvent::RewardEarned);
    }
  }
  deliver();
  // Adverts nobody holds any more, and that have nothing left to say, are forgotten.
  std::erase_if(adverts_, [this](const std::shared_ptr<Advert>& a) {
    return a.use_count() == 1 && a != showing_;
  });
}

void AdvertSystem::deliver() {
  std::vector<Pending> batch;
  batch.swap(pending_);  // events queued by the handlers wait for the next frame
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
